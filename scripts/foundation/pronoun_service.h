#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/foundation/records/relationship_type.h"

namespace TOVRENNA_FILES::Scripts {

// The words that depend on a gender or a count. What takes a person reads only their kinds, so any record of a
// person with a relation, a gender and a love part will do, and the foundation needs no person of its own. The service
// keeps nothing and is made where it is used: `PronounService().GetPronoun_HeOrShe(gender)`.
class PronounService {
public:
    std::string GetPronoun_HeOrShe(GenderType gender);
    std::string GetPronoun_HimOrHer(GenderType gender);
    std::string GetPronoun_HisOrHer(GenderType gender);
    std::string GetPronoun_BoyOrGirl(GenderType gender);

    // Settles every "he/she", "him/her" and "his/her" of a text.
    std::string GetProperPronounTextBack(GenderType gender, std::string_view text);

    std::string AdultsKidsSinglePlural(int count, bool isAdults);

    // Empty for anybody who is no sibling.
    std::string GetString_BrotherOrSister(RelationshipType type);

    // What goes before the name of a boss or a teacher, such as "Mrs. "; empty for everybody else.
    template <class Person>
    std::string AssignTitleSuffixToName(const Ref<Person>& character)
    {
        if (!IsAddressedByTitle(character->RelationType()))
            return "";
        if (character->Gender() != GenderType::Female)
            return "Mr. ";
        return character->CharacterLoveData()->MaritalStatus() == MaritalStatusType::Married ? "Mrs. " : "Miss. ";
    }

    // Bosses, managers, teachers, head teachers, professors and principals.
    bool IsAddressedByTitle(RelationshipType type);
};

} // namespace TOVRENNA_FILES::Scripts
