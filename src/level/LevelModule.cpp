/*
 * Builds everything needed to play a level and ties it to the app while the gameplay scene is
 * loaded. The constructor makes each feature from the services, the store and the features before
 * it, from the camera and board up to the game flow and the popups over the home screen. LoadScene
 * settles an earlier win, then connects the app's and the store's signals and queries to the
 * display and the flow. UnloadScene drops those connections, but the features live as long as the
 * module, so state they hold carries over from one load to the next.
 */
#include "level/LevelModule.h"

#include "framework/AppEvents.h"
#include "framework/Services.h"
#include "level/board/BoardController.h"
#include "level/cheat/Cheat.h"
#include "level/combo/ComboController.h"
#include "level/dice/DiceController.h"
#include "level/flow/GameController.h"
#include "level/hud/UIGamePlay.h"
#include "level/input/InputController.h"
#include "level/prelevel/SelectBoosterPopup.h"
#include "level/prelevel/UnlockBoosterPopup.h"
#include "level/showup/WinStreakRewardShowUpAnim.h"
#include "level/stage/BoardCamera.h"
#include "level/stage/InGameFxController.h"
#include "level/stage/PropLayer.h"
#include "level/tools/ToolController.h"
#include "level/tools/UIUseBooster.h"
#include "level/tutorial/TutorialManager.h"
#include "level/winstreak/WinStreakController.h"
#include "store/StoreModule.h"

