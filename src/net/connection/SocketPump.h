#pragma once

#include "engine/Scope.h"

#include <functional>

namespace brivane {

class CPacket;
class CSocket;
struct AppEvents;

/// Moves the link on at each physics step of the real clock, so that it lives through a pause, and hands
/// every packet that arrives to `receive`. Quitting closes the link.
class SocketPump {
public:
    SocketPump(Scheduler& scheduler, AppEvents& app, CSocket& socket,
               std::function<void(const CPacket&)> receive);
    void Start();

private:
    AppEvents& app_;
    CSocket& socket_;
    Scope scope_;
};

} // namespace brivane
