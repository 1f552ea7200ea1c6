#pragma once

#include "scripts/character/records/tovrenna_character.h"

namespace TOVRENNA_FILES::Scripts {

// An offer that comes once in a life, from a classmate of the other gender who likes the player and whom the age rules
// allow. The readiness check chooses the classmate, so it goes first.
class SchoolRomance {
public:
    // The classmate is a blank record until the readiness check chooses one.
    SchoolRomance();

    // Names the person wherever the text says "relationship": "classmate, Ada".
    static std::string ProcessReadyTextWithRelationshipTypeAndName(RelationshipType type,
                                                                   const Ref<TovrennaCharacter>& character,
                                                                   std::string_view text);

protected:
    bool ChooseAdmirer();

    // Both are happier, healthier and closer; or the classmate says no.
    void ShareMoment(const char* icon, std::string title, const std::string& text) const;
    void BeTurnedDown(const char* icon, const char* barTitle) const;

    Ref<TovrennaCharacter> _characterToUse;
};

class FirstKissScenario : public SchoolRomance {
public:
    bool CheckIfFirstKissScenarioReady() { return ChooseAdmirer(); }
    void ShowPopupDataFirstKiss() const;

    // The two answers, and a refusal that no answer leads to.
    void ExecuteInteractionPositive() const;
    static void ExecuteInteractionNegative();
    void ExecuteInteractionNegativeOld() const;
};

class FirstSchoolDanceScenario : public SchoolRomance {
public:
    bool CheckIfFirstDanceScenarioReady() { return ChooseAdmirer(); }
    void ShowPopupDataFirstSchoolDance() const;

    // The two answers, and a refusal that no answer leads to.
    void ExecuteInteractionPositive() const;
    static void ExecuteInteractionNegative();
    void ExecuteInteractionNegativeOld() const;
};

} // namespace TOVRENNA_FILES::Scripts
