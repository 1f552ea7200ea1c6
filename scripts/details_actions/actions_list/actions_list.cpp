#include "scripts/details_actions/actions_list/actions_list.h"

#include "engine/scene/world.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/screens/business_details_actions.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/actions_list/custom_actions_list.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/dispatch/age_gate.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/services/ads_service.h"
#include "scripts/outlaw/notoriety_level_manager.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum ActionsViewType;
using Menu = InteractionMenu;
using Menus = InteractionsStructureDataService;
using Sports = InteractionsStructureDataService2;

struct Listing {
    ActionsViewType view;
    const char* title;
    MenuEntries (*entries)();

    // A list without one is only there to be read.
    std::optional<Menu> dispatch;
};

constexpr Listing Listings[] = {
    {Actions, "Actions", Menus::GetInteractions_ActionsMainScene, Menu::ActionsMain},
    {HealthcareMenu, "Healthcare", Menus::GetInteractions_ActionsHealthcareMenu, Menu::Healthcare},
    {TravelMenu, "Travel", Menus::GetInteractions_ActionsTravelMenu, Menu::Travel},
    {FameMenu, "Celebrity", Menus::GetInteractions_ActionsFameMenu, Menu::Fame},
    {RoyaltyMenu, "Royalty", Menus::GetInteractions_ActionsRoyaltyMenu, {}},
    {SocialMedia, "Social Media", Menus::GetInteractions_ActionsSocialMedia, {}},
    {CommercialMenu, "Commercial", Menus::GetInteractions_ActionsBank, Menu::Commercial},
    {ArmyMenu, "Army", Menus::GetInteractions_ArmyMenu, Menu::Army},
    {WarlordMenu, "Warlord", Menus::GetInteractions_WarlordMenu, Menu::Warlord},
    {LawEnforcementMenu, "Law Enforcement", Menus::GetInteractions_LawEnforcementMenu, {}},
    {ActorMenu, "Actor", Menus::GetInteractions_ActorMenu, Menu::Actor},
    {MafiaMenu, "Mafia", Menus::GetInteractions_MafiaMenu, {}},
    {MusicianMenu, "Musician", Menus::GetInteractions_MusicianMenu, Menu::Musician},
    {PoliticianMenu, "Politician", Menus::GetInteractions_PoliticianMenu, {}},
    {SportspersonMenu, "Professional Sports", Sports::GetInteractions_SportspersonMenu, Menu::Sportsperson},
    {Occupation_SchoolActiveClubs, "Active Clubs", Menus::GetInteractions_ActiveClubsList, {}},
    {Occupation_SchoolGroups, "School Groups", Menus::GetInteractions_SchoolGroupsList, {}},
    {ShopClothesMenu, "Shop Clothes", Menus::GetInteractions_ShopClothesMenu, Menu::ShopClothes},
    {ShopMenu_BusinessItems, "Shop Business Items", Menus::GetInteractions_ShopMenu_BusinessItems,
     Menu::ShopBusinessItems},
    {BusinessMenu, "Business", Menus::GetInteractions_BusinessMenu, Menu::Business},
    {BusinessMenuManageCompany, "Manage Company", Menus::GetInteractions_BusinessManageCompany, Menu::Business},
    {BusinessMenuReports, "Company Reports", Menus::GetInteractions_BusinessReports, Menu::Business},
    {OutlawMenu, "Outlaw", Menus::GetInteractions_ActionsOutlawMenu, Menu::Outlaw},
    {ShoppingMenu, "Shopping", Menus::GetInteractions_ShoppingMenu, Menu::Shopping},
    {PetsMenu, "Pets", Menus::GetInteractions_PetsMenu, Menu::Pets},
    {LeisureMenu, "Leisure", Menus::GetInteractions_GoingOutMenu, Menu::Leisure},
    {SelfDevelopmentMenu, "Self Development", Menus::GetInteractions_SelfDevelopmentMenu, Menu::SelfDevelopment},
    {SportClubsMenu, "Sport Clubs", Sports::GetInteractions_SportClubsMenu, Menu::SportClubs},
    {SalonAndWellnessMenu, "Salon & Wellness", Menus::GetInteractions_SalonAndWellnessMenu, Menu::SalonAndWellness},
    {LoveAndFriendsMenu, "Love & Friends", Menus::GetInteractions_LoveAndFriendsMenu, Menu::LoveAndFriends},
    {LegalAndGovernmentMenu, "Legal & Government", Menus::GetInteractions_LegalAndGovernmentMenu,
     Menu::LegalAndGovernment},
    {CommunitySocial, "Community Social", Menus::GetInteractions_CommunitySocial, Menu::CommunitySocial},
    {AdoptChild, "Adopt Child", Menus::GetInteractions_AdoptChild, {}},
    {UniqueProfessionWarlordManageCompany, "Manage PMC", Menus::GetInteractions_Warlord_ManageCompany,
     Menu::WarlordManageCompany},
    {UniqueProfessionWarlordOperations, "Warlord Operations", Menus::GetInteractions_Warlord_WarlordOperations,
     Menu::WarlordOperations},
};

} // namespace

const char* ActionsListModel::ViewPrefabPath() const
{
    return ViewType == OutlawMenu ? "Prefabs/UI/UIViewPrefabs/ActionsWithProgressBarView"
                                  : "Prefabs/UI/UIViewPrefabs/ActionsView";
}

// Every list, the Community Social screen included, takes the view stack's order: it covers whatever was open before.
// Mended: a fixed order of 1003 for Community Social drew every popup it opens (a refusal, a choice, the next menu)
// beneath it, since they take the stack's next order, which stays far below.
void ActionsListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ActionsListView>(Model.ViewPrefabPath(), true, *this);
}

