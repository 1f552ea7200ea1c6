#pragma once

#include "scripts/business/records/business_data.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainCharacter;

// The market of each kind of business in this run, before a life has fixed its own.
struct BusinessGlobalState {
    static engine::OrderedMap<BusinessType, int>& BusinessDemandPercentage();
    static engine::OrderedMap<BusinessType, int>& BusinessCompetitorsNum();
};

// The company and the premises in play, and the small services around a company.
class BusinessDataService {
public:
    // The draws of one customer: seconds until the next, the product wanted, and how many.
    float GetCustomerTimeIntervalByBuildingTrafficIndex(int trafficIndex);
    // Nothing without any market research: such a company has no customers.
    std::optional<BusinessProductType>
    GetCustomerProductTypeWantByDemand(const std::vector<Ref<BusinessProductMarketResearch>>& research);
    int GetCustomerProductNumWantByCompetition(const std::vector<Ref<BusinessProductMarketResearch>>& research,
                                               BusinessProductType wanted);

    // The company whose office is open, or whose menu a screen works on. It is held by its identity, so a company
    // that was sold, or belongs to a life no longer played, reads as absent.
    Ref<BusinessData> GetCurrentAccessingBusinessData();
    void SetCurrentAccessingBusinessData(const Ref<BusinessData>& business);
    // The premises entered in the town are held by their identity too, and found among the player's offices: premises
    // given up with a sold company, or a building of a life no longer played, read as absent rather than as an office
    // the player would go on working in (an obvious fault mended, as for the company).
    Ref<BuildingOfficeData> GetCurrentAccessingBusiness_BuildingOfficeData();
    void SetCurrentAccessingBusiness_BuildingOfficeData(const Ref<BuildingOfficeData>& office);

    // The player's companies, in founding order; empty without any.
    std::vector<Ref<BusinessData>> PlayerBusinesses();
    Ref<BusinessData> FindPlayerBusiness(std::string_view businessUID);

    // Both ends included.
    int GenerateBusinessDemandPercentage();
    int GenerateBusinessCompetitorsNumber();
    // The market is drawn by the type chooser; this does nothing.
    void GenerateBusinessData() {}

    Ref<BusinessItemData> ParseJsonToBusinessItemData(const JsonModel::BusinessItemJson& record);

    // Adds the item to the open company and its cost to the books; saves when asked, even without a company.
    void AddItemToOfficeItems(const Ref<BusinessItemData>& businessItem, bool isSaved);

    std::string SetIconPathForSoftwareComponent(BusinessSoftwareComponentType type);

    // A company's first day in its office: its market is researched, a shop gets its first steps, and the player
    // creates the first product.
    void OpenOfficeForTheFirstTime(const Ref<BusinessData>& business);

    // Opens the annual report of the first company whose report of this year has not been shown; the next follows
    // half a second after it closes.
    void ShowBusinessAnnualPopups();
    Routine ShowAnotherBusinessAnnualPopups();
    // Has a company's owner keep an annual report made ahead, as each Live tap opens one beside the year's popup.
    void KeepAnnualReportReady();

    // The player's currency symbol, and "$1,500" in it; a decimal is rounded, halves away from zero.
    std::string Currency();
    std::string Money(int64_t amount);
    std::string Money(const engine::Decimal& amount);
    // A price or a product's takings to the penny, as a price tag shows them: 0.9 reads "£0.90" beside "£0.91", and a
    // whole amount such as 14.0 reads "£14". Unit costs and batch prices are shown so, on the annual report and the
    // stock screen too, rather than in their stored digits or a float's short form ("£0.9", "£14.0"), which no price
    // reads like.
    std::string PriceMoney(const engine::Decimal& amount);
    // The same without the currency sign, for a line that puts its own sign in front: "0.90", "14".
    std::string PriceAmount(const engine::Decimal& amount);
    // The currency symbol and the price as the plain number the float holds, in its shortest digits with no grouping
    // ("$4.5", "$4", "$12345.5"), as a shop's sign and a product's sheet show it.
    std::string ShortestPrice(float price);
};

// The equipment that suits each kind of business.
class BusinessEquipmentService {
public:
    std::vector<std::string> LoadEquipmentTypesPerBusinessType(BusinessType businessType);

    // The owned piece behind a scene object's name: its title, "_ID:" and its saved identity; and opening its sheet.
    Ref<BusinessItemData> FindByObjectName(std::string_view name);
    void ProcessEquipmentData(std::string_view name);
};

} // namespace TOVRENNA_FILES::Scripts
