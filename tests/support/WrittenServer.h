#pragma once

#include "net/connection/SocketHandle.h"
#include "net/protocol/FrameCutter.h"
#include "support/TestServer.h"

#include <list>

namespace brivane {

/// A game server that answers only as the protocol is written, and has none of our stand-in's habits: a
/// registration gets no login after it, a won level and a profile only an i32 result, and a request it does
/// not know no answer at all. It counts every report of a won level it hears.
class WrittenServer : public PolledServer {
public:
    /// Serves `game`, which must not be running yet.
    explicit WrittenServer(GameHarness& game);
    ~WrittenServer() override;
    void Serve(GameHarness& game) override;

    void Poll(std::chrono::milliseconds patience) override;
    bool HasAllArrived(std::uint16_t port, std::size_t bytesSent, std::size_t bytesReceived) const override;
    std::vector<CPacket> Requests(int messageId) const override;
    int CountedWins(int player) override { return reports_[player]; }

private:
    struct Peer {
        SocketHandle socket;
        std::uint16_t port = 0;
        FrameCutter cutter;
        std::string output;
        std::size_t bytesReceived = 0;
        std::size_t bytesSent = 0;
        int player = 0;
        bool isLost = false;
    };
    struct Account {
        QString password;
        QString name;
    };

    void Read(Peer& peer);
    void Answer(Peer& peer, CPacket request);

    SocketHandle listener_;
    std::list<Peer> peers_;
    std::map<int, Account> accounts_;
    std::map<int, int> reports_;
    std::vector<CPacket> requests_;
};

} // namespace brivane
