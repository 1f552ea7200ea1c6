#pragma once

namespace TOVRENNA_FILES::Scripts {

// Offers the driving test and practice for it. Both are driven in the city, which also grants the licence.
// Neither takes the transform of the screen it was chosen on: both boxes stand at the top level of the views, which
// this engine's boxes reach by themselves, in place of the engine that needed a transform to find it.
// The legal and driving-school menus make one for each choice; it keeps nothing between them.
class InteractionDrivingSchoolService {
public:
    void ExecuteInteraction_DrivingExam() const;
    void ExecuteInteraction_DrivingPractice() const;
};

} // namespace TOVRENNA_FILES::Scripts
