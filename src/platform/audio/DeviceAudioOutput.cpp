#include "platform/audio/DeviceAudioOutput.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

namespace brivane {

namespace {

constexpr qint64 kBufferMicroseconds = 60'000;
constexpr qint64 kBytesPerFrame = 2 * sizeof(qint16);

class MixerStream final : public QIODevice {
public:
    explicit MixerStream(Mixer& mixer) : mixer_(mixer) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return WaveFile::kSampleRate * kBytesPerFrame; }

private:
    qint64 readData(char* data, qint64 size) override {
        const qint64 frames = size / kBytesPerFrame;
        mixer_.Render({reinterpret_cast<qint16*>(data), static_cast<std::size_t>(frames * 2)});
        return frames * kBytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    Mixer& mixer_;
};

} // namespace

DeviceAudioOutput::~DeviceAudioOutput() {
    quit();
    wait();
}

void DeviceAudioOutput::run() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        qInfo("There is no sound device, so the game is silent.");
        return;
    }
    QAudioFormat format;
    format.setSampleRate(WaveFile::kSampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    MixerStream stream(mixer_);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    sink.start(&stream);
    exec();
}

Mixer::Clip DeviceAudioOutput::Load(const QString& path) {
    Mixer::Clip& clip = clips_[path];
    if (auto wave = clip ? std::nullopt : WaveFile::Load(path))
        clip = std::make_shared<const WaveFile>(std::move(*wave));
    return clip;
}

} // namespace brivane
