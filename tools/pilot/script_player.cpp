#include "tools/pilot/script_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/city/police/police_chase.h"
#include "scripts/city/police/police_officer.h"
#include "tools/pilot/random_player.h"
#include "tools/pilot/road_route.h"
#include "tools/pilot/shortcut.h"

#include <fmt/core.h>
#include <limits>
#include <numbers>

namespace pilot {
namespace {

using engine::Control;
using engine::Inspector;

// How long a player would wait for something that is on its way: a scene of three seconds, a transition of four.
constexpr float Patience = 6;

void Require(bool holds, const std::string& otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}

float Fraction(const std::string& word)
{
    const auto number = engine::ParseDouble(word);
    Require(number.has_value(), word + " is no number");
    return static_cast<float>(*number);
}

} // namespace

bool ScriptPlayer::Play(std::istream& script, std::string_view name)
{
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view trimmed = engine::TrimView(text);
        if (trimmed.empty() || trimmed.starts_with('#'))
            continue;
        try {
            const std::string verb(trimmed.substr(0, trimmed.find(' ')));
            Run(verb, Parse(trimmed.substr(verb.size())));
            Require(cockpit.IsClean(), "the game reported the fault above");
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}:{}: {}: {}\n", name, number, engine::Utf8Left(trimmed, 100), error.what());
            cockpit.PrintScreen(stderr);
            return false;
        }
    }
    return true;
}

ScriptPlayer::Line ScriptPlayer::Parse(std::string_view text)
{
    Line line;
    for (size_t at = 0; (at = text.find_first_not_of(' ', at)) != std::string_view::npos; ++at) {
        const bool quoted = text[at] == '"';
        std::string word;
        for (at += quoted; at < text.size() && text[at] != (quoted ? '"' : ' '); ++at) {
            const bool escaped = text[at] == '\\' && at + 1 < text.size();
            at += escaped;
            word += escaped && text[at] == 'n' ? '\n' : text[at];
        }
        Require(!quoted || at < text.size(), "a quote is not closed");
        line.words.push_back(word);
        line.quoted.push_back(quoted);
    }
    return line;
}

void ScriptPlayer::Run(const std::string& verb, const Line& line)
{
    const Words words(line.words);
    const std::map<std::string_view, engine::Action> verbs = {
        {"tap", [&] { Tap(line); }},
        {"type", [&] { Type(line); }},
        {"drag", [&] { Drag(line); }},
        {"hold", [&] { Hold(line); }},
        {"hold-object", [&] { HoldObject(line); }},
        {"hold-toward", [&] { HoldToward(line); }},
        {"stick", [&] { Stick(line); }},
        {"drive-to", [&] { DriveTo(line); }},
        {"drive-away", [&] { DriveAway(line); }},
        {"drive-into", [&] { DriveInto(line); }},
        {"walk-to", [&] { WalkTo(line); }},
        {"wait-for-object", [&] { WaitForObject(line); }},
        {"wait-in-picture", [&] { WaitInPicture(line); }},
        {"pinch", [&] { Gesture(line, true); }},
        {"twist", [&] { Gesture(line, false); }},
        {"tap-object", [&] { TapObject(line); }},
        {"wheel", [&] { Wheel(line); }},
        {"right-drag", [&] { RightDrag(line); }},
        {"escape", [&] { Require(Inspector::PressEscape(), "Escape does nothing here"), cockpit.Pause(); }},
        {"press", [&] { Press(line); }},
        {"press-escape", [&] { Inspector::PressEscape(), cockpit.Wait(0); }},
        {"key", [&] { HoldKeys(line); }},
        {"wait", [&] { cockpit.Wait(Fraction(words.Text(0))); }},
        {"frame", [&] { cockpit.StepOneFrame(Fraction(words.Text(0))); }},
        {"expect", [&] { Expect(line); }},
        {"expect-not", [&] { ExpectNot(line); }},
        {"expect-whole", [&] { ExpectWhole(line); }},
        {"expect-words-whole", [&] { ExpectWordsWhole(); }},
        {"expect-picture", [&] { ExpectPicture(line); }},
        {"expect-frames", [&] { ExpectFrames(line); }},
        {"expect-sound", [&] { ExpectSound(line, true); }},
        {"expect-silence", [&] { ExpectSound(line, false); }},
        {"dismiss", [&] { Dismiss(); }},
        {"dismiss-until", [&] { Require(Dismiss(words.Text(0)), "no popup showed that"); }},
        {"live", [&] { LiveYears(line); }},
        {"live-until", [&] { LiveUntil(line); }},
        {"random", [&] { PlayAtRandom(line); }},
        {"expect-reached", [&] { ExpectReached(line); }},
        {"screen", [&] { cockpit.PrintScreen(stdout); }},
        {"clock",
         [&] {
             // The time a player would have spent since the game began, on the stepped clock that never pauses.
             fmt::print("clock: {:.1f} s\n", engine::Clock::RealTime());
             std::fflush(stdout);
         }},
        {"memory",
         [&] {
             const auto held = MeasureMemory();
             fmt::print("memory: rss_mb {} heap_mb {} objects {} mesh_kb {} untrimmed_mb {} peak_mb {}\n",
                        held.residentMegabytes, held.heapMegabytes, held.objects, held.meshKilobytes,
                        held.untrimmedMegabytes, held.peakMegabytes);
             std::fflush(stdout);
         }},
        {"shot", [&] { Shot(line); }},
        {"size", [&] { Inspector::Resize(static_cast<int>(words.Number(0)), static_cast<int>(words.Number(1))); }},
        {"load", [&] { cockpit.Load(folder / words.Text(0)); }},
        {"restart", [&] { cockpit.Restart(); }},
        {"open", [&] { RunShortcut(line); }},
        {"given", [&] { RunShortcut(line); }},
    };
    Require(verbs.contains(verb), "there is no such verb");
    verbs.at(verb)();
}

