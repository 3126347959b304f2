#pragma once

#include "engine/Scope.h"
#include "net/account/ReportsOnLink.h"

#include <cstdint>
#include <deque>

namespace brivane {

class CPacketHandler;
class CSocket;
class LoginLoop;
class Random;
class SaveLoadGameData;
class Scheduler;
class UserController;

/// Brings every won level to the server, however long it takes. A win waits in the save until the server
/// answers its report. Each is known by an identity drawn when it is won, which no restored or copied save
/// can draw again, so that a server that counts each identity once may hear a report twice.
///
/// A report written to a link that was lost before its answer is in doubt: it goes again only to a server
/// that says it counts each identity once. To any other it counts as heard, since a win counted twice is
/// worse than one a lost link took.
class WinReports {
public:
    /// Reports in flight at once, which the system's send buffer holds; the next go when all are answered.
    static constexpr int kWindow = 128;
    /// The most that wait; past it the oldest is given up.
    static constexpr std::size_t kMostWaiting = 100'000;

    struct Uses {
        Scheduler& scheduler;
        SaveLoadGameData& save;
        const UserController& user;
        CSocket& socket;
        CPacketHandler& packets;
        LoginLoop& login;
        /// Draws each win's identity.
        Random& identities;
    };

    explicit WinReports(const Uses& uses);

    void Add(int levelMode);
    /// A report that names no win, as the test panel sends: a server counts it each time it hears it.
    void AddUnnamed();
    int WaitingCount() const { return static_cast<int>(waiting_.size()); }

private:
    struct Win {
        std::int64_t identity = 0;
        int levelMode = 0;
        /// Written to a link, and not answered yet.
        bool isSent = false;
        /// Answered on this link; gone from the save at the next write.
        bool isAnswered = false;
        /// The number and tag an older build gave it, which a server may have counted it by.
        int legacyNumber = 0;
        std::int64_t legacyTag = 0;
    };

    void OnLoggedIn();
    void OnLoggedOut();
    void SendWindow();
    /// Writes to the link what `SendWindow` marked as sent.
    void WriteWindow();
    void OnAnswered(std::int64_t named);
    void Confirm(std::int64_t identity);
    /// After a window's answers.
    void SaveWindow();
    void DropAnswered();
    void Load();
    void Save();

    const Uses uses_;
    std::deque<Win> waiting_;
    /// Marked as sent and not written yet, oldest first.
    std::deque<Win> unwritten_;
    TaskHandle writing_;
    /// Of this window, sent on this link and not answered yet.
    int inFlight_ = 0;
    /// Every report written to this link, the test panel's too, for the answers that name none.
    ReportsOnLink onLink_;
    /// Whether the server of the last login said that it counts each identity once.
    bool countsEachWinOnce_ = false;
    double lastSaveTime_ = 0;
    /// Answers the save does not know of yet.
    bool isSaveBehind_ = false;
    Scope scope_;
};

} // namespace brivane
