/*
 * Builds the long-running progressions from their configs and connects them to the rest of the
 * game. The constructor subscribes to purchases, premium changes and level ends, while `Start`
 * makes the first unlock checks and repeats them on each return home. A won level flows through
 * `CountWin`, which passes it to the season pass, the lucky wheel and the weekly tasks.
 */
#include "events/Progressions.h"

#include "framework/Services.h"
#include "framework/config/ConfigNode.h"
#include "framework/requests/HomeRequests.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"
#include "net/NetModule.h"
#include "store/StoreModule.h"

namespace brivane {

Progressions::Progressions(Services& services, NetModule& net, StoreModule& store, LevelModule& level)
    : piggyBank({.view = services,
                 .progress = services,
                 .resources = services.resources,
                 .home = services.home,
                 .bus = services.bus,
                 .piggyBank = services.piggyBank},
                store.purchases, PiggyBankConfigSO::FromConfig(ConfigNode::Load("config/piggy_bank.json"))),
      seasonPass({.view = services, .progress = services, .reward = services}, store.purchases,
                 BPConfig::FromConfig(ConfigNode::Load("config/season_pass.json"))),
      luckyWheel({.view = services,
                  .progress = services,
                  .reward = services,
                  .bus = services.bus,
                  .random = services.random,
                  .decorationRandom = services.decorationRandom},
                 LuckyWheelConfig::FromConfig(ConfigNode::Load("config/lucky_wheel.json"))),
      endlessTreasure(
          {.view = services, .progress = services, .reward = services, .message = services.message},
          store.purchases,
          EndlessTreasureConfig::FromConfig(ConfigNode::Load("config/endless_treasure.json"))),
      weeklyTasks({.view = services, .progress = services, .reward = services, .home = services.home},
                  WeeklyTaskConfig::FromConfig(ConfigNode::Load("config/weekly_tasks.json"))),
      home_(services.home),
      user_(services.user),
      playerData_(services.playerData),
      scope_(services.scheduler) {
    scope_.Listen(store.seasonPassRequests.ShowPopupBuyBP, [this] { seasonPass.ShowPopupBuyPremiumPass(); });
    // The handlers here hold `net` and `level` by reference, so both modules must outlive the
    // subscriptions of `scope_`.
    scope_.Listen(seasonPass.PremiumChanged,
                  [&net](bool owned) { net.packets.RequestUpdateBattlePass(owned); });
    scope_.Listen(level.game->OnLevelEnd, [this, &level](LevelEndResult result) {
        if (result.isPlayerWin)
            CountWin(*level.game);
    });
}

// Meant to be called once, as a second call would add the home listeners again.
void Progressions::Start() {
    piggyBank.Start();
    seasonPass.Start();
    // Checked directly the first time, because a signal does not repeat what it sent before
    // someone listened.
    CheckFeatures();
    scope_.Listen(home_.EnterHome, [this] { CheckFeatures(); });
    scope_.Listen(home_.RefreshHomeUI, [this] { piggyBank.CheckUnlockPiggyBank(); });
}

// Runs on every entry home, so each of these checks has to bear being repeated.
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
    // Points for the pass and the wheel are passed on for every win; only the weekly tasks are
    // held back here by their unlock.
    seasonPass.IncreasePoint(seasonPass.Config().pointsPerWin);
    luckyWheel.AddPoints(luckyWheel.Config().pointsPerWin);
    if (!user_.IsWeeklyTaskUnlocked())
        return;
    // The win has raised the level and the streak already.
    const DataLevel* won = game.levels.Load(user_.CurrentLevel() - 1);
    // With the current level at 12, the level just won is 11. If it cannot be loaded, the win
    // counts as not hard. The streak includes this win, so a first win gives 1 and is not yet on a
    // streak; the second is.
    weeklyTasks.CountWin({.isHard = won && won->LevelType != LevelType::NORMAL,
                          .isOnStreak = playerData_.GetWinStreak() > 1,
                          .movesLeft = game.Moves(),
                          .jelliesCollected = game.JelliesCollected()});
}

} // namespace brivane
