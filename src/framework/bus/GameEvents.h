#pragma once

#include "engine/Vec2.h"
#include "framework/config/ResourceType.h"

#include <functional>
#include <vector>

namespace brivane {

/// Base of the records on the event bus. Name a record's fields: `BlockUserInteractionEvent{.block = true}`.
struct GameEvent {};

enum class HomeTutorialType;

struct SoundSettingChangeEvent : GameEvent {};
struct BlockUserInteractionEvent : GameEvent {
    bool block = false;
};

// The home counters: primed by the end screens, run when the coins land.
struct SetupCoinTextAnimationHomeEvent : GameEvent {
    int previousValue = 0;
    int currentValue = 0;
    bool firstPlayAnimation = false;
};
struct RunCoinTextAnimationHomeEvent : GameEvent {};
struct SetupPiggyCoinTextAnimationHomeEvent : GameEvent {
    int previousValue = 0;
    int currentValue = 0;
    bool firstPlayAnimation = false;
};
struct RunPiggyCoinTextAnimationHomeEvent : GameEvent {};
/// Keeps the heart counter as it stands while a granted prize waits to be shown.
struct HoldHeartCounterHomeEvent : GameEvent {
    bool hold = false;
};

// The daily reward.
struct DailyRewardItem {
    ResourceType typeR = ResourceType::COIN;
    Vec2 pos;
    int quantity = 0;
};
struct DailyRewardInformReceiveEvent : GameEvent {};
/// Sent, and left unheard on purpose: the reward popup shows what the milestone gave.
struct DailyRewardFlyItemEvent : GameEvent {
    std::vector<DailyRewardItem> itemList;
};
struct DailyRewardFillAmountEvent : GameEvent {
    float amount = 0;
    int tier = 0;
};
struct DailyRewardChangeArtMilestoneEvent : GameEvent {
    int tier = 0;
    bool opened = false;
};
struct DailyRewardHideButtonInLobbyEvent : GameEvent {
    bool isHide = false;
};
struct DailyRewardUpdateButtonInLobbyEvent : GameEvent {};

// The home tutorials. Nothing sends or hears these two, on purpose: `TutorialManager` shows the lessons.
struct ShowTutorialEvent : GameEvent {
    HomeTutorialType TutorialType{};
    std::function<void()> Callback;
};
struct PushTutorialCommandEvent : GameEvent {
    float Delay = 0;
    ShowTutorialEvent EventData;
    std::function<void()> ActionStart;
    std::function<void()> ActionEnd;
};
struct VDeactiveTutorialBuildingEvent : GameEvent {};

// Home building.
struct BuildingFeatureUIBuildEffect : GameEvent {};
struct BuildingFeatureMoveHomeButtonsEvent : GameEvent {
    bool playForward = false;
    bool setActive = false;
};
struct BuildingFeatureActiveScrollRectSwipeEvent : GameEvent {
    bool status = false;
    bool surfToPageOne = true;
};
struct BuildingFeatureCanChangeArtNextButtonEvent : GameEvent {
    bool status = false;
};
struct BuildingFeatureSetPageEvent : GameEvent {
    int pageIndex = 0;
    bool condition = false;
};
struct BuildingFeatureActiveNextArtEvent : GameEvent {};
struct BuildingFeatureResetFillPercentEvent : GameEvent {};
/// Kept, though nothing sends or hears it.
struct BuildingFeatureResetFillPercentTopEvent : GameEvent {};
struct BuildingFeatureScaleBuildButtonEvent : GameEvent {};
// Heard by the build button, though nothing sends these two yet.
struct BuildingFeatureFxClaimIngredientEvent : GameEvent {};
struct BuildingFeatureCheckQuantityElementCanBuildEvent : GameEvent {};
struct BuildingFeatureForceReceiveRewardsEvent : GameEvent {};
struct BuildingFeatureAddAvatarButtonEvent : GameEvent {
    ResourceType avatarResourceType = ResourceType::AVATAR_AREA_1;
};

} // namespace brivane
