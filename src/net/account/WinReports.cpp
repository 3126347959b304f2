#include "net/account/WinReports.h"

#include "engine/Random.h"
#include "framework/Services.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/UserController.h"
#include "net/account/LoginLoop.h"
#include "net/messages/CPacketHandler.h"
#include "net/protocol/NetLog.h"

#include <nlohmann/json.hpp>

namespace brivane {

using SavedKeys::kLastWinNumber;
using SavedKeys::kUnreportedWins;
using SavedKeys::kWinNumberTag;

WinReports::WinReports(Services& services, CPacketHandler& packets, LoginLoop& login)
    : services_(services), packets_(packets), scope_(services.scheduler) {
    Load();
    LoadCount();
    scope_.Listen(login.LoggedIn, [this] { SendAll(); });
    scope_.Listen(packets.account.LevelReported, [this](int number) { Confirm(number); });
}

void WinReports::Add(int levelMode) {
    // Below the level that opens the link the player has no account to count for, and keeping those wins
    // would flood the first login with hundreds of reports.
    if (!services_.user.IsLoginUnlocked())
        return;
    SaveLoadGameData& save = services_.save;
    const Win win{.number = save.GetIntValue(kLastWinNumber) + 1, .levelMode = levelMode, .tag = tag_};
    save.SetIntValue(kLastWinNumber, win.number);
    waiting_.push_back(win);
    Save();
    if (services_.user.IsLogined)
        Send(win);
}

void WinReports::SendAll() {
    for (const Win& win : waiting_)
        Send(win);
}

void WinReports::Send(const Win& win) {
    packets_.RequestUserCompleteLevel(win.levelMode, win.number, win.tag);
}

void WinReports::Confirm(int number) {
    // 0 answers a report without a number, such as the test panel's, which is none of ours.
    if (number > 0 && std::erase_if(waiting_, [number](const Win& win) { return win.number <= number; }) > 0)
        Save();
}

void WinReports::LoadCount() {
    SaveLoadGameData& save = services_.save;
    bool isNumber = false;
    tag_ = save.GetStringValue(kWinNumberTag).toLongLong(&isNumber);
    const int last = save.GetIntValue(kLastWinNumber, -1);
    if (!isNumber || tag_ <= 0 || last < 0 || last == std::numeric_limits<int>::max()) {
        // A fresh save numbers its wins from 1 again, and so does one whose count is lost; a tag of their
        // own keeps those wins from being taken for ones the server has already counted under the old
        // tag, which the waiting wins keep. A fork leaves play's draws as they were.
        tag_ = static_cast<std::int64_t>(services_.random.Fork().Next() >> 2) + 1;
        save.SetStringValue(kWinNumberTag, QString::number(tag_));
        save.SetIntValue(kLastWinNumber, 0);
    }
    // A new win must lie above every waiting one, which a confirmation of it would otherwise clear.
    for (const Win& win : waiting_) {
        if (win.number > save.GetIntValue(kLastWinNumber) && win.number < std::numeric_limits<int>::max())
            save.SetIntValue(kLastWinNumber, win.number);
    }
}

void WinReports::Load() {
    const QString text = services_.save.GetStringValue(kUnreportedWins);
    if (text.isEmpty())
        return;
    const nlohmann::json list = nlohmann::json::parse(text.toStdString(), nullptr, false);
    if (!list.is_array()) {
        qCWarning(netLog, "Unreadable unreported wins dropped: %s", qUtf8Printable(text));
        return;
    }
    const auto isInt = [](const nlohmann::json& value) {
        return value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
               value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    };
    // A win saved before wins had tags was sent without one, and keeps it so.
    const auto isTag = [](const nlohmann::json& value) {
        return value.is_number_integer() && value.get<std::int64_t>() >= 0;
    };
    for (const nlohmann::json& entry : list) {
        if (entry.is_array() && (entry.size() == 2 || (entry.size() == 3 && isTag(entry[2]))) &&
            isInt(entry[0]) && isInt(entry[1]) && entry[0] != 0)
            waiting_.push_back({.number = entry[0].get<int>(),
                                .levelMode = entry[1].get<int>(),
                                .tag = entry.size() == 3 ? entry[2].get<std::int64_t>() : 0});
    }
}

void WinReports::Save() {
    if (waiting_.empty())
        return services_.save.DeleteValue(kUnreportedWins);
    nlohmann::json list = nlohmann::json::array();
    for (const Win& win : waiting_)
        list.push_back({win.number, win.levelMode, win.tag});
    services_.save.SetStringValue(kUnreportedWins, QString::fromStdString(list.dump()));
}

} // namespace brivane
