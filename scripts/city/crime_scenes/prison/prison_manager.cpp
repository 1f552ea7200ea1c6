#include "scripts/city/crime_scenes/prison/prison_manager.h"

#include "engine/render/follow_camera.h"

#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/prison/prison_escape.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/patrol_path.h"
#include "scripts/outlaw/area_scene_transition.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/relationships/relationship_service.h"

#include <cmath>
#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;

constexpr uint32_t Concrete = 0xD9D4CC, Floor = 0xBFC3C9, Stripe = 0xF2C14E, Bars = 0x6B7280, Bunk = 0x8AA1C4,
                   Blanket = 0xE3A07A, Yard = 0xB8D99A, Iron = 0x4B5563, Gate = 0x9AA5B1;

// Cells in two rows facing each other across the corridor, five metres wide, three deep.
constexpr float CellWidth = 3.2f, CellDepth = 3, Corridor = 5, WallHeight = 3.2f;

Vec3 CellCentre(int index)
{
    const int row = index < 13 ? 0 : 1;
    const int along = row == 0 ? index : index - 13;
    const float side = row == 0 ? -1 : 1;
    return {side * (Corridor / 2 + CellDepth / 2), 0, along * CellWidth - 20};
}

// Where the inmate of the sentence sleeps, as the manager places them: a number outside the prison is the first cell.
int InmatesCell()
{
    const auto life = CharacterService::GET_MainCharacterData();
    const auto record = life ? life->CharacterCrimeData() : nullptr;
    const int number = record ? record->PrisonCellNum() : 0;
    return number < 1 || number > PrisonManager::Cells ? 0 : number - 1;
}

// In the doorway of a cell, which is the first metre of its front, with the ring half out in the corridor.
Vec3 CellDoor(int index)
{
    const Vec3 centre = CellCentre(index);
    return {centre.x < 0 ? -2.2f : 2.2f, 0, centre.z - CellWidth / 2 + 0.55f};
}

void Solid(Object& holder, const char* name, Vec3 centre, Vec3 size)
{
    Object& part = Object::Create(name, &holder);
    part.SetLocalPosition(centre);
    part.Add<engine::Collider>(engine::ColliderShape::Box(size));
}

// Bars from one side of a frame to the other, the frame a metre wide per unit of width.
void BarsOf(MeshBuilder& mesh, Vec3 centre, float width)
{
    const int count = static_cast<int>(width / 0.22f);
    for (int bar = 0; bar <= count; ++bar) {
        const float z = centre.z - width / 2 + bar * width / count;
        mesh.Paint(Bars).Cylinder({centre.x, 0, z}, {centre.x, 2.6f, z}, 0.035f, 8);
    }
    mesh.Paint(Bars)
        .Box(centre + Vec3(0, 2.6f, 0), {0.08f, 0.1f, width})
        .Box(centre + Vec3(0, 1.2f, 0), {0.08f, 0.08f, width});
}

engine::Mesh DoorMesh()
{
    MeshBuilder door;
    BarsOf(door, Vec3(0), 1.0f);
    return door.Finish();
}

} // namespace

std::string PrisonManager::WelcomeTitle(std::string_view gender, std::string_view city)
{
    return fmt::format("Welcome To {} {} Prison", gender, city);
}

void PrisonManager::Start()
{
    const Ref<MainCharacter> life = CharacterService::GET_MainCharacterData();
    _character = life;
    _crimeData = life ? life->CharacterCrimeData() : Ref<CrimeData>();
    if (_crimeData && _crimeData->IsInPrison() && !_crimeData->HasFinishedPrisonOnboarding()) {
        StartRoutine(ShowWelcomePopup());
        _crimeData->SetHasFinishedPrisonOnboarding(true);
        CharacterService().SaveMainCharacterDataToFile();
    }
    // The scene's manager seats the inmate in the cell as soon as the prison stands (ActivatePrison).
    StartRoutine(OpenAllCellDoors());
}

Routine PrisonManager::ShowWelcomePopup()
{
    co_await engine::Seconds(1);
    if (!_character)
        co_return;
    std::string title = WelcomeTitle(engine::NameOf(_character->Gender()), _character->CharacterCountryData()->City());
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
        PopupType::DefaultPopup, "Icons/OccupationIcons/occupationIcon_prison", std::move(title),
        "Your sentence starts today! \n Click on the MENU button (on bottom side of the screen) to access actions."));
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

