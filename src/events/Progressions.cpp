#include "events/Progressions.h"

#include "framework/config/ConfigNode.h"
#include "framework/requests/HomeRequests.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"
#include "net/NetModule.h"
#include "store/StoreModule.h"

namespace brivane {

Progressions::Progressions(Services& services, NetModule& net, StoreModule& store, LevelModule& level)
    : piggyBank(services, store.purchases,
                PiggyBankConfigSO::FromConfig(ConfigNode::Load("config/piggy_bank.json"))),
      seasonPass(services, store.purchases,
                 BPConfig::FromConfig(ConfigNode::Load("config/season_pass.json"))),
      luckyWheel(services, LuckyWheelConfig::FromConfig(ConfigNode::Load("config/lucky_wheel.json"))),
      endlessTreasure(services, store.purchases,
                      EndlessTreasureConfig::FromConfig(ConfigNode::Load("config/endless_treasure.json"))),
      weeklyTasks(services, WeeklyTaskConfig::FromConfig(ConfigNode::Load("config/weekly_tasks.json"))),
      services_(services),
      scope_(services.scheduler) {
    scope_.Listen(store.seasonPassRequests.ShowPopupBuyBP, [this] { seasonPass.ShowPopupBuyPremiumPass(); });
    scope_.Listen(seasonPass.PremiumChanged,
                  [&net](bool owned) { net.packets.RequestUpdateBattlePass(owned); });
    scope_.Listen(level.game->OnLevelEnd, [this, &level](LevelEndResult result) {
        if (result.isPlayerWin)
            CountWin(*level.game);
    });
}

void Progressions::Start() {
    piggyBank.Start();
    seasonPass.Start();
    CheckFeatures();
    scope_.Listen(services_.home.EnterHome, [this] { CheckFeatures(); });
    scope_.Listen(services_.home.RefreshHomeUI, [this] { piggyBank.CheckUnlockPiggyBank(); });
}

void Progressions::CheckFeatures() {
    piggyBank.CheckUnlockPiggyBank();
    seasonPass.CheckUnlockSeasonPass();
    luckyWheel.CheckUnlockLuckyWheel();
    endlessTreasure.CheckEnableEndlessTreasure();
    weeklyTasks.CheckUpdateWeeklyTasks();
}

void Progressions::CountWin(GameController& game) {
    // The win that unlocks the pass starts its first season, which would otherwise wipe these points.
    seasonPass.CheckUnlockSeasonPass();
    seasonPass.IncreasePoint(seasonPass.Config().pointsPerWin);
    luckyWheel.AddPoints(luckyWheel.Config().pointsPerWin);
    if (!services_.user.IsWeeklyTaskUnlocked())
        return;
    // The win has raised the level and the streak already.
    const DataLevel* won = game.levels.Load(services_.user.CurrentLevel() - 1);
    weeklyTasks.CountWin({.isHard = won && won->LevelType != LevelType::NORMAL,
                          .isOnStreak = services_.playerData.GetWinStreak() > 1,
                          .movesLeft = game.Moves(),
                          .jelliesCollected = game.JelliesCollected()});
}

} // namespace brivane
