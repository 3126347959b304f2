/*
 * A detached thread resolves the host, tries its addresses in turn and cuts what it reads into
 * packets, while the owner's calls take the lock only briefly to write or to pick up what has
 * gathered. The two sides meet in the state, the events and the packet list. The state goes from
 * Connecting to Open to Ended, or straight to Ended, and the thread checks it again after its
 * waits. Either side may shut the socket down, but the thread alone replaces the handle and so
 * closes the descriptor.
 */
#include "net/connection/Connection.h"

#include "net/connection/HostAddress.h"
#include "net/protocol/FrameCutter.h"

#include <netdb.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>

namespace brivane {

namespace {

/// Reading pauses with this many packets waiting, so that a flood stays in the sender's buffers.
constexpr std::size_t kMaxBacklog = 1024;
constexpr timeval kConnectTimeout{.tv_sec = 10};

std::string LastError() {
    return std::generic_category().message(errno);
}

} // namespace

std::shared_ptr<Connection> Connection::Open(std::string host, int port, std::deque<CPacket> backlog) {
    auto connection = std::make_shared<Connection>();
    // Filled before the thread starts, so this needs no lock and the old packets stay ahead of new
    // ones.
    connection->packetList_ = std::move(backlog);
    std::thread(&Connection::Run, connection, std::move(host), port).detach();
    return connection;
}

bool Connection::Write(const std::string& frame) {
    const std::scoped_lock lock(lock_);
    // A frame written while still connecting is refused without ending the attempt.
    if (status_.state != State::Open)
        return false;
    // The system's buffer holds many frames. If it is full, the server stopped reading long ago.
    if (send(socket_.Get(), frame.data(), frame.size(), MSG_DONTWAIT | MSG_NOSIGNAL) != std::ssize(frame)) {
        // After part of a frame, say 40 bytes of 100, the server would take the next frame for the
        // rest of this one, so the link cannot go on.
        End();
        return false;
    }
    status_.bytesSent += frame.size();
    return true;
}

std::deque<CPacket> Connection::Close() {
    const std::scoped_lock lock(lock_);
    End();
    return std::exchange(packetList_, {});
}

Connection::Events Connection::TakeEvents() {
    const std::scoped_lock lock(lock_);
    return std::exchange(events_, {});
}

std::optional<CPacket> Connection::TakePacket() {
    const std::scoped_lock lock(lock_);
    if (packetList_.empty())
        return std::nullopt;
    CPacket packet = std::move(packetList_.front());
    packetList_.pop_front();
    // With 1024 waiting, taking one leaves 1023 and lets the reader go on.
    hasRoom_.notify_one();
    return packet;
}

Connection::Status Connection::GetStatus() const {
    const std::scoped_lock lock(lock_);
    Status status = status_;
    status.packetsWaiting = packetList_.size();
    return status;
}

void Connection::Run(const std::string& host, int port) {
    Log("Public IPv4: " + GetIPAddress(host, IPTYPE::PUBLIC_IP, ADDRESSFAM::IPv4));
    Log("Public IPv6: " + GetIPAddress(host, IPTYPE::PUBLIC_IP, ADDRESSFAM::IPv6));

    const AddressList addresses = Resolve(host, port);
    if (!addresses)
        Log("No such host is known: " + host);
    // Once the connection is closed, `Connect` refuses each remaining address at once, so the walk
    // ends quickly.
    const addrinfo* address = addresses.get();
    while (address && !Connect(*address))
        address = address->ai_next;
    if (address)
        Receive();

    const std::scoped_lock lock(lock_);
    (address ? events_.IsDisconnect : events_.IsConnectFail) = true;
    End();
    // Closed under the lock, so that no write can reach a descriptor number the system has given
    // out again.
    socket_ = SocketHandle();
}

bool Connection::Connect(const addrinfo& address) {
    std::unique_lock lock(lock_);
    if (status_.state != State::Connecting)
        return false;
    socket_ = SocketHandle(socket(address.ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int descriptor = socket_.Get();
    socket_.SendWithoutDelay();
    // On Linux the send timeout also bounds a blocking connect, so a silent address gives way to
    // the next.
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &kConnectTimeout, sizeof kConnectTimeout);

    // The lock is let go for the wait, so that `Close` can get in and cut it short.
    lock.unlock();
    const bool isConnected = connect(descriptor, address.ai_addr, address.ai_addrlen) == 0;
    const std::string error = isConnected ? "" : LastError();
    lock.lock();

    events_.log.push_back("connect completed");
    // A close during the wait wins even over a connect that succeeded.
    if (!isConnected || status_.state != State::Connecting) {
        events_.log.push_back("client closed before connected: Exception" + error);
        return false;
    }
    events_.log.push_back("client connected");
    events_.IsOnConnect = true;
    status_ = {.state = State::Open, .localPort = socket_.LocalPort()};
    return true;
}

void Connection::Receive() {
    FrameCutter cutter;
    for (;;) {
        // Only this thread replaces the socket, so it may read it without the lock.
        const ssize_t count = recv(socket_.Get(), cutter.Room().data(), cutter.Room().size(), 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            Log(LastError());
        if (count <= 0)
            return;
        cutter.Commit(count);

        std::unique_lock lock(lock_);
        // The limit is checked before the bytes are cut, so one read can pass it: 1023 waiting and
        // five packets read make 1028.
        hasRoom_.wait(lock,
                      [this] { return packetList_.size() < kMaxBacklog || status_.state != State::Open; });
        if (status_.state != State::Open)
            return;
        try {
            while (std::optional<CPacket> packet = cutter.GetPacketFromBuffer())
                packetList_.push_back(std::move(*packet));
        } catch (const FramingError& error) {
            // Packet boundaries are lost after this, so reading stops; packets already cut stay in
            // the list.
            events_.log.push_back(error.what());
            return;
        }
        status_.bytesReceived += count;
    }
}

// Takes the lock itself, so code that already holds it adds to `events_.log` directly.
void Connection::Log(std::string line) {
    const std::scoped_lock lock(lock_);
    events_.log.push_back(std::move(line));
}

// The caller holds `lock_`. The descriptor stays open here, since the thread may still be blocked
// on it.
void Connection::End() {
    status_.state = State::Ended;
    // Wakes the thread, wherever it waits.
    if (socket_)
        shutdown(socket_.Get(), SHUT_RDWR);
    hasRoom_.notify_one();
}

} // namespace brivane
