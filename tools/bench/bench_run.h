#pragma once

#include "scripts/character/records/main_character.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
}

namespace TOVRENNA_FILES::Scripts {

// Steps the world at 30 frames a second for that long, drawing nothing.
void Settle(float seconds);
// Steps the world by a 30th of a second and draws it, that many times, as the game's loop does while a scene is on
// show. Frames measured after these leave out a view's first drawing, in which the renderer makes its shaders and
// which the way into the scene pays for.
void DrawnFrames(int count);

// A life of that age, kept in tools/bench/lives, started on the main screen of a 390 by 844 phone as a player finds
// it after the first-run screens.
Ref<MainCharacter> StartOnMainScreen(int age = 80);

// A data folder of the bench's own under the system's temporary folder, named for the scene and this process.
std::filesystem::path BenchFolder(std::string_view scene);

// A new life begun in the United States as a player begins one after the first-run screens, on a 390 by 844 phone
// with its files in that folder, and its household brought on to that age.
Ref<MainCharacter> StartNewLifeAt(const std::filesystem::path& folder, int age, const std::string& first = "Tom",
                                  const std::string& last = "Hale", GenderType gender = GenderType::Male);

// Every view, popup and queued main popup gone, as if the player had closed them all.
void ClearScreens();

// The memory the process holds, in kilobytes.
long ResidentKilobytes();
// What the process's allocations hold now, in kilobytes: what is kept alive, whatever pages the allocator has yet to
// give back, and steadier than the resident memory on a machine whose other load changes how the heap is laid out.
long HeapKilobytes();

// The processor time of every thread of the process so far, the drawing threads' with the rest: a share of a frame
// that its wall time shows only on a quiet machine, and that the machine's other load changes far less.
double ProcessCpuMilliseconds();
// The processor time of the calling thread alone: with the process's, it tells the game's and the renderer's own thread
// from the threads that fill the picture's pixels.
double MainThreadMilliseconds();

// What opening a screen costs, to its first frame drawn. Between openings every screen is closed and the world
// settles for a second, untimed.
void MeasureOpening(benchmark::State& state, const std::function<void()>& open);

// What a scene costs a frame: each iteration steps the world by a 30th of a second and draws it. The counters are
// the step's mean and worst, in wall time and in the main thread's processor time, the step's share spent putting the
// cameras' views in line with the scene (`mirror_ms`) and the rest, the game's own (`game_step_ms`), the worst whole
// frame, the worst after the first second drawn (`worst_after_first_second_ms`, as the first second is the way in's)
// and the frames over 50 ms (`over_50ms`), the processor time of all threads a frame, the frame rate and what the last
// frame drew. With TOVRENNA_BENCH_TIMELINE, every frame is written to a file of that name with its draw calls and
// uploads.
void MeasureFrames(benchmark::State& state, std::string_view name = "frames");

// The name of a screen on show that holds the 3D picture still below it, as any modal one does: none, or frames
// measured then would not draw the scene.
std::optional<std::string> PictureHeldStillBy();
// The same for the screen that shows that camera's picture, such as a popup with a stage in it: the name of a modal
// screen over it that is not on its way out.
std::optional<std::string> PictureHeldStillBy(const engine::Camera& camera);

// Each frame of a stretch that a player watches, timed one by one: its step, its drawing and the main thread's own
// processor time, which a busy machine does not inflate as it does the wall clock. With TOVRENNA_BENCH_TIMELINE
// naming a folder, every frame is written there as a line of a file named for the stretch.
class FrameTimeline {
public:
    explicit FrameTimeline(std::string name) : name(std::move(name)) {}
    ~FrameTimeline();

    // Steps the world by a 30th of a second, draws it, and keeps the frame's times. Gives the whole frame's ms.
    double StepAndDraw();
    // Names the next frame in the file: where a stretch begins.
    void Mark(std::string text) { nextMark = std::move(text); }
    // Adds a word to the last frame's name in the file: what it was seen to do once it was over.
    void Note(std::string_view text);

    struct Frame {
        double step = 0, draw = 0, mainThread = 0;
        // The main thread's processor time in handing the picture to the renderer, a part of mainThread.
        double drawThread = 0;
        // Seconds on the monotonic clock when it began, to match the frame in a profile.
        double began = 0;
        std::string mark;
        double Whole() const { return step + draw; }
    };
    // Keeps a frame that the caller timed, under the name that Mark gave it.
    void Keep(Frame frame);
    const std::vector<Frame>& Frames() const { return frames; }
    // The slowest frame from the one given, as wall time and as the main thread's processor time.
    double Worst(size_t from = 0) const;
    double WorstMainThread(size_t from = 0) const;

private:
    std::string name;
    std::vector<Frame> frames;
    std::string nextMark;
};

// One way through the cover, from the tap to the first frame after the transition's second: the time from the tap to
// the end of the first frame after it, the frame that built the next scene and drew it first, the first frame after
// the second is over, and the worst while the cover lifts. `ready`, where given, is asked as the second ends.
struct Crossing {
    double toFirstFrame = 0;
    FrameTimeline::Frame built;
    double afterCover = 0, lifting = 0;
    bool isReady = true;
};
Crossing Cross(std::string_view to, const std::function<void()>& leave, FrameTimeline& timeline,
               const std::function<bool()>& ready = {});

// What fifty visits to a scene leave behind: objects and memory at the tenth visit, the yardstick, and at the end.
class LeftBehind {
public:
    void AfterVisit(int visit);
    void Report(benchmark::State& state) const;

private:
    long memoryAtTen = 0;
    long heapAtTen = 0;
    int objectsAtTen = 0;
};

} // namespace TOVRENNA_FILES::Scripts
