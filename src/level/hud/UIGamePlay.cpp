/*
 * Drives the level display and opens the popups that end a level. Setup fills it from the level's
 * moves and objectives, the update methods animate changes during play, and Clear puts the moved
 * and scaled parts back for the next level. Listeners live in the screen's own scope, while
 * animations run in the stage's. Paths that could cost a win streak go through
 * WarnOfLosingWinStreak before anything is given up.
 */
#include "level/hud/UIGamePlay.h"

#include "framework/sound/SoundController.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "level/board/BoardController.h"
#include "level/cheat/Cheat.h"
#include "level/combo/ComboController.h"
#include "level/dice/DiceController.h"
#include "level/end/EndScreens.h"
#include "level/input/InputController.h"
#include "level/showup/WinStreakRewardShowUpAnim.h"
#include "level/stage/BoardCamera.h"
#include "level/stage/InGameFxController.h"
#include "level/stage/LevelStage.h"
#include "level/stage/PropLayer.h"
#include "level/tools/ToolController.h"
#include "level/tutorial/TutorialManager.h"

namespace brivane {
namespace {

/// Where the objectives are when there is no window to ask.
constexpr Vec2 kObjectivesFallback{0, 790};
constexpr float kBottomSlide = 500;
constexpr std::array<Vec2, 5> kFireworks{{{-2.2f, 3.4f}, {2.3f, 2.8f}, {-1.8f, -2.2f}, {2, -2.8f}, {0, 4}}};

} // namespace

// `settings_` receives this screen while it is still being built, which works because its
// constructor just keeps the reference.
UIGamePlay::UIGamePlay(const LevelStage& stage, const Uses& uses)
    : Screen(stage.view, Layer::Scene),
      stage_(stage),
      uses_(uses),
      settings_(view_, uses.bus, uses.playerData, *this),
      notifications_(view_.scheduler),
      endScreens_(std::make_unique<EndScreens>(view_, uses.ending, uses.winStreak)) {
    scope_.Listen(uses.toolBar.tools.SlideToolBar,
                  [this](Vec2 direction) { MoveContentBottomByDirection(direction); });
    scope_.Answer(uses.toolBar.board.ObjectivePosition,
                  [this](ObjectiveType type) { return GetObjectivePosition(type); });
    // Giving up leads to the final lose screen, which offers no continue; backing out of the
    // warning runs `onClose`, if there is a streak to warn about.
    scope_.Listen(uses.ending.DeclineContinue, [this](std::function<void()> onClose) {
        WarnOfLosingWinStreak([this] { ShowLose(TypeFailed::DEFAULT); }, std::move(onClose));
    });
    for (const ResourceType tool : GameGlobalConfig::TOOLS_USED_INGAME) {
        UIBoosterItem& item = uiBoosterItems_.Emplace(view_, uses.toolBar, tool);
        scope_.Listen(item.Unavailable, [this] { ShowInGameNotification("Not available!"); });
    }
}

// Defined here, where EndScreens is a complete type, as its unique_ptr needs.
UIGamePlay::~UIGamePlay() = default;

// Rebuilds the objective items from scratch, so pointers to the old ones must not be kept across
// levels.
void UIGamePlay::Setup(int moves, const ObjectiveCounts& objectives) {
    uiObjectiveItems_.Clear();
    for (const auto& [type, amount] : objectives)
        uiObjectiveItems_.Emplace(stage_.scope, type, amount);
    UpdateMoveDisplay(moves);
    ShowLevelComplete(false);
    for (UIBoosterItem& button : uiBoosterItems_.Entries())
        button.Setup();
    uses_.dice.Panel().SetupDice();
    Set(hasInfiniteMoves_, uses_.toolBar.user.CurrentLevel() < 2);
}

void UIGamePlay::Clear() {
    endScreens_->CloseAll();
    // Also lets time run again if the level was left with the panel open.
    settings_.SetOpen(false);
    notifications_.DespawnAll();
    moveLabel_.SetScale(1);
    containerTop_.SetScale(1);
    // The tool bar moves by offsets from where it is, so one left out of place would carry its
    // error into the next level.
    contentBottom_.SetPosition({});
}

void UIGamePlay::UpdateMoveDisplay(int move) {
    ShowMoves(move, 0.1);
}

// Successive steps of the tween can land on the same whole number; skipping those keeps the label
// from punching without a change. From 5 to 8, with 5 already shown, it punches at most three
// times.
void UIGamePlay::UpdateMoveDisplay(int from, int to) {
    stage_.scope.Play(Tween::Int(from, to, 0.15, [this](int moves) {
        if (moves != moves_)
            ShowMoves(moves, 0.075);
    }));
}

void UIGamePlay::ShowMoves(int moves, double punchSeconds) {
    Set(moves_, moves);
    // Finishes the last punch first, so that the new one starts from the resting scale and quick
    // changes do not add up.
    movePunch_.Complete();
    movePunch_ = stage_.scope.Play(moveLabel_.PunchScale({0.1f, 0.1f}, punchSeconds, 1, 0));
}

void UIGamePlay::UpdateObjectiveDisplay(ObjectiveType type, int from, int to) {
    // An objective that the level does not show is passed over.
    if (UIObjectiveItem* item = FindObjective(type))
        item->UpdateAmountDisplayWithAnim(from, to);
}

Vec2 UIGamePlay::GetObjectivePosition(ObjectiveType type) const {
    const UIObjectiveItem* item = FindObjective(type);
    return stage_.camera.LandmarkToWorld(item ? item->Landmark() : "levelObjectives", kObjectivesFallback);
}

UIObjectiveItem* UIGamePlay::FindObjective(ObjectiveType type) const {
    for (UIObjectiveItem& item : uiObjectiveItems_.Entries())
        if (item.GetObjectiveType() == type)
            return &item;
    return nullptr;
}

void UIGamePlay::ReloadBoosterQuantity() {
    for (UIBoosterItem& button : uiBoosterItems_.Entries())
        button.ReloadBoosterDisplay();
}

void UIGamePlay::MoveContentBottomByDirection(Vec2 direction) {
    // The target counts from the present position: a direction of (0, 1) moves the bar by 500, and
    // (0, -1), once that slide has ended, brings it back.
    stage_.scope.Play(contentBottom_.MoveTo(contentBottom_.Position() + direction * kBottomSlide, 0.25));
}

void UIGamePlay::ShowInGameNotification(const QString& message) {
    InGameNotification& notification = notifications_.Spawn();
    stage_.scope.Play(notification.Show(message));
    // The fade starts at 1.6 seconds and ends at 2, just as the notification returns to the pool.
    notifications_.DespawnAfter(notification, InGameNotification::kLifeTime);
}

void UIGamePlay::ShowLevelComplete(bool isShown) {
    Set(isLevelComplete_, isShown);
    // Hiding starts nothing, so Setup can call this for each level.
    if (isShown)
        stage_.scope.Start(IEFireworks());
}

// The explosion sound comes with the first burst at 0.65 seconds; the others follow 0.2 apart, the
// fifth at about 1.45.
Routine UIGamePlay::IEFireworks() {
    view_.sound.PlayFireworkStart();
    co_await Seconds(0.65);
    view_.sound.PlayFireworkExplosion();
    for (const Vec2 position : kFireworks) {
        stage_.fx.PlayFirework(position);
        co_await Seconds(0.2);
    }
}

void UIGamePlay::ShowWin() {
    // The sum has to be set before the screen shows.
    endScreens_->win.Setup(WinReward::kBaseCoins + uses_.dice.CoinCollected());
    endScreens_->win.Show();
}

// The first two kinds offer a continue, while DEFAULT is the end of the level.
void UIGamePlay::ShowLose(TypeFailed typeFailed) {
    switch (typeFailed) {
    case TypeFailed::OUT_OF_MOVE:
        return endScreens_->outOfMove.Offer(true);
    case TypeFailed::OUT_OF_SPACE:
        return endScreens_->outOfSpace.Offer(true);
    case TypeFailed::DEFAULT:
        return endScreens_->lose.Show();
    }
}

// With a streak at stake two popups follow each other, the warning and then the quit question. The
// dice are counted when the question opens, not when quitting was first asked for.
void UIGamePlay::ShowPopupQuit(std::function<void()> actionQuit) {
    const auto ask = [this, actionQuit] {
        endScreens_->quit.Setup(uses_.dice.DiceCollected(), actionQuit);
        endScreens_->quit.Show();
    };
    WarnOfLosingWinStreak(ask, {});
}

// Without a streak `actionGiveUp` runs at once, before this returns, and `actionClose` is dropped.
void UIGamePlay::WarnOfLosingWinStreak(std::function<void()> actionGiveUp,
                                       std::function<void()> actionClose) {
    if (uses_.playerData.GetWinStreak() > 0)
        endScreens_->warning.Warn(std::move(actionGiveUp), std::move(actionClose));
    else
        actionGiveUp();
}

DicePanel* UIGamePlay::Dice() const {
    return &uses_.dice.Panel();
}

QObject* UIGamePlay::Camera() const {
    return &stage_.camera;
}

QObject* UIGamePlay::Scene() const {
    return &uses_.toolBar.board.Scene();
}

QObject* UIGamePlay::Input() const {
    return &uses_.input;
}

QObject* UIGamePlay::Fx() const {
    return &stage_.fx;
}

QObject* UIGamePlay::Combos() const {
    return &uses_.combo.Effects();
}

QObject* UIGamePlay::Props() const {
    return &stage_.props.Props();
}

QObject* UIGamePlay::DicePopups() const {
    return &uses_.dice.Popups();
}

QObject* UIGamePlay::Tutorial() const {
    return &uses_.toolBar.tutorial;
}

QObject* UIGamePlay::ShowUp() const {
    return &uses_.showUp;
}

QObject* UIGamePlay::TestPanel() const {
    return uses_.cheat;
}

} // namespace brivane
