/*
 * Builds a closed driving track in code and runs the display over it. Open leaves a request in
 * run-wide storage and loads the scene; BuildScene reads it back, lays the course, spawns the
 * chosen car and adds what the mode asks for. The road, walls, pickups, race nodes and grid places
 * all take their positions from CentreLine, by a fraction of the lap. The view is spawned after
 * the rest, since its Awake searches the world for cameras and managers; from then on it passes
 * touches to the car and follows PlayerVehicle when another car takes over.
 */
#include "scripts/city/vehicles/race_track.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/race/rv_advance_vehicle_ai.h"
#include "scripts/city/vehicles/race/rv_nitro.h"
#include "scripts/city/vehicles/race/rv_path.h"
#include "scripts/city/vehicles/race/rv_race.h"
#include "scripts/city/vehicles/rv_cameras.h"
#include "scripts/city/vehicles/rv_game_manager.h"
#include "scripts/city/vehicles/rv_gear_shift.h"
#include "scripts/city/vehicles/rv_surfaces.h"
#include "scripts/city/vehicles/rv_trailer.h"
#include "scripts/city/vehicles/rv_vehicle_controller.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"

#include <numbers>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;

// Straight is the length of one straight and Radius that of the half circles, both on the centre
// line, so a lap is 2 * 110 + 2 * pi * 34, about 433.6.
constexpr float Straight = 110, Radius = 34;
constexpr const char* HudPath = "Prefabs/UI/RaceTrack/RaceTrackHUD";

// BuildScene takes no arguments, so the choice made in Open reaches it through this struct. The
// defaults describe a plain drive.
struct Request {
    std::string prefabName = "Car3_tovrenna";
    RaceTrack::Mode mode = RaceTrack::Mode::Drive;
};

// Every car of the catalogue, parked in rows on the infield beside the start, for looking them over.
std::vector<Object*> Paddock(Object& track)
{
    // A car that fails to spawn is left out of the list while its place stays empty, so the list
    // can be shorter than the catalogue.
    std::vector<Object*> parked;
    const auto paths = engine::Prefab::PathsUnder(CarPrefabs::Folder);
    for (size_t index = 0; index < paths.size(); ++index) {
        // Rows of three run from the road into the infield: the road's edge is at x = 28, so the
        // columns stand at 22, 16 and 10. Index 4 is the second column of the second row, at x =
        // 16 and z = -23.5.
        const float x = RaceTrack::CentreLine(0).x - RaceTrack::RoadWidth / 2 - 6 - static_cast<float>(index % 3) * 6;
        const float z = -30 + static_cast<float>(index / 3) * 6.5f;
        if (Object* car = engine::Prefab::Spawn(paths[index], &track, {x, 0, z}, engine::Euler(0, 100, 0)))
            parked.push_back(car);
    }
    return parked;
}

// The unit vector across the road, from the direction between a point just before the fraction and
// one just after. It points out of the loop all the way round: at the start the road runs along +z
// and this gives +x, and on the far straight both are reversed. A negative multiple therefore lies
// towards the infield.
Vec3 Side(float fraction)
{
    // At fraction 0 the earlier point is at -0.001, which CentreLine wraps to 0.999, so the seam
    // needs no special case.
    const float step = 0.001f;
    const Vec3 along = glm::normalize(RaceTrack::CentreLine(fraction + step) - RaceTrack::CentreLine(fraction - step));
    return glm::cross(engine::Axis::Up, along);
}

