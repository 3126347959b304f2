#pragma once

#include "events/EventsModule.h"
#include "framework/notifications/NotificationPopup.h"
#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/CacheDataUtils.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/ui/ScreenStack.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"
#include "support/GameTest.h"

namespace brivane {

class LiveEventTest : public GameTest {
protected:
    static constexpr int kUnlockLevel = 1000;

    /// Starts with just this event open. The others are cooling down, and stay shut until a restart.
    void LaunchWithOnly(const QString& eventName) {
        for (const QString name : {"Race", "Treasure Island", "Streak Tower", "Potion Craft"})
            if (name != eventName)
                CacheDataUtils::SaveDate(Save(), SaveLoadGameData::GetEventEndTimeSaveKey(name), clock.Now());
        LaunchAtLevel(kUnlockLevel);
        LiveEvents& live = Live();
        for (EventConfig* config : std::initializer_list<EventConfig*>{&live.raceConfig, &live.islandConfig,
                                                                       &live.towerConfig, &live.potionConfig})
            config->enabled = config->eventName == eventName;
    }

    LiveEvents& Live() { return GetGame().Events().live; }
    int Coins() { return GetServices().resources.GetCoinQuantity(); }
    QString Toast() { return GetServices().message.Text(); }

    /// Reports results as the level flow does, without leaving home.
    void EndLevels(bool won, int count = 1) {
        for (int i = 0; i < count; ++i)
            GetGame().Level().game->OnLevelEnd({.isPlayerWin = won});
    }

    /// A continue bought after a failure, as the level flow reports it.
    void ContinueLevel() { GetGame().Level().game->OnLevelContinue(); }

    /// Into a level and home again, with this result.
    void PlayLevel(bool won) {
        // A player closes what greeted them before pressing Play.
        CloseGreetings();
        GetServices().home.EnterGameplay();
        EndLevels(won);
        ReturnHome();
    }

    void ReturnHome() {
        GetGame().Level().game->GoBackToHome();
        Step(1);
    }

    /// Clicks, and lets whatever opens scale in.
    void Tap(const QString& path) {
        CloseGreetings();
        Click(path);
        Step(0.4);
    }

    /// Other features greet a returning player too; an event popup waiting for them opens once they close.
    void CloseGreetings() {
        bool closed = false;
        for (Screen* screen : std::vector(GetServices().screens.Active()))
            if (screen->ViewName() == "DailyRewardUI" || screen->ViewName() == "WeeklyTaskPopup") {
                screen->SetActive(false);
                closed = true;
            }
        if (closed)
            Step(0.4);
    }
};

} // namespace brivane
