/*
 * Passes game events to the analytics service and shields callers from its exceptions. Start
 * checks the service's dependencies; if they are available, plain events are let through and the
 * ready callback runs. Otherwise plain events stay dropped and the callback is not called.
 */
#include "store/analytics/AnalyticsController.h"

#include "engine/EnumName.h"
#include "framework/user/UserController.h"
#include "platform/analytics/IAnalytics.h"
#include "store/StoreLog.h"

namespace brivane {

namespace {

constexpr int kLastNumberedLevel = 200;

} // namespace

void AnalyticsController::Start() {
    service_.CheckAndFixDependencies([this](DependencyStatus status) { OnDependenciesChecked(status); });
}

void AnalyticsController::OnEvent(const QString& nameEvent) {
    if (doneInitAnalytics_)
        OnEvent(nameEvent, {});
}

void AnalyticsController::OnLevelEvent(const QString& nameEvent) {
    OnEvent(nameEvent);
    // At level 37 an event "win" is logged as "win" and "win_37"; from level 201 only the plain
    // name is sent.
    if (const int level = user_.CurrentLevel(); level <= kLastNumberedLevel)
        OnEvent(nameEvent + '_' + QString::number(level));
}

void AnalyticsController::OnEvent(const QString& nameEvent, const EventParameters& parameters) {
    try {
        // A standard exception ends here as a warning, so logging does not interrupt the game.
        service_.LogEvent(nameEvent, parameters);
    } catch (const std::exception& failure) {
        qCWarning(storeLog, "Ex:%s", failure.what());
    }
}

void AnalyticsController::OnUserProperty(const QString& name, const QString& value) {
    service_.SetUserProperty(name, value);
    qCDebug(storeLog, " OnUserProperty nameEvent: %s - parameterValue: %s", qUtf8Printable(name),
            qUtf8Printable(value));
}

void AnalyticsController::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        qCCritical(storeLog, "Analytics cannot run: %s", EnumName(status).c_str());
        return;
    }
    // Set before ready_ runs, so plain events logged from within that callback are not dropped.
    doneInitAnalytics_ = true;
    ready_();
}

} // namespace brivane
