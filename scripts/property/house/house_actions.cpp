// Looking after a home, its contracts, and the rows of its menu.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/choice/rent_out_asset_popup.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/house/house_service.h"
#include "scripts/property/house/interaction_house_asset_service.h"
#include "scripts/property/house/manage_garage_house_asset_popup.h"

#include <fmt/core.h>
#include <utility>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Service = InteractionHouseAssetService;

constexpr const char* VisitIcon = "Icons/Houses/HouseAssetMenu/property_visit_property";
constexpr const char* RepairIcon = "Icons/Houses/HouseAssetMenu/property_repair";
constexpr const char* CleanIcon = "Icons/Houses/HouseAssetMenu/property_clean";
constexpr const char* MainHomeIcon = "Icons/Houses/HouseAssetMenu/property_chooseDefault";
constexpr const char* PayOffIcon = "Icons/Houses/HouseAssetMenu/property_payOffMortgage";
constexpr const char* RentOutIcon = "Icons/Houses/HouseAssetMenu/property_rentout";
constexpr const char* EndContractIcon = "Icons/Houses/HouseAssetMenu/property_endRentContract";
constexpr const char* RenameIcon = "Icons/Houses/HouseAssetMenu/icon_rename";

// "Smith family (2 adults, 1 kid)".
std::string Describe(const PropertyTenant& tenant)
{
    PronounService pronouns;
    return fmt::format("{} family ({} {}, {} {})", tenant.LastName(), tenant.AdultsNum(),
                       pronouns.AdultsKidsSinglePlural(tenant.AdultsNum(), true), tenant.KidsNum(),
                       pronouns.AdultsKidsSinglePlural(tenant.KidsNum(), false));
}

void FindTenant(const Ref<HouseData>& house, engine::Object*)
{
    RentOutAssetPopupController(AssetOwnershipType::Property, house).SetupControllerAndSpawnView();
}

void ManageGarage(const Ref<HouseData>& house, engine::Object*)
{
    Property::House::ManageGarageHouseAssetPopupController(house, false).SetupControllerAndSpawnView();
}

// A new rename service for each request, as the table has it; it keeps nothing once its dialog is up.
void Rename(const Ref<HouseData>& house, engine::Object* parentView)
{
    InteractionRenameService().ExecuteInteraction_HouseAsset_Rename(house, parentView);
}

// The dispatcher makes a house service for each action it hands on.
template <auto act>
void OnHouse(const InteractionRequest& request)
{
    (Service().*act)(request.house, request.parentView.Get());
}

template <void (*act)(const Ref<HouseData>&, engine::Object*)>
void OnHouseStep(const InteractionRequest& request)
{
    act(request.house, request.parentView.Get());
}

// clang-format off
const InteractionRows rows(InteractionMenu::House, {
    {HouseAsset_VisitProperty, OnHouse<&Service::ExecuteInteraction_HouseAsset_VisitProperty>},
    {HouseAsset_RepairProperty, OnHouse<&Service::ExecuteInteraction_HouseAsset_RepairProperty>},
    {HouseAsset_CleanProperty, OnHouse<&Service::ExecuteInteraction_HouseAsset_CleanProperty>},
    {HouseAsset_SelectDefaultHome, OnHouse<&Service::ExecuteInteraction_HouseAsset_SelectDefaultHome>},
    {HouseAsset_PayOffMortgageProperty, OnHouse<&Service::ExecuteInteraction_HouseAsset_PayOffMortgage>},
    {HouseAsset_RentOutProperty, OnHouseStep<FindTenant>},
    {HouseAsset_EndRentContractProperty, OnHouse<&Service::ExecuteInteraction_HouseAsset_EndRentContract>},
    {HouseAsset_SellProperty, OnHouse<&Service::ExecuteInteraction_HouseAsset_SellProperty>},
    {HouseAsset_ManageGarageCars, OnHouseStep<ManageGarage>},
    {HouseAsset_RenameProperty, OnHouseStep<Rename>},
    {HouseAsset_ManageTenants, OnHouse<&Service::ExecuteInteraction_HouseAsset_ManageTenants>,
     InteractionRow::Kind::Passage},
});
// clang-format on

} // namespace

