/*
 * Keeps the bank's coins, tier, purchase count and last payment date in the save, and works
 * everything else out from them on demand. Coins arrive through a request and are capped at the
 * tier's capacity. A purchase pays out, counts towards the next tier and empties the bank, while a
 * repeated check lowers the tier after a long time without one. Since the popup and the menu
 * button read their values back from here, each change is saved first and Refresh is called last.
 */
#include "events/piggybank/PiggyBankController.h"

#include "engine/Saturate.h"
#include "framework/requests/PiggyBankRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/text/TimeUtils.h"
#include "framework/user/UserController.h"
#include "store/purchases/PurchaseController.h"

namespace brivane {

using enum SaveKey;

// The popup is built first and gets a controller whose other members do not exist yet, so its
// constructor may keep the reference but not call through it. scope_ is declared last and so is
// destroyed before the members its callbacks use.
PiggyBankController::PiggyBankController(const Uses& uses, PurchaseController& purchases,
                                         PiggyBankConfigSO config)
    : popup(uses.view, uses.home, *this, purchases),
      uses_(uses),
      purchases_(purchases),
      config_(std::move(config)),
      menuBtn_(uses.view, uses.progress.homeMenu, uses.bus, uses.piggyBank),
      scope_(uses.view.scheduler) {
    scope_.Listen(menuBtn_.Clicked, [this] { popup.Show(); });
    scope_.Listen(uses.piggyBank.AddCoinToPiggyBank, [this](int coins) { AddCoinToPiggyBank(coins); });
    scope_.Answer(uses.piggyBank.PiggyCoin, [this] { return PiggyCoin(); });
    scope_.Answer(uses.piggyBank.PiggyMaxCoin, [this] { return PiggyMaxCoin(); });
    // Registers every tier, not just the current one, each with a handler bound to its own tier.
    for (int tier = 0; tier <= LastTier(); ++tier)
        purchases_.RegisterProduct({config_.packageIds[tier], "Piggy Bank", config_.defaultPrices[tier]},
                                   [this, tier] { OnBought(tier); });
}

void PiggyBankController::Start() {
    CheckPaymentDate();
    scope_.Every(1, [this] { CheckPaymentDate(); });
}

void PiggyBankController::CheckUnlockPiggyBank() {
    menuBtn_.SetActive(uses_.progress.user.IsPiggyBankUnlocked());
    menuBtn_.UpdateButton(*this);
}

void PiggyBankController::AddCoinToPiggyBank(int coinAdded) {
    if (coinAdded < 0)
        return;
    // The sum saturates before it is capped, so it cannot overflow. With a capacity of 1000, 900 +
    // 200 is stored as 1000; 1500 coins left from a larger tier also drop to 1000, even when 0 is
    // added.
    uses_.progress.save.SetIntValue(PIGGYBANK_COIN,
                                    std::min(SaturatingAdd(PiggyCoin(), coinAdded), PiggyMaxCoin()));
    Refresh();
}

void PiggyBankController::BuyPiggyBank() {
    // The tier is captured now, so a change of tier before the purchase completes does not alter
    // what is paid out.
    purchases_.BuyProductWithAction(PiggyPackageId(), [this, tier = PiggyTier()] { OnBought(tier); });
}

int PiggyBankController::PiggyTier() const {
    // Clamped because the save may hold a tier that the present configuration lacks. The
    // configuration needs at least one tier, or the upper bound would be -1.
    return std::clamp(uses_.progress.save.GetIntValue(PIGGYBANK_TIER), 0, LastTier());
}

int PiggyBankController::PiggyCoin() const {
    return std::max(uses_.progress.save.GetIntValue(PIGGYBANK_COIN), 0);
}

int PiggyBankController::PiggyMaxCoin() const {
    return config_.coinMilestones[PiggyTier()];
}

QString PiggyBankController::PiggyPackageId() const {
    return config_.packageIds[PiggyTier()];
}

QString PiggyBankController::PiggyDefaultPrice() const {
    return config_.defaultPrices[PiggyTier()];
}

QString PiggyBankController::PiggyImage() const {
    constexpr int kImageCount = 3;
    // Tiers 0, 1 and 2 use images 1, 2 and 3; higher tiers stay on image 3.
    return QString("art/piggybank/piggy_%1").arg(std::min(PiggyTier() + 1, kImageCount));
}

void PiggyBankController::OnBought(int tier) {
    SaveLoadGameData& save = uses_.progress.save;
    // The tier that was paid for, even if the bank has been downgraded while the store took its time.
    uses_.resources.ReceiveResourceReward({ResourceReward(ResourceType::COIN, config_.coinMilestones[tier])},
                                          true, false);
    save.SetBoolValue(PIGGY_BANK_WAS_DOWNGRADED, false);
    // Purchases one and two are only counted; the third moves up a tier and restarts the count at
    // 0. On the last tier the move is clamped, so just the count restarts.
    if (const int count = SaturatingAdd(save.GetIntValue(PIGGY_BANK_COUNT_PURCHASES), 1);
        count >= MAXIMUM_NUMBER_OF_PAYMENTS_PER_TIER)
        MoveToTier(PiggyTier() + 1);
    else
        save.SetIntValue(PIGGY_BANK_COUNT_PURCHASES, count);
    save.SetDateValue(PIGGY_BANK_PAYMENT_DATE, uses_.progress.clock.Now());
    save.SetIntValue(PIGGYBANK_COIN, 0);
    Refresh();
}

void PiggyBankController::CheckPaymentDate() {
    SaveLoadGameData& save = uses_.progress.save;
    // One downgrade at most between purchases: the flag set below stays until OnBought clears it.
    if (save.GetBoolValue(PIGGY_BANK_WAS_DOWNGRADED) ||
        save.GetIntValue(PIGGY_BANK_COUNT_PURCHASES) >= MAXIMUM_NUMBER_OF_PAYMENTS_PER_TIER)
        return;
    const auto paid =
        TimeUtils::Parse(save.GetStringValue(PIGGY_BANK_PAYMENT_DATE), TimeUtils::kSavedDateFormat);
    // A missing or unreadable date means no downgrade. A gap of exactly 14 days already counts as
    // idle.
    if (!paid || uses_.progress.clock.Now() - *paid < std::chrono::days{MAXIMUM_NUMBER_OF_DAYS_TO_TIER_DOWN})
        return;
    MoveToTier(PiggyTier() - 1);
    save.SetBoolValue(PIGGY_BANK_WAS_DOWNGRADED, true);
    Refresh();
    qInfo("Piggy Bank tier downgraded due to inactivity.");
}

void PiggyBankController::MoveToTier(int tier) {
    uses_.progress.save.SetIntValue(PIGGYBANK_TIER, std::clamp(tier, 0, LastTier()));
    uses_.progress.save.SetIntValue(PIGGY_BANK_COUNT_PURCHASES, 0);
}

int PiggyBankController::LastTier() const {
    return static_cast<int>(config_.coinMilestones.size()) - 1;
}

void PiggyBankController::Refresh() {
    popup.UpdateUI();
    menuBtn_.UpdateButton(*this);
}

} // namespace brivane
