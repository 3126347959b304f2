/*
 * Reads a whole clip into memory and accepts it only when the header fields, read at fixed
 * offsets, match the one supported format.
 */
#include "platform/audio/WaveFile.h"

#include <QFile>
#include <QtEndian>

namespace brivane {

std::optional<WaveFile> WaveFile::Load(const QString& path) {
    constexpr qsizetype kHeaderSize = 44;
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
    // A file that cannot be opened is empty and is refused here too.
    if (bytes.size() <= kHeaderSize + 1 || !bytes.startsWith("RIFF") || bytes.mid(36, 4) != "data")
        return std::nullopt;
    const auto field = [&](int offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); };
    if (field(22) != 1 || field(24) != kSampleRate || field(34) != 16)
        return std::nullopt;

    // The division drops an odd last byte: 49 bytes give (49 - 44) / 2 = 2 samples.
    WaveFile wave{std::vector<qint16>((bytes.size() - kHeaderSize) / 2)};
    qFromLittleEndian<qint16>(bytes.constData() + kHeaderSize, std::ssize(wave.samples), wave.samples.data());
    return wave;
}

} // namespace brivane
