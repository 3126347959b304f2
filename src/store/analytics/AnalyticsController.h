#pragma once

#include "platform/analytics/EventParameters.h"

#include <functional>
#include <utility>

namespace brivane {

class IAnalytics;
class UserController;
enum class DependencyStatus;

/// Logs the game's events once the service can run, and only then calls `ready`, which lets the remote
/// configuration fetch.
class AnalyticsController {
public:
    AnalyticsController(const UserController& user, IAnalytics& service, std::function<void()> ready)
        : user_(user), service_(service), ready_(std::move(ready)) {}
    void Start();

    /// Dropped until the service is ready.
    void OnEvent(const QString& nameEvent);
    /// Also logs the name with the current level appended, for the early levels.
    void OnLevelEvent(const QString& nameEvent);

    // Events with parameters do not wait for the service to be ready.
    void OnEvent(const QString& nameEvent, const EventParameters& parameters);
    void OnEvent(const QString& nameEvent, const QString& parameterName, const QVariant& value) {
        OnEvent(nameEvent, {{parameterName, value}});
    }

    void OnUserProperty(const QString& name, const QString& value);

private:
    void OnDependenciesChecked(DependencyStatus status);

    const UserController& user_;
    IAnalytics& service_;
    const std::function<void()> ready_;
    bool doneInitAnalytics_ = false;
};

} // namespace brivane
