/*
 * Builds a switch for each of the three settings, and reads the stored values back before the
 * popup opens, so the knobs already stand right.
 */
#include "home/settings/UISetting.h"

#include "store/purchases/PurchaseController.h"

namespace brivane {

UISetting::UISetting(const ViewServices& view, EventManager& bus, PlayerDataManager& playerData,
                     PurchaseController& purchases)
    : ZLBasePopUp(view), purchases_(purchases) {
    // The order here is the order of the entries in switches_.
    for (const auto type : {SettingComponents::Music, SettingComponents::Sound, SettingComponents::Vibration})
        switches_.Emplace(view, bus, playerData, type);
}

void UISetting::Show() {
    // The in-level panel changes the same settings.
    for (ButtonSetting& button : switches_.Entries())
        button.ImgBtnStartStatus();
    ZLBasePopUp::Show();
}

void UISetting::OnClickBtnRestore() {
    purchases_.RestorePurchases();
}

} // namespace brivane
