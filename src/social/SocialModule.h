#pragma once

namespace brivane {

struct LevelModule;
struct NetModule;
struct Services;
struct StoreModule;

/// Clans, leaderboards and the mailbox.
struct SocialModule {
    SocialModule(Services& services, NetModule& net, StoreModule& store, LevelModule& level);

    void Start();
};

} // namespace brivane