// Waits while the whole screen is busy, but not for a control that is merely out of reach.
Control ScriptPlayer::Target(const Line& line)
{
    const std::string& wanted = Words(line.words).Text(0);
    cockpit.AwaitControls(Patience);
    const auto control = line.quoted[0] ? Inspector::FindByText(wanted) : Inspector::FindByName(wanted);
    Require(control.has_value(), "there is no such control");
    Require(control->IsUsable(), fmt::format("it is {}", Describe(control->reach)));
    return *control;
}

// With a count, taps that often at most, while it can still be tapped.
void ScriptPlayer::Tap(const Line& line)
{
    Require(cockpit.Tap(Target(line)), "a finger could not reach it");
    const Words words(line.words);
    for (int64_t times = words.Count() > 1 ? words.Number(1) - 1 : 0; times > 0; --times) {
        const auto control =
            line.quoted[0] ? Inspector::FindByText(words.Text(0)) : Inspector::FindByName(words.Text(0));
        if (!control || !control->IsUsable() || !cockpit.Tap(*control))
            return;
    }
}

// Puts a finger down at once where the control lies, on whatever screen covers it or is fading over it, and waits
// for nothing: what the tap reached shows in the lines that follow.
void ScriptPlayer::Press(const Line& line)
{
    const std::string& wanted = Words(line.words).Text(0);
    const std::vector<Control> controls = Inspector::Controls(Inspector::Scope::Everything);
    const auto found = std::ranges::find_if(controls, [&](const Control& control) {
        return line.quoted[0] ? engine::Contains(control.label, wanted) : control.name == wanted;
    });
    Require(found != controls.end(), "there is no such control");
    Inspector::TapAt(found->rect.Center());
    cockpit.Wait(0);
}

// key KEYS SECONDS: keys of the desktop held together for that long, then let go; KEYS joins letters, digits, the
// arrows "Left", "Right", "Up" and "Down", "Space", "LeftShift" and "RightShift" with "+", such as W+Left.
void ScriptPlayer::HoldKeys(const Line& line)
{
    const Words words(line.words);
    const std::vector<std::string> keys = engine::Split(words.Text(0), "+");
    for (const std::string& key : keys)
        Require(Inspector::PressKey(key, true), "there is no such key");
    cockpit.Wait(Fraction(words.Text(1)));
    for (const std::string& key : keys)
        Inspector::PressKey(key, false);
    cockpit.Pause();
}

void ScriptPlayer::Type(const Line& line)
{
    const Words words(line.words);
    if (words.Count() == 1) {
        const std::vector<Control> controls = cockpit.AwaitControls(Patience);
        const auto field = std::ranges::find(controls, Control::Kind::Type, &Control::kind);
        return Require(field != controls.end() && cockpit.Type(*field, words.Text(0)), "there is nothing to type into");
    }
    std::string text;
    for (int64_t times = words.Count() > 2 ? words.Number(2) : 1; times > 0; --times)
        text += words.Text(1);
    Require(cockpit.Type(Target(line), text), "it takes no text");
}

void ScriptPlayer::Drag(const Line& line)
{
    const auto at = [&](size_t index) { return Fraction(Words(line.words).Text(index)); };
    Require(Inspector::DragAcross(Target(line), {at(1), at(2)}, {at(3), at(4)}), "a finger could not reach it");
    cockpit.Pause();
}

// hold NAME SECONDS [X Y]: a finger rests on the control, at its centre or at fractions of it, while time passes.
void ScriptPlayer::Hold(const Line& line)
{
    const Words words(line.words);
    const engine::Control control = Target(line);
    Require(control.reach == engine::Control::Reach::Reachable, "a finger could not reach it");
    const engine::Vec2 at =
        words.Count() > 3 ? engine::Vec2(Fraction(words.Text(2)), Fraction(words.Text(3))) : engine::Vec2(0.5f);
    const engine::Vec2 point(control.rect.x + at.x * control.rect.width, control.rect.y + at.y * control.rect.height);
    Inspector::PressAt(point);
    cockpit.Wait(Fraction(words.Text(1)));
    Inspector::ReleaseAt(point);
    cockpit.Pause();
}

WorldTarget ScriptPlayer::ReachableObject(const std::string& name)
{
    cockpit.AwaitControls(Patience);
    const auto target = Cockpit::FindWorldTarget(name);
    Require(target.has_value(), "there is no such object in the picture");
    Require(target->reach == WorldTarget::Reach::Reachable, fmt::format("it is {}", Describe(target->reach)));
    return *target;
}

// hold-object NAME SECONDS: a finger rests on a thing of the picture, which walks the player towards it.
void ScriptPlayer::HoldObject(const Line& line)
{
    const Words words(line.words);
    const engine::Vec2 point = ReachableObject(words.Text(0)).point;
    Inspector::PressAt(point);
    cockpit.Wait(Fraction(words.Text(1)));
    Inspector::ReleaseAt(point);
    cockpit.Pause();
}

// Whether anything solid, a person, a car or a wall, stands between the shown camera and that point of the ground,
// where a finger would touch it instead of the ground.
static bool IsGroundCovered(engine::Vec3 ground)
{
    for (const engine::Camera* camera : engine::World::FindAll<engine::Camera>()) {
        if (!camera->IsEnabled() || !camera->ShownIn() || !camera->ShownIn().IsVisible())
            continue;
        const engine::Vec3 eye = camera->Owner().Position();
        const float reach = glm::distance(eye, ground);
        for (const engine::RayHit& hit : engine::Physics::RaycastAll(eye, ground - eye, reach))
            if (hit.collider && !hit.collider->IsTrigger() && glm::distance(eye, hit.point) < reach - 0.3f)
                return true;
        return false;
    }
    return false;
}

