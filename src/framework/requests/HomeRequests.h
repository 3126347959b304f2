#pragma once

#include "engine/Query.h"
#include "engine/Vec2.h"
#include "framework/resources/RewardData.h"

namespace brivane {

struct TargetUserInfo;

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

/// What the modules below home ask of it.
struct HomeRequests {
    // The hub.
    Signal<> EnterHome;
    Signal<> EnterGameplay;
    Signal<> RefreshHomeUI;
    Signal<> ShowPopupPlay;
    Signal<> HidePopupPlay;
    Signal<> UpdateAllButtonBooster;
    Signal<> ShowAddHeartPopup;
    Signal<ResourceType> ShowBuyToolBoosterPopup;
    Signal<int> LerpToPage;
    Signal<Vec2, RewardData> SpawnFlyUpRewardItemFX;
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

    // The profile. The last two are raised when the player's own looks or name have changed.
    Signal<const TargetUserInfo&> ShowProfile;
    Signal<> ShowMyProfile;
    Signal<> OnUpdateAva;
    Signal<> OnUpdateName;

    // Home building.
    Signal<int> UpdateProgressBuilding;
    Signal<bool> ShowBuildingModel;
};

} // namespace brivane
