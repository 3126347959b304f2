/*
 * Builds a list of named shortcuts that change the player's stock, progress and events from a test
 * popup. The constructor registers them in three groups, each entry a closure over the services in
 * `uses_`; `Run` then calls one by its position in the list. The points field travels through
 * `pointsInput_`, which `Run` fills and the points shortcuts read. Level changes take a separate
 * path: the home view is refreshed at once and entered again when the popup closes.
 */
#include "home/cheat/HomeTestController.h"

#include "engine/Random.h"
#include "events/LiveEvents.h"
#include "events/Progressions.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/requests/HomeRequests.h"
#include "framework/requests/PiggyBankRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardItem.h"
#include "framework/user/UserController.h"
#include "home/starchest/StarChestController.h"
#include "net/account/WinReports.h"
#include "social/leaderboard/LeaderboardController.h"
#include "store/ads/AdsController.h"

namespace brivane {

using enum ResourceType;

HomeTestController::HomeTestController(const ViewServices& view, const Uses& uses)
    : ZLBasePopUp(view), uses_(uses) {
    scope_.Listen(uses_.resources.OnResourceUpdate, [this] { emit changed(); });
    // The order of these calls, and of the `Add` calls inside them, fixes the index that `Run`
    // gets.
    AddResourceShortcuts();
    AddProgressShortcuts();
    AddEventShortcuts();
}

void HomeTestController::OnClose() {
    // Most features look at the level only when the player comes home.
    if (std::exchange(hasChangedLevel_, false))
        uses_.home.EnterHome();
}

void HomeTestController::SetCurrentLevel(const QString& text) {
    const int level = text.toInt();
    // `toInt` gives 0 for text that is no number, so this also turns away empty and malformed
    // input.
    if (level < 1) {
        uses_.message.Show("The level must be a whole number from 1.");
        return;
    }
    uses_.user.SetCurrentLevel(level);
    // Remembered until `OnClose`, so several level changes lead to a single return home.
    hasChangedLevel_ = true;
    uses_.home.RefreshHomeUI();
}

void HomeTestController::Run(int index, const QString& points) {
    // Must come before the call, as a points shortcut reads the field while it runs.
    pointsInput_ = points;
    shortcuts_[index].run();
}

QVariantList HomeTestController::Stock() const {
    std::vector<ResourceReward> stock;
    for (const ResourceType type : {TOOL_ITEM1, TOOL_ITEM2, TOOL_ITEM3, START_BOOSTER1, START_BOOSTER2})
        stock.emplace_back(type, uses_.resources.GetResourceQuantity(type));
    return RewardItem::ListOf(uses_.resources, uses_.bootstrap, stock);
}

void HomeTestController::Add(const QString& name, const QString& label, std::function<void()> run) {
    shortcuts_.Append({name, label, std::move(run)});
}

void HomeTestController::AddPointsShortcut(const QString& name, const QString& label,
                                           std::function<void(int)> add) {
    // `add` is copied into the closure, which is run after this call has returned.
    Add(name, label, [this, add] {
        // An empty field takes the default; text that is no number gives 0 and ends in the
        // message.
        const int points = pointsInput_.isEmpty() ? kDefaultPoints : pointsInput_.toInt();
        if (points > 0)
            add(points);
        else
            uses_.message.Show("The points must be a whole number from 1.");
    });
}

void HomeTestController::AddResourceShortcuts() {
    GameResourceManager& resources = uses_.resources;
    const auto grant = [&resources](RewardData rewards, bool fallback) {
        // The rewards are copied because the closure outlives the call to `grant`; `resources`
        // refers to the manager itself, which must outlive the list.
        return [&resources, rewards, fallback] { resources.ReceiveResourceReward(rewards, true, fallback); };
    };

    Add("AddCoins", "+150 coins", grant({{COIN, 150}}, false));
    // The reward closure is passed to the ads controller and not run here.
    Add("WatchAdAddCoin", "Video for coins",
        [this, pay = grant({{COIN, 200}}, false)] { uses_.ads.ShowRewardedVideo(pay); });
    Add("AddTools", "+ Tools", grant({{TOOL_ITEM1, 1}, {TOOL_ITEM2, 1}, {TOOL_ITEM3, 1}}, true));
    Add("AddHeart", "+1 heart", [&resources] { resources.SetResourceQuantity(1, HEART); });
    Add("ConsumeHeart", "-1 heart", [&resources] { resources.SetResourceQuantity(-1, HEART); });
    Add("InfiHeart", "1m of hearts", [&resources] { resources.AddResourceInfiniteDuration(1, HEART); });
    Add("AddBoosters", "+ Boosters", grant({{START_BOOSTER1, 1}, {START_BOOSTER2, 1}}, true));
    Add("InfiFirework", "1m of booster",
        [&resources] { resources.AddResourceInfiniteDuration(1, START_BOOSTER1); });
    Add("AddIngredient", "+100 jelly", [this] { uses_.home.UpdateProgressBuilding(100); });
}

void HomeTestController::AddProgressShortcuts() {
    AddPointsShortcut("AddStars", "Stars + points",
                      [this](int points) { uses_.starChest.AddPoints(points); });
    AddPointsShortcut("AddPointToBP", "Pass + points",
                      [this](int points) { uses_.progressions.seasonPass.IncreasePoint(points); });
    AddPointsShortcut("AddLuckyWheelPoints", "Wheel + points",
                      [this](int points) { uses_.progressions.luckyWheel.AddPoints(points); });
    AddPointsShortcut("AddPotionPoints", "Potion + points",
                      [this](int points) { uses_.live.potion.AddPotionPoint(points); });
    Add("AddCoinToPiggy", "Piggy +1500", [this] { uses_.piggyBank.AddCoinToPiggyBank(1500); });
    Add("ProgressTasksRandomly", "Weekly tasks", [this] {
        auto& tasks = uses_.progressions.weeklyTasks;
        // Each task gets its own draw, so one press may move several or none.
        for (int id = 0; id < tasks.TaskCount(); ++id)
            if (uses_.random.Range(0, 2) == 0)
                tasks.UpdateTaskProgress(id, 1);
    });
    Add("ProgressTournament", "Tournament +100", [this] { uses_.leaderboard.AddScoreInTournament(100); });
    Add("RequestCompleteLevel", "Report a win", [this] { uses_.wins.AddUnnamed(); });
    // Reads the count at the press, not at registration, and adds 2 to it.
    Add("IncreaseInterstitialAdsTest", "Count 2 ads",
        [&ads = uses_.ads] { ads.SetInterstitialDisplayed(ads.InterstitialDisplayed() + 2); });
}

void HomeTestController::AddEventShortcuts() {
    // Makes three entries per event, such as RaceWin, RaceLose and RaceContinue, with the event
    // held by reference.
    const auto addEvent = [this](const QString& name, const QString& label, EventController& event, int wins,
                                 int losses) {
        Add(name + "Win", label + " win", [&event, wins] {
            for (int i = 0; i < wins; ++i)
                event.OnPlayerWinLevel();
        });
        Add(name + "Lose", label + " lose", [&event, losses] {
            for (int i = 0; i < losses; ++i)
                event.OnPlayerLoseLevel();
        });
        Add(name + "Continue", label + " continue", [&event] { event.OnPlayerContinueLevel(); });
    };
    addEvent("WinStreak", "Tower", uses_.live.tower, 1, 1);
    addEvent("Treasure", "Island", uses_.live.island, 1, 1);
    // One press counts as 3 wins or 5 losses, each reported by its own call.
    addEvent("Race", "Race", uses_.live.race, 3, 5);
}

} // namespace brivane
