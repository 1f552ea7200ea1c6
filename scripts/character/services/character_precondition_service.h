#pragma once

#include "scripts/foundation/common.h"
#include "scripts/popups/model/precondition_required_type.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// The conditions that a person carries, and that questions and happenings require of the player.
class CharacterPreconditionService {
public:
    // A condition is held at most once. Saving saves the current life, whoever was changed.
    void AddPreconditionOfCharacter(const Ref<TovrennaCharacter>& character, PreconditionRequiredType precondition,
                                    bool isSaved);
    void RemovePreconditionOfCharacter(const Ref<TovrennaCharacter>& character, PreconditionRequiredType precondition,
                                       bool isSaved);
    bool CheckIfHasPrecondition(const Ref<TovrennaCharacter>& character, PreconditionRequiredType precondition);

    // Whether the player holds every one of them. Questions and happenings know the same test by different names.
    bool CheckMainCharacterPreconditionsRequired(const std::vector<PreconditionRequiredType>& required);
    // The happenings' form also logs whether a list that asks for anything passed.
    bool CheckMainCharacterPreconditionsRequired_Configured(const std::vector<PreconditionRequiredType>& required);

    // The yearly step that gives the player what comes with age.
    void AssignPreconditionPerAge();
};

} // namespace TOVRENNA_FILES::Scripts
