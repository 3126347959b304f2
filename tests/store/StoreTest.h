/*
 * Gives store tests short access to the store, the outside services, the resources and the event
 * log of a running game. The accessors reach through the game, so they need a launch first;
 * LaunchScripted can also change the services before loading goes on.
 */
#pragma once

#include "framework/resources/GameResourceManager.h"
#include "framework/scenes/SceneController.h"
#include "platform/Platform.h"
#include "store/StoreModule.h"
#include "support/GameTest.h"
#include "support/StoreActions.h"

namespace brivane {

class StoreTest : public GameTest {
protected:
    /// Runs `script` before any outside service has answered.
    void LaunchScripted(int level, const std::function<void()>& script) {
        Save().SetInt("FirstTimePlayGame", 1);
        Save().SetInt("CURRENT_LEVEL", level);
        // Returns as soon as the game and its window exist, so no frame has run when the script
        // does.
        Launch(false);
        script();
        ASSERT_TRUE(StepUntil([this] { return !GetServices().scenes.IsLoading(); }));
    }

    StoreModule& Store() { return GetGame().Store(); }
    Platform& Outside() { return GetGame().GetPlatform(); }
    GameResourceManager& Resources() { return GetServices().resources; }

    int Count(ResourceType type) { return Resources().GetResourceQuantity(type); }
    void SetCount(ResourceType type, int count) {
        // The manager takes a change and not a total: going from 5 to 0 passes -5.
        Resources().SetResourceQuantity(count - Count(type), type);
    }
    int TimesLogged(const QString& event) { return static_cast<int>(LoggedEvents(*this).count(event)); }

    EventLog::Entry LastEvent(const QString& name) {
        // Searches from the newest entry back. A name that was not logged gives a default entry.
        for (const EventLog::Entry& entry : Outside().events.Latest() | std::views::reverse)
            if (entry.name == name)
                return entry;
        return {};
    }
};

class HeadlessStoreTest : public StoreTest {
protected:
    HeadlessStoreTest() { hasWindow = false; }
};

} // namespace brivane
