#include "scripts/character/records/character_action_done.h"

#include "engine/core/clock.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(CharacterActionDone, "TOVRENNA_FILES.Scripts.Character.Model.CharacterActionDone");

CharacterActionDone::CharacterActionDone() : Date_(engine::Clock::Now().Date()) {}

} // namespace TOVRENNA_FILES::Scripts