Routine PrisonManager::OpenAllCellDoors()
{
    co_await engine::Seconds(2);
    for (int door = 0; door < static_cast<int>(cellDoors.size()); ++door)
        OpenCellDoor(door);
}

void PrisonManager::OpenCellDoor(int cellNumber)
{
    if (cellNumber >= 0 && cellNumber < static_cast<int>(cellDoors.size()) && cellDoors[cellNumber])
        cellDoors[cellNumber]->SetLocalPosition(_cellDoorOpenPos);
}

void PrisonManager::CloseCellDoor(int cellNumber)
{
    if (cellNumber >= 0 && cellNumber < static_cast<int>(cellDoors.size()) && cellDoors[cellNumber])
        cellDoors[cellNumber]->SetLocalPosition(_cellDoorClosedPos);
}

void PrisonManager::SpawnMainCharacterInPrisonCell(int number, Object& playerCharacterObj)
{
    // Left where the town set them down, an inmate with no cell would stand outside the walls: the first cell takes
    // them instead.
    if (number < 1 || number > static_cast<int>(cells.size())) {
        engine::Log(fmt::format("No prison cell {}; the inmate goes to cell 1", number));
        number = 1;
    }
    if (!cells[number - 1])
        return;
    engine::NavAgent* agent = playerCharacterObj.Get<engine::NavAgent>();
    if (agent)
        agent->SetEnabled(false);
    playerCharacterObj.SetPosition(cells[number - 1]->Position());
    if (agent)
        agent->SetEnabled(true);
    // The view jumps with the inmate, instead of gliding over the empty ground between the town and the cell.
    const auto follows = [&](const Object* target) {
        for (; target; target = target->Parent())
            if (target == &playerCharacterObj)
                return true;
        return false;
    };
    for (engine::FollowCamera* camera : engine::World::FindAll<engine::FollowCamera>())
        if (follows(camera->target.Get()))
            camera->SnapToTarget();
}

namespace {

// A marker of the escape trail: a green ring on the ground under a beam of light, with a glowing ball over head height
// that a finger can rest on to walk there.
Object& Waypoint(Object& prison, int number, Vec3 at)
{
    Object& marker = Object::Create(fmt::format("EscapeWaypoint_{}", number + 1), &prison);
    marker.SetLocalPosition(at);
    MeshBuilder ring;
    ring.Paint(0x3DDC84)
        .Torus({0, 0.08f, 0}, 0.7f, 0.1f, 24)
        .Paint(0xB8FFD6)
        .Cylinder({0, 0.1f, 0}, {0, 2.1f, 0}, 0.12f, 10)
        .Paint(0x3DDC84)
        .Sphere({0, 2.2f, 0}, 0.26f, 12);
    marker.Add<engine::MeshRenderer>(ring.Finish(),
                                     engine::Material{.tint = {1, 1, 1, 0.8f}, .glow = 0.9f, .castsShadows = false});
    marker.Add<engine::Collider>(engine::ColliderShape::Sphere(0.9f, {0, 1, 0}), true);
    marker.Add<PrisonEscapeWaypoint>().waypointNumber = number;
    Object& beacon = Object::Create(fmt::format("EscapeBeacon_{}", number + 1), &marker);
    // Clear of the head of anyone who walks under it.
    beacon.SetLocalPosition({0, 2.2f, 0});
    beacon.Add<engine::Collider>(engine::ColliderShape::Sphere(0.3f));
    return marker;
}

// A guard who walks a round of the yard, with the cone of the guard's sight on the ground and the mark of alarm.
void Guard(Object& prison, const char* name, std::initializer_list<Vec3> round)
{
    const auto life = CharacterService::GET_MainCharacterData();
    const auto person = RelationshipService().CreateStranger(GenderType::Male);
    NPCCharacter& guard = NPCCharacter::Spawn(person, &prison, NPCType::Police);
    if (guard.Customization)
        CharacterGeneratorTovrenna().CreateOutfit_Police(guard.Customization->Edit(), person->Gender());
    guard.Owner().SetName(name);
    guard.Owner().SetLocalPosition(*round.begin());
    Object& path = Object::Create(std::string(name) + "Route", &prison);
    for (const Vec3 point : round)
        Object::Create("Waypoint", &path).SetLocalPosition(point);
    auto& circuit = path.Add<PatrolPath>();
    guard.Machine().SetDoesHaveToChase(false);
    guard.Machine().SetWaypointsToPatrolAndStartPatrolling(&circuit);

    auto& watch = guard.Owner().Add<GuardPatrolAI>();
    MeshBuilder cone, mark;
    const float spread = std::tan(glm::radians(watch.visAngle)) * watch.visDist;
    cone.Paint(0xFF5A5A).Triangle({0, 0.06f, 0}, {-spread, 0.06f, watch.visDist}, {spread, 0.06f, watch.visDist});
    Object& sight = Object::Create("LineOfSight", &guard.Owner());
    sight.Add<engine::MeshRenderer>(
        cone.Finish(),
        engine::Material{.tint = {1, 1, 1, 0.4f}, .glow = 0.6f, .castsShadows = false, .twoSided = true});
    sight.SetActive(false);
    mark.Paint(0xFF3B30).RoundedBox({0, 2.45f, 0}, {0.12f, 0.4f, 0.12f}, 0.04f).Sphere({0, 2.15f, 0}, 0.07f);
    Object& alert = Object::Create("ExclamationAlert", &guard.Owner());
    alert.Add<engine::MeshRenderer>(mark.Finish(), engine::Material{.glow = 0.8f});
    alert.SetActive(false);
    watch.lineOfSightAngle = sight;
    watch.exclamationAlert = alert;
    (void)life;
}

} // namespace

