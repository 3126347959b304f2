#pragma once

#include "platform/credentials/SealedFileCredentials.h"

namespace brivane {

/// The desktop's keyring, falling back on sealed files whenever it is missing or refuses.
class KeyringCredentials final : public ICredentialStore {
public:
    explicit KeyringCredentials(const DataFolder& folder) : folder_(folder), fallback_(folder) {}

    std::optional<QString> Read(const QString& name) override;
    bool Write(const QString& name, const QString& secret) override;

private:
    const DataFolder& folder_;
    SealedFileCredentials fallback_;
};

} // namespace brivane
