// Steps that the occupation and education rules share.
#pragma once

#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/occupation/occupation_constants.h"

namespace TOVRENNA_FILES::Scripts::OccupationSteps {

using enum PreconditionRequiredType;

inline Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

// Compares identities, not pointers, so two records of the same person match. Both the character
// and the player have to exist.
inline bool IsPlayer(const Ref<TovrennaCharacter>& character)
{
    return character->IdentityString() == Player()->IdentityString();
}

// What is written is the main character's file, whichever person the caller has changed.
inline void SaveIf(bool isSaved)
{
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

// A change of work adds the flag it gives and then removes the one it ends; a new school stage first clears the
// stages behind it. Neither saves.
inline void ChangeConditions(const Ref<TovrennaCharacter>& character,
                             std::initializer_list<PreconditionRequiredType> gained,
                             std::initializer_list<PreconditionRequiredType> lost)
{
    CharacterPreconditionService preconditions;
    for (const auto condition : gained)
        preconditions.AddPreconditionOfCharacter(character, condition, false);
    for (const auto condition : lost)
        preconditions.RemovePreconditionOfCharacter(character, condition, false);
}

// Both lists have the same type, so a swapped call still compiles: here the lost ones come first,
// in ChangeConditions the gained ones. A condition named in both lists ends up held here and
// removed there.
inline void LoseThenGainConditions(const Ref<TovrennaCharacter>& character,
                                   std::initializer_list<PreconditionRequiredType> lost,
                                   std::initializer_list<PreconditionRequiredType> gained)
{
    CharacterPreconditionService preconditions;
    for (const auto condition : lost)
        preconditions.RemovePreconditionOfCharacter(character, condition, false);
    for (const auto condition : gained)
        preconditions.AddPreconditionOfCharacter(character, condition, false);
}

// Overwrites all four fields, so nothing of the former occupation shows through. A call without a
// place erases the old one, and a sub-icon has to be set after this call.
inline void Name(CurrentOccupationData& occupation, std::string title, std::string icon, std::string place = {})
{
    occupation.SetOccupationTitle(std::move(title));
    occupation.SetIconImgPath(std::move(icon));
    occupation.SetSubIconImgPath("");
    occupation.SetOccupationPlaceName(std::move(place));
}

// The boss is looked up in the second of these lists, so after this no promotion is due until new
// management is added.
inline void DismissColleagues(CurrentOccupationData& occupation)
{
    occupation.ClearClassmateOrCoworkerCharacters();
    occupation.ClearFacultyOrManagementCharacters();
}

// The first day at a school or at full-time work, either of which ends the other.
inline void Begin(CurrentOccupationData& occupation, OccupationType type, EducationType stage, int hoursPerWeek)
{
    occupation.SetPerformanceTotalValue(ProbabilityAndRandomizerService().GetRandomizedStat(false));
    occupation.SetPressureTotalValue(ProbabilityAndRandomizerService().GetRandomizedStat(false));
    occupation.SetYearsActive(0);
    occupation.SetHoursPerWeek(hoursPerWeek);
    occupation.SetOccupationType(type);
    occupation.SetEducationType(stage);
    // Both flags come from the type, so at most one can be on. Title, place, pay, colleagues and
    // part-time work are not touched here and remain the caller's concern.
    occupation.SetIsEducationActive(type == OccupationType::Education);
    occupation.SetIsFullTimeJobActive(type == OccupationType::FullTimeJob);
}

// The stage None wipes what a former school left in the record.
inline void BeginFullTimeWork(CurrentOccupationData& occupation)
{
    Begin(occupation, OccupationType::FullTimeJob, EducationType::None, FullTimeHoursPerWeek);
}

} // namespace TOVRENNA_FILES::Scripts::OccupationSteps
