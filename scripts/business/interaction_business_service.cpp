/*
 * Carries out the owner's actions of founding a company, turning its front door, cancelling a
 * product, and setting up the software product and its reviews. Founding takes all it needs as
 * arguments and ends by making the new company the one in play; the other actions fetch that
 * company or its premises from BusinessDataService. The door and the cancel change nothing until
 * the question is confirmed, so their callbacks carry copies of what they need. The changes land
 * in the player's shared records and are then saved, by the story line or by a direct call.
 */
#include "scripts/business/interaction_business_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_milestones_tutorial.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/business/screens/office_shop_list.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/texts/business_interaction_texts.h"
#include "scripts/occupation/texts/business_product_reviews_data.h"
#include "scripts/popups/model/popups.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

int FigureOf(const engine::OrderedMap<BusinessType, int>& figures, BusinessType type)
{
    // A kind without an entry reads as 0 instead of failing. This lets a founding go on with
    // BusinessType::Any even when the player's tables have no such key.
    const int* figure = figures.Find(type);
    return figure ? *figure : 0;
}

} // namespace

void InteractionBusinessService::ExecuteInteraction_StartBusiness(const std::string& companyName,
                                                                  const Ref<JsonModel::BusinessTypeData>& businessType,
                                                                  int64_t moneyDeposited, int64_t ownerSalary,
                                                                  int64_t ownerShare,
                                                                  const Ref<BuildingOfficeData>& premises,
                                                                  const Ref<BusinessLogoDesign>& logo)
{
    // The premises may be the office list's own choice, which is cleared below: hold them here.
    const Ref<BuildingOfficeData> office = premises;
    // The record is filled in first and joins the player's list only further down, so nothing that
    // walks the list meets a half-built company. The office and the business type are used without
    // a check and must not be null.
    const auto player = CharacterService::GET_MainCharacterData();
    const auto business = New<BusinessData>();
    business->SetCompanyName(companyName);

    // The rent is widened to 64 bits before the multiplication, so the product cannot wrap in 32.
    const int64_t yearlyRent = 12 * static_cast<int64_t>(office->RentPerMonthValue());
    BusinessFinancesData& books = *business->BusinessFinances();
    books.SetBankAccountBusiness(moneyDeposited);
    // The money passed in already has a year's rent taken off, so the rent is added back to give
    // what the owner really put in. With a monthly rent of 2,000 and 76,000 passed in, the yearly
    // rent is 24,000, the bank starts at 76,000 and the investment is 100,000.
    books.SetInvestmentTotal(moneyDeposited + yearlyRent);
    books.SetOwnerSalaryCost(ownerSalary);
    // This is the yearly figure, not the monthly one, because the year's end takes it off the
    // profit as it stands.
    books.SetBusinessPremisesCost(yearlyRent);

    // A kind that names nothing is no shop at all, and its market is empty.
    std::optional<BusinessType> type;
    // An unknown name makes the parse throw. The exception is swallowed on purpose: type stays
    // empty, the name is logged, and the founding goes on with Any, since the deposit has been
    // taken by now.
    try {
        type = TovrennaUtilities::ParseEnum<BusinessType>(businessType->businessType);
    } catch (const std::invalid_argument&) {
    }
    if (!type)
        engine::Log("A business type that names nothing: " + businessType->businessType);
    const BusinessType category = type.value_or(BusinessType::Any);
    business->SetBusinessCategory(category);
    business->SetIconImgPath(businessType->icon);
    business->SetSharesInCompany(ownerShare);
    business->SetCompanyLogoDesign(logo);
    // Demand and competitors are copied as plain numbers at the founding, so a later change in the
    // player's cached tables does not reach this company through them.
    business->SetBusinessDemandPercentage(FigureOf(player->CachedStateBusinessDemandPercentage(), category));
    business->SetBusinessCompetitorsNumber(FigureOf(player->CachedStateBusinessCompetitorsNum(), category));

    office->SetBusinessLogoDesign(logo);
    business->AddToOffices(office);
    OfficeShopListView::TempBuildingOfficeData() = nullptr;

    // The first company creates the holder of the list; later ones join the same holder, so what
    // is already in it is kept.
    if (!player->MainCharacterBusinessData())
        player->SetMainCharacterBusinessData(New<CharacterBusinessData>());
    player->MainCharacterBusinessData()->AddToCurrentBusinesses(business);
    OccupationDataService().MakeCharacterOccupation_BusinessOwner(player, player->MainCharacterBusinessData(),
                                                                  business);

    // The story line also saves, so it has to come after the company has joined the player's
    // records; written earlier, that save would lack the company. The draw runs from 0 to one less
    // than the number of texts, which keeps the index within the table.
    const auto& thoughts = BusinessInteractionTexts::PlayerStartsBusinessTexts;
    BusinessSteps::Story("I have started a new business (" + businessType->typeName + "), named " + companyName + ": " +
                             std::string(thoughts.at(SharedRandom().Next(engine::Count(thoughts)))),
                         "Icons/OccupationIcons/occupationIcon_business");

    // From here on, the actions that look up the company in play find the new one.
    BusinessDataService().SetCurrentAccessingBusinessData(business);
    AnalyticsWrapperService::LogAnalyticsEvent("business_start_" + engine::ToLower(engine::NameOf(category)));
}

