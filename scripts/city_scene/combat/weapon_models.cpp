/*
 * Builds the gun models in code and offers each as a prefab under the path that the weapon table
 * in weapon_config.cpp names. Spawning one runs its model function on an empty mesh, then hangs a
 * "ShootPoint" child at the barrel's tip, which WeaponConfig finds by that name. The long guns
 * share one body and add their own parts to it.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/prefab.h"
#include "scripts/warlord/missions/models/mission_effects.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;

constexpr uint32_t Steel = 0x3A3F4B, DarkSteel = 0x23262E, Wood = 0xA5653A, Sand = 0xB9A57C, Olive = 0x5F6E45;

// Every gun has its grip at the origin and its barrel at this height, pointing along +z.
constexpr float Bore = 0.07f;

void Grip(MeshBuilder& gun, uint32_t color)
{
    gun.Paint(color).At({0, 0, -0.005f}, engine::Euler(12, 0, 0), [&] {
        gun.RoundedBox({0, 0, 0}, {0.034f, 0.11f, 0.048f}, 0.01f);
    });
}

void Rifle(MeshBuilder& gun, uint32_t furniture, float length)
{
    Grip(gun, furniture);
    gun.Paint(Steel).RoundedBox({0, Bore, 0.06f}, {0.046f, 0.07f, 0.26f}, 0.01f);
    gun.Paint(DarkSteel).Cylinder({0, Bore, 0.18f}, {0, Bore, length}, 0.012f, 8);
    gun.Box({0, Bore + 0.025f, length - 0.04f}, {0.008f, 0.04f, 0.014f});
    // The body runs from -0.07 to 0.19 along z; this piece starts at 0.185 and the stock ends at
    // -0.065, so both overlap it by 0.005 and leave no gap.
    gun.Paint(furniture).RoundedBox({0, Bore, 0.27f}, {0.05f, 0.056f, 0.17f}, 0.015f);
    gun.RoundedBox({0, Bore - 0.015f, -0.15f}, {0.04f, 0.085f, 0.17f}, 0.015f);
}

void Magazine(MeshBuilder& gun, float tilt)
{
    gun.Paint(DarkSteel).At({0, -0.02f, 0.13f}, engine::Euler(-tilt, 0, 0), [&] {
        gun.Box({0, 0, 0}, {0.028f, 0.14f, 0.055f});
    });
}

engine::Prefab Gun(const std::string& name, float length, void (*model)(MeshBuilder&, float length))
{
    // Length and model are captured by copy because the lambda outlives this call.
    return {"Prefabs/Weapons/" + name, [=](Object& root) {
                MeshBuilder gun;
                model(gun, length);
                root.Add<engine::MeshRenderer>(gun.Finish());
                // The muzzle holds its flash, unlit until a sniper's shot shows it.
                Object& muzzle = Object::Create("ShootPoint", &root);
                // The model gets the same length and ends its barrel there, so a new length moves
                // tip and muzzle together.
                muzzle.SetLocalPosition({0, Bore, length});
                if (Object* flash = engine::Prefab::Spawn(MissionEffects::MuzzleFlashPath, &muzzle))
                    flash->SetActive(false);
            }};
}

void Pistol(MeshBuilder& gun, float length)
{
    Grip(gun, DarkSteel);
    // The front stops 0.005 short of the muzzle at any length: for 0.18 it reaches 0.175, and the
    // barrel's tip shows.
    gun.Paint(Steel).RoundedBox({0, Bore, length / 2 - 0.025f}, {0.036f, 0.046f, length + 0.04f}, 0.008f);
    gun.Paint(DarkSteel).Cylinder({0, Bore, length - 0.02f}, {0, Bore, length}, 0.01f, 8);
}

void Carbine(MeshBuilder& gun, float length)
{
    Rifle(gun, Sand, length);
    Magazine(gun, 5);
    // Takes the dark steel that Magazine left as the current paint; placed before that call, it
    // would come out in the furniture's colour.
    gun.Box({0, Bore + 0.05f, 0.05f}, {0.018f, 0.03f, 0.13f});
}

void AssaultRifle(MeshBuilder& gun, float length)
{
    Rifle(gun, Wood, length);
    Magazine(gun, 24);
}

void SniperRifle(MeshBuilder& gun, float length)
{
    Rifle(gun, Olive, length);
    gun.Paint(DarkSteel).Cone({0, Bore + 0.06f, -0.03f}, {0, Bore + 0.06f, 0.19f}, 0.02f, 0.028f, 10);
}

void HeavyRifle(MeshBuilder& gun, float length)
{
    Rifle(gun, DarkSteel, length);
    gun.Paint(Olive).RoundedBox({0, -0.02f, 0.13f}, {0.11f, 0.12f, 0.11f}, 0.012f);
    // A sleeve of twice the barrel's radius, from inside the front piece to 0.54 at length 0.62,
    // leaving the last 0.08 of thin barrel bare.
    gun.Paint(Steel).Cylinder({0, Bore, 0.35f}, {0, Bore, length - 0.08f}, 0.024f, 8);
}

const engine::Prefab Guns[] = {Gun("Pistol", 0.18f, Pistol), Gun("Carbine", 0.5f, Carbine),
                               Gun("AssaultRifle", 0.55f, AssaultRifle), Gun("SniperRifle", 0.75f, SniperRifle),
                               Gun("HeavyRifle", 0.62f, HeavyRifle)};

} // namespace

} // namespace TOVRENNA_FILES::Scripts
