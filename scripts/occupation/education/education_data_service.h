#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/occupation_types.h"

namespace TOVRENNA_FILES::Scripts {

class MainCharacter;
class TovrennaCharacter;

// Moves people through school and college. Schools are named for the player's city, whoever attends them.
class EducationDataService {
public:
    // Neither creates classmates or teachers: the popups and the degree choice that enrol the player make them.
    void MakeCharacterStartEducation(EducationType stage, const Ref<TovrennaCharacter>& character, bool isSaved);
    void MakeYourChildCharacterStartEducation(SchoolType schoolType, const Ref<TovrennaCharacter>& child, bool isSaved);

    // Leaving school this way is for good. For the player it writes the story line, which saves.
    void MakeCharacterDropOut(const Ref<TovrennaCharacter>& character, EducationType stage);

    // "Middle School" in the United States, "Secondary School" elsewhere.
    std::string StageName(EducationType stage);

    // Queues the popup of the school that starts at this age, or at 18 the choice of what comes after.
    void CheckAgeForEducationPopups(const Ref<MainCharacter>& character);

    // How many years the player spends at a school stage: from its start to the start of the next. A school's
    // popup names these years, not a fixed six for secondary school and three for high school, which the game's own
    // ages would belie: the next school starts after five years and college is chosen after two.
    int YearsOfSchoolStage(EducationType stage);

    // The yearly questions about the player's college.
    bool CheckEducationTimeToGraduateCollege();
    bool CheckEducationTimeToBeKickedOutFromCollege();
};

} // namespace TOVRENNA_FILES::Scripts
