#include "net/NetModule.h"

#include "framework/Services.h"

namespace brivane {

NetModule::NetModule(Services& services, Random& identities)
    : socket(services.scheduler),
      packets(services, socket),
      country(services.user),
      login(services, socket, packets),
      wins(services, packets, login, identities) {}

void NetModule::Start() {
    country.UpdateCountry();
    login.Start();
}

} // namespace brivane
