#include "net/NetModule.h"

#include "framework/Services.h"

namespace brivane {

NetModule::NetModule(Services& services, Random& identities)
    : socket(services.scheduler),
      packets({services.user, services.save, services.resources, services.clock, services.message}, socket),
      pump(services.scheduler, services.app, socket,
           [this](const CPacket& packet) { packets.OnReceive(packet); }),
      country(services.user),
      login(services.scheduler, services.clock, services.app, services.save, services.user, socket, packets),
      wins(services.scheduler, services.save, services.user, socket, packets, login, identities) {}

void NetModule::Start() {
    country.UpdateCountry();
    login.Start();
    pump.Start();
}

} // namespace brivane
