#include "scripts/business/business_employee_service.h"

#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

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

void BusinessEmployeeService::GenerateEmployeesCandidates(BusinessData& business, int minimum, int maximum,
                                                          BusinessEmployeeType employeeType)
{
    // Their portraits are taken over the next frames, while the search bar fills.
    for (const auto& person : RelationshipService::CreateBusinessEmployeeCharacters(minimum, maximum, employeeType)) {
        business.AddToCandidateEmployees(person);
        CharacterAvatarGeneratorPhotoBoothService::TakePortraitSoon(person);
    }
    CharacterService::SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
