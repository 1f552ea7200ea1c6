// Starts the game as a player does and times its start in real time, from the moment the process was made:
//     tovrenna-start-up --data-dir DIR [--tap NAME] [--size WxH]
// It prints, in milliseconds, when the window was open, when the first frame was drawn, when the first frame showed
// the control NAME (Live by default: the main screen), when a finger could first reach it, and when a tap of it was
// handled and its answer drawn. Without a display (QT_QPA_PLATFORM=offscreen) a frame is drawn by asking for a picture,
// once the control is there. tests/reliability/start_up runs it on a saved life, a new player and an ended life.
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/window.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <fmt/core.h>
#include <fstream>
#include <time.h>
#include <unistd.h>

namespace {

// The kernel keeps a process's start in clock ticks since boot, on the same clock as CLOCK_BOOTTIME.
double ProcessStartSeconds()
{
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), {});
    // The name in brackets may hold spaces, so fields are counted after its closing bracket.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index)
        if (index == 22)
            return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return 0;
}

double NowSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

const double Started = ProcessStartSeconds();

long SinceStart()
{
    return std::lround((NowSeconds() - Started) * 1000);
}

struct Milestones {
    std::string control = "Live";
    bool drawsItself = false;
    std::optional<long> firstFrame;
    std::optional<long> shown;
    std::optional<long> reachable;
    std::optional<long> tapped;
    std::optional<long> answered;
    bool controlThere = false;
    std::string reach;
};

std::optional<engine::Control> Find(const std::string& name)
{
    for (engine::Control& control : engine::Inspector::Controls(engine::Inspector::Scope::Everything))
        if (control.name == name)
            return std::move(control);
    return std::nullopt;
}

// Cheap enough for the end of every frame, and safe within it.
bool IsOnShow(const std::string& name)
{
    for (const engine::Canvas* canvas : engine::Canvas::Shown())
        if (canvas->Root().Has(name) && canvas->Find(name).IsVisible())
            return true;
    return false;
}

// Between frames, as a finger would: can it reach the control? Then it taps.
void Look(Milestones& milestones)
{
    if (milestones.tapped || !milestones.controlThere)
        return;
    if (!milestones.drawsItself && !milestones.shown) {
        engine::Window::DrawFrame();
        milestones.shown = milestones.firstFrame = SinceStart();
    }
    const std::optional<engine::Control> control = Find(milestones.control);
    if (!control || !milestones.shown)
        return;
    milestones.reach = engine::Describe(control->reach);
    if (control->reach != engine::Control::Reach::Reachable)
        return;
    milestones.reachable = SinceStart();
    if (engine::Inspector::Tap(*control))
        milestones.tapped = SinceStart();
    if (!milestones.drawsItself) {
        engine::Window::DrawFrame();
        milestones.answered = SinceStart();
    }
}

std::string Figure(const std::optional<long>& milliseconds)
{
    return milliseconds ? std::to_string(*milliseconds) : "never";
}

} // namespace

int main(int argc, char** argv)
{
    Milestones milestones;
    engine::WindowOptions window{.title = "Tovrenna"};
    std::string dataFolder;
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string_view option = argv[index];
        const std::string value = argv[index + 1];
        if (option == "--data-dir") {
            dataFolder = value;
        } else if (option == "--tap") {
            milestones.control = value;
        } else if (option == "--size") {
            const auto sides = engine::Split(value, "x");
            window.width = static_cast<int>(engine::ParseInteger(sides.at(0)).value());
            window.height = static_cast<int>(engine::ParseInteger(sides.at(1)).value());
        }
    }
    if (dataFolder.empty() || argc % 2 == 0) {
        std::fputs("usage: tovrenna-start-up --data-dir DIR [--tap NAME] [--size WxH]\n", stderr);
        return 2;
    }
    const long enteredMain = SinceStart();
    engine::SetLogSink([](std::string_view) {});
    engine::DataFolder::SetPath(dataFolder);
    if (!engine::DataFolder::Hold(engine::DataFolder::EndingCopyPatience)) {
        std::fputs(TOVRENNA_FILES::FolderNotPlayedWords().c_str(), stderr);
        return 1;
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    window.offscreen = !platform || std::string_view(platform) == "offscreen";
    engine::Window::Open(window);
    const long opened = SinceStart();
    milestones.drawsItself = !window.offscreen;

    QQuickWindow& quick = engine::QuickWindow();
    QObject::connect(&quick, &QQuickWindow::frameSwapped, &quick, [&milestones] {
        const long now = SinceStart();
        if (!milestones.firstFrame)
            milestones.firstFrame = now;
        if (milestones.controlThere && !milestones.shown)
            milestones.shown = now;
        if (milestones.tapped && !milestones.answered)
            milestones.answered = now;
    });
    engine::World::FrameEnded.Subscribe(engine::WholeRun(), [&milestones] {
        milestones.controlThere = milestones.controlThere || IsOnShow(milestones.control);
        QTimer::singleShot(0, [&milestones] { Look(milestones); });
        if (milestones.answered)
            QTimer::singleShot(0, [] { QGuiApplication::quit(); });
    });
    // A start that takes this long has failed.
    QTimer::singleShot(20000, [] {
        for (const engine::Canvas* canvas : engine::Canvas::Shown())
            fmt::print("  on show: {}\n", canvas->Owner().Name());
        QGuiApplication::exit(1);
    });

    engine::Audio::OpenDevice();
    TOVRENNA_FILES::StartGame();
    const long gameStarted = SinceStart();
    const int status = engine::Window::Run();

    fmt::print(
        "main {} ms, window {} ms, game {} ms, first frame {} ms, {} shown {} ms, reachable {} ms, tapped {} ms, "
        "answered {} ms\n",
        enteredMain, opened, gameStarted, Figure(milestones.firstFrame), milestones.control, Figure(milestones.shown),
        Figure(milestones.reachable), Figure(milestones.tapped), Figure(milestones.answered));
    if (!milestones.answered)
        fmt::print("{} was {}\n", milestones.control, milestones.controlThere ? milestones.reach : "never on show");
    engine::Window::Close();
    return status == 0 && milestones.answered ? 0 : 1;
}
