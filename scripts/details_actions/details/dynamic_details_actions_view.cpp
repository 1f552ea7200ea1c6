#include "scripts/details_actions/details/dynamic_details_actions_view.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/actions_list/custom_actions_list.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/details_actions/details/subjects/subjects.h"
#include "scripts/details_actions/screen_steps.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/services/ads_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/company/warlord_ftue.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum DetailsViewType;

// Pet actions open at this age, whatever their own entries ask.
constexpr int AgeForPetActions = 5;

// The least values at which a ring is orange, and green.
struct Bands {
    double orange;
    double green;
};
constexpr Bands RingBands[] = {{20, 40}, {10, 50}, {10, 50}, {20, 40}, {20, 70}};

bool LeadsInto3D(const InteractionsStructureData& entry)
{
    return entry.Title() == "Drive" || entry.Title() == "Visit Base" || entry.Title() == "Visit Property";
}

} // namespace

// Only the second ring can be one where less is better, as a workload.
std::optional<engine::Color> DynamicDetailsActionsView::ColorOfRing(int place, const DetailsRing& ring)
{
    using namespace SharedConstants::Colors;
    if (ring.value < 0 || ring.value > 100)
        return std::nullopt;
    if (place == 1 && ring.isTargetLower)
        return ring.value < 50 ? AppColorGreen : ring.value < 90 ? AppColorOrange : AppColorRed;
    const Bands bands = RingBands[std::clamp(place, 0, engine::Count(RingBands) - 1)];
    return ring.value >= bands.green ? AppColorGreen : ring.value >= bands.orange ? AppColorOrange : AppColorRed;
}

// It takes the player's inventory at once, as a shown screen does on its first frame.
DynamicDetailsActionsView::DynamicDetailsActionsView(DynamicDetailsActionsController controller, DetailsSheet sheet)
    : _viewController(std::move(controller)),
      _inventoryData(CharacterService::GET_MainCharacterData()->CharacterInventoryData()), sheet(std::move(sheet))
{}

void DynamicDetailsActionsView::SetViewController(const DynamicDetailsActionsController& controller)
{
    _viewControllerStaticTransitionalOnly = controller;
}

// The view's own name, its order among the screens (given by UIViewService as it spawns the canvas) and whether it
// stands in the town; what it shows waits until it is first shown.
void DynamicDetailsActionsView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    _gameManager = GameManager::Instance();
    // The slot only hands the controller over, and is emptied as it does: left filled, it would hold the person last
    // shown, and through them the life that they belong to, after that life has ended.
    if (!_viewController)
        _viewController = std::exchange(_viewControllerStaticTransitionalOnly, std::nullopt).value();
    Owner().SetName(
        fmt::format("{}_{}", Owner().Name(), engine::NameOf(_viewController->Model.DetailsActionsViewType)));
    _isInCityOrHouse = SceneHelperService().IfSceneIsCity();
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(WhileEnabled(), [this] { CloseAndDestroy(); });
    _cutsceneHolder = Find("Stage");
    _darkTutorialOverlayBlockObj = Find("TutorialOverlay");
    sharePictureHolder = Find("SharePicture");

    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    Find("AddQuickAction").OnTap([this] { ShowAddCustomAction(); });
}

void DynamicDetailsActionsView::Start()
{
    _inventoryData = CharacterService::GET_MainCharacterData()->CharacterInventoryData();
    InitDataAndSetupView();
    SetupDetails();
    RecordForReturn();
    if (_viewController->Model.CharacterInUse)
        _isCharacterInUseNull = false;
    SetupTableCells();
}

