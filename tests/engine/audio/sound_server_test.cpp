#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/window.h"
#include "tests/support/engine_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <thread>

// Run by CTest's Sound.ServerStopped beside a sound server of its own (tests/engine/audio/with_sound_server); alone
// they are skipped.

namespace engine {

namespace {

const AudioClip Tap("Test/tap", {{Tone::Wave::Sine, 0, 0.15f, 660, 660, 0.4f}});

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

// The device is opened anew whenever a sound follows a quiet spell, and a server that is stopped, busy or hung does
// not answer it for as long as it lasts. The game goes on answering meanwhile, silent, and sounds once it answers.
TEST(SoundServer, AServerThatDoesNotAnswerHoldsNothingOfTheGame)
{
    const char* server = std::getenv("TOVRENNA_SOUND_SERVER");
    if (!server)
        GTEST_SKIP() << "needs a sound server of its own";
    Window::IsOffscreen();
    ASSERT_TRUE(Audio::OpenDevice());
    Audio::PlayOneShot(Tap);
    // Quiet long enough for the device to rest.
    RunEventsFor(5000);

    {
        const StoppedServer stopped(static_cast<pid_t>(std::atol(server)));
        QElapsedTimer playing;
        playing.start();
        Audio::PlayOneShot(Tap);
        EXPECT_LT(playing.elapsed(), 200) << "a sound waited for the server";
        EXPECT_LT(RunEventsFor(500), 800) << "the events waited for the server";
        Audio::PlayOneShot(Tap);
        EXPECT_LT(RunEventsFor(2500), 2800) << "the device's rest waited for the server";
    }
    RunEventsFor(500);
    QElapsedTimer playing;
    playing.start();
    Audio::PlayOneShot(Tap);
    RunEventsFor(500);
    EXPECT_LT(playing.elapsed(), 800) << "the server answers again";
}

} // namespace

} // namespace engine
