/*
 * Backs the settings panel: opening it stops scaled time and closing it starts time again. A
 * switch is written to the player data first and then broadcast, so that listeners who look it up
 * find the new value. The panel hears its own broadcast, which is how its view refreshes.
 */
#include "level/hud/PopupSetting.h"

#include "engine/Scheduler.h"
#include "framework/bus/EventManager.h"
#include "framework/user/PlayerDataManager.h"
#include "level/hud/UIGamePlay.h"

namespace brivane {

PopupSetting::PopupSetting(const ViewServices& view, EventManager& bus, PlayerDataManager& playerData,
                           UIGamePlay& display)
    : ViewModel(view), bus_(bus), playerData_(playerData), display_(display) {
    bus.AddListener<SoundSettingChangeEvent>(scope_, [this](const auto&) { emit changed(); });
}

void PopupSetting::SetOpen(bool isOpen) {
    // A repeated call leaves the time scale alone, so closing a closed panel cannot disturb it.
    if (isOpen != isOpen_)
        view_.scheduler.SetTimeScale(isOpen ? 0 : 1);
    Set(isOpen_, isOpen);
}

void PopupSetting::OnClickQuit() {
    // The panel stays open, and time stopped, until the quit action runs.
    display_.ShowPopupQuit([this] { SetOpen(false); });
}

void PopupSetting::OnClickSoundSetting() {
    playerData_.SetSoundSetting(!IsSoundOn());
    bus_.Broadcast(SoundSettingChangeEvent{}, "OnClickSoundSetting");
}

void PopupSetting::OnClickMusicSetting() {
    playerData_.SetMusicSetting(!IsMusicOn());
    bus_.Broadcast(SoundSettingChangeEvent{}, "OnClickMusicSetting");
}

void PopupSetting::OnClickVibrationSetting() {
    playerData_.SetVibrationSetting(!IsVibrationOn());
    bus_.Broadcast(SoundSettingChangeEvent{}, "OnClickVibrationSetting");
}

bool PopupSetting::IsSoundOn() const {
    return playerData_.GetSoundSetting();
}

bool PopupSetting::IsMusicOn() const {
    return playerData_.GetMusicSetting();
}

bool PopupSetting::IsVibrationOn() const {
    return playerData_.GetVibrationSetting();
}

} // namespace brivane
