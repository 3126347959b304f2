#pragma once

#include "engine/EnumName.h"

#include <QString>

#include <algorithm>
#include <type_traits>

namespace brivane {

// Every key in `save.db`, so that auditing or migrating a save needs no search of the tree. Saves on players'
// disks depend on each text exactly as it stands, odd spellings and mixed styles included: change none, and
// give no old one a new meaning.
//
// A `SaveKey` is saved under its own name. The rest are spelt in `SavedKeys` below: `%1` and `%2` are filled
// in at run time, by the save class or feature named above them. `SaveLoadGameData`, the one way into the
// store, takes no other text for a key. Apart from these, the password leaves the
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

namespace detail {

constexpr int HighestPlace(const char* text) {
    int highest = 0;
    for (; *text; ++text)
        if (text[0] == '%' && text[1] >= '1' && text[1] <= '9')
            highest = std::max(highest, text[1] - '0');
    return highest;
}

} // namespace detail

/// A key's spelling, with `%1` up to `%Places` where `Filled` puts its values. The compiler holds the two to
/// each other.
template <int Places>
struct Pattern {
    consteval explicit Pattern(const char* spelling) : text(spelling) {
        if (detail::HighestPlace(spelling) != Places)
            throw "The number of places does not match the pattern's text.";
    }

