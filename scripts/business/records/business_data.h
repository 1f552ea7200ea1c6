#pragma once

#include "engine/core/decimal.h"
#include "engine/core/lists.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/storage/record.h"
#include "scripts/business/records/building_office_data.h"
#include "scripts/business/records/business_product.h"
#include "scripts/foundation/common.h"

namespace engine {
class Object;
}

namespace TOVRENNA_FILES::Scripts {

// A company's books. Nothing here checks or clamps: whoever pays looks at the balance first. As for the company
// below, our record declaration gives every saved property a writer, the engine's form of a saved field; the game
// moves the books only through the operations here. Of the writers no operation names, only ProfitOrLoss is used, by
// the year's end, which keeps the year's profit there; MarketingCost and DevelopmentCost keep what they were made or
// loaded with, and their writers are left to the tests' fixtures.
class BusinessFinancesData : public engine::Record {
    RECORD(BusinessFinancesData, engine::Record);
    PROPERTY(int, FiscalYear, 1);
    PROPERTY(int64_t, InvestmentTotal);
    PROPERTY(int64_t, BankAccountBusiness);
    PROPERTY(engine::Decimal, Revenue);
    PROPERTY(engine::Decimal, ProfitOrLoss);
    PROPERTY(int64_t, BusinessPremisesCost);
    PROPERTY(int64_t, StaffSalariesCost);
    PROPERTY(int64_t, OwnerSalaryCost);
    PROPERTY(int64_t, EquipmentCost);
    PROPERTY(int64_t, MarketingCost);
    PROPERTY(engine::Decimal, ProductCost);
    PROPERTY(int64_t, DevelopmentCost);
    PROPERTY(int, NetProfitMargin);
    PROPERTY(int64_t, NetIncome);

public:
    void IncrementFiscalYear() { ++FiscalYear_; }
    void IncreaseInvestmentTotal(int64_t amount) { InvestmentTotal_ += amount; }
    void IncreaseBankAccountBusiness(int64_t amount) { BankAccountBusiness_ += amount; }
    void DecreaseBankAccountBusiness(int64_t amount) { BankAccountBusiness_ -= amount; }

    // The cost lines.
    void IncreaseStaffSalariesCost(int64_t amount) { StaffSalariesCost_ += amount; }
    void DecreaseStaffSalariesCost(int64_t amount) { StaffSalariesCost_ -= amount; }
    void IncreaseEquipmentCost(int64_t amount) { EquipmentCost_ += amount; }
    void DecreaseEquipmentCost(int64_t amount) { EquipmentCost_ -= amount; }
    void IncreaseProductCost(engine::Decimal amount) { ProductCost_ += amount; }
    void DecreaseProductCost(engine::Decimal amount) { ProductCost_ -= amount; }
};

// A piece of equipment or furniture. UID names its catalogue entry, and SavedItemUID this very piece.
class BusinessItemData : public engine::Record {
    RECORD(BusinessItemData, engine::Record);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, UID);
    PROPERTY(std::string, SavedItemUID);
    PROPERTY(BusinessType, BusinessCategory);
    PROPERTY(BusinessItemCategoryType, BusinessItemCategory);
    PROPERTY(BusinessItemType, ItemType);
    PROPERTY(ItemPlaceYPosType, ItemPlaceYPosCategory);
    PROPERTY(bool, CanSomethingBePlacedOnTopOfIt);
    PROPERTY(ItemEmployeePosType, ItemEmployeePosCategory);
    PROPERTY(std::vector<BusinessProductResourceIngredientType>, PermittedLoadIngredientTypes);
    PROPERTY(int, LoadMaxStockNum);
    PROPERTY(std::vector<BusinessProductType>, ProductOutputTypes);
    PROPERTY(Ref<BusinessProductIngredient>, CurrentLoadedProductIngredient);
    PROPERTY(bool, IsItemPlaced);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, IconPath);
    PROPERTY(std::string, PrefabName);
    PROPERTY(int, ValuePrice);
    PROPERTY(float, Condition);
    PROPERTY(std::string, UsedByEmployeeID);
    PROPERTY(bool, IsReservedByEmployee);

public:
    BusinessItemData() = default;
    BusinessItemData(std::string title, std::string uid, std::string description, BusinessItemType itemType,
                     BusinessItemCategoryType businessItemCategory, ItemPlaceYPosType itemPlaceYPosCategory,
                     bool canSomethingBePlacedOnTopOfIt, ItemEmployeePosType itemEmployeePosCategory,
                     std::vector<BusinessProductResourceIngredientType> permittedLoadIngredientTypes,
                     int loadMaxStockNum, std::vector<BusinessProductType> productOutputTypes, std::string iconPath,
                     std::string prefabName);

    void IncreaseCondition(float amount) { Condition_ += amount; }
    void DecreaseCondition(float amount) { Condition_ -= amount; }
};

