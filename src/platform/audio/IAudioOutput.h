#pragma once

#include <QString>

namespace brivane {

/// Plays WAV files, named by their paths.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// `pan` runs from -1 (left) to 1 (right). Effects overlap freely.
    virtual void PlayEffect(const QString& path, float volume, float pan) = 0;
    /// Loops from the start, in place of any other music.
    virtual void PlayMusic(const QString& path, float volume) = 0;
    virtual void StopMusic() = 0;
};

} // namespace brivane