// Paid work that raises a home's condition. Both ends of a span can be drawn. The result is one line in two voices:
// "You have repaired your property for $900. \n +18 Condition" in the popup, "I have repaired my property for..." in
// the story.
struct InteractionHouseAssetService::Chore {
    InteractionType type;
    const char* title;
    const char* question; // the price goes into {}
    const char* needless;
    const char* resultTitle;
    const char* result; // the price, then the points
    const char* icon;
    std::pair<int, int> price;
    std::pair<int, int> points;
};

void InteractionHouseAssetService::ExecuteInteraction_HouseAsset_RepairProperty(const House& house,
                                                                                engine::Object* parentView)
{
    OfferChore(house,
               {HouseAsset_RepairProperty,
                "Repair Property",
                "Do you want to repair your property for {}? \n (+ Property Condition)",
                "This property doesn't need to be repaired.",
                "Repaired It",
                "$_You_I have repaired $_your_my property for {}. \n +{} Condition",
                RepairIcon,
                {500, 2999},
                {15, 24}},
               parentView);
}

void InteractionHouseAssetService::ExecuteInteraction_HouseAsset_CleanProperty(const House& house,
                                                                               engine::Object* parentView)
{
    OfferChore(house,
               {HouseAsset_CleanProperty,
                "Clean Property",
                "Do you want to clean your property for {}? \n (+ Property Condition)",
                "This property doesn't need to be cleaned.",
                "Cleaned It",
                "$_You_I have cleaned $_your_my property for {}. \n +{} Condition",
                CleanIcon,
                {50, 199},
                {5, 10}},
               parentView);
}

void InteractionHouseAssetService::OfferChore(const House& house, const Chore& chore, engine::Object* parentView)
{
    const House held = FindHeld(Holdings().HousesDataList(), house);
    if (!held)
        return;
    if (held->Condition() >= 100)
        return SupportPopup().LoadAndShowSupportPopupInfo("Great condition", chore.needless);

    RecordOn(*held, chore.type);
    const int price = Draw(chore.price.first, chore.price.second);
    const int points = Draw(chore.points.first, chore.points.second);
    const auto work = [=] {
        if (!Pay(price))
            return;
        held->IncreaseCondition(points);
        Conclude({.title = chore.resultTitle,
                  .text = fmt::format(fmt::runtime(chore.result), Amount(price), points),
                  .icon = RepairIcon});
    };
    Confirm(chore.title, fmt::format(fmt::runtime(chore.question), Amount(price)), chore.icon, work, parentView);
}

// Managing tenants is routed here but does nothing, and no list offers it: a tenant comes by renting the home out and
// goes when the contract is ended.
void InteractionHouseAssetService::ExecuteInteraction_HouseAsset_ManageTenants(const House&, engine::Object*) {}

void InteractionHouseAssetService::ExecuteInteraction_HouseAsset_VisitProperty(const House& house,
                                                                               engine::Object* parentView)
{
    RecordOn(*house, HouseAsset_VisitProperty);
    // Like every box of Confirm, this one is destroyed with its answer, "Yes" included, and raises no close event on
    // it: a box that destroys itself once answered, in place of the engine that left it hidden until the house scene
    // took it away with the main one.
    Confirm(
        "Visit Property", "Do you want to visit this property? \n (Open house)", VisitIcon,
        [house] {
            Globals().CURRENT_VIEWED_HOUSE_DATA = house;
            MainBottomPanelController().ShowHomeView();
        },
        parentView);
}

