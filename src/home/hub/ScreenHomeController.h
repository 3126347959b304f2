#pragma once

#include "framework/ui/Screen.h"
#include "framework/widgets/PlayerCoinBar.h"
#include "framework/widgets/PlayerHeartBar.h"
#include "home/hub/HomeScroller.h"

namespace brivane {

class EventManager;
class GameResourceManager;
class HomeMenu;
class PlayerDataManager;
class SaveLoadGameData;
class UserController;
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
    };

    ScreenHomeController(const ViewServices& view, const Uses& uses, HomeModule& module);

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
    HomeModule& module_;
    HomeScroller scroller_;
    PlayerCoinBar coinBar_;
    PlayerHeartBar heartBar_;
    QString levelText_;
    bool isHardLevel_ = false;
    bool buttonsAway_ = false;
};

} // namespace brivane
