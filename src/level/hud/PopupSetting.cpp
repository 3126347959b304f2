#include "level/hud/PopupSetting.h"

#include "engine/Scheduler.h"
#include "framework/bus/EventManager.h"
#include "framework/user/PlayerDataManager.h"
#include "level/hud/UIGamePlay.h"

namespace brivane {

PopupSetting::PopupSetting(const ViewServices& view, EventManager& bus, PlayerDataManager& settings,
                           UIGamePlay& display)
    : ViewModel(view), bus_(bus), settings_(settings), display_(display) {
    bus.AddListener<SoundSettingChangeEvent>(scope_, [this](const auto&) { emit changed(); });
}

void PopupSetting::SetOpen(bool isOpen) {
    if (isOpen != isOpen_)
        view_.scheduler.SetTimeScale(isOpen ? 0 : 1);
    Set(isOpen_, isOpen);
}

void PopupSetting::OnClickQuit() {
    display_.ShowPopupQuit([this] { SetOpen(false); });
}

void PopupSetting::OnClickSoundSetting() {
    settings_.SetSoundSetting(!IsSoundOn());
    bus_.Broadcast(SoundSettingChangeEvent{}, "OnClickSoundSetting");
}

void PopupSetting::OnClickMusicSetting() {
    settings_.SetMusicSetting(!IsMusicOn());
    bus_.Broadcast(SoundSettingChangeEvent{}, "OnClickMusicSetting");
}

void PopupSetting::OnClickVibrationSetting() {
    settings_.SetVibrationSetting(!IsVibrationOn());
    bus_.Broadcast(SoundSettingChangeEvent{}, "OnClickVibrationSetting");
}

bool PopupSetting::IsSoundOn() const {
    return settings_.GetSoundSetting();
}

bool PopupSetting::IsMusicOn() const {
    return settings_.GetMusicSetting();
}

bool PopupSetting::IsVibrationOn() const {
    return settings_.GetVibrationSetting();
}

} // namespace brivane
