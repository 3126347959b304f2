/*
 * Imitates a remote configuration by moving values through three stages. `Fetch` copies the server
 * values into a waiting set, and `Activate` puts that set in force. `GetValue` reads only what is
 * in force and the defaults.
 */
#include "platform/analytics/LocalRemoteConfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace brivane {

LocalRemoteConfig::LocalRemoteConfig(Scheduler& scheduler, const QString& filePath) : scope_(scheduler) {
    QFile file(filePath);
    const QJsonDocument document =
        QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : "");
    serverValues = document.object().toVariantMap();
    if (!document.isObject()) {
        qCritical("%s does not hold a JSON object.", qUtf8Printable(filePath));
        // Later fetches report this failure too, for as long as `fetchResult` is left unchanged.
        fetchResult.status = FetchResult::Status::Failed;
    }
}

void LocalRemoteConfig::SetDefaults(const QVariantMap& defaults, std::function<void()> done) {
    defaults_ = defaults;
    scope_.NextFrame(std::move(done));
}

void LocalRemoteConfig::Fetch(std::function<void(const FetchResult&)> done) {
    scope_.NextFrame([this, done = std::move(done)] {
        // A fetch without success keeps what an earlier one brought.
        if (fetchResult.status == FetchResult::Status::Success)
            fetched_ = serverValues;
        done(fetchResult);
    });
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    // Copies at once, so it must wait for the callback of `Fetch`; called sooner, it activates the
    // previous set.
    active_ = fetched_;
    scope_.NextFrame(std::move(done));
}

QString LocalRemoteConfig::GetValue(const QString& key) const {
    return active_.value(key, defaults_.value(key)).toString();
}

} // namespace brivane
