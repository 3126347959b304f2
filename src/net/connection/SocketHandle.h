#pragma once

#include <cstdint>
#include <utility>

namespace brivane {

/// Owns a socket's descriptor.
class SocketHandle {
public:
    explicit SocketHandle(int descriptor = -1) : descriptor_(descriptor) {}
    SocketHandle(SocketHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    SocketHandle& operator=(SocketHandle other) noexcept;
    ~SocketHandle();

    explicit operator bool() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }
    std::uint16_t LocalPort() const;
    /// Frames are small and each is waited for, so holding them back only adds delay.
    void SendWithoutDelay() const;
    /// Whether the peer has closed its end or the connection has failed, whatever it sent before that is
    /// still unread. Never waits.
    bool IsPeerGone() const;

private:
    int descriptor_;
};

} // namespace brivane
