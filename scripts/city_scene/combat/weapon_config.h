#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class Projectile;

NAMED_ENUM(WeaponType, NoWeapon, AmmoBullet, Ammo, Rocket, Pistol, Explosive, SMG, AR, AmmoBox, Dynamite, GasCan,
           Grenade, CloseRange, Range, HealthBox, Melee, HandThrow);

namespace Weapons {
inline constexpr const char* Punch = "ScriptableObjects/Weapons/Weapon_Punch";
inline constexpr const char* Kick = "ScriptableObjects/Weapons/Weapon_Kick";
inline constexpr const char* Pistol = "ScriptableObjects/Weapons/Weapon_Pistol_Glock17";
inline constexpr const char* Carbine = "ScriptableObjects/Weapons/Weapon_AssaultRifle_M4";
inline constexpr const char* AssaultRifle = "ScriptableObjects/Weapons/Weapon_AssaultRifle_AK47";
inline constexpr const char* SniperRifle = "ScriptableObjects/Weapons/Weapon_AssaultRifle_Sniper";
inline constexpr const char* HeavyRifle = "ScriptableObjects/Weapons/Weapon_AssaultRifle_Heavy";
} // namespace Weapons

// What all weapons of one kind share. Models and effects are paths of templates; an empty one is skipped. Some of it
// is the asset's own record that nothing acts on: the holder's animation overrides, the damage, magazine and bonus,
// the hand, the burst and the bare muzzle flash. Our engine has no data assets: the asset is this plain record in the
// packaged table of weapons, and each holder's WeaponConfig takes a whole copy of it as its base, the engine layer's
// stand-in for copying the loaded asset.
struct WeaponAsset {
    std::string title;
    WeaponType weaponType = WeaponType::NoWeapon;
    std::string animatorOverride;
    std::string equippedPrefab;
    float weaponDamage = 5;
    int magazineAmmoCapacity = 0;
    float percentageBonus = 0;
    float weaponRange = 2;
    float timeAttackInterval = 1.5f;
    bool isRightHanded = true;

    // Where the model sits in the right hand; the rotation is pitch, yaw and roll.
    engine::Vec3 _itemInRightHandPosition{0};
    engine::Vec3 _itemInRightHandRotation{0};

    std::string projectile;
    // The bullet of the company's missions, which fire their own.
    std::string newProjectilePrefab;
    std::string startBurstVFXPrefab;
    std::vector<std::string> activationSounds;
    std::string reloadSound;
    std::string _vfxShotTracerAndFlash;
    std::string _vfxShotFlash;
};

// One holder's own copy of a weapon, fists included.
class WeaponConfig : public engine::Counted, public WeaponAsset {
public:
    explicit WeaponConfig(WeaponAsset asset) : WeaponAsset(std::move(asset)) {}

    // Empty, and reported, for an unknown path.
    static Ref<WeaponConfig> Load(std::string_view path);

    // The asset's own values.
    const std::string& GetTitle() const { return title; }
    WeaponType GetWeaponType() const { return weaponType; }
    const std::string& GetEquippedPrefab() const { return equippedPrefab; }
    float GetWeaponRange() const { return weaponRange; }
    float GetTimeAttackInterval() const { return timeAttackInterval; }
    const std::string& GetProjectile() const { return projectile; }
    const std::string& GetVFXShotTracerAndFlash() const { return _vfxShotTracerAndFlash; }
    const std::string& GetVFXShotFlash() const { return _vfxShotFlash; }
    engine::Vec3 GetItemInRightHandPosition() const { return _itemInRightHandPosition; }
    // In degrees: pitch, yaw and roll.
    engine::Vec3 GetItemInRightHandRotation() const { return _itemInRightHandRotation; }
    // The bullet of the company's missions.
    const std::string& GetProjectilePrefab() const { return newProjectilePrefab; }

    // The model in this holder's hand, which carries the muzzle.
    void SetEquippedWeaponObject(engine::Object* model) { _equippedWeaponObject = model; }
    Handle<engine::Object> GetEquippedWeaponObject() const { return _equippedWeaponObject; }

    // The muzzle, with a log line naming the model held; null while no model is held. It is kept as the shoot point.
    engine::Object* GetShootPoint() const;
    // The muzzle last asked for or fired from, this holder's own.
    mutable Handle<engine::Object> shootPointTransform;

    void PlayActivationAudio() const;
    void PlayReloadAudio() const;
    void SpawnVFXShotTracerAndFlash() const;

private:
    engine::Object* Muzzle() const;

    Handle<engine::Object> _equippedWeaponObject;
};

// Putting a weapon in a character's right hand, as its users do (the murder, the company's people, the shooting
// script, the inventory screen's booth) with their own copy: the model, if the copy has one and the character a hand.
void PutWeaponInHand(WeaponConfig& weapon, engine::Object& character);

inline WeaponType TypeOf(const Ref<WeaponConfig>& weapon)
{
    return weapon ? weapon->GetWeaponType() : WeaponType::NoWeapon;
}

} // namespace TOVRENNA_FILES::Scripts