// Half a second of a finger on that spot of the ground, kept on it as the view glides after the walk; where it was
// lifted.
engine::Vec2 ScriptPlayer::RestFingerOn(engine::Vec2 point, engine::Vec3 spot)
{
    Inspector::PressAt(point);
    for (int step = 0; step < 10; ++step) {
        cockpit.Wait(0.05f);
        if (const auto shown = Cockpit::ScreenPointOf(spot)) {
            point = *shown;
            Inspector::MoveTo(point);
        }
    }
    Inspector::ReleaseAt(point);
    return point;
}

// hold-toward NAME SECONDS [UNTIL]: a finger rests on the ground a little ahead of a thing of the picture, along the
// way it points, as a player follows the errand's arrow; it stays on that spot as the view moves, is set down anew
// each half second as the thing turns, and lifted early once the object UNTIL can be reached.
void ScriptPlayer::HoldToward(const Line& line)
{
    const Words words(line.words);
    const std::string until = words.Count() > 2 ? words.Text(2) : std::string();
    cockpit.AwaitControls(Patience);
    const auto ground = Inspector::FindByName("Ground");
    Require(ground && ground->reach == engine::Control::Reach::Reachable, "a finger could not reach the ground");
    const auto isReached = [&] {
        const auto target = until.empty() ? std::nullopt : Cockpit::FindWorldTarget(until);
        return target && target->reach == WorldTarget::Reach::Reachable;
    };
    std::optional<engine::Vec2> point;
    std::optional<engine::Vec3> spot;
    for (float held = 0; held < Fraction(words.Text(1)) && !isReached(); held += 0.5f) {
        const engine::Object* pointer = engine::World::FindByName(words.Text(0));
        // The arrow goes once its target is close, or reached.
        if (held > 0 && (!pointer || !pointer->IsActiveInScene()))
            break;
        Require(pointer && pointer->IsActiveInScene(), "there is no such object in the picture");
        // As far ahead as the picture shows, for a portrait picture is narrow, and on open ground, as a player puts a
        // finger beside someone passing, not on them; else where the finger was.
        for (float metres = 4; metres >= 1; metres -= 0.5f) {
            const engine::Vec3 ahead = pointer->Position() + pointer->Forward() * metres;
            if (IsGroundCovered({ahead.x, 0, ahead.z}))
                continue;
            if (const auto shown = Cockpit::ScreenPointOf({ahead.x, 0, ahead.z})) {
                point = shown;
                spot = engine::Vec3(ahead.x, 0, ahead.z);
                break;
            }
        }
        Require(point.has_value(), "the way it points is out of view");
        point = RestFingerOn(*point, *spot);
    }
    Require(until.empty() || isReached(), "what it leads to never came in reach");
    cockpit.Pause();
}

// walk-to NAME SECONDS: a finger rests on the ground a little ahead of the player on the way to a thing of the town,
// set down anew each half second, until the thing is in view and can be tapped.
void ScriptPlayer::WalkTo(const Line& line)
{
    const Words words(line.words);
    const std::string& name = words.Text(0);
    cockpit.AwaitControls(Patience);
    const auto ground = Inspector::FindByName("Ground");
    Require(ground && ground->reach == engine::Control::Reach::Reachable, "a finger could not reach the ground");
    const auto isReached = [&] {
        const auto target = Cockpit::FindWorldTarget(name);
        return target && target->reach == WorldTarget::Reach::Reachable;
    };
    for (float held = 0; held < Fraction(words.Text(1)) && !isReached(); held += 0.5f) {
        const engine::Object* player = engine::World::FindByName("PlayerCharacter");
        const engine::Object* thing = engine::World::FindByName(name);
        Require(player && thing, "there is no such thing in the town");
        const engine::Vec3 way = engine::Normalized((thing->Position() - player->Position()) * engine::Vec3(1, 0, 1));
        // A finger on the ground, never on a button over it, which keeps the press for itself even while dim.
        const std::vector<engine::Control> controls = Inspector::Controls();
        const auto isOnAControl = [&](engine::Vec2 at) {
            return std::ranges::any_of(controls, [&](const engine::Control& control) {
                const engine::ScreenRect& r = control.rect;
                return control.name != "Ground" && at.x >= r.x && at.x <= r.x + r.width && at.y >= r.y &&
                       at.y <= r.y + r.height;
            });
        };
        std::optional<engine::Vec2> point;
        engine::Vec3 spot{0};
        // Open ground first, then any ground that is not under a button.
        for (const bool mustBeOpen : {true, false})
            for (float metres = 4; metres >= 1 && !point; metres -= 0.5f) {
                const engine::Vec3 at = player->Position() * engine::Vec3(1, 0, 1) + way * metres;
                if (mustBeOpen && IsGroundCovered(at))
                    continue;
                if (const auto shown = Cockpit::ScreenPointOf(at); shown && !isOnAControl(*shown)) {
                    point = shown;
                    spot = at;
                }
            }
        Require(point.has_value(), "the way there is out of view");
        RestFingerOn(*point, spot);
    }
    Require(isReached(), "it never came in reach");
    cockpit.Pause();
}

// wait-in-picture NAME SECONDS: the player stands and watches until a thing of the town is in the picture, even where
// another figure stands in front of it, as a guide just behind the child does.
void ScriptPlayer::WaitInPicture(const Line& line)
{
    const Words words(line.words);
    const auto isInPicture = [&] {
        const auto target = Cockpit::FindWorldTarget(words.Text(0));
        return target && target->reach != WorldTarget::Reach::OutOfView;
    };
    for (float waited = 0; !isInPicture(); waited += 0.1f) {
        Require(waited < Fraction(words.Text(1)), "it never came into the picture");
        cockpit.Wait(0.1f);
    }
}