// One of the hired employees, seated at a desk.
class EmployeeAtWorkStation : public engine::Record {
    RECORD(EmployeeAtWorkStation, engine::Record);
    PROPERTY(Ref<TovrennaCharacter>, Character);
    PROPERTY(int, WorkstationNumber);

public:
    // The seated figure, for as long as the office scene shows it. It is not saved.
    const Handle<engine::Object>& CharacterObj() const { return figure; }
    void SetCharacterObj(const Handle<engine::Object>& seated) { figure = seated; }

private:
    Handle<engine::Object> figure;
};

NAMED_ENUM(BusinessPartnerType, Person, Company, Criminal);

class PartnerInvestor : public engine::Record {
    RECORD(PartnerInvestor, engine::Record);
    // A partner is made whole, and only the save store writes one again, on load.
    GUARDED_PROPERTY(std::string, Name);
    GUARDED_PROPERTY(BusinessPartnerType, PartnerType);
    GUARDED_PROPERTY(int, SharePercent);
    GUARDED_PROPERTY(int64_t, InvestmentValue);
    GUARDED_PROPERTY(int64_t, DividendsValue);
    GUARDED_PROPERTY(std::string, AboutTxt);
    GUARDED_PROPERTY(float, SatisfactionValue);

public:
    // For the save store alone, which makes a record empty and then reads its members into it; the game makes a
    // partner only with all seven.
    PartnerInvestor() = default;
    PartnerInvestor(std::string name, BusinessPartnerType partnerType, int sharePercent, int64_t investment,
                    int64_t dividends, std::string about, float satisfaction);
};

NAMED_ENUM(BusinessQuestType, ActBuyItem, ActPlaceItem, ActBuyIngredient, ActLoadIngredient, ActHireEmployee,
           ActAssignEmployee, ActOpenBusinessDoors);

// A line of a new company's checklist. QuestUID is the key of the action that ticks it off.
class BusinessQuest : public engine::Record {
    RECORD(BusinessQuest, engine::Record);
    // Only the constructors write a quest; ticking it off is its one change.
    GUARDED_PROPERTY(BusinessType, BusinessCategory);
    GUARDED_PROPERTY(std::string, Text);
    GUARDED_PROPERTY(std::string, IconImgPath);
    GUARDED_PROPERTY(std::string, QuestUID);
    PROPERTY(bool, IsDone);

public:
    BusinessQuest() = default;
    BusinessQuest(BusinessType businessType, std::string text, std::string icon, std::string questUID, bool isDone);
};

using EmployeesByWorkStation = engine::OrderedMap<int, Ref<EmployeeAtWorkStation>>;

// One of the player's companies. Our record declaration gives every saved property a writer and lets a list's reader
// hand out the list itself, the engine's stand-in for a record's lists being objects shared with whoever reads them;
// the game changes a company only through the operations below, and the writers that no operation names are left to
// the tests' fixtures. A list given to SetBusinessQuestTutorialList is taken over whole, so the one
// list object from then on is the company's own, which its reader hands out and the adders extend.
class BusinessData : public engine::Record {
    RECORD(BusinessData, engine::Record);
    PROPERTY(std::string, BusinessUID, engine::NewGuid());
    PROPERTY(bool, IsBusinessActive);
    PROPERTY(std::string, IconImgPath);
    PROPERTY(std::string, CompanyName);
    PROPERTY(int, WorkStationsActivatedNumber);
    PROPERTY(std::vector<int>, WorkStationsEmployeePlaced);
    PROPERTY(EmployeesByWorkStation, WorkStationsInUse);
    PROPERTY(bool, IsTaxPaid, true);
    PROPERTY(bool, ShouldOwnerGetSalaryPaid);
    PROPERTY(int64_t, CustomersTotalNumber);
    PROPERTY(int64_t, CustomersDayNumber);
    PROPERTY(int, BusinessDemandPercentage);
    PROPERTY(int, BusinessCompetitorsNumber);
    PROPERTY(bool, IsYearlyReportShown);
    PROPERTY(Ref<BusinessLogoDesign>, CompanyLogoDesign);
    PROPERTY(std::vector<Ref<BusinessProduct>>, BusinessProductsList);
    PROPERTY(std::vector<Ref<BusinessProductMarketResearch>>, ProductsMarketResearchForThisBusinessType);
    PROPERTY(bool, HasSeenProductMarketResearch);
    PROPERTY(BusinessType, BusinessCategory);
    PROPERTY(int64_t, SharesInCompany);
    PROPERTY(std::vector<Ref<BuildingOfficeData>>, Offices);
    PROPERTY(std::vector<Ref<PartnerInvestor>>, PartnersInvestors);
    PROPERTY(std::vector<Ref<BusinessQuest>>, BusinessQuestTutorialList);
    PROPERTY(std::vector<Ref<BusinessItemData>>, OfficeItems);
    GUARDED_PROPERTY(Ref<BusinessFinancesData>, BusinessFinances, New<BusinessFinancesData>());
    PROPERTY(std::vector<Ref<TovrennaCharacter>>, HiredEmployees);
    PROPERTY(std::vector<Ref<TovrennaCharacter>>, CandidateEmployees);
    GUARDED_PROPERTY(Ref<ProductInfo>, ProductData, New<ProductInfo>());

public:
    // Desks. One that is taken keeps its employee.
    void IncrementWorkStationsActivatedNumber() { ++WorkStationsActivatedNumber_; }
    void AddToWorkStationsEmployeePlaced(int entry) { WorkStationsEmployeePlaced_.push_back(entry); }
    void RemoveFromWorkStationsEmployeePlaced(int entry) { engine::RemoveFirst(WorkStationsEmployeePlaced_, entry); }
    void AddToDictionaryWorkStationsInUse(int number, const Ref<EmployeeAtWorkStation>& employee);
    void RemoveFromDictionaryWorkStationsInUse(int number) { WorkStationsInUse_.erase(number); }

