/*
 * Closes a descriptor exactly once through moves, and asks the system about the socket behind it.
 */
#include "net/connection/SocketHandle.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brivane {

// The old descriptor leaves in `other` and is closed with it, so assigning an empty handle closes
// the socket.
SocketHandle& SocketHandle::operator=(SocketHandle other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

SocketHandle::~SocketHandle() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

std::uint16_t SocketHandle::LocalPort() const {
    // The port is in the same place in an IPv4 address.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin6_port);
}

void SocketHandle::SendWithoutDelay() const {
    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

bool SocketHandle::IsPeerGone() const {
    // `poll` ignores a negative descriptor, so an empty handle counts as not gone.
    pollfd watched{descriptor_, POLLRDHUP};
    return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace brivane
