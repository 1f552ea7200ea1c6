#pragma once

#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/business/records/business_employee_job_titles_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/tovrenna_utilities.h"

// Companies that the player owns without having founded them on screen, for pilot scripts and tests alike.
namespace TOVRENNA_FILES::Scripts {

// A shop of that kind in one rented office, with money in its account, now the company in play.
inline Ref<BusinessData> ArrangeBusiness(const std::string& name, BusinessType kind = BusinessType::CoffeeShop,
                                         int64_t account = 50'000, int rentPerMonth = 1'000)
{
    auto type = New<JsonModel::BusinessTypeData>();
    type->typeName = TovrennaUtilities::SplitCamelCase(engine::NameOf(kind));
    type->businessType = std::string(engine::NameOf(kind));
    type->icon = "Icons/BusinessIcons/BusinessTypes/businessType_coffeeShop";
    auto office = New<BuildingOfficeData>(engine::NewGuid(), name + " Premises", "Retail Shop Space", 3,
                                          BusinessOfficeInteriorType::Interior_RetailShop_2,
                                          BusinessOfficeExteriorType::Exterior_Office_1, "Interior_RetailShop_2",
                                          "Exterior_Office_1", "", 10, 24, 15, 60, 80, 100, 100, 2'000, rentPerMonth,
                                          1'500'000, PropertyOwnerType::Rent);
    auto logo =
        New<BusinessLogoDesign>(name, "Icons/BusinessIcons/BusinessIconsLogo/032-coffee-cup", engine::Color{1, 1, 1, 1},
                                engine::Color{0, 0, 0, 1}, engine::Color{0, 0, 1, 1});
    // As the founding screen does: the premises chosen are the ones in play when the company starts.
    BusinessDataService().SetCurrentAccessingBusiness_BuildingOfficeData(office);
    InteractionBusinessService().ExecuteInteraction_StartBusiness(name, type, account, 0, 100, office, logo);
    return BusinessDataService().GetCurrentAccessingBusinessData();
}

// The company's first product of its kind, priced at the market's average, with a batch of stock and a unit in
// every office that sells it, so that a simulated day has customers who buy.
inline Ref<BusinessProduct> ArrangeSellingProduct(BusinessData& business, int stock = 500, float priceFactor = 1)
{
    if (business.ProductsMarketResearchForThisBusinessType().empty())
        BusinessProductService().GenerateProductMarketResearchData(business, false);
    const auto& research = business.ProductsMarketResearchForThisBusinessType().front();
    research->SetDemand(90);
    const auto product =
        New<BusinessProduct>(research->Title(), research->ProductType(), BusinessProductResourceIngredientType::None,
                             research->IconImgPath(), research->AveragePrice() * priceFactor, 0, 0, stock,
                             std::vector<int>{70}, std::vector<int>{});
    product->SetProductMarketResearch(research);
    product->AddToProductIngredientsStock(New<BusinessProductIngredient>(
        "Stock", engine::NewGuid(), BusinessProductResourceIngredientType::CoffeeBeans, 0.5f, 70, stock, stock,
        "Supplier", research->ProductType(), research->IconImgPath()));
    business.AddToBusinessProductsList(product);
    for (const auto& office : business.Offices()) {
        auto unit = New<BusinessUnit>();
        unit->SetProductProducedType(research->ProductType());
        office->AddToBusinessUnits(unit);
    }
    return product;
}

// A second, third... rented office of the company, in a building of its own.
inline Ref<BuildingOfficeData> ArrangeOffice(BusinessData& business, int rentPerMonth = 1'000)
{
    const int building =
        40 + engine::Count(business.Offices()) + 10 * engine::Count(BusinessDataService().PlayerBusinesses());
    auto office = New<BuildingOfficeData>(engine::NewGuid(), business.CompanyName() + " Branch", "Retail Shop Space",
                                          building, BusinessOfficeInteriorType::Interior_RetailShop_4,
                                          BusinessOfficeExteriorType::Exterior_Office_3, "Interior_RetailShop_4",
                                          "Exterior_Office_3", "", 5, 32, 20, 85, 90, 100, 100, 2'000, rentPerMonth,
                                          1'800'000, PropertyOwnerType::Rent);
    office->SetBusinessLogoDesign(business.CompanyLogoDesign());
    business.AddToOffices(office);
    for (const auto& product : business.BusinessProductsList()) {
        auto unit = New<BusinessUnit>();
        unit->SetProductProducedType(product->ProductType());
        office->AddToBusinessUnits(unit);
    }
    return office;
}

// A hired adult on a yearly salary.
inline Ref<TovrennaCharacter> ArrangeEmployee(BusinessData& business, const std::string& firstName, int64_t salary,
                                              BusinessEmployeeType type = BusinessEmployeeType::Barista)
{
    auto person = New<TovrennaCharacter>();
    person->CharacterPersonalData()->SetAge(25 + engine::Count(business.HiredEmployees()));
    person->CharacterPersonalData()->SetFirstName(firstName);
    person->CharacterPersonalData()->SetLastName("Marsh");
    person->CharacterRelationshipsData()->SetRelationType(RelationshipType::Employee);
    auto job = New<BusinessEmployeeData>();
    job->SetIsActive(true);
    job->SetSalary(salary);
    job->SetEfficiency(70);
    job->SetTiredness(20);
    job->SetEmployeeType(type);
    // The job's title and the piece it works at, as a hired candidate of that type has them.
    const BusinessEmployeeJobTitlesData jobs;
    for (const auto& entry : jobs.businessEmployeesJobsData)
        if (entry.EmployeeType == type) {
            person->CharacterOccupationData()->SetOccupationTitle(entry.Title);
            job->SetRequiredBusinessItemType(entry.RequiredBusinessItemType);
            break;
        }
    person->SetBusinessEmployeeData(job);
    business.AddToHiredEmployees(person);
    business.BusinessFinances()->IncreaseStaffSalariesCost(salary);
    return person;
}

} // namespace TOVRENNA_FILES::Scripts