// The asphalt with its lines and kerbs, the grass round it and the barriers, as one mesh.
engine::Mesh TrackMesh()
{
    MeshBuilder mesh;
    mesh.Paint(0x8FD16E).Quad({-150, 0, -150}, {-150, 0, 150}, {150, 0, 150}, {150, 0, -150});
    // A step is about 1.8 long. The count divides by 4 and by 6, the repeats of the kerb colours
    // and of the centre dashes, so both patterns meet unbroken at the start line; a new count
    // should do the same.
    constexpr int Steps = 240;
    const float half = RaceTrack::RoadWidth / 2;
    for (int step = 0; step < Steps; ++step) {
        const float a = static_cast<float>(step) / Steps, b = static_cast<float>(step + 1) / Steps;
        // At the last step b is 1, which wraps to 0, so the final strip ends exactly where the
        // first begins.
        const Vec3 p = RaceTrack::CentreLine(a), q = RaceTrack::CentreLine(b);
        const Vec3 sp = Side(a), sq = Side(b);
        // Small heights keep the layers apart, asphalt and kerbs at 0.02 and painted lines at
        // 0.03, so that surfaces lying over each other do not flicker.
        const Vec3 lift(0, 0.02f, 0);
        mesh.Paint(0x6E7383).Quad(p - sp * half + lift, q - sq * half + lift, q + sq * half + lift,
                                  p + sp * half + lift);
        const Vec3 line(0, 0.03f, 0);
        for (const float edge : {-1.f, 1.f}) {
            // The edge line lies between 5.4 and 5.65 from the centre. On the infield side these
            // become -5.4 and -5.65, in reversed order, so min and max restore the order of the
            // corners and the quad faces the same way on both sides.
            const float inner = edge * (half - 0.6f), outer = edge * (half - 0.35f);
            mesh.Paint(0xFAFAF5).Quad(p + sp * std::min(inner, outer) + line, q + sq * std::min(inner, outer) + line,
                                      q + sq * std::max(inner, outer) + line, p + sp * std::max(inner, outer) + line);
            // The kerb starts at the road's edge, 6 from the centre, and ends at 7.2, short of the
            // barriers' inner faces at 7.85.
            const float kerbIn = edge * half, kerbOut = edge * (half + 1.2f);
            mesh.Paint(step % 4 < 2 ? 0xE8505B : 0xFFFFFF)
                .Quad(p + sp * std::min(kerbIn, kerbOut) + lift, q + sq * std::min(kerbIn, kerbOut) + lift,
                      q + sq * std::max(kerbIn, kerbOut) + lift, p + sp * std::max(kerbIn, kerbOut) + lift);
        }
        // Three steps painted and three bare make each dash and each gap about 5.4 long.
        if (step % 6 < 3)
            mesh.Paint(0xFFE27A).Quad(p - sp * 0.15f + line, q - sq * 0.15f + line, q + sq * 0.15f + line,
                                      p + sp * 0.15f + line);
    }
    // The start line, chequered.
    const Vec3 start = RaceTrack::CentreLine(0), across = Side(0);
    // Twelve squares of width 1, centred from -5.5 to 5.5, fill the road's width exactly. The two
    // rows are set apart along world z, which works because the road runs that way at the start.
    for (int square = 0; square < 12; ++square)
        for (int row = 0; row < 2; ++row)
            mesh.Paint((square + row) % 2 ? 0x2E3038 : 0xFFFFFF)
                .Box(start + across * (square - 5.5f) + Vec3(0, 0.035f, row * 1.f - 0.5f), {1, 0.01f, 1});

    // Barriers of bright blocks on both sides, with trees and stands beyond.
    const uint32_t colours[] = {0xF59AB5, 0x5B8DEF, 0xFFD866, 0x5DB874};
    // These blocks are only drawn. Barriers puts its colliders on the same line, 2.4 beyond the
    // road's edge, with one box for two blocks, so the two offsets must change together or cars
    // would hit something other than what is seen.
    for (int block = 0; block < 120; ++block) {
        const float f = (block + 0.5f) / 120;
        for (const float edge : {-1.f, 1.f}) {
            const Vec3 at = RaceTrack::CentreLine(f) + Side(f) * edge * (half + 2.4f);
            mesh.Paint(colours[(block + (edge > 0)) % 4]).RoundedBox(at + Vec3(0, 0.45f, 0), {1.1f, 0.9f, 1.1f}, 0.25f);
        }
    }
    // Trees stand on the outer side alone, 15, 18 or 21 from the centre line in turn, beyond the
    // barriers and away from the parked cars.
    for (int tree = 0; tree < 26; ++tree) {
        const float f = (tree + 0.25f) / 26;
        const Vec3 at = RaceTrack::CentreLine(f) + Side(f) * (half + 9 + (tree % 3) * 3.f);
        mesh.Paint(0x9A6B45).Cylinder(at, at + Vec3(0, 1.6f, 0), 0.25f, 8);
        mesh.Paint(tree % 2 ? 0x4FAE62 : 0x6CC36F).Sphere(at + Vec3(0, 2.6f, 0), 1.5f, 10);
    }
    return mesh.Finish();
}

