/*
 * Runs the season pass: points climb a ladder of levels, and once it is complete they turn into
 * bank deposits for owners of the premium pass. Progress lives in the save and is read back
 * through clamping getters, while the point table is loaded by Start and, when empty, keeps the
 * whole pass closed. The bank earns a daily percentage, paid out when the season resets. A check
 * that repeats every second updates the button's caption and starts the new season, so Start has
 * to come before CheckUnlockSeasonPass.
 */
#include "events/seasonpass/BPController.h"

#include "engine/Saturate.h"
#include "framework/config/ConfigNode.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/text/GlobalFunction.h"
#include "framework/user/UserController.h"
#include "store/purchases/PurchaseController.h"

namespace brivane {

using enum SaveKey;

BPController::BPController(const Uses& uses, PurchaseController& purchases, BPConfig config)
    : popup(uses.view, uses.progress.save, uses.reward, *this),
      popupBuyBP(uses.view, *this, purchases),
      popupBuySuccess(uses.view),
      uses_(uses),
      purchases_(purchases),
      bpConfig_(std::move(config)),
      menuBtn_(uses.view, uses.progress.homeMenu, "SeasonPassMenuButton", "art/seasonpass/icon",
               {MenuSide::Right, 0}),
      scope_(uses.view.scheduler) {
    scope_.Listen(menuBtn_.Clicked, [this] { ShowPopup(); });
    // Gives the purchase controller a handler of its own, apart from the action that
    // BuyPremiumPass passes along.
    purchases_.RegisterProduct({PurchaseController::ProductBP, "Premium Pass", bpConfig_.DefaultPriceForBp},
                               [this] { OnBuyPremiumPass(); });
    // Not left to Start: by then the hearts earned while away have been refilled against the cap.
    if (BattlePassPurchased())
        uses_.reward.resources.SetNewMaxHeart(GameGlobalConfig::BP_PREMIUM_MAX_HEART);
}

void BPController::Start() {
    LoadSeasonTokenMileStone(QString::fromUtf8(ReadAsset("Data/PointRequire.csv").value_or(QByteArray())));
    if (BattlePassPurchased())
        GainIncomePerDay();
    popup.InitData();
}

void BPController::LoadSeasonTokenMileStone(const QString& table) {
    QStringList lines = table.split('\n');
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });

    requiredPoint_.clear();
    // Skips the heading line and takes the second column, so "3,40" gives 40.
    for (const QString& line : lines.mid(1))
        requiredPoint_.push_back(line.section(',', 1, 1).trimmed().toInt());

    // What is not a number has been read as 0.
    if (std::ssize(requiredPoint_) != bpConfig_.RewardCount() || std::ranges::min(requiredPoint_) <= 0) {
        qCritical("The season pass point table is malformed: it needs %d lines of positive points.",
                  bpConfig_.RewardCount());
        // An empty table makes IsOpen false, which shuts the button, the popup and the earning of
        // points.
        requiredPoint_.clear();
    }
}

void BPController::CheckUnlockSeasonPass() {
    menuBtn_.SetActive(IsOpen());
    CheckSeasonPassTime();
}

void BPController::IncreasePoint(int point) {
    if (!IsOpen() || point < 0)
        return;
    // Saturates instead of overflowing; ClimbLevels or DepositPoints then spends the new total.
    uses_.progress.save.SetIntValue(SEASON_PASS_POINT, SaturatingAdd(BPPoint(), point));
    if (!CheckCompleteAllStage())
        ClimbLevels();
    // Asked again because the climb may just have completed the ladder, and the points left over
    // then go to the bank at once.
    if (CheckCompleteAllStage())
        DepositPoints();
}

bool BPController::TryClaimReward(int index, bool paid) {
    if (GetRewardState(index, paid) != RewardState::Claimable)
        return false;
    // Marked as claimed before the reward is given, so a repeated call finds it no longer
    // claimable.
    if (paid)
        uses_.progress.save.SetBPPremiumRewardStatus(index, true);
    else
        uses_.progress.save.SetBPFreeRewardStatus(index, true);
    uses_.reward.resources.ReceiveResourceReward(GetRewardDataOfLevel(index, paid), false, false);
    return true;
}

void BPController::BuyPremiumPass() {
    if (IsPremiumPassAvailableForPurchase())
        purchases_.BuyProductWithAction(PurchaseController::ProductBP, [this] { OnBuyPremiumPass(); });
}