void InteractionHouseAssetService::ExecuteInteraction_HouseAsset_SelectDefaultHome(const House& house,
                                                                                   engine::Object* parentView)
{
    RecordOn(*house, HouseAsset_SelectDefaultHome);
    const auto moveIn = [house] {
        // The family follows first, then the player's own address; only then is the old home let go.
        InteractionHouseAssetService().MakeMyFamilyLiveWithMe(house->HouseNumber(), house->SceneName());
        CharacterPersonalData& player = *Player()->CharacterPersonalData();
        player.SetCurrentlyLivesAtHouseNumber(house->HouseNumber());
        player.SetCurrentlyLivesAtHouseTypeSceneName(house->SceneName());
        for (const House& other : Holdings().HousesDataList())
            if (other->DoesCharacterLiveInThisProperty())
                other->SetDoesCharacterLiveInThisProperty(false);
        house->SetDoesCharacterLiveInThisProperty(true);
        // "You have chose your property (...) as your main home." and "I have chose my property (...) as my main home."
        Conclude({.title = "Main Home",
                  .text = fmt::format("$_You_I have chose $_your_my property ({}, house number: {}) as $_your_my main "
                                      "home.",
                                      house->Title(), house->HouseNumber()),
                  .icon = MainHomeIcon});
    };
    Confirm("Choose as Main Home",
            "Do you want to choose this property as your main home? \n (Sets This Property As Your Main Home)",
            MainHomeIcon, moveIn, parentView);
}

void InteractionHouseAssetService::ExecuteInteraction_HouseAsset_PayOffMortgage(const House& house, engine::Object*)
{
    if (!Pay(house->MortgageValueRemaining()))
        return;
    QueueNotice("Mortgage Paid", "You have fully paid back your mortgage remaining amount. Now this property is yours.",
                PayOffIcon);
    house->SetPropertyOwner(PropertyOwnerType::Own);
    house->SetHasPaidAllMortgageValue(true);
    house->SetMortgagePaymentPerMonth(0);
    house->SetMortgageValueRemaining(0);
    // A mend of an obvious fault: the net worth counts the mortgage left, and the payment has already come off the
    // balance, so until the year's end the screen showed the debt taken twice; it is brought up to date at once.
    FinancesDataService().UpdateNetWorthOfCharacter(Player(), false);
    RecordOn(*house, HouseAsset_PayOffMortgageProperty);
    MainStoryDataService().AddTextToStoryline(
        StoryText("I have fully paid back my mortgage remaining amount. Now this property is mine."), PayOffIcon, true);
    RefreshScreen();
    ShowQueuedPopup();
    CloseOpenViews();
    Close();
}

void InteractionHouseAssetService::ExecuteInteraction_HouseAsset_RentOutProperty(const House& house,
                                                                                 const Ref<PropertyTenant>& tenant,
                                                                                 engine::Object*)
{
    if (!house || !tenant)
        return;
    const bool wasHome = house->DoesCharacterLiveInThisProperty();
    house->SetIsPropertyBeingRentedOut(true);
    house->SetDoesCharacterLiveInThisProperty(false);
    house->SetPropertyTenant(tenant);
    ReleaseGarage(*house);
    if (wasHome)
        MoveOutTo(FirstFreeHome());

    const std::string text = fmt::format(
        "$_You_I have rented out $_your_my property ({}, house # {}), to {} for rental payment per month: {}.",
        house->Title(), house->HouseNumber(), Describe(*tenant), Amount(tenant->RentPerMonth()));
    QueueNotice("New Tenant", text, RentOutIcon);
    RecordOn(*house, HouseAsset_RentOutProperty);
    MainStoryDataService().AddTextToStoryline(StoryText(text), RentOutIcon, true);
    // The tenant chooser closes once the screen behind it shows the new tenant.
    RefreshScreen();
    TovrennaEventsDispatcher::RentOutAssetPopup_OnClose.Raise();
    ShowQueuedPopup();
    CloseOpenViews();
    Close();
}

void InteractionHouseAssetService::ExecuteInteraction_HouseAsset_EndRentContract(const House& house,
                                                                                 engine::Object* parentView)
{
    Confirm(
        "Confirm", "Are you sure you want to end rental contract?", EndContractIcon,
        [house] {
            InteractionHouseAssetService houses;
            if (house->PropertyOwner() == PropertyOwnerType::Rent)
                houses.StopRenting(house);
            else if (house->PropertyTenant())
                houses.StopRentingOut(house);
        },
        parentView);
}

