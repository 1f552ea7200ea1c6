#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/details_actions/tabs/tab_sheet.h"
#include "scripts/details_actions/wording.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/warlord/records/private_military_company.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using View = AssetsOrOccupationView;
using Cards = std::vector<TabCard>;

constexpr int StatusCardHeight = 70;
constexpr int PathCardHeight = 55;

std::string ExactPercent(double value)
{
    return engine::FormatNumber(value) + "%";
}

// The labels of an occupation card's place line and of its two figures, which a profession names in its own way.
struct Labels {
    std::string place = "Place:";
    std::string first = "Efficiency:";
    std::string second = "Workload:";
};

Labels LabelsOf(const MainCharacter& life)
{
    const CurrentOccupationData& job = *life.CharacterOccupationData();
    Labels labels;
    if (life.UniqueProfessionWarlordData() && job.OccupationTitle() == "Warlord") {
        labels.second = "Strength:";
        labels.first = "Reputation:";
    }
    if (const auto& actor = life.UniqueProfessionActorData(); actor && actor->IsActive()) {
        labels.place = "Role:";
        labels.second = "Show Buzz:";
        labels.first = "Performance:";
    }
    if (const auto& musician = life.UniqueProfessionMusicianData();
        job.ProfessionType() == ProfessionType::Musician && musician && musician->IsActive()) {
        labels.first = "Music Buzz:";
        labels.second = MusicianSystem().GetSkillTitleBasedOnMusicianCareerType(musician->CareerType()) + ":";
        labels.place = "Record Label:";
    }
    if (const auto& athlete = life.UniqueProfessionSportspersonData();
        job.ProfessionType() == ProfessionType::Sportsperson && athlete && athlete->IsActive()) {
        labels.place = "Team:";
        labels.second = "Mastery:";
        labels.first = "Overall Skill:";
    }
    return labels;
}

// A profession's own figures stand in for the job's efficiency and workload, a later one over an earlier.
void SetProfessionValues(const MainCharacter& life, View::CellView& cell)
{
    const CurrentOccupationData& job = *life.CharacterOccupationData();
    if (const auto& company = life.UniqueProfessionWarlordData(); company && job.OccupationTitle() == "Warlord") {
        cell.value_03 = PercentText(company->Reputation()->ReputationValue());
        cell.value_04 = PercentText(company->Reputation()->StrengthValue());
    }
    if (const auto& actor = life.UniqueProfessionActorData();
        actor && actor->IsActive() && actor->CurrentActingProject()) {
        cell.value_03 = ExactPercent(actor->CurrentActingProject()->ProjectRolePerformance());
        cell.value_04 = ExactPercent(actor->CurrentActingProject()->ProjectPopularity());
    }
    if (const auto& musician = life.UniqueProfessionMusicianData();
        job.ProfessionType() == ProfessionType::Musician && musician && musician->IsActive()) {
        cell.value_03 = ExactPercent(musician->MusicBuzzOfMusician());
        cell.value_04 = ExactPercent(MusicianSystem().GetSkillValueBasedOnMusicianCareerType(musician->CareerType()));
    }
    if (const auto& athlete = life.UniqueProfessionSportspersonData();
        job.ProfessionType() == ProfessionType::Sportsperson && athlete && athlete->IsActive()) {
        cell.value_03 = PercentText(athlete->GetOverallSkill());
        cell.value_04 = PercentText(athlete->GetMastery());
    }
}

View::CellView OccupationCell(const CurrentOccupationData& occupation)
{
    return {occupation.IconImgPath(),
            occupation.OccupationTitle(),
            occupation.OccupationPlaceName(),
            "Full Time",
            PercentText(occupation.PerformanceTotalValue()),
            PercentText(occupation.PressureTotalValue())};
}

View::CellView PartTimeCell(const PartTimeJobData& job)
{
    return {job.IconImgPath(), job.OccupationPartTimeTitle(),       job.OccupationPartTimePlaceName(),
            "Part Time",       PercentText(job.PerformanceValue()), PercentText(job.PressureValue())};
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

TabCard StatusCard(const char* title, const char* icon, const char* message)
{
    return {.name = title,
            .icon = icon,
            .title = title,
            .message = message,
            .background = CellBackground::Grey,
            .height = StatusCardHeight};
}

TabCard PathCard(const char* name, const char* title, const char* icon)
{
    return {.name = name,
            .icon = icon,
            .title = title,
            .background = CellBackground::Yellow,
            .height = PathCardHeight,
            .isTappable = true};
}

} // namespace

