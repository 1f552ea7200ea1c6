#include "scripts/business/business_data_service.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// given business-account-is-deposit-less-rent DEPOSIT: fails unless the company in play holds the deposit less a
// year's rent of its one office.
const Shortcut AccountCheck("business-account-is-deposit-less-rent", [](Words words) {
    const auto business = BusinessDataService::GetCurrentAccessingBusinessData();
    if (!business || business->Offices().size() != 1)
        throw std::runtime_error("no company with one office is in play");
    const int64_t expected = words.Number(0) - 12 * business->Offices().front()->RentPerMonthValue();
    if (business->BusinessFinances()->BankAccountBusiness() != expected)
        throw std::runtime_error("the company holds " +
                                 std::to_string(business->BusinessFinances()->BankAccountBusiness()) + ", not " +
                                 std::to_string(expected));
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
