/*
 * Assembles the device services around one save store and one event log, picking real or
 * substitute credentials and sound.
 */
#include "platform/Platform.h"

#include "platform/audio/DeviceAudioOutput.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/credentials/KeyringCredentials.h"

namespace brivane {

// Members are built in the order the struct declares them, whatever the order of this list, so
// `folder` must stay declared ahead of `store`, and `store` and `events` ahead of the services
// that are handed them.
Platform::Platform(Scheduler& scheduler, const QString& dataPath, bool useDevices)
    : folder(dataPath),
      store(folder.FilePath("save.db")),
      billing(scheduler, store),
      ads(scheduler),
      events(folder.FilePath("events.log")),
      analytics(scheduler, events),
      attribution(scheduler, events),
      remoteConfig(scheduler, ":/assets/config/remote_config.json"),
      notifications(scheduler, store),
      review(scheduler) {
    if (useDevices) {
        credentials = std::make_unique<KeyringCredentials>(folder);
        audio = std::make_unique<DeviceAudioOutput>();
    } else {
        credentials = std::make_unique<SealedFileCredentials>(folder);
        audio = std::make_unique<SilentAudioOutput>();
    }
}

} // namespace brivane
