#include "scripts/business/interaction_business_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/screens/office_shop_list.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/texts/business_interaction_texts.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

int FigureOf(const engine::OrderedMap<BusinessType, int>& figures, BusinessType type)
{
    const int* figure = figures.Find(type);
    return figure ? *figure : 0;
}

} // namespace

void InteractionBusinessService::ExecuteInteraction_StartBusiness(
    const std::string& companyName, const Ref<JsonModel::BusinessTypeData>& businessType, int64_t moneyDeposited,
    int64_t ownerSalary, int64_t ownerShare, const Ref<BuildingOfficeData>& office, const Ref<BusinessLogoDesign>& logo)
{
    const auto player = CharacterService::GET_MainCharacterData();
    const auto business = New<BusinessData>();
    business->SetCompanyName(companyName);

    const int64_t yearlyRent = 12 * static_cast<int64_t>(office->RentPerMonthValue());
    BusinessFinancesData& books = *business->BusinessFinances();
    books.SetBankAccountBusiness(moneyDeposited);
    books.SetInvestmentTotal(moneyDeposited + yearlyRent);
    books.SetOwnerSalaryCost(ownerSalary);
    books.SetBusinessPremisesCost(yearlyRent);

    // A kind that names nothing is no shop at all, and its market is empty.
    const auto type = engine::ParseEnum<BusinessType>(businessType->businessType);
    if (!type)
        engine::Log("A business type that names nothing: " + businessType->businessType);
    const BusinessType category = type.value_or(BusinessType::Any);
    business->SetBusinessCategory(category);
    business->SetIconImgPath(businessType->icon);
    business->SetSharesInCompany(ownerShare);
    business->SetCompanyLogoDesign(logo);
    business->SetBusinessDemandPercentage(FigureOf(player->CachedStateBusinessDemandPercentage(), category));
    business->SetBusinessCompetitorsNumber(FigureOf(player->CachedStateBusinessCompetitorsNum(), category));

    office->SetBusinessLogoDesign(logo);
    business->AddToOffices(office);
    OfficeShopListView::TempBuildingOfficeData() = nullptr;

    if (!player->MainCharacterBusinessData())
        player->SetMainCharacterBusinessData(New<CharacterBusinessData>());
    player->MainCharacterBusinessData()->AddToCurrentBusinesses(business);
    OccupationDataService::MakeCharacterOccupation_BusinessOwner(player, player->MainCharacterBusinessData(), business);

    const auto& thoughts = BusinessInteractionTexts::PlayerStartsBusinessTexts;
    BusinessSteps::Story("I have started a new business (" + businessType->typeName + "), named " + companyName + ": " +
                             std::string(thoughts.at(SharedRandom().Next(engine::Count(thoughts)))),
                         "Icons/OccupationIcons/occupationIcon_business");

    BusinessDataService::SetCurrentAccessingBusinessData(business);
    BusinessDataService::SetCurrentAccessingBusiness_BuildingOfficeData(office);
    AnalyticsWrapperService::LogAnalyticsEvent("business_start_" + engine::ToLower(engine::NameOf(category)));
}

} // namespace TOVRENNA_FILES::Scripts
