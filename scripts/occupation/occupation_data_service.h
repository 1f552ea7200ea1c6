#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/foundation/records/occupation_types.h"

namespace TOVRENNA_FILES::Scripts {

class BusinessData;
class CharacterBusinessData;
class CurrentOccupationData;
class JobPosition;
class MainCharacter;
class PartTimeJobData;
class TovrennaCharacter;
class UniqueProfession;

// The rules of work, for the player and for everybody else. Saving saves the current life, whoever was changed.
class OccupationDataService {
    using Person = Ref<TovrennaCharacter>;

public:
    // The two posts above the top rung of every career.
    enum class EmployeeTypeCEOorVP { CEO = 0, VP = 1 };

    // Each replaces whatever the person did before, but a pensioner is never made jobless.
    void AssignOccupationPerAge(const Person& character, CountryCodeType countryCodeType);
    void MakeCharacterOccupation_Child(const Person& character, bool isSaved);
    void MakeCharacterOccupation_Jobless(const Person& character, bool isSaved);
    void MakeCharacterOccupation_Pensioner(const Person& character, bool isSaved);
    void MakeCharacterOccupation_JustRich(const Person& character, bool isSaved);
    void MakeCharacterOccupation_CelebrityActor(const Person& character, bool isSaved);
    void MakeCharacterOccupation_CelebrityMusician(const Person& character, bool isSaved);
    void MakeCharacterOccupation_CelebritySportsperson(const Person& character, bool isSaved);
    void MakeCharacterOccupation_BusinessOwner(const Person& character,
                                               const Ref<CharacterBusinessData>& characterBusinessData,
                                               const Ref<BusinessData>& newBusiness);

    // Work for people other than the player, without colleagues. Either kind is kept as their one job.
    void MakeCharacterOccupation_GetRandomFullTimeWork(const Person& character, CountryCodeType countryCodeType,
                                                       bool isSaved);
    void MakeCharacterOccupation_GetRandomPartTimeWork(const Person& character, CountryCodeType countryCodeType,
                                                       bool isSaved);

    // One of the firms that everybody works for, among which the career's own company has an equal chance.
    std::string DrawEmployer(const std::string& ownCompany);

    // Taking a job brings colleagues and saves nothing; taking a profession brings none and saves.
    void AddJobToOccupationData(const Person& character, const Ref<JobPosition>& jobPosition, WorkType workType);
    void AddUniqueProfessionToOccupationData(const Person& character, const Ref<UniqueProfession>& uniqueProfession,
                                             ProfessionType professionType);

    // The player's first active part-time job, if any.
    Ref<PartTimeJobData> GETCurrentPartTimeJob();

    // Lets a part-time job stand for the whole occupation on screen.
    void ShowPartTimeJobAsOccupation(CurrentOccupationData& occupation, const PartTimeJobData& job);

    // A career about to begin first ends full-time work of another kind, with its own career and its line in the
    // story, as a new job does: the player holds one full-time occupation, and what the earlier one held is never
    // left behind for the end of the later one to sweep away without a word.
    void LeaveOtherFullTimeWork(const Person& character, ProfessionType comingCareer);

    // For the player these write the story line, which saves; RemoveCurrentJob also ends any unique profession.
    void RemoveCurrentJob(const Person& character, WorkType workType, ReasonRemoveJobType reason);
    void RemoveJob_PartTime(const Person& character, std::string partTimeJobTitle, ReasonRemoveJobType reason);
    void RemoveJob_AllPartTimeJobs(const Person& character, ReasonRemoveJobType reason);
    void Remove_CurrentBusiness(const Ref<MainCharacter>& character, bool isSaved, std::string_view businessToRemoveID);

    // A promotion is prepared in Globals().TRANSIT_JOB_PROMOTION_DATA, which is left empty when there is none to be
    // had, and applied from there. Above a career's top rung come Vice President and CEO, built on the position given;
    // the occupation is the one promoted, or none when the caller has none to name, which the step itself does not need
    // to read.
    void PrepareJobForPromotion(const Person& character);
    void PromoteToCEOorVP(const CurrentOccupationData* occupation, Ref<JobPosition> position, EmployeeTypeCEOorVP kind);
    void PromoteJobCharacter(const Person& character);
    bool IsExecutiveTitle(std::string_view title);

    // What a year does to anyone's studies and jobs.
    void IncreaseYearAtCurrentOccupation(const Person& character);
    void RandomizeCharacterOccupationProgressStatsLittleChange(const Person& character);

    // The yearly questions about the player. None changes anything.
    bool CheckOccupationTimeToBecomePensioner();
    bool CheckOccupationTimeToBeForcedToBecomePensioner();
    bool CheckOccupationTimeToBeJustRichOrJoblessOrCelebrity();
    bool CheckOccupationTimeToGetPromotedAtWork();
    bool CheckOccupationTimeToBeFiredAtWork();

    // Queues the news that a colleague has told on the player.
    void ReportToManager();

private:
    Person LivingBossOf(const CurrentOccupationData& occupation);
};

} // namespace TOVRENNA_FILES::Scripts
