#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/relationship_type.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

// The one place that decides which kinds of relation belong together. What takes a person reads only relations and
// whether people are alive, so any record of a person will do, and the foundation needs no person of its own. The
// service keeps nothing and is made where it is used:
// `ParseCharacterRelationshipTypeService().IsCharacter_MyChild(kind)`.
class ParseCharacterRelationshipTypeService {
public:
    // Family. Step relations count, and so do the partners of children; cousins and partners are not "family".
    bool IsCharacter_MyParent(RelationshipType type);
    bool IsCharacter_MyMother(RelationshipType type);
    bool IsCharacter_MyFather(RelationshipType type);
    bool IsCharacter_MyChild(RelationshipType type);
    bool IsCharacter_MySibling(RelationshipType type);
    bool IsCharacter_MyUncleOrAunt(RelationshipType type);
    bool IsCharacter_MyNephewOrNiece(RelationshipType type);
    bool IsCharacter_MyGrandparent(RelationshipType type);
    bool IsCharacter_MyGreatGrandparent(RelationshipType type);
    bool IsCharacter_MyGrandchild(RelationshipType type);
    bool IsCharacter_MyGreatGrandchild(RelationshipType type);
    bool IsCharacter_MyRelativeFamily(RelationshipType type);

    // Love and friendship. A partner is a spouse, a betrothed, a girlfriend or a boyfriend.
    bool IsCharacter_MyPartner(RelationshipType type);
    bool IsCharacter_MyPartnerHusbandWife(RelationshipType type);
    bool IsCharacter_MyPartnerFiance(RelationshipType type);
    bool IsCharacter_MyPartnerBoyfriendGirlfriend(RelationshipType type);
    bool IsCharacter_MyIntimatePartner(RelationshipType type);
    bool IsCharacter_MyExPartnerHusbandWife(RelationshipType type);
    bool IsCharacter_MyExBoyfriendGirlfriend(RelationshipType type);
    bool IsCharacter_MyFriend(RelationshipType type);
    bool IsCharacter_MyExFriend(RelationshipType type);

    // School, work and the street. Head teachers and principals are not among the managers and teachers.
    bool IsCharacter_MyClassmateOrCoworker(RelationshipType type);
    bool IsCharacter_MyManagerOrTeacher(RelationshipType type);
    bool IsCharacter_Boss(RelationshipType type);
    bool IsCharacter_Headteacher(RelationshipType type);
    bool IsCharacter_Principal(RelationshipType type);
    bool IsCharacter_Professor(RelationshipType type);
    bool IsCharacter_Employee(RelationshipType type);
    bool IsCharacter_Stranger(RelationshipType type);

    // Whether the person already has a close tie, present or past, that a new acquaintance must not duplicate.
    template <class Person>
    bool IsCharacterInRelationshipsListAlreadyDoubleCheck(const Ref<Person>& character)
    {
        return IsCloseTie(character->RelationType());
    }
    bool IsCloseTie(RelationshipType type);

    // Whether such a parent or step-parent is among the person's relations, alive and not hidden.
    template <class Person>
    bool DoesCharacter_HaveMother(const Ref<Person>& character)
    {
        return HasPresentRelation(*character, &ParseCharacterRelationshipTypeService::IsCharacter_MyMother);
    }
    template <class Person>
    bool DoesCharacter_HaveFather(const Ref<Person>& character)
    {
        return HasPresentRelation(*character, &ParseCharacterRelationshipTypeService::IsCharacter_MyFather);
    }

private:
    template <class Person>
    bool HasPresentRelation(const Person& character,
                            bool (ParseCharacterRelationshipTypeService::*isWanted)(RelationshipType))
    {
        return std::ranges::any_of(character.RelationshipsList(), [&](const auto& other) {
            return (this->*isWanted)(other->RelationType()) && other->IsAliveAndActive();
        });
    }
};

using Relations = ParseCharacterRelationshipTypeService;

// One of the kind tests, handed to what looks for people of a kind: `&Relations::IsCharacter_MyMother`.
using RelationshipTypeTest = bool (ParseCharacterRelationshipTypeService::*)(RelationshipType);

} // namespace TOVRENNA_FILES::Scripts
