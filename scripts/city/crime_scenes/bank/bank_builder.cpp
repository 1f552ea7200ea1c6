// The bank of the heist, built where the town keeps its locations: a hall of counters under a coffered ceiling, the
// manager's desk with its laptop, a cash machine, a round vault door at the back with its scanner and a room of money
// stacks behind it, a toilet, and the street outside where the van waits and the police arrive.
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;

constexpr uint32_t Marble = 0xF1ECE4, Stone = 0xD9D2C6, Wood = 0x9A6A45, Brass = 0xE0B84F, Steel = 0xA9B4C2,
                   Note = 0x7FC98A, Band = 0xF5E6A8, Cone = 0xFF5A4F, Teal = 0x3E8E8A;

// Two high notes in turn, over and over: the bank's alarm bell.
const engine::AudioClip AlarmBell("Audio/Bank/Alarm",
                                  {{engine::Tone::Wave::Reed, 0, 0.45f, 960, 960, 0.22f, 0.01f},
                                   {engine::Tone::Wave::Reed, 0.5f, 0.45f, 720, 720, 0.22f, 0.01f}});

const engine::Prefab CashBundle("Prefabs/Bank/CashBundle", [](Object& root) {
    MeshBuilder cash;
    cash.Paint(Note)
        .RoundedBox({0, 0, 0}, {0.16f, 0.05f, 0.08f}, 0.01f)
        .Paint(Band)
        .Box({0, 0, 0}, {0.03f, 0.052f, 0.082f});
    root.Add<engine::MeshRenderer>(cash.Finish(), engine::Material{.gloss = 0.2f});
    root.Add<engine::Collider>(engine::ColliderShape::Box({0.16f, 0.05f, 0.08f}));
    root.Add<engine::RigidBody>(0.05f);
    root.DestroyAfter(12);
});

struct Builder {
    Object& bank;
    MeshBuilder hall;

    Object& Solid(std::string name, Vec3 centre, Vec3 size, uint32_t colour, float round = 0)
    {
        round > 0 ? hall.Paint(colour).RoundedBox(centre, size, round) : hall.Paint(colour).Box(centre, size);
        Object& part = Object::Create(std::move(name), &bank);
        part.SetLocalPosition(centre);
        part.Add<engine::Collider>(engine::ColliderShape::Box(size));
        return part;
    }

    // A thing to walk up to and use with the interaction button: solid where it is drawn, with a wider reach.
    Object& Usable(std::string name, Vec3 at, engine::Mesh mesh, ObjectInteractionType kind, float reach = 1.4f)
    {
        Object& thing = Object::Create(std::move(name), &bank);
        thing.SetLocalPosition(at);
        const auto [low, high] = mesh->Bounds();
        thing.Add<engine::Collider>(engine::ColliderShape::Box(glm::max(high - low, Vec3(0.45f)), (low + high) / 2.f));
        thing.Add<engine::MeshRenderer>(std::move(mesh), engine::Material{.gloss = 0.5f});
        Object& area = Object::Create("Reach", &thing);
        area.Add<engine::Collider>(engine::ColliderShape::Sphere(reach), true);
        area.Add<InteractionObject>(InteractionObject::Setup{.objectToInteractWith = thing, .interactionType = kind});
        return thing;
    }
};

// The bank's people are all men, as the suits and uniforms they are dressed in are cut for men.
NPCCharacter& Staff(Object& bank, const char* name, Vec3 at, float yaw)
{
    // The bank dresses its people when it opens; until then each is a plain figure.
    const auto person = New<TovrennaCharacter>();
    person->CharacterPersonalData()->SetAge(35);
    NPCCharacter& npc = NPCCharacter::SpawnUndressed(person, &bank);
    npc.Owner().SetName(name);
    npc.Owner().SetLocalPosition(at);
    npc.Owner().SetLocalRotation(engine::Euler(0, yaw, 0));
    RagdollOnOff::Equip(npc.Owner());
    npc.Owner().Add<CombatAgent>().confidence = CombatConfidence::Coward;
    return npc;
}