// wait-for-object NAME SECONDS: the player stands and watches until a thing of the town, such as a car coming down the
// street, is in view and can be tapped.
void ScriptPlayer::WaitForObject(const Line& line)
{
    const Words words(line.words);
    const auto isReached = [&] {
        const auto target = Cockpit::FindWorldTarget(words.Text(0));
        return target && target->reach == WorldTarget::Reach::Reachable;
    };
    for (float waited = 0; !isReached(); waited += 0.1f) {
        Require(waited < Fraction(words.Text(1)), "it never came in reach");
        cockpit.Wait(0.1f);
    }
}

// stick X Y SECONDS: the on-screen stick pushed by fractions of its reach, right and up, then let go.
void ScriptPlayer::Stick(const Line& line)
{
    constexpr float Reach = 50;
    const Words words(line.words);
    const auto pad = Inspector::FindByName("JoystickPad");
    Require(pad && pad->reach == engine::Control::Reach::Reachable, "the stick is not on screen");
    const engine::Vec2 centre = pad->rect.Center();
    const engine::Vec2 pushed = centre + engine::Vec2(Fraction(words.Text(0)), -Fraction(words.Text(1))) * Reach;
    Inspector::PressAt(centre);
    for (int step = 1; step <= 4; ++step)
        Inspector::MoveTo(glm::mix(centre, pushed, step / 4.f));
    cockpit.Wait(Fraction(words.Text(2)));
    Inspector::ReleaseAt(pushed);
    cockpit.Pause();
}

namespace {

// A car or a person in the way, as a driver sees one through the windscreen, across the car's width: the town's walls
// and kerbs stand still and are steered round instead.
const engine::Object* ThingAhead(const engine::Object& car, float distance)
{
    for (const float side : {0.f, -0.9f, 0.9f}) {
        const engine::Vec3 bumper =
            car.Position() + engine::Axis::Up * 0.7f + car.Forward() * 2.2f + car.Right() * side;
        for (const engine::RayHit& hit : engine::Physics::RaycastAll(bumper, car.Forward(), distance))
            for (const engine::Object* part = hit.collider ? &hit.collider->Owner() : nullptr; part;
                 part = part->Parent()) {
                if (part == &car)
                    break;
                if (part->Get<engine::RigidBody>() || part->Tag() == "Pedestrian")
                    return part;
            }
    }
    return nullptr;
}

// A car or a passer-by that the car is pressed against, at a corner or along a side, where the rays ahead miss it.
const engine::Object* ThingAgainst(const engine::Object& car)
{
    const engine::Collider* body = car.Get<engine::Collider>();
    if (!body || body->Shape().kind != engine::ColliderShape::Kind::Box)
        return nullptr;
    constexpr float Touch = 0.8f;
    const engine::ColliderShape& shape = body->Shape();
    const engine::Vec3 size = shape.size + engine::Vec3(Touch, 0, Touch);
    for (const engine::Handle<engine::Collider>& hit :
         engine::Physics::OverlapBox(car.ToWorld(shape.centre), size, car.Rotation())) {
        if (!hit || hit->IsTrigger())
            continue;
        for (const engine::Object* part = &hit->Owner(); part; part = part->Parent()) {
            if (part == &car)
                break;
            if (part->Get<engine::RigidBody>() || part->Tag() == "Pedestrian")
                return part;
        }
    }
    return nullptr;
}

} // namespace

// drive-to NAME SECONDS: the car driven along the streets to a thing of the town, one thumb on the pedals and the
// other on the stick, slowing for the corners; over once the thing is reached or gone. A thing not there yet is
// waited for within the same seconds. A car held up by something
// backs off and tries again, and one the game stops waits with the thumbs lifted.
void ScriptPlayer::DriveTo(const Line& line)
{
    const Words words(line.words);
    const std::string& name = words.Text(0);
    const auto thing = [&]() -> const engine::Object* {
        const engine::Object* found = engine::World::FindByName(name);
        return found && found->IsActiveInScene() && !found->IsDoomed() ? found : nullptr;
    };
    // The next place of an errand may show only once someone has got in.
    const float most = Fraction(words.Text(1));
    float waited = 0;
    for (cockpit.AwaitControls(Patience); !thing() && waited < most; waited += 0.5f)
        cockpit.Wait(0.5f);
    Require(DrivenCar(), "the player drives no car");
    Require(thing(), "there is no such thing in the town");
    const auto goalAt = [&]() -> std::optional<engine::Vec3> {
        const engine::Object* goal = thing();
        return goal ? std::optional(goal->Position()) : std::nullopt;
    };
    constexpr float OnTo = 8, Rolling = 2;
    const bool isNear = Drive(goalAt, most - waited, [] { return false; });
    // Near is not yet on it: a place that answers only to the car inside it is driven onto, right over its middle,
    // until the game takes it away or the car stands on it.
    const auto isOn = [&] {
        const engine::Object* car = DrivenCar();
        const std::optional<engine::Vec3> goal = goalAt();
        const engine::Vec3 offset = car && goal ? *goal - car->Position() : engine::Vec3(0);
        return glm::length(engine::Vec2(offset.x, offset.z)) < 1;
    };
    // The car rolls on a little once the pedals are let go, which may take it in: that is waited for first.
    for (float rolled = 0; isNear && thing() && rolled < Rolling; rolled += 0.4f)
        cockpit.Pause();
    const bool isReached = isNear && (!thing() || Drive(goalAt, OnTo, isOn, false) || !thing());
    Require(isReached, "it was not reached in time");
}

