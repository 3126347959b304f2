#pragma once

#include "net/connection/SocketHandle.h"
#include "server/LocalServer.h"

#include <QByteArray>
#include <QDeadlineTimer>

#include <poll.h>
#include <sys/socket.h>

namespace brivane {

/// Bytes written out by hand: hex digits, 'quoted text', and _N for N zeros.
inline std::string Bytes(const QString& notation) {
    QByteArray bytes;
    for (int i = 0; const QString& piece : notation.split('\''))
        if (i++ % 2 == 1)
            bytes += piece.toUtf8();
        else
            for (const QString& word : piece.split(' '))
                bytes += word.startsWith('_') ? QByteArray(word.mid(1).toInt(), 0)
                                              : QByteArray::fromHex(word.toLatin1());
    return bytes.toStdString();
}

/// Lets another thread run until it has made `condition` true.
[[nodiscard]] inline bool Eventually(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(60'000); !condition(); std::this_thread::yield())
        if (deadline.hasExpired())
            return false;
    return true;
}

/// The far end of a connection, which knows nothing of the protocol.
class ScriptedPeer {
public:
    std::uint16_t Port() const { return listener_.LocalPort(); }

    void Accept() {
        Await(listener_);
        socket_ = SocketHandle(accept(listener_.Get(), nullptr, nullptr));
        socket_.SendWithoutDelay();
    }
    void HangUp() { socket_ = SocketHandle(); }
    void Send(const std::string& bytes) { send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Fewer only if the connection ends.
    std::string Read(std::size_t count) {
        std::string bytes;
        for (char byte = 0; bytes.size() < count && (Await(socket_), recv(socket_.Get(), &byte, 1, 0) == 1);)
            bytes += byte;
        return bytes;
    }

private:
    static void Await(const SocketHandle& socket) {
        pollfd readable{socket.Get(), POLLIN};
        if (poll(&readable, 1, 60'000) != 1)
            throw std::runtime_error("Nothing came.");
    }

    SocketHandle listener_ = ListenOnLoopback(0);
    SocketHandle socket_;
};

} // namespace brivane
