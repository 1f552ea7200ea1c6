/*
 * Sorts a relation kind into groups through tests that share no state and may be called in any
 * order. A kind missing from a test's list gives false, except in the relative test, which takes a
 * stretch of the enum and strikes kinds out of it. The groups overlap, so one kind can pass
 * several tests: Stepmother counts as mother, parent and relative.
 */
#include "scripts/foundation/parse_character_relationship_type_service.h"

#include "engine/core/lists.h"

namespace TOVRENNA_FILES::Scripts {

using engine::IsOneOf;
using enum RelationshipType;

bool Relations::IsCharacter_MyParent(RelationshipType type)
{
    return IsOneOf(type, {Mother, Stepmother, Father, Stepfather});
}

// HasPresentRelation receives this test and IsCharacter_MyFather as member pointers, so both must
// keep the same non-static, non-const signature.
bool Relations::IsCharacter_MyMother(RelationshipType type)
{
    return IsOneOf(type, {Mother, Stepmother});
}

bool Relations::IsCharacter_MyFather(RelationshipType type)
{
    return IsOneOf(type, {Father, Stepfather});
}

bool Relations::IsCharacter_MyChild(RelationshipType type)
{
    return IsOneOf(type, {Son, Daughter, DaughterInLaw, SonInLaw, Stepdaughter, Stepson});
}

bool Relations::IsCharacter_MySibling(RelationshipType type)
{
    return IsOneOf(type, {Sister, Brother, Stepbrother, Stepsister, HalfSister, HalfBrother});
}

// GreatAunt and GreatUncle give false here, though IsCharacter_MyRelativeFamily accepts them.
bool Relations::IsCharacter_MyUncleOrAunt(RelationshipType type)
{
    return IsOneOf(type, {Uncle, Aunt});
}

bool Relations::IsCharacter_MyNephewOrNiece(RelationshipType type)
{
    return IsOneOf(type, {Niece, Nephew});
}

bool Relations::IsCharacter_MyGrandparent(RelationshipType type)
{
    return IsOneOf(type, {Grandfather, Grandmother});
}

bool Relations::IsCharacter_MyGreatGrandparent(RelationshipType type)
{
    return IsOneOf(type, {GreatGrandmother, GreatGrandfather});
}

bool Relations::IsCharacter_MyGrandchild(RelationshipType type)
{
    return IsOneOf(type, {Granddaughter, Grandson});
}

bool Relations::IsCharacter_MyGreatGrandchild(RelationshipType type)
{
    return IsOneOf(type, {GreatGranddaughter, GreatGranddaughterInLaw, GreatGrandson, GreatGrandsonInLaw});
}

bool Relations::IsCharacter_MyRelativeFamily(RelationshipType type)
{
    // Relies on the declaration order of RelationshipType: the family kinds stand from Mother to
    // Stepson, and the list strikes out those in between that are not family. Husband and Wife
    // stand before Mother, so they fail without being listed; GreatAunt lies inside and is not
    // listed, so it passes. A kind inserted into the stretch counts as family unless it is added
    // to this list.
    return type >= Mother && type <= Stepson &&
           !IsOneOf(type, {Cellmate, PrisonGuard, Friend, IntimatePartner, Girlfriend, GirlfriendOfBrother,
                           BoyfriendOfSister, Boyfriend});
}

bool Relations::IsCharacter_MyPartner(RelationshipType type)
{
    // The union of the three narrower partner tests that follow, so a kind added to one of them
    // has to be added here too. IntimatePartner gives false.
    return IsOneOf(type, {Husband, Fiance, Fiancee, Wife, Girlfriend, Boyfriend});
}

bool Relations::IsCharacter_MyPartnerHusbandWife(RelationshipType type)
{
    return IsOneOf(type, {Husband, Wife});
}

bool Relations::IsCharacter_MyPartnerFiance(RelationshipType type)
{
    return IsOneOf(type, {Fiance, Fiancee});
}

bool Relations::IsCharacter_MyPartnerBoyfriendGirlfriend(RelationshipType type)
{
    return IsOneOf(type, {Girlfriend, Boyfriend});
}

bool Relations::IsCharacter_MyIntimatePartner(RelationshipType type)
{
    return type == IntimatePartner;
}

bool Relations::IsCharacter_MyExPartnerHusbandWife(RelationshipType type)
{
    return IsOneOf(type, {ExWife, ExHusband});
}

bool Relations::IsCharacter_MyExBoyfriendGirlfriend(RelationshipType type)
{
    return IsOneOf(type, {ExGirlfriend, ExBoyfriend});
}

bool Relations::IsCharacter_MyFriend(RelationshipType type)
{
    return type == Friend;
}

bool Relations::IsCharacter_MyExFriend(RelationshipType type)
{
    return type == ExFriend;
}

bool Relations::IsCharacter_MyClassmateOrCoworker(RelationshipType type)
{
    return IsOneOf(type, {Coworker, Classmate});
}

bool Relations::IsCharacter_MyManagerOrTeacher(RelationshipType type)
{
    return IsOneOf(type, {Boss, Manager, Teacher, Professor});
}

bool Relations::IsCharacter_Boss(RelationshipType type)
{
    return type == Boss;
}

bool Relations::IsCharacter_Headteacher(RelationshipType type)
{
    return type == Headteacher;
}

bool Relations::IsCharacter_Principal(RelationshipType type)
{
    return type == Principal;
}

bool Relations::IsCharacter_Professor(RelationshipType type)
{
    return type == Professor;
}

bool Relations::IsCharacter_Employee(RelationshipType type)
{
    return type == Employee;
}

bool Relations::IsCharacter_Stranger(RelationshipType type)
{
    return type == Stranger;
}

bool Relations::IsCloseTie(RelationshipType type)
{
    // Girlfriend passes by the partner test and Friend by the list; Coworker is in neither and
    // gives false.
    return IsCharacter_MyPartner(type) ||
           IsOneOf(type, {Friend, IntimatePartner, ExGirlfriend, ExBoyfriend, ExWife, ExHusband, ExFriend});
}

} // namespace TOVRENNA_FILES::Scripts
