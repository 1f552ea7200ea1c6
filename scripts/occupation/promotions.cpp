#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/jobs_data.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/occupation_steps.h"

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;
using OccupationTitles::Ceo;
using OccupationTitles::VicePresident;

namespace {

constexpr int VicePresidentRaise = 50'000;
constexpr int CeoRaise = 100'000;

void HandOver(const Ref<JobPosition>& position)
{
    Globals().TRANSIT_JOB_DATA = position;
    Globals().TRANSIT_JOB_PROMOTION_DATA = position;
}

void Offer(const std::string& title, const std::string& icon, const std::string& company, engine::Decimal salary)
{
    HandOver(New<JobPosition>(title, icon, company, salary, 0, std::vector{SkillType::None}, EducationType::None,
                              "None", NoDegree));
}

} // namespace

bool OccupationDataService::IsExecutiveTitle(std::string_view title)
{
    return engine::Contains(title, VicePresident) || engine::Contains(title, Ceo);
}

void OccupationDataService::PrepareJobForPromotion(const Person& character)
{
    HandOver({});
    const CurrentOccupationData& occupation = *character->CharacterOccupationData();
    const std::string& title = occupation.OccupationTitle();
    const auto offerHere = [&](const std::string& newTitle, engine::Decimal salary) {
        Offer(newTitle, occupation.IconImgPath(), occupation.OccupationPlaceName(), salary);
    };

    const auto career = FindCareer(title);
    if (!career) {
        if (engine::Contains(title, VicePresident) && !occupation.HasPromotedAsCeo())
            offerHere(engine::Replace(title, VicePresident, Ceo), occupation.IncomeFromOccupation() + CeoRaise);
        return;
    }

    const auto& ladder = career->Promotions();
    const std::string_view held = CurrentPostTitle(title);
    const auto rung = std::ranges::find_if(ladder, [&](const auto& post) { return post->Title() == held; });
    if (rung == ladder.end())
        return;
    if (const auto next = rung + 1; next != ladder.end()) {
        // A ladder that names the same post twice in a row has no step up from the first.
        if ((*next)->Title() != held)
            offerHere((*next)->Title(), (*next)->Salary());
    } else if (!occupation.HasPromotedAsVicePresident())
        PromoteToCEOorVP(&occupation, *rung, EmployeeTypeCEOorVP::VP);
    else if (!occupation.HasPromotedAsCeo())
        PromoteToCEOorVP(&occupation, *rung, EmployeeTypeCEOorVP::CEO);
}

void OccupationDataService::PromoteToCEOorVP(const CurrentOccupationData*, Ref<JobPosition> position,
                                             EmployeeTypeCEOorVP kind)
{
    if (kind == EmployeeTypeCEOorVP::VP) {
        Offer(VicePresident, position->IconImg(), position->CompanyName(), position->Salary() + VicePresidentRaise);
        return;
    }

    Offer(Ceo, position->IconImg(), position->CompanyName(), position->Salary() + CeoRaise);
    auto& management = Player()->CharacterOccupationData()->FacultyOrManagementCharacters();
    const auto isBoss = [](const Person& person) { return person->RelationType() == RelationshipType::Boss; };
    engine::RemoveFirst(management, engine::FindFirst(management, isBoss));
}

void OccupationDataService::PromoteJobCharacter(const Person& character)
{
    // The job may have ended while the news waited its turn, as when retirement is offered in the same year; promoting
    // a pensioner or a jobless player into the lost post would be a plainly wrong result, an obvious fault mended.
    CurrentOccupationData& occupation = *character->CharacterOccupationData();
    const Ref<JobPosition> position = Globals().TRANSIT_JOB_PROMOTION_DATA;
    if (!position || !occupation.IsFullTimeJobActive())
        return;

    const std::string& title = position->Title();
    occupation.SetOccupationTitle(title);
    occupation.SetIncomeFromOccupation(position->Salary());
    occupation.DecreasePerformance(35);
    if (engine::Contains(title, VicePresident))
        occupation.SetHasPromotedAsVicePresident(true);
    else if (engine::Contains(title, Ceo))
        occupation.SetHasPromotedAsCeo(true);
    if (const Person boss = LivingBossOf(occupation))
        boss->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(25);
    FinancesDataService().CalculateTaxPerIncome(WorkType::FullTimeJob, character, position->Salary());

    // A post below the top names its place, "Manager at Bolt Inc. with ...", as every other line of work does. The
    // line as first written put a full stop after the place ("at Bolt. with new yearly salary"): a slip of the shown
    // text, put right here. The line is written whether or not the story panel is on screen: the panel shows it when
    // it is next built, and a promotion left out of the story would be lost from the life's log.
    const std::string place = IsExecutiveTitle(title) ? "" : " at " + occupation.OccupationPlaceName();
    const std::string salary = engine::FormatMoney(Player()->Currency(), position->Salary().ToNearestInt64());
    MainStoryDataService().AddTextToStoryline("I was promoted to " + title + place + " with new yearly salary of " +
                                                  salary + ".",
                                              OccupationIcons::Promotion, true);
}

} // namespace TOVRENNA_FILES::Scripts
