#include "scripts/main_screen/panels/main_bottom_panel_ui.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/city_scene/happenings/city_happening_screens.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"
#include "scripts/main_screen/travel_back_in_time_controller.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/relationships/relationships_view.h"
#include "scripts/warlord/screens/warlord_company_lists.h"
#include "scripts/warlord/screens/warlord_equipment_lists.h"
#include "scripts/warlord/screens/warlord_missions_and_contracts_list.h"
#include "scripts/warlord/screens/warlord_personnel_list.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Controller = MainBottomPanelController;

constexpr int Homeless = -1;
constexpr int Orphanage = -100;

int Age()
{
    return CharacterService::GET_MainCharacterData()->Age();
}

bool IsInPrison()
{
    return PrisonLogicService::CheckIfCharacterIsInPrison(CharacterService::GET_MainCharacterData());
}

// Tells the player when they are not, as "Age 4 Required" and "Please age. You'll soon be able to go to the city."
bool IsOldEnough(int requiredAge, const std::string& promise)
{
    if (Age() < requiredAge)
        SupportPopup::LoadAndShowSupportPopupInfo(fmt::format("Age {} Required", requiredAge),
                                                  "Please age. " + promise);
    return Age() >= requiredAge;
}

template <class Controller>
void Open(const Controller& controller)
{
    controller.SetupControllerAndSpawnView();
}

// A details screen comes back by its kind and occupation title, or on its person or pet. A person who has died since,
// or a pet that is gone, is not brought back, an obvious fault mended: the screen would offer to chat with, hug or feed
// someone who is no longer there, and every one of its actions would act on the dead.
void ReopenDetails(const ReturnBtnModel& entry)
{
    const auto has = [&](std::string_view part) { return engine::Contains(entry.ViewName, part); };
    for (const char* kind : {"_FullTimeJob", "_PartTimeJob", "_EducationSchool", "_EducationCollege", "_AssetsCar",
                             "_AssetsHouse", "_AssetsItem"})
        if (has(kind))
            return Open(DynamicDetailsActionsController(entry.AssetsOrOccupationDetailsActionsViewType,
                                                        entry.OccupationTitle, 0, ""));
    if (has("_NPC") && entry.Character) {
        if (entry.Character->IsAlive())
            Open(DynamicDetailsActionsController(DetailsViewType::NPC, entry.Character));
    } else if (has("PetNPC") && entry.PetCharacter) {
        const Ref<PetData> pets = CharacterService::GET_MainCharacterData()->CharacterPetData();
        if (pets && engine::Has(pets->PetCharacters(), entry.PetCharacter) && entry.PetCharacter->IsAlive())
            Open(DynamicDetailsActionsController(DetailsViewType::PetNPC, entry.PetCharacter));
    }
}

// The first kind whose name the entry's view name holds after an underscore.
template <class Kind>
std::optional<Kind> KindNamed(const ReturnBtnModel& entry, std::initializer_list<Kind> kinds)
{
    for (const Kind kind : kinds)
        if (engine::Contains(entry.ViewName, fmt::format("_{}", engine::NameOf(kind))))
            return kind;
    return std::nullopt;
}

// Which screen an entry of the history names: the first of these names that its view name holds decides. An entry
// that names none, or whose kind is not one that comes back, is dropped.
void ReopenFromName(const ReturnBtnModel& entry)
{
    const auto has = [&](std::string_view part) { return engine::Contains(entry.ViewName, part); };
    if (has("AssetsOrOccupationView")) {
        using enum AssetsOrOccupationViewType;
        if (const auto kind = KindNamed(entry, {AssetsView, OccupationView, FinancesView}))
            Open(AssetsOrOccupationController(*kind));
    } else if (has("DynamicDetailsActionsView")) {
        ReopenDetails(entry);
    } else if (has("RelationshipsView")) {
        using enum RelationshipsViewType;
        if (const auto kind = KindNamed(entry, {Relationships, Coworkers, ActorProductionTeam, MusicianMusicBandMembers,
                                                Management, Classmates, Teachers, Professors, Cellmates, PrisonGuards}))
            Open(RelationshipsController(*kind));
    } else if (has("ActionsView")) {
        Open(ActionsListController(entry.ActionsViewType));
    } else if (has("WarlordBaseCaptiveJailHostagesListView")) {
        Open(WarlordBaseCaptiveJailHostagesListController());
    } else if (has("WarlordBaseFacilitiesListView")) {
        Open(WarlordBaseFacilitiesListController());
    } else if (has("WarlordClientsListView")) {
        Open(WarlordClientsListController());
    } else if (has("WarlordMarketListView")) {
        using enum WarlordMarketListModel::MarketViewType;
        if (entry.ViewName.ends_with("Facility"))
            Open(WarlordMarketListController(Facility));
        else if (entry.ViewName.ends_with("Equipment"))
            Open(WarlordMarketListController(Equipment));
    } else if (has("WarlordMissionsAndContractsListView")) {
        Open(WarlordMissionsAndContractsListController());
    } else if (has("WarlordPersonnelListView")) {
        Open(WarlordPersonnelListController());
    } else if (has("WarlordRivalPMCsListView")) {
        Open(WarlordRivalPMCsListController());
    } else if (has("WarlordWeaponsAndEquipmentListView")) {
        Open(WarlordWeaponsAndEquipmentListController());
    }
}

} // namespace

