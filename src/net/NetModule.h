#pragma once

namespace brivane {

struct Services;

/// The connection to the game server, and the account.
struct NetModule {
    explicit NetModule(Services& services);

    void Start();
};

} // namespace brivane
