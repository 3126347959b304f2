#pragma once

#include "engine/Query.h"

namespace brivane {

/// The popups and items that the home effects sequencer can queue.
enum class UITypeEvent {
    None,
    UIStreak,
    UINoads,
    UIDailyReward,
    UIEventRace,
    UIEventSpin,
    UIUnlockBoosterIngame,
    UIUnlockBoosterPregame,
    UITreasureFeature,
    UISweetDeal,
    UIOnePlusOne,
    UIPopupRate,
};

/// What the modules below home ask of it. Home answers each; a few are news that the modules below hear too.
struct HomeRequests {
    // The hub. The events hear EnterHome, to look in on the player's return, and RefreshHomeUI.
    Signal<> EnterHome;
    Signal<> EnterGameplay;
    Signal<> RefreshHomeUI;
    Signal<> ShowPopupPlay;
    /// Nothing raises it: the pre-level popup closes itself.
    Signal<> HidePopupPlay;
    Signal<int> LerpToPage;
    Query<bool> HasPlayedInGame;

    // The queue of event screens, shown one at a time.
    Signal<std::function<void()>> AddHomeDisplayAction;
    Signal<> OnCompleteCurrentHomeDisplayAction;

    // The effects sequencer. Durations and the delay are in seconds.
    Signal<UITypeEvent> QueuePopup;
    Signal<float> AddConsumableFxDuration;
    Signal<UITypeEvent, float> AddItemFx;
    Signal<float> RunInturnAnimItems;
    Signal<> ClearCollectedTargetTrack;

    // The profile.
    /// Nothing in the game raises it: the home's avatar opens the edit popup.
    Signal<> ShowMyProfile;

    // Home building.
    Signal<int> UpdateProgressBuilding;
    Signal<bool> ShowBuildingModel;
};

} // namespace brivane
