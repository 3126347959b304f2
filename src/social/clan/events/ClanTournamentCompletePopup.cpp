/*
 * Opens the popup with the clan's logo and rank, then runs a routine that flies the prizes in one
 * by one and finally lets the close button grow.
 */
#include "social/clan/events/ClanTournamentCompletePopup.h"

#include "framework/config/Bootstrap.h"
#include "framework/config/ItemPositionCalculate.h"

namespace brivane {

namespace {

constexpr Vec2 kPosStart{0, 260};
constexpr Vec2 kPosStop{0, -330};
constexpr ItemPositionCalculate kCalculator{.diffX = 270, .diffY = 20, .rowDiffY = 240};

} // namespace

void ClanTournamentCompletePopup::InitPopup(int rank, int clanLogo, const RewardData& rewards) {
    // Clears the routines of an earlier showing before the prize nodes they move.
    active_.Clear();
    items_.Clear();
    btnClose_.SetActive(false);
    Set(logo_, bootstrap_.GetClanLogoSprite(clanLogo));
    Set(rankReached_, QString("Your clan reached Top %1!").arg(rank));
    SetActive(true);
    active_.Start(FlyInRewards(rewards));
}

Routine ClanTournamentCompletePopup::FlyInRewards(RewardData rewards) {
    for (int i = 0; i < rewards.Count(); ++i) {
        Node& item = items_.Emplace(RewardItem::From(resources_, bootstrap_, rewards.Rewards()[i]));
        item.SetPosition(kPosStart);
        const Vec2 stop = kPosStop + kCalculator.GetItemPosition(i, rewards.Count());
        // Flights aren't awaited, so they overlap. Three prizes start at 0, 0.2 and 0.4 seconds,
        // the last lands at 0.9, and the close button starts growing at 1.1.
        active_.Play(item.MoveTo(stop, 0.5).SetEase(Ease::InOutBack));
        co_await Seconds(0.2);
    }
    co_await Seconds(0.5);
    btnClose_.SetScale(0);
    btnClose_.SetActive(true);
    co_await btnClose_.ScaleTo(1, 0.52).SetEase(Ease::Linear);
}

} // namespace brivane
