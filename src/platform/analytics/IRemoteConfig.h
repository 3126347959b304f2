#pragma once

#include <QVariantMap>

#include <functional>

namespace brivane {

struct FetchResult {
    enum class Status { Success, Throttled, Failed, Canceled, Pending };

    Status status = Status::Success;
    QString throttledUntil;
};

/// Values that can change without a new release. It answers on a later frame, never inside a call.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void SetDefaults(const QVariantMap& defaults, std::function<void()> done) = 0;
    /// Always asks the server, never a cache.
    virtual void Fetch(std::function<void(const FetchResult&)> done) = 0;
    /// Puts what was fetched in force.
    virtual void Activate(std::function<void()> done) = 0;
    /// The value in force, else its default, else the empty text.
    virtual QString GetValue(const QString& key) const = 0;
};

} // namespace brivane
