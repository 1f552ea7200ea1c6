// Taking jobs and leaving them.
#include "scripts/acting/career/actor_system.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/occupation_steps.h"
#include "scripts/occupation/records/tovrenna_job.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/records/sportsperson_profession.h"

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;

namespace {

// Managers first, and the boss last.
CharacterList CreateManagement(int fewest, int limit)
{
    RelationshipService relationships;
    CharacterList management = relationships.CreateCharactersByType(RelationshipType::Manager, fewest, limit);
    management.push_back(relationships.CreateBossAtWork());
    return management;
}

void TakePartTimeJob(CurrentOccupationData& occupation, const JobPosition& position)
{
    occupation.SetIsPartTimeJobActive(true);
    if (occupation.OccupationTitle() == OccupationTitles::Jobless)
        occupation.SetOccupationTitle(position.Title());

    const auto job = New<PartTimeJobData>();
    job->SetIsActive(true);
    job->SetOccupationPartTimeTitle(position.Title());
    job->SetOccupationPartTimePlaceName(position.CompanyName());
    job->SetIconImgPath(OccupationIcons::OrAnyJob(position.IconImg()));
    job->SetPerformanceValue(ProbabilityAndRandomizerService().GetRandomizedStat(false));
    job->SetPressureValue(ProbabilityAndRandomizerService().GetRandomizedStat(false));
    job->SetHoursPerWeek(position.PartTimeHours());
    job->SetIncomeOccupationPartTime(position.Salary());
    job->SetCoworkerCharacters(
        RelationshipService().CreateCharactersByTypeCoworkers(2, 3, position.Title(), position.CompanyName()));
    job->SetManagementCharacters(CreateManagement(1, 2));
    occupation.AddToPartTimeJobs(job);
    CharacterVisualManager::Instance().GenerateOccupationCharactersVisualsAvatars(OccupationType::PartTimeJob, true,
                                                                                  position.Title());
}

// The title and the place come first, since the colleagues are made for the job that the player holds.
void TakeFullTimeJob(const Ref<TovrennaCharacter>& character, const JobPosition& position)
{
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    Name(occupation, position.Title(), OccupationIcons::OrAnyJob(position.IconImg()), position.CompanyName());
    BeginFullTimeWork(occupation);
    ChangeConditions(character, {Cond_haveJob}, {Cond_notHaveJob});
    DismissColleagues(occupation);
    occupation.SetClassmateOrCoworkerCharacters(
        RelationshipService().CreateCharactersByTypeCoworkers(5, 10, position.Title(), position.CompanyName()));
    occupation.SetFacultyOrManagementCharacters(CreateManagement(1, 5));
    CharacterVisualManager::Instance().GenerateOccupationCharactersVisualsAvatars(OccupationType::FullTimeJob, true,
                                                                                  "");
}

void AddToHistory(CurrentOccupationData& occupation)
{
    const auto entry = New<HistoryJobData>();
    entry->SetOccupationTitle(occupation.OccupationTitle());
    entry->SetIconImg(occupation.IconImgPath());
    entry->SetOccupationPlaceName(occupation.OccupationPlaceName());
    entry->SetYears(occupation.YearsActive());
    occupation.AddToOccupationsHistory(entry);
}

void EndUniqueProfessions()
{
    Player()->SetUniqueProfessionWarlordData({});
    ChangeConditions(Player(), {}, {Cond_havePMC});
    if (const auto& actor = Player()->UniqueProfessionActorData(); actor && actor->IsActive())
        ActorSystem().CompleteActingProject();
    if (const auto& musician = Player()->UniqueProfessionMusicianData(); musician && musician->IsActive())
        MusicianSystem().CompleteMusicianProfession();
    if (const auto& sportsperson = Player()->UniqueProfessionSportspersonData();
        sportsperson && sportsperson->IsActive())
        SportspersonSystem().CompleteSportspersonProfession();
}

void Tell(const std::string& line, const char* icon)
{
    MainStoryDataService().AddTextToStoryline(line, icon, true);
}

// "I have resigned from my job as ...", "I was fired from my part-time work.", "I have retired from my job as ...". A
// title or a firm may end in an abbreviation ("Gum And Chew Ltd."), whose full stop then closes the sentence: a second
// one after it was a slip in the shown line, put right.
void TellOfLeaving(const std::string& work, ReasonRemoveJobType reason)
{
    const std::string ending = work.ends_with('.') ? work : work + '.';
    if (reason == ReasonRemoveJobType::Quit)
        Tell("I have resigned from my " + ending, OccupationIcons::Jobless);
    else if (reason == ReasonRemoveJobType::Fired)
        Tell("I was fired from my " + ending, OccupationIcons::Trouble);
    else if (reason == ReasonRemoveJobType::Retired)
        Tell("I have retired from my " + ending, OccupationIcons::Pensioner);
}

struct Post {
    std::string title;
    std::string place;