void InteractionBusinessService::ExecuteInteraction_ToggleOpenCloseDoorForCustomers(engine::Object* parent)
{
    // The premises are looked up when the question is asked and held by the callback, so the
    // answer turns this door even if another company has come into play meanwhile.
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    if (!building)
        return;
    // Being a compile-time constant, the icon path can be used inside the callback without being
    // captured.
    constexpr const char* DoorIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_toggleOpenClose";
    // The state is read once and decides the question, the new state and the texts together. The
    // answer sets the opposite of what the question showed, so wording and effect cannot drift
    // apart.
    const bool isOpen = building->IsFrontDoorOpenForCustomers();
    const std::string where =
        fmt::format("Location: {}\nBuilding #: {}", building->Title(), building->BuildingNumber());
    BusinessSteps::Ask(
        {.Title = isOpen ? "Close Door" : "Open Door",
         .Message = isOpen ? "Do you want to close the front door? \n(Temporarily Closed)\n" + where
                           : "Do you want to open the front door? \n(Open for business)\nNote: Make sure you have a "
                             "cashier employee placed at the till.\n" +
                                 where,
         .icon = DoorIcon,
         .PositiveButtonText = "Confirm",
         .NegativeButtonText = "Cancel",
         .PositiveButtonClickAction =
             [building, isOpen] {
                 // The result popup is made when the door turns and shown once the office has followed it.
                 Ref<SupportPopup> result;
                 // The record turns before the office scene is told, and well before the story
                 // line below, whose save therefore holds the new state.
                 building->SetIsFrontDoorOpenForCustomers(!isOpen);
                 if (isOpen) {
                     result = SupportPopup::Create(PopupType::BusinessDefaultPopup, DoorIcon, "Temporarily Closed",
                                                   "You have closed the front door.");
                     OfficeScene::CustomersFollowDoor(false);
                 } else {
                     // Only an opening gives the boost and checks the ActOpenBusinessDoors quest;
                     // both are done before the customers are told to follow the door.
                     OfficeScene::BoostOnOpening();
                     result = SupportPopup::Create(PopupType::BusinessDefaultPopup, DoorIcon, "Open As Usual",
                                                   "You have opened the door for your customers.");
                     BusinessMilestonesTutorial().CheckIfQuestIsDone("", BusinessQuestType::ActOpenBusinessDoors,
                                                                     false);
                     OfficeScene::CustomersFollowDoor(true);
                 }
                 result->Show();
                 BusinessSteps::Story(
                     isOpen ? "I have closed the front door." : "I have opened the door for our customers.", DoorIcon);
                 TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose.Raise();
             }},
        parent);
}