// drive-away SECONDS [TEXT]: the car driven through the streets as one who flees, from crossing to crossing, at each
// one the way that leaves the nearest of the chasing police car and its officers on foot furthest behind, or straight
// on while none chases, for that long or until the text shows.
void ScriptPlayer::DriveAway(const Line& line)
{
    // A thief takes the straights flat out, as a police car at the heels drives as fast as it can.
    constexpr float Fleeing = 22, FleeingCorner = 6, Passed = 6, Decided = 25;
    const Words words(line.words);
    const std::string until = words.Count() > 1 ? words.Text(1) : std::string();
    const auto isSeen = [&] { return !until.empty() && Inspector::Shows(until); };
    cockpit.AwaitControls(Patience);
    Require(DrivenCar(), "the player drives no car");
    // The police car after it, and the officers it has let out, who walk after the car and stop it when they come
    // within reach: a thief who drives past them is caught however far behind the car is.
    const auto chasers = [] {
        std::vector<engine::Vec3> found;
        for (const TOVRENNA_FILES::Scripts::RHDCar* police : engine::World::FindAll<TOVRENNA_FILES::Scripts::RHDCar>())
            if (police->IsChasing()) {
                found.push_back(police->Owner().Position());
                break;
            }
        for (const TOVRENNA_FILES::Scripts::PoliceOfficer* officer :
             engine::World::FindAll<TOVRENNA_FILES::Scripts::PoliceOfficer>())
            if (officer->Owner().IsActiveInScene())
                found.push_back(officer->Owner().Position());
        return found;
    };
    // The crossing ahead, the one after it, and where the car came to the first from.
    std::optional<engine::Vec3> next, after;
    engine::Vec3 from(0);
    Drive(
        [&]() -> std::optional<engine::Vec3> {
            const engine::Object* car = DrivenCar();
            if (!car)
                return std::nullopt;
            const engine::Vec3 at(car->Position().x, 0, car->Position().z);
            if (!next) {
                from = at;
                next = CrossingAhead(at, car->Forward());
            } else if (const std::vector<engine::Vec3> way = FleeingRoute(from, *next, *after);
                       glm::distance(at, way.size() > 1 ? way.front() : *next) < Passed) {
                // Through the corner, when the way turns there, before the crossing after it is aimed at.
                from = *std::exchange(next, after);
                after.reset();
            }
            // The way on is chosen again until the crossing is close, when the car is already slowing for it.
            if (!after || glm::distance(at, *next) > Decided)
                after = FleeingTurn(*next, from, chasers());
            return after;
        },
        Fraction(words.Text(0)), isSeen, false, Fleeing, FleeingCorner,
        [&](engine::Vec3, engine::Vec3) { return FleeingRoute(from, *next, *after); });
    Require(until.empty() || isSeen(), "it never came");
}

// drive-into TAG SECONDS: the car driven at whichever of the town's things of that tag, such as a Pedestrian, is
// nearest, without stopping for it, until one stands just in front of the bumper, into whom the car then rolls.
void ScriptPlayer::DriveInto(const Line& line)
{
    constexpr float Bumper = 2.8f;
    const Words words(line.words);
    const std::string tag = words.Text(0);
    cockpit.AwaitControls(Patience);
    Require(DrivenCar(), "the player drives no car");
    const auto nearest = [&]() -> std::optional<engine::Vec3> {
        const engine::Object* car = DrivenCar();
        std::optional<engine::Vec3> found;
        for (const engine::Object* thing : car ? engine::World::FindAllByTag(tag) : std::vector<engine::Object*>())
            if (thing->IsActiveInScene() &&
                (!found || glm::distance(thing->Position(), car->Position()) < glm::distance(*found, car->Position())))
                found = thing->Position();
        return found;
    };
    bool isMet = false;
    const auto touches = [&] {
        const engine::Object* car = DrivenCar();
        const std::optional<engine::Vec3> thing = nearest();
        if (car && thing) {
            const engine::Vec3 offset = *thing - car->Position();
            const float ahead = glm::dot(offset, car->Forward()), aside = std::abs(glm::dot(offset, car->Right()));
            isMet = isMet || (ahead > 0 && ahead < Bumper && aside < 1.2f);
        }
        return isMet;
    };
    Drive(nearest, Fraction(words.Text(1)), touches, false);
    Require(isMet, "it was never met");
}

