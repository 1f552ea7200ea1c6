/*
 * Gives the company's records their name strings and holds the constructors for items, partners
 * and quests, along with the one desk operation that has a condition. The constructors move
 * strings and lists into place and check nothing. Desks are keyed by number, and the first
 * employee entered for a number keeps it until that number is erased.
 */
#include "scripts/business/records/business_data.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(BusinessFinancesData, "TOVRENNA_FILES.Scripts.Business.Model.BusinessFinancesData");
DEFINE_RECORD(BusinessItemData, "TOVRENNA_FILES.Scripts.Business.BusinessItemData");
DEFINE_RECORD(EmployeeAtWorkStation, "TOVRENNA_FILES.Scripts.Business.EmployeeAtWorkStation");
DEFINE_RECORD(PartnerInvestor, "TOVRENNA_FILES.Scripts.Business.PartnerInvestor");
DEFINE_RECORD(BusinessQuest, "TOVRENNA_FILES.Scripts.Business.BusinessQuest");
DEFINE_RECORD(BusinessData, "TOVRENNA_FILES.Scripts.Business.Model.BusinessData");
DEFINE_RECORD(CharacterBusinessData, "TOVRENNA_FILES.Scripts.Business.CharacterBusinessData");

// The argument order is not the field order: itemType comes before the category here, while the
// initialisers follow the header's declarations. SavedItemUID, BusinessCategory, ValuePrice and
// Condition are not set, so the identity of the very piece has to be written after construction.
BusinessItemData::BusinessItemData(std::string title, std::string uid, std::string description,
                                   BusinessItemType itemType, BusinessItemCategoryType businessItemCategory,
                                   ItemPlaceYPosType itemPlaceYPosCategory, bool canSomethingBePlacedOnTopOfIt,
                                   ItemEmployeePosType itemEmployeePosCategory,
                                   std::vector<BusinessProductResourceIngredientType> permittedLoadIngredientTypes,
                                   int loadMaxStockNum, std::vector<BusinessProductType> productOutputTypes,
                                   std::string iconPath, std::string prefabName)
    : Title_(std::move(title)), UID_(std::move(uid)), BusinessItemCategory_(businessItemCategory), ItemType_(itemType),
      ItemPlaceYPosCategory_(itemPlaceYPosCategory), CanSomethingBePlacedOnTopOfIt_(canSomethingBePlacedOnTopOfIt),
      ItemEmployeePosCategory_(itemEmployeePosCategory),
      PermittedLoadIngredientTypes_(std::move(permittedLoadIngredientTypes)), LoadMaxStockNum_(loadMaxStockNum),
      ProductOutputTypes_(std::move(productOutputTypes)), Description_(std::move(description)),
      IconPath_(std::move(iconPath)), PrefabName_(std::move(prefabName))
{}

// Fills all seven members at once, as they are guarded and the class has no operation that changes
// them later. Investment and dividends are neighbours of the same type, so swapping them would
// compile.
PartnerInvestor::PartnerInvestor(std::string name, BusinessPartnerType partnerType, int sharePercent,
                                 int64_t investment, int64_t dividends, std::string about, float satisfaction)
    : Name_(std::move(name)), PartnerType_(partnerType), SharePercent_(sharePercent), InvestmentValue_(investment),
      DividendsValue_(dividends), AboutTxt_(std::move(about)), SatisfactionValue_(satisfaction)
{}

// The key and the texts are fixed from here on, while isDone is only a starting value that can be
// written later.
BusinessQuest::BusinessQuest(BusinessType businessType, std::string text, std::string icon, std::string questUID,
                             bool isDone)
    : BusinessCategory_(businessType), Text_(std::move(text)), IconImgPath_(std::move(icon)),
      QuestUID_(std::move(questUID)), IsDone_(isDone)
{}

// Returns nothing, so a caller cannot tell a refused desk from a filled one without reading the
// map.
void BusinessData::AddToDictionaryWorkStationsInUse(int number, const Ref<EmployeeAtWorkStation>& employee)
{
    // Only the number is tested, not the employee. If desk 3 holds one employee, a second call
    // with 3 changes nothing; to reseat it, erase 3 first and then add.
    if (!WorkStationsInUse_.contains(number))
        WorkStationsInUse_[number] = employee;
}

} // namespace TOVRENNA_FILES::Scripts