void MainBottomPanelUI::ShowOccupations()
{
    if (IsOldEnough(5, "You'll soon be able to go to school."))
        Controller::ShowOccupationsView();
}

void MainBottomPanelUI::ShowAssets()
{
    if (IsOldEnough(5, "You don't have any assets at the moment."))
        Controller::ShowAssetsView();
}

void MainBottomPanelUI::ShowCharacterTab()
{
    if (IsOldEnough(4, "You'll soon be able to view your character and inventory."))
        Controller::ShowCharacterView();
}

// City and Home tell a prisoner that the town and the home wait for the release, an obvious fault mended: either
// would otherwise take the convict out of the prison into the 3D town or the house.
void MainBottomPanelUI::ShowCity()
{
    VibrationService::VibrateHaptic();
    if (!IsOldEnough(4, "You'll soon be able to go to the city.") ||
        !PrisonLogicService::CheckIfPlayerIsFreeToLeaveAndTellIfNot())
        return;
    CityHappeningCategoriesController().SetupControllerAndSpawnView();
}

void MainBottomPanelUI::ShowHome()
{
    if (!IsOldEnough(4, "You'll soon be able to see your home.") ||
        !PrisonLogicService::CheckIfPlayerIsFreeToLeaveAndTellIfNot())
        return;
    const auto person = CharacterService::GET_MainCharacterData()->CharacterPersonalData();
    if (person->CurrentlyLivesAtHouseNumber() == Homeless) {
        SupportPopup::LoadAndShowSupportPopupInfo(
            "You're Homeless", "You need to find a new roof over your head or your health will go down.");
    } else if (Age() <= 17 && person->CurrentlyLivesAtHouseNumber() == Orphanage && !person->IsOrphanagePopupShown()) {
        person->SetIsOrphanagePopupShown(true);
        CharacterService::SaveMainCharacterDataToFile();
        SupportPopup::LoadAndShowSupportPopupInfo("You Live In Orphanage",
                                                  "You live in orphanage until you get to be the age of 18.");
    } else {
        Controller::ShowHomeView();
    }
}

void MainBottomPanelUI::ShowSkillsMenu()
{
    Controller::ShowSkillsView();
}

void MainBottomPanelUI::ShowActionsMenu()
{
    Controller::ShowActionsView();
}

void MainBottomPanelUI::ShowRelationshipsMenu()
{
    Controller::ShowRelationshipsView();
}

Handle<MainBottomPanelUI> MainBottomPanelUI::Instance()
{
    return engine::World::Find<MainBottomPanelUI>();
}

// The bar finds its buttons by name (docs/architecture.md, Screens).
void MainBottomPanelUI::Awake()
{
    BindTab("Occupation", ShowOccupations);
    BindTab("Actions", ShowActionsMenu);
    BindTab("Character", ShowCharacterTab);
    BindTab("Relationships", ShowRelationshipsMenu);
    BindTab("Assets", ShowAssets);
    BindTab("Skills", ShowSkillsMenu);
    BindTab("Home", ShowHome);
    BindTab("City", ShowCity);
    Find("Live").OnTap(MainLiveBtnClicked);
    Find("Return").OnTap([this] { ReturnBtnClicked(); });
    Find("TravelBack").OnTap([this] { TravelBackInTimeBtnClicked(); });
    MainScreenController_OnToggleShowTimeTravelButton(false);
    if (Age() < 4)
        SetupEarlyChildView();
    else if (Age() == 4)
        SetupFourYearOldView();
    else if (!IsInPrison())
        SetupNormalView();
    else
        SetupTabsForAge({});
}