void Dress(NPCCharacter& npc, void (CharacterGeneratorTovrenna::*outfit)(Look&, GenderType))
{
    if (npc.Customization && npc.CharacterData)
        (CharacterGeneratorTovrenna().*outfit)(npc.Customization->Edit(), npc.CharacterData->Gender());
}

void BuildHall(Builder& b)
{
    constexpr float W = 7, Front = -6, Back = 10;
    // Floor of marble squares, walls, the entrance with its steps, and a coffered ceiling band.
    b.hall.Paint(Marble).Box({0, -0.05f, (Back + Front) / 2}, {2 * W, 0.1f, Back - Front});
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 7; ++column)
            if ((row + column) % 2 == 0)
                b.hall.Paint(Stone).Box({-W + 1 + column * 2.f, 0.003f, Front + 1 + row * 2.f}, {2, 0.01f, 2});
    Object& floor = Object::Create("Floor", &b.bank);
    floor.SetTag("Ground");
    floor.SetLocalPosition({0, -0.5f, 2});
    floor.Add<engine::Collider>(engine::ColliderShape::Box({2 * W + 16, 1, Back - Front + 30}));
    b.hall.Paint(0x8A8F99).Box({0, -0.07f, -12}, {2 * W + 40, 0.1f, 12});
    b.hall.Paint(0x8CCB6E).Box({0, -0.08f, 16}, {2 * W + 60, 0.1f, 46});
    b.hall.Paint(0xC9C2B5).Box({0, -0.075f, 6}, {2 * W + 4, 0.1f, 26});
    for (const float x : {-W - 6, W + 6, -W - 14, W + 14})
        for (const float z : {-2.f, 6.f, 14.f, 22.f, 30.f})
            b.hall.Paint(0x7A5236)
                .Cylinder({x, 0, z}, {x, 1.2f, z}, 0.14f, 8)
                .Paint(0x5DB874)
                .Sphere({x, 1.9f, z}, 0.9f, 10);
    b.Solid("Wall", {-W, 1.75f, 2}, {0.4f, 3.5f, Back - Front}, 0xF2E3C9);
    b.Solid("Wall", {W, 1.75f, 2}, {0.4f, 3.5f, Back - Front}, 0xF2E3C9);
    // The front is a low wall under tall windows, so that the street's camera sees in.
    b.Solid("Wall", {-4.5f, 0.45f, Front}, {5, 0.9f, 0.4f}, 0xEBD7B5);
    b.Solid("Wall", {4.5f, 0.45f, Front}, {5, 0.9f, 0.4f}, 0xEBD7B5);
    b.Solid("Wall", {-4.5f, 1.75f, Back}, {5, 3.5f, 0.4f}, 0xEBD7B5);
    b.Solid("Wall", {4.5f, 1.75f, Back}, {5, 3.5f, 0.4f}, 0xEBD7B5);
    for (const float x : {-2.2f, 2.2f})
        b.hall.Paint(Marble)
            .Cylinder({x, 0, Front - 0.3f}, {x, 1.3f, Front - 0.3f}, 0.22f, 14)
            .Sphere({x, 1.35f, Front - 0.3f}, 0.26f, 12);

    // The counters, their glass and the staff's side.
    b.Solid("Counter", {-4.3f, 0.55f, 3}, {4.6f, 1.1f, 0.8f}, Wood, 0.06f);
    b.Solid("Counter", {3.9f, 0.55f, 3}, {4.6f, 1.1f, 0.8f}, Wood, 0.06f);
    b.hall.Paint(Brass).Box({-4.3f, 1.12f, 3}, {4.65f, 0.04f, 0.85f}).Box({3.9f, 1.12f, 3}, {4.65f, 0.04f, 0.85f});
    b.hall.Paint(0xCFE8F2)
        .Box({-4.3f, 1.55f, 3.25f}, {4.6f, 0.8f, 0.04f})
        .Box({3.9f, 1.55f, 3.25f}, {4.6f, 0.8f, 0.04f});
    for (const float x : {-5.6f, -4.3f, -3.f, 2.6f, 3.9f, 5.2f})
        b.hall.Paint(0x3A3B4A).Box({x, 1.3f, 2.9f}, {0.45f, 0.3f, 0.06f});

    // The manager's desk, with the laptop and the vault card on it, and the queue ropes by the door.
    b.Solid("ManagerDesk", {-3, 0.38f, -0.8f}, {1.8f, 0.76f, 0.9f}, 0x6E4A33, 0.05f);
    for (const float x : {-1.5f, 1.5f})
        for (const float z : {-3.5f, -1.5f})
            b.hall.Paint(Brass).Cylinder({x, 0, z}, {x, 0.95f, z}, 0.05f, 8).Sphere({x, 0.98f, z}, 0.08f, 8);
    b.hall.Paint(0xB8323A).Cylinder({-1.5f, 0.85f, -3.5f}, {-1.5f, 0.85f, -1.5f}, 0.03f, 6);
    b.hall.Paint(0xB8323A).Cylinder({1.5f, 0.85f, -3.5f}, {1.5f, 0.85f, -1.5f}, 0.03f, 6);

    // Red cones round the wet patch by the toilet, and plants by the walls.
    for (const Vec3 at : {Vec3(5.2f, 0, 1.2f), Vec3(6, 0, 0.4f), Vec3(4.6f, 0, 0.2f)})
        b.hall.Paint(Cone)
            .Cone(at, at + Vec3(0, 0.55f, 0), 0.16f, 0.02f, 10)
            .Paint(0xFFFFFF)
            .Cylinder(at + Vec3(0, 0.25f, 0), at + Vec3(0, 0.32f, 0), 0.1f, 10);
    for (const Vec3 at : {Vec3(-6.3f, 0, -5.3f), Vec3(6.3f, 0, -5.3f), Vec3(-6.3f, 0, 9.2f)})
        b.hall.Paint(0xC46B3B)
            .Cylinder(at, at + Vec3(0, 0.5f, 0), 0.28f, 10)
            .Paint(0x4E9F5B)
            .Sphere(at + Vec3(0, 0.95f, 0), 0.5f, 10);
}

