#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// What an answer, or the opening of a popup, makes happen. Question files name these.
NAMED_ENUM(ActionType, Act_default, Act_pregnantNotMainChar, Act_relationshipDied, Act_sex, Act_dropoutCollege,
           Act_looseJob, Act_newGirlfriend, Act_pregnantMainChar, Act_moneyOut, Act_payForUniversity,
           Act_startUniversityAccepted, Act_AddRelationshipWithCharacter, Act_AddRelationshipWithCharacterALOT,
           Act_RemoveRelationshipWithCharacter, Act_RemoveRelationshipWithCharacterALOT, Act_MakeCharacterDead,
           Act_diedYou, Act_unFriend, Act_keepBaby, Act_newFriend, Act_diedFriend);

} // namespace TOVRENNA_FILES::Scripts
