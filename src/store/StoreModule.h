#pragma once

namespace brivane {

struct Platform;
struct Services;

/// The shop, purchases, advertisements, analytics and notifications.
struct StoreModule {
    StoreModule(Services& services, Platform& platform);

    void Start();
};

} // namespace brivane
