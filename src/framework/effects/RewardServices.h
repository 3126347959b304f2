#pragma once

namespace brivane {

class Bootstrap;
class GameResourceManager;
class RewardPopups;
class VFXController;

/// What a reward is paid and shown with: the resources it is added to, the catalogue that draws its items,
/// the popups that open a chest and the flights to the bars. `Services` gives it.
struct RewardServices {
    GameResourceManager& resources;
    const Bootstrap& bootstrap;
    RewardPopups& rewards;
    VFXController& vfx;
};

} // namespace brivane
