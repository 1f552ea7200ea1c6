// The part of HouseService that settles a year of the player's houses.
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/house/house_service.h"
#include "scripts/property/house/interaction_house_asset_service.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum PropertyOwnerType;

std::vector<Ref<HouseData>> HeldHouses()
{
    const auto property = CharacterService::GET_MainCharacterData()->CharacterPropertyData();
    return property ? property->HousesDataList() : std::vector<Ref<HouseData>>();
}

// The house leaves the list before its worth leaves the books: the net worth counts the mortgage of every house in
// the list, so recomputed with the lost house still there it would keep that house's debt and drop its worth, a
// plainly wrong figure until the next recount; mended by the order.
void GiveUp(const Ref<HouseData>& house)
{
    FinancesDataService finances;
    const auto player = CharacterService::GET_MainCharacterData();
    PropertyData& property = *player->CharacterPropertyData();
    for (const auto& car : property.CarsDataList())
        if (car->ParkedAtHouseNumber() == house->HouseNumber())
            car->SetParkedAtHouseNumber(0);
    InteractionHouseAssetService().ReduceTotalCarParkingSpotsForCharacter(engine::Count(house->GarageCarsUIDs()));
    property.RemoveFromHousesDataList(house);

    if (house->PropertyOwner() == Mortgage) {
        finances.RemoveMonthlyOutflowFromCharacter(player, house->MaintenanceCost(), false);
        finances.RemoveAssetWorthFromCharacter(player, house->ValuePrice(), false);
        finances.UpdateNetWorthOfCharacter(player, false);
    }

    if (!house->DoesCharacterLiveInThisProperty())
        return;
    if (property.HousesDataList().empty())
        HouseService().LoseHome();
    else
        HouseService().MoveInto(property.HousesDataList().front());
}

void ExecuteHappenedAction_HasNotPaidForMortgage()
{
    for (const auto& house : HeldHouses())
        if (house->PropertyOwner() != Own && house->IsTimeToKickOutForNotPaidDues())
            GiveUp(house);
}

void ExecuteHappenedAction_HasPaidForMortgage()
{
    for (const auto& house : HeldHouses()) {
        if (house->PropertyOwner() == Mortgage && house->HasPaidAllMortgageValue()) {
            house->SetMortgagePaymentPerMonth(0);
            house->SetMortgageValueRemaining(0);
            house->SetPropertyOwner(Own);
        }
    }
}

void Announce(std::string theme, std::string title, std::string text, int happiness, Action whenShown)
{
    const auto popup = MainPopup::Create({.theme = std::move(theme),
                                          .title = std::move(title),
                                          .text = std::move(text),
                                          .icon = "Icons/QuestionIcons/171-exclamation-2"},
                                         {{.label = "Ok", .stats = {happiness, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->SetExecutableActionHappened(std::move(whenShown));
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

// A year is paid whole or not at all, and a house that is not paid for is marked to be lost.
bool Pay(HouseData& house, int64_t due)
{
    CharacterFinances& finances = *CharacterService::GET_MainCharacterData()->CharacterFinancesData();
    const bool canPay = finances.BankBalance() >= due;
    if (canPay)
        finances.DecreaseBankBalance(due);
    house.SetIsTimeToKickOutForNotPaidDues(!canPay);
    return canPay;
}

void PayRent(HouseData& house)
{
    const int64_t due = 12 * house.RentalPaymentPerMonth();
    if (!Pay(house, due))
        Announce("Property Rent", "Eviction For Rent Arrears",
                 fmt::format("Your landlord has kicked you out from {}, #{} for not paying due rent on time.\n"
                             "Yearly rent not paid: {}",
                             house.Title(), house.HouseNumber(), FinancesDataService().GetLocalisedFormatFor(due)),
                 -20, ExecuteHappenedAction_HasNotPaidForMortgage);
}

// The last year costs only what is still owed, and the deeds come the year after. Taking a whole year of instalments
// for the last few hundred owed would take money for nothing, and repossess a house whose owner could pay off the rest:
// an obvious fault, mended.
void PayMortgage(HouseData& house)
{
    const int64_t due = std::min(12 * house.MortgagePaymentPerMonth(), house.MortgageValueRemaining());
    if (house.MortgageValueRemaining() <= 0) {
        house.SetHasPaidAllMortgageValue(true);
        Announce("Property Mortgage", "It's Mine!",
                 fmt::format("You have successfully paid your mortgage for {}, #{} and now it fully belongs to you.\n"
                             "Congratulations!",
                             house.Title(), house.HouseNumber()),
                 20, ExecuteHappenedAction_HasPaidForMortgage);
    } else if (Pay(house, due)) {
        house.DecreaseMortgageValueRemaining(due);
    } else {
        Announce("Property Mortgage", "Bank's Repo",
                 fmt::format("The bank has repossessed your property {}, #{} for not paying due mortgage payments on "
                             "time.\nYearly mortgage not paid: {}",
                             house.Title(), house.HouseNumber(), FinancesDataService().GetLocalisedFormatFor(due)),
                 -20, ExecuteHappenedAction_HasNotPaidForMortgage);
    }
}

} // namespace

// The month is widened before it is multiplied: twelve months of a rent near the top of its 32-bit range, reckoned in
// 32 bits, would wrap round into a debt, an obvious fault mended.
int64_t HouseService::YearlyRentFromTenant(const HouseData& house)
{
    return house.PropertyTenant() ? int64_t{12} * house.PropertyTenant()->RentPerMonth() : 0;
}

void HouseService::ProcessMyPropertyRentOutYearly()
{
    const auto player = CharacterService::GET_MainCharacterData();
    for (const auto& house : HeldHouses())
        if (house->PropertyOwner() != Rent && house->PropertyTenant())
            FinancesDataService().AddMoneyToCharacter(player, YearlyRentFromTenant(*house), false);
}

void HouseService::ProcessMyPropertyRentOrMortgageYearly()
{
    for (const auto& house : HeldHouses()) {
        if (house->PropertyOwner() == Rent)
            PayRent(*house);
        else if (house->PropertyOwner() == Mortgage)
            PayMortgage(*house);
    }
}

} // namespace TOVRENNA_FILES::Scripts
