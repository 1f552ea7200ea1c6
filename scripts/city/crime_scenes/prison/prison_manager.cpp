#include "scripts/city/crime_scenes/prison/prison_manager.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/popups/model/popups.h"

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
    const auto life = CharacterService::GET_MainCharacterData();
    const auto record = life ? life->CharacterCrimeData() : nullptr;
    if (record && record->IsInPrison() && !record->HasFinishedPrisonOnboarding()) {
        record->SetHasFinishedPrisonOnboarding(true);
        CharacterService::SaveMainCharacterDataToFile();
        StartRoutine(
            ShowWelcomePopup(WelcomeTitle(engine::NameOf(life->Gender()), life->CharacterCountryData()->City())));
    }
    StartRoutine(OpenAllCellDoors());
    if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        SpawnMainCharacterInPrisonCell(record ? record->PrisonCellNum() : 0, player->Owner());
}

Routine PrisonManager::ShowWelcomePopup(std::string title)
{
    co_await engine::Seconds(1);
    SupportPopup::LoadAndShowSupportPopupInfo(
        std::move(title),
        "Your sentence starts today! \n Click on the MENU button (on bottom side of the screen) to access actions.",
        "Icons/OccupationIcons/occupationIcon_prison");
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
    Solid(prison, "Floor", {0, -0.5f, 6}, {40, 1, 70});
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
        Object& frame = Object::Create(fmt::format("CellDoorFrame{}", index + 1), &prison);
        frame.SetLocalPosition(front + Vec3(0, 0, -CellWidth / 2 + 0.55f));
        Object& bars = Object::Create(fmt::format("CellDoor{}", index + 1), &frame);
        bars.Add<engine::MeshRenderer>(door);
        manager.cellDoors.push_back(bars);
    }

    // The outer wall round block and yard, with three gates: the main gate, the yard gate and the service door.
    const float halfX = 15, nearZ = -24, farZ = 43;
    for (const float side : {-1.f, 1.f}) {
        look.Paint(Concrete).Box({side * halfX, 2, (nearZ + farZ) / 2}, {0.5f, 4, farZ - nearZ});
        Solid(prison, "Wall", {side * halfX, 2, (nearZ + farZ) / 2}, {0.5f, 4, farZ - nearZ});
    }
    for (const float z : {nearZ, farZ}) {
        for (const float part : {-1.f, 1.f}) {
            look.Paint(Concrete).Box({part * 8.5f, 2, z}, {13, 4, 0.5f});
            Solid(prison, "Wall", {part * 8.5f, 2, z}, {13, 4, 0.5f});
        }
        look.Paint(Gate).Box({0, 1.5f, z}, {4, 3, 0.3f});
        Solid(prison, "Gate", {0, 1.5f, z}, {4, 3, 0.3f});
    }
    look.Paint(Gate).Box({halfX, 1.4f, 20}, {0.55f, 2.8f, 2});
    Object::Create("ExitMain", &prison).SetLocalPosition({0, 0, nearZ + 1});
    Object::Create("ExitYard", &prison).SetLocalPosition({0, 0, farZ - 1});
    Object::Create("ExitService", &prison).SetLocalPosition({halfX - 1, 0, 20});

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

    Object::Create("PrisonModel", &prison).Add<engine::MeshRenderer>(look.Finish());
}

namespace {

const CityGeneralSceneManager::Registration
    Prison(CityActiveSceneMode::Prison, [](CityGeneralSceneManager&, Object& spawnPoint) { BuildPrison(spawnPoint); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