// Barriers the car can hit: a box for each block's stretch, turned along the road.
void Barriers(Object& track)
{
    const float half = RaceTrack::RoadWidth / 2;
    for (int block = 0; block < 60; ++block) {
        const float f = (block + 0.5f) / 60;
        const Vec3 along = glm::normalize(RaceTrack::CentreLine(f + 0.002f) - RaceTrack::CentreLine(f - 0.002f));
        for (const float edge : {-1.f, 1.f}) {
            Object& wall = Object::Create("Wall", &track);
            wall.SetLocalPosition(RaceTrack::CentreLine(f) + Side(f) * edge * (half + 2.4f) + Vec3(0, 0.45f, 0));
            wall.SetLocalRotation(engine::LookRotation(along));
            // The long side is z because the wall was turned to look along the road. A sixtieth of
            // the lap plus 0.2 comes to about 7.43.
            wall.Add<engine::Collider>(engine::ColliderShape::Box({1.1f, 0.9f, RaceTrack::LoopLength() / 60 + 0.2f}));
        }
    }
}

// Grid places lie this far to either side of the centre line, which puts the two columns 6 apart
// and each 3 from its edge of the road.
constexpr float GridSide = 3;
// How far over the car's origin the track's cameras aim.
constexpr float AimHeight = 1.1f;

// One of the game's drivers: the car's own controller and gearbox stay off, and it drives its wheels itself.
Object& Opponent(Object& track, std::string_view model, Vec3 at, float topSpeed)
{
    Object& car = *CarPrefabs::Spawn(model, &track, at, 0);
    car.SetName(fmt::format("Opponent_{}", model));
    car.SetTag("AICar");
    SetCarDriven(car, true);
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             car.Get<RVVehicleController>(), car.Get<RVGearShift>(), car.Get<engine::AudioSource>()})
        if (part)
            part->SetEnabled(false);
    // The controller is off by now and will not release a brake it may have left on, so the torque
    // is cleared here.
    for (engine::WheelCollider* wheel : car.GetAllInChildren<engine::WheelCollider>())
        wheel->brakeTorque = 0;
    ShowCarInDetail(car, true);
    // The driver's own trigger: the car's body and three metres of road ahead of its nose, in which a car it runs up
    // to is the car it passes.
    if (const std::vector<engine::Collider*> body = RacingColliders(car); !body.empty()) {
        // Lengthening the box by 3 and moving its centre forward by half of that leaves the rear
        // face where it was. A body 4 long centred on 0 spans -2 to 2; its trigger spans -2 to 5.
        // The 0.4 adds 0.2 on each side.
        const engine::ColliderShape& shape = body.front()->Shape();
        const Vec3 size = shape.size + Vec3(0.4f, 0, 3);
        car.Add<engine::Collider>(engine::ColliderShape::Box(size, shape.centre + Vec3(0, 0, 1.5f)), true);
    }
    RVAdvanceVehicleAI& ai = car.Add<RVAdvanceVehicleAI>();
    ai.UseWheelsOf(car);
    ai.EngineTorque = 520;
    ai.TopSpeed = topSpeed;
    // Both dependent speeds scale with the driver's own: 100 gives 120 here and 62 in the next
    // line.
    ai.NitroTopSpeed = topSpeed * 1.2f;
    ai.SmoothTargetSpeed = topSpeed * 0.62f;
    ai.RoadWidth = 3.5f;
    ai.targetType = UpdateTargetType::ByDistance;
    ai.UpdateTargetDistance = 12;
    car.Add<RVSmartRaceAgent>();
    return car;
}

