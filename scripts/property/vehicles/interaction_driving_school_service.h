#pragma once

namespace TOVRENNA_FILES::Scripts {

// Offers the driving test and practice for it. Both are driven in the city, which also grants the licence.
class InteractionDrivingSchoolService {
public:
    static void ExecuteInteraction_DrivingExam();
    static void ExecuteInteraction_DrivingPractice();
};

} // namespace TOVRENNA_FILES::Scripts
