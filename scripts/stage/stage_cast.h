#pragma once

#include "engine/core/text_table.h"
#include "scripts/city_scene/characters/npc_character.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// A stranger on the stage wears what their role asks for: a uniform, a doctor's coat or a suit.
void DressForRole(NPCCharacter& npc, NPCType npcType);
void DressForRole(engine::Figure& figure, GenderType gender, NPCType npcType);

// What a relative who feels this way about the player says to the newborn: grudging below 33, plain below 66, warm up
// to 100, and nothing outside.
const engine::TextTable* NewbornGreetingsFor(double feeling);

} // namespace TOVRENNA_FILES::Scripts