void DynamicDetailsActionsView::InitDataAndSetupView()
{
    switch (_viewController->Model.DetailsActionsViewType) {
    case NPC:
        InitData_OtherCharacter();
        SetupView_OtherCharacter();
        sheet.portraitOf = _viewController->Model.CharacterInUse;
        break;
    case PetNPC:
        SetupView_PetCharacter();
        SetupStatsView_PetCharacter();
        ListPetActionsAndPicture(sheet, _interactionsStructureData, _viewController->Model.PetCharacterInUse);
        break;
    case EducationSchool:
        InitData_EducationSchool();
        SetupStatsView_Occupation();
        SetupView_Occupation(EducationSchool);
        break;
    case EducationCollege:
        InitData_EducationCollege();
        SetupStatsView_Occupation();
        SetupView_Occupation(EducationCollege);
        break;
    case PartTimeJob:
        InitData_PartTimeWork();
        SetupStatsView_Occupation();
        SetupView_Occupation(PartTimeJob);
        break;
    case FullTimeJob:
        InitData_FullTimeWork();
        SetupStatsView_Occupation();
        SetupView_Occupation(FullTimeJob);
        break;
    case Business:
        InitData_Business();
        SetupView_Occupation(Business);
        break;
    case Prison:
        InitData_Prison();
        SetupView_Occupation(Prison);
        break;
    case WarlordBase:
        InitData_WarlordBase();
        SetupView_WarlordBase();
        break;
    case WarlordMarket:
        InitData_WarlordMarket();
        SetupView_WarlordMarket();
        break;
    case WarlordMarketBuildFacility:
        InitData_WarlordMarketBuildFacility();
        SetupView_WarlordMarketBuildFacility();
        break;
    case WarlordClients:
        InitData_WarlordClient();
        SetupView_WarlordClient();
        break;
    case WarlordContracts:
        InitData_WarlordContract();
        SetupView_WarlordContract();
        break;
    case WarlordRivals:
        InitData_WarlordRival();
        SetupView_WarlordRival();
        break;
    case WarlordFacilities:
        InitData_WarlordFacility();
        SetupView_WarlordFacility();
        break;
    case WarlordEquipment:
        InitData_WarlordEquipment();
        SetupView_WarlordEquipment();
        break;
    case SocialMedia:
        InitData_AssetsSocialMedia();
        SetupView_AssetsSocialMedia();
        break;
    case AssetsCar:
        InitData_AssetsCar();
        SetupView_AssetsCar();
        break;
    case AssetsBoat:
        InitData_AssetsBoat();
        SetupView_AssetsBoat();
        break;
    case AssetsAircraft:
        InitData_AssetsAircraft();
        SetupView_AssetsAircraft();
        break;
    case AssetsHouse:
        InitData_AssetsHouse();
        SetupView_AssetsHouse();
        break;
    case AssetsItem:
        InitData_AssetsItem();
        SetupView_AssetsItem();
        break;
    default: break;
    }
    const bool greysByCompany =
        engine::IsOneOf(_viewController->Model.DetailsActionsViewType,
                        {FullTimeJob, NPC, WarlordEquipment, WarlordMarket, WarlordFacilities, WarlordRivals});
    if (greysByCompany && IsPlayerWarlord())
        if (const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData())
            _warlordSystem.emplace(company);
}