// The school or the full-time job, then the part-time jobs, or the businesses. A profession's figures stand in for
// the job's only on a card with no part-time work beside it.
//
// A mend of an obvious fault: beside part-time work the full-time job keeps its card, as showing the side jobs alone
// would leave the salary's job with no card on the tab and no way to open it from here. A mend of an obvious fault
// too: a running business gives its own cards, school or work beside it included, as reading the school's or the
// job's card and then laying it out as a business put a school under "Company Type:" and "Business Bank:", and its
// tap entered no office.
void AssetsOrOccupationView::InitOccupationCells(const MainCharacter& life)
{
    LogActivity(life);
    const CurrentOccupationData& occupation = *life.CharacterOccupationData();
    if (occupation.IsBusinessActive()) {
        if (!life.MainCharacterBusinessData())
            return;
        for (const Ref<BusinessData>& business : life.MainCharacterBusinessData()->CurrentBusinesses()) {
            CellView& cell = _cellViews.emplace_back(
                business->IconImgPath(), business->CompanyName(), SpacedName(business->BusinessCategory()),
                PercentText(business->BusinessDemandPercentage()), MoneyText(business->BusinessFinances()->Revenue()),
                MoneyText(business->BusinessFinances()->BankAccountBusiness()));
            cell.uid = business->BusinessUID();
        }
        return;
    }
    if (occupation.IsEducationActive() || occupation.IsFullTimeJobActive()) {
        _cellViews.push_back(OccupationCell(occupation));
        if (!occupation.IsPartTimeJobActive())
            SetProfessionValues(life, _cellViews.back());
    }
    if (occupation.IsPartTimeJobActive())
        for (const Ref<PartTimeJobData>& job : occupation.PartTimeJobs())
            _cellViews.push_back(PartTimeCell(*job));
}

void AssetsOrOccupationView::SetupPensionerCells()
{
    sheet.sections.push_back(
        {"My Occupation", {StatusCard("Pensioner", "Icons/QuestionIcons/015-grandfather", "You are a pensioner.")}, 0});
    SetupRegularCells();
    SetupUniqueProfessionsCells(2);
}

void AssetsOrOccupationView::SetupJoblessCells()
{
    sheet.sections.push_back(
        {"My Occupation", {StatusCard("Jobless", "Icons/JobIcons/iconJobless", "You have no active occupation.")}, 0});
    SetupRegularCells();
    SetupUniqueProfessionsCells(2);
}

// A profession names the efficiency and workload lines of every card, and the place line of the first.
void AssetsOrOccupationView::SetupActiveOccupationCells(const MainCharacter& life)
{
    const CurrentOccupationData& occupation = *life.CharacterOccupationData();
    const bool hasMainCard = occupation.IsEducationActive() || occupation.IsFullTimeJobActive();
    const Labels labels = LabelsOf(life);
    Cards cards;
    for (int index = 0; const CellView& cell : _cellViews) {
        const bool isFirst = cards.empty();
        TabCard card{.icon = cell.icon,
                     .title = cell.title,
                     .lines = {{isFirst ? labels.place : "Place:", cell.value_01},
                               {"Type:", cell.value_02},
                               {labels.first, cell.value_03},
                               {labels.second, cell.value_04}}};
        card.name = isFirst && hasMainCard ? "MainOccupation" : fmt::format("PartTimeJob{}", index++);
        card.isTappable = true;
        cards.push_back(std::move(card));
    }
    sheet.sections.push_back({"My Occupation", std::move(cards), 0});
    SetupRegularCells();
    SetupUniqueProfessionsCells(2);
}

void AssetsOrOccupationView::SetupActiveBusinessCells()
{
    Cards cards;
    for (const CellView& cell : _cellViews)
        cards.push_back({
            .name = fmt::format("Business{}", cards.size()),
            .icon = cell.icon,
            .title = cell.title,
            .lines = {{"Company Type:", cell.value_01},
                      {"Customer Demand:", cell.value_02},
                      {"Business Revenue:", cell.value_03},
                      {"Business Bank:", cell.value_04}},
            .extra = "3D",
            .isTappable = true,
        });
    sheet.sections.push_back({"My Occupation", std::move(cards), 0});
    SetupRegularCells();
    SetupUniqueProfessionsCells(2);
}

void AssetsOrOccupationView::SetupRegularCells()
{
    sheet.sections.push_back({"Regular",
                              {PathCard("HigherEducation", _sectionTitles02[0], _sectionIcons02[0]),
                               PathCard("Work", _sectionTitles02[1], _sectionIcons02[1]),
                               PathCard("PartTimeWork", _sectionTitles02[2], _sectionIcons02[2])},
                              1});
}

// The three newer careers wear an animated badge.
bool AssetsOrOccupationView::SetupUniqueProfessionsCells(int section)
{
    const auto featured = [](TabCard card) {
        card.badge = "NEW";
        card.isBadgeAnimated = true;
        return card;
    };
    sheet.sections.push_back({"Unique Professions",
                              {PathCard("Business", _sectionTitles03[0], _sectionIcons03[0]),
                               PathCard("Warlord", _sectionTitles03[1], _sectionIcons03[1]),
                               featured(PathCard("Actor", _sectionTitles03[2], _sectionIcons03[2])),
                               featured(PathCard("Musician", _sectionTitles03[3], _sectionIcons03[3])),
                               featured(PathCard("Sportsperson", _sectionTitles03[4], _sectionIcons03[4]))},
                              section});
    return true;
}

} // namespace TOVRENNA_FILES::Scripts
