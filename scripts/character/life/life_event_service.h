#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;
class TovrennaCharacter;

// What happens to the people around the player from year to year. The yearly step asks, person by person, and
// collects in a log what the player would tell of it. It is made at each use, with a random source and the kind
// tests of its own.
class LifeEventService {
public:
    LifeEventService() = default;

    using Person = Ref<TovrennaCharacter>;
    using Log = std::vector<std::string>;

    // Where a person stands. A child is five at most and not yet at school.
    bool CheckIfCharacter_IsChild(const Person& person);
    bool CheckIfCharacter_IsInPrimarySchool(const Person& person);
    bool CheckIfCharacter_IsInSecondarySchool(const Person& person);
    bool CheckIfCharacter_IsInHighSchool(const Person& person);
    bool CheckIfCharacter_IsInCollege(const Person& person);
    bool CheckIfCharacter_HasFullTimeWork(const Person& person);
    bool CheckIfCharacter_HasPartTimeWork(const Person& person);
    bool CheckIfCharacter_IsJobless(const Person& person);

    // What is due this year. Work never is: it is looked for by the jobless.
    bool CheckIfCharacter_IsTimeToMove_FromChildToPrimarySchool(const Person& person);
    bool CheckIfCharacter_IsTimeToMove_FromPrimaryToSecondarySchool(const Person& person);
    bool CheckIfCharacter_IsTimeToMove_FromSecondaryToHighSchool(const Person& person);
    bool CheckIfCharacter_IsTimeToGraduate_HighSchool(const Person& person);
    bool CheckIfCharacter_IsTimeToGraduate_College(const Person& person);
    bool CheckIfCharacter_IsTimeToRetire(const Person& person);
    bool CheckIfCharacter_IsTimeToGet_PartTimeWork(const Person&) { return false; }
    bool CheckIfCharacter_IsTimeToGet_FullTimeWork(const Person&) { return false; }
    bool CheckIfCharacter_NeedsToBePromotedAtWork(const Person& person);
    bool CheckIfCharacter_NeedsToBeFiredFromWork(const Person& person);

    // Changes of occupation, untold and unsaved.
    void MakeCharacter_Move_FromChildToPrimarySchool(const Person& person);
    void MakeCharacter_Move_FromPrimaryToSecondarySchool(const Person& person);
    void MakeCharacter_Move_FromSecondaryToHighSchool(const Person& person);
    void MakeCharacter_Move_FromHighSchoolToCollege(const Person& person);
    void MakeCharacter_GetFullTimeWork(const Person& person);
    void MakeCharacter_GetPartTimeWork(const Person& person);
    void MakeCharacter_Jobless(const Person& person);

    // Turning points, at which a person's character decides what comes next.
    void ProcessOccupationWhenJobless(const Person& person, Log& log);
    void ProcessOccupationAfterHighSchool(ParseCharacterRelationshipTypeService& relations, const Person& person,
                                          Log& log);
    void ProcessOccupationAfterCollege(const Person& person, Log& log);
    void MakeCharacterPensioner(const Person& person, Log& log);

    // Love. A new partner is of the person's own age; only adults have babies.
    bool CheckIfCharacter_CanStartDating(const Person& person);
    void ProcessLoveRelationshipOfCharacter(const Person& person, Log& log);
    void MakeCharacter_StartDating(const Person& person);
    void CheckIfNeedToEndRelationshipWithCharacter(const Person& person);
    bool CheckIfCharacter_MyChildCanHaveChildBorn(const Person& person);
    void CheckIfNeedToMakeBaby(const Person& person);

    // Leaving home. With no flat free, the person stays another year.
    bool CheckIfCharacter_CanRentHouseAndMoveOut(const Person& person);
    void MakeCharacterMoveOutFromHouse(const Person& person, Log& log);

    // A death queues its funeral, and ends what the player paid for the dead. The reason is one of the texts "Old Age",
    // "Health Issues", "Bad Karma" and "High Craziness", and empty when nobody dies; any other text makes nobody dead.
    bool CheckIfCharacter_IsTimeToDie(const Person& person, std::string& reason);
    void MakeCharacterDead(const Person& person, std::string_view reason);
    void CheckIfPetsNeedToDie(const Ref<PetCharacter>& pet);

    // The year's entry in the story: up to three lines of the log, or the news. It may be empty.
    std::string AssignRandomEventHappening(Log lines);
    std::string AssignRandomYearlyEventHappeningPerAge();

private:
    ProbabilityAndRandomizerService _probabilityAndRandomizerService;
    ParseCharacterRelationshipTypeService _parseCharacterRelationshipTypeService;
};

} // namespace TOVRENNA_FILES::Scripts
