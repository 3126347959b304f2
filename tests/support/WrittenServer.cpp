/*
 * Runs a small protocol server on a loopback socket, without a thread. Each Poll waits for
 * activity, then reads and answers requests, sends what it can, drops lost links and accepts at
 * most one new one. Answers are queued in the peer's output, and the byte counts kept beside it
 * let HasAllArrived tell when the game and the server have caught up. Accounts, requests and win
 * reports outlive the link they came by, so a game can reconnect and log in again.
 */
#include "support/WrittenServer.h"

#include "server/LocalServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace brivane {

namespace {

constexpr int kFirstPlayer = 500'001;
constexpr int kNoSeason = -1;

} // namespace

WrittenServer::WrittenServer(GameHarness& game) : listener_(ListenOnLoopback(0)) {
    // The listener is already open here, so the port it was given can be registered and passed to
    // the game.
    Register(listener_.LocalPort());
    Serve(game);
}

WrittenServer::~WrittenServer() = default;

void WrittenServer::Serve(GameHarness& game) {
    game.options.server = {"127.0.0.1", listener_.LocalPort()};
    // This server offers no country lookup, so an address left from elsewhere must not be used.
    game.options.geoLocationUrl.clear();
}

void WrittenServer::Poll(std::chrono::milliseconds patience) {
    // POLLOUT is asked for only when there is output. An idle socket is nearly always writable, so
    // asking each time would end the wait at once and make `patience` useless.
    std::vector<pollfd> watched{{listener_.Get(), POLLIN}};
    for (const Peer& peer : peers_)
        watched.push_back(
            {peer.socket.Get(), static_cast<short>(POLLIN | (peer.output.empty() ? 0 : POLLOUT))});
    poll(watched.data(), watched.size(), static_cast<int>(patience.count()));

    // The results of poll are not consulted: each peer is tried in turn, and MSG_DONTWAIT makes an
    // idle one return at once.
    for (Peer& peer : peers_) {
        Read(peer);
        if (peer.output.empty())
            continue;
        // The system may take only part of the output; the rest stays queued for the next round.
        // MSG_NOSIGNAL turns a closed link into an error return instead of a signal that would end
        // the test program.
        const ssize_t count =
            send(peer.socket.Get(), peer.output.data(), peer.output.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) {
            peer.output.erase(0, count);
            peer.bytesSent += count;
        }
    }
    // Lost peers are removed only after the loop, since erasing one inside it would invalidate the
    // iteration.
    peers_.remove_if([](const Peer& peer) { return peer.isLost; });

    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (SocketHandle socket(
            accept4(listener_.Get(), reinterpret_cast<sockaddr*>(&address), &size, SOCK_CLOEXEC));
        socket) {
        socket.SendWithoutDelay();
        // The port is the game's end of the link, converted from network byte order, and is what
        // HasAllArrived searches by.
        peers_.push_back({.socket = std::move(socket), .port = ntohs(address.sin_port)});
    }
}

void WrittenServer::Read(Peer& peer) {
    const ssize_t count =
        recv(peer.socket.Get(), peer.cutter.Room().data(), peer.cutter.Room().size(), MSG_DONTWAIT);
    // A count of 0 means that the game closed the link. EAGAIN and EINTR only mean that nothing
    // was read this time, so the peer is kept.
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
        peer.isLost = true;
    if (count <= 0)
        return;
    peer.cutter.Commit(count);
    peer.bytesReceived += count;
    // One read may bring several packets or only part of one, so complete packets are taken until
    // none is left. An exception while cutting or answering costs this peer its link and does not
    // reach the test.
    try {
        while (std::optional<CPacket> packet = peer.cutter.GetPacketFromBuffer())
            Answer(peer, std::move(*packet));
    } catch (const std::exception&) {
        peer.isLost = true;
    }
}

void WrittenServer::Answer(Peer& peer, CPacket request) {
    // Recorded before the switch, so Requests also returns those that get no answer.
    requests_.push_back(request);
    switch (request.Id()) {
    case MT_HEART_BEAT:
        peer.output += CPacket(MT_HEART_BEAT).Frame();
        break;
    case MT_AUTO_REGISTER: {
        // Accounts are not removed, so the numbers stay unique: the first player is 500001 with
        // the password "pw500001", the second 500002.
        const int player = kFirstPlayer + static_cast<int>(accounts_.size());
        const QString name = request.ReadStringAt(CCommon::MAX_USERNAME_LENGTH, CCommon::REAL_NAME_LENGTH);
        const Account& account = accounts_[player] = {"pw" + QString::number(player), name};
        peer.player = player;
        peer.output += CPacket(MT_AUTO_REGISTER)
                           .WriteInt(ResultCode::kAccepted)
                           .WriteString(QString::number(player), CCommon::MAX_USERNAME_LENGTH)
                           .WriteString(account.password, CCommon::ISSUED_PASSWORD_LENGTH)
                           .WriteString(account.name, CCommon::REAL_NAME_LENGTH)
                           .Frame();
        break;
    }
    case MT_LOGIN: {
        const int player = request.ReadString(CCommon::MAX_USERNAME_LENGTH).toInt();
        const QString password = request.ReadString(CCommon::MAX_PASSWORD_LENGTH);
        const auto account = accounts_.find(player);
        // An unknown number and a wrong password get the same result. Text that is not a number
        // becomes 0, which is no account, since numbering starts at 500001.
        if (account == accounts_.end() || account->second.password != password) {
            peer.output += CPacket(MT_LOGIN_RESULT).WriteInt(ResultCode::kUnknownAccount).Frame();
            break;
        }
        // Later reports on this link are counted for this player.
        peer.player = player;
        CPacket answer(MT_LOGIN_RESULT);
        answer.WriteInt(ResultCode::kAccepted)
            .WriteString(QString::number(player), CCommon::MAX_USERNAME_LENGTH)
            .WriteString(account->second.name, CCommon::REAL_NAME_LENGTH)
            .WriteInt(0)
            .WriteString("", CCommon::COUNTRY_LENGTH);
        for (int field = 0; field < 6; ++field)
            answer.WriteInt(0);
        peer.output += answer.WriteInt(kNoSeason).Frame();
        break;
    }
    case MT_UPDATE_PROFILE:
        peer.output += CPacket(MT_UPDATE_PROFILE).WriteInt(ResultCode::kAccepted).Frame();
        break;
    case MT_USER_COMPLETE_LEVEL:
        // Reports are counted without looking for repeats, so a level sent twice makes CountedWins
        // return 2.
        ++reports_[peer.player];
        peer.output += CPacket(MT_USER_COMPLETE_LEVEL).WriteInt(ResultCode::kAccepted).Frame();
        break;
    default:
        break;
    }
}

bool WrittenServer::HasAllArrived(std::uint16_t port, std::size_t bytesSent,
                                  std::size_t bytesReceived) const {
    const auto peer = std::ranges::find(peers_, port, &Peer::port);
    // A peer that has been dropped or not yet accepted counts as not arrived, so the exchange
    // keeps polling until the link is taken in.
    return peer != peers_.end() && peer->output.empty() && peer->bytesReceived == bytesSent &&
           peer->bytesSent == bytesReceived;
}

std::vector<CPacket> WrittenServer::Requests(int messageId) const {
    std::vector<CPacket> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const CPacket& packet) { return packet.Id() == messageId; });
    return found;
}

} // namespace brivane