// A stack's display is its first child: taken, it hides the notes, rises with the sum and chimes.
void PickupDisplay(Object& money, engine::MeshRenderer& notes)
{
    Object::Create("Pickup", &money).Add<PickupItem>(PickupItem::Parts{.meshRendererOfItem = notes});
}

void BuildVault(Builder& b, BankRobberyLogic& logic)
{
    // The strong room behind the back wall, its shelves and 51 stacks of notes.
    constexpr float Z = 13;
    b.hall.Paint(0xB9C0CC).Box({0, -0.04f, Z}, {4.6f, 0.1f, 5.6f});
    b.Solid("VaultWall", {-2.3f, 1.2f, Z}, {0.4f, 2.4f, 5.6f}, Steel);
    b.Solid("VaultWall", {2.3f, 1.2f, Z}, {0.4f, 2.4f, 5.6f}, Steel);
    b.Solid("VaultWall", {0, 1.2f, Z + 2.8f}, {4.6f, 2.4f, 0.4f}, Steel);
    int stack = 0;
    for (const float x : {-1.7f, 1.7f})
        for (int shelf = 0; shelf < 3; ++shelf) {
            b.hall.Paint(0x6B7380).Box({x, 0.3f + shelf * 0.55f, Z + 0.4f}, {0.7f, 0.05f, 4.4f});
            for (int slot = 0; slot < 8 && stack < BankRobberyManager::MoneyStacks; ++slot, ++stack) {
                Object& money = Object::Create(fmt::format("MoneyStack_{}", stack + 1), &b.bank);
                money.SetTag("Item");
                money.SetLocalPosition({x, 0.33f + shelf * 0.55f, Z - 1.4f + slot * 0.52f});
                MeshBuilder mesh;
                mesh.Paint(Note).RoundedBox({0, 0.09f, 0}, {0.42f, 0.18f, 0.3f}, 0.02f);
                mesh.Paint(Band).Box({0, 0.09f, 0}, {0.08f, 0.185f, 0.305f});
                auto& notes = money.Add<engine::MeshRenderer>(mesh.Finish(), engine::Material{.gloss = 0.25f});
                money.Add<engine::Collider>(engine::ColliderShape::Box({0.5f, 0.3f, 0.45f}, {0, 0.12f, 0}));
                PickupDisplay(money, notes);
            }
        }
    for (; stack < BankRobberyManager::MoneyStacks; ++stack) {
        Object& money = Object::Create(fmt::format("MoneyStack_{}", stack + 1), &b.bank);
        money.SetTag("Item");
        money.SetLocalPosition({-0.6f + 0.6f * static_cast<float>(stack - 48), 0, Z + 1.2f});
        MeshBuilder mesh;
        mesh.Paint(Note)
            .RoundedBox({0, 0.2f, 0}, {0.5f, 0.4f, 0.6f}, 0.04f)
            .Paint(Band)
            .Box({0, 0.2f, 0}, {0.1f, 0.41f, 0.61f});
        auto& notes = money.Add<engine::MeshRenderer>(mesh.Finish(), engine::Material{.gloss = 0.25f});
        money.Add<engine::Collider>(engine::ColliderShape::Box({0.55f, 0.5f, 0.7f}, {0, 0.2f, 0}));
        PickupDisplay(money, notes);
    }

    // The round door on its hinge, shut across the doorway, its wheel and bolts.
    Object& hinge = Object::Create("VaultDoorHinge", &b.bank);
    hinge.SetLocalPosition({-1.3f, 0, 10.05f});
    MeshBuilder door;
    door.Paint(Steel).Cylinder({1.3f, 1.4f, -0.2f}, {1.3f, 1.4f, 0.2f}, 1.3f, 28);
    door.Paint(0x8792A2).Cylinder({1.3f, 1.4f, -0.24f}, {1.3f, 1.4f, -0.2f}, 1.05f, 28);
    door.Paint(Brass).Torus({1.3f, 1.4f, -0.3f}, 0.4f, 0.06f, 16);
    for (int bolt = 0; bolt < 8; ++bolt) {
        const float angle = bolt * 0.785f;
        door.Paint(0xC9D1DC).Sphere({1.3f + std::cos(angle) * 1.15f, 1.4f + std::sin(angle) * 1.15f, -0.22f}, 0.07f, 8);
    }
    Object& vaultDoor = Object::Create("VaultDoor", &hinge);
    vaultDoor.Add<engine::MeshRenderer>(door.Finish(), engine::Material{.gloss = 0.8f});
    vaultDoor.Add<engine::Collider>(engine::ColliderShape::Box({2.6f, 2.8f, 0.4f}, {1.3f, 1.4f, 0}));
    b.hall.Paint(0x6B7380).Box({-1.55f, 1.4f, 10}, {0.3f, 2.9f, 0.5f}).Box({1.55f, 1.4f, 10}, {0.3f, 2.9f, 0.5f});

    // The alarm's red lights over the door, dark until it rings.
    Object& siren = Object::Create("SirenLights", &b.bank);
    MeshBuilder lamps;
    for (const float x : {-2.4f, 2.4f})
        lamps.Paint(0xFF2A2A).Sphere({x, 3.1f, 9.7f}, 0.18f, 10);
    siren.Add<engine::MeshRenderer>(lamps.Finish(), engine::Material{.glow = 1});
    siren.Add<engine::Light>(engine::Light::Kind::Point, engine::Color{1, 0.2f, 0.15f}, 0.9f).range = 8;
    siren.SetActive(false);
    Object& alarm = Object::Create("AlarmSound", &b.bank);
    alarm.Add<engine::AudioSource>(&AlarmBell, true);

    // The door's animator: shut, and with "IS_OPEN_VAULT" on, a swing of 110 degrees on its hinge over a second and a
    // half that then holds. Its one bone is the hinge.
    static const engine::AnimatorController swing = [] {
        engine::AnimatorController controller;
        auto shut = std::make_shared<engine::Clip>();
        shut->name = "Shut";
        shut->AddKey(0, engine::Pose());
        auto open = std::make_shared<engine::Clip>();
        open->name = "Open";
        open->seconds = 1.5f;
        engine::Pose wide;
        wide.rotations[0] = engine::Euler(0, -110, 0);
        open->AddKey(0, engine::Pose());
        open->AddKey(1, wide);
        controller.states.push_back({.name = "Shut", .tag = "", .parameter = "", .clips = {{0.f, shut}}});
        controller.states.push_back({.name = "Open", .tag = "", .parameter = "", .clips = {{0.f, open}}});
        controller.defaultState = "Shut";
        controller.stateOfBool[std::string(
            AnimationConstants::AnimationParameterHashName::ObjectAnimation::BoolIsOpenVault)] = "Open";
        return controller;
    }();
    hinge.Add<engine::Animator>(swing,
                                [door = Handle<Object>(hinge), shut = hinge.LocalRotation()](const engine::Pose& pose) {
                                    if (door)
                                        door->SetLocalRotation(shut * pose.rotations[0]);
                                });

    auto& vault = b.bank.Add<BankVaultEntrance>();
    vault.bankVaultEntranceObj = hinge;
    vault.sirenLights = siren;
    vault.alarmSound = alarm;

    MeshBuilder scanner;
    scanner.Paint(0x2B2F3A)
        .RoundedBox({0, 1.2f, 0}, {0.3f, 0.45f, 0.1f}, 0.03f)
        .Paint(0x5BE37D)
        .Box({0, 1.3f, -0.06f}, {0.18f, 0.1f, 0.02f});
    b.Usable("VaultCardScanner", {2.1f, 0, 9.7f}, scanner.Finish(), ObjectInteractionType::ItemBankCardScanner);
    logic.policeCarStop_1 = {0.19f, 0, -6.75f};
}

} // namespace

