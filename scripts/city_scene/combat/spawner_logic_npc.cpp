/*
 * Dresses spawned characters for a two-sided fight and later points each at one opponent. Both
 * dressing methods share one helper that takes the outfit as a function, and both targeting
 * methods start the same coroutine with their own wait and the other side's array. The array is
 * read only when the wait ends, so its places may still be filled after the call.
 */
#include "scripts/city_scene/combat/spawner_logic_npc.h"

#include "engine/figure/figure.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/city_scene/characters/scene_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts::CriminalMissions {

using engine::Object;

namespace {

void Dress(Object& character, void (*outfit)(Look&))
{
    if (auto* scene = character.Get<SceneCharacter>(); scene && scene->Customization)
        outfit(scene->Customization->Edit());
    // Outside the test above, so a character with no customization keeps its look but still gets
    // its ragdoll.
    RagdollOnOff::Equip(character);
}

} // namespace

void SpawnerLogicNPC::CreateAndBakeCharacterSwat(Object& character) const
{
    Dress(character, [](Look& look) { CharacterGeneratorTovrenna().CreateOutfit_SWAT(look, GenderType::Male, true); });
}

void SpawnerLogicNPC::CreateAndBakeCharacterGang(Object& character) const
{
    Dress(character, [](Look& look) { CharacterGeneratorTovrenna().CreateOutfit_ManSuit(look, GenderType::Male); });
}

void SpawnerLogicNPC::SetTargetForSwat(Object& character)
{
    StartRoutine(TargetAfter(Handle(character), SwatWait, &_gangChars));
}

void SpawnerLogicNPC::SetTargetForGang(Object& character)
{
    StartRoutine(TargetAfter(Handle(character), GangWait, &_policeChars));
}

// A place of the other side left empty, or a member already down, is one draw lost: there is no second.
template <size_t N>
Routine SpawnerLogicNPC::TargetAfter(Handle<Object> character, float seconds, const std::array<Handle<Object>, N>* side)
{
    co_await engine::Seconds(seconds);
    // Draws over every place, filled or not: with three of the five police places filled, two of
    // the five indexes give no target.
    const int index = SharedRandom().Next(0, static_cast<int>(N));
    const Handle<Object>& drawn = (*side)[index];
    // The character may be gone after the wait, which is why the coroutine holds a handle and
    // tests it here.
    auto* agent = character ? character->Get<CombatAgent>() : nullptr;
    const auto* opponent = drawn ? drawn->Get<CombatAgent>() : nullptr;
    if (agent && opponent && !opponent->isDead)
        agent->OverrideTarget(*drawn);
}

} // namespace TOVRENNA_FILES::Scripts::CriminalMissions
