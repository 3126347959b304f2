/*
 * Runs the daily cycle from a start time kept in the save. Start begins the timing at once or
 * polls until the level is reached; Timing then catches up on days missed while the game was
 * closed and starts a one-second Countdown. Both end a cycle through ResetDaily, which clears the
 * claims and refreshes the popup and the button. Every read of the start goes through ReadStart,
 * which also repairs what it finds.
 */
#include "home/daily/DailyRewardManager.h"

#include "framework/bus/EventManager.h"
#include "framework/config/ConfigNode.h"
#include "framework/requests/HomeRequests.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/scenes/SceneController.h"
#include "framework/text/TimeUtils.h"
#include "framework/user/UserController.h"

#include <QDateTime>
#include <QLocale>

namespace brivane {

namespace {

using SavedKeys::kDailyRewardTimer;
using SavedKeys::kHideDailyRewardButton;

constexpr std::chrono::days kCycle{1};
constexpr float kPopupDelay = 2;

/// The start is saved as a count of these since the year 1.
using Ticks = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;

// Refuses text that is not a whole number, a negative count and one past the last date, so the
// addition below stays in range. 10,000,000 ticks make one second; what is finer than a TimeSpan
// is rounded down.
std::optional<DateTime> ParseTicks(const QString& text) {
    bool isNumber = false;
    const Ticks ticks{text.toLongLong(&isNumber)};
    if (!isNumber || ticks < Ticks::zero() || ticks > kMaxDate - kMinDate)
        return std::nullopt;
    return kMinDate + std::chrono::floor<TimeSpan>(ticks);
}

// Tries the fixed formats first, because the system's short format depends on the device's locale.
std::optional<DateTime> ParseDate(const QString& text) {
    for (const QString& format : {QString(TimeUtils::kSavedDateFormat), QString("yyyy-MM-dd HH:mm:ss")})
        if (const auto date = TimeUtils::Parse(text, format))
            return date;
    const QDateTime local = QLocale::system().toDateTime(text, QLocale::ShortFormat);
    if (!local.isValid())
        return std::nullopt;
    // The date and time are relabelled as UTC, not converted: 09:00 stays 09:00 whatever the
    // device's time zone.
    return DateTime{TimeSpan{QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch()}};
}

} // namespace

// The popup's constructor reads the tiers through Data(), so `data_` has to be declared, and so
// built, before `popup_`.
DailyRewardManager::DailyRewardManager(const ViewServices& view, const ProgressServices& progress,
                                       const DailyRewardMilestone::Uses& rows, const SceneController& scenes,
                                       HomeRequests& home, NotificationManager& toasts)
    : progress_(progress),
      scenes_(scenes),
      home_(home),
      data_(ConfigNode::Load("config/daily_reward.json"), rows.playerData),
      popup_(view, rows, toasts, *this),
      menuButton_(view, progress.homeMenu, "DailyRewardMenuButton", "art/home/daily_reward",
                  {MenuSide::Left, 0}),
      scope_(view.scheduler) {
    menuButton_.SetCaption("Daily");
    scope_.Listen(menuButton_.Clicked, [this] { ShowPanel(); });
    rows.bus.AddListener<DailyRewardUpdateButtonInLobbyEvent>(scope_, [this](auto&) { UpdateButton(); });
    // The last tier's claim sends this; ResetDaily clears the flag again for the next cycle.
    rows.bus.AddListener<DailyRewardHideButtonInLobbyEvent>(scope_, [this](const auto& event) {
        progress_.save.SetBoolValue(kHideDailyRewardButton, event.isHide);
    });
}

void DailyRewardManager::Start() {
    if (IsUnlocked())
        Timing();
    else
        scope_.Start(WaitForUnlock());
}

void DailyRewardManager::UpdateButton() {
    const int unclaimed = data_.RewardsNotReceived();
    menuButton_.SetBadge(QString::number(unclaimed));
    menuButton_.SetActive(unclaimed > 0 && progress_.user.CurrentLevel() >= LEVEL_UNLOCK);
}

bool DailyRewardManager::IsUnlocked() const {
    return progress_.user.CurrentLevel() > LEVEL_UNLOCK;
}

Routine DailyRewardManager::WaitForUnlock() {
    while (!IsUnlocked())
        co_await Seconds(1);
    // Comes before the popup is queued, so the flags and the time left are ready when it opens.
    Timing();
    home_.QueuePopup(UITypeEvent::UIDailyReward);
    UpdateButton();
}

void DailyRewardManager::Timing() {
    const DateTime start = ReadStart();
    // A cycle that ended while the game was closed keeps its time of day.
    if (const auto elapsed = std::chrono::floor<std::chrono::days>(progress_.clock.Now() - start);
        elapsed >= kCycle) {
        // Whole days are added: a start on Monday 09:00 read on Wednesday 15:00 gives 2 days, so
        // the new start is Wednesday 09:00 with 18 hours left.
        SaveStart(start + elapsed);
        ResetDaily();
        scope_.Start(RequestPopup());
    }
    data_.Init();
    // Called once directly so that the time left is known now and not a second later.
    Countdown();
    scope_.Every(1, [this] { Countdown(); });
}

void DailyRewardManager::Countdown() {
    const DateTime start = ReadStart();
    const DateTime now = progress_.clock.Now();
    timing_ = start + kCycle - now;
    if (timing_ > TimeSpan::zero())
        return;
    // A cycle that ends during play restarts from this moment, unlike the whole-day step in
    // Timing.
    SaveStart(now);
    // Set before ResetDaily, whose popup update reads it through TimeLeft and would otherwise show
    // the spent time.
    timing_ = kCycle;
    ResetDaily();
}

Routine DailyRewardManager::RequestPopup() {
    // Timing may run while a scene is loading, so the popup waits for that to finish.
    co_await Until([this] { return !scenes_.IsLoading(); });
    home_.QueuePopup(UITypeEvent::UIDailyReward);
    home_.RunInturnAnimItems(kPopupDelay);
}

void DailyRewardManager::ResetDaily() {
    // Must come first, as the popup and the button below are worked out from the cleared claims.
    data_.ResetReward();
    progress_.save.SetBoolValue(kHideDailyRewardButton, false);
    popup_.UpdateUI();
    UpdateButton();
}

DateTime DailyRewardManager::ReadStart() {
    const QString text = progress_.save.GetStringValue(kDailyRewardTimer);
    const DateTime now = progress_.clock.Now();
    const std::optional<DateTime> ticks = ParseTicks(text);
    // Text that neither parser can read starts a fresh cycle now.
    const DateTime start = ticks ? *ticks : ParseDate(text).value_or(now);
    // Later than any clock the game has seen, it would hold the next reward back until that day: its cycle is
    // taken as over instead.
    if (start > now + SaveLoadGameData::kClockGrace) {
        SaveStart(now - kCycle);
        return now - kCycle;
    }
    // A start that was not in ticks is written back in ticks, so later reads take the first
    // parser. It also fixes a start of "now", which would otherwise move with each read.
    if (!ticks)
        SaveStart(start);
    return start;
}

void DailyRewardManager::SaveStart(DateTime start) {
    progress_.save.SetStringValue(kDailyRewardTimer, QString::number(Ticks(start - kMinDate).count()));
}

} // namespace brivane