    // Customers and products.
    void IncreaseCustomersTotalNumber(int64_t amount) { CustomersTotalNumber_ += amount; }
    void IncreaseCustomersDayNumber(int64_t amount) { CustomersDayNumber_ += amount; }
    void AddToBusinessProductsList(const Ref<BusinessProduct>& entry) { BusinessProductsList_.push_back(entry); }
    void RemoveFromBusinessProductsList(const Ref<BusinessProduct>& entry)
    {
        engine::RemoveFirst(BusinessProductsList_, entry);
    }
    void AddToProductsMarketResearchForThisBusinessType(const Ref<BusinessProductMarketResearch>& entry)
    {
        ProductsMarketResearchForThisBusinessType_.push_back(entry);
    }

    // Premises and equipment.
    void AddToOffices(const Ref<BuildingOfficeData>& entry) { Offices_.push_back(entry); }
    void RemoveFromOffices(const Ref<BuildingOfficeData>& entry) { engine::RemoveFirst(Offices_, entry); }
    void AddToOfficeItems(const Ref<BusinessItemData>& entry) { OfficeItems_.push_back(entry); }
    void RemoveFromOfficeItems(const Ref<BusinessItemData>& entry) { engine::RemoveFirst(OfficeItems_, entry); }

    // The checklist.
    void AddToBusinessQuestTutorialList(const Ref<BusinessQuest>& entry)
    {
        BusinessQuestTutorialList_.push_back(entry);
    }
    void RemoveFromBusinessQuestTutorialList(const Ref<BusinessQuest>& entry)
    {
        engine::RemoveFirst(BusinessQuestTutorialList_, entry);
    }
    void ClearBusinessQuestTutorialList() { BusinessQuestTutorialList_.clear(); }

    // Staff, and this year's candidates.
    void AddToHiredEmployees(const Ref<TovrennaCharacter>& entry) { HiredEmployees_.push_back(entry); }
    void RemoveFromHiredEmployees(const Ref<TovrennaCharacter>& entry) { engine::RemoveFirst(HiredEmployees_, entry); }
    void AddToCandidateEmployees(const Ref<TovrennaCharacter>& entry) { CandidateEmployees_.push_back(entry); }
    void RemoveFromCandidateEmployees(const Ref<TovrennaCharacter>& entry)
    {
        engine::RemoveFirst(CandidateEmployees_, entry);
    }
    void ClearCandidateEmployees() { CandidateEmployees_.clear(); }
};

// The companies that the player owns, in the order they were started. As for a company, the list's writer is left
// to the tests' fixtures; the game adds and removes companies one at a time.
class CharacterBusinessData : public engine::Record {
    RECORD(CharacterBusinessData, engine::Record);
    PROPERTY(bool, HasShownTutorialPlacingItemMessage);
    PROPERTY(std::vector<Ref<BusinessData>>, CurrentBusinesses);

public:
    void AddToCurrentBusinesses(const Ref<BusinessData>& entry) { CurrentBusinesses_.push_back(entry); }
    void RemoveFromCurrentBusinesses(const Ref<BusinessData>& entry) { engine::RemoveFirst(CurrentBusinesses_, entry); }
};

} // namespace TOVRENNA_FILES::Scripts