void BuildBank(Object& spawnPoint, Handle<Object> sunLight)
{
    Object& bank = Object::Create("Bank", &spawnPoint);
    bank.Add<engine::NavSurface>();
    Builder b{bank, {}};
    auto& manager = bank.Add<BankRobberyManager>();
    (void)manager;
    auto& logic = bank.Add<BankRobberyLogic>();
    logic.spots = {.guardAtAtm = {-2.5f, 0.13f, 4},
                   .managerAtAtm = {-2.5f, 0.13f, 6},
                   .guardAtLaptop = {-2.996f, 0.13f, -0.332f},
                   .managerAtLaptop = {-1.996f, 0.13f, -0.032f},
                   .home = {1.5f, 0.13f, -7}};
    BuildHall(b);
    BuildVault(b, logic);

    // The cash machine on the west wall, the manager's laptop and the vault card beside it.
    MeshBuilder atm;
    atm.Paint(Teal).RoundedBox({0, 0.85f, 0}, {0.8f, 1.7f, 0.6f}, 0.05f);
    atm.Paint(0x1E2A38)
        .Box({0.41f, 1.25f, 0}, {0.02f, 0.35f, 0.45f})
        .Paint(0xC9D1DC)
        .Box({0.41f, 0.9f, 0}, {0.03f, 0.2f, 0.4f});
    Object& cashMachine = b.Usable("BankATM", {-6.4f, 0, 5}, atm.Finish(), ObjectInteractionType::ItemBankAtm, 1.6f);
    Object& mouth = Object::Create("CashMouth", &cashMachine);
    mouth.SetLocalPosition({0.5f, 0.9f, 0});
    mouth.SetLocalRotation(engine::Euler(0, 90, 0));
    mouth.Add<CashAtmDispenser>();
    MeshBuilder laptop;
    laptop.Paint(0x3A3F4B).Box({0, 0.79f, 0}, {0.42f, 0.03f, 0.3f}).At({0, 0.8f, 0.14f}, engine::Euler(-75, 0, 0), [&] {
        laptop.Paint(0x3A3F4B)
            .Box({0, 0.15f, 0}, {0.42f, 0.3f, 0.02f})
            .Paint(0x7FD7FF)
            .Box({0, 0.15f, -0.012f}, {0.36f, 0.24f, 0.01f});
    });
    b.Usable("BankLaptop", {-3.3f, 0, -0.8f}, laptop.Finish(), ObjectInteractionType::ItemBankLaptop);
    MeshBuilder card;
    card.Paint(0xFFD24A)
        .RoundedBox({0, 0.78f, 0}, {0.16f, 0.01f, 0.1f}, 0.004f)
        .Paint(0x2F5D8C)
        .Box({0, 0.786f, 0}, {0.1f, 0.004f, 0.02f});
    b.Solid("SideTable", {4.2f, 0.37f, -2.6f}, {0.9f, 0.74f, 0.6f}, 0x6E4A33, 0.04f);
    b.Usable("VaultAccessCard", {4.2f, 0, -2.6f}, card.Finish(), ObjectInteractionType::ItemBankIDCard, 1.6f)
        .Add<PickupItem>();

    // The toilet in the east corner: its stall, seat and the trigger where the player may hide.
    b.Solid("ToiletWall", {5, 1.3f, 7}, {0.2f, 2.6f, 4}, 0xE2EEF2);
    b.hall.Paint(0xFFFFFF)
        .RoundedBox({6.2f, 0.22f, 8.6f}, {0.5f, 0.44f, 0.6f}, 0.12f)
        .Box({6.2f, 0.6f, 9}, {0.5f, 0.5f, 0.2f});
    Object& toilet = Object::Create("BankToilet", &bank);
    toilet.SetLocalPosition({6, 1, 7.5f});
    toilet.Add<engine::Collider>(engine::ColliderShape::Box({1.6f, 2, 2.4f}), true);
    auto& hide = toilet.Add<BankHideInside>();
    hide.sunLight = sunLight;
    for (const Vec3 at : {Vec3(-3, 3.2f, 2), Vec3(3, 3.2f, 2), Vec3(0, 3.2f, 8)}) {
        Object& lamp = Object::Create("NightLight", &bank);
        lamp.SetLocalPosition(at);
        lamp.Add<engine::Light>(engine::Light::Kind::Point, engine::Color{0.55f, 0.65f, 1}, 0.6f).range = 7;
        lamp.SetActive(false);
        hide.lights.emplace_back(lamp);
    }

    // The door out, with its welcome mat.
    b.hall.Paint(0x2F5D8C).Box({0, 0.004f, -5.4f}, {3, 0.01f, 1.2f});
    Object& exit = Object::Create("ExitBankRobbery", &bank);
    exit.SetLocalPosition({0, 1, -6.4f});
    exit.Add<engine::Collider>(engine::ColliderShape::Box({3.6f, 2, 0.8f}), true);
    exit.Add<ExitBankRobbery>();
    Object& start = Object::Create("PlayerPos", &bank);
    start.SetLocalPosition({0, 0, -4.4f});
    logic.playerPosObj = start;

    // The escape van at the kerb; the police cars wait out of sight down the street.
    // A thing of the heist to tap, not a car of the street to drive.
    Object& van = *CarPrefabs::Spawn("ParcelVan_tovrenna", &bank, {-5.5f, 0, -10}, 90);
    van.SetName("EscapeVanCar");
    van.SetTag("Item");
    logic.policeCar_1 = CarPrefabs::Spawn(CarPrefabs::Police, &bank, {-30, 0, -7}, 90);
    logic.policeCar_2 = CarPrefabs::Spawn(CarPrefabs::Police, &bank, {-40, 0, -8.5f}, 90);
    logic.policeCarArmored_1 = CarPrefabs::Spawn(CarPrefabs::Police, &bank, {11, 0, -11}, -90);
    logic.policeCarStop_2 = {5.67f, 0, -8};
    for (const Handle<Object>& car : {logic.policeCar_1, logic.policeCar_2, logic.policeCarArmored_1})
        if (car) {
            if (auto* body = car->Get<engine::RigidBody>())
                body->SetKinematic(true);
            car->SetActive(false);
        }

    // The staff: the manager who watches the desk, a clerk and a receptionist at the counters, a customer in the
    // queue, and the guard by the vault.
    NPCCharacter& head = Staff(bank, "BankManager", {-3, 0, 0.2f}, 180);
    auto& watch = head.Owner().Add<BankManagerCharacterAI>();
    watch.doesNeedToStartSearching = true;
    MeshBuilder cone, mark;
    const float spread = std::tan(glm::radians(watch.visAngle)) * watch.visDist;
    cone.Paint(0xFF5A5A).Triangle({0, 0.05f, 0}, {-spread, 0.05f, watch.visDist}, {spread, 0.05f, watch.visDist});
    Object& sight = Object::Create("LineOfSight", &head.Owner());
    sight.Add<engine::MeshRenderer>(
        cone.Finish(),
        engine::Material{.tint = {1, 1, 1, 0.45f}, .glow = 0.6f, .castsShadows = false, .twoSided = true});
    sight.SetActive(false);
    mark.Paint(0xFF3B30).RoundedBox({0, 2.45f, 0}, {0.12f, 0.4f, 0.12f}, 0.04f).Sphere({0, 2.15f, 0}, 0.07f);
    Object& alert = Object::Create("ExclamationAlert", &head.Owner());
    alert.Add<engine::MeshRenderer>(mark.Finish(), engine::Material{.glow = 0.8f});
    alert.SetActive(false);
    watch.lineOfSightAngle = sight;
    watch.exclamationAlert = alert;
    logic.bankManagerCharacter = head.Owner();

    NPCCharacter& clerk = Staff(bank, "BankEmployee", {-4.3f, 0, 4}, 180);
    logic.bankEmployeeCharacter = clerk.Owner();
    NPCCharacter& reception = Staff(bank, "BankReception", {3.9f, 0, 4}, 180);
    logic.bankReceptionCharacter = reception.Owner();
    logic.bankVisitorCharacter = Staff(bank, "BankVisitor", {-4.3f, 0, 1.9f}, 0).Owner();

    NPCCharacter& guard = Staff(bank, "ShootingAI_BankGuard", {3.2f, 0, 8.6f}, 200);
    Dress(guard, &CharacterGeneratorTovrenna::CreateOutfit_Police);
    auto& guardShooter = guard.Owner().Add<ShootingAIScript>();
    guardShooter.usePistolAsGun = true;
    guard.Owner().SetActive(false);
    logic.guardByVault = guard.Owner();

    // The four officers who come with the police cars.
    const Vec3 posts[] = {{-1.5f, 0, -8}, {1.5f, 0, -8.5f}, {4, 0, -9.5f}, {7, 0, -9.5f}};
    for (int index = 0; index < 4; ++index) {
        NPCCharacter& officer = Staff(bank, "PoliceOfficer", posts[index], 0);
        officer.Owner().SetName(fmt::format("PoliceOfficer_{}", index + 1));
        Dress(officer, &CharacterGeneratorTovrenna::CreateOutfit_Police);
        auto& agent = *officer.Owner().Get<CombatAgent>();
        agent.confidence = CombatConfidence::Brave;
        agent.runSpeed = 3.6f;
        officer.Owner().SetActive(false);
        *std::array{&logic.policeOfficer_1, &logic.policeOfficer_3, &logic.policeOfficer_4,
                    &logic.policeOfficer_5}[index] = officer.Owner();
    }

    Object::Create("BankModel", &bank).Add<engine::MeshRenderer>(b.hall.Finish());
}

namespace {

const CityGeneralSceneManager::Registration Bank(CityActiveSceneMode::BankHeist,
                                                 [](CityGeneralSceneManager& manager, Object& spawnPoint) {
                                                     BuildBank(spawnPoint, manager.SunLightObject());
                                                 });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