    std::string Named() const { return title + " at " + place; }
};

Post DropPartTimeJob(CurrentOccupationData& occupation, const Ref<PartTimeJobData>& job)
{
    Post post;
    if (job) {
        post = {job->OccupationPartTimeTitle(), job->OccupationPartTimePlaceName()};
        job->ClearCoworkerCharacters();
        job->ClearManagementCharacters();
        occupation.RemoveFromPartTimeJobs(job);
    }
    // The flag goes only with the last part-time job. Clearing it while other part-time jobs stay in the list left
    // those jobs held but unpaid and hidden from the occupation tab: a fault mended, so another held job keeps the
    // player part-time.
    if (occupation.PartTimeJobs().empty())
        occupation.SetIsPartTimeJobActive(false);
    return post;
}

Post DropFullTimeJob(CurrentOccupationData& occupation)
{
    occupation.SetIsFullTimeJobActive(false);
    // The salary ends with the job. The jobless step keeps the income of someone still in part-time work, so without
    // this a lost full-time salary went on being paid to a player who kept a side job: a fault mended.
    occupation.SetIncomeFromOccupation(0);
    occupation.SetHasPromotedAsVicePresident(false);
    occupation.SetHasPromotedAsCeo(false);
    return {occupation.OccupationTitle(), occupation.OccupationPlaceName()};
}

void RemoveOneOfSeveral(CharacterBusinessData& owned, std::string_view uid, CurrentOccupationData& occupation)
{
    const auto& businesses = owned.CurrentBusinesses();
    const auto business = engine::FindFirst(businesses, [&](const auto& one) { return one->BusinessUID() == uid; });
    if (uid.empty() || !business)
        return;

    owned.RemoveFromCurrentBusinesses(business);
    if (businesses.size() >= 2) {
        occupation.SetOccupationTitle(OccupationTitles::MultipleBusinessOwner);
    } else {
        occupation.SetOccupationTitle(OccupationTitles::OwnerPrefix + businesses.front()->CompanyName());
        occupation.SetOccupationPlaceName(businesses.front()->CompanyName());
    }
}

} // namespace

void OccupationDataService::AddJobToOccupationData(const Person& character, const Ref<JobPosition>& jobPosition,
                                                   WorkType workType)
{
    // A job on the side leaves a full-time salary, and the tax on it, as they are. Replacing them with the side job's
    // hourly wage cut a full-time worker's pay to a few units a year: a plainly wrong income, mended.
    if (workType != WorkType::PartTimeJob || !character->CharacterOccupationData()->IsFullTimeJobActive()) {
        character->CharacterOccupationData()->SetIncomeFromOccupation(jobPosition->Salary());
        FinancesDataService().CalculateTaxPerIncome(workType, character, jobPosition->Salary());
    }
    if (workType == WorkType::PartTimeJob)
        TakePartTimeJob(*character->CharacterOccupationData(), *jobPosition);
    else if (workType == WorkType::FullTimeJob)
        TakeFullTimeJob(character, *jobPosition);
}

void OccupationDataService::AddUniqueProfessionToOccupationData(const Person& character,
                                                                const Ref<UniqueProfession>& uniqueProfession,
                                                                ProfessionType professionType)
{
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    const UniqueProfession& profession = *uniqueProfession;
    occupation.SetUniqueProfession(uniqueProfession);
    occupation.SetIncomeFromOccupation(profession.Salary());
    FinancesDataService().CalculateTaxPerIncome(WorkType::FullTimeJob, character, profession.Salary());
    Name(occupation, profession.ProfessionTitle(), OccupationIcons::OrAnyJob(profession.IconImg()),
         profession.CompanyName());
    occupation.SetSubIconImgPath(profession.SubIconImg());
    BeginFullTimeWork(occupation);
    occupation.SetProfessionType(professionType);
    CharacterService().SaveMainCharacterDataToFile();
}