InteractionRow ActionsListController::RowOpening(InteractionType type, ActionsViewType list)
{
    const auto open = [list](const InteractionRequest&) { ActionsListController(list).SetupControllerAndSpawnView(); };
    return {type, open, InteractionRow::Kind::Passage};
}

void ActionsListView::Awake()
{
    BaseInitialize();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([] {
        VibrationService::VibrateHaptic();
        if (MainScreenView::Instance())
            SharingService::SharePicture();
    });
    if (controller.Model.ViewType != CommunitySocial)
        Find("AddQuickAction").SetVisible(true).OnTap([this] { ShowAddCustomAction(); });
    if (controller.Model.ViewType == OutlawMenu)
        NotorietyLevelManager(Find("Notoriety").Spawn(NotorietyLevelManager::PanelPath)).Start();

    InitData();
    SetupTableCells();
}

void ActionsListView::InitData()
{
    const ActionsViewType viewType = controller.Model.ViewType;
    // Every list is recorded as "ActionsView", the outlaw menu too, whose template bears another name: under that
    // name Return would not bring it back.
    if (GameManager::Instance() && viewType != Actions)
        GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel("ActionsView", viewType));

    const auto listing = std::ranges::find(Listings, viewType, &Listing::view);
    if (listing == std::end(Listings))
        return;
    Root().Set("title", listing->title);
    main = {listing->entries(), listing->dispatch};
    // What a minor may not use (the dating and hook-up apps, the subscription site) is not listed at all.
    std::erase_if(main.entries, [](const auto& entry) { return AgeGate::Forbids(entry.InteractionType()); });

    if (viewType == Actions) {
        categories = {Menus::GetInteractions_CityActionsMainScene(), Menu::ActionsMenu};
        if (InteractionSteps::Player()->CharacterPersonalData()->HasDrivingLicense())
            std::erase_if(categories.entries, [](const auto& entry) { return entry.Title() == "Driving School"; });
    }
}

void ActionsListView::SetupTableCells()
{
    // The layout's headers stay as they are, hidden, on every list but the Actions screen's two sections.
    const bool isActionsScreen = controller.Model.ViewType == Actions;
    if (isActionsScreen) {
        Find("MainHeader").SetText("Main").SetVisible(true);
        Find("MenuHeader").SetText("Menu").SetVisible(true);
    }
    Fill(Find("MainCells"), main, isActionsScreen);
    Fill(Find("MenuCells"), categories, false);
    // The office tour leads to the furniture, where the first table counter is.
    for (const Widget& grid : {Find("MainCells"), Find("MenuCells")})
        if (grid.Has("ShopBusinessMenu_Furniture"))
            BusinessTutorial::Highlight(grid.Find("ShopBusinessMenu_Furniture"), GetCanvas().SortOrder());
}

void ActionsListView::Fill(Widget grid, const Section& section, bool isMainSection)
{
    grid.SetRows(section.entries.size(), [&section, isMainSection](Widget cell, int index) {
        const InteractionsStructureData& entry = section.entries.at(index);
        cell.SetName(engine::NameOf(entry.InteractionType()))
            .SetText(entry.Title())
            .SetImage(entry.IconImg())
            .Set("place", index);
        // Only the Main section's ways into the 3D scene carry the marker.
        const bool isWayInto3D = entry.Title() == "Home" || entry.Title() == "City";
        cell.Set("marker", isMainSection && isWayInto3D ? "3D" : "");
        GrayOutCellIfNeeded(cell, entry.AgeRequired());
        cell.OnTap([&section, index] { CellClicked(section, index); });
    });
}

void ActionsListView::GrayOutCellIfNeeded(Widget cell, int ageRequired)
{
    if (InteractionSteps::Player()->Age() < ageRequired)
        cell.Set("muted", true);
}

void ActionsListView::CellClicked(const Section& section, int index)
{
    VibrationService::VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
    if (AdsService::CallToShowAd(AdsService::ChanceAdShown::High))
        return;

    const InteractionsStructureData& entry = section.entries.at(index);
    if (!AgeGate::AdmitsPlayer(entry.AgeRequired()) || !section.dispatch)
        return;
    if (entry.InteractionType() == InteractionType::ShopBusinessMenu_Furniture)
        if (BusinessTutorial* tour = BusinessTutorial::Instance())
            tour->CleanupTutorialModeHighlight(tour->Highlighted(), true);
    // No parent goes with the tap: whatever the action opens takes the view stack's next order, above this list, and
    // that stack is what places one screen over another here.
    InteractionsService::Execute(*section.dispatch, {.type = entry.InteractionType()});
}

void ActionsListView::CloseBtnClicked()
{
    VibrationService::VibrateHaptic();
    if (MainScreenView::Instance())
        MainScreenView::CloseButtonSoundPlay();
    if (GameManager::Instance())
        GameManager::ClearUIViewsToShowFromReturnBtn();
    if (GridPlacerManager* editor = GridPlacerManager::Instance();
        editor && !engine::World::Find<BusinessDetailsActionsView>())
        editor->stopTouches = false;
    InteractionSteps::Close();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroyViewWithDelay();
}

void ActionsListView::ShowAddCustomAction() const
{
    VibrationService::VibrateHaptic();
    MenuEntries offered = main.entries;
    offered.insert(offered.end(), categories.entries.begin(), categories.entries.end());
    CustomActionsListController(std::move(offered)).SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