// The backdrop is asked for first, as the subject's actions are taken, before any text is written. The stage draws it
// into this screen's panel, which the event hands it, since the engine's stage has no layer of its own behind the
// screen; so a subject's steps ask for it in the sheet, and it is raised here, once the panel is bound.
// The layout's widgets (the two titles, the icon and second icon, the detail lines and their template, the five rings,
// the backdrop's holder) are found here by their names in the template, as the engine's widget kit binds a screen,
// rather than kept as fields that each step writes: the steps write the sheet, and this draws it. The kit has one
// picture widget for a raw image and a sprite alike, so the icon's two forms are one "Icon".
void DynamicDetailsActionsView::SetupDetails()
{
    if (sheet.backdrop)
        ShowActionStudio.Raise(*sheet.backdrop, CutscenePanel(_cutsceneHolder, CutscenePanel::Size::Regular));
    else
        ToggleSetupForCutsceneHolder(false);
    Root().Set("title", sheet.mainTitle);
    Find("Title").SetText(sheet.title);
    // A person or a pet has two holders: the portrait's, and inside the town the one made for the 3D scene.
    const bool isAvatar = engine::IsOneOf(_viewController->Model.DetailsActionsViewType, {NPC, PetNPC});
    const bool showsDynamicHolder = isAvatar && _isInCityOrHouse;
    Widget icon = Find(showsDynamicHolder ? "AvatarDynamic" : "Icon").SetVisible(true);
    Find(showsDynamicHolder ? "Icon" : "AvatarDynamic").SetVisible(false);
    if (sheet.portraitOf)
        SetupAvatar(sheet.portraitOf, icon.Set("round", true));
    else
        SetupIcon(icon, sheet.icon);
    Find("SubIcon").SetVisible(sheet.showsSubIcon || !sheet.subIcon.empty());
    if (!sheet.subIcon.empty())
        SetupIcon(Find("SubIcon"), sheet.subIcon);

    FillDetailsLines(Find("Lines"), sheet.lines);
    // The kit's ring row holds as many rings as are switched on, so the rings are laid out side by side from the first
    // one on; each cell is named for its ring's number, from 1.
    const int firstRing = std::clamp(sheet.firstRing, 0, 4);
    const int rings = std::min(engine::Count(sheet.rings), 5 - firstRing);
    ringCells.clear();
    Find("Rings")
        .SetVisible(rings > 0)
        .Set("columns", std::max(1, rings))
        .SetRows(rings, [this, firstRing](Widget cell, int place) {
            const int number = firstRing + place;
            ringCells.resize(std::max<size_t>(ringCells.size(), number + 1));
            ringCells[number] =
                cell.SetName(fmt::format("Ring{}", number + 1)).Set("caption", sheet.rings.at(place).title);
        });
    for (int place = 0; place < rings && firstRing + place < engine::Count(ringCells); ++place) {
        const DetailsRing& ring = sheet.rings.at(place);
        if (!ring.isFilled)
            continue;
        switch (firstRing + place) {
        case 0: SetProgressRingAndImage_01(ring.value); break;
        case 1: SetProgressRingAndImage_02(ring.value, ring.isTargetLower); break;
        case 2: SetProgressRingAndImage_03(ring.value); break;
        case 3: SetProgressRingAndImage_04(ring.value); break;
        default: SetProgressRingAndImage_05(ring.value); break;
        }
    }
}

// An icon of the question or job sets is named without its folder.
void DynamicDetailsActionsView::SetupIcon(Widget image, std::string_view path) const
{
    const bool lacksFolder = path.starts_with("QuestionIcons") || path.starts_with("JobIcons");
    ImageService::LoadImageRaw((lacksFolder ? "Icons/" : "") + std::string(path), image);
}

namespace {

// Fills a ring to value / 100 and tints it by its bands; a value off the scale keeps the ring's colour.
void FillRing(CircularBar& bars, Widget ring, int place, double value, bool isTargetLower)
{
    bars.SetTarget(ring, value / 100);
    if (const auto color =
            DynamicDetailsActionsView::ColorOfRing(place, {.value = value, .isTargetLower = isTargetLower}))
        ring.SetColor(*color);
}

} // namespace

void DynamicDetailsActionsView::SetProgressRingAndImage_01(double value)
{
    FillRing(Rings(), ringCells.at(0), 0, value, false);
}

void DynamicDetailsActionsView::SetProgressRingAndImage_02(double value, bool isTargetLower)
{
    FillRing(Rings(), ringCells.at(1), 1, value, isTargetLower);
}

void DynamicDetailsActionsView::SetProgressRingAndImage_03(double value)
{
    FillRing(Rings(), ringCells.at(2), 2, value, false);
}

void DynamicDetailsActionsView::SetProgressRingAndImage_04(double value)
{
    FillRing(Rings(), ringCells.at(3), 3, value, false);
}

void DynamicDetailsActionsView::SetProgressRingAndImage_05(double value)
{
    FillRing(Rings(), ringCells.at(4), 4, value, false);
}

void DynamicDetailsActionsView::ToggleSetupForCutsceneHolder(bool enabled) const
{
    _cutsceneHolder.SetVisible(enabled);
}