// The race: a closed chain of nodes round the loop whose last lies on the start line, pickups on both straights, and
// three opponents on the grid beside and behind the player.
RV_New_RaceManager& BuildRace(Object& track, Object& player)
{
    Object& path = Object::Create("RacePath", &track);
    RVAIPath_Single& nodes = path.Add<RVAIPath_Single>();
    nodes.Merg = true;
    nodes.Raduis = 8;
    // Counting starts at 1 so that the last node falls on fraction 1, which wraps to the start
    // line, and the first lies about 36 past it. The nodes are raised by 1 over the road.
    for (int index = 1; index <= RaceTrack::RaceNodes; ++index)
        nodes.AddNode(RaceTrack::CentreLine(static_cast<float>(index) / RaceTrack::RaceNodes) + Vec3(0, 1, 0));
    // Both calls come after the loop, when the chain is complete.
    nodes.LinkNodes();
    nodes.NumberNodes();

    // The first two fractions lie on the start straight, at z = 21.7 and 43.4, the others on the
    // far one. The sign changes with the straight, so a pickup is 2.5 outwards on the first and
    // 2.5 towards the infield on the second.
    for (const float fraction : {0.05f, 0.1f, 0.55f, 0.6f}) {
        Object& spawner = Object::Create("NitroSpawner", &track);
        spawner.SetLocalPosition(RaceTrack::CentreLine(fraction) + Side(fraction) * (fraction < 0.5f ? 2.5f : -2.5f));
        spawner.Add<RVNitroManager>();
    }

    player.Add<RVSmartRaceAgent>();
    player.SetTag("Player");
    if (RVGearShift* gears = player.Get<RVGearShift>())
        gears->PickUpSource = player.Add<engine::AudioSource>();

    RV_New_RaceManager& race = track.Add<RV_New_RaceManager>();
    race.Player = player;
    race.PathParent = path;
    race.SceneName = RaceTrack::SceneName;
    race.MaxLap = RaceTrack::RaceLaps;
    // The grid offsets are world steps from this point, with negative z behind the line.
    // BuildScene puts the player 14 behind it, so two opponents start ahead of the player and one
    // behind.
    const Vec3 start = RaceTrack::CentreLine(0) + Vec3(0, 0.05f, 0);
    // Staggered, so that no car stands in the player's camera.
    const std::pair<Vec3, float> grid[] = {
        {{-GridSide, 0, -4}, 92}, {{GridSide, 0, -9}, 100}, {{GridSide, 0, -19}, 86}};
    // Paired with the grid by index, so a place added there needs a model here.
    const char* models[] = {"Car12_tovrenna", "Car20_tovrenna", "Car7_tovrenna"};
    for (size_t index = 0; index < std::size(grid); ++index)
        race.AIvehicle.emplace_back(Opponent(track, models[index], start + grid[index].first, grid[index].second));
    // Prepare comes last, once the player, the path, the lap count and the opponents have been
    // handed over.
    race.Prepare();
    return race;
}

} // namespace

