#include "home/settings/UISetting.h"

namespace brivane {

UISetting::UISetting(Services& services) : ZLBasePopUp(services) {
    for (const auto type : {SettingComponents::Music, SettingComponents::Sound, SettingComponents::Vibration})
        switches_.Emplace(services, type);
}

void UISetting::Show() {
    // The in-level panel changes the same settings.
    for (ButtonSetting& button : switches_.Entries())
        button.ImgBtnStartStatus();
    ZLBasePopUp::Show();
}

} // namespace brivane