void BPController::OnBuyPremiumPass() {
    if (popupBuyBP.IsActive())
        popupBuyBP.Hide();
    // Saved before the popup refreshes, since GetRewardState and the bank both depend on this
    // flag.
    uses_.progress.save.SetBoolValue(SEASON_PASS_PURCHASED, true);
    popup.RecheckData();
    popup.UpdateBonusBank();
    uses_.reward.resources.SetNewMaxHeart(GameGlobalConfig::BP_PREMIUM_MAX_HEART);
    uses_.reward.resources.SetResourceQuantity(GameGlobalConfig::BP_PREMIUM_MAX_HEART, ResourceType::HEART);
    popupBuySuccess.Show();
    PremiumChanged(true);
}

void BPController::ShowPopup() {
    if (IsOpen())
        popup.Show();
}

const RewardData& BPController::GetRewardDataOfLevel(int level, bool paid) const {
    // Throws std::out_of_range for a level outside the list.
    return (paid ? bpConfig_.paidReward : bpConfig_.freeReward).at(level);
}

RewardState BPController::GetRewardState(int index, bool paid) const {
    // Level n opens the rewards 0 to n, so the first free one can be claimed from the start. Paid
    // rewards of levels already reached open together when the pass is bought.
    if (BPLevel() < index || (paid && !BattlePassPurchased()))
        return RewardState::Locked;
    const bool claimed = paid ? uses_.progress.save.GetBPPremiumRewardStatus(index)
                              : uses_.progress.save.GetBPFreeRewardStatus(index);
    return claimed ? RewardState::Claimed : RewardState::Claimable;
}

int BPController::BPLevel() const {
    return std::clamp(uses_.progress.save.GetIntValue(SEASON_PASS_LEVEL), 0, LastLevel());
}

int BPController::BPPoint() const {
    return std::max(uses_.progress.save.GetIntValue(SEASON_PASS_POINT), 0);
}

int BPController::BankDeposit() const {
    return std::clamp(uses_.progress.save.GetIntValue(SEASON_PASS_BANK_DEPOSIT), 0, bpConfig_.maxDeposit);
}

int BPController::CurrentBankGain() const {
    return uses_.progress.save.GetIntValue(SEASON_PASS_CURRENT_BANK_GAIN);
}

DateTime BPController::ExpiredDate() const {
    const std::chrono::days season{bpConfig_.daysInSeason};
    // Every season ends at midnight, and one that began today ends latest.
    return uses_.progress.save.GetEndTimeValue(SEASON_PASS_EXPIRE_DATE,
                                               [season](DateTime at) { return StartOfDay(at) + season; });
}

QString BPController::TimeLeftText() const {
    return GlobalFunction::ToReadableString(ExpiredDate() - uses_.progress.clock.Now());
}

bool BPController::BattlePassPurchased() const {
    return uses_.progress.save.GetBoolValue(SEASON_PASS_PURCHASED);
}

bool BPController::IsOpen() const {
    return uses_.progress.user.IsSeasonPassUnlocked() && !requiredPoint_.empty();
}

void BPController::CheckSeasonPassTime() {
    if (!IsOpen())
        return;
    // Comes before the caption, so that the text shows the time left in the new season.
    if (ExpiredDate() <= uses_.progress.clock.Now())
        ResetSeason();
    menuBtn_.SetCaption(TimeLeftText());
    // Replaces the pending check, so a call from CheckUnlockSeasonPass does not start a second
    // chain beside the first. While the pass is closed nothing is scheduled, and it takes another
    // call to start the chain.
    checkTimeTween_.Stop();
    checkTimeTween_ = scope_.After(
        1, [this] { CheckSeasonPassTime(); }, Clock::Real);
}

