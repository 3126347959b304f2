/*
 * Runs a CSocket against a scripted far end that sends exact bytes, and in one test against a
 * LocalServer. The socket's network work happens on another thread, so the tests first wait for
 * its status to change and then tick the scheduler, where ProcessQueue hands over what has arrived
 * to the fixture's listeners. Scheduler time moves only through Step, so timeouts are measured in
 * ticks and not in waiting.
 */
#include "ScriptedPeer.h"
#include "engine/Scheduler.h"
#include "engine/Scope.h"
#include "net/connection/CSocket.h"
#include "support/LogCapture.h"
#include "support/ManualWallClock.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace brivane {
namespace {

using testing::ElementsAre;

class Socket : public testing::Test {
protected:
    Socket() {
        socket.SetEndpoint("127.0.0.1", peer.Port());
        scope.EachPhysicsStep([this] { socket.ProcessQueue(); });
        scope.Listen(socket.PacketReceived,
                     [this](const CPacket& packet) { received.push_back(packet.Id()); });
        scope.Listen(socket.Disconnected, [this] { ++losses; });
    }

    void Connect() {
        socket.StartSocket(ConnectType::CT_NONE);
        peer.Accept();
        ASSERT_TRUE(Eventually([this] { return socket.IsConnected(); }));
    }

    void Deliver(const std::string& bytes) {
        // The total is taken before sending, because the bytes may be counted at once. Waiting for
        // it ensures that the next Step finds them already received.
        const std::size_t total = socket.GetStatus().bytesReceived + bytes.size();
        peer.Send(bytes);
        ASSERT_TRUE(Eventually([&] { return socket.GetStatus().bytesReceived == total; }));
    }

    void Step(double seconds = Scheduler::kPhysicsStep) {
        // Rounded, because a quotient such as 0.1 / kPhysicsStep may fall just below a whole
        // number, and truncation would lose a tick.
        for (long steps = std::lround(seconds / Scheduler::kPhysicsStep); steps > 0; --steps)
            scheduler.Tick(Scheduler::kPhysicsStep);
    }

