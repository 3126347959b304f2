/*
 * Asks the sealed files first and the desktop's keyring second. The keyring's jobs are
 * asynchronous, and `Run` makes them look like plain calls by waiting in a local event loop.
 */
#include "platform/credentials/KeyringCredentials.h"

#include "platform/storage/DataFolder.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace brivane {
namespace {

constexpr auto kService = "Brivane";

bool Run(QKeychain::Job& job, const QString& key) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    // The job lives on the caller's stack, so it must not delete itself.
    job.setAutoDelete(false);
    job.setKey(key);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Timers and other events still run during this wait; only user input is held back.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

} // namespace

// A secret that once had to go to a file stays there, so the two places never disagree.

std::optional<QString> KeyringCredentials::Read(const QString& name) {
    if (auto secret = fallback_.Read(name))
        return secret;
    QKeychain::ReadPasswordJob job(kService);
    // The full path serves as the key, so two data folders keep separate entries.
    return Run(job, folder_.FilePath(name)) ? std::optional(job.textData()) : std::nullopt;
}

bool KeyringCredentials::Write(const QString& name, const QString& secret) {
    QKeychain::WritePasswordJob job(kService);
    job.setTextData(secret);
    return (!fallback_.Read(name) && Run(job, folder_.FilePath(name))) || fallback_.Write(name, secret);
}

} // namespace brivane
