#pragma once

#include "framework/ui/Screen.h"
#include "platform/ads/LocalAdService.h"

namespace brivane {

/// The face of the local banner.
class AdBanner final : public Screen {
    Q_OBJECT
    Q_PROPERTY(int stripHeight READ StripHeight CONSTANT)

public:
    /// The level's screens keep their controls out of this much of the stage's bottom.
    static constexpr int kHeight = 100;

    AdBanner(const ViewServices& view, LocalAdService& ads) : Screen(view, Layer::Sheet) {
        scope_.Listen(ads.BannerShownChanged, [this](bool isShown) { SetActive(isShown); });
    }

    int StripHeight() const { return kHeight; }
};

} // namespace brivane