void BPController::ResetSeason() {
    SaveLoadGameData& save = uses_.progress.save;
    const std::chrono::days season{bpConfig_.daysInSeason};
    // Read before the new date is saved. Without a usable date, the seasons are counted from
    // today.
    const DateTime from = ExpiredDate() == kMinDate ? uses_.progress.clock.Today() : ExpiredDate();
    // Moves ahead by whole seasons to the first end later than now, however long the player was
    // away. With 30 days and an end 65 days ago, 65 / 30 + 1 = 3 seasons are added, so the new end
    // is 25 days ahead.
    save.SetDateValue(SEASON_PASS_EXPIRE_DATE,
                      from + ((uses_.progress.clock.Now() - from) / season + 1) * season);

    // Must run before the loop, which clears the purchase flag and the gain that it reads.
    ClaimBonusBank();
    for (const SaveKey key :
         {SEASON_PASS_POINT, SEASON_PASS_LEVEL, SEASON_PASS_BANK_DEPOSIT, SEASON_PASS_CURRENT_BANK_GAIN,
          SEASON_PASS_PURCHASED, SEASON_PASS_LAST_LEVEL, SEASON_PASS_PREVIOUS_TOKEN})
        save.SetIntValue(key, 0);
    uses_.reward.resources.SetNewMaxHeart(GameGlobalConfig::MAX_HEART);
    for (int index = 0; index < bpConfig_.RewardCount(); ++index) {
        save.SetBPFreeRewardStatus(index, false);
        save.SetBPPremiumRewardStatus(index, false);
    }
    popup.OnSeasonReset();
    PremiumChanged(false);
}

void BPController::ClimbLevels() {
    int level = BPLevel();
    int points = BPPoint();
    // Each level's price is taken off as it is passed: 35 points at level 0, with prices of 10 and
    // 20, reach level 2 with 5 left. At the last level the loop stops and the rest stays as
    // points.
    while (level < LastLevel() && points >= RequiredPoint(level))
        points -= RequiredPoint(level++);
    uses_.progress.save.SetIntValue(SEASON_PASS_POINT, points);
    uses_.progress.save.SetIntValue(SEASON_PASS_LEVEL, level);
    popup.RecheckData();
    // The bank's income is counted in days from this date, so it starts with the completed ladder.
    if (level == LastLevel())
        uses_.progress.save.SetDateValue(SEASON_PASS_LAST_INCOME_CLAIM, uses_.progress.clock.Now());
}

void BPController::DepositPoints() {
    // Without the premium pass there is no bank, and points beyond the ladder are dropped.
    if (!BattlePassPurchased())
        return uses_.progress.save.SetIntValue(SEASON_PASS_POINT, 0);

    const int price = PointRequiredToDeposit();
    const int before = BankDeposit();
    // Each full price buys one deposit: with a price of 10, 200 per level and 400 in the bank, 25
    // points make it 800 and leave 5. The sum is done in 64 bits, so a huge point total cannot
    // overflow before it is capped.
    const int after =
        std::min(Saturate(before + std::int64_t{bpConfig_.depositPerLevel} * (BPPoint() / price)),
                 bpConfig_.maxDeposit);
    // A full bank keeps the point bar full.
    uses_.progress.save.SetIntValue(SEASON_PASS_POINT,
                                    after == bpConfig_.maxDeposit ? price : BPPoint() % price);
    uses_.progress.save.SetIntValue(SEASON_PASS_BANK_DEPOSIT, after);
    popup.AddNewDeposits((after - before) / bpConfig_.depositPerLevel);
}

void BPController::GainIncomePerDay() {
    if (!CheckCompleteAllStage())
        return;
    const DateTime now = uses_.progress.clock.Now();
    // A clock ahead and then put right leaves a claim date ahead: the bank was paid up to it, and holds still
    // until then. One past the season's end, or unreadable, would hold it still for good.
    SaveLoadGameData& save = uses_.progress.save;
    const DateTime latest = std::max(now + SaveLoadGameData::kClockGrace, ExpiredDate());
    if (const DateTime lastClaim = save.GetStartTimeValue(SEASON_PASS_LAST_INCOME_CLAIM, now, latest);
        lastClaim != kMinDate) {
        // Income stops at the season's end, even if the player comes back later.
        const std::int64_t days = (std::min(now, ExpiredDate()) - lastClaim) / std::chrono::days{1};
        if (days <= 0)
            return;
        // Interest is simple, on the deposit and not on earlier gains: 5000 at 5 percent for 3
        // days adds 5000 * 3 * 5 / 100 = 750.
        save.SetIntValue(SEASON_PASS_CURRENT_BANK_GAIN,
                         Saturate(CurrentBankGain() + BankDeposit() * days * bpConfig_.bonusPerday / 100));
    }
    // Also reached without a usable claim date; then nothing is paid and the count starts now.
    save.SetDateValue(SEASON_PASS_LAST_INCOME_CLAIM, now);
}

void BPController::ClaimBonusBank() {
    // Pays only to owners of the pass, and leaves the saved gain for ResetSeason to clear.
    if (BattlePassPurchased() && CurrentBankGain() > 0)
        uses_.reward.resources.SetCoinQuantity(CurrentBankGain());
}

} // namespace brivane
