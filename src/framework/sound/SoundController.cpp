/*
 * Passes sounds and pulses to the outputs when the player's switches allow them. The switches are
 * copies that Start fills and each settings event refreshes, so nothing plays before Start. Clips
 * without a loaded file are dropped silently.
 */
#include "framework/sound/SoundController.h"

#include "framework/bus/EventManager.h"
#include "framework/bus/GameEvents.h"
#include "framework/config/Stage.h"
#include "framework/save/SaveKey.h"
#include "framework/save/SaveLoadGameData.h"
#include "framework/user/PlayerDataManager.h"
#include "platform/audio/IAudioOutput.h"

namespace brivane {

SoundController::SoundController(Scheduler& scheduler, EventManager& bus, const SaveLoadGameData& save,
                                 const PlayerDataManager& playerData, IAudioOutput& output, IHaptics& haptics)
    : bus_(bus),
      save_(save),
      playerData_(playerData),
      output_(output),
      haptics_(haptics),
      scope_(scheduler) {}

void SoundController::Start() {
    isNotifyOn_ = save_.GetBoolValue(SavedKeys::kNotifyOn, true);
    bus_.AddListener(scope_, this, &SoundController::OnSoundSettingChange);
    OnSoundSettingChange({});
}

void SoundController::PlayMusic(AudioClip clip, float volume) {
    if (isMusicOn_ && audioPreset_.Has(clip))
        output_.PlayMusic(AudioClipPreset::PathOf(clip), volume);
}

void SoundController::StopMusic() {
    output_.StopMusic();
}

void SoundController::PlaySingleAt(AudioClip clip, Vec2 position, float volume) {
    // Pan is the position in stage widths: x of 0 gives 0, and anything beyond one width either
    // way is held at -1 or 1.
    if (isSoundOn_ && audioPreset_.Has(clip))
        output_.PlayEffect(AudioClipPreset::PathOf(clip), volume,
                           std::clamp(position.x / kStageSize.x, -1.f, 1.f));
}

void SoundController::PlayWithoutDuplicate(AudioClip clip) {
    // The insert comes last, so a muted or absent clip is never marked as playing.
    if (!isSoundOn_ || !audioPreset_.Has(clip) || !playingClips_.insert(clip).second)
        return;
    PlaySingle(clip);
    scope_.After(audioPreset_.Length(clip), [this, clip] { playingClips_.erase(clip); });
}

void SoundController::OnTaptic(TypeTaptic type) {
    constexpr double kTapticLimitTime = 0.1;
    if (!isVibrationOn_ || tapticWindow_.IsRunning())
        return;
    // With pulses asked for at 0, 0.05 and 0.12 seconds, the second is dropped and does not
    // lengthen the window.
    tapticWindow_ = scope_.After(kTapticLimitTime, [] {});
    haptics_.Pulse(type);
}

void SoundController::OnSoundSettingChange(const SoundSettingChangeEvent&) {
    // Acts only on a change, so music that is playing goes on when another switch is moved. The
    // flag is updated first because PlayMusic tests it.
    if (const bool isOn = playerData_.GetMusicSetting(); std::exchange(isMusicOn_, isOn) != isOn)
        isOn ? PlayHomeMusic() : StopMusic();
    isSoundOn_ = playerData_.GetSoundSetting();
    isVibrationOn_ = playerData_.GetVibrationSetting();
}

} // namespace brivane
