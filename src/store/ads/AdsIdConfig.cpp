/*
 * Reads the advertising settings from a config node. It sets each field, so the defaults in the
 * struct apply only to an AdsIdConfig built without it.
 */
#include "store/ads/AdsIdConfig.h"

#include "framework/config/ConfigNode.h"

namespace brivane {

AdsIdConfig AdsIdConfig::FromConfig(const ConfigNode& node) {
    return {.defaultDelayTime = node["defaultDelayTime"].Int(0),
            .interstitialId = node["interstitialId"].String(),
            .rewardedId = node["rewardedId"].String(),
            .bannerId = node["bannerId"].String(),
            .sdkKey = node["sdkKey"].String(),
            .haveBanner = node["haveBanner"].Bool()};
}

} // namespace brivane
