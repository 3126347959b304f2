#pragma once

#include "platform/audio/IAudioOutput.h"

#include <QHash>

namespace brivane {

/// Plays nothing, and only keeps track of what would be heard.
class SilentAudioOutput final : public IAudioOutput {
public:
    void PlayEffect(const QString& path, float, float) override { ++playCounts[path]; }
    void PlayMusic(const QString& path, float) override { ++playCounts[music = path]; }
    void StopMusic() override { music.clear(); }

    QHash<QString, int> playCounts;
    QString music;
};

} // namespace brivane