namespace brivane {

// C++ builds members in the order the class declares them, whatever the order written here, so an
// entry may use only members declared above its own. The stage, for example, takes the
// dereferenced camera, fx and props and so must follow all three. BoardController keeps a
// reference to the stage itself, which ties the features to this one module; the const unique_ptr
// members also keep it from being moved. The cheat is handed on as a raw pointer, unlike its
// neighbours, because it is null unless isDev is set, and whoever takes it must allow for that.
LevelModule::LevelModule(Services& services, StoreModule& store)
    : app(services.app),
      levelRequests(store.levelRequests),
      scope(services.scheduler),
      camera(std::make_unique<BoardCamera>(services.landmarks, services.decorationRandom, scope)),
      fx(std::make_unique<InGameFxController>(services.decorationRandom, scope)),
      props(std::make_unique<PropLayer>(services.scheduler)),
      stage{services, services.random, services.decorationRandom, scope, *camera, *fx, *props},
      tutorial(std::make_unique<TutorialManager>(services, services.save, services.resources, services.user,
                                                 services.bus)),
      winStreak(std::make_unique<WinStreakController>(services.playerData, store.remoteConfig)),
      board(std::make_unique<BoardController>(stage, *tutorial)),
      combo(std::make_unique<ComboController>(stage, *board)),
      input(std::make_unique<InputController>(stage, services.app, services.user, *board, *tutorial)),
      tools(std::make_unique<ToolController>(stage, services.resources, *board)),
      toolPicker(
          std::make_unique<UIUseBooster>(services, services.resources, *camera, *board, *tools, *tutorial)),
      dice(std::make_unique<DiceController>(stage, *board)),
      showUp(std::make_unique<WinStreakRewardShowUpAnim>(stage, *dice, *winStreak)),
      cheat(services.isDev ? std::make_unique<Cheat>(services, services.resources, services.piggyBank)
                           : nullptr),
      ending{.ads = store.ads,
             .analytics = store.analytics,
             .attribution = store.attribution,
             .notifications = store.notifications,
             .resources = services.resources,
             .playerData = services.playerData,
             .user = services.user,
             .home = services.home,
             .piggyBank = services.piggyBank,
             .bus = services.bus,
             .vfx = services.vfx,
             .scenes = services.scenes},
      ui(std::make_unique<UIGamePlay>(
          stage, UIGamePlay::Uses{.toolBar = {.resources = services.resources,
                                              .user = services.user,
                                              .buyToolBoosterPopup = store.buyToolBoosterPopup,
                                              .board = *board,
                                              .tools = *tools,
                                              .toolPicker = *toolPicker,
                                              .tutorial = *tutorial},
                                  .bus = services.bus,
                                  .playerData = services.playerData,
                                  .ending = ending,
                                  .combo = *combo,
                                  .input = *input,
                                  .dice = *dice,
                                  .winStreak = *winStreak,
                                  .showUp = *showUp,
                                  .cheat = cheat.get()})),
      game(std::make_unique<GameController>(stage, GameController::Uses{.user = services.user,
                                                                        .playerData = services.playerData,
                                                                        .resources = services.resources,
                                                                        .save = services.save,
                                                                        .home = services.home,
                                                                        .piggyBank = services.piggyBank,
                                                                        .ads = store.ads,
                                                                        .analytics = store.analytics,
                                                                        .consent = store.consent,
                                                                        .shop = store.shop,
                                                                        .board = *board,
                                                                        .combo = *combo,
                                                                        .input = *input,
                                                                        .tools = *tools,
                                                                        .toolPicker = *toolPicker,
                                                                        .dice = *dice,
                                                                        .tutorial = *tutorial,
                                                                        .showUp = *showUp,
                                                                        .ui = *ui,
                                                                        .cheat = cheat.get()})),
      selectBoosterPopup(std::make_unique<SelectBoosterPopup>(
          services, SelectBoosterPopup::Uses{.user = services.user,
                                             .resources = services.resources,
                                             .playerData = services.playerData,
                                             .app = services.app,
                                             .home = services.home,
                                             .clock = services.clock,
                                             .buyToolBoosterPopup = store.buyToolBoosterPopup,
                                             .addHeartPopup = store.addHeartPopup,
                                             .ads = store.ads,
                                             .analytics = store.analytics,
                                             .game = *game,
                                             .winStreak = *winStreak})),
      unlockBoosterIngamePopup(
          std::make_unique<UnlockBoosterIngamePopup>(services, services.resources, services.playerData)),
      unlockBoosterStartgamePopup(
          std::make_unique<UnlockBoosterStartgamePopup>(services, services.resources, services.playerData)),
      scene_(services.scheduler) {}

// Defined here because unique_ptr needs the complete type to delete its object, and the header
// only declares the feature classes. Members are destroyed in reverse order: scene_ first, then
// the popups, the game and the display, and at the end the props, fx, camera and scope. A feature
// is therefore gone before those it was built from, an order that moving a member in the header
// would change.
LevelModule::~LevelModule() = default;

// Adds to scene_ without clearing it first, so UnloadScene has to run between two calls.
void LevelModule::LoadScene() {
    // The scene loads as the game starts: a win that an earlier run left before Next is paid here.
    game->reward.PayLeftOver();
    // The lambdas here capture this and use the game and the display. They are held through
    // scene_, which is declared last and so is destroyed before either.
    scene_.Listen(app.DevKeyPressed, [this](int key) { game->OnDevKey(key); });
    // The store exists before this module is built, so it cannot be given the display; its request
    // arrives as a signal instead.
    scene_.Listen(levelRequests.ReloadBoosterQuantity, [this] { ui->ReloadBoosterQuantity(); });
    // Stays true for a level that has started and is already over, where the next query answers
    // false.
    scene_.Answer(levelRequests.IsLevelStarted, [this] { return game->IsLevelStarted(); });
    // False both before the start and after the end. IsLevelOver is asked only once the level is
    // known to have started.
    scene_.Answer(levelRequests.IsLevelRunning,
                  [this] { return game->IsLevelStarted() && !game->IsLevelOver(); });
}

// Clears neither scope nor the board itself, so it must not be relied on to stop the level's
// routines.
void LevelModule::UnloadScene() {
    // Goes first, so that a key press or a store request no longer reaches the level while the
    // rest is reset.
    scene_.Clear();
    // The tutorial outlives the scene, so loading the scene again would not by itself start the
    // lesson over.
    tutorial->RestartDragLesson();
}

} // namespace brivane
