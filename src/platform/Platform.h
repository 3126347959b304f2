#pragma once

#include "platform/audio/IAudioOutput.h"
#include "platform/credentials/ICredentialStore.h"
#include "platform/haptics/RecordingHaptics.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace brivane {

/// What the game needs of the device it runs on.
struct Platform {
    /// Without `useDevices` it leaves the machine's keyring and speakers alone.
    Platform(const QString& dataPath, bool useDevices);

    DataFolder folder;
    KeyValueStore store;
    std::unique_ptr<ICredentialStore> credentials;
    std::unique_ptr<IAudioOutput> audio;
    RecordingHaptics haptics;
};

} // namespace brivane
