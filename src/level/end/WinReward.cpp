/*
 * Keeps the debt of a win in the save, where a missing value means that nothing is owed, and pays
 * it at a later start if the win screen never did.
 */
#include "level/end/WinReward.h"

#include "engine/Saturate.h"
#include "framework/requests/PiggyBankRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"

namespace brivane {

using SavedKeys::kUnpaidWinCoins;

void WinReward::AddCoin() {
    Owe(SaturatingAdd(Owed(), 1));
}

void WinReward::Forget() {
    save_.DeleteValue(kUnpaidWinCoins);
}

void WinReward::PayLeftOver() {
    if (!save_.HasValue(kUnpaidWinCoins))
        return;
    const int coins = Owed();
    Forget();
    if (coins <= 0)
        return;
    resources_.SetCoinQuantity(coins);
    // Multiplied in 64 bits: 800,000,000 coins make 2,400,000,000, past an int's limit, and
    // Saturate brings that back into range.
    if (user_.IsPiggyBankUnlocked())
        piggyBank_.AddCoinToPiggyBank(Saturate(std::int64_t{coins} * kPiggyMultiple));
    qInfo("Paid the %d coins of a win that was left before Next", coins);
}

int WinReward::Owed() const {
    return save_.GetIntValue(kUnpaidWinCoins);
}

void WinReward::Owe(int coins) {
    save_.SetIntValue(kUnpaidWinCoins, coins);
}

} // namespace brivane
