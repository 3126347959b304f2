#pragma once

#include "framework/ui/Screen.h"
#include "framework/widgets/PlayerCoinBar.h"
#include "framework/widgets/PlayerHeartBar.h"
#include "home/hub/HomeScroller.h"

namespace brivane {

class AdsController;
class DailyRewardManager;
class EventManager;
class GameController;
class GameResourceManager;
class HomeMenu;
class HomeTestController;
class PlayerDataManager;
class ProfileController;
class SaveLoadGameData;
class StarChestController;
class TutorialManager;
class UISetting;
class UserController;
struct BuildingFeature;
struct HomeRequests;
struct ShopRequests;

/// The home screen: its pages, its bars, and the buttons around the model.
class ScreenHomeController final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString levelText MEMBER levelText_ NOTIFY changed)
    Q_PROPERTY(bool isHardLevel MEMBER isHardLevel_ NOTIFY changed)
    /// Out of the way of building.
    Q_PROPERTY(bool buttonsAway MEMBER buttonsAway_ NOTIFY changed)
    Q_PROPERTY(bool hasTestPanel READ HasTestPanel CONSTANT)
    Q_PROPERTY(QObject* scroller READ Scroller CONSTANT)
    /// The view models that it shows, by name.
    Q_PROPERTY(QVariantMap parts READ Parts CONSTANT)

public:
    /// What the home screen, its scroller and its bars read and change.
    struct Uses {
        HomeRequests& home;
        HomeMenu& menu;
        const UserController& user;
        SaveLoadGameData& save;
        const PlayerDataManager& playerData;
        EventManager& bus;
        GameResourceManager& resources;
        ShopRequests& shop;
        /// The scroller's.
        HomeScroller::Pages pages;
        /// What its buttons open, and what it looks at as the player comes home.
        BuildingFeature& building;
        DailyRewardManager& dailyReward;
        StarChestController& starChest;
        ProfileController& profile;
        UISetting& settings;
        /// Null outside the development configuration.
        HomeTestController* testPanel;
        AdsController& ads;
        GameController& game;
        TutorialManager& tutorial;
    };

    ScreenHomeController(const ViewServices& view, const Uses& uses);

    void Show();
    void Hide();
    void UpdateHomeUI();

    Q_INVOKABLE void OnClickPlay();
    Q_INVOKABLE void OnClickAvatar();
    Q_INVOKABLE void OnClickSettings();
    Q_INVOKABLE void OnClickTestPanel();

    bool KeepsView() const override { return true; }
    bool HasTestPanel() const;
    HomeScroller* Scroller() { return &scroller_; }
    QVariantMap Parts();

private:
    void UpdatePlayButton();
    void InspectPopupNoads();
    /// Whether this level still has a gift to claim or a tool to learn.
    bool IsLessonAhead() const;

    const Uses uses_;
    HomeScroller scroller_;
    PlayerCoinBar coinBar_;
    PlayerHeartBar heartBar_;
    QString levelText_;
    bool isHardLevel_ = false;
    bool buttonsAway_ = false;
};

} // namespace brivane