// A lap is 1, and whole laps more or less give the same point. The distance from the start is used
// up piece by piece: lower straight, half circle, far straight, half circle. For 0.5 it is 216.8,
// plus 55 for the shift makes 271.8; less 110 and 106.8 that leaves 55 on the far straight, so the
// point is (-34, 0, 0).
Vec3 RaceTrack::CentreLine(float fraction)
{
    const float arc = std::numbers::pi_v<float> * Radius;
    const float total = 2 * Straight + 2 * arc;
    float along = (fraction - std::floor(fraction)) * total;
    // The lower straight runs along +z at x = Radius, from the start line in its middle.
    along += Straight / 2;
    // The stretch just before the start line overruns the total and belongs to the first half of
    // the lower straight: 0.95 gives 412 + 55 = 467, which wraps to 33.3, or z = -21.7.
    if (along >= total)
        along -= total;
    if (along < Straight)
        return {Radius, 0, along - Straight / 2};
    along -= Straight;
    if (along < arc) {
        // Arc length over radius is the angle in radians. This half circle turns about z = 55 from
        // x = 34 to x = -34, and the last one turns about z = -55 back again.
        const float angle = along / Radius;
        return {Radius * std::cos(angle), 0, Straight / 2 + Radius * std::sin(angle)};
    }
    along -= arc;
    if (along < Straight)
        return {-Radius, 0, Straight / 2 - along};
    along -= Straight;
    const float angle = along / Radius;
    return {-Radius * std::cos(angle), 0, -Straight / 2 - Radius * std::sin(angle)};
}

void RaceTrack::BuildCourse(Object& holder)
{
    Object& ground = Object::Create("road_Track", &holder);
    // The box is 1 high, so lowering it by half puts its top at y = 0, level with the drawn grass,
    // which has the same 300 by 300 extent.
    ground.SetLocalPosition({0, -0.5f, 0});
    ground.SetTag("Ground");
    ground.Add<engine::Collider>(engine::ColliderShape::Box({300, 1, 300}));
    // The mesh gets no collider: wheels run on the flat ground box, and the painted layers make no
    // bumps.
    Object::Create("TrackModel", &holder).Add<engine::MeshRenderer>(TrackMesh());
    Barriers(holder);
}

float RaceTrack::LoopLength()
{
    // Must stay equal to the total in CentreLine, since the walls take their length from it.
    return 2 * Straight + 2 * std::numbers::pi_v<float> * Radius;
}

void RaceTrack::Open(std::string prefabName, Mode mode)
{
    // Stored before the load is asked for, so that BuildScene finds it.
    engine::RunWide<Request>() = {std::move(prefabName), mode};
    MainSceneTransitionManager::LoadScene(SceneName, 0.2f);
}

