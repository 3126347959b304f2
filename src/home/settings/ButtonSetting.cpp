#include "home/settings/ButtonSetting.h"

#include "framework/Services.h"
#include "framework/bus/EventManager.h"
#include "framework/save/PlayerDataManager.h"

namespace brivane {

namespace {

constexpr double kSlideTime = 1;

} // namespace

void ButtonSetting::OnClickBtn() {
    const bool isOn = !GetSettingValue();
    SetSettingValue(isOn);
    services_.bus.Broadcast(SoundSettingChangeEvent{}, "GetSet");
    knob_.Set(!isOn);
    scope_.Play(knob_.To(isOn, kSlideTime));
}

QString ButtonSetting::Name() const {
    return QString::fromStdString(EnumName(typeSetting_));
}

bool ButtonSetting::GetSettingValue() const {
    switch (typeSetting_) {
    case SettingComponents::Music:
        return services_.playerData.GetMusicSetting();
    case SettingComponents::Sound:
        return services_.playerData.GetSoundSetting();
    case SettingComponents::Vibration:
        return services_.playerData.GetVibrationSetting();
    }
    return false;
}

void ButtonSetting::SetSettingValue(bool isOn) {
    switch (typeSetting_) {
    case SettingComponents::Music:
        return services_.playerData.SetMusicSetting(isOn);
    case SettingComponents::Sound:
        return services_.playerData.SetSoundSetting(isOn);
    case SettingComponents::Vibration:
        return services_.playerData.SetVibrationSetting(isOn);
    }
}

} // namespace brivane
