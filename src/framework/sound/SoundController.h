/*
 * Declares the one place through which game code asks for music, effects and vibration. Named
 * shortcuts choose a clip and lead to PlayMusic, PlaySingle or PlayWithoutDuplicate, where the
 * switches are tested. Tasks and the settings listener live in scope_, which ties them to this
 * object.
 */
#pragma once

#include "engine/Scope.h"
#include "engine/Vec2.h"
#include "framework/sound/AudioClipPreset.h"
#include "platform/haptics/IHaptics.h"

#include <set>

namespace brivane {

// Only references to these types are needed here, so declarations are enough. AudioClipPreset is
// held by value and must be included.
class EventManager;
class IAudioOutput;
class PlayerDataManager;
class SaveLoadGameData;
class Scheduler;
struct SoundSettingChangeEvent;

/// Music, sound effects and haptics, each behind the player's switch.
class SoundController {
public:
    /// The player's switches are in `playerData`, the reminders' in `save`.
    SoundController(Scheduler& scheduler, EventManager& bus, const SaveLoadGameData& save,
                    const PlayerDataManager& playerData, IAudioOutput& output, IHaptics& haptics);
    // Call it once, after the settings can be read: each call adds a listener.
    void Start();

    // A request made while music is off is not remembered. Switching music on later starts the
    // home music, whatever clip was asked for before.
    void PlayMusic(AudioClip clip, float volume = 1);
    void StopMusic();
    // Leaves no mark in playingClips_, so the same clip may overlap itself.
    void PlaySingle(AudioClip clip, float volume = 1) { PlaySingleAt(clip, {}, volume); }
    /// `position` is on the stage, and pans the sound.
    void PlaySingleAt(AudioClip clip, Vec2 position, float volume);
    /// Dropped while the same clip is still sounding.
    void PlayWithoutDuplicate(AudioClip clip);
    /// At most one pulse in a tenth of a second.
    void OnTaptic(TypeTaptic type);

    void PlayHomeMusic() { PlayMusic(AudioClip::homeMusic); }
    void PlayGameMusic() { PlayMusic(AudioClip::gameplayMusic); }
    // This and the next two drop a repeat that comes within the clip's length.
    void PlayDefaultButtonSound() { PlayWithoutDuplicate(AudioClip::defaultButtonSound); }
    void PlayMergeBlock() { PlayWithoutDuplicate(AudioClip::mergeBlockSound); }
    void PlayPropellerFlying() { PlayWithoutDuplicate(AudioClip::propellerFlying); }
    // From here on, the shortcuts use PlaySingle, so quick repeats sound over each other.
    void PlayDefaultPopupSound() { PlaySingle(AudioClip::defaultPopupSound); }
    void PlayWin() { PlaySingle(AudioClip::winSound); }
    void PlayLose() { PlaySingle(AudioClip::loseSound); }
    void PlayArrowStart() { PlaySingle(AudioClip::arrowStart); }
    void PlayArrowHit() { PlaySingle(AudioClip::arrowHit); }
    void PlayHammerHit() { PlaySingle(AudioClip::hammerHit); }
    void PlayCannonFire() { PlaySingle(AudioClip::cannonFire); }
    void PlayShuffle() { PlaySingle(AudioClip::shuffleSound); }
    void PlayIceBreak() { PlaySingle(AudioClip::icedBreak); }
    void PlayWoodenBreak() { PlaySingle(AudioClip::woodenBreak); }
    void PlayBlockDropSound() { PlaySingle(AudioClip::blockDropSound); }
    void PlayStartBoosterAppear() { PlaySingle(AudioClip::startBoosterAppear); }
    void PlayStartBoosterPlateAppear() { PlaySingle(AudioClip::startBoosterPlateAppear); }
    void PlayStartBoosterBoomExplode() { PlaySingle(AudioClip::startBoosterBoomExplode); }
    void PlayStartBoosterLightBallCharge() { PlaySingle(AudioClip::startBoosterLightBallCharge); }
    void PlayStartBoosterLightBallPop() { PlaySingle(AudioClip::startBoosterLightBallPop); }
    void PlayStartBoosterLightBallShoot() { PlaySingle(AudioClip::startBoosterLightBallShoot); }
    void PlayFireworkStart() { PlaySingle(AudioClip::fireworkStart); }
    void PlayFireworkExplosion() { PlaySingle(AudioClip::fireworkExplosion); }
    void PlayDiceBreaking() { PlaySingle(AudioClip::diceBreakingSound); }
    void PlayDiceJumping() { PlaySingle(AudioClip::diceJumpingSound); }
    void PlayCoinReceive() { PlaySingle(AudioClip::coinReceiveSound); }
    void PlayCoinDisplaying() { PlaySingle(AudioClip::coinDisplayingSound); }

    bool IsNotifyOn() const { return isNotifyOn_; }

private:
    void OnSoundSettingChange(const SoundSettingChangeEvent&);

    EventManager& bus_;
    const SaveLoadGameData& save_;
    const PlayerDataManager& playerData_;
    IAudioOutput& output_;
    IHaptics& haptics_;
    // Reads the wave files while the controller is being built.
    AudioClipPreset audioPreset_;
    bool isSoundOn_ = false;
    /// Starts false, so that the first look at the settings starts the music.
    bool isMusicOn_ = false;
    bool isVibrationOn_ = false;
    // Holds true until Start replaces it with the saved value.
    bool isNotifyOn_ = true;
    // A clip stays here for its length after PlayWithoutDuplicate starts it.
    std::set<AudioClip> playingClips_;
    // Pulses are refused while this runs; the task itself does nothing.
    TaskHandle tapticWindow_;
    // Declared last, so it goes before playingClips_, which its callbacks change.
    Scope scope_;
};

} // namespace brivane