// The cells are the kit's grid cells: the grid lays them out two to a row and leaves the last row's second place empty
// when the count is odd, so there is no row template to copy, no half of a row to fill nor a right half to switch off
// and make transparent, and no template's colours to keep for whitening (_defaultWhiteColorButton): the engine layer.
// What each cell shows comes from the screen's one DetailsSheet, made for its subject.
void DynamicDetailsActionsView::SetupTableCells()
{
    // A layout may take "Unfriend" off a person's screen; the switch is the template's own.
    if (_viewController->Model.DetailsActionsViewType == NPC && Root().GetFlag("showingCharacterRelationships"))
        std::erase_if(_interactionsStructureData,
                      [](const auto& entry) { return entry.InteractionType() == InteractionType::NPC_Unfriend; });
    Find("ActionsHeader").SetVisible(!_interactionsStructureData.empty());
    Find("Cells").SetRows(engine::Count(_interactionsStructureData), [this](Widget cell, int index) {
        const InteractionsStructureData& entry = _interactionsStructureData.at(index);
        cell.SetName(engine::NameOf(entry.InteractionType())).SetText(entry.Title()).SetImage(entry.IconImg());
        cell.Set("place", index).Set("marker", LeadsInto3D(entry) ? "3D" : "");
        cell.OnTap([this, index] { CellClicked(index); });
        _actionCellsToBeUsed.push_back(cell);
        if (entry.InteractionType() == InteractionType::UniqueProfession_Warlord_Market_BuildFacility &&
            !Globals().HAS_FINISHED_WARLORD_TUTORIAL)
            if (WarlordFTUE* tutorial = WarlordFTUE::Instance())
                tutorial->AddTutorialModeHighlight(cell, _darkTutorialOverlayBlockObj, GetCanvas().SortOrder());
        CheckGrayOutCellProper(cell, entry);
    });
}

// The rules of the player's company, or else those of the thing's place, then the age. A cell is one of the kit's grid,
// so it stands for the row and half of its entry.
void DynamicDetailsActionsView::CheckGrayOutCellProper(Widget cell, const InteractionsStructureData& entry) const
{
    switch (RuleForCell(entry.InteractionType())) {
    case CellRule::Grayed: GrayOutCell(cell); break;
    case CellRule::Whitened: WhiteOutCell(cell); break;
    case CellRule::Unchanged: break;
    }
    GrayOutCellIfNeeded(cell, entry.AgeRequired());
}