// Seen from above at the scene's own zoom, a portrait screen shows two metres to either side of the player and under
// three ahead, below the HUD, and a marker counts as reached a little before it. So the trail is laid in short steps,
// each marker in sight of the one before and far enough from it that reaching one does not pass the next as well:
// from the inmate's cell door into the corridor and up it, clear of the officers by the bars, then across to the
// west of the yard, out of reach of the guards' rounds, and along the wall to the yard gate, past the gate itself,
// which slides open into the yard.
std::vector<Vec3> EscapeTrail(Vec3 cellDoor)
{
    constexpr float Across = 1.3f, Ahead = 1.8f, CorridorStep = 1.8f, CorridorEnd = 18;
    std::vector<Vec3> trail{cellDoor};
    // The corridor's markers stand on a line on the side of the inmate's row, at steps back from its end; the first is
    // the one just ahead of the door.
    const float line = cellDoor.x < 0 ? -0.9f : 0.9f;
    const float first = CorridorEnd - std::floor((CorridorEnd - cellDoor.z - 0.6f) / CorridorStep) * CorridorStep;
    for (float z = std::min(first, CorridorEnd); z <= CorridorEnd + 0.01f; z += CorridorStep)
        trail.push_back({line, 0, z});
    // Out past the end of the cell block before turning west, so that its walls hide none of the markers.
    const Vec3 yard[] = {{-1.5f, 0, 22.5f}, {-11, 0, 27.5f},   {-11.5f, 0, 34.5f},
                         {-9, 0, 38.5f},    {-5.2f, 0, 41.3f}, {-1.3f, 0, 41.8f}};
    for (const Vec3 to : yard) {
        const Vec3 from = trail.back(), step = to - from;
        const int steps = std::max({1, static_cast<int>(std::ceil(std::abs(step.x) / Across - 0.01f)),
                                    static_cast<int>(std::ceil(std::abs(step.z) / Ahead - 0.01f))});
        for (int part = 1; part <= steps; ++part)
            trail.push_back(from + step * (static_cast<float>(part) / steps));
    }
    return trail;
}

