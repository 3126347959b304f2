#pragma once

#include "framework/ui/ObjectList.h"
#include "framework/ui/RowModel.h"
#include "framework/ui/ZLBasePopUp.h"
#include "level/prelevel/SelectBoosterButton.h"
#include "level/prelevel/WinStreakPopupPlay.h"

namespace brivane {

class AddHeartPopup;
class AdsController;
class AnalyticsController;
class BuyToolBoosterPopup;
class GameController;
class GameResourceManager;
class PlayerDataManager;
class UserController;
class WallClock;
struct AppEvents;
struct HomeRequests;
struct DataLevel;

struct TargetItem {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(int quantity MEMBER quantity)

public:
    QString icon;
    int quantity = 0;
};

/// Stands between Play on the home screen and the level: takes the heart and the chosen start boosters.
class SelectBoosterPopup final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QString levelText MEMBER levelText_ NOTIFY changed)
    Q_PROPERTY(bool isHardLevel MEMBER isHardLevel_ NOTIFY changed)
    /// The streak panel takes the place of the targets.
    Q_PROPERTY(bool showsWinStreak MEMBER showsWinStreak_ NOTIFY changed)
    Q_PROPERTY(bool showsOffer MEMBER showsOffer_ NOTIFY changed)
    Q_PROPERTY(QString chanceRemainingText MEMBER chanceRemainingText_ NOTIFY changed)
    /// The boosters that the video adds to those that are free anyway.
    Q_PROPERTY(QStringList offerIcons MEMBER offerIcons_ NOTIFY changed)
    Q_PROPERTY(QObject* targets READ Targets CONSTANT)
    Q_PROPERTY(QObject* boosterButtons READ BoosterButtons CONSTANT)
    Q_PROPERTY(QObject* winStreakPanel READ WinStreakPanel CONSTANT)

public:
    /// What the popup shows, sells and starts the level with.
    struct Uses {
        const UserController& user;
        GameResourceManager& resources;
        PlayerDataManager& playerData;
        AppEvents& app;
        /// Takes the player into the level.
        HomeRequests& home;
        /// Tells the day that the video offer counts on.
        const WallClock& clock;
        // The store's: more of a booster or of hearts, the video and its report.
        BuyToolBoosterPopup& buyToolBoosterPopup;
        AddHeartPopup& addHeartPopup;
        AdsController& ads;
        AnalyticsController& analytics;
        GameController& game;
        const WinStreakController& winStreak;
    };

    SelectBoosterPopup(const ViewServices& view, const Uses& uses);

    void Show() override;
    void HidePanel() { popupPanel_.SetActive(false); }
    /// Nothing calls it, on purpose: while shown, each button follows the stock through `OnResourceUpdate`.
    void UpdateAllButtonBooster();

    Q_INVOKABLE void PlayLevel();
    Q_INVOKABLE void OnClickUseBoostersButton();

    QObject* Targets() { return &targets_; }
    QObject* BoosterButtons() { return &boosterButtons_; }
    QObject* WinStreakPanel() { return &winStreakPopupPlay_; }

private:
    void OnClose() override;
    void OnEnable();
    void SetupTarget(const DataLevel* level);
    void ResetIfNewDay();
    void InspectUseBoostersButton();
    void RewardSuccess();
    void EnterLevel(std::vector<ResourceType> boosters);
    QString Today() const;

    const Uses uses_;
    RowModel<TargetItem> targets_;
    ObjectList<SelectBoosterButton> boosterButtons_;
    WinStreakPopupPlay winStreakPopupPlay_;
    QString levelText_;
    QString chanceRemainingText_;
    QStringList offerIcons_;
    bool isHardLevel_ = false;
    bool showsWinStreak_ = false;
    bool showsOffer_ = false;
};

} // namespace brivane
