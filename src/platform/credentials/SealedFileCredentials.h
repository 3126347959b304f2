#pragma once

#include "platform/credentials/ICredentialStore.h"

namespace brivane {

class DataFolder;

/// For a machine with no keyring: each secret is an owner-only file, sealed with a key made for this folder.
class SealedFileCredentials final : public ICredentialStore {
public:
    explicit SealedFileCredentials(const DataFolder& folder);

    std::optional<QString> Read(const QString& name) override;
    bool Write(const QString& name, const QString& secret) override;

private:
    const DataFolder& folder_;
};

} // namespace brivane
