#pragma once

#include "scripts/character/records/main_character.h"

namespace TOVRENNA_FILES::Scripts {

// The warlord of 70 whose military company has run fifty years, who also owns a coffee company of two offices with
// staff and stock, acts in a running show with sixty projects behind it, and is famous on five accounts of a thousand
// posts each: the life as a player who has done everything holds it, current and saved.
Ref<MainCharacter> BeginWholeLife();

// The life has acted in 60 projects and works on a running show of 12 episodes.
void ActInAShow();

} // namespace TOVRENNA_FILES::Scripts
