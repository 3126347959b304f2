#pragma once

#include "engine/Signal.h"
#include "platform/analytics/EventParameters.h"

namespace brivane {

struct DeepLink {
    enum class Status { Found, NotFound, Error };

    Status status = Status::NotFound;
    /// Followed before the game was installed.
    bool isDeferred = false;
    QVariantMap values;
};

struct AdRevenue {
    QString monetizationNetwork;
    QString mediationNetwork;
    QString currency;
    double revenue = 0;
    EventParameters additionalValues;
};

/// Tells which campaign brought a player, and what they have been worth.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(const QString& developerKey, const QString& applicationId) = 0;
    /// May throw.
    virtual void SendEvent(const QString& name, const EventParameters& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& record) = 0;

    Signal<const DeepLink&> DeepLinkReceived;
    /// Conversion data or an app-open attribution, or the failure of either: which it is, and its content.
    Signal<QString, QString> ConversionReported;
};

} // namespace brivane
