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
#include <QThread>
#include <QTimer>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

namespace engine {

namespace {

struct Volume {
    float master = 1;
};

// What the main thread has mixed, on its way to the device, and whether the device is open for it. Shared, since a
// device held by a server that does not answer may outlive the speaker.
struct Line {
    std::mutex mutex;
    std::deque<int16_t> samples;
    std::atomic<bool> open = false;
    // Found on the sound thread, as asking for the device waits for the server too.
    std::atomic<bool> absent = false;

    size_t Size()
    {
        const std::scoped_lock lock(mutex);
        return samples.size();
    }

    void Push(std::span<const int16_t> more)
    {
        const std::scoped_lock lock(mutex);
        samples.insert(samples.end(), more.begin(), more.end());
    }

    std::vector<int16_t> Take(size_t most)
    {
        const std::scoped_lock lock(mutex);
        const auto end = samples.begin() + static_cast<std::ptrdiff_t>(std::min(most, samples.size()));
        std::vector<int16_t> taken(samples.begin(), end);
        samples.erase(samples.begin(), end);
        return taken;
    }
};

// The device, on a thread of its own: starting and stopping it waits for the sound server, which may be slow, busy
// or stopped, and the game must answer meanwhile. It writes what the main thread has mixed to a sink made there.
class Device : public QObject {
public:
    explicit Device(std::shared_ptr<Line> line) : line(std::move(line))
    {
        feeder.setInterval(10);
        connect(&feeder, &QTimer::timeout, this, [this] { Feed(); });
    }

    // Closing the sink lets this thread's events in, and the stream it gave goes with it: a write falling due then
    // would reach a sink half gone, and a wake still on its way would open a new one on a device half gone. Neither
    // does anything once the device is going.
    ~Device() override
    {
        going = true;
        feeder.stop();
        QCoreApplication::removePostedEvents(this);
        stream = nullptr;
        sink.reset();
    }

    void Find()
    {
        device = QMediaDevices::defaultAudioOutput();
        line->absent = device.isNull();
        format.setSampleRate(AudioClip::SampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
    }

    void Wake()
    {
        if (going)
            return;
        if (device.isNull()) {
            line->open = false;
            return;
        }
        if (!sink) {
            sink = std::make_unique<QAudioSink>(device, format);
            sink->setBufferSize(format.bytesForDuration(BufferMicroseconds));
        }
        if (!stream)
            stream = sink->start();
        if (!stream) {
            line->open = false;
            return;
        }
        feeder.start();
        Feed();
    }

    void Rest()
    {
        if (going)
            return;
        feeder.stop();
        if (sink)
            sink->stop();
        stream = nullptr;
        line->open = false;
    }

private:
    static constexpr int BufferMicroseconds = 60'000;

    // A device that the system stopped is opened again by the next sound. One whose server has gone reads as having
    // less than no room until the sink is told, and a write to it then leaves the sound library's lock held for ever:
    // no sound would open again, and the game could not close.
    void Feed()
    {
        if (going || !stream)
            return;
        const qsizetype room = sink->bytesFree();
        if (sink->state() == QAudio::StoppedState || room < 0)
            return Rest();
        const std::vector<int16_t> samples = line->Take(static_cast<size_t>(room) / sizeof(int16_t));
        if (!samples.empty())
            stream->write(reinterpret_cast<const char*>(samples.data()),
                          static_cast<qint64>(samples.size() * sizeof(int16_t)));
    }

    QAudioDevice device;
    QAudioFormat format;
    std::shared_ptr<Line> line;
    QTimer feeder{this};
    std::unique_ptr<QAudioSink> sink;
    QIODevice* stream = nullptr;
    bool going = false;
};

// Mixes what sounds a little ahead of the device while something sounds, and lets the device rest soon after.
class Speaker : public QObject {
public:
    Speaker() : QObject(qApp), thread(new QThread), device(new Device(line))
    {
        thread->setObjectName("Sound");
        device->moveToThread(thread);
        connect(thread, &QThread::finished, device, &QObject::deleteLater);
        thread->start();
        QMetaObject::invokeMethod(
            device, [device = device] { device->Find(); }, Qt::QueuedConnection);
        mixing.setInterval(10);
        connect(&mixing, &QTimer::timeout, this, [this] { Mix(); });
    }

    // A device held by a server that does not answer is left to the end of the process.
    ~Speaker() override
    {
        constexpr int LongestWait = 1000;
        thread->quit();
        if (thread->wait(LongestWait)) {
            delete thread;
            return;
        }
        Log("The sound server did not answer: the sound thread is left as the game closes.");
        threadLeft = true;
    }

    static inline std::atomic<bool> threadLeft = false;

    void Play(Ref<Voice> voice)
    {
        if (line->absent) {
            if (!std::exchange(toldAbsent, true))
                Log("No audio device: the game is silent");
            return;
        }
        mixer.Add(std::move(voice));
        silentSamples = 0;
        mixing.start();
        if (!line->open.exchange(true))
            QMetaObject::invokeMethod(
                device, [device = device] { device->Wake(); }, Qt::QueuedConnection);
        Mix();
    }

private:
    // Enough for the sound thread's next writes, however late the main thread's next frame.
    static constexpr size_t MixedAhead = AudioClip::SampleRate * 3 / 100;
    static constexpr size_t SilenceBeforeRest = 2 * AudioClip::SampleRate;

    void Mix()
    {
        if (line->absent || (mixer.IsSilent() && silentSamples > SilenceBeforeRest))
            return Rest();
        const size_t queued = line->Size();
        if (queued >= MixedAhead)
            return;
        std::vector<int16_t> samples(MixedAhead - queued);
        silentSamples = mixer.IsSilent() ? silentSamples + samples.size() : 0;
        mixer.Mix(samples, Audio::MasterVolume());
        line->Push(samples);
    }

    void Rest()
    {
        mixing.stop();
        mixer = {};
        line->open = false;
        QMetaObject::invokeMethod(
            device, [device = device] { device->Rest(); }, Qt::QueuedConnection);
    }

    std::shared_ptr<Line> line = std::make_shared<Line>();
    QThread* thread;
    Device* device;
    QTimer mixing;
    Mixer mixer;
    size_t silentSamples = 0;
    bool toldAbsent = false;
};

// Like the window, the device belongs to the process and not to one run of the game.
QPointer<Speaker> speaker;

} // namespace

void Audio::OpenDevice()
{
    delete speaker;
    speaker = new Speaker;
}

bool Audio::IsThreadLeft()
{
    return Speaker::threadLeft;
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
