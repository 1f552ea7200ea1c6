#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/relationship_type.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

// The one place that decides which kinds of relation belong together. What takes a person reads only relations and
// whether people are alive, so any record of a person will do, and the foundation needs no person of its own. The
// service keeps nothing, so its operations are static; an instance made at a point of use calls the same ones
// (docs/architecture.md, on services without state).
class ParseCharacterRelationshipTypeService {
public:
    // Family. Step relations count, and so do the partners of children; cousins and partners are not "family".
    static bool IsCharacter_MyParent(RelationshipType type);
    static bool IsCharacter_MyMother(RelationshipType type);
    static bool IsCharacter_MyFather(RelationshipType type);
    static bool IsCharacter_MyChild(RelationshipType type);
    static bool IsCharacter_MySibling(RelationshipType type);
    static bool IsCharacter_MyUncleOrAunt(RelationshipType type);
    static bool IsCharacter_MyNephewOrNiece(RelationshipType type);
    static bool IsCharacter_MyGrandparent(RelationshipType type);
    static bool IsCharacter_MyGreatGrandparent(RelationshipType type);
    static bool IsCharacter_MyGrandchild(RelationshipType type);
    static bool IsCharacter_MyGreatGrandchild(RelationshipType type);
    static bool IsCharacter_MyRelativeFamily(RelationshipType type);

    // Love and friendship. A partner is a spouse, a betrothed, a girlfriend or a boyfriend.
    static bool IsCharacter_MyPartner(RelationshipType type);
    static bool IsCharacter_MyPartnerHusbandWife(RelationshipType type);
    static bool IsCharacter_MyPartnerFiance(RelationshipType type);
    static bool IsCharacter_MyPartnerBoyfriendGirlfriend(RelationshipType type);
    static bool IsCharacter_MyIntimatePartner(RelationshipType type);
    static bool IsCharacter_MyExPartnerHusbandWife(RelationshipType type);
    static bool IsCharacter_MyExBoyfriendGirlfriend(RelationshipType type);
    static bool IsCharacter_MyFriend(RelationshipType type);
    static bool IsCharacter_MyExFriend(RelationshipType type);

    // School, work and the street. Head teachers and principals are not among the managers and teachers.
    static bool IsCharacter_MyClassmateOrCoworker(RelationshipType type);
    static bool IsCharacter_MyManagerOrTeacher(RelationshipType type);
    static bool IsCharacter_Boss(RelationshipType type);
    static bool IsCharacter_Headteacher(RelationshipType type);
    static bool IsCharacter_Principal(RelationshipType type);
    static bool IsCharacter_Professor(RelationshipType type);
    static bool IsCharacter_Employee(RelationshipType type);
    static bool IsCharacter_Stranger(RelationshipType type);

    // Whether the person already has a close tie, present or past, that a new acquaintance must not duplicate.
    template <class Person>
    static bool IsCharacterInRelationshipsListAlreadyDoubleCheck(const Ref<Person>& character)
    {
        return IsCloseTie(character->RelationType());
    }
    static bool IsCloseTie(RelationshipType type);

    // Whether such a parent or step-parent is among the person's relations, alive and not hidden.
    template <class Person>
    static bool DoesCharacter_HaveMother(const Ref<Person>& character)
    {
        return HasPresentRelation(*character, IsCharacter_MyMother);
    }
    template <class Person>
    static bool DoesCharacter_HaveFather(const Ref<Person>& character)
    {
        return HasPresentRelation(*character, IsCharacter_MyFather);
    }

private:
    template <class Person>
    static bool HasPresentRelation(const Person& character, bool (*isWanted)(RelationshipType))
    {
        return std::ranges::any_of(character.RelationshipsList(), [&](const auto& other) {
            return isWanted(other->RelationType()) && other->IsAliveAndActive();
        });
    }
};

using Relations = ParseCharacterRelationshipTypeService;

} // namespace TOVRENNA_FILES::Scripts
