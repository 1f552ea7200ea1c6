#pragma once

#include "scripts/character/records/tovrenna_character.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"

// Finding the player's people, and speaking of them.
namespace TOVRENNA_FILES::Scripts::Kin {

// One of the tests of Relations, such as &Relations::IsCharacter_MyMother.
using KindTest = RelationshipTypeTest;

// The first person of such a kind in the player's list who is alive and not hidden; empty when there is none.
Ref<TovrennaCharacter> FirstPresent(KindTest isOfKind);
Ref<TovrennaCharacter> FirstPresent(bool (*isOfKind)(RelationshipType));

// An outsider is neither the player nor in the player's list.
bool IsPlayer(const Ref<TovrennaCharacter>& person);
bool IsOutsider(const Ref<TovrennaCharacter>& person);

// A child, grandchild or great-grandchild.
bool IsDescendant(RelationshipType kind);

// "brother, Tom,", to follow "My " or "Your " and go before what they did. The name is an appositive and is set off by
// a comma on both sides; the texts had only the first ("Your sister, Anna has referred you"), a slip of the shown text
// put right here.
std::string Mention(const Ref<TovrennaCharacter>& person);

// Says what a person is to the player, and under which heading they are listed.
void Relate(const Ref<TovrennaCharacter>& person, RelationshipType kind, RelationshipSectionType section);

} // namespace TOVRENNA_FILES::Scripts::Kin
