#pragma once

#include "events/EventsModule.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/ui/HomeMenu.h"
#include "support/GameTest.h"
#include "support/StoreActions.h"

namespace brivane {

class ProgressionsTest : public GameTest {
protected:
    Progressions& Features() { return GetGame().Events().progressions; }
    MenuButton& HomeButton(const QString& name) { return *GetServices().homeMenu.Find(name); }
    int Coins() { return GetServices().resources.GetCoinQuantity(); }
    int Hearts() { return GetServices().resources.GetResourceQuantity(ResourceType::HEART); }

    /// Presses a home button and lets its popup open.
    void Open(const QString& button) {
        Click(button);
        Step(0.3);
    }

    /// Lets time pass with the game running, until its once-a-second checks have noticed.
    void Skip(std::chrono::seconds span) {
        clock.Advance(span);
        Step(1.1);
    }

    void CloseReward(const QString& popup) {
        ASSERT_TRUE(StepUntilShown(popup + "/continue", 8));
        Step(0.3);
        Click(popup + "/continue");
    }
};

} // namespace brivane
