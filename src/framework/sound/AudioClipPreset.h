#pragma once

#include <QString>

#include <map>

namespace brivane {

/// Each is the file of that name in `assets/sounds`.
enum class AudioClip {
    homeMusic,
    gameplayMusic,
    defaultButtonSound,
    defaultPopupSound,
    loseSound,
    winSound,
    arrowStart,
    arrowHit,
    hammerHit,
    mergeBlockSound,
    diceBreakingSound,
    diceJumpingSound,
    coinReceiveSound,
    coinDisplayingSound,
    cannonFire,
    shuffleSound,
    blockDropSound,
    fireworkStart,
    fireworkExplosion,
    icedBreak,
    woodenBreak,
    propellerFlying,
    startBoosterAppear,
    startBoosterPlateAppear,
    startBoosterBoomExplode,
    startBoosterLightBallCharge,
    startBoosterLightBallPop,
    startBoosterLightBallShoot,
};

/// The clips that the game ships with.
class AudioClipPreset {
public:
    AudioClipPreset();

    static QString PathOf(AudioClip clip);
    bool Has(AudioClip clip) const { return lengths_.contains(clip); }
    /// In seconds.
    double Length(AudioClip clip) const { return lengths_.at(clip); }

private:
    std::map<AudioClip, double> lengths_;
};

} // namespace brivane
