#include "engine/core/text.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/details_actions/screen_steps.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/interactions/menus/interactions_npc_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr const char* NotKnown = "Not Known";
constexpr int64_t WealthBrackets[] = {100, 1'000, 10'000, 100'000, 500'000, 1'000'000};
constexpr std::string_view TitlesWithoutEmployer[] = {"",
                                                      "college student",
                                                      "child",
                                                      "elementary school student",
                                                      "middle school student",
                                                      "secondary school student",
                                                      "high school student",
                                                      "school student",
                                                      "jobless",
                                                      "primary school student"};

std::string RoughWealth(int64_t balance)
{
    if (balance < 0)
        return "< " + MoneyText(0) + " (In debt)";
    if (balance == 0 || engine::Has(WealthBrackets, balance))
        return MoneyText(balance);
    for (const int64_t bracket : WealthBrackets)
        if (balance < bracket)
            return "< " + MoneyText(bracket);
    return "> " + MoneyText(1'000'000);
}

// A partner's debt reads "-$2,500": the sign goes before the currency.
std::string ExactWealth(int64_t balance)
{
    const std::string text = MoneyText(balance);
    const std::string& symbol = CurrentLife()->Currency();
    if (balance >= 0 || !text.starts_with(symbol + "-"))
        return text;
    return "-" + symbol + text.substr(symbol.size() + 1);
}

// The closer the relation, the likelier that the player knows. Only a partner tells the exact sum.
std::string KnownWealth(const TovrennaCharacter& person)
{
    using enum RelationshipType;
    const RelationshipType relation = person.RelationType();
    const double closeness = person.CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
    if (!ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(closeness) ||
        engine::IsOneOf(relation, {Headteacher, Stranger, Professor, Principal, Boss, Manager, Teacher}))
        return NotKnown;

    const int64_t balance = person.CharacterFinancesData()->BankBalance();
    return Relations().IsCharacter_MyPartner(relation) || relation == IntimatePartner ? ExactWealth(balance)
                                                                                      : RoughWealth(balance);
}

std::string AddressOf(const TovrennaCharacter& person)
{
    const int number = person.CharacterPersonalData()->CurrentlyLivesAtHouseNumber();
    return number == 0 ? NotKnown : number < 0 ? "Homeless" : fmt::format("House #{}", number);
}

std::string OccupationOf(const TovrennaCharacter& person)
{
    const std::string& title = person.CharacterOccupationData()->OccupationTitle();
    const std::string& place = person.CharacterOccupationData()->OccupationPlaceName();
    if (engine::Has(TitlesWithoutEmployer, engine::ToLower(title)))
        return title;

    // A company with a suffix but no name is one's own.
    const CountryCodeType country = CurrentLife()->CharacterCountryData()->CountryCode();
    if (place == " " + NationalityDataService().GetCompanyExtensionNamePerCountryCode(country))
        return title + " @ Self Employed";
    return title == "Pensioner" || place.empty() ? title : title + " @ " + place;
}

// An employer sees how someone works, in place of how they live.
std::array<DetailsLine, 3> CircumstancesOf(const TovrennaCharacter& person)
{
    // The roll of whether the player knows is drawn for everyone, an employee whose work replaces it included.
    const std::string money = KnownWealth(person);
    const bool isEmployee = person.RelationType() == RelationshipType::Employee;
    if (const auto& work = person.BusinessEmployeeData(); isEmployee && work)
        return {{{"Tasks Done:", engine::FormatGrouped(work->TasksDoneCount())},
                 {"Efficiency:", PercentText(work->Efficiency())},
                 {"Years In Company:", engine::FormatGrouped(work->YearsInCompany())}}};
    return {{{isEmployee ? "Tasks Done:" : "Money:", money},
             {isEmployee ? "Efficiency:" : "Address:", AddressOf(person)},
             {isEmployee ? "Years In Company:" : "Education:",
              person.CharacterOccupationData()->HighestEducationAccomplished()}}};
}

} // namespace

// The list for the relation, fitted to both ages, the scene and where the two live; a member or captive of the
// player's company gets the company's list and its backdrop. Listing the actions gives a home town to someone who has
// none, so it comes before the lines.
void DynamicDetailsActionsView::InitData_OtherCharacter()
{
    using enum InteractionType;
    const Ref<TovrennaCharacter> person = _viewController->Model.CharacterInUse;
    _interactionsStructureData = ActionsOf(person);
    sheet.executeCell = [person](const InteractionsStructureData& cell) {
        InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(cell.InteractionType(), person, cell.Title(),
                                                                           cell.IconImg());
    };
    if (person->RelationType() == RelationshipType::WarlordPersonnel)
        ListCompanyMemberActions(sheet, person);
}

// The relation and the name, then a company member's layout or anyone else's nine lines and four rings.
void DynamicDetailsActionsView::SetupView_OtherCharacter()
{
    const Ref<TovrennaCharacter> person = _viewController->Model.CharacterInUse;
    sheet.mainTitle = TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType());
    sheet.title = person->FullName();
    if (person->RelationType() == RelationshipType::WarlordPersonnel)
        return DescribeCompanyMember(sheet, person);

    sheet.backdrop.reset();
    const auto circumstances = CircumstancesOf(*person);
    sheet.lines = {
        {"Relationship:", sheet.mainTitle},
        {"Age:", std::to_string(person->Age())},
        {"Gender:", SpacedName(person->Gender())},
        {"Marital Status:", SpacedName(person->CharacterLoveData()->MaritalStatus())},
        circumstances[0],
        circumstances[1],
        circumstances[2],
        {"Occupation:", OccupationOf(*person)},
        {"Location:", person->CharacterCountryData()->CityAndCountry()},
    };
    SetupStatsView_OtherCharacter();
}

void DynamicDetailsActionsView::SetupStatsView_OtherCharacter()
{
    const TovrennaCharacter& person = *_viewController->Model.CharacterInUse;
    const CharacterStatsData& stats = *person.CharacterStatsData();
    sheet.rings = {
        {"Relationship", person.CharacterRelationshipsData()->RelationshipWithMainCharacterStat()},
        {"Health", stats.Health()},
        {"Intellect", stats.Intellect()},
        {"Looks", stats.Looks()},
    };
}

// The saved portrait from the age of 4, the baby icon before. Without a saved portrait the picture is left as the
// layout has it, until the booth has taken one.
void DynamicDetailsActionsView::SetupAvatar(const Ref<TovrennaCharacter>& generalCharacter, Widget img)
{
    ShowPortrait(generalCharacter, img, false);
}

} // namespace TOVRENNA_FILES::Scripts