void RaceTrack::BuildScene()
{
    Object& track = Object::Create("Track");
    Object& sun = Object::Create("Sun", &track);
    sun.SetLocalRotation(engine::Euler(50, 35, 0));
    sun.Add<engine::Light>().brightness = 0.6f;

    BuildCourse(track);
    track.Add<RVSkidManager>();
    track.Add<RVParticleManager>();

    const std::string& wanted = engine::RunWide<Request>().prefabName;
    const Mode mode = engine::RunWide<Request>().mode;
    const bool isRace = mode == Mode::Race;
    // The start line crosses (34, 0, 0), so a race starts the player at (31, 0.05, -14), in the
    // infield column, and the other modes at (34, 0.05, -6), in the middle of the road.
    const Vec3 grid = CentreLine(0) + (isRace ? Vec3(-GridSide, 0.05f, -14) : Vec3(0, 0.05f, -6));
    Object* car = CarPrefabs::Spawn(wanted, &track, grid, 0);
    // A name that cannot be spawned falls back to the default car, as the rest of the scene needs
    // one.
    if (!car)
        car = CarPrefabs::Spawn("Car3_tovrenna", &track, grid, 0);
    SetCarDriven(*car, true);
    // Set before the view is spawned, so that its first Update finds the car it was given and has
    // nothing to switch.
    PlayerVehicle::Set(car);
    for (engine::WheelCollider* wheel : car->GetAllInChildren<engine::WheelCollider>())
        wheel->Owner().Add<RVSurfaceSystem>();
    RV_New_RaceManager* race = isRace ? &BuildRace(track, *car) : nullptr;
    const bool towing = mode == Mode::Trailer;
    if (towing) {
        // The trailer waits with its bar on the hitch, and couples as soon as the scene's physics first runs.
        const RVConnector& hitch = AddTowHitch(*car);
        Object& trailer = Object::Create("Trailer", &track);
        trailer.SetPosition(hitch.Owner().Position());
        // Built before the next two lines, which fetch the connector and the wheel controller from
        // the trailer.
        BuildTrailer(trailer, 0xF59AB5);
        trailer.Get<RVConnector>()->ContainerStartPos = hitch.Owner().LocalPosition();
        trailer.Get<RVNeutralWheelController>()->evs = car->Get<RVVehicleController>();
    }

    // Without a parent the lens stands under the track and moves by its own follow script; with
    // one it rides along, as the seat camera does in the car.
    const auto makeLens = [&track](const char* name, Object* parent) -> Object& {
        Object& lens = Object::Create(name, parent ? parent : &track);
        engine::Camera& camera = lens.Add<engine::Camera>(track);
        camera.fieldOfView = 55;
        camera.farClip = 400;
        camera.background = Color::FromHex(0xBFE3FF);
        return lens;
    };
    // The track's cameras follow a point over the car's roof, which turns with the car, so that they look at the car
    // and not at the road under it.
    Object& aim = Object::Create("CameraAim", car);
    aim.SetLocalPosition({0, AimHeight, 0});
    // The orbit camera circles that point, from a little over it to well above.
    const auto orbit = [&](Object& lens) -> RVThirdPersonCamera360& {
        RVThirdPersonCamera360& circling = lens.Add<RVThirdPersonCamera360>();
        circling.Target = aim;
        circling.DistanceFromTarget = 9;
        // The orbit camera keeps its height as -mouseY and holds mouseY at or above -ClampValue.
        // It therefore starts 2.5 over the aim point, which is 3.6 over the car's origin, and can
        // rise to 5 over it.
        circling.ClampValue = 5;
        circling.mouseY = -2.5f;
        // The same 3.6 up and 9 back that the follow aims for, so the picture does not begin with
        // the camera sweeping in.
        lens.SetPosition(car->ToWorld({0, 3.6f, -9}));
        lens.LookAt(aim.Position());
        return circling;
    };

    if (mode == Mode::Paddock) {
        // The keys 0 to 4 take the wheel of the car at the start or of one of the first four parked, and the orbit
        // camera follows whichever is driven.
        Object& lens = makeLens("TrackCamera", nullptr);
        const std::vector<Object*> parked = Paddock(track);
        RVSwitchCars& switcher = track.Add<RVSwitchCars>();
        switcher.cam = orbit(lens);
        switcher.car0 = *car;
        // With fewer than four cars parked the remaining slots stay empty, and the view's Update
        // passes over an empty slot.
        for (size_t index = 0; index < 4 && index < parked.size(); ++index) {
            // Ready to drive, with the brake off; the switcher keeps all but the chosen one still.
            SetCarDriven(*parked[index], true);
            if (RVVehicleController* controller = parked[index]->Get<RVVehicleController>())
                controller->BreakButton_Up();
            *switcher.Car(static_cast<int>(index) + 1) = *parked[index];
        }
        // Its presence is what makes the view show the quality card.
        track.Add<RVGameManager>();
    } else {
        Object& lens = makeLens("TrackCamera", nullptr);
        RVThirdPersonCarmera& chase = lens.Add<RVThirdPersonCarmera>();
        chase.Target = aim;
        chase.DistanceFromTarget = towing ? 12 : 9;
        // Heights are meant from the car's origin, but the target is the aim point 1.1 above it,
        // so that much comes off: 3.4 becomes 2.3, and 6 becomes 4.9 when towing.
        chase.HeightFromTarget = (towing ? 6 : 3.4f) - AimHeight;
        chase.RotationDamping = 3;
        chase.HeightDamping = 3;
        // Places the camera from the distance and height set above, so it has to follow them.
        chase.Snap();
        if (mode == Mode::Cameras) {
            // The driver's eyes, a little above the seat, looking out over the bonnet.
            const Object* seat = car->FindDescendant("CarSittingPos");
            Object& eyes = makeLens("SeatCamera", car);
            // A model without the seat marker gets a fixed place, and either one is raised by 0.6
            // and moved 0.1 forward.
            eyes.SetLocalPosition((seat ? seat->LocalPosition() : Vec3(-0.4f, 0.5f, 0)) + Vec3(0, 0.6f, 0.1f));
            // Keeps the parts of the cabin close to the eyes from being cut away.
            eyes.Get<engine::Camera>()->nearClip = 0.05f;
            eyes.Add<RVFpsCamera>().Target = *car;
            Object& circling = makeLens("OrbitCamera", nullptr);
            orbit(circling);
            RVCameraManager& cameras = track.Add<RVCameraManager>();
            // The order decides the keys: the manager enables the camera with the pressed key's
            // index and disables the others.
            cameras.camera1 = lens;
            cameras.camera2 = circling;
            cameras.camera3 = eyes;
        }
    }

    UIViewService::SpawnUIView<RaceTrackView>(HudPath, false, *car, race);
    MainSceneTransitionManager::PlaySceneTransition();
}

