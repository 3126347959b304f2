/*
 * Runs one race at a time: the player moves a step per won level, and bots move by random draw on
 * a win, a loss or an elapsed time step. StartEvent resets the saved counters and draws the bots;
 * level results and elapsed time then move the race on until the player finishes or the podium is
 * full. Bots live in botsData_ and are written back to the save after changes, while the player's
 * level and rank are read from the save. Elapsed time is settled before a level result counts,
 * because finishing earlier earns the better rank.
 */
#include "events/race/RaceEventController.h"

#include "engine/Saturate.h"
#include "framework/config/Bootstrap.h"
#include "framework/config/ConfigNode.h"
#include "framework/profile/FrameAndNameStyles.h"
#include "framework/resources/GameResourceManager.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"
#include "framework/utils/ListUtils.h"

#include <numeric>

namespace brivane {

namespace {

// Only wins made while no match is started count towards this.
constexpr int kWinsBetweenOffers = 3;

float RateOf(const RaceEventBotConfig& bot, RaceEventController::Condition condition) {
    using enum RaceEventController::Condition;
    return condition == PlayerWon    ? bot.playerWinProgressRate
           : condition == PlayerLost ? bot.playerLoseProgressRate
                                     : bot.timeProgressRate;
}

} // namespace

RaceEventController::RaceEventController(const Uses& uses, const RewardServices& reward, Random& random,
                                         const RaceEventConfig& config, StartEventPopup& startPopup)
    : EventController(uses, config, startPopup, {"RaceEventButton", "art/race/emblem", 2}),
      reward_(reward),
      random_(random),
      config_(config),
      popup_(uses.view, uses.progress.clock, reward.bootstrap, reward.rewards, *this) {
    const std::vector<QString>& names = reward.bootstrap.botNames;
    // DrawBots redraws until each bot has its own name, so with fewer distinct names it would
    // never finish.
    if (std::set(names.begin(), names.end()).size() < kRaceBots)
        throw ConfigError("config/bot_names.json: the race needs four different names");
}

void RaceEventController::Start() {
    EventController::Start();
    ToggleEventButton(uses_.progress.user.IsRaceEventUnlocked());
    // Also past the end, since the match can still be looked at.
    if (IsEventStarted())
        LoadBotsData();
}

void RaceEventController::OpenEvent() {
    // A place won just before the last opening ended has not been paid yet.
    if (IsEventStarted())
        EndCurrentMatch();
    EventController::OpenEvent();
}

bool RaceEventController::StartEvent() {
    if (!CheckStillActive())
        return false;
    SaveCount(SaveKey::RACE_EVENT_CURRENT_LEVEL, 0);
    SaveCount(SaveKey::RACE_EVENT_LAST_DISPLAY_LEVEL, 0);
    SaveCount(SaveKey::RACE_EVENT_PLAYER_RACE_POS, random_.Range(0, kRaceLanes));
    SaveCount(SaveKey::RACE_EVENT_PLAYER_RANK, 0);
    uses_.progress.save.SetDateValue(SaveKey::RACE_EVENT_LAST_PLAYER_PROGRESS_TIME, Now());
    uses_.progress.save.SetDateValue(SaveKey::RACE_EVENT_LAST_BOT_CHECK_PROGRESS_TIME, Now());
    // GetCurrentRanks breaks ties with this copy, so it has to change together with the saved
    // date.
    lastPlayerProgressTime_ = Now();
    DrawBots();
    SetEventStarted(true);
    popup_.Show();
    return true;
}

// Shuffles the configuration indexes and takes the first four, so no two bots share one. With six
// configurations shuffled to 4, 0, 5, 2, 1, 3, the bots get 4, 0, 5 and 2.
void RaceEventController::DrawBots() {
    Random& random = random_;
    std::vector<int> configIds(config_.botConfigs.size());
    std::iota(configIds.begin(), configIds.end(), 0);
    ListUtils::Shuffle(configIds, random);

    const FrameAndNameStyles looks;
    std::set<QString> names;
    for (int i = 0; i < kRaceBots; ++i) {
        RaceEventBotData& bot = botsData_[i] = {};
        bot.avatarId = random.Range(0, looks.AvatarCount());
        bot.frameId = random.Range(0, looks.FrameCount());
        // A failed insert means the name is already taken in this match, so another is drawn.
        do
            bot.botName = ListUtils::GetRandomItem(reward_.bootstrap.botNames, random);
        while (!names.insert(bot.botName).second);
        bot.configId = configIds[i];
    }
    SaveBotsData();
}

void RaceEventController::OnPlayerWinLevel() {
    if (!IsEventActive())
        return;
    if (!IsEventStarted()) {
        SaveCount(SaveKey::RACE_EVENT_COUNT_PLAYER_WIN, SaturatingAdd(CountPlayerWin(), 1));
        return;
    }
    // Steps that fell due before this win come first, so a bot that finished in the meantime takes
    // its rank ahead of the player.
    CheckUpdateBotProgressTime();
    // A player who has already finished keeps the rank; another advance would work it out anew.
    if (CurrentLevel() < config_.levelsRequired)
        AdvancePlayer();
    UpdateBotProgress(Condition::PlayerWon, Now());
}

void RaceEventController::AdvancePlayer() {
    const DateTime now = Now();
    SaveCount(SaveKey::RACE_EVENT_CURRENT_LEVEL, CurrentLevel() + 1);
    uses_.progress.save.SetDateValue(SaveKey::RACE_EVENT_LAST_PLAYER_PROGRESS_TIME, now);
    lastPlayerProgressTime_ = now;
    if (CurrentLevel() < config_.levelsRequired)
        return;

    // Taken before the bots below are given ranks, or the player would be placed behind them.
    const int rank = GetHighestAchievableRank();
    SaveCount(SaveKey::RACE_EVENT_PLAYER_RANK, rank);
    // The player does not wait for the podium to fill: the bots next in line finish at once.
    const std::vector<int> order = GetCurrentRanks();
    // If the player finishes first, rank is 1 and the bots at order[1] and order[2] get ranks 2
    // and 3. If one bot was already home, rank is 2 and only order[2] is filled in. From rank 3
    // on, nothing is left to fill.
    for (int place = rank; place < kPodiumPlaces; ++place) {
        // kPlayer is -1 and must not be used as an index into botsData_.
        if (order[place] == kPlayer)
            continue;
        RaceEventBotData& bot = botsData_[order[place]];
        bot.rank = place + 1;
        bot.level = config_.levelsRequired;
        // The offset grows with the place, so a sort by time keeps these bots behind the player
        // and in their own order.
        bot.lastProgressTime = now + TimeSpan{place};
    }
    SaveBotsData();
}

void RaceEventController::OnPlayerLoseLevel() {
    if (!IsMatchRunning())
        return;
    CheckUpdateBotProgressTime();
    UpdateBotProgress(Condition::PlayerLost, Now());
}

// Takes back the steps that bots gained from the last lost level, with their earlier times. A bot
// only steps while short of the finish, so a rank it holds now came from that step or later and is
// cleared as well.
void RaceEventController::OnPlayerContinueLevel() {
    if (!IsMatchRunning())
        return;
    for (const UndoStep& step : savedProgress_) {
        RaceEventBotData& bot = botsData_[step.bot];
        bot.level = std::max(bot.level - 1, 0);
        bot.rank = 0;
        bot.lastProgressTime = step.lastProgressTime;
    }
    SaveBotsData();
}

void RaceEventController::CheckUpdateBotProgressTime() {
    if (!IsMatchRunning())
        return;
    constexpr SaveKey kLastCheck = SaveKey::RACE_EVENT_LAST_BOT_CHECK_PROGRESS_TIME;
    // Never from before this opening, or a lost date would mean two thousand years of draws; one that cannot
    // be read or lies ahead would hold the bots still for the rest of the match.
    const DateTime now = Now();
    const DateTime last =
        std::max(uses_.progress.save.GetStartTimeValue(kLastCheck, now), EventEndTime() - config_.duration);
    // With a 10-minute interval, a last check at 10:00 and the time now 10:25, steps run for 10:10
    // and 10:20. The date saved is 10:20, not now, so the remaining five minutes count towards the
    // next step. The interval must be above zero for the loop to end.
    for (DateTime step = last + config_.botProgressTime; step <= now; step += config_.botProgressTime) {
        UpdateBotProgress(Condition::TimePassed, step);
        uses_.progress.save.SetDateValue(kLastCheck, step);
    }
}

void RaceEventController::UpdateBotProgress(Condition condition, DateTime progressTime) {
    // Only a loss replaces the undo list; draws for wins or elapsed time leave it as it is.
    if (condition == Condition::PlayerLost)
        savedProgress_.clear();

    std::vector<int> finishers;
    for (int i = 0; i < kRaceBots; ++i) {
        RaceEventBotData& bot = botsData_[i];
        // A bot at the finish stays there and uses up no draw. Otherwise it moves when the draw is
        // no higher than its rate: at 0.3, a draw of 0.25 moves it and 0.4 does not.
        if (bot.level >= config_.levelsRequired ||
            RateOf(config_.botConfigs[bot.configId], condition) < random_.Value())
            continue;
        if (condition == Condition::PlayerLost)
            savedProgress_.push_back({i, bot.lastProgressTime});
        if (++bot.level == config_.levelsRequired)
            finishers.push_back(i);
        bot.lastProgressTime = progressTime;
    }

    // Bots finishing in the same step have equal times, so chance, not the bot index, decides who
    // ranks higher. The free rank is worked out again for each: if bots 1 and 3 are shuffled to 3,
    // 1 and nobody is home, bot 3 gets rank 1 and bot 1 gets rank 2.
    ListUtils::Shuffle(finishers, random_);
    for (const int i : finishers)
        botsData_[i].rank = GetHighestAchievableRank();
    SaveBotsData();
}

// One past the highest rank given out: a player at 0 and bots at 1, 0, 2, 0 give 3.
int RaceEventController::GetHighestAchievableRank() const {
    return std::max(PlayerRank(), std::ranges::max(botsData_, {}, &RaceEventBotData::rank).rank) + 1;
}

std::vector<int> RaceEventController::GetCurrentRanks() const {
    // The sort is stable, so a tie goes to the lower bot, and to any bot before the player.
    std::vector<int> order{0, 1, 2, 3, kPlayer};
    // The negated level puts the highest level first; at equal levels, whoever got there earlier
    // leads.
    std::ranges::stable_sort(order, {}, [this](int racer) {
        return racer == kPlayer ? std::pair(-CurrentLevel(), lastPlayerProgressTime_)
                                : std::pair(-botsData_[racer].level, botsData_[racer].lastProgressTime);
    });
    return order;
}

// Rank 0 also gives null, as when bots have filled the podium before the player finished.
const RewardData* RaceEventController::PlayerReward() const {
    const int rank = PlayerRank();
    return rank >= 1 && rank <= kPodiumPlaces ? &config_.topRewards[rank - 1] : nullptr;
}

void RaceEventController::CheckUpdateEventAfterGame() {
    if (!IsEventActive())
        return;
    if (IsEventStarted()) {
        if (IsMatchEnded())
            QueueEventPopup();
    } else if (CountPlayerWin() >= kWinsBetweenOffers) {
        // Reset when the offer is queued, so the next one takes three more wins even if this one
        // is declined.
        SaveCount(SaveKey::RACE_EVENT_COUNT_PLAYER_WIN, 0);
        QueueStartEventPopup();
    }
}

void RaceEventController::ShowStartEventPopup(std::function<void()> onClose) {
    // Without a match, the popup opens on its start panel.
    popup_.ShowThen(std::move(onClose));
}

void RaceEventController::MarkProgressShown() {
    SaveCount(SaveKey::RACE_EVENT_LAST_DISPLAY_LEVEL, CurrentLevel());
    for (RaceEventBotData& bot : botsData_)
        bot.lastDisplayLevel = bot.level;
    SaveBotsData();
}

// The started flag is cleared first, and callers check it before coming here, so a prize is paid
// once. The rank stays saved until the next StartEvent, so PlayerReward still answers for the
// result screen.
void RaceEventController::EndCurrentMatch() {
    SetEventStarted(false);
    if (const RewardData* reward = PlayerReward())
        reward_.resources.ReceiveResourceReward(*reward, false, false);
}

void RaceEventController::LoadBotsData() {
    lastPlayerProgressTime_ = uses_.progress.save.GetDateValue(SaveKey::RACE_EVENT_LAST_PLAYER_PROGRESS_TIME);
    for (int i = 0; i < kRaceBots; ++i) {
        // The match may have been saved under another configuration.
        RaceEventBotData& bot = botsData_[i] = uses_.progress.save.GetRaceEventBotData(i);
        // This indexes botConfigs on each draw: with five configurations, a saved 6 becomes 4.
        bot.configId = std::clamp<int>(bot.configId, 0, std::ssize(config_.botConfigs) - 1);
        bot.level = std::clamp(bot.level, 0, config_.levelsRequired);
        bot.lastDisplayLevel = std::clamp(bot.lastDisplayLevel, 0, config_.levelsRequired);
        bot.rank = std::clamp(bot.rank, 0, kRaceLanes);
    }
}

void RaceEventController::SaveBotsData() {
    for (int i = 0; i < kRaceBots; ++i)
        uses_.progress.save.SetRaceEventBotData(i, botsData_[i]);
}

} // namespace brivane
