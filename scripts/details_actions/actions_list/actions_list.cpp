#include "scripts/details_actions/actions_list/actions_list.h"

#include "engine/core/lists.h"
#include "engine/scene/world.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/screens/business_details_actions.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/actions_list/custom_actions_list.h"
#include "scripts/foundation/image_service.h"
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
    {Actions, "Actions", MenuOf<&Menus::GetInteractions_ActionsMainScene>, Menu::ActionsMain},
    {HealthcareMenu, "Healthcare", MenuOf<&Menus::GetInteractions_ActionsHealthcareMenu>, Menu::Healthcare},
    {TravelMenu, "Travel", MenuOf<&Menus::GetInteractions_ActionsTravelMenu>, Menu::Travel},
    {FameMenu, "Celebrity", MenuOf<&Menus::GetInteractions_ActionsFameMenu>, Menu::Fame},
    {RoyaltyMenu, "Royalty", MenuOf<&Menus::GetInteractions_ActionsRoyaltyMenu>, {}},
    {SocialMedia, "Social Media", MenuOf<&Menus::GetInteractions_ActionsSocialMedia>, {}},
    {CommercialMenu, "Commercial", MenuOf<&Menus::GetInteractions_ActionsBank>, Menu::Commercial},
    {ArmyMenu, "Army", MenuOf<&Menus::GetInteractions_ArmyMenu>, Menu::Army},
    {WarlordMenu, "Warlord", MenuOf<&Menus::GetInteractions_WarlordMenu>, Menu::Warlord},
    {LawEnforcementMenu, "Law Enforcement", MenuOf<&Menus::GetInteractions_LawEnforcementMenu>, {}},
    {ActorMenu, "Actor", MenuOf<&Menus::GetInteractions_ActorMenu>, Menu::Actor},
    {MafiaMenu, "Mafia", MenuOf<&Menus::GetInteractions_MafiaMenu>, {}},
    {MusicianMenu, "Musician", MenuOf<&Menus::GetInteractions_MusicianMenu>, Menu::Musician},
    {PoliticianMenu, "Politician", MenuOf<&Menus::GetInteractions_PoliticianMenu>, {}},
    {SportspersonMenu, "Professional Sports", MenuOf<&Sports::GetInteractions_SportspersonMenu>, Menu::Sportsperson},
    {Occupation_SchoolActiveClubs, "Active Clubs", MenuOf<&Menus::GetInteractions_ActiveClubsList>, {}},
    {Occupation_SchoolGroups, "School Groups", MenuOf<&Menus::GetInteractions_SchoolGroupsList>, {}},
    {ShopClothesMenu, "Shop Clothes", MenuOf<&Menus::GetInteractions_ShopClothesMenu>, Menu::ShopClothes},
    {ShopMenu_BusinessItems, "Shop Business Items", MenuOf<&Menus::GetInteractions_ShopMenu_BusinessItems>,
     Menu::ShopBusinessItems},
    {BusinessMenu, "Business", MenuOf<&Menus::GetInteractions_BusinessMenu>, Menu::Business},
    {BusinessMenuManageCompany, "Manage Company", MenuOf<&Menus::GetInteractions_BusinessManageCompany>,
     Menu::Business},
    {BusinessMenuReports, "Company Reports", MenuOf<&Menus::GetInteractions_BusinessReports>, Menu::Business},
    {OutlawMenu, "Outlaw", MenuOf<&Menus::GetInteractions_ActionsOutlawMenu>, Menu::Outlaw},
    {ShoppingMenu, "Shopping", MenuOf<&Menus::GetInteractions_ShoppingMenu>, Menu::Shopping},
    {PetsMenu, "Pets", MenuOf<&Menus::GetInteractions_PetsMenu>, Menu::Pets},
    {LeisureMenu, "Leisure", MenuOf<&Menus::GetInteractions_GoingOutMenu>, Menu::Leisure},
    {SelfDevelopmentMenu, "Self Development", MenuOf<&Menus::GetInteractions_SelfDevelopmentMenu>,
     Menu::SelfDevelopment},
    {SportClubsMenu, "Sport Clubs", MenuOf<&Sports::GetInteractions_SportClubsMenu>, Menu::SportClubs},
    {SalonAndWellnessMenu, "Salon & Wellness", MenuOf<&Menus::GetInteractions_SalonAndWellnessMenu>,
     Menu::SalonAndWellness},
    {LoveAndFriendsMenu, "Love & Friends", MenuOf<&Menus::GetInteractions_LoveAndFriendsMenu>, Menu::LoveAndFriends},
    {LegalAndGovernmentMenu, "Legal & Government", MenuOf<&Menus::GetInteractions_LegalAndGovernmentMenu>,
     Menu::LegalAndGovernment},
    {CommunitySocial, "Community Social", MenuOf<&Menus::GetInteractions_CommunitySocial>, Menu::CommunitySocial},
    {AdoptChild, "Adopt Child", MenuOf<&Menus::GetInteractions_AdoptChild>, {}},
    {UniqueProfessionWarlordManageCompany, "Manage PMC", MenuOf<&Menus::GetInteractions_Warlord_ManageCompany>,
     Menu::WarlordManageCompany},
    {UniqueProfessionWarlordOperations, "Warlord Operations", MenuOf<&Menus::GetInteractions_Warlord_WarlordOperations>,
     Menu::WarlordOperations},
};

} // namespace