// The race is null outside the race mode, and Awake then leaves the race card alone.
RaceTrackView::RaceTrackView(engine::Object& car, RV_New_RaceManager* race) : car(car), race(race) {}

void RaceTrackView::Awake()
{
    BaseInitialize();
    // The cameras share one picture, so switching between them is a matter of which is enabled.
    for (engine::Camera* camera : engine::World::FindAll<engine::Camera>())
        camera->ShowIn(Find("Picture"));
    Find("LookPad").OnDrag([this](const engine::Drag& drag) { Look(drag); });
    if (RVGameManager* quality = engine::World::Find<RVGameManager>()) {
        Find("QualityCard").SetVisible(true);
        quality->list = Find("QualityList");
    }
    if (VehicleCollisionHelper* helper = car->Get<VehicleCollisionHelper>()) {
        helper->_carSpeedText = Find("CarSpeedText");
        helper->ShowCarSpeedText(true);
    }
    Pedal("GasBtn", &RVVehicleController::GasButton_Down, &RVVehicleController::GasButton_Up);
    Pedal("ReverseBtn", &RVVehicleController::ReverseButton_Down, &RVVehicleController::ReverseButton_Up);
    Find("JoystickPad").OnDrag([this](const engine::Drag& drag) { Steer(drag); });
    // The track has none of the town's car component, which keeps the driven car's sounds, so its horn sounds on its
    // own.
    Find("HornBtn").OnTap([] {
        if (const engine::AudioClip* horn = engine::AudioClip::Find(CarClips::Horn))
            engine::Audio::PlayOneShot(*horn);
    });
    if (race) {
        Find("RaceCard").SetVisible(true);
        Find("RaceMaxLapText").SetText(fmt::format("/ {}", race->MaxLap));
        race->PositionText = Find("RacePositionText");
        race->LapText = Find("RaceLapText");
        race->PlayerNitroSlider = Find("NitroBar");
        race->ReportText = Find("WrongWayCard");
        race->ScorePanel = Find("ScorePanel");
        race->ScoreText = Find("ScoreText");
        race->SaluteText = Find("SaluteText");
    }
    // The stick and the player's car are held outside this view, so both are reset before leaving;
    // otherwise a held stick or the track's car would carry over.
    Find("Close").OnTap([] {
        VibrationService::Instance().VibrateHaptic();
        DrivingInput::SetStick(0, 0);
        PlayerVehicle::Set(nullptr);
        MainSceneTransitionManager::LoadScene(SharedConstants::SceneNames::ViewMainScene, 0.4f);
    });
}

