/*
 * Shows the wheel and turns it to a prize that is already decided. Spin grants and pays first,
 * then TurnTo animates to the matching sector, while the home counters are held at their old
 * values through bus events. Once the wheel rests, the counters are released and the reward is
 * shown. The shuffled sector order links reward indices to places on the wheel.
 */
#include "events/wheel/LuckyWheelPopup.h"

#include "events/wheel/LuckyWheelController.h"
#include "framework/bus/EventManager.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardItem.h"
#include "framework/rewards/RewardPopups.h"
#include "framework/utils/ListUtils.h"

#include <numeric>

namespace brivane {

namespace {

constexpr int kSectorCount = LuckyWheelConfig::kSectorCount;
constexpr float kSectorAngle = 360.f / kSectorCount;
// Whole turns only, so they lengthen the spin without changing the sector it ends on.
constexpr float kExtraTurns = 5 * 360;
constexpr double kTurnTime = 6;
constexpr double kRewardDelay = 0.3;

} // namespace

float LuckyWheelPopup::SectorAngle() {
    return kSectorAngle;
}

void LuckyWheelPopup::Show() {
    // Shuffled once, so the sectors keep their places when the popup is shown again.
    if (rewardOrderInWheel_.empty())
        InitPopup();
    ZLBasePopUp::Show();
    // Progress and affordability are computed from the controller, which may have changed since
    // the last showing.
    emit changed();
}

void LuckyWheelPopup::Spin() {
    if (!CanSpin())
        return;
    // Granted and paid for at once, so that quitting during the turn loses nothing. The heart counter is held
    // first, as it redraws the moment the grant lands; the coin counter can be wound back after.
    const int coinsBefore = reward_.resources.GetCoinQuantity();
    HoldHearts(true);
    const int rewardIndex = controller_.GetRandomReward();
    controller_.PayForSpin();
    HoldCounters(coinsBefore, controller_.Config().rewards[rewardIndex].reward);
    scope_.Start(TurnTo(rewardIndex));
}

float LuckyWheelPopup::Progress() const {
    return controller_.Progress();
}

QString LuckyWheelPopup::ProgressText() const {
    return controller_.ProgressText();
}

bool LuckyWheelPopup::CanSpin() const {
    return !isSpinning_ && controller_.CanAffordSpin();
}

void LuckyWheelPopup::InitPopup() {
    rewardOrderInWheel_.resize(kSectorCount);
    std::iota(rewardOrderInWheel_.begin(), rewardOrderInWheel_.end(), 0);
    ListUtils::Shuffle(rewardOrderInWheel_, decorationRandom_);
    // Items are in sector order, not config order: if the shuffle starts with 3, sector 0 shows
    // reward 3.
    for (const int index : rewardOrderInWheel_)
        rewardItems_.append(QVariant::fromValue(RewardItem::From(
            reward_.resources, reward_.bootstrap, controller_.Config().rewards[index].reward)));
}

Routine LuckyWheelPopup::TurnTo(int rewardIndex) {
    const auto target =
        static_cast<int>(std::ranges::find(rewardOrderInWheel_, rewardIndex) - rewardOrderInWheel_.begin());
    // Adding the sector count keeps the turn forward. From sector 6 to 2 it is 2 + 8 - 6 = 4
    // sectors, or 180 degrees, plus the extra turns; landing on the same sector again gives 8, a
    // full turn.
    const int sectors = target + kSectorCount - std::exchange(currentItemIndex_, target);
    const float end = angle_.Value() + static_cast<float>(sectors) * kSectorAngle + kExtraTurns;

    // Blocks another spin until the reward is shown, whereas isTurning_ covers just the motion.
    isSpinning_ = true;
    Set(isTurning_, true);
    co_await angle_.To(end, kTurnTime).SetEase(Ease::OutQuint);
    Set(isTurning_, false);

    co_await Seconds(kRewardDelay);
    ReleaseCounters();
    reward_.rewards.ShowReward({controller_.Config().rewards[rewardIndex].reward}, true);
    Set(isSpinning_, false);
}

void LuckyWheelPopup::HoldCounters(int coinsBefore, const ResourceReward& prize) {
    // Compared, rather than read from the prize, since a locked tool is paid in coins.
    const int coins = reward_.resources.GetCoinQuantity();
    holdsCoins_ = coins != coinsBefore;
    if (holdsCoins_)
        bus_.Broadcast(SetupCoinTextAnimationHomeEvent{.previousValue = coinsBefore,
                                                       .currentValue = coins,
                                                       .firstPlayAnimation = true},
                       "LuckyWheelPopup");
    // Keeps the hold taken before the grant if the prize is hearts, and ends it otherwise.
    HoldHearts(GameResourceManager::GetNormalizedResourceType(prize.rewardType) == ResourceType::HEART);
}

void LuckyWheelPopup::HoldHearts(bool hold) {
    // Broadcasts on a change only, so repeated calls with the same value send nothing.
    if (std::exchange(holdsHearts_, hold) != hold)
        bus_.Broadcast(HoldHeartCounterHomeEvent{.hold = hold}, "LuckyWheelPopup");
}

void LuckyWheelPopup::ReleaseCounters() {
    // Clears the flag as it reads it, so the coin animation runs once per hold and not at all if
    // no coins came.
    if (std::exchange(holdsCoins_, false))
        bus_.Broadcast(RunCoinTextAnimationHomeEvent{}, "LuckyWheelPopup");
    HoldHearts(false);
}

} // namespace brivane
