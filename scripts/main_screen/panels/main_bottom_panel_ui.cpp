#include "scripts/main_screen/panels/main_bottom_panel_ui.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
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
    return PrisonLogicService().CheckIfCharacterIsInPrison(CharacterService::GET_MainCharacterData());
}

// Tells the player when they are not, as "Age 4 Required" and "Please age. You'll soon be able to go to the city."
bool IsOldEnough(int requiredAge, const std::string& promise)
{
    if (Age() < requiredAge)
        SupportPopup().LoadAndShowSupportPopupInfo(fmt::format("Age {} Required", requiredAge),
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

// Every handler hides the Return button first, the ungated ones too, where they were to hide it right after opening
// their screen. The engine layer: this engine starts a screen within the call that opens it, so a list that records
// itself for the Return button has done so by then, and hiding the button after it would hide a history that is
// there. Opened first and hidden second, the button would show the list for the screen's own entry.
void MainBottomPanelUI::ShowOccupations()
{
    ToggleReturnButtonVisible(false);
    if (IsOldEnough(5, "You'll soon be able to go to school."))
        Controller().ShowOccupationsView();
}

void MainBottomPanelUI::ShowAssets()
{
    ToggleReturnButtonVisible(false);
    if (IsOldEnough(5, "You don't have any assets at the moment."))
        Controller().ShowAssetsView();
}

void MainBottomPanelUI::ShowCharacterTab()
{
    ToggleReturnButtonVisible(false);
    if (IsOldEnough(4, "You'll soon be able to view your character and inventory."))
        Controller().ShowCharacterView();
}

// City and Home tell a prisoner that the town and the home wait for the release, an obvious fault mended: either
// would otherwise take the convict out of the prison into the 3D town or the house.
void MainBottomPanelUI::ShowCity()
{
    VibrationService::Instance().VibrateHaptic();
    ToggleReturnButtonVisible(false);
    if (!IsOldEnough(4, "You'll soon be able to go to the city.") ||
        !PrisonLogicService().CheckIfPlayerIsFreeToLeaveAndTellIfNot())
        return;
    CityHappeningCategoriesController().SetupControllerAndSpawnView();
}

void MainBottomPanelUI::ShowHome()
{
    ToggleReturnButtonVisible(false);
    if (!IsOldEnough(4, "You'll soon be able to see your home.") ||
        !PrisonLogicService().CheckIfPlayerIsFreeToLeaveAndTellIfNot())
        return;
    const auto person = CharacterService::GET_MainCharacterData()->CharacterPersonalData();
    if (person->CurrentlyLivesAtHouseNumber() == Homeless) {
        SupportPopup().LoadAndShowSupportPopupInfo(
            "You're Homeless", "You need to find a new roof over your head or your health will go down.");
    } else if (Age() <= 17 && person->CurrentlyLivesAtHouseNumber() == Orphanage && !person->IsOrphanagePopupShown()) {
        person->SetIsOrphanagePopupShown(true);
        CharacterService().SaveMainCharacterDataToFile();
        SupportPopup().LoadAndShowSupportPopupInfo("You Live In Orphanage",
                                                   "You live in orphanage until you get to be the age of 18.");
    } else {
        Controller().ShowHomeView();
    }
}

void MainBottomPanelUI::ShowSkillsMenu()
{
    ToggleReturnButtonVisible(false);
    Controller().ShowSkillsView();
}

void MainBottomPanelUI::ShowActionsMenu()
{
    ToggleReturnButtonVisible(false);
    Controller().ShowActionsView();
}

void MainBottomPanelUI::ShowRelationshipsMenu()
{
    ToggleReturnButtonVisible(false);
    Controller().ShowRelationshipsView();
}

Handle<MainBottomPanelUI> MainBottomPanelUI::Instance()
{
    return engine::RunWide<Handle<MainBottomPanelUI>>();
}

MainBottomPanelController& MainBottomPanelUI::Controller()
{
    if (!_mainBottomPanelController)
        _mainBottomPanelController.emplace();
    return *_mainBottomPanelController;
}

// The bar finds its buttons by name (docs/architecture.md, Screens).
void MainBottomPanelUI::Awake()
{
    engine::RunWide<Handle<MainBottomPanelUI>>() = this;
    occupationBtnObj = Find("Occupation");
    actionsBtnObj = Find("Actions");
    characterBtnObj = Find("Character");
    relationshipsBtnObj = Find("Relationships");
    liveBtnObj = Find("Live");
    returnBtnObj = Find("Return");
    backInTimeTravelBtnObj = Find("TravelBack");
    BindTab(occupationBtnObj, &MainBottomPanelUI::ShowOccupations);
    BindTab(actionsBtnObj, &MainBottomPanelUI::ShowActionsMenu);
    BindTab(characterBtnObj, &MainBottomPanelUI::ShowCharacterTab);
    BindTab(relationshipsBtnObj, &MainBottomPanelUI::ShowRelationshipsMenu);
    BindTab(Find("Assets"), &MainBottomPanelUI::ShowAssets);
    BindTab(Find("Skills"), &MainBottomPanelUI::ShowSkillsMenu);
    BindTab(Find("Home"), &MainBottomPanelUI::ShowHome);
    BindTab(Find("City"), &MainBottomPanelUI::ShowCity);
    liveBtnObj.OnTap(MainLiveBtnClicked);
    returnBtnObj.OnTap([this] { ReturnBtnClicked(); });
    backInTimeTravelBtnObj.OnTap([this] { TravelBackInTimeBtnClicked(); });
}

// A prisoner's tabs are left as they are, for the colour theme's prison look.
void MainBottomPanelUI::Start()
{
    _mainBottomPanelController.emplace();
    MainScreenController_OnToggleShowTimeTravelButton(false);
    if (Age() < 4)
        SetupEarlyChildView();
    else if (Age() == 4)
        SetupFourYearOldView();
    else if (!IsInPrison())
        SetupNormalView();
}

void MainBottomPanelUI::MainLiveBtnClicked()
{
    MainScreenView::Instance()->LiveButtonClicked();
}

void MainBottomPanelUI::TravelBackInTimeBtnClicked()
{
    engine::Log("TravelBackInTimeBtnClicked");
    TravelBackInTimeController().ShowTravelTimePopup(Owner());
}

void MainBottomPanelUI::MainScreenController_OnToggleShowTimeTravelButton(bool value)
{
    backInTimeTravelBtnObj.SetVisible(value);
}

void MainBottomPanelUI::SetupEarlyChildView()
{
    engine::Log("SetupEarlyChildView");
    ToggleButton_Occupation(false);
    ToggleButton_Actions(false);
    ToggleButton_Character(false);
    ToggleButton_Relationships(true);
}

void MainBottomPanelUI::SetupFourYearOldView()
{
    engine::Log("SetupFourYearOldView");
    ToggleButton_Occupation(false);
    ToggleButton_Actions(true);
    ToggleButton_Character(true);
    ToggleButton_Relationships(true);
}

void MainBottomPanelUI::SetupNormalView()
{
    engine::Log("SetupNormalView");
    ToggleButton_Occupation(true);
    ToggleButton_Actions(true);
    ToggleButton_Character(true);
    ToggleButton_Relationships(true);
}

// A tab shut for the character's age is painted in AppMainColorGray but still answers a tap with the age it needs, a
// mend of an obvious fault: a tab that took no tap could never give the "Age 5 Required" or "Age 4 Required" notice
// that its handler is there to give. Actions has no such notice, so it is switched off outright. An open tab keeps
// the colour theme's label colour rather than white, a mend of an obvious fault too: the yellow and green themes' bars
// are light, and white labels on them could not be read.
void MainBottomPanelUI::ToggleButton_Occupation(bool isEnabled)
{
    PaintTab(GetOccupationBtn(), isEnabled);
}

void MainBottomPanelUI::ToggleButton_Actions(bool isEnabled)
{
    PaintTab(GetActionsBtn(), isEnabled);
    GetActionsBtn().SetEnabled(isEnabled);
}

void MainBottomPanelUI::ToggleButton_Character(bool isEnabled)
{
    PaintTab(GetCharacterBtn(), isEnabled);
}

void MainBottomPanelUI::ToggleButton_Relationships(bool isEnabled)
{
    PaintTab(GetRelationshipsBtn(), isEnabled);
}

// The engine layer: the kit's tab binds the tint of its icon (TabIcon) and the colour of its label (TabText) to
// "tooYoung" and "youngTint", so the tab is told and paints both; colours set on them from here would cut those
// bindings, and with them the prison look that the colour theme gives the same tabs.
void MainBottomPanelUI::PaintTab(Widget tab, bool isEnabled)
{
    tab.Set("youngTint", SharedConstants::Colors::AppMainColorGray).Set("tooYoung", !isEnabled);
}

void MainBottomPanelUI::OnEnable()
{
    MainScreenController::OnMainCharacterAgedFourYears.Subscribe(WhileEnabled(), [this] { SetupFourYearOldView(); });
    MainScreenController::OnMainCharacterAgedFiveYears.Subscribe(WhileEnabled(), [this] { SetupNormalView(); });
    MainScreenController::OnToggleShowTimeTravelButton.Subscribe(
        WhileEnabled(), [this](bool shown) { MainScreenController_OnToggleShowTimeTravelButton(shown); });
}

void MainBottomPanelUI::BindTab(Widget tab, void (MainBottomPanelUI::*open)())
{
    tab.OnTap([this, open] { (this->*open)(); });
}

// The screens are reopened oldest first, so the last one ends on top, and record themselves again, which brings the
// button back. It is hidden before they are opened rather than after, the engine layer's doing: this engine starts a
// screen within the call that opens it, so the screens have recorded themselves again by then, and hiding it after
// would hide a history that is there. The menu button's sound is played by name, the engine layer's way too
// (MainBottomPanelController's OpenTab).
void MainBottomPanelUI::ReturnBtnClicked()
{
    PlayMenuButtonFeedback();
    ToggleReturnButtonVisible(false);
    for (const ReturnBtnModel& entry : std::exchange(GameManager::GetUIViewsToShowFromReturnBtn(), {}))
        entry.Reopen ? entry.Reopen() : ReopenFromName(entry);
}

// Each freeze runs its own course: the first to end gives the buttons back, even while a later one still waits. It
// waits on real time, a mend of an obvious fault: a game whose clock is paused, as in the bird's-eye view, would keep
// Live shut and so never answer the question it shows. Character comes back under 4 as well, by the same mend of an
// obvious fault as in ToggleButton_Character: shut, it could not give its "Age 4 Required" notice.
Routine MainBottomPanelUI::CoroutineFreezeForQuickSomeButtons()
{
    const auto enable = [this](bool live, bool tabs) {
        liveBtnObj.SetEnabled(live);
        characterBtnObj.SetEnabled(tabs);
        relationshipsBtnObj.SetEnabled(tabs);
    };
    enable(false, false);
    co_await engine::RealSeconds(0.7f);
    enable(true, !IsInPrison());
}

} // namespace TOVRENNA_FILES::Scripts
