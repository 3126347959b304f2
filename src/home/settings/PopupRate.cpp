#include "home/settings/PopupRate.h"

#include "framework/save/PlayerDataManager.h"
#include "store/prompts/AppRating.h"

namespace brivane {

void PopupRate::Show() {
    ZLBasePopUp::Show();
    services_.playerData.SetStatusShowRatePopup(true);
}

void PopupRate::OnClickYes() {
    rating_.RateAndReview();
    Hide();
}

} // namespace brivane
