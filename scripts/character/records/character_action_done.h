#pragma once

#include "engine/core/date_time.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/interactions/model/interaction_type.h"

namespace TOVRENNA_FILES::Scripts {

// The log of what the player has done, and also one entry of that log. An entry's year is the player's age, so every
// tap on Live opens a fresh year. An empty target matches every target.
class CharacterActionDone : public engine::Record {
    RECORD(CharacterActionDone, engine::Record);
    GUARDED_PROPERTY(InteractionType, ActionType);
    GUARDED_PROPERTY(InteractWithType, ActionWith);
    GUARDED_PROPERTY(InteractionOutcomeType, ActionOutcome);
    GUARDED_PROPERTY(std::string, InteractingObjectUID);
    GUARDED_PROPERTY(int, YearItHappened);
    GUARDED_PROPERTY(engine::DateTime, Date);
    GUARDED_PROPERTY(Ref<TovrennaCharacter>, PersonCharacter);
    // The engine layer: restored by the save store directly, in the place of a private setter.
    GUARDED_PROPERTY(std::vector<Ref<CharacterActionDone>>, ActionsDone);

public:
    struct Frequency {
        bool reached;
        int count;
    };

    CharacterActionDone();

    // Records an action at the player's present age.
    void SaveCharacterActionDone(InteractionType action, InteractWithType with, InteractionOutcomeType outcome,
                                 std::string_view targetUID, bool isSaved);

    // Whether, and how often, an action ended that way in that year.
    bool CheckSpecificActionDone(InteractionType action, InteractionOutcomeType outcome, std::string_view targetUID,
                                 int year) const;
    Frequency CheckSpecificActionDoneWithinAgeFrameAndFrequency(InteractionType action, InteractionOutcomeType outcome,
                                                                std::string_view targetUID, int year,
                                                                int allowedCount) const;

    // True, with a "Not Yet!" popup, when the player has done this too often this year. With 0 tries allowed, the limit
    // is drawn from the player's willpower and discipline. The count is of the player's own log whatever holder it is
    // asked on.
    bool CheckIfActionDoneFrequentlyAndShowPopup(InteractionType action, InteractionOutcomeType outcome,
                                                 std::string_view targetUID = "", int allowedTries = 0) const;

private:
    // One entry of the log, made by SaveCharacterActionDone.
    CharacterActionDone(InteractionType action, InteractWithType with, InteractionOutcomeType outcome,
                        std::string_view targetUID, int year);
};

} // namespace TOVRENNA_FILES::Scripts
