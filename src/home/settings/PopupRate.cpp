/*
 * Records the popup as shown as soon as it opens, so closing it without an answer counts too.
 */
#include "home/settings/PopupRate.h"

#include "framework/user/PlayerDataManager.h"
#include "store/prompts/AppRating.h"

namespace brivane {

void PopupRate::Show() {
    ZLBasePopUp::Show();
    playerData_.SetStatusShowRatePopup(true);
}

void PopupRate::OnClickYes() {
    rating_.RateAndReview();
    Hide();
}

} // namespace brivane
