#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace brivane {

struct ServerAddress {
    QString host;
    std::uint16_t port = 0;
};

struct GameOptions {
    QString dataDir;
    std::uint64_t seed = 1;
    /// Seeds what must never repeat, whatever the seed or the save: the identities of won levels. Drawn from
    /// the system at each start, never from `seed`.
    std::uint64_t identitySeed = 0;
    /// Keeps the test panels and the developer keys.
    bool isDev = false;
    /// Without one, the game runs a server of its own.
    std::optional<ServerAddress> server;
    /// The country look-up. Without one, the built-in server answers it.
    QString geoLocationUrl;
    /// Without a thread, the built-in server runs only when it is polled.
    bool useServerThread = false;
    /// Whether to use the machine's speakers and keyring.
    bool useDevices = false;
};

} // namespace brivane
