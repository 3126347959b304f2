/*
 * Play hides the popup, closes the build screen, then asks home for the play popup.
 */
#include "home/building/UIIntroGetIngredient.h"

#include "framework/requests/HomeRequests.h"
#include "home/building/BuildingFeatureUI.h"

namespace brivane {

void UIIntroGetIngredient::OnClickBtnPlay() {
    Hide();
    buildingFeatureUI_.OnClickBtnClose();
    home_.ShowPopupPlay();
}

} // namespace brivane