    LogCapture log;
    ScriptedPeer peer;
    Scheduler scheduler;
    CSocket socket{scheduler};
    Scope scope{scheduler};
    std::vector<int> received;
    int losses = 0;
};

TEST_F(Socket, JoinedAndSplitFramesArriveWholeAndOnePerStep) {
    Connect();
    // Lengths are little-endian and count their own 4 bytes and the id's 4, so 09000000 has one
    // body byte. The third frame claims 0x2000 = 8192 bytes, of which 5 come now and 3 + 8184 in
    // the next delivery.
    Deliver(Bytes("08000000 01000000  09000000 02000000 ff  00200000 03"));
    Step();
    EXPECT_THAT(received, ElementsAre(1));
    Step(0.1);
    EXPECT_THAT(received, ElementsAre(1, 2));

    Deliver(Bytes("000000 _8184  08000000 04000000"));
    Step(0.1);
    EXPECT_THAT(received, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(losses, 0);
}

TEST_F(Socket, AnImpossibleLengthEndsTheConnectionAsSoonAsItIsRead) {
    // In turn 0, 7 (less than the 8 bytes of length and id), 8193 (one above the longest), 9000
    // and all bits set.
    for (const char* length : {"00000000", "07000000", "01200000", "28230000", "ffffffff"}) {
        SCOPED_TRACE(length);
        Connect();
        losses = 0;
        peer.Send(Bytes(length));
        // An empty read means that the connection ended, here before any step has run.
        EXPECT_EQ(peer.Read(1), "");
        Step();
        EXPECT_EQ(losses, 1);
    }
    EXPECT_TRUE(log.Contains("GetPacketFromBuffer"));
}

TEST_F(Socket, AHeartbeatLeftUnansweredByALostConnectionDoesNotCloseTheNext) {
    Connect();
    Step(1.1);
    EXPECT_EQ(peer.Read(8), Bytes("08000000 e7000000"));
    peer.HangUp();
    ASSERT_TRUE(Eventually([this] { return !socket.IsConnected(); }));
    Step(3);

    Connect();
    // This connection's own heartbeat goes out after about 1 second and may wait about 5, hence an
    // end near 6. Had the old wait carried over, the 3 seconds offline would have brought it
    // sooner.
    Step(5.9);
    EXPECT_TRUE(socket.IsConnected());
    Step(0.3);
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_TRUE(log.Contains("connect timeout"));
}

TEST_F(Socket, ALinkThatIsReceivingIsAliveWhileTheHeartbeatsAnswerWaitsBehindOthers) {
    Connect();
    Step(1.1);
    EXPECT_EQ(peer.Read(8), Bytes("08000000 e7000000"));
    for (int second = 0; second < 10; ++second) {
        Deliver(Bytes("08000000 05000000"));
        Step(1);
    }
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_FALSE(log.Contains("connect timeout"));
    EXPECT_EQ(received.size(), 10u);

    Step(5.1);
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_TRUE(log.Contains("connect timeout"));
}

TEST_F(Socket, SendingNeverWaitsAndNeverThrows) {
    const CPacket largest = CPacket(1).WriteString("", CCommon::MAX_BODY_LENGTH);
    socket.Send(largest);
    // Without a connection the loss is reported inside Send, with no step needed.
    EXPECT_EQ(std::exchange(losses, 0), 1);

    Connect();
    socket.Send(CPacket(largest).WriteString("", 1));
    EXPECT_TRUE(log.TakeError("too long"));
    EXPECT_EQ(socket.GetStatus().bytesSent, 0u);

    // The peer reads nothing, so the system's buffers fill up.
    while (losses == 0)
        socket.Send(largest);
    EXPECT_GT(socket.GetStatus().bytesSent, 0u);
    EXPECT_FALSE(socket.IsConnected());
}

TEST_F(Socket, ARefusedConnectionIsReported) {
    bool hasFailed = false;
    scope.Listen(socket.ConnectFailed, [&] { hasFailed = true; });
    // The temporary peer closes its listener at the end of this statement, so nothing listens on
    // the port.
    const std::uint16_t closedPort = ScriptedPeer().Port();
    socket.SetEndpoint("localhost", closedPort);
    socket.StartSocket(ConnectType::CT_LOGIN);
    EXPECT_TRUE(Eventually([&] {
        socket.ProcessQueue();
        return hasFailed;
    }));
}

// Above all for the thread sanitizer.
TEST_F(Socket, SurvivesBeingDroppedFromEitherEndAtAnyStage) {
    constexpr std::size_t kRegistrationLength = 49;
    constexpr std::size_t kLoginLength = 184;
    const QTemporaryDir folder;
    const ManualWallClock clock;
    for (int run = 0; run < 3; ++run) {
        LocalServer server(folder.path(), 0, clock);
        server.StartThread();
        socket.SetEndpoint("127.0.0.1", server.Port());
        for (int round = 0; round < 20; ++round) {
            CSocket abandoned(scheduler);
            abandoned.SetEndpoint("127.0.0.1", server.Port());
            abandoned.StartSocket(ConnectType::CT_NONE);

            socket.Restart();
            ASSERT_TRUE(Eventually([this] { return socket.IsConnected(); }));
            // Whole, as the server answers nothing less, and with every field empty.
            const bool isRegistering = round % 2 == 0;
            socket.Send(CPacket(isRegistering ? MT_AUTO_REGISTER : MT_LOGIN,
                                std::string(isRegistering ? kRegistrationLength : kLoginLength, '\0')));
            // Rounds 0, 3, 6 and so on go on without waiting for the answer, so the next Restart
            // may meet a request still under way.
            if (round % 3 != 0) {
                ASSERT_TRUE(Eventually([this] { return socket.GetStatus().packetsWaiting > 0; }));
            }
            Step();
        }
    }
    EXPECT_THAT(received, testing::IsSupersetOf({MT_AUTO_REGISTER, MT_LOGIN_RESULT}));
}

} // namespace
} // namespace brivane
