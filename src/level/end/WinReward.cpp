#include "level/end/WinReward.h"

#include "engine/Saturate.h"
#include "framework/Services.h"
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
    services_.save.DeleteValue(kUnpaidWinCoins);
}

void WinReward::PayLeftOver() {
    if (!services_.save.HasValue(kUnpaidWinCoins))
        return;
    const int coins = Owed();
    Forget();
    if (coins <= 0)
        return;
    services_.resources.SetCoinQuantity(coins);
    if (services_.user.IsPiggyBankUnlocked())
        services_.piggyBank.AddCoinToPiggyBank(Saturate(std::int64_t{coins} * kPiggyMultiple));
    qInfo("Paid the %d coins of a win that was left before Next", coins);
}

int WinReward::Owed() const {
    return services_.save.GetIntValue(kUnpaidWinCoins);
}

void WinReward::Owe(int coins) {
    services_.save.SetIntValue(kUnpaidWinCoins, coins);
}

} // namespace brivane
