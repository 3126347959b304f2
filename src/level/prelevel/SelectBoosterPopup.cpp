/*
 * Prepares the start of a level and leaves through one of two ways in: PlayLevel spends a heart
 * and the chosen boosters, while a rewarded video leads to RewardSuccess, which spends a heart and
 * grants the whole booster set. Both hand their list to EnterLevel. Show fills the panel and, on a
 * fresh opening, runs OnEnable, which resets the buttons and refreshes the video offer. The
 * offer's daily count and its date live in the player data, so ResetIfNewDay has to come before
 * InspectUseBoostersButton.
 */
#include "level/prelevel/SelectBoosterPopup.h"

#include "engine/Saturate.h"
#include "engine/WallClock.h"
#include "framework/AppEvents.h"
#include "framework/requests/HomeRequests.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/user/PlayerDataManager.h"
#include "framework/user/UserController.h"
#include "level/flow/GameController.h"
#include "level/winstreak/WinStreakController.h"
#include "store/ads/AdsController.h"
#include "store/analytics/AnalyticsController.h"
#include "store/refills/AddHeartPopup.h"
#include "store/refills/BuyToolBoosterPopup.h"

#include <QDate>

namespace brivane {

namespace {

constexpr auto kOfferPlacement = "WatchVideo_Play_With_Boosters_Start_Game";

} // namespace

// The streak panel receives this popup while it is still being built. That works because its
// constructor only keeps the reference and calls nothing on it.
SelectBoosterPopup::SelectBoosterPopup(const ViewServices& view, const Uses& uses)
    : ZLBasePopUp(view), uses_(uses), winStreakPopupPlay_(view_, uses.playerData, uses.winStreak, *this) {
    for (const ResourceType type : GameGlobalConfig::BOOSTERS_USED_INGAME)
        scope_.Listen(
            boosterButtons_.Emplace(view_, uses.resources, uses.user, uses.winStreak, type).OnBuyWanted,
            [this](ResourceType wanted) {
                // The pre-level popup gives way to the purchase popup, which opens for the booster
                // that was tapped.
                Hide();
                uses_.buyToolBoosterPopup.Show(wanted);
            });
}

void SelectBoosterPopup::Show() {
    const DataLevel* level = uses_.game.GetDataLevel();
    // A missing level counts as not hard.
    Set(isHardLevel_, level && level->LevelType == LevelType::HARD);
    winStreakPopupPlay_.HideIntroduction();
    // This has to be settled before OnEnable, because the video offer depends on it.
    Set(showsWinStreak_, uses_.user.CurrentLevel() >= GameGlobalConfig::START_BOOSTER_UNLOCK_LEVEL);
    if (showsWinStreak_)
        winStreakPopupPlay_.Displaying();
    else
        SetupTarget(uses_.game.levels.GetTargetAtLevel(uses_.user.CurrentLevel()));
    // Showing an already active popup must not run OnEnable again: Enable would clear the player's
    // choices, and a second focus listener would be added.
    if (!IsActive())
        OnEnable();
    ZLBasePopUp::Show();
}

void SelectBoosterPopup::OnClose() {
    for (SelectBoosterButton& button : boosterButtons_.Entries())
        button.Disable();
}

void SelectBoosterPopup::UpdateAllButtonBooster() {
    for (SelectBoosterButton& button : boosterButtons_.Entries())
        button.UpdateButton();
}

void SelectBoosterPopup::PlayLevel() {
    // The heart comes first, so that a player without one loses no boosters.
    if (!uses_.resources.TryConsumeHeart(true))
        return Hide();

    std::vector<ResourceType> boosters;
    for (const SelectBoosterButton& button : boosterButtons_.Entries()) {
        // An unlimited period can run out up to a second before the button notices.
        if (!button.BoosterSelected() || !(button.IsAlwaysActive() || button.IsAvailable()))
            continue;
        boosters.push_back(button.BoosterType());
        // A booster that is free at this moment is not taken from the stock, even if the player
        // owns some.
        if (!button.IsAlwaysActive())
            uses_.resources.SetResourceQuantity(-1, button.BoosterType());
    }
    // Streak bonuses go in whether or not their buttons are selected. The search keeps one that
    // was already added above from going in twice.
    for (const ResourceType bonus : uses_.winStreak.GetStreakResourceBonus())
        if (std::ranges::find(boosters, bonus) == boosters.end())
            boosters.push_back(bonus);
    EnterLevel(std::move(boosters));
}

void SelectBoosterPopup::OnClickUseBoostersButton() {
    // The heart is taken only with the reward, so that a video that fails or is cut short costs nothing.
    if (!uses_.resources.HasHeart()) {
        uses_.addHeartPopup.Show();
        return Hide();
    }
    uses_.ads.ShowRewardedVideo(kOfferPlacement, [this] { RewardSuccess(); });
}

void SelectBoosterPopup::OnEnable() {
    for (SelectBoosterButton& button : boosterButtons_.Entries())
        button.Enable();
    ResetIfNewDay();
    Set(levelText_, QString("LEVEL %1").arg(uses_.user.CurrentLevel()));
    InspectUseBoostersButton();
    // The day may turn while the player is away, so any change of focus, gained or lost, checks
    // the date and then the offer.
    active_.Listen(uses_.app.FocusChanged, [this](bool) {
        ResetIfNewDay();
        InspectUseBoostersButton();
    });
}

// Rows follow the fixed order of the list below, and objectives the level lacks are left out. A
// null level empties the list.
void SelectBoosterPopup::SetupTarget(const DataLevel* level) {
    using enum ObjectiveType;
    std::vector<TargetItem> rows;
    for (const ObjectiveType type : {JELLY, ICED_CONTAINER, WOODEN_BOX, CANDY})
        if (level && level->Objectives.Contains(type))
            rows.push_back({GameResourceManager::GetObjectiveIcon(type), level->Objectives.Get(type)});
    targets_.Assign(std::move(rows));
}

void SelectBoosterPopup::ResetIfNewDay() {
    // The stored date tells which day the count belongs to, so later calls on the same day leave
    // the count alone.
    if (uses_.playerData.PlaygameWithBoostersGetDate() == Today())
        return;
    uses_.playerData.PlaygameWithBoostersSetNumberOfAdViews(0);
    uses_.playerData.PlaygameWithBoostersSetDate(Today());
}

void SelectBoosterPopup::InspectUseBoostersButton() {
    const int limit = uses_.ads.ads3Boosters;
    // Subtracting in 64 bits keeps extreme values from overflowing an int. With a limit of 3 and 1
    // view, 2 remain and the text reads "2/3".
    const int remaining =
        Saturate(std::int64_t{limit} - uses_.playerData.PlaygameWithBoostersGetNumberOfAdViews());
    QStringList icons;
    for (const SelectBoosterButton& button : boosterButtons_.Entries())
        if (!button.IsAlwaysActive())
            icons.push_back(button.Icon());

    Set(chanceRemainingText_, QString("%1/%2").arg(remaining).arg(limit));
    Set(offerIcons_, icons);
    // The offer needs views left today, the streak panel on show, at least one booster that is not
    // already free, and a streak below its maximum.
    Set(showsOffer_, limit > 0 && remaining > 0 && showsWinStreak_ && !icons.isEmpty() &&
                         uses_.playerData.GetWinStreak() < PlayerDataManager::kMaxWinStreak);
}

void SelectBoosterPopup::RewardSuccess() {
    // The reward arrives after the video, and by then a level may have started. Going on would
    // take another heart and replace that level's boosters.
    if (uses_.game.IsLevelStarted())
        return;
    // The heart seen at the tap may be gone by the time the reward arrives, so taking it can still
    // fail.
    if (!uses_.resources.TryConsumeHeart(true))
        return Hide();

    uses_.analytics.OnEvent(kOfferPlacement);
    PlayerDataManager& playerData = uses_.playerData;
    const int views = SaturatingAdd(playerData.PlaygameWithBoostersGetNumberOfAdViews(), 1);
    // The count stops at the limit: with a limit of 3, a third view stores 3, and so would a
    // further one.
    playerData.PlaygameWithBoostersSetNumberOfAdViews(std::min(views, uses_.ads.ads3Boosters));
    playerData.PlaygameWithBoostersSetDate(Today());
    EnterLevel(
        {GameGlobalConfig::BOOSTERS_USED_INGAME.begin(), GameGlobalConfig::BOOSTERS_USED_INGAME.end()});
}

void SelectBoosterPopup::EnterLevel(std::vector<ResourceType> boosters) {
    // The list is in place before the level is entered. It replaces the previous one, so an empty
    // choice also clears the boosters of the last level.
    uses_.game.boostersUsed = std::move(boosters);
    uses_.home.EnterGameplay();
    Hide();
}

QString SelectBoosterPopup::Today() const {
    // Whole days since 1970-01-01 are counted with no time zone applied here, so a count of 1
    // gives "1970-01-02".
    const auto days = std::chrono::floor<std::chrono::days>(uses_.clock.Now()).time_since_epoch();
    return QDate(1970, 1, 1).addDays(days.count()).toString(Qt::ISODate);
}

} // namespace brivane
