#include "scripts/business/business_data_service.h"
#include "scripts/business/screens/business_details_actions.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "tools/pilot/arranged_business.h"
#include "tools/pilot/shortcut.h"
#include "tools/pilot/shortcuts/save_and_show.h"

#include <algorithm>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// given business-account-is-deposit-less-rent DEPOSIT: fails unless the company in play holds the deposit less a
// year's rent of its one office.
const Shortcut AccountCheck("business-account-is-deposit-less-rent", [](Words words) {
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business || business->Offices().size() != 1)
        throw std::runtime_error("no company with one office is in play");
    const int64_t expected = words.Number(0) - 12 * business->Offices().front()->RentPerMonthValue();
    if (business->BusinessFinances()->BankAccountBusiness() != expected)
        throw std::runtime_error("the company holds " +
                                 std::to_string(business->BusinessFinances()->BankAccountBusiness()) + ", not " +
                                 std::to_string(expected));
});

// given business NAME [KIND] [ACCOUNT]: a company of that kind, in one rented shop, now the company in play.
const Shortcut Business("business", [](Words words) {
    const auto kind = words.Count() > 1 ? engine::ParseEnum<BusinessType>(words.Text(1)) : BusinessType::CoffeeShop;
    if (!kind)
        throw std::runtime_error("no kind of business is called " + words.Text(1));
    ArrangeBusiness(words.Text(0), *kind, words.Count() > 2 ? words.Number(2) : 50'000);
    SaveAndShow();
});

// given business-sells: the company in play sells its first product from stock, at the market's price.
const Shortcut Sells("business-sells", [](Words) {
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        throw std::runtime_error("no company is in play");
    ArrangeSellingProduct(*business);
    CharacterService().SaveMainCharacterDataToFile();
});

// given business-branch: a second rented office for the company in play, whose products sell there too.
const Shortcut Branch("business-branch", [](Words) {
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        throw std::runtime_error("no company is in play");
    ArrangeOffice(*business);
    CharacterService().SaveMainCharacterDataToFile();
});

// given business-staff NAME SALARY [YEARS]: an employee of the company in play, newly hired or of that many years.
const Shortcut Staff("business-staff", [](Words words) {
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        throw std::runtime_error("no company is in play");
    const auto person = ArrangeEmployee(*business, words.Text(0), words.Number(1));
    if (words.Count() > 2)
        person->BusinessEmployeeData()->SetYearsInCompany(words.Number(2));
    CharacterService().SaveMainCharacterDataToFile();
});

// given business-account-less-staff ACCOUNT: fails unless the company in play holds what it held less a year's pay of
// its staff.
const Shortcut AccountLessStaff("business-account-less-staff", [](Words words) {
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business || business->HiredEmployees().empty())
        throw std::runtime_error("no company with staff is in play");
    const auto& books = *business->BusinessFinances();
    const int64_t expected = words.Number(0) - books.StaffSalariesCost();
    if (books.BankAccountBusiness() != expected || books.StaffSalariesCost() <= 0)
        throw std::runtime_error("the company holds " + std::to_string(books.BankAccountBusiness()) + ", not " +
                                 std::to_string(expected));
});

// given business-account-is AMOUNT: fails unless the company in play holds exactly that.
const Shortcut AccountIs("business-account-is", [](Words words) {
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        throw std::runtime_error("no company is in play");
    const int64_t held = business->BusinessFinances()->BankAccountBusiness();
    if (held != words.Number(0))
        throw std::runtime_error("the company holds " + std::to_string(held) + ", not " + words.Text(0));
});

// given business-owns COUNT TITLE: fails unless the company in play owns that many pieces of that title.
const Shortcut Owns("business-owns", [](Words words) {
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        throw std::runtime_error("no company is in play");
    const auto owned = std::ranges::count(business->OfficeItems(), words.Text(1), &BusinessItemData::Title);
    if (owned != words.Number(0))
        throw std::runtime_error("the company owns " + std::to_string(owned) + " of " + words.Text(1));
});

// open business-product: the menu of the first product of the company in play, as its row in the business menu
// opens it.
const Shortcut Product("business-product", [](Words) {
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business || business->BusinessProductsList().empty())
        throw std::runtime_error("the company in play makes nothing");
    BusinessProductDetailsActionsController(business->BusinessProductsList().front()).SetupControllerAndSpawnView();
});

// open business-for-sale: the list of companies for sale, which no menu leads to.
const Shortcut ForSale("business-for-sale", [](Words) { UIViewService::InstantiatePopup_PurchaseBusiness(); });

// open first-employee: the details of the company's first employee, as their card in the staff list opens them.
const Shortcut FirstEmployee("first-employee", [](Words) {
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business || business->HiredEmployees().empty())
        throw std::runtime_error("the company in play has no staff");
    DynamicDetailsActionsController(DetailsViewType::NPC, business->HiredEmployees().front())
        .SetupControllerAndSpawnView();
});

// open business-menu [NAME]: the menu of the company in play, or of the named one, as the office would open it.
const Shortcut Menu("business-menu", [](Words words) {
    if (words.Count() > 0) {
        for (const auto& business : BusinessDataService().PlayerBusinesses())
            if (business->CompanyName() == words.Text(0))
                BusinessDataService().SetCurrentAccessingBusinessData(business);
    }
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        throw std::runtime_error("no company is in play");
    if (!business->Offices().empty())
        BusinessDataService().SetCurrentAccessingBusiness_BuildingOfficeData(business->Offices().front());
    CharacterService().SaveMainCharacterDataToFile();
    BusinessDetailsActionsController().SetupControllerAndSpawnView();
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