bool ScriptPlayer::Drive(const std::function<std::optional<engine::Vec3>()>& goalAt, float most,
                         const std::function<bool()>& done, bool yields, float cruise, float cornering,
                         const Routing& routing)
{
    constexpr float CornerReach = 6, Reached = 3.5f, Step = 0.2f, StickReach = 50, LookAhead = 10, TurnRadius = 5;
    constexpr int PedalThumb = 1, StickThumb = 2;
    float driven = 0;
    std::optional<engine::Vec2> pedal, stick;
    const auto press = [&](std::optional<engine::Vec2>& held, int thumb, std::optional<engine::Vec2> at) {
        if (held && (!at || glm::distance(*held, *at) > 1))
            Inspector::ReleaseAt(*held, thumb), held.reset();
        if (at && !held)
            Inspector::PressAt(*at, thumb), held = at;
    };
    const auto control = [](std::string_view control) -> std::optional<engine::Vec2> {
        const auto found = Inspector::FindByName(control);
        return found && found->reach == Control::Reach::Reachable ? std::optional(found->rect.Center()) : std::nullopt;
    };

    std::vector<engine::Vec3> route;
    std::optional<engine::Vec3> legStart;
    engine::Vec3 routedTo(0);
    float held = 0, backing = 0, waiting = 0, overtaking = 0, circling = 0;
    float closest = std::numeric_limits<float>::max();
    bool late = false;
    for (;; driven += Step) {
        const std::optional<engine::Vec3> goal = goalAt();
        const engine::Object* car = DrivenCar();
        const engine::Vec3 at = car ? car->Position() : engine::Vec3(0);
        const auto flat = [](engine::Vec3 point) { return engine::Vec3(point.x, 0, point.z); };
        late = driven >= most;
        if (!goal || !car || (yields && glm::distance(flat(at), flat(*goal)) < Reached) || late || done())
            break;
        if (route.empty() || glm::distance(routedTo, *goal) > 3) {
            routedTo = *goal;
            route = routing ? routing(at, routedTo) : RoadRoute(at, routedTo);
            legStart.reset();
        }
        while (route.size() > 1 && glm::distance(flat(at), flat(route.front())) < CornerReach) {
            legStart = route.front();
            route.erase(route.begin());
        }

        // Along a leg the driver looks a little way ahead on the lane, so that a car beside it is drawn back onto it.
        engine::Vec3 aim = flat(route.front());
        if (legStart && route.size() > 1) {
            const engine::Vec3 from = flat(*legStart), along = aim - from;
            const float length = glm::length(along);
            if (length > 1) {
                const float t = std::clamp(glm::dot(flat(at) - from, along) / length + LookAhead, 0.f, length);
                aim = from + along / length * t;
            }
        }
        const engine::Vec3 way = aim - flat(at);
        const float angle = std::atan2(glm::dot(way, car->Right()), glm::dot(way, car->Forward()));
        const engine::RigidBody* body = car->Get<engine::RigidBody>();
        const float speed = body ? glm::dot(body->Velocity(), car->Forward()) : 0;
        const float toCorner = glm::distance(flat(at), flat(route.front()));
        // Slowing for a corner begins as far before it as the brakes need, at about 8 m/s each second.
        const float braking = (speed * speed - cornering * cornering) / 16 + 6;
        float wanted =
            route.size() > 1 && (toCorner < std::max(14.f, braking) || std::abs(angle) > 0.6f) ? cornering : cruise;
        if (route.size() == 1)
            wanted = std::clamp(toCorner * 0.4f, 3.f, std::abs(angle) > 0.6f ? cornering : wanted);
        // A goal inside the circle the car turns at full lock is never reached going forward: the car only circles
        // it, coming no nearer. A driver then backs off, the wheel the other way, until the nose points at it: at
        // once from a standstill, and on the move once circling has shown that what is sought stays inside.
        const bool isLastLeg = !routing && route.size() == 1;
        if (isLastLeg && toCorner < closest - 0.5f)
            closest = toCorner, circling = 0;
        else if (isLastLeg)
            circling += Step;
        const bool isInsideTheTurn =
            std::abs(angle) > 0.5f &&
            toCorner < 2 * TurnRadius * std::sin(std::min(std::abs(angle), std::numbers::pi_v<float> / 2));
        if (isInsideTheTurn && backing <= 0 && (circling > 3 || (isLastLeg && std::abs(speed) < 1)))
            backing = 1.2f, circling = 0, closest = toCorner;
        // Wait for what is in the way; what stays there is passed on the left.
        const engine::Object* ahead =
            yields ? ThingAhead(*car, overtaking > 0 ? 1 : 4 + std::max(speed, 0.f) * 1.2f) : nullptr;
        waiting = ahead ? waiting + Step : 0;
        overtaking = std::max(0.f, overtaking - Step);
        if (ahead && waiting > 3) {
            route.insert(route.begin(), ahead->Position() - car->Right() * 3.5f + car->Forward() * 4.f);
            backing = 1.2f, waiting = 0, overtaking = 6;
        } else if (ahead && backing <= 0) {
            wanted = 0;
        }

        // Pushing against a wall gets nowhere: back off, the wheel the other way.
        const auto gas = control("GasBtn"), reverse = control("ReverseBtn"), pad = control("JoystickPad");
        held = std::abs(speed) < 0.5f && pedal && pedal == gas ? held + Step : 0;
        if (held > 2) {
            backing = 2.4f, held = 0;
            // Pressed against a car or a passer-by beside the nose, which nothing ahead showed, the driver would back
            // off only to meet it again on the way to the goal: the way on goes round it, on the side away from it.
            if (const engine::Object* against = ThingAgainst(*car)) {
                const float side = glm::dot(against->Position() - at, car->Right()) > 0 ? 1.f : -1.f;
                route.insert(route.begin(), at + car->Forward() * 7.f - car->Right() * (side * 2.5f));
                backing = 1.2f, overtaking = 6;
            }
        }
        // Backing off swings the nose round to the way on at full lock.
        const float steer = backing > 0 ? (angle > 0 ? -1.f : 1.f) : std::clamp(angle / 0.6f, -1.f, 1.f);
        press(pedal, PedalThumb,
              backing > 0             ? reverse
              : speed < wanted - 0.5f ? gas
              : speed > wanted + 2    ? reverse
                                      : std::nullopt);
        press(stick, StickThumb, pad);
        if (stick && pad)
            Inspector::MoveTo(*pad + engine::Vec2(steer * StickReach, 0), StickThumb);
        backing = std::max(0.f, backing - Step);
        cockpit.Wait(Step);
    }
    press(pedal, PedalThumb, std::nullopt);
    press(stick, StickThumb, std::nullopt);
    cockpit.Pause();
    return !late;
}

