#include "home/cheat/HomeTestController.h"

#include "engine/Random.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/requests/PiggyBankRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/rewards/RewardItem.h"
#include "framework/user/UserController.h"
#include "home/HomeModule.h"
#include "net/NetModule.h"
#include "store/StoreModule.h"

namespace brivane {

using enum ResourceType;

HomeTestController::HomeTestController(Services& services, HomeModule& home) : ZLBasePopUp(services), home_(home) {
    scope_.Listen(services.resources.OnResourceUpdate, [this] { emit changed(); });
    AddResourceShortcuts();
    AddProgressShortcuts();
}

void HomeTestController::Hide() {
    ZLBasePopUp::Hide();
    // Most features look at the level only when the player comes home.
    if (std::exchange(hasChangedLevel_, false))
        services_.home.EnterHome();
}

void HomeTestController::SetCurrentLevel(const QString& text) {
    const int level = text.toInt();
    if (level < 1) {
        services_.message.Show("The level must be a whole number from 1.");
        return;
    }
    services_.user.SetCurrentLevel(level);
    hasChangedLevel_ = true;
    services_.home.RefreshHomeUI();
}

void HomeTestController::Run(int index, const QString& points) {
    pointsInput_ = points;
    shortcuts_[index].run();
}

QVariantList HomeTestController::Stock() const {
    std::vector<ResourceReward> stock;
    for (const ResourceType type : {TOOL_ITEM1, TOOL_ITEM2, TOOL_ITEM3, START_BOOSTER1, START_BOOSTER2})
        stock.emplace_back(type, services_.resources.GetResourceQuantity(type));
    return RewardItem::ListOf(services_, stock);
}

void HomeTestController::Add(const QString& name, const QString& label, std::function<void()> run) {
    shortcuts_.Append({name, label, std::move(run)});
}

void HomeTestController::AddPointsShortcut(const QString& name, const QString& label, std::function<void(int)> add) {
    Add(name, label, [this, add] {
        if (const int points = pointsInput_.toInt(); points > 0)
            add(points);
        else
            services_.message.Show("The points must be a whole number from 1.");
    });
}

void HomeTestController::AddResourceShortcuts() {
    GameResourceManager& resources = services_.resources;
    const auto grant = [&resources](RewardData rewards, bool fallback) {
        return [&resources, rewards, fallback] { resources.ReceiveResourceReward(rewards, true, fallback); };
    };

    Add("AddCoins", "+150 coins", grant({{COIN, 150}}, false));
    Add("WatchAdAddCoin", "Video for coins", [this, pay = grant({{COIN, 200}}, false)] { home_.store.ads.ShowRewardedVideo(pay); });
    Add("AddTools", "+ Tools", grant({{TOOL_ITEM1, 1}, {TOOL_ITEM2, 1}, {TOOL_ITEM3, 1}}, true));
    Add("AddHeart", "+1 heart", [&resources] { resources.SetResourceQuantity(1, HEART); });
    Add("ConsumeHeart", "-1 heart", [&resources] { resources.SetResourceQuantity(-1, HEART); });
    Add("InfiHeart", "1m of hearts", [&resources] { resources.AddResourceInfiniteDuration(1, HEART); });
    Add("AddBoosters", "+ Boosters", grant({{START_BOOSTER1, 1}, {START_BOOSTER2, 1}}, true));
    Add("InfiFirework", "1m of booster", [&resources] { resources.AddResourceInfiniteDuration(1, START_BOOSTER1); });
    Add("AddIngredient", "+100 jelly", [this] { services_.home.UpdateProgressBuilding(100); });
}

void HomeTestController::AddProgressShortcuts() {
    AddPointsShortcut("AddStars", "Stars + points", [this](int points) { home_.starChest.AddPoints(points); });
    Add("AddCoinToPiggy", "Piggy +1500", [this] { services_.piggyBank.AddCoinToPiggyBank(1500); });
    Add("RequestCompleteLevel", "Report a win", [this] { home_.net.packets.RequestUserCompleteLevel(0); });
}

} // namespace brivane
