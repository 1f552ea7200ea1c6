#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/window.h"
#include "tests/support/engine_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

// Run by CTest's Sound.ServerStopped beside a sound server of its own (tests/engine/audio/with_sound_server); alone
// they are skipped.

namespace engine {

namespace {

const AudioClip Tap("Test/tap", {{Tone::Wave::Sine, 0, 0.15f, 660, 660, 0.4f}});
const AudioClip Hum("Test/long hum", {{Tone::Wave::Sine, 0, 4, 330, 330, 0.3f, 0.004f, true}});

// Lets the window's events in for a while, as the game's loop does; returns the milliseconds it took.
qint64 RunEventsFor(int milliseconds)
{
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return running.elapsed();
}

// Stops the server, and lets it go on again after a while, or when it goes out of scope.
class StoppedServer {
public:
    explicit StoppedServer(pid_t server) : server(server)
    {
        kill(server, SIGSTOP);
        watch = std::thread([this] {
            for (int tick = 0; tick < 500 && !over; ++tick)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            kill(this->server, SIGCONT);
        });
    }

    ~StoppedServer()
    {
        over = true;
        watch.join();
    }

private:
    pid_t server;
    std::atomic<bool> over = false;
    std::thread watch;
};

// Asking for the device, and opening it anew whenever a sound follows a quiet spell, wait for the sound server, and a
// server that is stopped, busy or hung does not answer for as long as that lasts. The game goes on answering
// meanwhile, silent, and sounds once the server answers.
TEST(SoundServer, AServerThatDoesNotAnswerHoldsNothingOfTheGame)
{
    const char* server = std::getenv("TOVRENNA_SOUND_SERVER");
    if (!server)
        GTEST_SKIP() << "needs a sound server of its own";
    const auto pid = static_cast<pid_t>(std::atol(server));
    Window::IsOffscreen();
    const auto quick = [](const std::function<void()>& action) {
        QElapsedTimer taken;
        taken.start();
        action();
        return taken.elapsed();
    };
    {
        const StoppedServer stopped(pid);
        EXPECT_LT(quick([] { Audio::OpenDevice(); }), 200) << "the game waited for the server as it began";
        EXPECT_LT(quick([] { Audio::PlayOneShot(Tap); }), 200) << "a first sound waited for the server";
        EXPECT_LT(RunEventsFor(500), 800) << "the events waited for the server";
    }
    RunEventsFor(1000);
    Audio::PlayOneShot(Tap);
    // Quiet long enough for the device to rest.
    RunEventsFor(5000);

    {
        const StoppedServer stopped(pid);
        EXPECT_LT(quick([] { Audio::PlayOneShot(Tap); }), 200) << "a sound after a quiet spell waited for the server";
        EXPECT_LT(RunEventsFor(500), 800) << "the events waited for the server";
        Audio::PlayOneShot(Tap);
        EXPECT_LT(RunEventsFor(2500), 2800) << "the device's rest waited for the server";
    }
    RunEventsFor(500);
    EXPECT_LT(quick([] {
                  Audio::PlayOneShot(Tap);
                  RunEventsFor(500);
              }),
              800)
        << "the server answers again";
}

// The device closes its sink as it goes, and the sound library lets the thread's events in while it does: a write
// falling due then reached a sink already closed, and took the game down. Replacing the speaker mid-sound, again and
// again, lets one fall due.
TEST(SoundServer, ASpeakerReplacedMidSoundClosesItsDeviceCleanly)
{
    if (!std::getenv("TOVRENNA_SOUND_SERVER"))
        GTEST_SKIP() << "needs a sound server of its own";
    Window::IsOffscreen();
    for (int replaced = 0; replaced < 150; ++replaced) {
        Audio::OpenDevice();
        Audio::PlayOneShot(Hum);
        RunEventsFor(40);
    }
    EXPECT_FALSE(Audio::IsThreadLeft());
}

// A server that goes while a sound plays leaves a stream that reads as having less than no room until the sink is
// told; a write to it then left the sound library's lock held for ever, so that the sound thread could never end, and
// neither could the game as it closed, holding its data folder. The game answers meanwhile, and lets the thread go.
TEST(SoundServer, AServerThatGoesMidSoundLetsTheGameClose)
{
    const char* server = std::getenv("TOVRENNA_SOUND_SERVER");
    if (!server)
        GTEST_SKIP() << "needs a sound server of its own";
    Window::IsOffscreen();
    Audio::OpenDevice();
    Audio::PlayOneShot(Hum);
    RunEventsFor(300);

    kill(static_cast<pid_t>(std::atol(server)), SIGKILL);
    for (int tap = 0; tap < 10; ++tap) {
        Audio::PlayOneShot(Tap);
        EXPECT_LT(RunEventsFor(100), 400) << "the events waited for the server that went";
    }

    // A speaker replaced lets its thread go first, and waits a second at most for it.
    QElapsedTimer replacing;
    replacing.start();
    Audio::OpenDevice();
    if (replacing.elapsed() >= 1000) {
        // What the process does as it ends would wait for that lock too: this run ends here.
        std::fputs("The sound thread is held inside the sound library: the process cannot end.\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

// Closing while the server is stopped leaves the sound thread waiting inside the sound library, and what the library
// tears down as the process ends waited for the same server: the game hung after its window closed, holding its data
// folder. Run by CTest's Sound.ClosesWhileTheServerIsStopped, which gives the process's end a time limit.
TEST(SoundServerAtClose, TheGameEndsWhileTheServerIsStopped)
{
    const char* server = std::getenv("TOVRENNA_SOUND_SERVER");
    if (!server || !std::getenv("TOVRENNA_END_STOPPED"))
        GTEST_SKIP() << "needs a sound server of its own, left stopped as the process ends";
    Window::IsOffscreen();
    kill(static_cast<pid_t>(std::atol(server)), SIGSTOP);
    Audio::OpenDevice();
    Audio::PlayOneShot(Tap);
    EXPECT_LT(RunEventsFor(300), 600);
}

} // namespace

} // namespace engine
