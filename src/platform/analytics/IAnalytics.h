/*
 * Lets the game report events and user properties without knowing the service behind them, after a
 * check that hands its verdict to a callback instead of returning it.
 */
#pragma once

#include "platform/analytics/EventParameters.h"

#include <functional>

namespace brivane {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Answers on a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// May throw.
    virtual void LogEvent(const QString& name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(const QString& name, const QString& value) = 0;
};

} // namespace brivane
