#pragma once

#include "server/world/ClanChatRoom.h"

namespace brivane {

/// One message from a client, and what its handler needs to answer it.
struct Request {
    int Player() const { return session.player; }
    /// 0 for none.
    int Clan() const { return world.ClanOf(Player()); }
    /// Reads a clan's id, and gives 0 unless the player is a member of that clan.
    int ReadOwnClan() const;
    /// Cuts a longer text short, so that whatever repeats it still fits a frame.
    QString ReadText(int maxLength) const;

    /// An empty packet with the request's id.
    CPacket Answer() const { return CPacket(packet.Id()); }
    void Reply(const CPacket& answer) const { outbox.Send(session, answer); }
    void ReplyResult(bool isAccepted) const {
        Reply(Answer().WriteInt(isAccepted ? ResultCode::kAccepted : ResultCode::kRefused));
    }

    World& world;
    ClanChatRoom& chat;
    Outbox& outbox;
    Session& session;
    CPacket& packet;
};

/// By message id.
using Routes = std::map<int, void (*)(const Request&)>;

Routes AccountRoutes();
Routes ClanRoutes();
Routes ClanChatRoutes();
Routes ClanEventRoutes();
Routes LeaderboardRoutes();
Routes MailRoutes();

} // namespace brivane