// The way out: a trail from the inmate's cell along the corridor and the west side of the yard to the yard gate, the
// exit beyond it, six officers standing along the block, two guards walking the yard, and the gym's equipment.
void BuildEscape(Object& prison, MeshBuilder& look, std::array<Handle<Object>, 3> doors, Vec3 cellDoor)
{
    auto& mission = prison.Add<PrisonMissionEscape>();
    mission.ExitDoor_1 = doors[0];
    mission.ExitDoor_2 = doors[1];
    mission.ExitDoor_3 = doors[2];
    mission.doorTwoClosed = Vec3(0);
    mission.doorThreeClosed = Vec3(0);
    const std::vector<Vec3> trail = EscapeTrail(cellDoor);
    for (int index = 0; index < static_cast<int>(trail.size()); ++index)
        mission.escapeWayPoints.emplace_back(Waypoint(prison, index, trail[index]));
    for (int index = 0; index < 6; ++index) {
        Object& post = Object::Create(fmt::format("PolicePost_{}", index + 1), &prison);
        // By the bars halfway between two cell doors, so that none stands in the way out of a cell or up the corridor.
        post.SetLocalPosition({index % 2 ? 2.1f : -2.1f, 0, CellDoor(2 * index + 1).z + CellWidth / 2});
        post.SetLocalRotation(engine::Euler(0, index % 2 ? -90.f : 90.f, 0));
        mission._npcPositions.emplace_back(post);
    }
    Guard(prison, "PrisonGuard_1", {{6, 0, 22}, {6, 0, 38}, {10, 0, 38}, {10, 0, 22}});
    Guard(prison, "PrisonGuard_2", {{-1, 0, 30}, {8, 0, 30}});

    // The exit beyond the yard gate: a glowing arch that offers freedom when walked into or tapped.
    Object& portal = Object::Create("EscapePrisonPortal", &prison);
    portal.SetTag("Item");
    portal.SetLocalPosition({0, 0, 45.5f});
    MeshBuilder arch;
    arch.Paint(0x3DDC84)
        .Cylinder({-1.6f, 0, 0}, {-1.6f, 2.8f, 0}, 0.15f, 10)
        .Cylinder({1.6f, 0, 0}, {1.6f, 2.8f, 0}, 0.15f, 10);
    arch.Paint(0x3DDC84).Box({0, 2.9f, 0}, {3.5f, 0.3f, 0.3f});
    portal.Add<engine::MeshRenderer>(arch.Finish(), engine::Material{.glow = 0.7f});
    portal.Add<engine::Collider>(engine::ColliderShape::Box({3.6f, 3.2f, 0.4f}, {0, 1.6f, 0}));
    Object& gateway = Object::Create("EscapeExit", &prison);
    gateway.SetLocalPosition({0, 1, 44.6f});
    gateway.Add<engine::Collider>(engine::ColliderShape::Box({3.2f, 2, 1}), true);
    // The area's exit: walked into while in prison, it offers freedom.
    gateway.Add<Outlaw::AreaSceneTransition>();
    look.Paint(0xB8D99A).Box({0, -0.04f, 47}, {30, 0.08f, 8});

    // The gym: where a workout is done, the pair of dumbbells and the barbell for the hands.
    Object& gym = Object::Create("GymYard", &prison);
    gym.SetLocalPosition({-8, 0, 30});
    gym.SetLocalRotation(engine::Euler(0, 180, 0));
    Object& dumbbells = Object::Create("Dumbells", &prison);
    for (const char* hand : {"DumbbellLeft", "DumbbellRight"}) {
        MeshBuilder one;
        one.Paint(0x30343C)
            .Sphere({-0.1f, 0, 0}, 0.07f, 8)
            .Sphere({0.1f, 0, 0}, 0.07f, 8)
            .Paint(0x9CA3AF)
            .Cylinder({-0.1f, 0, 0}, {0.1f, 0, 0}, 0.02f, 6);
        Object::Create(hand, &dumbbells).Add<engine::MeshRenderer>(one.Finish());
    }
    dumbbells.SetActive(false);
    Object& barbell = Object::Create("InHandBarbell", &prison);
    MeshBuilder bar;
    bar.Paint(0x9CA3AF)
        .Cylinder({-0.9f, 0, 0}, {0.9f, 0, 0}, 0.025f, 8)
        .Paint(0x30343C)
        .Cylinder({-0.8f, 0, 0}, {-0.7f, 0, 0}, 0.2f, 14)
        .Cylinder({0.7f, 0, 0}, {0.8f, 0, 0}, 0.2f, 14);
    barbell.Add<engine::MeshRenderer>(bar.Finish());
    barbell.SetActive(false);
}

