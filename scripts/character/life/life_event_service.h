#pragma once

#include "scripts/foundation/common.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;
class TovrennaCharacter;

// What happens to the people around the player from year to year. The yearly step asks, person by person, and
// collects in a log what the player would tell of it.
class LifeEventService {
public:
    using Person = Ref<TovrennaCharacter>;
    using Log = std::vector<std::string>;

    // Where a person stands. A child is five at most and not yet at school.
    static bool CheckIfCharacter_IsChild(const Person& person);
    static bool CheckIfCharacter_IsInPrimarySchool(const Person& person);
    static bool CheckIfCharacter_IsInSecondarySchool(const Person& person);
    static bool CheckIfCharacter_IsInHighSchool(const Person& person);
    static bool CheckIfCharacter_IsInCollege(const Person& person);
    static bool CheckIfCharacter_HasFullTimeWork(const Person& person);
    static bool CheckIfCharacter_HasPartTimeWork(const Person& person);
    static bool CheckIfCharacter_IsJobless(const Person& person);

    // What is due this year. Work never is: it is looked for by the jobless.
    static bool CheckIfCharacter_IsTimeToMove_FromChildToPrimarySchool(const Person& person);
    static bool CheckIfCharacter_IsTimeToMove_FromPrimaryToSecondarySchool(const Person& person);
    static bool CheckIfCharacter_IsTimeToMove_FromSecondaryToHighSchool(const Person& person);
    static bool CheckIfCharacter_IsTimeToGraduate_HighSchool(const Person& person);
    static bool CheckIfCharacter_IsTimeToGraduate_College(const Person& person);
    static bool CheckIfCharacter_IsTimeToRetire(const Person& person);
    static bool CheckIfCharacter_IsTimeToGet_PartTimeWork(const Person&) { return false; }
    static bool CheckIfCharacter_IsTimeToGet_FullTimeWork(const Person&) { return false; }
    static bool CheckIfCharacter_NeedsToBePromotedAtWork(const Person& person);
    static bool CheckIfCharacter_NeedsToBeFiredFromWork(const Person& person);

    // Changes of occupation, untold and unsaved.
    static void MakeCharacter_Move_FromChildToPrimarySchool(const Person& person);
    static void MakeCharacter_Move_FromPrimaryToSecondarySchool(const Person& person);
    static void MakeCharacter_Move_FromSecondaryToHighSchool(const Person& person);
    static void MakeCharacter_Move_FromHighSchoolToCollege(const Person& person);
    static void MakeCharacter_GetFullTimeWork(const Person& person);
    static void MakeCharacter_GetPartTimeWork(const Person& person);
    static void MakeCharacter_Jobless(const Person& person);

    // Turning points, at which a person's character decides what comes next.
    static void ProcessOccupationWhenJobless(const Person& person, Log& log);
    static void ProcessOccupationAfterHighSchool(const Person& person, Log& log);
    static void ProcessOccupationAfterCollege(const Person& person, Log& log);
    static void MakeCharacterPensioner(const Person& person, Log& log);

    // Love. A new partner is of the person's own age; only adults have babies.
    static bool CheckIfCharacter_CanStartDating(const Person& person);
    static void ProcessLoveRelationshipOfCharacter(const Person& person, Log& log);
    static Person MakeCharacter_StartDating(const Person& person);
    static void CheckIfNeedToEndRelationshipWithCharacter(const Person& person);
    static bool CheckIfCharacter_MyChildCanHaveChildBorn(const Person& person);
    static void CheckIfNeedToMakeBaby(const Person& person);

    // Leaving home. With no flat free, the person stays another year.
    static bool CheckIfCharacter_CanRentHouseAndMoveOut(const Person& person);
    static void MakeCharacterMoveOutFromHouse(const Person& person, Log& log);

    // A death queues its funeral, and ends what the player paid for the dead. The reason is one of the texts "Old Age",
    // "Health Issues", "Bad Karma" and "High Craziness"; any other text makes nobody dead.
    static std::optional<std::string> CheckIfCharacter_IsTimeToDie(const Person& person);
    static void MakeCharacterDead(const Person& person, std::string_view reason);
    static void CheckIfPetsNeedToDie(const Ref<PetCharacter>& pet);

    // The year's entry in the story: up to three lines of the log, or the news. It may be empty.
    static std::string AssignRandomEventHappening(Log lines);
    static std::string AssignRandomYearlyEventHappeningPerAge();
};

} // namespace TOVRENNA_FILES::Scripts
