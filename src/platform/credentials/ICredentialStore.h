#pragma once

#include <QString>

#include <optional>

namespace brivane {

/// Protected storage for secrets, encrypted at rest.
class ICredentialStore {
public:
    virtual ~ICredentialStore() = default;

    virtual std::optional<QString> Read(const QString& name) = 0;
    /// Returns whether the secret is now safely kept.
    virtual bool Write(const QString& name, const QString& secret) = 0;
};

} // namespace brivane
