#pragma once

#include "engine/Scope.h"

#include <cstdint>
#include <vector>

namespace brivane {

class CPacketHandler;
class LoginLoop;
struct Services;

/// Brings every won level to the server, however long it takes. A win waits in the save until the server
/// confirms it, and is sent again after each login until then. Each carries a number of its own, which the
/// server remembers with this save's tag, so that a report sent again after an unanswered one is counted
/// once, and a new install, whose numbers start again at 1, is not taken for the old one.
class WinReports {
public:
    WinReports(Services& services, CPacketHandler& packets, LoginLoop& login);

    void Add(int levelMode);
    int WaitingCount() const { return static_cast<int>(waiting_.size()); }

private:
    struct Win {
        int number = 0;
        int levelMode = 0;
    };

    void SendAll();
    void Send(const Win& win);
    void Confirm(int number);
    void LoadCount();
    void Load();
    void Save();

    Services& services_;
    CPacketHandler& packets_;
    std::vector<Win> waiting_;
    std::int64_t tag_ = 0;
    Scope scope_;
};

} // namespace brivane
