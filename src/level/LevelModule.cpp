#include "level/LevelModule.h"

#include "framework/AppEvents.h"
#include "level/board/BoardCamera.h"
#include "level/board/BoardController.h"
#include "level/flow/GameController.h"
#include "level/fx/ComboController.h"
#include "level/fx/InGameFxController.h"
#include "level/hud/UIGamePlay.h"
#include "level/input/InputController.h"
#include "store/StoreModule.h"

namespace brivane {

LevelModule::LevelModule(Services& services, StoreModule& store)
    : services(services),
      store(store),
      scope(services.scheduler),
      camera(std::make_unique<BoardCamera>(*this)),
      board(std::make_unique<BoardController>(*this)),
      input(std::make_unique<InputController>(*this)),
      combo(std::make_unique<ComboController>(*this)),
      fx(std::make_unique<InGameFxController>(*this)),
      ui(std::make_unique<UIGamePlay>(*this)),
      game(std::make_unique<GameController>(*this)),
      scene_(services.scheduler) {}

LevelModule::~LevelModule() = default;

void LevelModule::LoadScene() {
    scene_.Listen(services.app.DevKeyPressed, [this](int key) { game->OnDevKey(key); });
    scene_.Answer(store.requests.IsLevelStarted, [this] { return game->IsLevelStarted(); });
    scene_.Answer(store.requests.IsLevelRunning,
                  [this] { return game->IsLevelStarted() && !game->IsLevelOver(); });
}

void LevelModule::UnloadScene() {
    scene_.Clear();
}

} // namespace brivane