namespace {

// Of something in another city only these stay bright; a pet's none.
std::vector<InteractionType> KeptWhenElsewhere(DetailsViewType type)
{
    using enum InteractionType;
    switch (type) {
    case AssetsCar: return {VehicleAsset_SellCar, HouseAsset_ChangeOwnershipProperty};
    case AssetsBoat: return {BoatAsset_Sell, HouseAsset_ChangeOwnershipProperty};
    case AssetsAircraft: return {AircraftAsset_Sell, HouseAsset_ChangeOwnershipProperty};
    case AssetsHouse:
        return {HouseAsset_RenameProperty,          HouseAsset_ManageTenants,          HouseAsset_ManageGarageCars,
                HouseAsset_PayOffMortgageProperty,  HouseAsset_RentOutProperty,        HouseAsset_SellProperty,
                HouseAsset_EndRentContractProperty, HouseAsset_ChangeOwnershipProperty};
    case NPC:
        return {NPC_EditPowerMode, NPC_Unfriend,   NPC_BreakUp, NPC_Divorce,
                NPC_ForgetAboutMe, NPC_SwitchLife, NPC_Call,    NPC_TravelVisit};
    default: return {};
    }
}

// Where the thing shown stands, for the kinds whose actions depend on it; none for the others, nor for an asset that is
// not found. An asset is the first of its list that FindAsset gives.
std::optional<std::string> LocationOfThingShown(const DynamicDetailsActionsModel& model)
{
    const auto property = CurrentLife()->CharacterPropertyData();
    const auto locationOf = [](const auto& asset) {
        return asset ? std::optional<std::string>(asset->Location()) : std::nullopt;
    };
    switch (model.DetailsActionsViewType) {
    case AssetsCar: return locationOf(FindAsset(property->CarsDataList(), model));
    case AssetsBoat: return locationOf(FindAsset(property->BoatsDataList(), model));
    case AssetsAircraft: return locationOf(FindAsset(property->AircraftsDataList(), model));
    case AssetsHouse: return locationOf(FindAsset(property->HousesDataList(), model));
    case NPC: return model.CharacterInUse->CharacterCountryData()->CityAndCountry();
    case PetNPC: {
        const std::string location = model.PetCharacterInUse->Location();
        engine::Log("Location of pet: " + location + ".");
        return location;
    }
    default: return std::nullopt;
    }
}

// The company's rules, each of one kind of screen and one entry.
bool GreysByCompany(const WarlordSystem& system, DetailsViewType view, InteractionType type, const std::string& uid)
{
    using enum InteractionType;
    switch (view) {
    case FullTimeJob:
        return (type == UniqueProfession_Warlord_Clients && system.CheckIfNeedToGrayOutClients()) ||
               (type == UniqueProfession_Warlord_MissionsAndContracts &&
                system.CheckIfNeedToGrayOutMissionsAndContracts());
    case WarlordRivals:
        switch (type) {
        case UniqueProfession_Warlord_Rival_CollectIntelligence:
            return system.CheckIfNeedToGrayOutRivalCollectIntelligence();
        case UniqueProfession_Warlord_Rival_AssetAcquisition: return system.CheckIfNeedToGrayOutRivalAssetAcquisition();
        case UniqueProfession_Warlord_Rival_CaptureAndDetain: return system.CheckIfNeedToGrayOutRivalCaptureAndDetain();
        case UniqueProfession_Warlord_Rival_Sabotage: return system.CheckIfNeedToGrayOutRivalSabotage();
        default: return false;
        }
    case NPC:
        return (type == UniqueProfession_Warlord_Personnel_Heal && system.CheckIfNeedToGrayOutPersonnelHeal()) ||
               (type == UniqueProfession_Warlord_Personnel_BoostMorale &&
                system.CheckIfNeedToGrayOutPersonnelBoostMorale()) ||
               (type == UniqueProfession_Warlord_Personnel_Training && system.CheckIfNeedToGrayOutPersonnelTraining());
    case WarlordEquipment:
        return (type == UniqueProfession_Warlord_Equipment_Repair && system.CheckIfNeedToGrayOutEquipmentRepair()) ||
               (type == UniqueProfession_Warlord_Equipment_Refuel && system.CheckIfNeedToGrayOutEquipmentRefuel());
    case WarlordMarket:
        return type == UniqueProfession_Warlord_Market_Purchase && system.CheckIfNeedToGrayOutMarketPurchase(uid);
    case WarlordFacilities:
        return type == UniqueProfession_Warlord_Base_Facility_Maintain &&
               system.CheckIfNeedToGrayOutFacilityMaintain(uid);
    default: return false;
    }
}

} // namespace

// A warlord's reach has no limit of place: only the company's rules grey, where it keeps a system for the screen.
DynamicDetailsActionsView::CellRule DynamicDetailsActionsView::RuleForCell(InteractionType type) const
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    if (IsPlayerWarlord()) {
        const bool greys =
            _warlordSystem && GreysByCompany(*_warlordSystem, model.DetailsActionsViewType, type, model.UIDInUse);
        return greys ? CellRule::Grayed : CellRule::Unchanged;
    }
    const std::optional<std::string> location = LocationOfThingShown(model);
    if (!location || *location == PlayerLocation())
        return CellRule::Unchanged;
    return engine::Has(KeptWhenElsewhere(model.DetailsActionsViewType), type) ? CellRule::Whitened : CellRule::Grayed;
}

// Both the player and the person shown must be old enough.
void DynamicDetailsActionsView::GrayOutCellIfNeeded(Widget cell, int ageRequired) const
{
    const int age = CharacterService::GET_MainCharacterData()->Age();
    if (_isCharacterInUseNull) {
        if (age < ageRequired)
            GrayOutCell(cell);
        return;
    }
    if (age < ageRequired || _viewController->Model.CharacterInUse->Age() < ageRequired)
        GrayOutCell(cell);
}

// The kit draws a muted cell in the theme's grey, its face and icon faded, as every colour comes from the theme and
// none from a screen; its tap is still answered, and the age gate or the subject then says why it is refused.
void DynamicDetailsActionsView::GrayOutCell(Widget cell)
{
    cell.Set("muted", true);
}

