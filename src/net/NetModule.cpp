/*
 * Builds the network objects, hands them references to one another and starts them. The members
 * are built in the order of their declaration, which matters: packets needs the socket, login
 * needs both, and wins listens to login.
 */
#include "net/NetModule.h"

#include "framework/Services.h"

namespace brivane {

NetModule::NetModule(Services& services, Random& identities)
    : socket(services.scheduler),
      packets({services.user, services.save, services.resources, services.clock, services.message}, socket),
      pump(services.scheduler, services.app, socket,
           [this](const CPacket& packet) { packets.OnReceive(packet); }),
      country(services.user),
      login({.scheduler = services.scheduler,
             .clock = services.clock,
             .app = services.app,
             .save = services.save,
             .user = services.user,
             .socket = socket,
             .packets = packets}),
      wins({.scheduler = services.scheduler,
            .save = services.save,
            .user = services.user,
            .socket = socket,
            .packets = packets,
            .login = login,
            .identities = identities}) {}

void NetModule::Start() {
    country.UpdateCountry();
    login.Start();
    pump.Start();
}

} // namespace brivane
