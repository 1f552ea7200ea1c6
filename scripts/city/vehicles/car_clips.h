/*
 * Gives the resource paths of the car sounds one spelling as compile-time constants, which
 * BuildCar passes to the audio clip lookup and to the gear shift.
 */
#pragma once

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The synthesised sounds of cars, by resource path.
namespace CarClips {
// The views point at string literals, which last as long as the program, so one can be stored
// without a copy. Being inline, the constants can sit in a header that several source files
// include.
inline constexpr std::string_view EngineIdle = "Audio/Cars/EngineIdle";
inline constexpr std::string_view EngineLow = "Audio/Cars/EngineLow";
inline constexpr std::string_view EngineHigh = "Audio/Cars/EngineHigh";
inline constexpr std::string_view EngineCoast = "Audio/Cars/EngineCoast";
inline constexpr std::string_view Acceleration = "Audio/Cars/Acceleration";
inline constexpr std::string_view Brake = "Audio/Cars/Brake";
inline constexpr std::string_view AirBrake = "Audio/Cars/AirBrake";
inline constexpr std::string_view GearShift = "Audio/Cars/GearShift";
inline constexpr std::string_view Skid = "Audio/Cars/Skid";
inline constexpr std::string_view Horn = "Audio/Cars/Horn";
inline constexpr std::string_view DoorOpen = "Audio/Cars/DoorOpen";
inline constexpr std::string_view DoorClose = "Audio/Cars/DoorClose";
inline constexpr std::string_view Ignition = "Audio/Cars/Ignition";
inline constexpr std::string_view EngineStop = "Audio/Cars/EngineStop";
inline constexpr std::string_view Siren = "Audio/Cars/Siren";
inline constexpr std::string_view Crash = "Audio/Cars/Crash";
inline constexpr std::string_view Nitro = "Audio/Cars/Nitro";
} // namespace CarClips

} // namespace TOVRENNA_FILES::Scripts
