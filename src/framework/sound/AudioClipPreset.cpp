/*
 * Reads each clip's wave file once for its length; a clip whose file does not load gets no entry,
 * so Has is false and Length throws.
 */
#include "framework/sound/AudioClipPreset.h"

#include "engine/EnumName.h"
#include "platform/audio/WaveFile.h"

namespace brivane {

AudioClipPreset::AudioClipPreset() {
    // Ends at the last enumerator, which must stay last.
    for (int index = 0; index <= static_cast<int>(AudioClip::startBoosterLightBallShoot); ++index)
        if (const auto wave = WaveFile::Load(PathOf(AudioClip{index})))
            lengths_[AudioClip{index}] = wave->Seconds();
}

QString AudioClipPreset::PathOf(AudioClip clip) {
    return QString(":/assets/sounds/%1.wav").arg(QString::fromStdString(EnumName(clip)));
}

} // namespace brivane
