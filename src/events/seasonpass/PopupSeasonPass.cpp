/*
 * Shows the reward ladder and replays the progress made since it was last seen. Show restores the
 * saved level and points, then StartReplay compares them with the controller's and runs the top
 * bar, the ladder's bar and the scroll. The config's waitForTopBar decides whether the last two
 * run beside the top bar or after it. Replays and the countdown all live in active_, so clearing
 * it stops them together. The previous level and points stay at their old values while a replay
 * still needs them.
 */
#include "events/seasonpass/PopupSeasonPass.h"

#include "events/seasonpass/BPController.h"
#include "framework/save/SaveLoadGameData.h"

namespace brivane {

namespace {

constexpr double kAnimTopBarTime = 0.6;
constexpr double kScrollDelay = 0.5;
constexpr double kScrollToRewardTime = 1;

Tween Glide(TweenedValue& value, int end, double seconds) {
    return value.To(static_cast<float>(end), seconds).SetEase(Ease::Linear);
}

} // namespace

PopupSeasonPass::PopupSeasonPass(const ViewServices& view, SaveLoadGameData& save,
                                 const RewardServices& rowReward, BPController& controller)
    : ZLBasePopUp(view), save_(save), rowReward_(rowReward), controller_(controller), topFillBar_(view_) {}

// Adds one row per reward level. It appends, so a second call would double the ladder.
void PopupSeasonPass::InitData() {
    for (int index = 0; index < controller_.Config().RewardCount(); ++index)
        listItem_.Emplace(view_, rowReward_, controller_, index);
    UpdateLevel();
}

void PopupSeasonPass::Show() {
    // Clearing must come before the set-up, which puts the countdown's next tick into active_.
    active_.Clear();
    SetUpAsLastShown();
    ZLBasePopUp::Show();
    StartReplay();
}

void PopupSeasonPass::OnClose() {
    // Deposits count as seen once the popup closes, even if their replay was cut short.
    newDepositCount_ = 0;
    UpdateLevel();
}

void PopupSeasonPass::RecheckData() {
    for (ItemBP& row : listItem_.Entries())
        row.UpdateState();
    // ReachedLevel and OffersPremium read the controller directly and have no field here, so their
    // change is announced by hand.
    emit changed();
}

// The bank is a snapshot, so this must run again after a deposit, a payout or a purchase for the
// view to follow.
void PopupSeasonPass::UpdateBonusBank() {
    const BPConfig& config = controller_.Config();
    bpBonusBank_ = {.passActive = controller_.BattlePassPurchased(),
                    .completeAllStage = controller_.CheckCompleteAllStage(),
                    .amountDeposit = controller_.BankDeposit(),
                    .maxDeposit = config.maxDeposit,
                    .depositPerLevel = config.depositPerLevel,
                    .percent = config.bonusPerday,
                    .totalGain = controller_.CurrentBankGain()};
    emit changed();
}

// A popup that is open jumps straight to the new season's state without a replay; a closed one is
// set up by its next Show.
void PopupSeasonPass::OnSeasonReset() {
    newDepositCount_ = 0;
    UpdateLevel();
    RecheckData();
    if (IsActive()) {
        active_.Clear();
        SetUpAsLastShown();
    }
}

// While the shown progress lags behind the controller, this glides to the current level. Otherwise
// it seeks the lowest row with a reward to claim, so that claiming one leads on to the next; with
// none left the list stays put.
void PopupSeasonPass::ScrollToCurrentLevel() {
    const int level = controller_.BPLevel();
    if (previousLevel_ != level || previousToken_ != controller_.BPPoint()) {
        // The time is worked out before previousLevel_ moves on, as ClimbTime depends on it. When
        // the top bar goes first, AnimMidBar moves it instead.
        active_.Play(Glide(centreRow_, level, ClimbTime()));
        if (!controller_.Config().waitForTopBar)
            previousLevel_ = level;
        return;
    }
    for (int row = 0; row <= level; ++row)
        for (const bool paid : {false, true})
            if (controller_.GetRewardState(row, paid) == RewardState::Claimable) {
                active_.Play(Glide(centreRow_, row, kScrollToRewardTime));
                return;
            }
}

void PopupSeasonPass::OpenBuyBP() {
    controller_.ShowPopupBuyPremiumPass();
}

int PopupSeasonPass::ReachedLevel() const {
    return controller_.BPLevel();
}

bool PopupSeasonPass::OffersPremium() const {
    return !controller_.BattlePassPurchased();
}

void PopupSeasonPass::SetUpAsLastShown() {
    // The clamp keeps a saved level above the current one, as after a season reset, from starting
    // the ladder too high.
    previousLevel_ = std::clamp(save_.GetIntValue(SaveKey::SEASON_PASS_LAST_LEVEL), 0, controller_.BPLevel());
    previousToken_ = save_.GetIntValue(SaveKey::SEASON_PASS_PREVIOUS_TOKEN);
    shownLevel_ = previousLevel_;
    // Level 0 is the first row, so reaching level n fills n + 1 rows.
    filledRows_.Set(static_cast<float>(previousLevel_ + 1));
    centreRow_.Set(static_cast<float>(previousLevel_));
    topFillBar_.ammountRequired = controller_.RequiredPoint(previousLevel_);
    topFillBar_.SetRaw(previousToken_);
    UpdateBonusBank();
    UpdateTime();
}

void PopupSeasonPass::StartReplay() {
    const bool hasClimbed = previousLevel_ != controller_.BPLevel();
    // The deposit count catches deposits that leave both the level and the points as they were.
    const bool hasNews = hasClimbed || previousToken_ != controller_.BPPoint() || newDepositCount_ != 0;
    if (hasNews) {
        // Saved before the animation starts, so a replay that is cut short is not played again.
        // The members keep the old values for AnimTopBar.
        save_.SetIntValue(SaveKey::SEASON_PASS_LAST_LEVEL, controller_.BPLevel());
        save_.SetIntValue(SaveKey::SEASON_PASS_PREVIOUS_TOKEN, controller_.BPPoint());
        active_.Start(AnimTopBar());
    }
    // With news and waitForTopBar set, AnimTopBar does the scrolling itself once it is done.
    if (!hasNews || !controller_.Config().waitForTopBar)
        active_.After(hasClimbed ? 0 : kScrollDelay, [this] { ScrollToCurrentLevel(); });
}

// If LastLevel() is 5, a climb from 3 with one new deposit makes lastStep 3, and the steps show
// levels 3, 4, 5 and 5. The first bar starts at previousToken_ and the others at 0; the last one
// stops at BPPoint().
Routine PopupSeasonPass::AnimTopBar() {
    const bool waitForTopBar = controller_.Config().waitForTopBar;
    // Copied because ScrollToCurrentLevel may change previousLevel_ while this routine is waiting.
    const int base = previousLevel_;
    const int climbed = controller_.BPLevel() - base;
    const int lastStep = climbed + newDepositCount_;

    // A full bar for each level and each deposit, then the points left over.
    for (int step = 0, from = previousToken_; step <= lastStep; ++step, from = 0) {
        Set(shownLevel_, base + std::min(step, climbed));
        // The bonus look is held back until the replay itself reaches the top.
        if (shownLevel_ >= controller_.LastLevel())
            UpdateLevel();
        // A full bank takes no more points, so there is no remainder to fill.
        if (step == lastStep && controller_.MaxBankDepositReached())
            break;

        const int need = controller_.RequiredPoint(shownLevel_);
        topFillBar_.SetFX(from, step == lastStep ? controller_.BPPoint() : need, need, kAnimTopBarTime);
        if (!waitForTopBar)
            active_.Play(Glide(filledRows_, shownLevel_ + 1, kAnimTopBarTime));
        co_await Seconds(kAnimTopBarTime);
    }

    newDepositCount_ = 0;
    if (waitForTopBar) {
        co_await NextFrame();
        AnimMidBar();
        ScrollToCurrentLevel();
    }
}

// previousLevel_ changes only on completion, so the scroll started right after this gets the same
// ClimbTime and runs alongside.
void PopupSeasonPass::AnimMidBar() {
    active_.Play(Glide(filledRows_, controller_.BPLevel() + 1, ClimbTime()).OnComplete([this] {
        previousLevel_ = controller_.BPLevel();
        previousToken_ = controller_.BPPoint();
        save_.SetIntValue(SaveKey::SEASON_PASS_LAST_LEVEL, previousLevel_);
    }));
}

double PopupSeasonPass::ClimbTime() const {
    return kAnimTopBarTime * (controller_.BPLevel() - previousLevel_ + 1);
}

void PopupSeasonPass::UpdateLevel() {
    Set(isBonusLevel_, controller_.CheckCompleteAllStage());
}

// Books itself again every second on the real clock, until active_ is cleared.
void PopupSeasonPass::UpdateTime() {
    Set(timeLeft_, controller_.TimeLeftText());
    active_.After(
        1, [this] { UpdateTime(); }, Clock::Real);
}

} // namespace brivane
