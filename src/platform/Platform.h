#pragma once

#include "platform/ads/LocalAdService.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/analytics/LocalRemoteConfig.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/billing/LocalBilling.h"
#include "platform/credentials/ICredentialStore.h"
#include "platform/haptics/RecordingHaptics.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/review/RecordingReviewService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

namespace brivane {

/// What the game needs of the device it runs on.
struct Platform {
    /// Without `useDevices` it leaves the machine's keyring and speakers alone.
    Platform(Scheduler& scheduler, const QString& dataPath, bool useDevices);

    DataFolder folder;
    KeyValueStore store;
    std::unique_ptr<ICredentialStore> credentials;
    std::unique_ptr<IAudioOutput> audio;
    RecordingHaptics haptics;

    // Local stand-ins for the services of a phone. Nothing leaves the machine.
    LocalBilling billing;
    LocalAdService ads;
    EventLog events;
    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalRemoteConfig remoteConfig;
    LocalNotifications notifications;
    RecordingReviewService review;
};

} // namespace brivane
