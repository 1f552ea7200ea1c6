/*
 * Keeps the list of objects in the character's radius and the one chosen for interaction. Callers
 * add and remove objects and may set the choice through Setup; while the list holds more than one,
 * each update replaces that choice with the closest. Picking up an item or killing an NPC resets
 * it.
 */
#include "scripts/city_scene/characters/interacter.h"

#include "engine/core/log.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

void Interacter::Setup(bool isInRadius, engine::Object* anchor, ObjectInteractionType type, engine::Object* object)
{
    isInsideInteractionRadius = isInRadius;
    interactionAnchorPosition = anchor;
    interactionType = type;
    interactingObject = object;
}

void Interacter::ResetSetup()
{
    // Taken off the list before Setup empties the handle; otherwise the object could not be found
    // here, and an update could choose it again.
    if (engine::Object* chosen = interactingObject.Get())
        RemoveFromActiveInteractionObjectsInRadius(*chosen);
    Setup(false, nullptr, ObjectInteractionType::None, nullptr);
}

void Interacter::AddToActiveInteractionObjectsInRadius(engine::Object& object)
{
    activeObjectsInRadius.emplace_back(&object);
    engine::Log(fmt::format("Active Objects Num: {}", activeObjectsInRadius.size()));
    for (const Handle<engine::Object>& active : activeObjectsInRadius)
        if (active)
            engine::Log(fmt::format("Active Object: {}", active->Name()));
}

void Interacter::RemoveFromActiveInteractionObjectsInRadius(const engine::Object& object)
{
    // One call erases every entry of the object, even if it was added twice.
    std::erase_if(activeObjectsInRadius,
                  [&object](const Handle<engine::Object>& active) { return !active || active.Get() == &object; });
}

// Ties go to the one entered first.
engine::Object* Interacter::GetClosestInteractable(const std::vector<Handle<engine::Object>>& objects) const
{
    engine::Object* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const engine::Vec3 here = Owner().Position();
    for (const Handle<engine::Object>& object : objects) {
        if (!object)
            continue;
        const engine::Vec3 away = object->Position() - here;
        // Squared distance gives the same order without a square root: 3 and 4 away compare as 9
        // and 16.
        const float distance = glm::dot(away, away);
        if (distance < best) {
            best = distance;
            closest = object.Get();
        }
    }
    return closest;
}

void Interacter::OnEnable()
{
    PlayerBaseCharacterState::OnPlayerPickedUpItem.Subscribe(WhileEnabled(), [this] { ResetSetup(); });
    NpcBaseCharacterState::OnPlayerKilledNPC.Subscribe(WhileEnabled(), [this] { ResetSetup(); });
}

void Interacter::Update()
{
    // Pruned before the count, so a destroyed object cannot make one remaining object look like
    // two.
    std::erase_if(activeObjectsInRadius, [](const Handle<engine::Object>& active) { return !active; });
    if (activeObjectsInRadius.size() > 1)
        interactingObject = GetClosestInteractable(activeObjectsInRadius);
}

} // namespace TOVRENNA_FILES::Scripts
