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
#include "store/StoreModule.h"

#include <QDate>

namespace brivane {

namespace {

constexpr auto kOfferPlacement = "WatchVideo_Play_With_Boosters_Start_Game";

} // namespace

SelectBoosterPopup::SelectBoosterPopup(const ViewServices& view, const UserController& user,
                                       GameResourceManager& resources, PlayerDataManager& playerData,
                                       AppEvents& app, HomeRequests& home, const WallClock& clock,
                                       StoreModule& store, GameController& game,
                                       const WinStreakController& winStreak)
    : ZLBasePopUp(view),
      user_(user),
      resources_(resources),
      playerData_(playerData),
      app_(app),
      home_(home),
      clock_(clock),
      store_(store),
      game_(game),
      winStreak_(winStreak),
      winStreakPopupPlay_(view_, playerData, winStreak, *this) {
    for (const ResourceType type : GameGlobalConfig::BOOSTERS_USED_INGAME)
        scope_.Listen(boosterButtons_.Emplace(view_, resources, user, winStreak, type).OnBuyWanted,
                      [this](ResourceType wanted) {
                          Hide();
                          store_.buyToolBoosterPopup.Show(wanted);
                      });
}

void SelectBoosterPopup::Show() {
    const DataLevel* level = game_.GetDataLevel();
    Set(isHardLevel_, level && level->LevelType == LevelType::HARD);
    winStreakPopupPlay_.HideIntroduction();
    Set(showsWinStreak_, user_.CurrentLevel() >= GameGlobalConfig::START_BOOSTER_UNLOCK_LEVEL);
    if (showsWinStreak_)
        winStreakPopupPlay_.Displaying();
    else
        SetupTarget(game_.levels.GetTargetAtLevel(user_.CurrentLevel()));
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
    if (!resources_.TryConsumeHeart(true))
        return Hide();

    std::vector<ResourceType> boosters;
    for (const SelectBoosterButton& button : boosterButtons_.Entries()) {
        // An unlimited period can run out up to a second before the button notices.
        if (!button.BoosterSelected() || !(button.IsAlwaysActive() || button.IsAvailable()))
            continue;
        boosters.push_back(button.BoosterType());
        if (!button.IsAlwaysActive())
            resources_.SetResourceQuantity(-1, button.BoosterType());
    }
    for (const ResourceType bonus : winStreak_.GetStreakResourceBonus())
        if (std::ranges::find(boosters, bonus) == boosters.end())
            boosters.push_back(bonus);
    EnterLevel(std::move(boosters));
}

void SelectBoosterPopup::OnClickUseBoostersButton() {
    // The heart is taken only with the reward, so that a video that fails or is cut short costs nothing.
    if (!resources_.HasHeart()) {
        store_.addHeartPopup.Show();
        return Hide();
    }
    store_.ads.ShowRewardedVideo(kOfferPlacement, [this] { RewardSuccess(); });
}

void SelectBoosterPopup::OnEnable() {
    for (SelectBoosterButton& button : boosterButtons_.Entries())
        button.Enable();
    ResetIfNewDay();
    Set(levelText_, QString("LEVEL %1").arg(user_.CurrentLevel()));
    InspectUseBoostersButton();
    active_.Listen(app_.FocusChanged, [this](bool) {
        ResetIfNewDay();
        InspectUseBoostersButton();
    });
}

void SelectBoosterPopup::SetupTarget(const DataLevel* level) {
    using enum ObjectiveType;
    std::vector<TargetItem> rows;
    for (const ObjectiveType type : {JELLY, ICED_CONTAINER, WOODEN_BOX, CANDY})
        if (level && level->Objectives.Contains(type))
            rows.push_back({GameResourceManager::GetObjectiveIcon(type), level->Objectives.Get(type)});
    targets_.Assign(std::move(rows));
}

void SelectBoosterPopup::ResetIfNewDay() {
    if (playerData_.PlaygameWithBoostersGetDate() == Today())
        return;
    playerData_.PlaygameWithBoostersSetNumberOfAdViews(0);
    playerData_.PlaygameWithBoostersSetDate(Today());
}

void SelectBoosterPopup::InspectUseBoostersButton() {
    const int limit = store_.ads.ads3Boosters;
    const int remaining =
        Saturate(std::int64_t{limit} - playerData_.PlaygameWithBoostersGetNumberOfAdViews());
    QStringList icons;
    for (const SelectBoosterButton& button : boosterButtons_.Entries())
        if (!button.IsAlwaysActive())
            icons.push_back(button.Icon());

    Set(chanceRemainingText_, QString("%1/%2").arg(remaining).arg(limit));
    Set(offerIcons_, icons);
    Set(showsOffer_, limit > 0 && remaining > 0 && showsWinStreak_ && !icons.isEmpty() &&
                         playerData_.GetWinStreak() < PlayerDataManager::kMaxWinStreak);
}

void SelectBoosterPopup::RewardSuccess() {
    if (game_.IsLevelStarted())
        return;
    if (!resources_.TryConsumeHeart(true))
        return Hide();

    store_.analytics.OnEvent(kOfferPlacement);
    PlayerDataManager& saved = playerData_;
    const int views = SaturatingAdd(saved.PlaygameWithBoostersGetNumberOfAdViews(), 1);
    saved.PlaygameWithBoostersSetNumberOfAdViews(std::min(views, store_.ads.ads3Boosters));
    saved.PlaygameWithBoostersSetDate(Today());
    EnterLevel(
        {GameGlobalConfig::BOOSTERS_USED_INGAME.begin(), GameGlobalConfig::BOOSTERS_USED_INGAME.end()});
}

void SelectBoosterPopup::EnterLevel(std::vector<ResourceType> boosters) {
    game_.boostersUsed = std::move(boosters);
    home_.EnterGameplay();
    Hide();
}

QString SelectBoosterPopup::Today() const {
    const auto days = std::chrono::floor<std::chrono::days>(clock_.Now()).time_since_epoch();
    return QDate(1970, 1, 1).addDays(days.count()).toString(Qt::ISODate);
}

} // namespace brivane
