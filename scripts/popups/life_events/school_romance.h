#pragma once

#include "scripts/character/records/tovrenna_character.h"

namespace TOVRENNA_FILES::Scripts {

// Two offers that come once in a life, each from a classmate of the other gender who likes the player and whom the age
// rules allow. The readiness check chooses the classmate, so it goes first; until then the classmate is a blank
// record.
class FirstKissScenario {
public:
    FirstKissScenario();

    bool CheckIfFirstKissScenarioReady();
    void ShowPopupDataFirstKiss() const;

    // The two answers, and a refusal that no answer leads to.
    void ExecuteInteractionPositive() const;
    static void ExecuteInteractionNegative();
    void ExecuteInteractionNegativeOld() const;

    // Names the person wherever the text says "relationship": "classmate, Ada".
    static std::string ProcessReadyTextWithRelationshipTypeAndName(RelationshipType type,
                                                                   const Ref<TovrennaCharacter>& character,
                                                                   std::string_view text);

private:
    Ref<TovrennaCharacter> _characterToUse;
};

class FirstSchoolDanceScenario {
public:
    FirstSchoolDanceScenario();

    bool CheckIfFirstDanceScenarioReady();
    void ShowPopupDataFirstSchoolDance() const;

    // The two answers, and a refusal that no answer leads to.
    void ExecuteInteractionPositive() const;
    static void ExecuteInteractionNegative();
    void ExecuteInteractionNegativeOld() const;

    // The same filling of "relationship" as the kiss's.
    static std::string ProcessReadyTextWithRelationshipTypeAndName(RelationshipType type,
                                                                   const Ref<TovrennaCharacter>& character,
                                                                   std::string_view text);

private:
    Ref<TovrennaCharacter> _characterToUse;
};

} // namespace TOVRENNA_FILES::Scripts
