#include "scripts/city_scene/combat/weapon_config.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "scripts/city_scene/combat/projectile.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/warlord/missions/models/mission_effects.h"

#include <fmt/core.h>
#include <map>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

namespace {

const engine::AudioClip Reload("Audio/sound_reload", {{engine::Tone::Wave::Noise, 0, 0.05f, 5000, 2500, 0.3f},
                                                      {engine::Tone::Wave::Noise, 0.16f, 0.07f, 3500, 1200, 0.4f}});

WeaponAsset Limb(const char* title, std::vector<std::string> sounds)
{
    return {
        .title = title, .weaponType = WeaponType::Melee, .weaponRange = 0.7f, .activationSounds = std::move(sounds)};
}

WeaponAsset Gun(const char* title, WeaponType type, const std::string& model, float damage, int rounds, float range)
{
    return {.title = title,
            .weaponType = type,
            .equippedPrefab = "Prefabs/Weapons/" + model,
            .weaponDamage = damage,
            .magazineAmmoCapacity = rounds,
            .weaponRange = range,
            ._itemInRightHandRotation = {90, 0, 0},
            .projectile = Projectile::BulletPath,
            .newProjectilePrefab = MissionEffects::BulletPath,
            .activationSounds = {Sounds::Gunshot},
            .reloadSound = "sound_reload",
            ._vfxShotTracerAndFlash = GunshotVFX::TemplatePath};
}

const std::map<std::string_view, WeaponAsset> Assets = {
    {Weapons::Punch, Limb("Punch", {Sounds::Punch, Sounds::Swing})},
    {Weapons::Kick, Limb("Kick", {Sounds::Kick})},
    {Weapons::Pistol, Gun("Pistol", WeaponType::Pistol, "Pistol", 15, 17, 8)},
    {Weapons::Carbine, Gun("Carbine", WeaponType::AR, "Carbine", 22, 30, 14)},
    {Weapons::AssaultRifle, Gun("Assault Rifle", WeaponType::AR, "AssaultRifle", 25, 30, 12)},
    {Weapons::SniperRifle, Gun("Sniper Rifle", WeaponType::AR, "SniperRifle", 80, 5, 30)},
    {Weapons::HeavyRifle, Gun("Machine Gun", WeaponType::AR, "HeavyRifle", 30, 100, 15)},
};

} // namespace

Ref<WeaponConfig> WeaponConfig::Load(std::string_view path)
{
    if (const auto found = Assets.find(path); found != Assets.end())
        return New<WeaponConfig>(found->second);
    engine::ReportFault(engine::Fault::MissingResource, path);
    return nullptr;
}

// Every figure is built on the one rig, the player's and the generated people's alike, with its grip under the right
// hand named "RightHandHolder": our figure builder gives the generated people no "Hand.R" of their own (the engine
// layer's way). A model already in this copy's hand is taken out first, a mend of an obvious fault: equipped again,
// the copy would leave its first model in the hand, held by nobody, beside the second.
void PutWeaponInHand(WeaponConfig& weapon, Object& character)
{
    Object* hand = character.FindDescendant("RightHandHolder");
    if (!hand || weapon.GetEquippedPrefab().empty())
        return;
    if (const Handle<Object> held = weapon.GetEquippedWeaponObject())
        held->Destroy();
    const engine::Vec3 angles = weapon.GetItemInRightHandRotation();
    weapon.SetEquippedWeaponObject(engine::Prefab::Spawn(weapon.GetEquippedPrefab(), hand,
                                                         weapon.GetItemInRightHandPosition(),
                                                         engine::Euler(angles.x, angles.y, angles.z)));
}

// The muzzle is the first child of every model that the weapon builder makes; it is found by its name, as our engine
// binds every part of a template (the engine layer's way), so that a part added to a model can never be taken for it.
Object* WeaponConfig::Muzzle() const
{
    return _equippedWeaponObject ? _equippedWeaponObject->FindDescendant("ShootPoint") : nullptr;
}

Object* WeaponConfig::GetShootPoint() const
{
    if (_equippedWeaponObject)
        engine::Log(fmt::format("_equippedWeaponObject.name: {}", _equippedWeaponObject->Name()));
    shootPointTransform = Muzzle();
    return shootPointTransform.Get();
}

void WeaponConfig::PlayActivationAudio() const
{
    if (!activationSounds.empty())
        SoundService::PlaySound(SharedRandom().Pick(activationSounds));
}

void WeaponConfig::PlayReloadAudio() const
{
    if (!reloadSound.empty())
        SoundService::PlaySound(reloadSound);
}

void WeaponConfig::SpawnVFXShotTracerAndFlash() const
{
    shootPointTransform = Muzzle();
    if (Object* muzzle = shootPointTransform.Get(); muzzle && !_vfxShotTracerAndFlash.empty())
        engine::Prefab::Spawn(_vfxShotTracerAndFlash, muzzle);
}

} // namespace TOVRENNA_FILES::Scripts