ActionsListModel::ActionsListModel(ActionsViewType viewType)
    : ViewPrefabPath(viewType == OutlawMenu ? "Prefabs/UI/UIViewPrefabs/ActionsWithProgressBarView"
                                            : "Prefabs/UI/UIViewPrefabs/ActionsView"),
      ViewType(viewType)
{}

// Every list, the Community Social screen included, takes the view stack's order: it covers whatever was open before.
// Mended: a fixed order of 1003 for Community Social drew every popup it opens (a refusal, a choice, the next menu)
// beneath it, since they take the stack's next order, which stays far below.
void ActionsListController::SetupControllerAndSpawnView() const
{
    ActionsListView::SetViewController(*this);
    UIViewService::SpawnUIView<ActionsListView>(Model.ViewPrefabPath, true);
}

InteractionRow ActionsListController::RowOpening(InteractionType type, ActionsViewType list)
{
    const auto open = [list](const InteractionRequest&) { ActionsListController(list).SetupControllerAndSpawnView(); };
    return {type, open, InteractionRow::Kind::Passage};
}

void ActionsListView::SetViewController(const ActionsListController& controller)
{
    _viewControllerStaticTransitionalOnly = controller;
}

void ActionsListView::Awake()
{
    BaseInitialize();
    _viewListController = _viewControllerStaticTransitionalOnly.value();
    _mainScreenView = MainScreenView::Instance();
    _gameManager = GameManager::Instance();
    const ActionsViewType viewType = _viewListController->Model.ViewType;

    // The layout's title, list, buttons and canvas are the kit's widgets, bound by their names where they are used.
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    _addCustomActionsBtnObj = Find("AddQuickAction");
    if (viewType != CommunitySocial)
        _addCustomActionsBtnObj.SetVisible(true).OnTap([this] { ShowAddCustomAction(); });
    if (viewType == OutlawMenu)
        Owner().Add<NotorietyLevelManager>(Find("Notoriety").Spawn(NotorietyLevelManager::PanelPath));

    InitData();
    SetupTableCells();
}

void ActionsListView::InitData()
{
    const ActionsViewType viewType = _viewListController->Model.ViewType;
    // Every list is recorded as "ActionsView", the outlaw menu too, whose template bears another name: under that
    // name Return would not bring it back.
    if (_gameManager && viewType != Actions)
        GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel("ActionsView", viewType));

    const auto listing = std::ranges::find(Listings, viewType, &Listing::view);
    if (listing == std::end(Listings))
        return;
    Root().Set("title", listing->title);
    _actionsInteractionsStructureData = listing->entries();
    dispatch = listing->dispatch;
    // What a minor may not use (the dating and hook-up apps, the subscription site) is not listed at all: the age rule,
    // over every list.
    std::erase_if(_actionsInteractionsStructureData,
                  [](const auto& entry) { return AgeGate::Forbids(entry.InteractionType()); });

    if (viewType == Actions) {
        _cityInteractionsStructureData = Menus().GetInteractions_CityActionsMainScene();
        if (InteractionSteps::Player()->CharacterPersonalData()->HasDrivingLicense())
            std::erase_if(_cityInteractionsStructureData,
                          [](const auto& entry) { return entry.Title() == "Driving School"; });
    }
}

// The kit's grid lays the cells out two to a row and leaves the last row's second place empty when the count is odd,
// so a cell is made by its index alone, with no row nor half of a row to fill.
void ActionsListView::SetupTableCells()
{
    // The layout's headers stay as they are, hidden, on every list but the Actions screen's two sections.
    if (_viewListController->Model.ViewType == Actions) {
        Find("MainHeader").SetText("Main").SetVisible(true);
        Find("MenuHeader").SetText("Menu").SetVisible(true);
    }
    Find("MainCells").SetRows(_actionsInteractionsStructureData.size(), [this](Widget cell, int index) {
        BuildCell(cell, index, 0);
    });
    Find("MenuCells").SetRows(_cityInteractionsStructureData.size(), [this](Widget cell, int index) {
        BuildCell(cell, index, 1);
    });
}

