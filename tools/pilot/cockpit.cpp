#include "tools/pilot/cockpit.h"

#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/record_graph.h"
#include "engine/ui/canvas.h"
#include "engine/ui/window.h"
#include "tools/pilot/game_watch.h"
#include "tools/pilot/strict_json.h"

#include <fmt/core.h>
#include <fstream>
#include <malloc.h>
#include <set>
#include <unistd.h>

namespace pilot {
namespace {

using engine::Inspector;

// What the player types is neutralised, so it can never look like one of these.
bool HoldsPlaceholder(std::string_view text)
{
    for (size_t at = text.find('{'); at != std::string_view::npos && at + 2 < text.size(); at = text.find('{', at + 1))
        if (std::isdigit(static_cast<unsigned char>(text[at + 1])) && (text[at + 2] == '}' || text[at + 2] == ':'))
            return true;
    return engine::Contains(text, "$_");
}

std::string OnOneLine(std::string_view text)
{
    return engine::Replace(text, "\n", "\\n");
}

} // namespace

Cockpit::Cockpit(std::filesystem::path folder, uint64_t seed) : dataFolder(std::move(folder))
{
    engine::SeedAllRandomSources(seed);
    engine::Clock::SetDate(engine::DateTime::FromCalendar(2026, 1, 1, 12));
    Start();
}

Cockpit::~Cockpit()
{
    engine::World::Shutdown();
}

void Cockpit::Start()
{
    engine::DataFolder::SetPath(dataFolder);
    engine::DataFolder::SetSyncing(false);
    WatchGame({.breach =
                   [this](const std::string& what) {
                       ++findings.ageRuleBreaches;
                       fmt::print(stderr, "AGE RULE: {}\n", what);
                   },
               .action = [this](const std::string& name) { actionsRun.insert(name); }});
    TOVRENNA_FILES::StartGame();
    Pause();
}

void Cockpit::Restart()
{
    engine::World::Shutdown();
    Start();
}

void Cockpit::Load(const std::filesystem::path& folder)
{
    if (!is_directory(folder))
        throw std::runtime_error("there is no folder " + folder.string());
    engine::World::Shutdown();
    create_directories(dataFolder);
    copy(folder, dataFolder,
         std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    Start();
}

void Cockpit::Wait(float seconds)
{
    for (; seconds > 1e-4f; seconds -= frameTime)
        engine::World::Step(frameTime);
    engine::Window::Settle();
}

void Cockpit::StepOneFrame(float seconds)
{
    engine::World::Step(seconds);
    engine::Window::Settle();
}

int Cockpit::CountFrames(float seconds)
{
    // What changed while time passed undrawn is drawn first, and not counted: where a render thread draws while the
    // next frame is made, that can take a second frame.
    constexpr int FramesToCatchUp = 2;
    for (int frame = 0; frame < FramesToCatchUp; ++frame)
        if (!engine::Window::DrawIfChanged())
            break;
    int frames = 0;
    for (; seconds > 1e-4f; seconds -= frameTime) {
        engine::World::Step(frameTime);
        frames += engine::Window::DrawIfChanged();
    }
    return frames;
}

void Cockpit::Pause()
{
    Wait(0.4f);
    if (drawsPauses)
        engine::Window::DrawIfChanged();
    CheckTexts();
    if (std::string screen = DeveloperScreenShown(); !screen.empty())
        findings.developerScreens.insert(std::move(screen));
}

std::vector<engine::Control> Cockpit::AwaitControls(float seconds)
{
    for (;; seconds -= 0.4f) {
        std::vector<engine::Control> controls = Inspector::Controls();
        std::erase_if(controls, [](const engine::Control& control) { return !control.IsUsable(); });
        const bool canAct = std::ranges::any_of(
            controls, [](const engine::Control& control) { return control.kind != engine::Control::Kind::Scroll; });
        if (canAct)
            return controls;
        if (seconds <= 0)
            return {};
        Pause();
    }
}

bool Cockpit::IsPopupInFront() const
{
    for (const engine::Canvas* canvas : engine::Canvas::Shown())
        if (canvas->IsModal())
            return IsPopup(canvas->Owner());
    return false;
}

bool Cockpit::Tap(const engine::Control& control)
{
    engine::Log(fmt::format("tap {} \"{}\" on {}", control.name, OnOneLine(control.label), control.canvas));
    const bool reached = Inspector::Tap(control);
    taps += reached;
    Pause();
    return reached;
}

bool Cockpit::Type(const engine::Control& control, std::string_view text)
{
    const bool reached = Inspector::Type(control, text);
    Pause();
    return reached;
}

void Cockpit::ReportStuck()
{
    ++findings.stuck;
    fmt::print(stderr, "STUCK: no way on from this screen\n");
    PrintScreen(stderr);
}

std::string_view Describe(WorldTarget::Reach reach)
{
    constexpr std::string_view Words[] = {"reachable", "out of view", "hidden behind another", "covered"};
    return Words[static_cast<int>(reach)];
}

// A point of the picture is covered when a control other than the picture itself lies there, or a screen lies over it.
std::vector<WorldTarget> Cockpit::WorldTargets()
{
    const std::vector<engine::Control> controls = Inspector::Controls();
    std::vector<WorldTarget> targets;
    for (const engine::SeenObject& seen : engine::Camera::SeenObjects()) {
        if (!seen.object)
            continue;
        WorldTarget target{seen.object->Name(), seen.point};
        const auto holds = [&](const engine::Control& control) {
            const engine::ScreenRect& rect = control.rect;
            return seen.point.x >= rect.x && seen.point.x <= rect.x + rect.width && seen.point.y >= rect.y &&
                   seen.point.y <= rect.y + rect.height;
        };
        const auto pad = std::ranges::find_if(controls, [&](const engine::Control& control) {
            return control.kind == engine::Control::Kind::Drag && control.name == "Ground" && holds(control);
        });
        const bool isUnderOther = std::ranges::any_of(controls, [&](const engine::Control& control) {
            return control.IsUsable() && control.name != "Ground" && holds(control);
        });
        if (!seen.inPicture)
            target.reach = WorldTarget::Reach::OutOfView;
        else if (seen.hidden)
            target.reach = WorldTarget::Reach::Hidden;
        else if (pad == controls.end() || pad->reach != engine::Control::Reach::Reachable || isUnderOther)
            target.reach = WorldTarget::Reach::Covered;
        targets.push_back(target);
    }
    return targets;
}

std::optional<engine::Vec2> Cockpit::ScreenPointOf(engine::Vec3 point)
{
    for (const engine::Camera* camera : engine::World::FindAll<engine::Camera>()) {
        if (!camera->IsEnabled() || !camera->ShownIn() || !camera->ShownIn().IsVisible())
            continue;
        const engine::ScreenRect rect = camera->PictureRect();
        if (rect.width <= 0 || rect.height <= 0)
            continue;
        const auto picture = camera->WorldToPicture(point, rect.width / rect.height);
        if (picture && picture->x > 0.02f && picture->x < 0.98f && picture->y > 0.02f && picture->y < 0.98f)
            return engine::Vec2(rect.x, rect.y) + *picture * engine::Vec2(rect.width, rect.height);
    }
    return std::nullopt;
}

std::optional<WorldTarget> Cockpit::FindWorldTarget(std::string_view name)
{
    // A name that ends in * stands for any that begins so, and one that begins with * for any that ends so.
    const bool isPrefix = name.ends_with('*');
    const bool isSuffix = !isPrefix && name.starts_with('*');
    const std::string_view stem = isPrefix ? name.substr(0, name.size() - 1) : isSuffix ? name.substr(1) : name;
    const auto matches = [&](const std::string& candidate) {
        return isPrefix ? candidate.starts_with(stem) : isSuffix ? candidate.ends_with(stem) : candidate == name;
    };
    std::optional<WorldTarget> found;
    for (const WorldTarget& target : WorldTargets())
        if (matches(target.name) && (!found || target.reach < found->reach))
            found = target;
    return found;
}

void Cockpit::PrintScreen(std::FILE* out) const
{
    std::string canvas;
    for (const engine::ShownText& shown : Inspector::Texts()) {
        if (std::exchange(canvas, shown.canvas) != shown.canvas)
            fmt::print(out, "[{}]\n", canvas);
        fmt::print(out, "  \"{}\"\n", OnOneLine(shown.text));
    }
    constexpr const char* Verbs[] = {"tap", "type", "drag", "drag"};
    for (const engine::Control& control : Inspector::Controls())
        fmt::print(out, "  {} {} \"{}\"{}\n", Verbs[static_cast<int>(control.kind)], control.name,
                   OnOneLine(control.label), control.IsUsable() ? "" : fmt::format(" ({})", Describe(control.reach)));
    for (const WorldTarget& target : WorldTargets())
        if (target.reach != WorldTarget::Reach::OutOfView)
            fmt::print(out, "  tap-object {}{}\n", target.name,
                       target.reach == WorldTarget::Reach::Reachable ? ""
                                                                     : fmt::format(" ({})", Describe(target.reach)));
}

bool Cockpit::IsClean() const
{
    return engine::FaultCount(engine::Fault::Error) + engine::FaultCount(engine::Fault::MissingResource) +
               findings.stuck + findings.badTexts + findings.ageRuleBreaches + findings.notJson ==
           0;
}

void Cockpit::CheckSavedFiles()
{
    for (std::string& file : FilesThatAreNotJson(dataFolder))
        if (notJsonSeen.insert(file).second) {
            ++findings.notJson;
            fmt::print(stderr, "NOT JSON: {}\n", file);
        }
}

void Cockpit::CheckTexts()
{
    for (const engine::ShownText& shown : Inspector::Texts()) {
        const bool isBad = HoldsPlaceholder(shown.text) || (shown.isTitle && shown.text.empty());
        if (isBad && badTextsSeen.insert(shown.canvas + shown.text).second) {
            ++findings.badTexts;
            fmt::print(stderr, "BAD TEXT on {}: \"{}\"\n", shown.canvas, OnOneLine(shown.text));
            if (shown.text.empty())
                PrintScreen(stderr);
        }
    }
}

MemoryHeld MeasureMemory()
{
    MemoryHeld held;
    engine::CycleCollector::Collect();
    held.records = engine::Record::AllRecords().size();
    held.objects = engine::World::ObjectCount();
    std::set<const engine::MeshData*> meshes;
    size_t meshBytes = 0;
    for (const engine::MeshRenderer* renderer : engine::World::Root().GetAllInChildren<engine::MeshRenderer>())
        if (renderer->mesh && meshes.insert(renderer->mesh.get()).second)
            meshBytes += renderer->mesh->vertices.size() * sizeof(engine::Vertex) +
                         renderer->mesh->indices.size() * sizeof(uint32_t);
    held.meshKilobytes = static_cast<long>(meshBytes / 1024);
    const auto residentMegabytes = [] {
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        long resident = 0;
        statm >> pages >> resident;
        return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
    };
    held.untrimmedMegabytes = residentMegabytes();
    malloc_trim(0);
    held.residentMegabytes = residentMegabytes();
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            held.peakMegabytes = std::stol(line.substr(6)) / 1024;
    const struct mallinfo2 heap = mallinfo2();
    held.heapMegabytes = static_cast<long>((heap.uordblks + heap.hblkhd) / (1024 * 1024));
    return held;
}

} // namespace pilot
