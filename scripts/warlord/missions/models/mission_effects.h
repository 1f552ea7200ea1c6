/*
 * Holds the text keys by which mission code asks for templates and sounds, so that the code
 * registering a model and the code spawning it share one spelling. The constants are inline, so
 * including the header in several sources still gives one definition.
 */
#pragma once

#include "engine/render/particle_emitter.h"

// The blasts, smoke and sounds of the missions, by template path and sound name.
namespace TOVRENNA_FILES::Scripts::MissionEffects {

inline constexpr const char* ExplosionPath = "Prefabs/Warlord/Effects/Explosion";
inline constexpr const char* ExplosionSmallPath = "Prefabs/Warlord/Effects/ExplosionSmall";
inline constexpr const char* ShellHitPath = "Prefabs/Warlord/Effects/ShellHit";
inline constexpr const char* BulletHitPath = "Prefabs/Warlord/Effects/BulletHit";
inline constexpr const char* MuzzleFlashPath = "Prefabs/Warlord/Effects/MuzzleFlash";

inline constexpr const char* BulletPath = "Prefabs/Warlord/Projectiles/Bullet";
inline constexpr const char* ShellPath = "Prefabs/Warlord/Projectiles/Shell";
inline constexpr const char* MissilePath = "Prefabs/Warlord/Projectiles/Missile";

inline constexpr const char* TankUSAPath = "Prefabs/Warlord/Vehicles/TankUSA";
inline constexpr const char* TankRussianPath = "Prefabs/Warlord/Vehicles/TankRussian";
inline constexpr const char* HelicopterPath = "Prefabs/Warlord/Vehicles/HelicopterTransport";
inline constexpr const char* LauncherPath = "Prefabs/Warlord/Props/MissileLauncher";

// These names carry no folder, while the clips are defined as "Audio/sound_blast" and
// "Audio/sound_rotor". A renamed sound has to change in both places.
inline constexpr const char* BlastSound = "sound_blast";
inline constexpr const char* RotorSound = "sound_rotor";

// A grey puff, left behind in the world.
engine::ParticleStyle SmokePuff();

} // namespace TOVRENNA_FILES::Scripts::MissionEffects
