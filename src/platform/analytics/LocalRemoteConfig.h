#pragma once

#include "engine/Scope.h"
#include "platform/analytics/IRemoteConfig.h"

namespace brivane {

/// Serves the values of a JSON file that ships with the game.
class LocalRemoteConfig final : public IRemoteConfig {
public:
    LocalRemoteConfig(Scheduler& scheduler, const QString& filePath);

    void SetDefaults(const QVariantMap& defaults, std::function<void()> done) override;
    void Fetch(std::function<void(const FetchResult&)> done) override;
    void Activate(std::function<void()> done) override;
    QString GetValue(const QString& key) const override;

    QVariantMap serverValues;
    FetchResult fetchResult;

private:
    QVariantMap defaults_;
    QVariantMap fetched_;
    QVariantMap active_;
    Scope scope_;
};

} // namespace brivane