// Ties a button to a pair of controller methods. The controller is looked up at each touch and not
// captured, so after a switch in the paddock the same buttons work the new car.
void RaceTrackView::Pedal(const char* name, void (RVVehicleController::*down)(), void (RVVehicleController::*up)())
{
    // GasBtn becomes GasLook, the widget that shows the pedal held. The name must contain Btn, or
    // replace throws.
    const std::string look = std::string(name).replace(std::string_view(name).find("Btn"), 3, "Look");
    Find(name).OnDrag([this, down, up, look](const engine::Drag& drag) {
        RVVehicleController* controller = car ? car->Get<RVVehicleController>() : nullptr;
        if (!controller)
            return;
        const bool pressed = drag.phase != engine::Drag::Phase::Released;
        // Moves of a resting finger call neither method; they only keep the pedal looking held.
        if (drag.phase == engine::Drag::Phase::Pressed)
            (controller->*down)();
        else if (drag.phase == engine::Drag::Phase::Released)
            (controller->*up)();
        Find(look).Set("held", pressed);
    });
}

// The knob follows the finger within the ring; its sideways share steers.
void RaceTrackView::Steer(const engine::Drag& drag)
{
    const engine::Widget stick = Find("Stick");
    const engine::ScreenRect rect = stick.Rect();
    // Letting go counts as no offset, which centres both the steering and the knob.
    const engine::Vec2 offset =
        drag.phase == engine::Drag::Phase::Released ? engine::Vec2(0) : drag.position - rect.Center();
    const float reach = rect.width / 2;
    // A ring with no width yet gives a centred stick instead of a division by zero.
    engine::Vec2 axis = reach > 0 ? offset / reach : engine::Vec2(0);
    // A finger outside the ring keeps its direction but counts as full deflection.
    if (glm::length(axis) > 1)
        axis = glm::normalize(axis);
    // The y is turned over for the stick, but not for the knob, which is placed in the widget's
    // own coordinates.
    DrivingInput::SetStick(axis.x, -axis.y);
    const float knob = 32;
    // The knob moves 0.6 of the finger's share of the radius. In a ring 200 wide, x is 68 at rest
    // and 104 with the stick at 0.6 to the right.
    Find("StickKnob")
        .Set("x", rect.width / 2 - knob + axis.x * reach * 0.6f)
        .Set("y", rect.height / 2 - knob + axis.y * reach * 0.6f);
}

void RaceTrackView::Look(const engine::Drag& drag)
{
    // The first touch only records its place; measured from where the last drag ended, it would
    // jerk the camera round.
    if (drag.phase != engine::Drag::Phase::Pressed) {
        const engine::Vec2 moved = (drag.position - lastLook) * MouseAxisPerPixel;
        engine::Input::MoveMouse(moved.x, -moved.y);
    }
    lastLook = drag.position;
}

void RaceTrackView::Update()
{
    // In the paddock the number keys hand the wheel to another car: it becomes the player's car, whose damage, pedals
    // and speed the track shows.
    if (RVSwitchCars* switcher = engine::World::Find<RVSwitchCars>())
        if (const Handle<Object>* chosen = switcher->Car(switcher->defualtint); chosen && *chosen)
            PlayerVehicle::Set(chosen->Get());
    // Runs once for each change of car. The old car's pedals are lifted here because the finger's
    // release will reach the new car, and the old one would drive on with its throttle open. A
    // finger still down does not press the new car's pedal until it touches again.
    if (Object* driven = PlayerVehicle::Current(); driven && driven != car.Get()) {
        if (car) {
            if (RVVehicleController* controller = car->Get<RVVehicleController>()) {
                controller->GasButton_Up();
                controller->ReverseButton_Up();
            }
            if (VehicleCollisionHelper* helper = car->Get<VehicleCollisionHelper>())
                helper->ShowCarSpeedText(false);
        }
        car = *driven;
        if (VehicleCollisionHelper* helper = car->Get<VehicleCollisionHelper>()) {
            helper->_carSpeedText = Find("CarSpeedText");
            helper->ShowCarSpeedText(true);
        }
    }
    // The handle is empty once the car is gone, and there is no gear to show.
    if (!car)
        return;
    if (const RVGearShift* gears = car->Get<RVGearShift>())
        Find("GearText").SetText(gears->GearLabel());
}

} // namespace TOVRENNA_FILES::Scripts
