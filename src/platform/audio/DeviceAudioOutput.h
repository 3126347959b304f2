#pragma once

#include "platform/audio/IAudioOutput.h"
#include "platform/audio/Mixer.h"

#include <QHash>
#include <QThread>

namespace brivane {

/// Plays through the machine's default output, and stays silent when there is none. The device is fed from
/// a thread of its own, so that a slow frame is never heard.
class DeviceAudioOutput final : public IAudioOutput, private QThread {
public:
    DeviceAudioOutput() { start(); }
    ~DeviceAudioOutput() override;

    void PlayEffect(const QString& path, float volume, float pan) override {
        mixer_.PlayEffect(Load(path), volume, pan);
    }
    void PlayMusic(const QString& path, float volume) override { mixer_.SetMusic(Load(path), volume); }
    void StopMusic() override { mixer_.SetMusic(nullptr, 0); }

private:
    void run() override;
    Mixer::Clip Load(const QString& path);

    Mixer mixer_;
    QHash<QString, Mixer::Clip> clips_;
};

} // namespace brivane
