#pragma once

#include "scripts/character/records/main_character.h"

namespace TOVRENNA_FILES::Scripts {

// Begins a run on a scratch data folder, with an old person's life current and saved. That is the life in the folder
// that TOVRENNA_BENCH_LIFE names (the pilot's --until-age 80 leaves one), or else a made-up life of like size.
Ref<MainCharacter> BeginOldLife();

} // namespace TOVRENNA_FILES::Scripts
