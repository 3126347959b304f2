#include "app/BuiltInServer.h"

#include "net/NetModule.h"
#include "server/LocalServer.h"

namespace brivane {

namespace {

/// Left to the game around the server: its windows, sounds, save and link.
constexpr std::size_t kGamesDescriptors = 256;

} // namespace

BuiltInServer::BuiltInServer(Scheduler& scheduler, const WallClock& clock, NetModule& net,
                             const GameOptions& options)
    : clock_(clock), net_(net), options_(options), scope_(scheduler) {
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
    // As the server on its own does, since each newcomer at its door holds a descriptor.
    RaiseDescriptorLimit();
    server_ =
        std::make_unique<LocalServer>(options_.dataDir, 0, clock_, Population::Invented, kGamesDescriptors);
    if (options_.useServerThread)
        server_->StartThread();
    net_.socket.SetEndpoint("127.0.0.1", server_->Port());
    if (net_.country.geoLocationUrl.isEmpty())
        net_.country.geoLocationUrl = server_->CountryUrl();
    net_.country.UpdateCountry();
}

} // namespace brivane