// Back to the kit's own colours.
void DynamicDetailsActionsView::WhiteOutCell(Widget cell)
{
    cell.Set("muted", false);
}

// Return brings back a job, school, car, house, item, person or pet screen; the others are left out of the history. A
// car, house or item known by its identity or its place in its list comes back through its own controller, an
// obvious fault mended: the history's entry names only the kind, and opened again at the first asset of that kind with
// no identity, a second car's screen would come back as the first car's.
void DynamicDetailsActionsView::RecordForReturn() const
{
    if (!_gameManager)
        return;
    const DynamicDetailsActionsModel& model = _viewController->Model;
    const std::string& name = Owner().Name();
    if (engine::IsOneOf(model.DetailsActionsViewType, {NPC, PetNPC})) {
        if (model.CharacterInUse)
            GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(name, model.CharacterInUse));
        else if (model.PetCharacterInUse)
            GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(name, model.PetCharacterInUse));
        return;
    }
    ReturnBtnModel entry(name, model.DetailsActionsViewType, model.OccupationTitle);
    const bool isOneOfSeveral = model.AssetIndex != 0 || !model.UIDInUse.empty();
    if (engine::IsOneOf(model.DetailsActionsViewType, {AssetsCar, AssetsHouse, AssetsItem}) && isOneOfSeveral)
        entry.Reopen = [controller = *_viewController] {
            if (IsAssetStillOwned(controller.Model))
                controller.SetupControllerAndSpawnView();
        };
    GameManager::AddToUIViewsToShowFromReturnBtn(std::move(entry));
}

// The screen tests the ages of its own kinds of action before it hands the tap on; the dispatcher tests only what the
// age rules forbid.
void DynamicDetailsActionsView::CellClicked(int index) const
{
    PlayMenuButtonFeedback();
    ExitView.Raise();
    const bool allowsAdverts = !engine::IsOneOf(_viewController->Model.DetailsActionsViewType, {Business, Prison});
    if (allowsAdverts && AdsService::CallToShowAd(AdsService::ChanceAdShown::High))
        return;
    // The dispatcher's host object is made now, if there is none, whatever the tap goes on to start.
    InteractionsService::Instance();
    const InteractionsStructureData& entry = _interactionsStructureData.at(index);
    const InteractionType type = entry.InteractionType();
    engine::Log(fmt::format("_viewController.Model.DetailsActionsViewType: {}",
                            engine::NameOf(_viewController->Model.DetailsActionsViewType)));
    // The warlord tutorial points at building a facility on the market's offer and at running a contract.
    const DetailsViewType viewType = _viewController->Model.DetailsActionsViewType;
    const bool isTutorialStep =
        (viewType == WarlordMarketBuildFacility &&
         type == InteractionType::UniqueProfession_Warlord_Market_BuildFacility) ||
        (viewType == WarlordContracts && type == InteractionType::UniqueProfession_Warlord_Contract_Execute);
    if (isTutorialStep)
        if (WarlordFTUE* tutorial = WarlordFTUE::Instance())
            tutorial->CleanupTutorialModeHighlight(_actionCellsToBeUsed.at(index), _darkTutorialOverlayBlockObj, true);
    if (!sheet.execute && !sheet.executeUnder && !sheet.executeCell)
        return;

    // A tap refused for the player's age, or the person's, starts nothing and keeps the way back.
    const int playerAge = CharacterService::GET_MainCharacterData()->Age();
    const auto refused = [](std::string title, std::string text) {
        SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text), "");
        return true;
    };
    const auto isTooYoung = [&](int age) {
        return age < entry.AgeRequired() && refused(fmt::format("Age {} required", entry.AgeRequired()),
                                                    "Please age older to unlock and see a full list of interactions.");
    };
    switch (viewType) {
    case AssetsCar:
    case AssetsBoat:
    case AssetsAircraft:
    case AssetsHouse:
        if (isTooYoung(playerAge))
            return;
        RemoveReturnBtnIfNeeded(type);
        break;
    case PartTimeJob:
        if (isTooYoung(playerAge))
            return;
        break;
    case NPC: {
        RemoveReturnBtnIfNeeded(type);
        const Ref<TovrennaCharacter>& person = _viewController->Model.CharacterInUse;
        if (!_viewController->Model.IsCharacterView || !person)
            return;
        if (std::min(playerAge, person->Age()) < entry.AgeRequired() &&
            refused(fmt::format("Age {} Required", entry.AgeRequired()),
                    "Character is too young for this interaction."))
            return;
        break;
    }
    case PetNPC:
        if (playerAge < AgeForPetActions &&
            refused("Character Age 5 Required", "This character is too young for interaction."))
            return;
        break;
    default: break;
    }
    // An asset's, a school's or a job's action is handed the screen, since its questions go when the screen does. The
    // others go without a parent: what they open takes the view stack's next order, above this screen, and that stack
    // is what places one screen over another here.
    if (viewType == FullTimeJob && !CheckIfCanClick(type))
        return;
    // An asset's tap acts on the one asset the screen shows, not on every asset whose UID holds the screen's: a UID
    // held within another's would have one tap sell or give away both, an obvious fault mended. UIDs being unique, the
    // tap otherwise reaches the same asset.
    if (sheet.executeUnder)
        sheet.executeUnder(type, Owner());
    else if (sheet.executeCell)
        sheet.executeCell(entry);
    else
        sheet.execute(type);
}