// pinch NAME FACTOR, twist NAME DEGREES: the gesture over the control's centre, made with the desktop's controls
// (the wheel, a right drag), which a TouchPad reads as a pinch and a twist of two fingers.
void ScriptPlayer::Gesture(const Line& line, bool isPinch)
{
    constexpr double WheelStep = 1.0015;
    const engine::Control control = Target(line);
    Require(control.reach == engine::Control::Reach::Reachable, "a finger could not reach it");
    const float amount = Fraction(Words(line.words).Text(1));
    const engine::Vec2 centre = control.rect.Center();
    if (isPinch) {
        Require(amount > 0, "a pinch spreads or closes by a factor above 0");
        Inspector::Wheel(centre, static_cast<int>(std::lround(std::log(amount) / std::log(WheelStep))));
    } else {
        Inspector::RightDrag(centre - engine::Vec2(amount, 0), centre + engine::Vec2(amount, 0));
    }
    cockpit.Pause();
}

// wheel NAME EIGHTHS: the mouse wheel turned over the control's centre; forward is positive.
void ScriptPlayer::Wheel(const Line& line)
{
    const engine::Control control = Target(line);
    Require(control.reach == engine::Control::Reach::Reachable, "the mouse could not reach it");
    Inspector::Wheel(control.rect.Center(), static_cast<int>(Words(line.words).Number(1)));
    cockpit.Pause();
}

// right-drag NAME X1 Y1 X2 Y2: a drag with the right button between two fractions of the control.
void ScriptPlayer::RightDrag(const Line& line)
{
    const engine::Control control = Target(line);
    Require(control.reach == engine::Control::Reach::Reachable, "the mouse could not reach it");
    const auto at = [&](size_t index) { return Fraction(Words(line.words).Text(index)); };
    const engine::Vec2 corner(control.rect.x, control.rect.y), size(control.rect.width, control.rect.height);
    Inspector::RightDrag(corner + engine::Vec2(at(1), at(2)) * size, corner + engine::Vec2(at(3), at(4)) * size);
    cockpit.Pause();
}

// tap-object NAME: a thing or a person of the 3D picture, which must be in view and neither behind another nor
// under a control or a screen.
void ScriptPlayer::TapObject(const Line& line)
{
    const WorldTarget target = ReachableObject(Words(line.words).Text(0));
    engine::Log(fmt::format("tap-object {}", target.name));
    Inspector::TapAt(target.point);
    cockpit.Pause();
}

// expect TEXT [SECONDS]: the text is on screen, or comes within the time a player would wait, or the seconds given.
void ScriptPlayer::Expect(const Line& line)
{
    const Words words(line.words);
    const float patience = words.Count() > 1 ? Fraction(words.Text(1)) : Patience;
    for (float waited = 0; !Inspector::Shows(words.Text(0)); waited += 0.4f) {
        Require(waited < patience, "it is not on screen");
        cockpit.Pause();
    }
}

// A text in sight as it stands, neither cut by the edge of what scrolls nor by the window's, nor cut short, and with
// every word whole on its line.
void ScriptPlayer::ExpectWhole(const Line& line)
{
    const std::string& wanted = Words(line.words).Text(0);
    Expect(line);
    // A panel shown again lays its rows out over the frames after it appears (images load, rows wrap), so the text is
    // given a moment to settle before it counts as cut.
    constexpr float Settling = 2;
    auto texts = Inspector::Texts();
    auto found = texts.end();
    for (float waited = 0;; waited += 0.4f) {
        texts = Inspector::Texts();
        found = std::ranges::find_if(texts, [&](const auto& shown) { return engine::Contains(shown.text, wanted); });
        const bool settled = found != texts.end() && found->whole && !found->cut && !found->splitsAWord;
        if (settled || waited >= Settling)
            break;
        cockpit.Pause();
    }
    Require(found != texts.end(), "it is not on screen without scrolling");
    Require(found->whole, fmt::format("it is cut off at {} {} {} {}", found->rect.x, found->rect.y, found->rect.width,
                                      found->rect.height));
    Require(!found->cut, "it is cut short by its layout");
    Require(!found->splitsAWord, fmt::format("a word of it is too wide for its line of {}", found->rect.width));
}

// No text in front, in sight or scrolled away, has a word too wide for its line.
void ScriptPlayer::ExpectWordsWhole()
{
    std::string split;
    for (const engine::ShownText& shown : Inspector::Texts())
        if (shown.splitsAWord)
            split += fmt::format("\n  \"{}\" in {} wide", shown.text, shown.rect.width);
    Require(split.empty(), "a word is too wide for its line in:" + split);
}

// A bare name is a control that a finger must not be able to use now.
void ScriptPlayer::ExpectNot(const Line& line)
{
    const std::string& wanted = Words(line.words).Text(0);
    if (line.quoted[0])
        return Require(!Inspector::Shows(wanted), "it is on screen");
    const auto control = Inspector::FindByName(wanted);
    Require(!control || !control->IsUsable(), "it can be used");
}

// A picture that is drawn shows shading in many colours; a flat square or a lone emoji, only a few.
void ScriptPlayer::ExpectPicture(const Line& line)
{
    constexpr int LeastColours = 64;
    const auto colours = Inspector::ColoursIn(Words(line.words).Text(0));
    Require(colours.has_value(), "there is no such widget on screen");
    Require(*colours >= LeastColours, fmt::format("it shows only {} colours, and no picture", *colours));
}

void ScriptPlayer::ExpectFrames(const Line& line)
{
    const Words words(line.words);
    const int64_t most = words.Number(0);
    const float seconds = words.Count() > 1 ? Fraction(words.Text(1)) : 1;
    Require(!engine::Window::IsOffscreen(), "frames are drawn only on a display");
    const int frames = cockpit.CountFrames(seconds);
    Require(frames <= most, fmt::format("the window drew {} frames in {} s", frames, seconds));
}

