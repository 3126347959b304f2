/*
 * Reports the chosen logo's id to listeners and then closes, and copies out the configured sprites
 * for the view.
 */
#include "social/clan/lobby/ChangeClanLogoPopup.h"

#include "framework/config/Bootstrap.h"

namespace brivane {

void ChangeClanLogoPopup::OnClickChooseLogo(int logoId) {
    LogoChosen(logoId);
    Hide();
}

QStringList ChangeClanLogoPopup::Logos() const {
    const std::vector<QString>& logos = bootstrap_.clanLogoSpriteList;
    return {logos.begin(), logos.end()};
}

} // namespace brivane
