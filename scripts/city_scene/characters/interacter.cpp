#include "scripts/city_scene/characters/interacter.h"

#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"

namespace TOVRENNA_FILES::Scripts {

void Interacter::Setup(bool isInRadius, engine::Object* anchor, ObjectInteractionType type, engine::Object* object)
{
    isInsideInteractionRadius = isInRadius;
    interactionAnchorPosition = anchor;
    interactionType = type;
    interactingObject = object;
}

void Interacter::OnEnable()
{
    PlayerBaseCharacterState::OnPlayerPickedUpItem.Subscribe(WhileEnabled(), [this] { ResetSetup(); });
    NpcBaseCharacterState::OnPlayerKilledNPC.Subscribe(WhileEnabled(), [this] { ResetSetup(); });
}

} // namespace TOVRENNA_FILES::Scripts
