#pragma once

#include "engine/WallClock.h"
#include "events/seasonpass/BPConfig.h"
#include "events/seasonpass/PopupBuyBP.h"
#include "events/seasonpass/PopupBuyBPSuccess.h"
#include "events/seasonpass/PopupSeasonPass.h"
#include "framework/ui/MenuButton.h"
#include "framework/ui/ProgressServices.h"

namespace brivane {

class GameResourceManager;
class PurchaseController;
class UserController;

/// The season pass: a ladder of rewards climbed with points, and past its top a coin bank for premium owners.
class BPController {
public:
    /// What the pass uses; its rows take `reward`.
    struct Uses {
        ViewServices view;
        ProgressServices progress;
        RewardServices reward;
    };

    BPController(const Uses& uses, PurchaseController& purchases, BPConfig config);
    void Start();

    /// `table` has a header, then "level,points" for every level. A malformed one keeps the pass closed.
    void LoadSeasonTokenMileStone(const QString& table);
    void CheckUnlockSeasonPass();
    void IncreasePoint(int point);
    /// Returns whether the reward was due, and so granted.
    bool TryClaimReward(int index, bool paid);
    void BuyPremiumPass();
    void OnBuyPremiumPass();

    void ShowPopup();
    void ShowPopupBuyPremiumPass() { popupBuyBP.Show(); }

    const BPConfig& Config() const { return bpConfig_; }
    const RewardData& GetRewardDataOfLevel(int level, bool paid) const;
    RewardState GetRewardState(int index, bool paid) const;

    int BPLevel() const;
    int BPPoint() const;
    int LastLevel() const { return bpConfig_.RewardCount() - 1; }
    bool CheckCompleteAllStage() const { return BPLevel() >= LastLevel(); }
    int RequiredPoint(int level) const { return requiredPoint_.at(level); }
    int PointRequiredToDeposit() const { return requiredPoint_.back(); }

    int BankDeposit() const;
    int CurrentBankGain() const;
    bool MaxBankDepositReached() const { return BankDeposit() >= bpConfig_.maxDeposit; }

    DateTime ExpiredDate() const;
    QString TimeLeftText() const;
    bool BattlePassPurchased() const;
    bool IsPremiumPassAvailableForPurchase() const { return IsOpen() && !BattlePassPurchased(); }

    PopupSeasonPass popup;
    PopupBuyBP popupBuyBP;
    PopupBuyBPSuccess popupBuySuccess;
    /// The premium pass was bought, or a season has begun without it.
    Signal<bool> PremiumChanged;

private:
    bool IsOpen() const;
    void CheckSeasonPassTime();
    void ResetSeason();
    void ClimbLevels();
    void DepositPoints();
    void GainIncomePerDay();
    void ClaimBonusBank();

    const Uses uses_;
    PurchaseController& purchases_;
    BPConfig bpConfig_;
    /// What completes each level; the last entry is the price of a bank deposit.
    std::vector<int> requiredPoint_;
    MenuButton menuBtn_;
    TaskHandle checkTimeTween_;
    Scope scope_;
};

} // namespace brivane
