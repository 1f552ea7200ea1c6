// The yearly step of every company: wear, staff, a year of sales, salaries and rent, and the year's report line.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/business_clients_and_finances_logic.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

#include <fmt/core.h>

#include <climits>

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr int64_t BankruptcyLine = -50'000;

struct StaffYear {
    int64_t salaries = 0;
    // Hiring pays a newcomer's first year at once, so the year's end charges only those hired before it began: an
    // obvious fault mended, as charging everyone would pay a newcomer's first year twice.
    int64_t salariesDue = 0;
    bool viralBoost = false;
};

StaffYear AgeAndRestTheStaff(BusinessData& business)
{
    StaffYear year;
    const auto& staff = business.HiredEmployees();
    if (staff.empty())
        return year;
    int efficiencySum = 0;
    for (const auto& person : staff) {
        person->CharacterPersonalData()->IncrementAge();
        const auto& job = person->BusinessEmployeeData();
        if (!job)
            continue;
        job->DecreaseTiredness(50.0);
        if (job->Tiredness() <= 0)
            job->SetTiredness(0);
        job->DecreaseEfficiency(5);
        if (job->Efficiency() <= 0)
            job->SetEfficiency(1);
        year.salaries += job->Salary();
        if (job->YearsInCompany() > 0)
            year.salariesDue += job->Salary();
        job->IncrementYearsInCompany();
        efficiencySum += job->Efficiency();
        engine::Log(fmt::format("== hiredEmployee.businessEmployeeData.efficiency: {}", job->Efficiency()));
    }
    const int efficiency = efficiencySum / engine::Count(staff);
    int qualitySum = 0;
    for (const auto& product : business.BusinessProductsList())
        qualitySum += BusinessProductService().GetProductQuality(*product);
    const auto& products = business.BusinessProductsList();
    const int quality = products.empty() ? 0 : qualitySum / engine::Count(products);
    engine::Log(fmt::format("== totalEmployeesEfficiency: {}", efficiencySum));
    engine::Log(fmt::format("== totalEmployeesEfficiencyPercentage: {}", efficiency));
    engine::Log(fmt::format("== totalProductQuality: {}", qualitySum));
    engine::Log(fmt::format("== totalProductQualityPercentage: {}", quality));
    const int draw = SharedRandom().Next(0, 10);
    if (efficiency >= 51 && quality >= 51)
        year.viralBoost = draw < 7;
    else if (efficiency >= 51)
        year.viralBoost = engine::IsOneOf(draw, {0, 1, 3, 4});
    else if (quality >= 51)
        year.viralBoost = engine::IsOneOf(draw, {0, 1, 3});
    else
        year.viralBoost = draw <= 1;
    engine::Log(fmt::format("== shouldViralBoost: {}", year.viralBoost ? "True" : "False"));
    return year;
}

