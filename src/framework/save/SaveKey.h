#pragma once

#include "engine/EnumName.h"

#include <QString>

#include <type_traits>

namespace brivane {

// Every key in `save.db`, so that auditing or migrating a save needs no search of the tree. Saves on players'
// disks depend on each text exactly as it stands, odd spellings and mixed styles included: change none, and
// give no old one a new meaning.
//
// A `SaveKey` is saved under its own name. The rest are spelt in `SavedKeys` below: `%1` and `%2` are filled
// in at run time, by the save class or feature named above them. Apart from these, the password leaves the
// store for protected storage, and the platform's stand-ins, which cannot see this file, keep their own under
// `LocalBilling.` and `LocalNotifications.`.

/// Saved under its name, exactly as written here. The compiler numbers them from 0, so give none a number;
/// `EnumName` refuses to build once they outgrow its limit.
enum class SaveKey {
    CURRENT_LEVEL,
    LAST_HEART_RESTORE_TIME,
    INFI_HEART_END_TIME,
    USER_ID,
    USER_NAME,
    USER_PASSWORD,
    AVATAR_ID,
    BORDER_ID,
    COUNTRY_CODE,
    COUNTRY_NAME,
    FIRST_TRY_WIN,
    COUNT_TOP1_TOURNAMENT,
    LAST_ONLINE_DATE,
    STARTER_BUNDLE_PURCHASED,
    SEASON_PASS_PURCHASED,
    PIGGYBANK_COIN,
    PIGGYBANK_TIER,
    SEASON_PASS_LEVEL,
    SEASON_PASS_POINT,
    SEASON_PASS_EXPIRE_DATE,
    SEASON_PASS_LAST_INCOME_CLAIM,
    SEASON_PASS_CURRENT_BANK_GAIN,
    SEASON_PASS_BANK_DEPOSIT,
    SEASON_PASS_LAST_LEVEL,
    SEASON_PASS_PREVIOUS_TOKEN,
    CLAN_LAST_TIME_CALL_HELP,
    WINSTREAK_EVENT_CURRENT_STREAK,
    WINSTREAK_EVENT_HIGHEST_STREAK,
    WINSTREAK_EVENT_LAST_DISPLAY_STREAK,
    TREASURE_ISLAND_EVENT_CURRENT_LEVEL,
    TREASURE_ISLAND_EVENT_PLAYERS_LEFT,
    TREASURE_ISLAND_EVENT_LAST_DISPLAY_LEVEL,
    LUCKY_WHEEL_CURRENT_POINT,
    LUCKY_WHEEL_SPIN_COUNT,
    STAR_CHEST_CURRENT_POINT,
    STAR_CHEST_OPEN_CHEST_COUNT,
    RACE_EVENT_CURRENT_LEVEL,
    RACE_EVENT_LAST_DISPLAY_LEVEL,
    RACE_EVENT_LAST_BOT_CHECK_PROGRESS_TIME,
    RACE_EVENT_PLAYER_RACE_POS,
    RACE_EVENT_PLAYER_RANK,
    RACE_EVENT_LAST_PLAYER_PROGRESS_TIME,
    RACE_EVENT_COUNT_PLAYER_WIN,
    POTION_CRAFT_EVENT_CURRENT_STAGE,
    POTION_CRAFT_EVENT_FAIL_COUNT,
    POTION_CRAFT_EVENT_POINT,
    POTION_CRAFT_EVENT_CHEST_REWARD_RECEIVED,
    POTION_CRAFT_EVENT_READ_TUTORIAL,
    POTION_CRAFT_EVENT_OPEN_LAST_TIME,
    ENDLESS_TREASURE_CURRENT_BUNDLE,
    ENDLESS_TREASURE_ENDTIME,
    WEEKLY_TASK_CURRENT_STAR,
    WEEKLY_TASK_LAST_DISPLAY_STAR,
    WEEKLY_TASK_ENDTIME,
    PIGGY_BANK_COUNT_PURCHASES,
    PIGGY_BANK_PAYMENT_DATE,
    PIGGY_BANK_WAS_DOWNGRADED,
    NO_ADS_BUNDLE_PURCHASED,
    SPECIAL_ADS_BUNDLE_PURCHASED,
};

namespace SavedKeys {

// SaveLoadGameData. A resource is saved under its `ResourceType` name, followed by its archetype's number
// when it has one; `%1` of the others is such a key, a season pass, streak or weekly reward's index, or a
// name made upper case with `_` for spaces.
inline constexpr auto kResourceInfiniteEndTime = "%1_INFI_ENDTIME";
inline constexpr auto kLimitedBundleEndTime = "%1_BUNDLE_ENDTIME";
inline constexpr auto kLimitedBundleBuyCount = "%1_BUNDLE_BUYCOUNT";
inline constexpr auto kEventEndTime = "EVENT_%1_ENDTIME";
inline constexpr auto kEventStarted = "EVENT_%1_STARTED";
inline constexpr auto kSeasonPassFreeReward = "BP_REWARD_FREE_%1";
inline constexpr auto kSeasonPassPremiumReward = "BP_REWARD_PREMIUM_%1";
inline constexpr auto kWinStreakEventReward = "WINSTREAK_EVENT_REWARD_%1";
inline constexpr auto kWeeklyRewardClaimed = "WEEKLY_TASK_REWARD_%1_CLAIMED";
// By task id.
inline constexpr auto kWeeklyTaskProgress = "WEEKLY_TASK_%1_CURRENT_PROGRESS";
inline constexpr auto kWeeklyTaskDisplayProgress = "WEEKLY_TASK_%1_DISPLAY_PROGRESS";
inline constexpr auto kWeeklyTaskCompleted = "WEEKLY_TASK_%1_COMPLETED";
// By bot index.
inline constexpr auto kRaceBotLevel = "RACE_EVENT_BOT_%1_LEVEL";
inline constexpr auto kRaceBotDisplayLevel = "RACE_EVENT_BOT_%1_DISPLAYLEVEL";
inline constexpr auto kRaceBotAvatarId = "RACE_EVENT_BOT_%1_AVATARID";
inline constexpr auto kRaceBotFrameId = "RACE_EVENT_BOT_%1_FRAMEID";
inline constexpr auto kRaceBotName = "RACE_EVENT_BOT_%1_NAME";
inline constexpr auto kRaceBotConfigId = "RACE_EVENT_BOT_%1_CONFIGID";
inline constexpr auto kRaceBotRank = "RACE_EVENT_BOT_%1_RANK";
inline constexpr auto kRaceBotLastProgressTime = "RACE_EVENT_BOT_%1_LASTPROGRESSTIME";
// By failed order, then by slot.
inline constexpr auto kPotionFailedOrder = "POTION_CRAFT_FAIL_%1_COLOR_%2";
inline constexpr auto kPotionCurrentOrder = "POTION_CRAFT_CURRENT_COLOR_%1";
inline constexpr auto kPotionCorrectOrder = "POTION_CRAFT_CORRECT_COLOR_%1";

// PlayerDataManager. `%1` of the tutorials is a `HomeTutorialType` name, of the avatar and the booster a
// `ResourceType` name; of the rest an id, and `%2` an element of that building.
inline constexpr auto kWinStreak = "Winstreak";
inline constexpr auto kDailyRewardMilestoneOpened = "DailyRewardMilestone-%1-%2_Opened";
inline constexpr auto kDailyRewardMilestoneCanOpen = "DailyRewardMilestone-%1-%2_CanOpen";
inline constexpr auto kMusicSetting = "MusicSetting";
inline constexpr auto kSoundSetting = "SoundSetting";
inline constexpr auto kVibrationSetting = "VibrationSetting";
inline constexpr auto kRestorePurchaseSetting = "RestorePurchaseSetting";
inline constexpr auto kHomeTutorialShown = "Tutorial_%1";
inline constexpr auto kHomeTutorialShowing = "Showing_Tutorial_%1";
inline constexpr auto kBuildingElementComplete = "BuildingFeatureStatusCompleteElement_%1_%2";
inline constexpr auto kBuildingElementBuilding = "BuildingFeatureStatusBuildingElement_%1_%2";
inline constexpr auto kBuildingEntityBuilding = "BuildingFeatureStatusBuildingEntity_%1";
inline constexpr auto kBuildingEntityComplete = "BuildingFeatureStatusCompleteEntity_%1";
inline constexpr auto kBuildingEntityRewarded = "BuildingFeatureStatusReceiveRewards_%1";
inline constexpr auto kBuildingBonusGift = "BuildingFeatureStatusReceiveBonusGift_%1";
inline constexpr auto kBuildingAvatar = "BuildingFeatureStatusAvatar_%1";
inline constexpr auto kBuildingIngredients = "BuildingFeatureCollectedIngredients";
inline constexpr auto kBuildingIngredientsSpent = "BuildingFeatureAmountOfIngredientSpentOnAnElement";
inline constexpr auto kBoosterReceivedInGame = "STATUS_RECEIVE_BOOSTER_INGAME_%1";
inline constexpr auto kBoosterReceivedAtStart = "STATUS_RECEIVE_BOOSTER_STARTGAME";
inline constexpr auto kRatePopupShown = "StatusShowRatePopup";
inline constexpr auto kProfileOpened = "FIRST_OPEN_POPUP_PROFILE";
inline constexpr auto kBoosterAdViews = "PlaygameWithBoosters_AdViewsToday";
inline constexpr auto kBoosterAdViewDate = "PlaygameWithBoosters_LastAdViewDate";

// framework
inline constexpr auto kCurrentScore = "CurrentScore";
inline constexpr auto kNotifyOn = "NotifyOn";
inline constexpr auto kFirstTimePlayGame = "FirstTimePlayGame";
/// `GameResourceData`'s coins, apart from the balance.
inline constexpr auto kGameResourceCoin = "Coin";

// store. The three remote values are kept under their remote names.
inline constexpr auto kInterstitialDisplayed = "InterstitialDisplayed";
inline constexpr auto kBonusGoldAds = "bonus_gold_ads";
inline constexpr auto kAds3Boosters = "ads_3boosters";
inline constexpr auto kWinStreakRewardType = "win_streak_reward_type";
inline constexpr auto kGoogleFee = "GoogleFee";
inline constexpr auto kIosFee = "IosFee";
inline constexpr auto kDeepLinkCampaign = "DeeplinkUser";
inline constexpr auto kDeepLinkUpdated = "DeepLinkUpdated";
/// By level.
inline constexpr auto kMilestoneSent = "MilestoneSent_%1";
inline constexpr auto kShowRating = "ShowRating";

// level. `%1` is a `TutorialType` name.
inline constexpr auto kUnpaidWinCoins = "UnpaidWinCoins";
inline constexpr auto kTutorialDone = "tutorial_done_%1";

// net. Won levels the server has not yet confirmed, as a JSON list of [number, level mode], and the number
// given to the last won level.
inline constexpr auto kUnreportedWins = "UnreportedWins";
inline constexpr auto kLastWinNumber = "LastWinNumber";

// home
inline constexpr auto kDailyRewardTimer = "DAILY_REWARD_TIMER";
inline constexpr auto kHideDailyRewardButton = "HIDE_BTN_LOBBY_DAILY_REWARD";
inline constexpr auto kNoAdsMilestone = "MilestoneShowPopupNoads";
/// A no-ads offer that is waiting for the lesson ahead to be over.
inline constexpr auto kNoAdsOfferWaiting = "NoAdsOfferWaiting";

namespace detail {

template <class Value>
QString Text(const Value& value) {
    if constexpr (std::is_enum_v<Value>)
        return QString::fromStdString(EnumName(value));
    else if constexpr (std::is_integral_v<Value>)
        return QString::number(value);
    else
        return value;
}

} // namespace detail

/// One of the patterns above, filled in with texts, numbers and enumerators' names. In one pass, so that a
/// `%` in a name is never taken for another place.
template <class... Values>
QString Filled(const char* pattern, const Values&... values) {
    return QString(pattern).arg(detail::Text(values)...);
}

} // namespace SavedKeys

} // namespace brivane
