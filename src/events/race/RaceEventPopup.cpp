/*
 * Shows either the start panel or the race. On each showing of a started match, the controller
 * first catches up on elapsed time, then each lane animates from the step last shown to the
 * current one, and that progress is marked as shown. If the match has ended, the prize is paid at
 * once, and the result panel follows when the ships have had time to arrive.
 */
#include "events/race/RaceEventPopup.h"

#include "events/race/RaceEventController.h"
#include "framework/config/Bootstrap.h"
#include "framework/rewards/RewardPopups.h"

namespace brivane {

RaceEventPopup::RaceEventPopup(const ViewServices& view, const WallClock& clock, const Bootstrap& bootstrap,
                               RewardPopups& rewards, RaceEventController& race)
    : EventPopup(view, clock), bootstrap_(bootstrap), rewards_(rewards), race_(race) {
    for (int lane = 0; lane < kRaceLanes; ++lane)
        playerItems_.Emplace(view_, LevelsRequired());
}

int RaceEventPopup::LevelsRequired() const {
    return race_.Config().levelsRequired;
}

void RaceEventPopup::Show() {
    EventPopup::Show();
    Present(race_.Config(), race_.EventEndTime());
    slide_.Set(0);
    panelResult_.SetActive(false);
    Set(canContinue_, false);
    Set(showsStart_, !race_.IsEventStarted());
    if (showsStart_)
        return;
    race_.CheckUpdateBotProgressTime();
    UpdateEventProgress();
}

// On success, StartEvent calls Show again, which then finds a started match and leaves the start
// panel.
void RaceEventPopup::OnClickStart() {
    if (showsStart_)
        race_.StartEvent();
}

void RaceEventPopup::UpdateEventProgress() {
    const std::vector<int> order = race_.GetCurrentRanks();
    int leastShownLeader = LevelsRequired();
    int nextBot = 0;
    for (int lane = 0; lane < kRaceLanes; ++lane) {
        // Bots fill the lanes around the player in index order: with the player in lane 2, lanes
        // 0, 1, 3 and 4 hold bots 0, 1, 2 and 3.
        const int racer = lane == race_.PlayerRacePos() ? RaceEventController::kPlayer : nextBot++;
        const RaceEventBotData* bot =
            racer == RaceEventController::kPlayer ? nullptr : &race_.BotsData()[racer];
        const int shown = bot ? bot->lastDisplayLevel : race_.LastDisplayLevel();
        const int rank = bot ? bot->rank : race_.PlayerRank();
        // The running order cannot tell apart those who finished in the same second; their ranks can.
        const auto place = rank > 0 ? rank - 1 : std::ranges::find(order, racer) - order.begin();
        const bool isLeader = place < kPodiumPlaces;
        if (isLeader)
            leastShownLeader = std::min(leastShownLeader, shown);

        RaceEventPlayerItem& item = playerItems_[lane];
        item.InitPlayer(bot);
        item.SetRankSprite(isLeader ? bootstrap_.rankIconSprites.at(place) : QString());
        item.SetShipPos(shown, bot ? bot->level : race_.CurrentLevel(), rank);
    }
    // Must follow the loop, which reads the old shown levels as starting points; marked earlier,
    // no ship would sail.
    race_.MarkProgressShown();

    if (race_.IsMatchEnded()) {
        // Paid before the animation, so the prize does not depend on the result screen being
        // reached.
        race_.EndCurrentMatch();
        SetClosable(false);
        // The leader with the farthest to sail sets the wait: of 10 levels, one last shown at 4
        // needs 6 steps, or 0.6 seconds, which makes the delay 2.6.
        const double sailing =
            (LevelsRequired() - leastShownLeader) * RaceEventPlayerItem::kShipProgressDuration;
        active_.Start(ShowEndMatchScreen(sailing + 2));
    }
}

Routine RaceEventPopup::ShowEndMatchScreen(double delay) {
    co_await RealSeconds(delay);
    active_.Play(slide_.To(1, 1));
    co_await Seconds(1.2);

    panelResult_.SetOpacity(0);
    panelResult_.SetActive(true);
    active_.Play(panelResult_.FadeTo(1, 0.3));
    co_await Seconds(1);

    const auto offerContinue = [this] { Set(canContinue_, true); };
    // With a prize, continuing is offered only once the chest popup closes; without one, at once.
    if (const RewardData* reward = race_.PlayerReward())
        rewards_.ShowChestReward(*reward, false, ChestType::Race, race_.PlayerRank() - 1)
            .SetOnClose(offerContinue);
    else
        offerContinue();
}

} // namespace brivane
