// The film set of the actor's scene on set: the seated director, the co-star, and their reactions to each take.
#include "engine/core/log.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/stage/action_studio.h"

#include "engine/core/text.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// The director and the actor beside the player, from the team of the project in hand; strangers stand in for
// whoever is missing.
std::pair<Ref<TovrennaCharacter>, Ref<TovrennaCharacter>> CastOfTheScene()
{
    RelationshipService relationships;
    Ref<TovrennaCharacter> director, coStar;
    const auto& career = CharacterService::GET_MainCharacterData()->UniqueProfessionActorData();
    if (const Ref<ActingProject> project = career ? career->CurrentActingProject() : Ref<ActingProject>())
        for (const auto& member : project->ProductionTeamCharacters()) {
            if (!member)
                continue;
            if (!director && member->CharacterRelationshipsData()->RelationType() == RelationshipType::ActorDirector)
                director = member;
            // The director is not also taken as the co-star, whatever the title: one person would stand on both
            // points of the set at once, an obvious fault mended.
            else if (!coStar &&
                     engine::Contains(engine::ToLower(member->CharacterOccupationData()->OccupationTitle()), "actor"))
                coStar = member;
        }
    if (!director)
        director = relationships.CreateStranger(GenderType::Male);
    if (!coStar)
        coStar = relationships.CreateStranger(GenderType::Female);
    return {director, coStar};
}

NPCCharacter* At(const std::vector<Handle<NPCCharacter>>& people, size_t index)
{
    return index < people.size() ? people[index].Get() : nullptr;
}

} // namespace

void ActionStudio::InitializeAndSetupInteractiveActorOnSetActionScenario()
{
    const auto [director, coStar] = CastOfTheScene();
    if (NPCCharacter* seated =
            PlacePairOnSet({director, "the director"}, {coStar, "the co-star"}, "CAMERA! LIGHTS! ACTION!"))
        ActorSystem().AnimateDirectorCharacter(*seated, DirectorReactionType::Sitting);
    engine::StartRoutine(whileScene, DelayTurnPlayer());
}

void ActionStudio::AnimateDirector(DirectorReactionType reactionType)
{
    if (NPCCharacter* director = At(_npcsToInteractWith, 0))
        ActorSystem().AnimateDirectorCharacter(*director, reactionType);
}

void ActionStudio::AnimateCharactersOnSet()
{
    ActorSystem actor;
    if (PlayerCharacter* player = GetPlayerCharacter())
        actor.AnimateCharacterOnActingSet(*player);
    if (NPCCharacter* coStar = At(_npcsToInteractWith, 1))
        actor.AnimateCharacterOnActingSet(*coStar);
}

void ActionStudio::SetTextAndIconForDirectorReaction(DirectorReactionType reactionType)
{
    NPCCharacter* director = At(_npcsToInteractWith, 0);
    if (!director)
        return;
    const char* icon = nullptr;
    switch (reactionType) {
    case DirectorReactionType::SittingDisapproval: icon = "Icons/QuestionIcons/006-angry-3"; break;
    case DirectorReactionType::SittingClap: icon = "Icons/QuestionIcons/026-happy-14"; break;
    case DirectorReactionType::SittingAndPointing: icon = "Icons/QuestionIcons/207-exclamation"; break;
    case DirectorReactionType::Sitting: break;
    }
    if (icon)
        director->SpeechBubble().SetAndShowOnlyIcon(icon, false);
}

} // namespace TOVRENNA_FILES::Scripts
