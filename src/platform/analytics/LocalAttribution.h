#pragma once

#include "engine/Scope.h"
#include "platform/analytics/IAttribution.h"

namespace brivane {

class EventLog;

/// Counts every install as organic, and logs what it is sent. The developer key is never written down.
class LocalAttribution final : public IAttribution {
public:
    LocalAttribution(Scheduler& scheduler, EventLog& log) : log_(log), scope_(scheduler) {}

    void Start(const QString& developerKey, const QString& applicationId) override;
    void SendEvent(const QString& name, const EventParameters& values) override;
    void LogAdRevenue(const AdRevenue& record) override;

    bool failsToSend = false;

private:
    EventLog& log_;
    Scope scope_;
};

} // namespace brivane