// expect-sound NAME [SECONDS]: within the seconds (1 if none), some sound of an object of that name plays.
// expect-silence NAME [SECONDS]: for the seconds (1 if none), none does. Without an audio device the game still plays
// its sounds to nobody, so both hold on any machine.
void ScriptPlayer::ExpectSound(const Line& line, bool isPlaying)
{
    const Words words(line.words);
    const std::string name = words.Text(0);
    const float most = words.Count() > 1 ? Fraction(words.Text(1)) : 1;
    const auto playing = [&] {
        return std::ranges::any_of(
            engine::World::FindAll<engine::AudioSource>(),
            [&](const engine::AudioSource* sound) { return sound->Owner().Name() == name && sound->IsPlaying(); });
    };
    bool sawAny = false;
    for (const engine::AudioSource* sound : engine::World::FindAll<engine::AudioSource>())
        sawAny = sawAny || sound->Owner().Name() == name;
    Require(sawAny, "no object of that name carries a sound");
    if (!isPlaying) {
        for (float waited = 0; waited < most; waited += 0.1f) {
            Require(!playing(), "it plays");
            cockpit.Wait(0.1f);
        }
        return Require(!playing(), "it plays");
    }
    for (float waited = 0; !playing(); waited += 0.1f) {
        Require(waited < most, "it stayed silent");
        cockpit.Wait(0.1f);
    }
}

ScriptPlayer::ScriptPlayer(Cockpit& cockpit, std::filesystem::path folder) : cockpit(cockpit), folder(std::move(folder))
{}

ScriptPlayer::~ScriptPlayer() = default;

// shot FILE: the window's picture once one settled screen shows, as a player sees it between two taps: a screen still
// fading over the last one, or the cover of a scene on its way, is waited out for as long as a transition takes.
void ScriptPlayer::Shot(const Line& line)
{
    constexpr float Frame = 1.f / 30;
    for (float waited = 0; !Inspector::IsSettled(); waited += Frame) {
        Require(waited < Patience, "the screen never settled");
        cockpit.Wait(Frame);
    }
    Require(Inspector::Screenshot(Words(line.words).Text(0)), "the picture could not be written");
}

void ScriptPlayer::LiveYears(const Line& line)
{
    Dismiss();
    for (int64_t years = Words(line.words).Number(0); years > 0; --years) {
        TapLive();
        Dismiss();
    }
}

void ScriptPlayer::LiveUntil(const Line& line)
{
    constexpr int LongestLife = 130;
    for (int year = 0; !Dismiss(Words(line.words).Text(0)); ++year) {
        Require(year < LongestLife, "it never came");
        TapLive();
    }
}

// random YEARS [PLAN]...: the life goes on at random for that many years, set on those plans besides its own, as
// the random player of --lives plays it; the same player goes on where it left off.
void ScriptPlayer::PlayAtRandom(const Line& line)
{
    const Words words(line.words);
    if (!randomPlayer)
        randomPlayer = std::make_unique<RandomPlayer>(cockpit, 1);
    for (size_t at = 1; at < line.words.size(); ++at)
        randomPlayer->Want(line.words[at]);
    Require(randomPlayer->LiveYears(static_cast<int>(words.Number(0))), "the random player got stuck");
    cockpit.SetFrameTime(1.f / 30);
}

// expect-reached "WHAT": a life played at random came to that, as the random player's summary names it.
void ScriptPlayer::ExpectReached(const Line& line)
{
    Require(randomPlayer != nullptr, "nothing was played at random");
    const auto& reached = randomPlayer->Milestones();
    const auto found = reached.find(Words(line.words).Text(0));
    std::vector<std::string> all;
    for (const auto& [what, lives] : reached)
        all.push_back(what);
    Require(found != reached.end() && found->second > 0, "it came only to " + engine::Join(all, ", "));
}

void ScriptPlayer::RunShortcut(const Line& line)
{
    const std::string& name = Words(line.words).Text(0);
    Shortcut::Run(name, Words(std::span(line.words).subspan(1)));
    cockpit.Pause();
}

bool ScriptPlayer::Dismiss(std::string_view stopAt)
{
    constexpr int MostPopups = 100;

    // The next popup of the queue follows half a second after the last.
    constexpr int QuietPauses = 3;
    for (int answered = 0, quiet = 0; quiet < QuietPauses;) {
        cockpit.AwaitControls(Patience);
        if (!stopAt.empty() && Inspector::Shows(stopAt))
            return true;
        if (cockpit.IsPopupInFront()) {
            Require(answered < MostPopups, "the popups never end");
            AnswerPopup(answered++);
            quiet = 0;
        } else {
            cockpit.Pause();
            ++quiet;
        }
    }
    return false;
}

// The first answer where there are answers; any other popup is worked through its controls in turn.
void ScriptPlayer::AnswerPopup(int attempt)
{
    std::vector<Control> buttons = cockpit.AwaitControls(Patience);
    std::erase_if(buttons, [](const Control& control) {
        return control.kind != Control::Kind::Tap || engine::Contains(control.name, "Share");
    });
    if (buttons.empty())
        return cockpit.Wait(1);
    // The yearly offer of a happening would leave for the 3D scene: a script that dismisses it stays where it is.
    for (const Control& button : buttons)
        if (button.label == "Nope")
            return void(cockpit.Tap(button));
    for (const std::string_view name : {"Answer", "Positive", "Ok", "Confirm"})
        for (const Control& button : buttons)
            if (attempt < 40 && button.name.starts_with(name))
                return void(cockpit.Tap(button));
    cockpit.Tap(buttons[attempt % buttons.size()]);
}

void ScriptPlayer::TapLive()
{
    Tap({{"Live"}, {false}});
}

} // namespace pilot