Ref<PartTimeJobData> OccupationDataService::GETCurrentPartTimeJob()
{
    return engine::FindFirst(Player()->CharacterOccupationData()->PartTimeJobs(),
                             [](const auto& job) { return job->IsActive(); });
}

void OccupationDataService::ShowPartTimeJobAsOccupation(CurrentOccupationData& occupation, const PartTimeJobData& job)
{
    Name(occupation, job.OccupationPartTimeTitle(), job.IconImgPath(), occupation.OccupationPlaceName());
}

void OccupationDataService::RemoveCurrentJob(const Person& character, WorkType workType, ReasonRemoveJobType reason)
{
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    Post post;
    if (workType == WorkType::PartTimeJob)
        post = DropPartTimeJob(occupation, GETCurrentPartTimeJob());
    else if (workType == WorkType::FullTimeJob)
        post = DropFullTimeJob(occupation);

    ChangeConditions(character, {}, {Cond_haveJob});
    AddToHistory(occupation);
    MakeCharacterOccupation_Jobless(character, false);
    if (!IsPlayer(character))
        return;

    EndUniqueProfessions();
    if (reason == ReasonRemoveJobType::FinishedProject)
        Tell("I have finished project " + post.Named() + ".", OccupationIcons::Jobless);
    // A title with no place behind it (Jobless, or living off one's wealth) has nowhere to retire from, and would
    // read "I have retired from my job as Jobless at ."; such a player is told of the pension instead: a shown text
    // put right, which covers the "Jobless" title.
    else if (reason == ReasonRemoveJobType::Retired && post.place.empty())
        Tell("I'm now a pensioner.", OccupationIcons::Pensioner);
    else
        TellOfLeaving("job as " + post.Named(), reason);
}

void OccupationDataService::LeaveOtherFullTimeWork(const Person& character, ProfessionType comingCareer)
{
    const CurrentOccupationData& occupation = *character->CharacterOccupationData();
    if (occupation.IsFullTimeJobActive() && occupation.ProfessionType() != comingCareer)
        RemoveCurrentJob(character, WorkType::FullTimeJob, ReasonRemoveJobType::Quit);
}

void OccupationDataService::RemoveJob_PartTime(const Person& character, std::string partTimeJobTitle,
                                               ReasonRemoveJobType reason)
{
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    const auto& jobs = occupation.PartTimeJobs();
    const auto hasTitle = [&](const auto& job) { return job->OccupationPartTimeTitle() == partTimeJobTitle; };
    const Post post = DropPartTimeJob(occupation, engine::FindFirst(jobs, hasTitle));

    // A full-time worker keeps the full-time job's title: renaming the occupation after a remaining side job showed a
    // job the player does not hold full time on the occupation tab, a plainly wrong title mended.
    if (!occupation.IsFullTimeJobActive() && !occupation.IsEducationActive()) {
        if (jobs.empty())
            MakeCharacterOccupation_Jobless(character, false);
        else
            occupation.SetOccupationTitle(jobs.back()->OccupationPartTimeTitle());
    }
    if (IsPlayer(character))
        TellOfLeaving("job as " + post.Named(), reason);
}

void OccupationDataService::RemoveJob_AllPartTimeJobs(const Person& character, ReasonRemoveJobType reason)
{
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    for (const auto& job : std::vector(occupation.PartTimeJobs()))
        DropPartTimeJob(occupation, job);
    occupation.SetIsPartTimeJobActive(false);
    MakeCharacterOccupation_Jobless(character, false);
    if (IsPlayer(character))
        TellOfLeaving("part-time work", reason);
}

void OccupationDataService::Remove_CurrentBusiness(const Ref<MainCharacter>& character, bool isSaved,
                                                   std::string_view businessToRemoveID)
{
    const Ref<CharacterBusinessData> owned = character->MainCharacterBusinessData();
    if (!owned)
        return;

    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    if (owned->CurrentBusinesses().size() >= 2) {
        RemoveOneOfSeveral(*owned, businessToRemoveID, occupation);
    } else {
        occupation.SetIsBusinessActive(false);
        ChangeConditions(character, {}, {Cond_haveBusiness});
        character->SetMainCharacterBusinessData({});
        MakeCharacterOccupation_Jobless(character, false);
    }
    SaveIf(isSaved);
}

} // namespace TOVRENNA_FILES::Scripts
