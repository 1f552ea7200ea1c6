/*
 * Turns the player's step into a trigger into one of several outcomes, chosen from the player's
 * crime record and the state of the city. OnEnable listens to the collider on the same object, and
 * Entered makes the choice, with prison tested before anything else. The hasEntered flag ties the
 * two listeners together: one entry counts until the player has left.
 */
#include "scripts/outlaw/area_scene_transition.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city/crime_scenes/prison/prison_escape.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/outlaw/crime_data.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts::Outlaw {

void AreaSceneTransition::OnEnable()
{
    auto* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return;
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](Handle<engine::Collider> other) {
        if (hasEntered || !other || other->Owner().Tag() != "Player")
            return;
        // Set before Entered runs, so a further enter event for the player is ignored until
        // TriggerLeft clears the flag.
        hasEntered = true;
        engine::Log(fmt::format("Collision with Player TAG: {}", other->Owner().Tag()));
        Entered();
    });
    trigger->TriggerLeft.Subscribe(WhileEnabled(), [this](Handle<engine::Collider> other) {
        if (other && other->Owner().Tag() == "Player")
            hasEntered = false;
    });
}

void AreaSceneTransition::Entered()
{
    const auto crime = CharacterService::GET_MainCharacterData()->CharacterCrimeData();
    if (crime && crime->IsInPrison())
        return PrisonMissionEscape::InteractWith_EscapePrisonPortal(Owner());
    if (!engine::World::Find<CityHappeningManager>()) {
        if (HUDScript* hud = HUDScript::Instance())
            hud->ShowPopupToGoToMainStoryScreen();
        return;
    }
    // With a happening manager in the world but no happening under way, crossing the edge does
    // nothing.
    if (CityHappeningManager::IsHappeningIsInProgress())
        OnExitTriggered.Raise();
}

} // namespace TOVRENNA_FILES::Scripts::Outlaw
