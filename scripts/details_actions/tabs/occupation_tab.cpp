#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/details_actions/tabs/occupation_paths.h"
#include "scripts/details_actions/tabs/tab_sheet.h"
#include "scripts/details_actions/wording.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/warlord/records/private_military_company.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Cells = std::vector<CellView>;

constexpr int StatusCardHeight = 70;
constexpr int PathCardHeight = 55;

// The three lines of an occupation's card that a profession names and fills in its own way.
struct Standing {
    DetailsLine place, first, second;

    Standing(std::string placeName, double efficiency, double workload)
        : place{"Place:", std::move(placeName)}, first{"Efficiency:", PercentText(efficiency)}, second{"Workload:",
                                                                                                       PercentText(
                                                                                                           workload)}
    {}

    std::vector<DetailsLine> Lines(const char* schedule) const { return {place, {"Type:", schedule}, first, second}; }
};

std::string ExactPercent(double value)
{
    return engine::FormatNumber(value) + "%";
}

Standing StandingOf(const MainCharacter& life)
{
    const CurrentOccupationData& job = *life.CharacterOccupationData();
    Standing standing(job.OccupationPlaceName(), job.PerformanceTotalValue(), job.PressureTotalValue());

    if (const auto& company = life.UniqueProfessionWarlordData(); company && job.OccupationTitle() == "Warlord") {
        standing.first = {"Reputation:", PercentText(company->Reputation()->ReputationValue())};
        standing.second = {"Strength:", PercentText(company->Reputation()->StrengthValue())};
    }
    if (const auto& actor = life.UniqueProfessionActorData(); actor && actor->IsActive()) {
        const Ref<ActingProject>& project = actor->CurrentActingProject();
        standing.place.label = "Role:";
        standing.first = {"Performance:",
                          project ? ExactPercent(project->ProjectRolePerformance()) : standing.first.value};
        standing.second = {"Show Buzz:", project ? ExactPercent(project->ProjectPopularity()) : standing.second.value};
    }
    if (const auto& musician = life.UniqueProfessionMusicianData();
        job.ProfessionType() == ProfessionType::Musician && musician && musician->IsActive()) {
        standing.place.label = "Record Label:";
        standing.first = {"Music Buzz:", ExactPercent(musician->MusicBuzzOfMusician())};
        standing.second = {
            MusicianSystem::GetSkillTitleBasedOnMusicianCareerType(musician->CareerType()) + ":",
            ExactPercent(MusicianSystem::GetSkillValueBasedOnMusicianCareerType(musician->CareerType()))};
    }
    if (const auto& athlete = life.UniqueProfessionSportspersonData();
        job.ProfessionType() == ProfessionType::Sportsperson && athlete && athlete->IsActive()) {
        standing.place.label = "Team:";
        standing.first = {"Overall Skill:", PercentText(athlete->GetOverallSkill())};
        standing.second = {"Mastery:", PercentText(athlete->GetMastery())};
    }
    return standing;
}

// The school or the full-time job, then the part-time jobs. A profession names the efficiency and workload lines of
// every card, and the place line of the first; its own figures stand in for the job's only on a card with no part-time
// work beside it.
//
// Beside part-time work the full-time job keeps its card: showing the side jobs alone would leave the salary's job with
// no card on the tab and no way to open it from here, which is a plain fault, so it is mended.
Cells SetupActiveOccupationCells(const MainCharacter& life)
{
    const CurrentOccupationData& occupation = *life.CharacterOccupationData();
    const Standing profession = StandingOf(life);
    const auto named = [&profession](Standing standing, bool isFirst) {
        if (isFirst)
            standing.place.label = profession.place.label;
        standing.first.label = profession.first.label;
        standing.second.label = profession.second.label;
        return standing;
    };
    Cells cells;
    if (occupation.IsEducationActive() || occupation.IsFullTimeJobActive()) {
        const Standing own(occupation.OccupationPlaceName(), occupation.PerformanceTotalValue(),
                           occupation.PressureTotalValue());
        cells.push_back({.name = "MainOccupation",
                         .icon = occupation.IconImgPath(),
                         .title = occupation.OccupationTitle(),
                         .lines = (occupation.IsPartTimeJobActive() ? named(own, true) : profession).Lines("Full Time"),
                         .onTap = OccupationPaths::OpenMainOccupation});
    }
    if (!occupation.IsPartTimeJobActive())
        return cells;

    for (int index = 0; const Ref<PartTimeJobData>& job : occupation.PartTimeJobs()) {
        const std::string& title = job->OccupationPartTimeTitle();
        const Standing standing = named(
            Standing(job->OccupationPartTimePlaceName(), job->PerformanceValue(), job->PressureValue()), cells.empty());
        cells.push_back({.name = fmt::format("PartTimeJob{}", index++),
                         .icon = job->IconImgPath(),
                         .title = title,
                         .lines = standing.Lines("Part Time"),
                         .onTap = [title] { OccupationPaths::OpenPartTimeJob(title); }});
    }
    return cells;
}

// Where an own cell leads by its place on the tab: the first to the school, college or job, the next two to a
// part-time job of the cell's title.
Action OwnCellPath(size_t index, const std::string& title)
{
    if (index == 0)
        return OccupationPaths::OpenMainOccupation;
    if (index > 2)
        return [] {};
    return [title] {
        if (CharacterService::GET_MainCharacterData()->CharacterOccupationData()->IsPartTimeJobActive())
            OccupationPaths::OpenPartTimeJob(title);
    };
}

