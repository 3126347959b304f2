#include "net/account/WinReports.h"

#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"
#include "net/account/LoginLoop.h"
#include "net/connection/CSocket.h"
#include "net/messages/CPacketHandler.h"
#include "net/protocol/NetLog.h"
#include "net/protocol/WinIdentity.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <unordered_set>

namespace brivane {

using SavedKeys::kUnreportedWins;

namespace {

bool IsInt(const nlohmann::json& value) {
    return value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

bool IsLong(const nlohmann::json& value) {
    return value.is_number_integer() && (value.is_number_unsigned() || value.get<std::int64_t>() >= 0) &&
           value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
}

void Append(std::string& text, std::int64_t value) {
    std::array<char, 24> digits{};
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
}

} // namespace

WinReports::WinReports(const Uses& uses) : uses_(uses), scope_(uses.scheduler) {
    Load();
    scope_.Listen(uses.login.LoggedIn, [this] { OnLoggedIn(); });
    scope_.Listen(uses.login.LoggedOut, [this] { OnLoggedOut(); });
    scope_.Listen(uses.socket.Connected, [this](ConnectType) { onLink_.Forget(); });
    scope_.Listen(uses.socket.Disconnected, [this] { onLink_.Forget(); });
    scope_.Listen(uses.packets.account.WinCountingTold,
                  [this](bool countsOnce) { countsEachWinOnce_ = countsOnce; });
    scope_.Listen(uses.packets.account.LevelReported, [this](std::int64_t named) { OnAnswered(named); });
}

void WinReports::Add(int levelMode) {
    // Below the level that opens the link the player has no account to count for, and keeping those wins
    // would flood the first login with hundreds of reports.
    if (!uses_.user.IsLoginUnlocked())
        return;
    std::int64_t identity = 0;
    while (identity == 0)
        identity = static_cast<std::int64_t>(uses_.identities.Next() >> 1);
    waiting_.push_back({.identity = identity, .levelMode = levelMode});
    if (waiting_.size() > kMostWaiting && !(waiting_.front().isSent && uses_.user.IsLogined)) {
        qCWarning(netLog, "A won level waited too long for the server and is given up");
        waiting_.pop_front();
    }
    SendWindow();
    Save();
}

void WinReports::AddUnnamed() {
    onLink_.Written(0);
    uses_.packets.RequestUserCompleteLevel(0);
}

void WinReports::OnLoggedIn() {
    inFlight_ = 0;
    DropAnswered();
    if (countsEachWinOnce_) {
        for (Win& win : waiting_)
            win.isSent = false;
    } else if (const auto inDoubt = std::erase_if(waiting_, [](const Win& win) { return win.isSent; });
               inDoubt > 0) {
        qCInfo(netLog, "%zu won levels sent on a lost link are taken as heard", inDoubt);
    }
    SendWindow();
    Save();
}

void WinReports::OnLoggedOut() {
    // What is still in flight stays sent, in doubt; what never went out whole is known unheard.
    inFlight_ = 0;
    writing_.Stop();
    for (const Win& unwritten : unwritten_) {
        if (const auto win = std::ranges::find(waiting_, unwritten.identity, &Win::identity);
            win != waiting_.end())
            win->isSent = false;
    }
    if (!std::exchange(unwritten_, {}).empty() || isSaveBehind_ ||
        std::ranges::any_of(waiting_, &Win::isAnswered))
        Save();
}

void WinReports::SendWindow() {
    if (!uses_.user.IsLogined || inFlight_ > 0)
        return;
    DropAnswered();
    for (Win& win : waiting_) {
        if (std::ssize(unwritten_) == kWindow)
            break;
        if (win.isSent)
            continue;
        win.isSent = true;
        unwritten_.push_back(win);
    }
    inFlight_ = static_cast<int>(unwritten_.size());
    if (countsEachWinOnce_)
        return WriteWindow();
    // Any other server hears the window only once the frame has put it in the save as sent, so that a kill
    // meanwhile loses those reports rather than have them counted again.
    writing_ = scope_.After(
        0, [this] { WriteWindow(); }, Clock::Real);
}

void WinReports::WriteWindow() {
    while (!unwritten_.empty()) {
        const Win& win = unwritten_.front();
        // A write that fails logs out at once, and the rest of the window, this one with it, stays unsent.
        onLink_.Written(win.identity);
        uses_.packets.RequestUserCompleteLevel(win.levelMode, win.identity, win.legacyNumber, win.legacyTag);
        if (!unwritten_.empty())
            unwritten_.pop_front();
    }
}

void WinReports::OnAnswered(std::int64_t named) {
    if (const std::int64_t identity = onLink_.Answered(named); identity != 0)
        Confirm(identity);
}

void WinReports::Confirm(std::int64_t identity) {
    const auto win = std::ranges::find(waiting_, identity, &Win::identity);
    if (win == waiting_.end() || win->isAnswered)
        return;
    win->isAnswered = true;
    if (win->isSent && inFlight_ > 0)
        --inFlight_;
    // One write for the whole window, rather than one for each answer.
    if (inFlight_ == 0) {
        SendWindow();
        SaveWindow();
    }
}

void WinReports::SaveWindow() {
    // A server that counts each identity once may hear a report again, so a long list need not be written
    // after every window; for any other, what was sent must be in the save before its answer can come.
    constexpr double kLeastSecondsApart = 1;
    if (!countsEachWinOnce_ || waiting_.size() <= kWindow ||
        uses_.scheduler.RealTime() - lastSaveTime_ >= kLeastSecondsApart)
        Save();
    else
        isSaveBehind_ = true;
}

void WinReports::DropAnswered() {
    std::erase_if(waiting_, [](const Win& win) { return win.isAnswered; });
}

void WinReports::Load() {
    const QString text = uses_.save.GetStringValue(kUnreportedWins);
    if (text.isEmpty())
        return;
    const nlohmann::json list = nlohmann::json::parse(text.toStdString(), nullptr, false);
    if (!list.is_array()) {
        qCWarning(netLog, "Unreadable unreported wins dropped: %s", qUtf8Printable(text.left(200)));
        return;
    }
    std::unordered_set<std::int64_t> identities;
    const auto keep = [&](const Win& win) {
        if (identities.insert(win.identity).second)
            waiting_.push_back(win);
    };
    for (const nlohmann::json& entry : list) {
        if (entry.is_object()) {
            const auto field = [&](const char* name) { return entry.value(name, nlohmann::json()); };
            if (IsLong(field("id")) && field("id") != 0 && IsInt(field("mode")) &&
                (!entry.contains("sent") || field("sent").is_boolean()) &&
                (!entry.contains("number") || IsInt(field("number"))) &&
                (!entry.contains("tag") || IsLong(field("tag"))))
                keep({.identity = field("id").get<std::int64_t>(),
                      .levelMode = field("mode").get<int>(),
                      .isSent = entry.value("sent", false),
                      .legacyNumber = entry.value("number", 0),
                      .legacyTag = entry.value("tag", std::int64_t{0})});
        } else if (entry.is_array() && (entry.size() == 2 || (entry.size() == 3 && IsLong(entry[2]))) &&
                   IsInt(entry[0]) && IsInt(entry[1]) && entry[0] != 0) {
            // Numbered by an older build, which sent it again after each login: as unsent, it is still
            // reported to any server. One saved before wins had tags keeps tag 0.
            const std::int64_t tag = entry.size() == 3 ? entry[2].get<std::int64_t>() : 0;
            const int number = entry[0].get<int>();
            keep({.identity = LegacyWinIdentity(tag, number),
                  .levelMode = entry[1].get<int>(),
                  .legacyNumber = number,
                  .legacyTag = tag});
        }
    }
    while (waiting_.size() > kMostWaiting)
        waiting_.pop_front();
}

void WinReports::Save() {
    isSaveBehind_ = false;
    lastSaveTime_ = uses_.scheduler.RealTime();
    DropAnswered();
    if (waiting_.empty())
        return uses_.save.DeleteValue(kUnreportedWins);
    // Written by hand: with a long list this runs once per window, and a general writer is several times
    // slower.
    std::string text = "[";
    text.reserve(waiting_.size() * 48);
    for (const Win& win : waiting_) {
        text += R"({"id":)";
        Append(text, win.identity);
        text += R"(,"mode":)";
        Append(text, win.levelMode);
        if (win.isSent)
            text += R"(,"sent":true)";
        if (win.legacyNumber != 0) {
            text += R"(,"number":)";
            Append(text, win.legacyNumber);
            text += R"(,"tag":)";
            Append(text, win.legacyTag);
        }
        text += "},";
    }
    text.back() = ']';
    uses_.save.SetStringValue(kUnreportedWins, QString::fromStdString(text));
}

} // namespace brivane
