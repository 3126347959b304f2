#pragma once

#include "net/protocol/CPacket.h"

#include <memory>
#include <vector>

namespace brivane {

/// One client's stay on the server.
struct Session {
    /// The player it speaks for: 0 until its registration or login.
    int player = 0;
    /// Once a login is accepted; a registration alone does not log in.
    bool isLoggedIn = false;
    /// Frames that have yet to go on the wire.
    std::string output;
    /// The connection is to be closed once `output` is sent.
    bool isEnding = false;
};

/// Holds messages back until the change that they tell of has been saved.
class Outbox {
public:
    /// The session lasts for as long as the caller keeps it.
    std::shared_ptr<Session> OpenSession();
    std::vector<int> PlayersOnline() const;

    void Send(Session& session, const CPacket& packet);
    /// Lost on a player who is offline.
    void SendTo(int player, const CPacket& packet);

    void Deliver();
    void Discard() { held_.clear(); }

private:
    std::vector<std::weak_ptr<Session>> sessions_;
    std::vector<std::pair<Session*, std::string>> held_;
};

} // namespace brivane