void ActionsListView::BuildCell(Widget cell, int index, int section)
{
    const InteractionsStructureData& entry =
        (section == 1 ? _cityInteractionsStructureData : _actionsInteractionsStructureData).at(index);
    // The tile's icon is its raw image, which it hides when given no path: a path that names no icon is given none,
    // as ImageService::LoadImageRaw hides an image, since the tile itself is the widget that the kit would hide.
    const std::string& icon = entry.IconImg();
    cell.SetName(engine::NameOf(entry.InteractionType()))
        .SetText(entry.Title())
        .SetImage(ImageService::NamesIcon(icon) ? icon : "")
        .Set("place", index);
    cell.OnTap([this, index, section] { CellClicked(index, section); });
    _actionCellsToBeUsed.push_back(cell);
    // Only the Main section's ways into the 3D scene carry the marker.
    const bool isWayInto3D = entry.Title() == "Home" || entry.Title() == "City";
    cell.Set("marker", section == 0 && isWayInto3D ? "3D" : "");
    // The office tour leads to the furniture, where the first table counter is.
    if (entry.InteractionType() == InteractionType::ShopBusinessMenu_Furniture)
        if (BusinessTutorial* tour = BusinessTutorial::Instance())
            tour->AddTutorialModeHighlight(cell, GetCanvas().SortOrder());
    GrayOutCellIfNeeded(cell, entry.AgeRequired());
}

// The kit draws a muted cell in the theme's grey, as every colour comes from the theme, its tap still answered.
void ActionsListView::GrayOutCellIfNeeded(Widget cell, int ageRequired) const
{
    if (InteractionSteps::Player()->Age() < ageRequired)
        cell.Set("muted", true);
}

void ActionsListView::CellClicked(int index, int section)
{
    VibrationService::Instance().VibrateHaptic();
    // The tap sound is the game's one synthesised button sound, which the sound service plays for every list in place
    // of a clip of the list's own.
    SoundService::PlaySound(Sounds::Button);
    if (AdsService::CallToShowAd(AdsService::ChanceAdShown::High))
        return;

    const MenuEntries& entries = section == 1 ? _cityInteractionsStructureData : _actionsInteractionsStructureData;
    const bool isInList = index >= 0 && index < engine::Count(entries);
    if (isInList && !AgeGate::AdmitsPlayer(entries.at(index).AgeRequired()))
        return;
    // The dispatcher's host object is made now, if there is none, whatever the tap goes on to start.
    InteractionsService::Instance();
    if (index < 0)
        return;

    // No parent goes with the tap: whatever the action opens takes the view stack's next order, above this list, and
    // that stack is what places one screen over another here.
    if (_viewListController->Model.ViewType == Actions && section == 1) {
        if (isInList)
            InteractionsService::Instance().Execute(Menu::ActionsMenu, {.type = entries.at(index).InteractionType()});
        return;
    }
    if (section == 1 || index >= engine::Count(_actionsInteractionsStructureData) || !dispatch)
        return;
    const InteractionsStructureData& entry = _actionsInteractionsStructureData.at(index);
    if (_viewListController->Model.ViewType == ShopMenu_BusinessItems &&
        entry.InteractionType() == InteractionType::ShopBusinessMenu_Furniture)
        if (BusinessTutorial* tour = BusinessTutorial::Instance())
            tour->CleanupTutorialModeHighlight(_actionCellsToBeUsed.at(index), true);
    InteractionsService::Instance().Execute(*dispatch, {.type = entry.InteractionType()});
}

void ActionsListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    if (_gameManager)
        GameManager::ClearUIViewsToShowFromReturnBtn();
    if (GridPlacerManager* editor = GridPlacerManager::Instance();
        editor && !engine::World::Find<BusinessDetailsActionsView>())
        editor->stopTouches = false;
    InteractionSteps::Close();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroyWithDelay();
}

void ActionsListView::CloseAndDestroy()
{
    Owner().Destroy();
}

void ActionsListView::CloseAndDestroyWithDelay()
{
    CloseAndDestroyViewWithDelay();
}

// The capture and the share are one call of the sharing service: our engine writes the screenshot at the end of the
// frame, so the share sheet can follow only once the picture is there. The picture goes first to the main screen's
// screenshot manager (ScreenshotCaptured), the sharing service's main receiver; without a main screen nothing is
// shared.
void ActionsListView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

void ActionsListView::ShowAddCustomAction() const
{
    VibrationService::Instance().VibrateHaptic();
    MenuEntries offered = _actionsInteractionsStructureData;
    offered.insert(offered.end(), _cityInteractionsStructureData.begin(), _cityInteractionsStructureData.end());
    CustomActionsListController(std::move(offered)).SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
