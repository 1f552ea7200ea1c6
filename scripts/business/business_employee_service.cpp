/*
 * Decides which jobs a kind of business offers, draws the software skills of a programmer, and
 * fills a company's list of candidates. The job type a caller passes to the candidate search goes
 * straight on to RelationshipService, which creates the people; it is not checked here against the
 * jobs that suit the business. New candidates are added to the company, queued for a portrait and
 * then saved together.
 */
#include "scripts/business/business_employee_service.h"

#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/relationships/relationship_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

// Kinds without a case get an empty list, so callers must cope with a business that has no job to
// offer.
std::vector<BusinessEmployeeType> BusinessEmployeeService::LoadEmployeeTypesPerBusinessType(BusinessType businessType)
{
    using enum BusinessEmployeeType;
    switch (businessType) {
    case BusinessType::CoffeeShop: return {Cashier, Barista};
    case BusinessType::FastFoodRestaurant: return {Cashier, KitchenCook, PizzaChef};
    case BusinessType::Restaurant: return {KitchenCook};
    case BusinessType::Bakery: return {Baker};
    case BusinessType::Manufacturing:
    case BusinessType::Semiconductor: return {SoftwareEngineer, ManufacturingEngineer};
    case BusinessType::CarDealership: return {SalesManager};
    case BusinessType::FoodTruck:
    case BusinessType::HotDogStand: return {Cashier, KitchenCook};
    case BusinessType::RealtorAgency: return {RealtorAgent};
    case BusinessType::SoftwareCompany: return {ComputerProgrammer, ArtificialIntelligenceEngineer};
    case BusinessType::GiftShop:
    case BusinessType::LiquorStore:
    case BusinessType::JewelryStore:
    case BusinessType::Supermarket:
    case BusinessType::BookStore:
    case BusinessType::AdultToys:
    case BusinessType::ConsumerElectronicsStore:
    case BusinessType::MarijuanaDispensary:
    case BusinessType::PetSupply:
    case BusinessType::SportingGoods:
    case BusinessType::Survival: return {Cashier};
    default: return {};
    }
}

std::vector<BusinessSoftwareComponentType> BusinessEmployeeService::GenerateEmployeeSoftwareComponentCapabilities()
{
    using enum BusinessSoftwareComponentType;
    auto& random = ProbabilityAndRandomizerService::RandomizerRandom();
    // Each kind is keyed by a fresh draw and the kinds are sorted by their keys.
    std::vector<std::pair<int, BusinessSoftwareComponentType>> keyed;
    // Bugs and None are left out, so neither can be drawn as a skill.
    for (const auto kind : {UIUXDesign, Backend, Network, Database, Memory, AI, Cloud, Algorithms})
        keyed.emplace_back(random.Next(), kind);
    // Sorting by random keys shuffles the kinds, and taking them from the front means none can
    // repeat. Equal keys keep the order of the list above.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, BusinessSoftwareComponentType>::first);
    // The draw is 0 to 3, so the count is 1 to 4 and the index below stays well inside the eight
    // kinds.
    const int count = random.Next(0, 4) + 1;
    std::vector<BusinessSoftwareComponentType> kinds;
    for (int index = 0; index < count; ++index)
        kinds.push_back(keyed[index].second);
    return kinds;
}

void BusinessEmployeeService::GenerateEmployeesCandidates(BusinessData& business, int minimum, int maximum,
                                                          BusinessEmployeeType employeeType)
{
    // Their portraits are taken over the next frames, while the search bar fills.
    for (const auto& person : RelationshipService().CreateBusinessEmployeeCharacters(minimum, maximum, employeeType)) {
        business.AddToCandidateEmployees(person);
        CharacterAvatarGeneratorPhotoBoothService::Instance().TakePortraitSoon(person);
    }
    // One save after the loop covers all the new candidates, and it runs even when none were
    // created.
    CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