void BuildPrison(Object& spawnPoint)
{
    Object& prison = Object::Create("Prison", &spawnPoint);
    prison.Add<engine::NavSurface>();
    PrisonManager& manager = prison.Add<PrisonManager>();

    MeshBuilder look;
    // The floor of the block and the yard beyond it, with a yellow line down the corridor.
    look.Paint(Floor).Box({0, -0.05f, -4}, {Corridor + 2 * CellDepth + 0.6f, 0.1f, 46});
    look.Paint(Stripe).Box({0, 0.005f, -4}, {0.15f, 0.01f, 44});
    look.Paint(Yard).Box({0, -0.04f, 31}, {30, 0.08f, 24});
    // The ground runs on past the yard gate, so that the exit beyond it can be walked to once the gate is open.
    Solid(prison, "Floor", {0, -0.5f, 11}, {40, 1, 80});
    prison.FindDescendant("Floor")->SetTag("Ground");

    const engine::Mesh door = DoorMesh();
    for (int index = 0; index < PrisonManager::Cells; ++index) {
        const Vec3 centre = CellCentre(index);
        const float side = centre.x < 0 ? -1 : 1;
        // Back wall, the walls between cells, a bunk with a blanket, a small sink.
        look.Paint(Concrete).Box(centre + Vec3(side * (CellDepth / 2), WallHeight / 2, 0),
                                 {0.2f, WallHeight, CellWidth});
        look.Paint(Concrete).Box(centre + Vec3(0, WallHeight / 2, CellWidth / 2), {CellDepth, WallHeight, 0.15f});
        look.Paint(Bunk).Box(centre + Vec3(side * 0.9f, 0.45f, -0.6f), {1, 0.2f, 1.9f});
        look.Paint(Blanket).Box(centre + Vec3(side * 0.9f, 0.58f, -0.4f), {0.95f, 0.06f, 1.3f});
        look.Paint(0xFFFFFF).Box(centre + Vec3(side * 1.3f, 0.8f, 1), {0.35f, 0.15f, 0.4f});
        Solid(prison, "CellWall", centre + Vec3(side * (CellDepth / 2), WallHeight / 2, 0),
              {0.2f, WallHeight, CellWidth});
        Solid(prison, "CellWall", centre + Vec3(0, WallHeight / 2, CellWidth / 2), {CellDepth, WallHeight, 0.15f});

        Object& marker = Object::Create(fmt::format("cell_{}", index + 1), &prison);
        marker.SetLocalPosition(centre + Vec3(-side * 0.3f, 0, 0));
        manager.cells.push_back(marker);

        // The front is fixed bars with a sliding door of bars in its first metre.
        const Vec3 front = centre + Vec3(-side * (CellDepth / 2), 0, 0);
        BarsOf(look, front + Vec3(side * 0.08f, 0, 0.5f), CellWidth - 1.05f);
        // The frame stands back by the shut door's place in it, so that the shut door fills the doorway.
        Object& frame = Object::Create(fmt::format("CellDoorFrame{}", index + 1), &prison);
        frame.SetLocalPosition(front + Vec3(0, 0, -CellWidth / 2 + 0.55f) - manager._cellDoorClosedPos);
        Object& bars = Object::Create(fmt::format("CellDoor{}", index + 1), &frame);
        bars.SetLocalPosition(manager._cellDoorClosedPos);
        bars.Add<engine::MeshRenderer>(door);
        manager.cellDoors.push_back(bars);
    }

    // The outer wall round block and yard, with three gates: the main gate, the yard gate and the service door.
    const float halfX = 15, nearZ = -24, farZ = 43;
    for (const float side : {-1.f, 1.f}) {
        look.Paint(Concrete).Box({side * halfX, 2, (nearZ + farZ) / 2}, {0.5f, 4, farZ - nearZ});
        Solid(prison, "Wall", {side * halfX, 2, (nearZ + farZ) / 2}, {0.5f, 4, farZ - nearZ});
    }
    for (const float z : {nearZ, farZ})
        for (const float part : {-1.f, 1.f}) {
            look.Paint(Concrete).Box({part * 8.5f, 2, z}, {13, 4, 0.5f});
            Solid(prison, "Wall", {part * 8.5f, 2, z}, {13, 4, 0.5f});
        }
    // The main gate turns on its hinge; the yard gate and the service door slide in their frames.
    const auto gate = [&](const char* name, Vec3 frameAt, Vec3 panelAt, Vec3 size) -> Object& {
        Object& frame = Object::Create(std::string(name) + "Frame", &prison);
        frame.SetLocalPosition(frameAt);
        Object& panel = Object::Create(name, &frame);
        Object& body = Object::Create("GatePanel", &panel);
        body.SetLocalPosition(panelAt);
        MeshBuilder mesh;
        mesh.Paint(Gate)
            .Box({0, 0, 0}, size)
            .Paint(Iron)
            .Box({0, size.y / 2 - 0.2f, 0}, size * Vec3(1.02f, 0.08f, 1.3f));
        body.Add<engine::MeshRenderer>(mesh.Finish(), engine::Material{.gloss = 0.3f});
        body.Add<engine::Collider>(engine::ColliderShape::Box(size));
        // A gate is walked round where it stands, so that an open one lets the inmate through.
        body.Add<engine::NavObstacle>(size);
        return panel;
    };
    Object& mainGate = gate("ExitDoor_1", {-2, 0, nearZ}, {2, 1.5f, 0}, {4, 3, 0.3f});
    Object& yardGate = gate("ExitDoor_2", {0, 0, farZ}, {0, 1.5f, 0}, {4, 3, 0.3f});
    Object& serviceDoor = gate("ExitDoor_3", {halfX, 0, 20}, {0, 1.4f, 0}, {0.55f, 2.8f, 2});
    Object::Create("ExitMain", &prison).SetLocalPosition({0, 0, nearZ + 1});
    Object::Create("ExitYard", &prison).SetLocalPosition({0, 0, farZ - 1});
    Object::Create("ExitService", &prison).SetLocalPosition({halfX - 1, 0, 20});
    BuildEscape(prison, look, {mainGate, yardGate, serviceDoor}, CellDoor(InmatesCell()));

    // The yard: weight benches with dumbbells, a hoop and a watchtower in the corner.
    for (int bench = 0; bench < 3; ++bench) {
        const Vec3 at{-8.f + bench * 3.5f, 0, 28};
        look.Paint(Iron).Box(at + Vec3(0, 0.4f, 0), {0.5f, 0.12f, 1.6f});
        for (const float end : {-0.7f, 0.7f})
            look.Paint(Iron).Box(at + Vec3(0, 0.2f, end), {0.08f, 0.4f, 0.08f});
        for (const float x : {-0.5f, 0.5f})
            look.Paint(0x30343C)
                .Cylinder(at + Vec3(x - 0.15f, 0.12f, 1.2f), at + Vec3(x + 0.15f, 0.12f, 1.2f), 0.1f, 10)
                .Paint(0x9CA3AF)
                .Cylinder(at + Vec3(x - 0.2f, 0.12f, 1.2f), at + Vec3(x + 0.2f, 0.12f, 1.2f), 0.03f, 6);
    }
    look.Paint(Iron).Cylinder({8, 0, 36}, {8, 3.4f, 36}, 0.08f, 8);
    look.Paint(0xFFFFFF).Box({8, 3.3f, 35.7f}, {1.2f, 0.8f, 0.05f});
    look.Paint(0xE8505B).Torus({8, 3.05f, 35.35f}, 0.23f, 0.025f, 12);
    look.Paint(Concrete).Box({13, 3, 41}, {2, 6, 2});
    look.Paint(0x5B6B82).Box({13, 6.4f, 41}, {2.6f, 0.8f, 2.6f});

    Object::Create("PrisonModel", &prison).Add<engine::MeshRenderer>(look.FinishForDrawing());

    // The block, the yard and the ground past its gate on the HUD's map, which stands far from the town's roads and
    // would show the inmate on bare green.
    if (CityMinimap* map = CityMinimap::Instance()) {
        const Vec3 at = spawnPoint.Position();
        for (const auto& [centre, size] : {std::pair{Vec3(0, 0, -4), Vec3(Corridor + 2 * CellDepth + 0.6f, 0, 46)},
                                           {Vec3(0, 0, 31), Vec3(30, 0, 24)},
                                           {Vec3(0, 0, 47), Vec3(30, 0, 8)}}) {
            const engine::Vec2 middle(at.x + centre.x, at.z + centre.z), half(size.x / 2, size.z / 2);
            map->AddRoad(middle - half, middle + half);
        }
    }
}

namespace {

const CityGeneralSceneManager::Registration
    Prison(CityActiveSceneMode::Prison, [](CityGeneralSceneManager&, Object& spawnPoint) { BuildPrison(spawnPoint); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
