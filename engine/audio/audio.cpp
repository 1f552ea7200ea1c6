#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/run_wide.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

namespace engine {

namespace {

struct Volume {
    float master = 1;
};

// Keeps the device fed while something sounds, and lets it rest soon after.
class Speaker : public QObject {
public:
    Speaker(const QAudioDevice& device, const QAudioFormat& format) : QObject(qApp), sink(device, format)
    {
        sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));
        feeder.setInterval(10);
        connect(&feeder, &QTimer::timeout, this, [this] { Feed(); });
    }

    void Play(Ref<Voice> voice)
    {
        if (!stream)
            stream = sink.start();
        if (!stream)
            return;
        mixer.Add(std::move(voice));
        feeder.start();
        Feed();
    }

private:
    static constexpr int BufferMicroseconds = 80'000;
    static constexpr size_t SilenceBeforeRest = 2 * AudioClip::SampleRate;

    void Feed()
    {
        if (sink.state() == QAudio::StoppedState || (mixer.IsSilent() && silentSamples > SilenceBeforeRest))
            return Rest();
        std::vector<int16_t> samples(sink.bytesFree() / sizeof(int16_t));
        silentSamples = mixer.IsSilent() ? silentSamples + samples.size() : 0;
        mixer.Mix(samples, Audio::MasterVolume());
        stream->write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t));
    }

    void Rest()
    {
        feeder.stop();
        sink.stop();
        stream = nullptr;
        mixer = {};
    }

    QAudioSink sink;
    QTimer feeder;
    QIODevice* stream = nullptr;
    Mixer mixer;
    size_t silentSamples = 0;
};

// Like the window, the device belongs to the process and not to one run of the game.
QPointer<Speaker> speaker;

} // namespace

bool Audio::OpenDevice()
{
    QAudioFormat format;
    format.setSampleRate(AudioClip::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        Log("No audio device: the game is silent");
        return false;
    }
    delete speaker;
    speaker = new Speaker(device, format);
    return true;
}

float Audio::MasterVolume()
{
    return RunWide<Volume>().master;
}

void Audio::SetMasterVolume(float volume)
{
    RunWide<Volume>().master = Clamp01(volume);
}

void Audio::PlayOneShot(const AudioClip& clip, float volume)
{
    const auto voice = New<Voice>();
    voice->clip = &clip;
    voice->volume = volume;
    Play(voice);
}

void Audio::Play(Ref<Voice> voice)
{
    if (speaker && (voice->loop || MasterVolume() > 0))
        speaker->Play(std::move(voice));
}

} // namespace engine
