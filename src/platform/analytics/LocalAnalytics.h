/*
 * Writes events and user properties to an `EventLog` it does not own, which must outlive it, and
 * can be told to fail.
 */
#pragma once

#include "engine/Scope.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/IAnalytics.h"

#include <stdexcept>

namespace brivane {

class LocalAnalytics final : public IAnalytics {
public:
    LocalAnalytics(Scheduler& scheduler, EventLog& log) : log_(log), scope_(scheduler) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        // `failsToStart` counts as it stands when the answer is given, not when the question is
        // asked.
        scope_.NextFrame([this, done = std::move(done)] {
            done(failsToStart ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
        });
    }

    void LogEvent(const QString& name, const EventParameters& parameters) override {
        // Throws before logging, so a refused event leaves no trace.
        if (failsToLog)
            throw std::runtime_error("The event was refused.");
        log_.Add(name, parameters);
    }

    void SetUserProperty(const QString& name, const QString& value) override {
        // Stored as an event whose only parameter is the property itself; `failsToLog` has no
        // effect here.
        log_.Add("user_property", {{name, value}});
    }

    bool failsToStart = false;
    bool failsToLog = false;

private:
    EventLog& log_;
    Scope scope_;
};

} // namespace brivane