int ClampToInt(const engine::Decimal& value)
{
    if (value > engine::Decimal(INT_MAX))
        return INT_MAX;
    if (value < engine::Decimal(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value.ToInt64());
}

// A company of ten million a year makes its owner a CEO celebrity, unless the owner is famous already or a "New Star"
// still waits in the queue. Each qualifying company asks on its own: the first one's popup leaves the queue at once, so
// a second company of ten million in the same year shows its own "New Star" too.
void BecomeCelebrity()
{
    FamePopupDataService famePopups;
    const auto player = CharacterService::GET_MainCharacterData();
    if (player->CharacterFameData() && player->CharacterFameData()->IsFamous())
        return;
    if (famePopups.IsNewStarWaiting())
        return;
    engine::Log("became famous popup");
    if (!player->CharacterFameData())
        player->SetCharacterFameData(New<CharacterFame>());
    const int popularity = SharedRandom().Next(10, 26);
    famePopups.EnqueuePopupData_BecameCelebrity(FameType::CEO, popularity);
    MainPopupController().SetupControllerAndSpawnView();
}

// True when the company has gone under and was closed.
bool CloseTheYear(BusinessData& business, BusinessClientsAndFinancesLogic& sales)
{
    MainStoryDataService story;
    BusinessDataService businessDataService;
    business.SetIsYearlyReportShown(false);
    BusinessFinancesData& books = *business.BusinessFinances();
    // The founding took the first year's rent out of the deposit; from the second year on, the year's end pays it. An
    // obvious fault mended: charging the first year's end as well would pay that year's rent twice.
    const int64_t premisesDue = books.FiscalYear() > 1 ? books.BusinessPremisesCost() : 0;
    books.IncrementFiscalYear();
    business.ClearCandidateEmployees();
    for (const auto& item : business.OfficeItems())
        item->DecreaseCondition(5.0f);
    const StaffYear staff = AgeAndRestTheStaff(business);

    // A sales day that was left unfinished in the office is not charged a second time as a year. An obvious fault
    // mended: the year is simulated as one day added to the day figures and then multiplied by 365, so a part day left
    // in them would be counted 365 times over.
    for (const auto& product : business.BusinessProductsList()) {
        product->SetDaySales(0);
        product->SetDayUnitsSold(0);
    }
    const VirtualSalesDay day = sales.SimulateBusinessVirtualSales(business, true, staff.viralBoost);
    const engine::Decimal revenue = day.sales * 365;
    // Counted in 64 bits: a whole-number year of a very busy day would wrap round in 32 (an obvious fault mended).
    const int64_t productsSold = static_cast<int64_t>(day.unitsSold) * 365;
    const int64_t stockCost = day.stockExpense.ToInt64();

    const int64_t marginCosts =
        books.BusinessPremisesCost() + books.StaffSalariesCost() + books.MarketingCost() + stockCost;
    const engine::Decimal net = revenue - engine::Decimal(marginCosts);
    const engine::Decimal margin = revenue > 0 ? net / revenue * 100 : engine::Decimal(0);
    business.IncreaseCustomersTotalNumber(productsSold);

    const std::string& currency = CharacterService::GET_MainCharacterData()->Currency();
    int64_t profit = revenue.ToInt64() - (staff.salariesDue + premisesDue + stockCost);
    std::string salaryText = businessDataService.Money(books.OwnerSalaryCost());
    if (profit - books.OwnerSalaryCost() >= 0) {
        business.SetShouldOwnerGetSalaryPaid(true);
        profit -= books.OwnerSalaryCost();
    } else {
        business.SetShouldOwnerGetSalaryPaid(false);
        salaryText += " NOT PAID - due to no money in the company available";
    }
    books.IncreaseBankAccountBusiness(profit);
    // The margin is held within the range of its whole-number field; the year's profit is kept as the books' result.
    books.SetNetProfitMargin(ClampToInt(margin));
    books.SetProductCost(day.stockExpense);
    books.SetRevenue(revenue);
    books.SetProfitOrLoss(profit);

    if (books.BankAccountBusiness() < BankruptcyLine) {
        // A slip in the shown text put right: the line that the balance fell below is a debt, so it reads "$-50,000",
        // not "$50,000".
        story.AddTextToStoryline(
            fmt::format("My business ({}) is bankrupt and company is closed. Reason: business bank balance falling "
                        "below {}-50,000 ({}).",
                        business.CompanyName(), currency, businessDataService.Money(books.BankAccountBusiness())),
            "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_closeCompany", false);
        OccupationDataService().Remove_CurrentBusiness(CharacterService::GET_MainCharacterData(), false,
                                                       business.BusinessUID());
        return true;
    }

    // The year's revenue is shown as a whole amount, a half going to the even neighbour: 1,642.5 reads 1,642. The
    // line tells this year's tax before the flag is cleared for the next.
    const std::string report = fmt::format(
        "Company: {} (Yearly Update) \nProducts Sold: +{} ({}) \nRevenue: +{} \nEmployee Salary Costs: {} "
        "\nMy Salary Costs: {} \nOffice Costs: {} \nTotal business bank account: {} \n{}",
        business.CompanyName(), engine::FormatGrouped(productsSold),
        engine::FormatGrouped(business.CustomersTotalNumber()), businessDataService.Money(revenue.Round()),
        businessDataService.Money(staff.salaries), salaryText, businessDataService.Money(books.BusinessPremisesCost()),
        businessDataService.Money(books.BankAccountBusiness()),
        business.IsTaxPaid() ? "Business Tax has been paid." : "Business Tax has NOT been paid.");
    business.SetIsTaxPaid(false);
    story.AddTextToStoryline(report, "Icons/OccupationIcons/occupationIcon_business", false);

    if (IAPService::CheckIfUsingIAP(IAPType::Superstar) || revenue >= engine::Decimal(10'000'000))
        BecomeCelebrity();
    return false;
}

} // namespace

void InteractionBusinessService::ProcessYearlyAlgorithms_Business()
{
    // A copy, since a bankrupt company leaves the list. The others still have their year: stopping the whole step at a
    // bankruptcy would leave every later company a year behind (no sales, wear, salaries or report), an obvious fault
    // mended here.
    const auto businesses = BusinessDataService().PlayerBusinesses();
    if (businesses.empty())
        return;
    BusinessClientsAndFinancesLogic sales;
    for (const auto& business : businesses)
        if (business)
            CloseTheYear(*business, sales);
}

} // namespace TOVRENNA_FILES::Scripts
