#pragma once

#include "scripts/character/records/main_character.h"

#include <filesystem>

namespace TOVRENNA_FILES::Scripts {

// Begins a run on a scratch data folder, with a life of that age current and saved. That is the life in the folder
// that TOVRENNA_BENCH_LIFE_<age> names (the pilot's --until-age leaves one), or else a made-up life of like size.
Ref<MainCharacter> BeginLife(int age);
inline Ref<MainCharacter> BeginOldLife()
{
    return BeginLife(80);
}

// The scratch folder of that run.
const std::filesystem::path& ScratchPath();

} // namespace TOVRENNA_FILES::Scripts