// An empty list of the warlord's says why it has nothing to show, and stays shut.
bool DynamicDetailsActionsView::CheckIfCanClick(InteractionType type) const
{
    using enum InteractionType;
    if (!_warlordSystem)
        return true;
    if (type == UniqueProfession_Warlord_MissionsAndContracts &&
        _warlordSystem->CheckIfNeedToGrayOutMissionsAndContracts()) {
        SupportPopup().LoadAndShowSupportPopupInfo(
            "No Missions & Contracts", "There are no more missions or contracts available. Please age up to see more.");
        return false;
    }
    if (type == UniqueProfession_Warlord_Clients && _warlordSystem->CheckIfNeedToGrayOutClients()) {
        SupportPopup().LoadAndShowSupportPopupInfo("No Clients", "Finish some contracts to see a list of clients.");
        return false;
    }
    return true;
}

// After one of these the thing shown is gone, and there is nothing to return to.
void DynamicDetailsActionsView::RemoveReturnBtnIfNeeded(InteractionType type) const
{
    using enum InteractionType;
    if (!engine::IsOneOf(type, {VehicleAsset_SellCar, HouseAsset_SellProperty, HouseAsset_ChangeOwnershipProperty,
                                Business_NPC_FireEmployee}))
        return;
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    if (_gameManager)
        GameManager::ClearUIViewsToShowFromReturnBtn();
}

void DynamicDetailsActionsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    if (_gameManager)
        GameManager::ClearUIViewsToShowFromReturnBtn();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroyWithDelay();
}

// The root goes now; the engine takes every destroyed object out at the end of the frame, as views destroy themselves
// inside their own callbacks.
void DynamicDetailsActionsView::CloseAndDestroy()
{
    ExitView.Raise();
    Owner().Destroy();
}

// The stage is cleared as the screen is asked to close, not when it is gone at the end of the frame: by then the
// action that closed it may have built a scene of its own, as a proposal does before it closes every screen.
void DynamicDetailsActionsView::CloseAndDestroyWithDelay()
{
    ExitView.Raise();
    CloseAndDestroyViewWithDelay();
}

// A screen closed before its picture came back takes none.
void DynamicDetailsActionsView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([self = Handle<DynamicDetailsActionsView>(this)](const std::string& picture) {
        if (self)
            self->ScreenshotCaptured(picture);
    });
}

// The screenshot, once it came back, is shown in the screen's own picture holder.
void DynamicDetailsActionsView::ScreenshotCaptured(const std::string& picture) const
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

void DynamicDetailsActionsView::ShowAddCustomAction() const
{
    VibrationService::Instance().VibrateHaptic();
    CustomActionsListController(_interactionsStructureData, _viewController->Model.CharacterInUse,
                                _viewController->Model.PetCharacterInUse)
        .SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
