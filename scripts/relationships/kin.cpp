#include "scripts/relationships/kin.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/tovrenna_utilities.h"

namespace TOVRENNA_FILES::Scripts::Kin {

Ref<TovrennaCharacter> FirstPresent(KindTest isOfKind)
{
    Relations relations;
    return engine::FindFirst(CharacterService::GET_MainCharacterData()->RelationshipsList(), [&](const auto& person) {
        return (relations.*isOfKind)(person->RelationType()) && person->IsAliveAndActive();
    });
}

Ref<TovrennaCharacter> FirstPresent(bool (*isOfKind)(RelationshipType))
{
    return engine::FindFirst(CharacterService::GET_MainCharacterData()->RelationshipsList(), [&](const auto& person) {
        return isOfKind(person->RelationType()) && person->IsAliveAndActive();
    });
}

bool IsPlayer(const Ref<TovrennaCharacter>& person)
{
    return person->IdentityString() == CharacterService::GET_MainCharacterData()->IdentityString();
}

bool IsOutsider(const Ref<TovrennaCharacter>& person)
{
    return !IsPlayer(person) && !engine::Has(CharacterService::GET_MainCharacterData()->RelationshipsList(), person);
}

bool IsDescendant(RelationshipType kind)
{
    Relations relations;
    return relations.IsCharacter_MyChild(kind) || relations.IsCharacter_MyGrandchild(kind) ||
           relations.IsCharacter_MyGreatGrandchild(kind);
}

// The name is an aside and closes with a comma ("Your mother, Mary, challenged you"): the lines written with it left
// the aside open ("Your mother, Mary challenged you"), a slip in shown text that is put right here for all of them.
std::string Mention(const Ref<TovrennaCharacter>& person)
{
    return engine::ToLower(TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType())) +
           ", " + person->FirstName() + ',';
}

void Relate(const Ref<TovrennaCharacter>& person, RelationshipType kind, RelationshipSectionType section)
{
    person->CharacterRelationshipsData()->SetRelationType(kind);
    person->CharacterRelationshipsData()->SetRelationshipSectionType(section);
}

} // namespace TOVRENNA_FILES::Scripts::Kin
