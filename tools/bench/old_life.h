#pragma once

#include "scripts/character/records/main_character.h"

#include <filesystem>

namespace TOVRENNA_FILES::Scripts {

// Begins a run on a scratch data folder, with a life of that age current and saved: one that the random player lived,
// kept in tools/bench/lives (make_lives there lives it again), or the life in the folder that TOVRENNA_BENCH_LIFE_<age>
// names (the pilot's --until-age leaves one). Ages 10 and 80 are kept, and 60, the owner of three companies.
Ref<MainCharacter> BeginLife(int age);
inline Ref<MainCharacter> BeginOldLife()
{
    return BeginLife(80);
}

// The scratch folder of that run.
const std::filesystem::path& ScratchPath();

} // namespace TOVRENNA_FILES::Scripts
