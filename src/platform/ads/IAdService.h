#pragma once

#include "engine/Signal.h"

#include <QColor>
#include <QMap>
#include <QString>

namespace brivane {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// One paid impression.
struct AdInfo {
    AdFormat format = AdFormat::Interstitial;
    QString adUnitId;
    QString networkName;
    QString placement;
    /// In US dollars.
    double revenue = 0;
};

/// A placement that fills the screen, and has to be loaded again after every showing.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    virtual void Load(const QString& adUnitId) = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;

    Signal<> Loaded;
    Signal<> LoadFailed;
    Signal<> DisplayFailed;
    Signal<> RewardReceived;
    Signal<> Hidden;
};

struct BannerSettings {
    QString adUnitId;
    QString placement;
    QMap<QString, QString> extraParameters;
    QColor background;
};

/// Advertising mediation. It answers on a later frame, never inside a call.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual void Initialize(const QString& sdkKey) = 0;
    virtual QString Name() const = 0;
    virtual QString CountryCode() const = 0;

    virtual IFullScreenAd& Interstitial() = 0;
    virtual IFullScreenAd& Rewarded() = 0;

    /// At the bottom centre, and hidden until shown.
    virtual void CreateBanner(const BannerSettings& settings) = 0;
    virtual void SetBannerShown(bool isShown) = 0;

    Signal<> Initialized;
    Signal<const AdInfo&> RevenuePaid;
};

} // namespace brivane