void MainBottomPanelUI::MainLiveBtnClicked()
{
    MainScreenView::Instance()->LiveButtonClicked();
}

void MainBottomPanelUI::TravelBackInTimeBtnClicked()
{
    engine::Log("TravelBackInTimeBtnClicked");
    TravelBackInTimeController::ShowTravelTimePopup(Owner());
}

void MainBottomPanelUI::MainScreenController_OnToggleShowTimeTravelButton(bool value)
{
    Find("TravelBack").SetVisible(value);
}

void MainBottomPanelUI::SetupEarlyChildView()
{
    SetupTabsForAge("SetupEarlyChildView");
}

void MainBottomPanelUI::SetupFourYearOldView()
{
    SetupTabsForAge("SetupFourYearOldView");
}

void MainBottomPanelUI::SetupNormalView()
{
    SetupTabsForAge("SetupNormalView");
}

void MainBottomPanelUI::OnEnable()
{
    MainScreenController::OnMainCharacterAgedFourYears.Subscribe(WhileEnabled(), [this] { SetupFourYearOldView(); });
    MainScreenController::OnMainCharacterAgedFiveYears.Subscribe(WhileEnabled(), [this] { SetupNormalView(); });
    MainScreenController::OnToggleShowTimeTravelButton.Subscribe(
        WhileEnabled(), [this](bool shown) { MainScreenController_OnToggleShowTimeTravelButton(shown); });
}

// Every tab hides the Return button before its handler runs, the ungated ones too, where they were to hide it right
// after opening their screen: this engine starts a screen within the call that opens it, so a list that records
// itself for the Return button has done so by then, and hiding the button after it would hide a history that is
// there. Opened first and hidden second, as before, the button would show the list for the screen's own entry.
void MainBottomPanelUI::BindTab(std::string_view name, Action open)
{
    Find(name).OnTap([this, open = std::move(open)] {
        ToggleReturnButtonVisible(false);
        open();
    });
}

// Each age band's set-up names itself in the log; a prisoner's tabs keep the prison look and log nothing. A tab that
// is too young for the character is painted off, its icon and label in AppMainColorGray, but still answers a tap with
// the age it needs, as every control answers a press; Actions has no such notice, so it is switched off outright. An
// open tab keeps the colour theme's label colour rather than white, an obvious fault mended: the yellow and green
// themes' bars are light, and white labels on them could not be read. The kit's tab paints itself from "tooYoung" and
// "youngTint", in place of a painter per tab (ToggleButton_Occupation, ToggleButton_Actions and the rest).
void MainBottomPanelUI::SetupTabsForAge(std::string_view band)
{
    for (const std::string_view tab : {"Occupation", "Actions", "Character", "Relationships"})
        Find(tab).Set("youngTint", SharedConstants::Colors::AppMainColorGray);
    if (!band.empty())
        engine::Log(band);
    Find("Occupation").Set("tooYoung", Age() < 5);
    Find("Character").Set("tooYoung", Age() < 4);
    Find("Actions").Set("tooYoung", Age() < 4).SetEnabled(Age() >= 4 && !IsInPrison());
}

// The screens are reopened oldest first, so the last one ends on top, and record themselves again, which brings the
// button back. It is hidden before they are opened rather than after: this engine starts a screen within the call
// that opens it, so the screens have recorded themselves again by then, and hiding it after would hide a history
// that is there.
void MainBottomPanelUI::ReturnBtnClicked()
{
    PlayMenuButtonFeedback();
    ToggleReturnButtonVisible(false);
    for (const ReturnBtnModel& entry : std::exchange(GameManager::GetUIViewsToShowFromReturnBtn(), {}))
        entry.Reopen ? entry.Reopen() : ReopenFromName(entry);
}

// Each freeze runs its own course: the first to end gives the buttons back, even while a later one still waits. It
// waits on real time, an obvious fault mended: a game whose clock is paused, as in the bird's-eye view, would keep
// Live shut and so never answer the question it shows.
void MainBottomPanelUI::FreezeQuickButtons()
{
    StartRoutine(CoroutineFreezeForQuickSomeButtons());
}

Routine MainBottomPanelUI::CoroutineFreezeForQuickSomeButtons()
{
    const auto enable = [this](bool live, bool tabs) {
        Find("Live").SetEnabled(live);
        Find("Character").SetEnabled(tabs);
        Find("Relationships").SetEnabled(tabs);
    };
    enable(false, false);
    co_await engine::RealSeconds(0.7f);
    enable(true, !IsInPrison());
}

} // namespace TOVRENNA_FILES::Scripts
