#pragma once

#include "board/ObjectiveCounts.h"
#include "framework/pools/Pool.h"
#include "framework/ui/Screen.h"
#include "level/dice/DicePanel.h"
#include "level/end/EndingLevel.h"
#include "level/end/TypeFailed.h"
#include "level/hud/InGameNotification.h"
#include "level/hud/PopupSetting.h"
#include "level/hud/UIObjectiveItem.h"
#include "level/tools/UIBoosterItem.h"

namespace brivane {

class Cheat;
class ComboController;
class DiceController;
class EventManager;
class InputController;
class PlayerDataManager;
class WinStreakController;
class WinStreakRewardShowUpAnim;
struct EndScreens;
struct LevelStage;

/// The level screen: the board, the display around it, and the way to the popups that end a level.
class UIGamePlay final : public Screen {
    Q_OBJECT
    Q_PROPERTY(int moves MEMBER moves_ NOTIFY changed)
    Q_PROPERTY(bool infiniteMoves MEMBER hasInfiniteMoves_ NOTIFY changed)
    Q_PROPERTY(bool blocked READ IsBlocked NOTIFY changed)
    Q_PROPERTY(bool levelComplete MEMBER isLevelComplete_ NOTIFY changed)
    Q_PROPERTY(QObject* moveLabel READ MoveLabel CONSTANT)
    Q_PROPERTY(QObject* objectives READ Objectives CONSTANT)
    Q_PROPERTY(QObject* dice READ Dice CONSTANT)
    Q_PROPERTY(QObject* settings READ Settings CONSTANT)
    Q_PROPERTY(QObject* notifications READ Notifications CONSTANT)
    Q_PROPERTY(QObject* containerTop READ ContainerTop CONSTANT)
    Q_PROPERTY(QObject* contentBottom READ ContentBottom CONSTANT)
    Q_PROPERTY(QObject* camera READ Camera CONSTANT)
    Q_PROPERTY(QObject* scene READ Scene CONSTANT)
    Q_PROPERTY(QObject* input READ Input CONSTANT)
    Q_PROPERTY(QObject* fx READ Fx CONSTANT)
    Q_PROPERTY(QObject* combos READ Combos CONSTANT)
    Q_PROPERTY(QObject* toolButtons READ ToolButtons CONSTANT)
    Q_PROPERTY(QObject* props READ Props CONSTANT)
    Q_PROPERTY(QObject* dicePopups READ DicePopups CONSTANT)
    Q_PROPERTY(QObject* tutorial READ Tutorial CONSTANT)
    Q_PROPERTY(QObject* showUp READ ShowUp CONSTANT)
    Q_PROPERTY(QObject* cheat READ TestPanel CONSTANT)

public:
    /// What the screen shows and hands on.
    struct Uses {
        /// What each button of the tool bar takes; the screen reads the board and the lessons there too.
        UIBoosterItem::Uses toolBar;
        EventManager& bus;
        PlayerDataManager& playerData;
        EndingLevel& ending;
        ComboController& combo;
        InputController& input;
        DiceController& dice;
        WinStreakController& winStreak;
        WinStreakRewardShowUpAnim& showUp;
        /// Null outside the development configuration.
        Cheat* cheat;
    };

    /// Built on `stage.view`, which it also hands to the screens it is built of.
    UIGamePlay(const LevelStage& stage, const Uses& uses);
    ~UIGamePlay() override;

    void Setup(int moves, const ObjectiveCounts& objectives);
    /// Closes and puts back whatever the level left open or out of place.
    void Clear();

    void UpdateMoveDisplay(int move);
    void UpdateMoveDisplay(int from, int to);
    void UpdateObjectiveDisplay(ObjectiveType type, int from, int to);
    /// Where that objective's icon is, or else the objectives' panel, in the board's world.
    Vec2 GetObjectivePosition(ObjectiveType type) const;

    void ReloadBoosterQuantity();
    void MoveContentBottomByDirection(Vec2 direction);
    void BlockInteraction(bool isBlocked) { Set(isBlocked_, isBlocked); }
    bool IsBlocked() const { return isBlocked_; }
    void ShowInGameNotification(const QString& message);
    void ShowLevelComplete(bool isShown);

    void ShowWin();
    void ShowLose(TypeFailed typeFailed);
    void ShowPopupQuit(std::function<void()> actionQuit);
    /// Asks first when there is a win streak to lose.
    void WarnOfLosingWinStreak(std::function<void()> actionGiveUp, std::function<void()> actionClose);

    Node* MoveLabel() { return &moveLabel_; }
    ObjectList<UIObjectiveItem>* Objectives() { return &uiObjectiveItems_; }
    DicePanel* Dice() const;
    PopupSetting* Settings() { return &settings_; }
    QObject* Notifications() { return &notifications_.Nodes(); }
    /// The moves, objectives and dice.
    Node* ContainerTop() { return &containerTop_; }
    /// The tool bar.
    Node* ContentBottom() { return &contentBottom_; }
    QObject* Camera() const;
    QObject* Scene() const;
    QObject* Input() const;
    QObject* Fx() const;
    QObject* Combos() const;
    QObject* ToolButtons() { return &uiBoosterItems_; }
    QObject* Props() const;
    QObject* DicePopups() const;
    QObject* Tutorial() const;
    QObject* ShowUp() const;
    QObject* TestPanel() const;
    /// What the popups that end a level ask of it.
    EndingLevel& Ending() { return uses_.ending; }

private:
    UIObjectiveItem* FindObjective(ObjectiveType type) const;
    void ShowMoves(int moves, double punchSeconds);
    Routine IEFireworks();

    const LevelStage& stage_;
    const Uses uses_;
    int moves_ = 0;
    bool hasInfiniteMoves_ = false;
    bool isBlocked_ = false;
    bool isLevelComplete_ = false;
    Node moveLabel_;
    Node containerTop_;
    Node contentBottom_;
    TaskHandle movePunch_;
    ObjectList<UIObjectiveItem> uiObjectiveItems_;
    ObjectList<UIBoosterItem> uiBoosterItems_;
    PopupSetting settings_;
    SimplePool<InGameNotification> notifications_;
    std::unique_ptr<EndScreens> endScreens_;
};

} // namespace brivane
