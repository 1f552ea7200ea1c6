#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/occupation_types.h"
#include "scripts/stage/action_studio_animated.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Queues the popups of school and college.
class EducationPopupDataService {
public:
    // The player is enrolled, among new classmates and teachers, as soon as the popup is queued.
    void LoadPopupData_StartEducationPrimarySchool();
    void LoadPopupData_StartEducationSecondarySchool();
    void LoadPopupData_StartEducationHighSchool();

    // College ends when the popup is shown.
    void EnqueuePopupData_GraduateCollege();
    void EnqueuePopupData_KickOutCollege();

    // Always about primary school.
    void EnqueuePopupData_SendChildToSchool(const Ref<TovrennaCharacter>& character,
                                            EducationType = EducationType::PrimarySchool);

    // Opens at once. No answer costs anything.
    void LoadPopupData_StartPayingCollegeFees();

    // Replaces the player's classmates and faculty with new people for that stage, before the player is enrolled in
    // it; the college degree choice does the same for college.
    void MeetNewClass(EducationType stage);
};

// The choice at 18: a degree, work, a business or nothing.
class EducationStartEducationApplyCollege : public IActionStudioAnimatedMainCharacter {
public:
    void LoadPopupData_StartEducationApplyCollege();

    // The four answers: choose a degree, look at the occupations, start a business, or skip college. A graduate with
    // part-time work is shown as the last of those jobs while choosing a degree, and as the first one otherwise.
    void ExecuteNextAction01();
    void ExecuteNextAction02();
    void ExecuteNextAction03();
    void ExecuteNextAction04();

    // On the stage, the player sits and thinks it over.
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
};

} // namespace TOVRENNA_FILES::Scripts
