/*
 * Feeds the sound device from a separate thread, which renders the mixer into the sink on a timer.
 * Callers only load clips and change the mixer, which is the state both threads share.
 */
#include "platform/audio/DeviceAudioOutput.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

namespace brivane {

namespace {

constexpr qint64 kBufferMicroseconds = 60'000;
constexpr qint64 kBytesPerFrame = 2 * sizeof(qint16);
constexpr std::chrono::milliseconds kTopUpPeriod{10};

} // namespace

DeviceAudioOutput::~DeviceAudioOutput() {
    // The thread uses `mixer_`, so it has to finish before the members are destroyed.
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
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    QIODevice* stream = sink.start();
    if (!stream)
        return;

    // Topped up by us: left to pull by itself, the sink falls slowly behind and clicks.
    std::vector<qint16> samples;
    // The sink and the timer are created here so that they belong to this thread, and the timer
    // fires only while `exec` runs.
    QTimer topUp;
    topUp.callOnTimeout([&] {
        // Rounds down to whole stereo frames: 403 free bytes give 100 frames, 200 samples and 400
        // bytes written.
        const qint64 frames = sink.bytesFree() / kBytesPerFrame;
        if (frames <= 0)
            return;
        samples.resize(frames * 2);
        mixer_.Render(samples);
        stream->write(reinterpret_cast<const char*>(samples.data()), frames * kBytesPerFrame);
    });
    topUp.start(kTopUpPeriod);
    exec();
}

Mixer::Clip DeviceAudioOutput::Load(const QString& path) {
    Mixer::Clip& clip = clips_[path];
    // A file that fails to load leaves a null entry, so the next request tries it again.
    if (auto wave = clip ? std::nullopt : WaveFile::Load(path))
        clip = std::make_shared<const WaveFile>(std::move(*wave));
    return clip;
}

} // namespace brivane