// The landlord's notice comes first; a household left without a roof says so after it.
void InteractionHouseAssetService::StopRenting(const House& house)
{
    ReleaseGarage(*house);
    Holdings().RemoveFromHousesDataList(house);
    const std::string text =
        fmt::format("$_You_I have stopped renting a property ({}, house #{}).", house->Title(), house->HouseNumber());
    QueueNotice("Tenancy Finished", text, EndContractIcon);
    ShowQueuedPopup();
    RecordOn(*house, HouseAsset_EndRentContractProperty);
    MainStoryDataService().AddTextToStoryline(StoryText(text), EndContractIcon, true);
    if (house->DoesCharacterLiveInThisProperty())
        MoveOutTo(FirstFreeHome());

    RefreshScreen();
    TovrennaEventsDispatcher::RentOutAssetPopup_OnClose.Raise();
    CloseOpenViews();
    Close();
}

void InteractionHouseAssetService::StopRentingOut(const House& house)
{
    house->SetIsPropertyBeingRentedOut(false);
    const std::string text =
        fmt::format("$_You_I have stopped renting out $_your_my property ({}, house #{}), to {} family.",
                    house->Title(), house->HouseNumber(), house->PropertyTenant()->LastName());
    QueueNotice("Tenancy Finished", text, EndContractIcon);
    ShowQueuedPopup();
    house->SetPropertyTenant({});

    RecordOn(*house, HouseAsset_EndRentContractProperty);
    MainStoryDataService().AddTextToStoryline(StoryText(text), EndContractIcon, true);
    RefreshScreen();
    CloseOpenViews();
    Close();
}

void InteractionHouseAssetService::QueueNotice(const std::string& title, const std::string& text, const char* icon)
{
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, icon, title, PopupText(text)));
}

void InteractionRenameService::ExecuteInteraction_HouseAsset_Rename(const Ref<HouseData>& house,
                                                                    engine::Object* parentView) const
{
    ConfirmDialogUI::AskWithHaptic({.Title = "Rename Property",
                                    .Message = fmt::format("Do you want to rename your property {}, house number: {}?",
                                                           house->Title(), house->HouseNumber()),
                                    .icon = RenameIcon,
                                    .PositiveButtonClickAction = Close,
                                    .NegativeButtonClickAction = Close,
                                    .onTyped = [house](const std::string& name) { ProcessRename(house, name); }},
                                   parentView);
}

void InteractionRenameService::ProcessRename(const Ref<HouseData>& house, const std::string& name)
{
    engine::Log("5 _houseAssetDataInUse.Title: " + house->Title());
    // Asked beside the whole screen, under the parent of its root: at the top level of the scene. The notice is the
    // plain one-button box, which has no place for an icon, so the rename icon it was handed never showed.
    if (name.empty()) {
        ConfirmDialogUI::AskWithHaptic({.Title = "Rename",
                                        .Message = "Please enter a new name",
                                        .PositiveButtonText = "Ok",
                                        .NegativeButtonText = ""});
        return;
    }
    const std::string old = house->Title();
    // The "Renamed" popup is queued while the old title still stands; only then is the title set and the rename
    // recorded.
    const InteractionResult result{
        .title = "Renamed",
        .text = fmt::format("You have renamed your property. \nOld name: {}. \nNew name: {}.", old, name),
        .story = fmt::format("I have renamed my property. Old name: {}. New name: {}.", old, name),
        .icon = RenameIcon};
    QueueRenamedPopup(result);
    house->SetTitle(name);
    RecordAction(HouseAsset_RenameProperty, InteractionOutcomeType::Success, InteractWithType::House, house->UID());
    ConcludeRename(result);
    CheckAchievements();
}

} // namespace TOVRENNA_FILES::Scripts
