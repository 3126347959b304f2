#include "app/BuiltInServer.h"

#include "framework/Services.h"
#include "net/NetModule.h"
#include "server/LocalServer.h"

namespace brivane {

BuiltInServer::BuiltInServer(Services& services, NetModule& net, const GameOptions& options)
    : clock_(services.clock), net_(net), options_(options), scope_(services.scheduler) {
    scope_.Listen(net.login.AboutToConnect, [this] {
        try {
            if (!server_)
                Start();
        } catch (const std::exception& error) {
            // The game goes on offline, and the next login tries again.
            qCritical("The built-in server cannot start: %s", error.what());
        }
    });
}

BuiltInServer::~BuiltInServer() = default;

void BuiltInServer::Start() {
    server_ = std::make_unique<LocalServer>(options_.dataDir, 0, clock_);
    if (options_.useServerThread)
        server_->StartThread();
    net_.socket.SetEndpoint("127.0.0.1", server_->Port());
    if (net_.country.geoLocationUrl.isEmpty())
        net_.country.geoLocationUrl = server_->CountryUrl();
    net_.country.UpdateCountry();
}

} // namespace brivane
