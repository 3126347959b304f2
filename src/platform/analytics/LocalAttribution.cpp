/*
 * Answers a start with a fixed organic result and turns events and advertising revenue into
 * entries of the shared log.
 */
#include "platform/analytics/LocalAttribution.h"

#include "platform/analytics/EventLog.h"

#include <stdexcept>

namespace brivane {

void LocalAttribution::Start(const QString&, const QString&) {
    scope_.NextFrame([this] {
        ConversionReported("ConversionDataReceived", "organic");
        // The default `DeepLink` has the status `NotFound`, so listeners hear that there was no
        // link.
        DeepLinkReceived({});
    });
}

void LocalAttribution::SendEvent(const QString& name, const EventParameters& values) {
    if (failsToSend)
        throw std::runtime_error("The event was refused.");
    log_.Add(name, values);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& record) {
    EventParameters values{{"monetization_network", record.monetizationNetwork},
                           {"mediation_network", record.mediationNetwork},
                           {"currency", record.currency},
                           {"revenue", record.revenue}};
    // Extras follow the four fixed values and are not merged with them: a second `currency` would
    // be kept, but `Entry::Parameter` would still find the first.
    values.insert(values.end(), record.additionalValues.begin(), record.additionalValues.end());
    log_.Add("ad_revenue", values);
}

} // namespace brivane
