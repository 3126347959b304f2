#pragma once

#include "events/piggybank/PiggyBankConfigSO.h"
#include "events/piggybank/PiggyBankMenuButton.h"
#include "events/piggybank/PiggyBankPopup.h"
#include "framework/ui/ProgressServices.h"

namespace brivane {

class GameResourceManager;
class PurchaseController;
class SaveLoadGameData;
class UserController;
class WallClock;

/// Fills with coins as levels are won, and is sold once full. Buying grows it; long idleness shrinks it.
class PiggyBankController {
public:
    static constexpr int MAXIMUM_NUMBER_OF_PAYMENTS_PER_TIER = 3;
    static constexpr int MAXIMUM_NUMBER_OF_DAYS_TO_TIER_DOWN = 14;

    /// What the bank uses.
    struct Uses {
        ViewServices view;
        ProgressServices progress;
        GameResourceManager& resources;
        HomeRequests& home;
        EventManager& bus;
        PiggyBankRequests& piggyBank;
    };

    PiggyBankController(const Uses& uses, PurchaseController& purchases, PiggyBankConfigSO config);
    void Start();

    void CheckUnlockPiggyBank();
    void AddCoinToPiggyBank(int coinAdded);
    void BuyPiggyBank();

    int PiggyTier() const;
    /// More than the capacity after a downgrade, until coins are next added.
    int PiggyCoin() const;
    int PiggyMaxCoin() const;
    bool IsFull() const { return PiggyCoin() >= PiggyMaxCoin(); }
    QString PiggyPackageId() const;
    QString PiggyDefaultPrice() const;
    QString PiggyImage() const;

    PiggyBankPopup popup;

private:
    void OnBought(int tier);
    void CheckPaymentDate();
    /// A tier starts with no purchases counted.
    void MoveToTier(int tier);
    int LastTier() const;
    void Refresh();

    const Uses uses_;
    PurchaseController& purchases_;
    PiggyBankConfigSO config_;
    PiggyBankMenuButton menuBtn_;
    Scope scope_;
};

} // namespace brivane
