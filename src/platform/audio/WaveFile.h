#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace brivane {

/// A clip in the one form that our synthesiser writes: 16-bit mono with the plain 44-byte header.
struct WaveFile {
    static constexpr int kSampleRate = 32000;

    static std::optional<WaveFile> Load(const QString& path);

    double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }

    std::vector<qint16> samples;
};

} // namespace brivane
