#pragma once

#include "net/account/CountryLookup.h"
#include "net/account/LoginLoop.h"
#include "net/account/WinReports.h"
#include "net/connection/CSocket.h"
#include "net/connection/SocketPump.h"
#include "net/messages/CPacketHandler.h"

namespace brivane {

struct Services;

/// The connection to the game server, and the account.
struct NetModule {
    /// `identities` draws what no other run or copy of the save may draw again.
    NetModule(Services& services, Random& identities);

    void Start();

    CSocket socket;
    CPacketHandler packets;
    SocketPump pump;
    CountryLookup country;
    LoginLoop login;
    WinReports wins;
};

} // namespace brivane
