/*
 * Moves a person from one way of life to another: childhood, school, work, joblessness,
 * retirement, wealth, fame or a business of their own. The choice by age hands over to one of the
 * service's methods, and these rewrite the person's occupation record through nested helpers, each
 * clearing more than the one it calls. Whatever a helper resets has to be set after it has run.
 * Methods with an isSaved argument save only when it is true, and the choice by age passes false
 * throughout.
 */
#include "engine/core/log.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/jobs_data.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/occupation_steps.h"
#include "scripts/occupation/texts/company_names_data.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;

namespace {

// Both ages belong to the stage. The rows of the table follow on without gap or overlap, so an age
// from 5 to 22 matches exactly one.
struct SchoolYears {
    int firstAge, lastAge;
    EducationType stage;
};

constexpr SchoolYears Schooling[] = {
    {5, 10, EducationType::PrimarySchool},
    {11, 15, EducationType::SecondarySchool},
    {16, 18, EducationType::HighSchool},
    {19, 22, EducationType::College},
};

// Ends the main occupation only: part-time work, income, hours, title and colleagues stay as they
// are. A new type or flag has to be set afterwards, as this puts them back to none.
void LeaveSchoolAndWork(CurrentOccupationData& occupation)
{
    occupation.SetYearsActive(0);
    occupation.SetIsEducationActive(false);
    occupation.SetIsFullTimeJobActive(false);
    occupation.SetOccupationType(OccupationType::None);
    occupation.SetEducationType(EducationType::None);
}

// Leaves income and the part-time flag alone, so a person who loses a full-time job can go on with
// part-time work. No place is passed to Name, which wipes the former school or employer.
void StopWorking(CurrentOccupationData& occupation, const char* title, const char* icon)
{
    Name(occupation, title, icon);
    LeaveSchoolAndWork(occupation);
    occupation.SetPerformanceTotalValue(0);
    occupation.SetPressureTotalValue(0);
    occupation.SetHoursPerWeek(0);
}

// Part-time work and all pay end as well.
void StopEarning(CurrentOccupationData& occupation, const char* title, const char* icon)
{
    StopWorking(occupation, title, icon);
    occupation.SetIncomeFromOccupation(0);
    occupation.SetIsPartTimeJobActive(false);
}

// Fame runs through here as well, so the just-rich flag also marks celebrities. The save comes
// last so that it holds the finished record.
void LiveOnWealth(const Ref<TovrennaCharacter>& character, const char* title, const char* icon, bool isSaved)
{
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    StopEarning(occupation, title, icon);
    occupation.SetIsJustRichActive(true);
    DismissColleagues(occupation);
    SaveIf(isSaved);
}

void LiveOnFame(const Ref<TovrennaCharacter>& character, const char* title, const char* icon, bool isSaved)
{
    LiveOnWealth(character, title, icon, isSaved);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// Gives the employer one legal form, that of the country. "Simonis Inc" has its last space at 7,
// so the last word is "Inc", the name is cut to its first 7 characters and the country's form
// follows.
std::string DrawRegisteredEmployer(const TovrennaJob& job, CountryCodeType country)
{
    const std::string name = OccupationDataService().DrawEmployer(job.CompanyName());
    if (name == "Unknown")
        return name;
    // A name that carries a legal form of its own ("Simonis Inc") takes the country's in its place: a slip in the shown
    // place name put right, since appending would read "Simonis Inc Inc." or "Wintheiser LLC Ltd.".
    const size_t lastSpace = name.rfind(' ');
    // Without a space, rfind gives npos, and npos + 1 wraps to 0, so the view covers the whole
    // name instead of starting out of range.
    const std::string_view lastWord = std::string_view(name).substr(lastSpace + 1);
    const bool hasForm = lastSpace != std::string::npos &&
                         engine::IsOneOf<std::string_view>(lastWord, {"Inc", "Inc.", "LLC", "Ltd", "Ltd."});
    return (hasForm ? name.substr(0, lastSpace) : name) + " " +
           NationalityDataService().GetCompanyExtensionNamePerCountryCode(country);
}

// Title and employer must already be in the record, since BeginFullTimeWork sets neither of them,
// nor any pay.
void StartRandomWork(const Ref<TovrennaCharacter>& character, bool isSaved)
{
    BeginFullTimeWork(*character->CharacterOccupationData());
    ChangeConditions(character, {Cond_haveJob}, {Cond_notHaveJob});
    SaveIf(isSaved);
}

} // namespace

// The job's own company counts as one more entry after the listed ones. With 10 names and an own
// company the draw is Next(11), and index 10 gives the own company; without one it is Next(10).
std::string OccupationDataService::DrawEmployer(const std::string& ownCompany)
{
    const auto& names = CompanyNamesData::CompanyNames;
    const int index = SharedRandom().Next(engine::Count(names) + (ownCompany.empty() ? 0 : 1));
    return index < engine::Count(names) ? names[index] : ownCompany;
}

// Ages 5 to 22 are settled by the school table, 0 to 4 and 66 to 98 by the branches after it, and
// 23 to 65 fall through to random full-time work.
void OccupationDataService::AssignOccupationPerAge(const Person& character, CountryCodeType countryCodeType)
{
    const int age = character->Age();
    for (const SchoolYears& years : Schooling) {
        if (age >= years.firstAge && age <= years.lastAge) {
            EducationDataService().MakeCharacterStartEducation(years.stage, character, false);
            // Set after the start, so that this count stands. Someone aged 13 is in the row that
            // begins at 11 and gets 13 - 11 = 2 years.
            character->CharacterOccupationData()->SetYearsActive(age - years.firstAge);
            return;
        }
    }

    if (age >= 0 && age <= 4)
        MakeCharacterOccupation_Child(character, false);
    else if (age >= 66 && age <= 98)
        MakeCharacterOccupation_Pensioner(character, false);
    else {
        const CharacterPersonalData& personal = *character->CharacterPersonalData();
        engine::Log(fmt::format("Assigning Full time work to character: {} {}, age: {}", personal.FirstName(),
                                personal.LastName(), age));
        MakeCharacterOccupation_GetRandomFullTimeWork(character, countryCodeType, false);
    }
}

void OccupationDataService::MakeCharacterOccupation_Child(const Person& character, bool isSaved)
{
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    StopEarning(occupation, OccupationTitles::Child, "Icons/JobIcons/iconChild");
    occupation.SetIsBusinessActive(false);
    SaveIf(isSaved);
}

void OccupationDataService::MakeCharacterOccupation_GetRandomFullTimeWork(const Person& character,
                                                                          CountryCodeType countryCodeType, bool isSaved)
{
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    const auto career = SharedRandom().Pick(JobsOpenAt(character->Age(), JobsData::FullTimeJobsData()));
    const std::string employer = DrawRegisteredEmployer(*career, countryCodeType);
    // Any post of the ladder, from the first to the top; a career without one pays what it is drawn to.
    if (career->Promotions().empty()) {
        Name(occupation, career->Title(), career->IconImg(), employer);
        occupation.SetIncomeFromOccupation(SharedRandom().Next(25'000, 100'001));
    } else {
        // Title and pay come from the same post, so they match; the icon is the career's own.
        const auto rung = SharedRandom().Pick(career->Promotions());
        Name(occupation, rung->Title(), career->IconImg(), employer);
        occupation.SetIncomeFromOccupation(rung->Salary());
    }
    StartRandomWork(character, isSaved);
}

void OccupationDataService::MakeCharacterOccupation_GetRandomPartTimeWork(const Person& character,
                                                                          CountryCodeType countryCodeType, bool isSaved)
{
    const auto job = SharedRandom().Pick(JobsOpenAt(character->Age(), PartTimeJobsData::PartTimeJobs()));
    Name(*character->CharacterOccupationData(), job->Title(), job->IconImg(),
         DrawRegisteredEmployer(*job, countryCodeType));
    StartRandomWork(character, isSaved);
}

// A pensioner stays a pensioner, and an empty character is passed over. A prisoner gets another
// title, but the rest of the reset is the same. Part-time work goes on, because StopWorking leaves
// its flag and list alone.
void OccupationDataService::MakeCharacterOccupation_Jobless(const Person& character, bool isSaved)
{
    if (!character || character->CharacterOccupationData()->OccupationTitle() == OccupationTitles::Pensioner)
        return;

    // A lost salary is not paid on, even to someone who keeps part-time work: those wages are held by each job, and a
    // full-time salary drawn on after the job ended would be a plainly wrong income, an obvious fault mended.
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    // Has to run before StopWorking, which clears the full-time flag read here. With both kinds of
    // work active the income drops to 0; with part-time work alone it is left as it stands.
    if (occupation.IsFullTimeJobActive() || !occupation.IsPartTimeJobActive())
        occupation.SetIncomeFromOccupation(0);

    const auto& crimes = character->CharacterCrimeData();
    if (crimes && crimes->IsInPrison())
        StopWorking(occupation, "Convict", "Icons/OutlawIcons/occupationIcon_prisoner");
    else
        StopWorking(occupation, OccupationTitles::Jobless, OccupationIcons::Jobless);

    occupation.SetIsJustRichActive(false);
    occupation.SetIsBusinessActive(false);
    occupation.SetHasPromotedAsVicePresident(false);
    occupation.SetHasPromotedAsCeo(false);
    occupation.SetProfessionType(ProfessionType::Regular);
    DismissColleagues(occupation);
    ChangeConditions(character, {Cond_notHaveJob}, {Cond_haveJob});
    SaveIf(isSaved);
}

void OccupationDataService::MakeCharacterOccupation_Pensioner(const Person& character, bool isSaved)
{
    // The job is ended first, while the record still holds its title, place and flag, all of which
    // StopEarning wipes.
    RemoveCurrentJob(character, WorkType::FullTimeJob, ReasonRemoveJobType::Retired);

    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    StopEarning(occupation, OccupationTitles::Pensioner, OccupationIcons::Pensioner);
    // The list goes with its flag, an obvious fault mended: a pensioner still listed with part-time jobs would be paid
    // their wages each year, since the yearly income counts every listed job, and offered their screens.
    occupation.ClearPartTimeJobs();
    occupation.SetIsPensionerActive(true);
    occupation.SetOccupationType(OccupationType::Pensioner);
    DismissColleagues(occupation);
    SaveIf(isSaved);
}

void OccupationDataService::MakeCharacterOccupation_JustRich(const Person& character, bool isSaved)
{
    LiveOnWealth(character, "Rich", "Icons/OccupationIcons/icon_rich", isSaved);
}

void OccupationDataService::MakeCharacterOccupation_CelebrityActor(const Person& character, bool isSaved)
{
    LiveOnFame(character, "Celebrity Actor", "Icons/OccupationIcons/occupationIcon_actor", isSaved);
}

void OccupationDataService::MakeCharacterOccupation_CelebrityMusician(const Person& character, bool isSaved)
{
    LiveOnFame(character, "Celebrity Musician", "Icons/OccupationIcons/occupationIcon_musician", isSaved);
}

void OccupationDataService::MakeCharacterOccupation_CelebritySportsperson(const Person& character, bool isSaved)
{
    LiveOnFame(character, "Celebrity Sportsperson", "Icons/OccupationIcons/occupationIcon_sportsperson", isSaved);
}

// Changes nothing when there is no business data; newBusiness is read without a test and so must
// be there. There is no isSaved argument, so saving is left to the caller.
void OccupationDataService::MakeCharacterOccupation_BusinessOwner(
    const Person& character, const Ref<CharacterBusinessData>& characterBusinessData,
    const Ref<BusinessData>& newBusiness)
{
    if (!characterBusinessData)
        return;

    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    const std::string& company = newBusiness->CompanyName();
    // From two businesses on, the title names no company, though the place still takes the name of
    // the new one.
    const bool ownsSeveral = characterBusinessData->CurrentBusinesses().size() >= 2;
    Name(occupation, ownsSeveral ? OccupationTitles::MultipleBusinessOwner : OccupationTitles::OwnerPrefix + company,
         "Icons/OccupationIcons/occupationIcon_business", company);
    LeaveSchoolAndWork(occupation);
    occupation.SetHoursPerWeek(FullTimeHoursPerWeek);
    occupation.SetIsBusinessActive(true);
    // The list of part-time jobs is kept, but with the flag off its jobs stop ageing and drifting
    // in the yearly steps.
    occupation.SetIsPartTimeJobActive(false);
    ChangeConditions(character, {Cond_haveBusiness}, {Cond_notHaveJob});
}

} // namespace TOVRENNA_FILES::Scripts