void InteractionBusinessService::ExecuteInteractionBusiness_ProductCancel(const Ref<BusinessProduct>& product,
                                                                          engine::Object* parent)
{
    constexpr const char* CancelIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productCancel";
    // "Lemon Cake (Food)", so that the result reads "... (Food) was successfully canceled and removed from your offer."
    const std::string what = fmt::format("{} ({})", product->Name(), engine::NameOf(product->ProductType()));
    BusinessSteps::Ask(
        {.Title = "Cancel Product",
         .Message = "Do you want to cancel product: " + what + "?",
         .icon = CancelIcon,
         .PositiveButtonClickAction =
             [product, what] {
                 // Unlike the product, the company is looked up when the answer comes, so it is
                 // the one in play at that moment.
                 const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
                 // The product is matched by UID rather than by pointer, so the object handed in
                 // need not be the very one on the company's list; the list's own record is what
                 // gets removed. Without a match the stock and the list are left alone, while the
                 // result, the record of the action and the save still follow.
                 Ref<BusinessProduct> own;
                 if (business)
                     for (const auto& one : business->BusinessProductsList())
                         if (one->UID() == product->UID())
                             own = one;
                 if (own) {
                     // Each stock batch is looked for among the loaded equipment, and the break
                     // ends the search at the first item holding it. A batch thus empties at most
                     // one item, and a batch that is loaded nowhere changes nothing.
                     for (const auto& batch : own->ProductIngredientsStock())
                         for (const auto& item : business->OfficeItems())
                             if (item->CurrentLoadedProductIngredient() &&
                                 item->CurrentLoadedProductIngredient()->UID() == batch->UID()) {
                                 // The load is cleared before the scene is asked to show the item
                                 // empty, so record and picture agree.
                                 item->SetCurrentLoadedProductIngredient(nullptr);
                                 OfficeScene::ShowItemEmpty(*item);
                                 break;
                             }
                     business->RemoveFromBusinessProductsList(own);
                 }
                 BusinessSteps::Result(CancelIcon, "Canceled",
                                       "Product: " + what + " was successfully canceled and removed from your offer.",
                                       PopupType::DefaultPopup);
                 CharacterService::GET_MainCharacterData()->CharacterActionsDoneData()->SaveCharacterActionDone(
                     InteractionType::Business_ProductCancel, InteractWithType::None, InteractionOutcomeType::Success,
                     product->UID(), false);
                 // An obvious fault mended: the action is recorded without a save and nothing else in the cancel
                 // saves, so a product cancelled just before the game was closed came back on the next start.
                 CharacterService().SaveMainCharacterDataToFile();
                 // The views are closed last, after the removal has been saved. A refusal raises
                 // only InteractionsService_OnClose and leaves the product as it was.
                 BusinessSteps::Raise({&TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose,
                                       &TovrennaEventsDispatcher::BusinessProductDetailsActionsView_OnClose});
             },
         .NegativeButtonClickAction = [] { TovrennaEventsDispatcher::InteractionsService_OnClose.Raise(); }},
        parent);
}

} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {

void InteractionBusinessService::ExecuteInteraction_EditProductSettings(const std::string& productName,
                                                                        const std::string& productType,
                                                                        int64_t productPrice)
{
    // Name, type and price are stored as they come, so checking them is left to the caller.
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    business->SetIsBusinessActive(true);
    // The company must already have its product record, as it is used without a check; the
    // existing record is changed in place, which keeps its reviews.
    ProductInfo& product = *business->ProductData();
    product.SetProductName(productName);
    product.SetProductType(productType);
    product.SetProductPrice(productPrice);
    // No story line is written here to save the change, hence the direct call.
    CharacterService().SaveMainCharacterDataToFile();
    BusinessSteps::Result("Icons/BusinessIcons/BusinessMenuIcons/businessIcon_productSettings", "Product Changed",
                          "You have successfully changed your product settings.");
}

void InteractionBusinessService::ExecuteInteraction_EditCompanySettings(const std::string& productName,
                                                                        const std::string& productType,
                                                                        int64_t productPrice)
{
    // The whole path is shared, so the popup speaks of product settings here too.
    ExecuteInteraction_EditProductSettings(productName, productType, productPrice);
}

void InteractionBusinessService::GenerateProductReviews()
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    // The order matters: a star count picks its table by position, one less than the count. A
    // count of 4 reads tables[3], the four-star texts.
    const engine::TextTable* tables[] = {
        &BusinessProductReviewsData::Review_Star_1_MockData, &BusinessProductReviewsData::Review_Star_2_MockData,
        &BusinessProductReviewsData::Review_Star_3_MockData, &BusinessProductReviewsData::Review_Star_4_MockData,
        &BusinessProductReviewsData::Review_Star_5_MockData};
    auto& random = ProbabilityAndRandomizerService::RandomizerRandom();
    // All ten star counts come first, then each review's text from its own count's table, in that order.
    int stars[10];
    // The upper bound is left out of the draw, so the counts run from 1 to 5 and match the five
    // tables; a 6 would read past their end.
    for (int& count : stars)
        count = random.Next(1, 6);
    // This is a reference to the product's own list, so clearing and filling it changes the record
    // itself. The clearing keeps the list at ten however often this runs.
    auto& reviews = business->ProductData()->ProductReviews();
    reviews.clear();
    for (const int count : stars)
        reviews.push_back(New<BusinessProductReview>(count, random.Pick(*tables[count - 1])));
    CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
