/*
 * Joins the socket to the scheduler and the app: `receive` listens from construction on, so it is
 * in place before `Start` lets the first step take a packet.
 */
#include "net/connection/SocketPump.h"

#include "framework/AppEvents.h"
#include "net/connection/CSocket.h"

namespace brivane {

SocketPump::SocketPump(Scheduler& scheduler, AppEvents& app, CSocket& socket,
                       std::function<void(const CPacket&)> receive)
    : app_(app), socket_(socket), scope_(scheduler) {
    scope_.Listen(socket.PacketReceived, std::move(receive));
}

void SocketPump::Start() {
    scope_.EachPhysicsStep([this] { socket_.ProcessQueue(); }, Clock::Real);
    scope_.Listen(app_.Quitting, [this] { socket_.Close(); });
}

} // namespace brivane
