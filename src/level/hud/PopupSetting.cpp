#include "level/hud/PopupSetting.h"

#include "engine/Scheduler.h"
#include "framework/bus/EventManager.h"
#include "framework/save/PlayerDataManager.h"
#include "level/hud/UIGamePlay.h"

namespace brivane {

PopupSetting::PopupSetting(Services& services, UIGamePlay& display)
    : ViewModel(services), services_(services), display_(display) {
    services.bus.AddListener<SoundSettingChangeEvent>(scope_, [this](const auto&) { emit changed(); });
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
    services_.playerData.SetSoundSetting(!IsSoundOn());
    services_.bus.Broadcast(SoundSettingChangeEvent{}, "OnClickSoundSetting");
}

void PopupSetting::OnClickMusicSetting() {
    services_.playerData.SetMusicSetting(!IsMusicOn());
    services_.bus.Broadcast(SoundSettingChangeEvent{}, "OnClickMusicSetting");
}

void PopupSetting::OnClickVibrationSetting() {
    services_.playerData.SetVibrationSetting(!IsVibrationOn());
    services_.bus.Broadcast(SoundSettingChangeEvent{}, "OnClickVibrationSetting");
}

bool PopupSetting::IsSoundOn() const {
    return services_.playerData.GetSoundSetting();
}

bool PopupSetting::IsMusicOn() const {
    return services_.playerData.GetMusicSetting();
}

bool PopupSetting::IsVibrationOn() const {
    return services_.playerData.GetVibrationSetting();
}

} // namespace brivane
