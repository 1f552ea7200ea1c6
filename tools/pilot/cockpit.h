#pragma once

#include "engine/ui/inspector.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace pilot {

// What went wrong in a run, besides the faults that the engine counts itself.
struct Findings {
    int stuck = 0;
    int badTexts = 0;
    int ageRuleBreaches = 0;
    // Files of the data folder that are not JSON as the standard has it.
    int notJson = 0;
    // Mini-games and developers' tools seen open; only a script may open them.
    std::set<std::string> developerScreens;
};

// What the process holds, after a collection of records and after handing back what it freed.
// A thing of a live 3D picture that a finger could tap, and why it cannot when it cannot.
struct WorldTarget {
    std::string name;
    engine::Vec2 point{0};
    enum class Reach { Reachable, OutOfView, Hidden, Covered } reach = Reach::Reachable;
};
std::string_view Describe(WorldTarget::Reach reach);

struct MemoryHeld {
    long residentMegabytes = 0;
    // Resident before the freed pages were handed back, as the game holds it when nothing trims it, and the most
    // that it has held so far.
    long untrimmedMegabytes = 0;
    long peakMegabytes = 0;
    long heapMegabytes = 0;
    size_t records = 0;
    int objects = 0;
    long meshKilobytes = 0; // the vertex and index lists of the meshes that objects show, each counted once
};
MemoryHeld MeasureMemory();

// The real game on the stepped clock, watched for faults while it is played.
class Cockpit {
public:
    Cockpit(std::filesystem::path dataFolder, uint64_t seed);
    ~Cockpit();

    // Closes the game and starts it again: on the same files, or on a copy of a saved folder.
    void Restart();
    void Load(const std::filesystem::path& folder);

    // Lets game time pass. A pause is the moment that a player takes between two taps.
    void Wait(float seconds);

    void Pause();

    // One frame of that length, such as the window steps after a tap that took long to answer.
    void StepOneFrame(float seconds);

    // Lets game time pass while the window draws as it would on a display, and counts the frames that it drew. Other
    // verbs let time pass without drawing.
    int CountFrames(float seconds);

    // The controls that a finger can use, after waiting up to that long for there to be any.
    std::vector<engine::Control> AwaitControls(float seconds);
    bool IsPopupInFront() const;

    // Each is followed by a pause, and is false when the control is out of reach.
    bool Tap(const engine::Control& control);
    bool Type(const engine::Control& control, std::string_view text);

    // Coarser frames, for long runs.
    void SetFrameTime(float seconds) { frameTime = seconds; }
    // Each pause ends with the window drawing what changed, as a display would between two taps.
    void DrawPauses(bool draw) { drawsPauses = draw; }

    // The objects of the live 3D pictures, and the one of that name (NAME* for any whose name begins so), the
    // reachable one first.
    static std::vector<WorldTarget> WorldTargets();
    static std::optional<WorldTarget> FindWorldTarget(std::string_view name);
    // Where a point of the town shows in the window, when it is in the picture.
    static std::optional<engine::Vec2> ScreenPointOf(engine::Vec3 point);

    void ReportStuck();
    // Reads every file that the game keeps in its folder as JSON, and tells of each one that is not.
    void CheckSavedFiles();
    void PrintScreen(std::FILE* out) const;

    const Findings& Found() const { return findings; }
    bool IsClean() const;
    int Taps() const { return taps; }
    int ActionsRun() const { return static_cast<int>(actionsRun.size()); }
    const std::set<std::string>& ActionNames() const { return actionsRun; }

private:
    void Start();
    void CheckTexts();

    std::filesystem::path dataFolder;
    float frameTime = 1.f / 30;
    bool drawsPauses = false;
    Findings findings;
    std::set<std::string> badTextsSeen;
    std::set<std::string> notJsonSeen;
    std::set<std::string> actionsRun;
    int taps = 0;
};

} // namespace pilot