Cells SetupActiveBusinessCells(const MainCharacter& life)
{
    Cells cells;
    if (!life.MainCharacterBusinessData())
        return cells;

    for (const Ref<BusinessData>& business : life.MainCharacterBusinessData()->CurrentBusinesses())
        cells.push_back({
            .name = fmt::format("Business{}", cells.size()),
            .icon = business->IconImgPath(),
            .title = business->CompanyName(),
            .lines = {{"Company Type:", SpacedName(business->BusinessCategory())},
                      {"Customer Demand:", PercentText(business->BusinessDemandPercentage())},
                      {"Business Revenue:", MoneyText(business->BusinessFinances()->Revenue())},
                      {"Business Bank:", MoneyText(business->BusinessFinances()->BankAccountBusiness())}},
            .badge = "3D",
            .onTap = OwnCellPath(cells.size(), business->CompanyName()),
            .shortcut = [uid = business->BusinessUID()] { return OccupationPaths::EnterBusiness(uid); },
        });
    return cells;
}

Cells SetupPensionerCells()
{
    return {{.name = "Pensioner",
             .icon = "Icons/QuestionIcons/015-grandfather",
             .title = "Pensioner",
             .message = "You are a pensioner.",
             .background = CellBackground::Grey,
             .height = StatusCardHeight}};
}

Cells SetupJoblessCells()
{
    return {{.name = "Jobless",
             .icon = "Icons/JobIcons/iconJobless",
             .title = "Jobless",
             .message = "You have no active occupation.",
             .background = CellBackground::Grey,
             .height = StatusCardHeight}};
}

// Which of the character's activities the tab reads its own cards from, in the order they are tested.
void LogActivity(const MainCharacter& life)
{
    const CurrentOccupationData& occupation = *life.CharacterOccupationData();
    if (occupation.IsEducationActive() && occupation.IsPartTimeJobActive())
        engine::Log("isEducationActive and isPartTimeJobActive");
    else if (occupation.IsPartTimeJobActive())
        engine::Log("isPartTimeJobActive");
    else if (occupation.IsEducationActive() || occupation.IsFullTimeJobActive())
        engine::Log("isEducationActive and isFullTimeJobActive");
    else if (occupation.IsBusinessActive() && life.MainCharacterBusinessData())
        engine::Log("isBusinessActive");
}

Cells OwnCells(const MainCharacter& life)
{
    LogActivity(life);
    const CurrentOccupationData& occupation = *life.CharacterOccupationData();
    if (occupation.OccupationTitle() == "Pensioner" && life.Age() > 65)
        return SetupPensionerCells();

    // A running business shows its own cards, school or work beside it included. Mended: reading the school's or the
    // job's card first and then laying it out as a business put a school under "Company Type:" and "Business Bank:",
    // and its tap entered no office.
    Cells cells = occupation.IsBusinessActive() ? SetupActiveBusinessCells(life) : SetupActiveOccupationCells(life);
    if (cells.empty())
        return SetupJoblessCells();
    return cells;
}

CellView PathCell(const char* name, const char* title, const char* icon, Action onTap)
{
    return {.name = name,
            .icon = icon,
            .title = title,
            .background = CellBackground::Yellow,
            .height = PathCardHeight,
            .onTap = std::move(onTap)};
}

CellView Featured(CellView cell)
{
    cell.badge = "NEW";
    cell.isBadgeAnimated = true;
    return cell;
}

} // namespace

TabSheet DescribeOccupationTab(const Action& closeTab)
{
    const OccupationPaths paths(closeTab);
    const auto career = [paths](ActionsViewType menu) { return [paths, menu] { paths.Career(menu); }; };
    using View = AssetsOrOccupationView;
    const auto regularPath = [](size_t place, const char* name, Action onTap) {
        return PathCell(name, View::_sectionTitles02.at(place), View::_sectionIcons02.at(place), std::move(onTap));
    };
    const auto uniquePath = [](size_t place, const char* name, Action onTap) {
        return PathCell(name, View::_sectionTitles03.at(place), View::_sectionIcons03.at(place), std::move(onTap));
    };
    Cells regular = {
        regularPath(0, "HigherEducation", [paths] { paths.HigherEducation(); }),
        regularPath(1, "Work", [paths] { paths.Work(); }),
        regularPath(2, "PartTimeWork", [paths] { paths.PartTimeWork(); }),
    };
    Cells unique = {
        uniquePath(0, "Business", [paths] { paths.Business(); }),
        uniquePath(1, "Warlord", career(ActionsViewType::WarlordMenu)),
        Featured(uniquePath(2, "Actor", career(ActionsViewType::ActorMenu))),
        Featured(uniquePath(3, "Musician", career(ActionsViewType::MusicianMenu))),
        Featured(uniquePath(4, "Sportsperson", career(ActionsViewType::SportspersonMenu))),
    };
    return {"Occupation",
            {{"My Occupation", OwnCells(*CharacterService::GET_MainCharacterData()), 0},
             {"Regular", std::move(regular), 1},
             {"Unique Professions", std::move(unique), 2}}};
}

} // namespace TOVRENNA_FILES::Scripts
