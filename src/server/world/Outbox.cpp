/*
 * Keeps a list of open sessions and a queue of framed packets, which reach a session's output only
 * on `Deliver`. The queue holds plain pointers, so a session must live until its packets are
 * delivered or discarded.
 */
#include "server/world/Outbox.h"

namespace brivane {

std::shared_ptr<Session> Outbox::OpenSession() {
    std::erase_if(sessions_, [](const auto& session) { return session.expired(); });
    const auto session = std::make_shared<Session>();
    sessions_.push_back(session);
    return session;
}

std::vector<int> Outbox::PlayersOnline() const {
    // The set gives a player with two connections one entry.
    std::set<int> players;
    for (const auto& entry : sessions_)
        if (const auto session = entry.lock(); session && session->player != 0)
            players.insert(session->player);
    return {players.begin(), players.end()};
}

void Outbox::Send(Session& session, const CPacket& packet) {
    if (packet.IsOverfull())
        throw std::length_error("an answer does not fit its frame");
    held_.emplace_back(&session, packet.Frame());
}

void Outbox::SendTo(int player, const CPacket& packet) {
    for (const auto& entry : sessions_)
        if (const auto session = entry.lock(); session && session->player == player)
            Send(*session, packet);
}

void Outbox::Deliver() {
    // The queue is emptied first and read in order.
    for (const auto& [session, frame] : std::exchange(held_, {}))
        session->output += frame;
}

} // namespace brivane
