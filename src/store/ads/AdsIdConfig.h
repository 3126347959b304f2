/*
 * Carries the advertising settings from the config file to AdsController.
 */
#pragma once

#include <QString>

namespace brivane {

class ConfigNode;

/// The advertising account's settings.
struct AdsIdConfig {
    static AdsIdConfig FromConfig(const ConfigNode& node);

    // In seconds, as LoadDefaultDelayTime copies it into the interstitial interval.
    int defaultDelayTime = 60;
    QString interstitialId;
    QString rewardedId;
    QString bannerId;
    QString sdkKey;
    bool haveBanner = true;
};

} // namespace brivane
