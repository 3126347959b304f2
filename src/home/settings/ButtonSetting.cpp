/*
 * Flips one stored setting and slides its knob to match. The stored value is the only record of
 * the state; the switch reads it anew on each click.
 */
#include "home/settings/ButtonSetting.h"

#include "framework/bus/EventManager.h"
#include "framework/user/PlayerDataManager.h"

namespace brivane {

namespace {

constexpr double kSlideTime = 1;

} // namespace

void ButtonSetting::OnClickBtn() {
    const bool isOn = !GetSettingValue();
    SetSettingValue(isOn);
    // Sent after the value is stored, so a listener that reads it gets the new one.
    bus_.Broadcast(SoundSettingChangeEvent{}, "GetSet");
    // Puts the knob at the old end first: turning on starts from 0 and slides to 1, even if an
    // earlier slide was unfinished.
    knob_.Set(!isOn);
    scope_.Play(knob_.To(isOn, kSlideTime));
}

QString ButtonSetting::Name() const {
    return QString::fromStdString(EnumName(typeSetting_));
}

bool ButtonSetting::GetSettingValue() const {
    switch (typeSetting_) {
    case SettingComponents::Music:
        return playerData_.GetMusicSetting();
    case SettingComponents::Sound:
        return playerData_.GetSoundSetting();
    case SettingComponents::Vibration:
        return playerData_.GetVibrationSetting();
    }
    return false;
}

void ButtonSetting::SetSettingValue(bool isOn) {
    switch (typeSetting_) {
    case SettingComponents::Music:
        return playerData_.SetMusicSetting(isOn);
    case SettingComponents::Sound:
        return playerData_.SetSoundSetting(isOn);
    case SettingComponents::Vibration:
        return playerData_.SetVibrationSetting(isOn);
    }
}

} // namespace brivane
