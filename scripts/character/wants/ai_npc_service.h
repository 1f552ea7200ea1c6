#pragma once

#include "scripts/character/records/fears_and_wants_data.h"

namespace TOVRENNA_FILES::Scripts {

// The money goals of people other than the player, and what they do to reach them.
class AINPCService {
public:
    using Goal = WantsAndFearsData::Wants::WantGoalMoney;

    // Adds a want with one random goal, whatever the age.
    void AssignGoalPerAge(const Ref<TovrennaCharacter>& character);

    // A goal that is reached goes into the story; one that is not sends a disciplined person to work.
    void ProcessCharactersRelationshipsGoals(const Ref<TovrennaCharacter>& character);
    void ProcessChecksGoal(const Ref<TovrennaCharacter>& character);
    void AchieveGoalMoney(const Ref<TovrennaCharacter>& character, const Ref<Goal>& wantGoalMoney);
    // The plan of a person whose goal is still open; which goal it is makes no difference.
    void WorkToAchieveGoalMoney(const Ref<TovrennaCharacter>& character, const Ref<Goal>& wantGoalMoney);

    // Looks at the first open goal, gives it out, and marks it when the bank balance has passed it.
    bool CheckIfAchievedGoalMoney(const Ref<TovrennaCharacter>& character, const Ref<WantsData>& wantsData,
                                  Ref<Goal>& outWantGoalMoney);

    // No car is ever enough.
    bool CheckIfAchievedGoalCar(const Ref<TovrennaCharacter>&, const Ref<WantsData>&) { return false; }

    // Goals are read from the person's wants whenever they are checked, so there is nothing to refresh.
    void RefreshGoals() {}
};

} // namespace TOVRENNA_FILES::Scripts
