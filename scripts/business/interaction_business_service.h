#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/foundation/content/json_model.h"

namespace engine {
class Object;
}

namespace TOVRENNA_FILES::Scripts {

// The owner's actions on a company. Each asks first where it matters, reports its result and writes the story.
// Every caller makes one for the action and drops it afterwards. It is a plain class, not a component: a component
// was only wanted as the host of a waiting routine, and seating an employee, the one action that would wait, seats at
// once in the pick list's callback, which keeps a copy of the service that was tapped, its _workStationSelectedName
// with it. That is the engine layer's stand-in: its dialogs and pick lists keep their own callbacks alive until
// answered, where a scene object "InteractionBusinessServiceObj" had to carry the service meanwhile, so no host object
// is made, none lingers a second to remove itself, and no ProcessRemoveService takes one away.
class InteractionBusinessService {
public:
    // Closes every company's books for the year. A company that went under is closed; the others go on.
    void ProcessYearlyAlgorithms_Business();

    // Money between the owner and a company; a negative amount, or one that is not there, is refused.
    void ExecuteInteraction_TakeOutMoney(const Ref<BusinessData>& business, int64_t amount);
    void ExecuteInteraction_MakeInvestment(const Ref<BusinessData>& business, int64_t amount);

    // 19% of the year's profit, once a year. The parent is that of the view the request came from; the question is
    // asked at the top level all the same, as the sale's is.
    void ExecuteInteraction_PayTax(engine::Object* parent = nullptr);
    int64_t YearlyProfitForTax(const BusinessData& business);

    // One more workstation in the company's office, told and written down; the first is saved at once, and the office
    // on show switches the new desk on. Without a company nothing happens.
    void ExecuteInteraction_BuyOfficeEquipment(const Ref<BusinessData>& business);

    // A tap on a desk of the office: a taken desk opens the work of the person seated there, a free one asks whom to
    // seat. The desk's name is kept, and its number ("00" to "26" within it, -1 for none) is read from it.
    void InteractWithWorkStation(engine::Object* parent, const std::string& workStationName);
    int ParseWorkStationNumber() const;
    // Seats the person picked at the desk this service was tapped for.
    void ProcessEmployeeToPlaceWorkStation(const Ref<TovrennaCharacter>& person) const;

    // Opens or closes the front door of the premises in play, asking under the parent given (none asks at the top
    // level).
    void ExecuteInteraction_ToggleOpenCloseDoorForCustomers(engine::Object* parent = nullptr);

    // Asks, under the parent given (none asks at the top level), then takes the product off the company's offer and
    // empties the equipment that held its stock.
    void ExecuteInteractionBusiness_ProductCancel(const Ref<BusinessProduct>& product,
                                                  engine::Object* parent = nullptr);

    // The staff. A candidate costs a year's salary; praise and a party rest them and lift their efficiency. Each takes
    // the parent for its dialog (none asks at the top level): firing, praise, the party, taking someone off a desk and
    // training ask under it; hiring, a raise and the two assignments ask at the top level all the same.
    void ExecuteInteraction_HireEmployee(const Ref<TovrennaCharacter>& person, engine::Object* parent = nullptr);
    void ExecuteInteraction_FireEmployee(const Ref<TovrennaCharacter>& person, engine::Object* parent = nullptr);
    void ExecuteInteraction_AppreciateEmployee(const Ref<TovrennaCharacter>& person, engine::Object* parent = nullptr);
    void ExecuteInteraction_MakePartyForEmployees(engine::Object* parent = nullptr);
    void ExecuteInteraction_RemoveFromDeskEmployee(const Ref<TovrennaCharacter>& person,
                                                   engine::Object* parent = nullptr);
    // Frees the numbered workstation the person sits at, and the person's record with it.
    void ExecuteInteraction_PlaceAndAssignEmployee(const Ref<TovrennaCharacter>& person,
                                                   engine::Object* parent = nullptr);

    // A raise and two assignments are told and written down; training is only asked about. None changes a record.
    void ExecuteInteraction_GiveRaiseEmployee(const Ref<TovrennaCharacter>& person, engine::Object* parent = nullptr);
    void ExecuteInteraction_FixBugsEmployee(const Ref<TovrennaCharacter>& person, engine::Object* parent = nullptr);
    void ExecuteInteraction_WorkOnFeatureEmployee(const Ref<TovrennaCharacter>& person,
                                                  engine::Object* parent = nullptr);
    void ExecuteInteraction_TrainingEmployee(const Ref<TovrennaCharacter>& person, engine::Object* parent = nullptr);

    // Names, types and prices the software product of the company in play, and marks the company active. The company's
    // settings are the same change under another name.
    void ExecuteInteraction_EditProductSettings(const std::string& productName, const std::string& productType,
                                                int64_t productPrice);
    void ExecuteInteraction_EditCompanySettings(const std::string& productName, const std::string& productType,
                                                int64_t productPrice);

    // The menus reach these features through their own screens; the owner's actions themselves do nothing.
    void ExecuteInteraction_CreateProduct() {}
    void ExecuteInteraction_ProductDevelopment() {}
    void ExecuteInteraction_ProductReviews() {}
    void ExecuteInteraction_PromoteProduct() {}
    void ExecuteInteraction_EmployeesList() {}
    void ExecuteInteraction_CompanyProgress() {}
    void ExecuteInteraction_ChangeSalaries() {}

    // Ten fresh customer reviews of the software product of the company in play, in place of the old ones.
    void GenerateProductReviews();

    // Three offers for the company in play; prison sells every company at once.
    void ExecuteInteraction_SellCompany(engine::Object* parent = nullptr);
    void SellBusinessBecauseWentToPrison();

    // The founding screen has checked everything and taken the deposit; the money here is the deposit less a year's
    // rent of the office.
    void ExecuteInteraction_StartBusiness(const std::string& companyName,
                                          const Ref<JsonModel::BusinessTypeData>& businessType, int64_t moneyDeposited,
                                          int64_t ownerSalary, int64_t ownerShare,
                                          const Ref<BuildingOfficeData>& office, const Ref<BusinessLogoDesign>& logo);

private:
    // The name of the desk last tapped; empty after construction.
    std::string _workStationSelectedName;
};

} // namespace TOVRENNA_FILES::Scripts
