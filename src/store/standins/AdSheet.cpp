/*
 * Mirrors a local full-screen ad: each change in the ad updates the countdown and shows or hides
 * the sheet, while Close goes back to the ad.
 */
#include "store/standins/AdSheet.h"

#include "platform/ads/LocalFullScreenAd.h"

namespace brivane {

AdSheet::AdSheet(const ViewServices& view, LocalFullScreenAd& ad) : Screen(view, Layer::Sheet), ad_(ad) {
    scope_.Listen(ad.Changed, [this] {
        Set(secondsLeft_, ad_.SecondsLeft());
        SetActive(ad_.IsOnScreen());
    });
}

void AdSheet::Close() {
    ad_.Close();
}

bool AdSheet::IsRewarded() const {
    return ad_.Format() == AdFormat::Rewarded;
}

int AdSheet::Length() const {
    return ad_.Length();
}

} // namespace brivane