    const char* text;
};

// SaveLoadGameData. A resource is saved under its `ResourceType` name, followed by its archetype's number
// when it has one; `%1` of the others is such a key, a season pass, streak or weekly reward's index, or a
// name made upper case with `_` for spaces.
inline constexpr Pattern<2> kResource{"%1%2"};
inline constexpr Pattern<1> kResourceInfiniteEndTime{"%1_INFI_ENDTIME"};
inline constexpr Pattern<1> kLimitedBundleEndTime{"%1_BUNDLE_ENDTIME"};
inline constexpr Pattern<1> kLimitedBundleBuyCount{"%1_BUNDLE_BUYCOUNT"};
inline constexpr Pattern<1> kEventEndTime{"EVENT_%1_ENDTIME"};
inline constexpr Pattern<1> kEventStarted{"EVENT_%1_STARTED"};
inline constexpr Pattern<1> kSeasonPassFreeReward{"BP_REWARD_FREE_%1"};
inline constexpr Pattern<1> kSeasonPassPremiumReward{"BP_REWARD_PREMIUM_%1"};
inline constexpr Pattern<1> kWinStreakEventReward{"WINSTREAK_EVENT_REWARD_%1"};
inline constexpr Pattern<1> kWeeklyRewardClaimed{"WEEKLY_TASK_REWARD_%1_CLAIMED"};
// By task id.
inline constexpr Pattern<1> kWeeklyTaskProgress{"WEEKLY_TASK_%1_CURRENT_PROGRESS"};
inline constexpr Pattern<1> kWeeklyTaskDisplayProgress{"WEEKLY_TASK_%1_DISPLAY_PROGRESS"};
inline constexpr Pattern<1> kWeeklyTaskCompleted{"WEEKLY_TASK_%1_COMPLETED"};
// By bot index.
inline constexpr Pattern<1> kRaceBotLevel{"RACE_EVENT_BOT_%1_LEVEL"};
inline constexpr Pattern<1> kRaceBotDisplayLevel{"RACE_EVENT_BOT_%1_DISPLAYLEVEL"};
inline constexpr Pattern<1> kRaceBotAvatarId{"RACE_EVENT_BOT_%1_AVATARID"};
inline constexpr Pattern<1> kRaceBotFrameId{"RACE_EVENT_BOT_%1_FRAMEID"};
inline constexpr Pattern<1> kRaceBotName{"RACE_EVENT_BOT_%1_NAME"};
inline constexpr Pattern<1> kRaceBotConfigId{"RACE_EVENT_BOT_%1_CONFIGID"};
inline constexpr Pattern<1> kRaceBotRank{"RACE_EVENT_BOT_%1_RANK"};
inline constexpr Pattern<1> kRaceBotLastProgressTime{"RACE_EVENT_BOT_%1_LASTPROGRESSTIME"};
// By failed order, then by slot.
inline constexpr Pattern<2> kPotionFailedOrder{"POTION_CRAFT_FAIL_%1_COLOR_%2"};
inline constexpr Pattern<1> kPotionCurrentOrder{"POTION_CRAFT_CURRENT_COLOR_%1"};
inline constexpr Pattern<1> kPotionCorrectOrder{"POTION_CRAFT_CORRECT_COLOR_%1"};

// PlayerDataManager. `%1` of the tutorials is a `HomeTutorialType` name, of the avatar and the booster a
// `ResourceType` name; of the rest an id, and `%2` an element of that building.
inline constexpr Pattern<0> kWinStreak{"Winstreak"};
inline constexpr Pattern<2> kDailyRewardMilestoneOpened{"DailyRewardMilestone-%1-%2_Opened"};
inline constexpr Pattern<2> kDailyRewardMilestoneCanOpen{"DailyRewardMilestone-%1-%2_CanOpen"};
inline constexpr Pattern<0> kMusicSetting{"MusicSetting"};
inline constexpr Pattern<0> kSoundSetting{"SoundSetting"};
inline constexpr Pattern<0> kVibrationSetting{"VibrationSetting"};
inline constexpr Pattern<0> kRestorePurchaseSetting{"RestorePurchaseSetting"};
inline constexpr Pattern<1> kHomeTutorialShown{"Tutorial_%1"};
inline constexpr Pattern<1> kHomeTutorialShowing{"Showing_Tutorial_%1"};
inline constexpr Pattern<2> kBuildingElementComplete{"BuildingFeatureStatusCompleteElement_%1_%2"};
inline constexpr Pattern<2> kBuildingElementBuilding{"BuildingFeatureStatusBuildingElement_%1_%2"};
inline constexpr Pattern<1> kBuildingEntityBuilding{"BuildingFeatureStatusBuildingEntity_%1"};
inline constexpr Pattern<1> kBuildingEntityComplete{"BuildingFeatureStatusCompleteEntity_%1"};
inline constexpr Pattern<1> kBuildingEntityRewarded{"BuildingFeatureStatusReceiveRewards_%1"};
inline constexpr Pattern<1> kBuildingBonusGift{"BuildingFeatureStatusReceiveBonusGift_%1"};
inline constexpr Pattern<1> kBuildingAvatar{"BuildingFeatureStatusAvatar_%1"};
inline constexpr Pattern<0> kBuildingIngredients{"BuildingFeatureCollectedIngredients"};
inline constexpr Pattern<0> kBuildingIngredientsSpent{"BuildingFeatureAmountOfIngredientSpentOnAnElement"};
inline constexpr Pattern<1> kBoosterReceivedInGame{"STATUS_RECEIVE_BOOSTER_INGAME_%1"};
inline constexpr Pattern<0> kBoosterReceivedAtStart{"STATUS_RECEIVE_BOOSTER_STARTGAME"};
inline constexpr Pattern<0> kRatePopupShown{"StatusShowRatePopup"};
inline constexpr Pattern<0> kProfileOpened{"FIRST_OPEN_POPUP_PROFILE"};
inline constexpr Pattern<0> kBoosterAdViews{"PlaygameWithBoosters_AdViewsToday"};
inline constexpr Pattern<0> kBoosterAdViewDate{"PlaygameWithBoosters_LastAdViewDate"};

// framework
inline constexpr Pattern<0> kCurrentScore{"CurrentScore"};
inline constexpr Pattern<0> kNotifyOn{"NotifyOn"};
inline constexpr Pattern<0> kFirstTimePlayGame{"FirstTimePlayGame"};
/// `GameResourceData`'s coins, apart from the balance.
inline constexpr Pattern<0> kGameResourceCoin{"Coin"};
/// `GameCalendar`'s: the latest time the game has seen, and since when the device's clock has run behind it,
/// both in UTC.
inline constexpr Pattern<0> kLatestTimeSeen{"LatestTimeSeen"};
inline constexpr Pattern<0> kClockBehindSince{"ClockBehindSince"};
/// The device's clock and uptime as the calendar last saved them, to tell across a restart a clock that was
/// moved from one that ran.
inline constexpr Pattern<0> kClockSeenAt{"ClockSeenAt"};

// store. The three remote values are kept under their remote names.
inline constexpr Pattern<0> kInterstitialDisplayed{"InterstitialDisplayed"};
inline constexpr Pattern<0> kBonusGoldAds{"bonus_gold_ads"};
inline constexpr Pattern<0> kAds3Boosters{"ads_3boosters"};
inline constexpr Pattern<0> kWinStreakRewardType{"win_streak_reward_type"};
inline constexpr Pattern<0> kGoogleFee{"GoogleFee"};
inline constexpr Pattern<0> kIosFee{"IosFee"};
inline constexpr Pattern<0> kDeepLinkCampaign{"DeeplinkUser"};
inline constexpr Pattern<0> kDeepLinkUpdated{"DeepLinkUpdated"};
/// By level.
inline constexpr Pattern<1> kMilestoneSent{"MilestoneSent_%1"};
inline constexpr Pattern<0> kShowRating{"ShowRating"};

// level. `%1` is a `TutorialType` name.
inline constexpr Pattern<0> kUnpaidWinCoins{"UnpaidWinCoins"};
inline constexpr Pattern<1> kTutorialDone{"tutorial_done_%1"};

// net. Won levels the server has not yet confirmed, as a JSON list of [number, level mode, tag], the number
// given to the last won level, and the tag, drawn once for this save, that keeps its numbers apart from
// those of another device or an earlier install on the same account.
inline constexpr Pattern<0> kUnreportedWins{"UnreportedWins"};
inline constexpr Pattern<0> kLastWinNumber{"LastWinNumber"};
inline constexpr Pattern<0> kWinNumberTag{"WinNumberTag"};

// social. The player's clan as the server last named it, so that a run started without a link shows it.
inline constexpr Pattern<0> kMyClanId{"MyClanId"};
inline constexpr Pattern<0> kMyClanName{"MyClanName"};
inline constexpr Pattern<0> kMyClanLogo{"MyClanLogo"};

// home
inline constexpr Pattern<0> kDailyRewardTimer{"DAILY_REWARD_TIMER"};
inline constexpr Pattern<0> kHideDailyRewardButton{"HIDE_BTN_LOBBY_DAILY_REWARD"};
inline constexpr Pattern<0> kNoAdsMilestone{"MilestoneShowPopupNoads"};
/// A no-ads offer that is waiting for the lesson ahead to be over.
inline constexpr Pattern<0> kNoAdsOfferWaiting{"NoAdsOfferWaiting"};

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

/// Every pattern above, for a look over a whole save.
inline constexpr const char* kEveryPattern[] = {
    kResource.text,
    kResourceInfiniteEndTime.text,
    kLimitedBundleEndTime.text,
    kLimitedBundleBuyCount.text,
    kEventEndTime.text,
    kEventStarted.text,
    kSeasonPassFreeReward.text,
    kSeasonPassPremiumReward.text,
    kWinStreakEventReward.text,
    kWeeklyRewardClaimed.text,
    kWeeklyTaskProgress.text,
    kWeeklyTaskDisplayProgress.text,
    kWeeklyTaskCompleted.text,
    kRaceBotLevel.text,
    kRaceBotDisplayLevel.text,
    kRaceBotAvatarId.text,
    kRaceBotFrameId.text,
    kRaceBotName.text,
    kRaceBotConfigId.text,
    kRaceBotRank.text,
    kRaceBotLastProgressTime.text,
    kPotionFailedOrder.text,
    kPotionCurrentOrder.text,
    kPotionCorrectOrder.text,
    kWinStreak.text,
    kDailyRewardMilestoneOpened.text,
    kDailyRewardMilestoneCanOpen.text,
    kMusicSetting.text,
    kSoundSetting.text,
    kVibrationSetting.text,
    kRestorePurchaseSetting.text,
    kHomeTutorialShown.text,
    kHomeTutorialShowing.text,
    kBuildingElementComplete.text,
    kBuildingElementBuilding.text,
    kBuildingEntityBuilding.text,
    kBuildingEntityComplete.text,
    kBuildingEntityRewarded.text,
    kBuildingBonusGift.text,
    kBuildingAvatar.text,
    kBuildingIngredients.text,
    kBuildingIngredientsSpent.text,
    kBoosterReceivedInGame.text,
    kBoosterReceivedAtStart.text,
    kRatePopupShown.text,
    kProfileOpened.text,
    kBoosterAdViews.text,
    kBoosterAdViewDate.text,
    kCurrentScore.text,
    kNotifyOn.text,
    kFirstTimePlayGame.text,
    kGameResourceCoin.text,
    kLatestTimeSeen.text,
    kClockBehindSince.text,
    kClockSeenAt.text,
    kInterstitialDisplayed.text,
    kBonusGoldAds.text,
    kAds3Boosters.text,
    kWinStreakRewardType.text,
    kGoogleFee.text,
    kIosFee.text,
    kDeepLinkCampaign.text,
    kDeepLinkUpdated.text,
    kMilestoneSent.text,
    kShowRating.text,
    kUnpaidWinCoins.text,
    kTutorialDone.text,
    kUnreportedWins.text,
    kLastWinNumber.text,
    kWinNumberTag.text,
    kMyClanId.text,
    kMyClanName.text,
    kMyClanLogo.text,
    kDailyRewardTimer.text,
    kHideDailyRewardButton.text,
    kNoAdsMilestone.text,
    kNoAdsOfferWaiting.text,
};

/// A key spelt by one of the patterns above. Only `Filled` makes one, so that no other text reaches the save.
class Name {
public:
    const QString& Text() const { return text_; }
    operator const QString&() const { return text_; }

private:
    explicit Name(QString text) : text_(std::move(text)) {}

    template <int Places, class... Values>
    friend Name Filled(const Pattern<Places>& pattern, const Values&... values);

    QString text_;
};

/// A pattern filled in with texts, numbers and enumerators' names. In one pass, so that a `%` in a name is
/// never taken for another place.
template <int Places, class... Values>
Name Filled(const Pattern<Places>& pattern, const Values&... values) {
    static_assert(sizeof...(Values) == Places, "Fill every place of the pattern.");
    if constexpr (Places == 0)
        return Name(pattern.text);
    else
        return Name(QString(pattern.text).arg(detail::Text(values)...));
}

} // namespace SavedKeys

} // namespace brivane
