#include "scripts/details_actions/details/dynamic_details_actions_view.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/actions_list/custom_actions_list.h"
#include "scripts/details_actions/details/subjects/subjects.h"
#include "scripts/details_actions/screen_steps.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/services/ads_service.h"
#include "scripts/warlord/company/warlord_ftue.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum DetailsViewType;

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

// After one of these the thing shown is gone, and there is nothing to return to.
void RemoveReturnBtnIfNeeded(InteractionType type)
{
    using enum InteractionType;
    if (!engine::IsOneOf(type, {VehicleAsset_SellCar, HouseAsset_SellProperty, HouseAsset_ChangeOwnershipProperty,
                                Business_NPC_FireEmployee}))
        return;
    if (MainScreenView::Instance())
        MainScreenView::CloseButtonSoundPlay();
    if (GameManager::Instance())
        GameManager::ClearUIViewsToShowFromReturnBtn();
}

} // namespace

std::optional<engine::Color> DynamicDetailsActionsView::ColorOfRing(int place, const DetailsRing& ring)
{
    using namespace SharedConstants::Colors;
    if (ring.value < 0 || ring.value > 100)
        return std::nullopt;
    if (ring.isTargetLower)
        return ring.value < 50 ? AppColorGreen : ring.value < 90 ? AppColorOrange : AppColorRed;
    const Bands bands = RingBands[std::min(place, engine::Count(RingBands) - 1)];
    return ring.value >= bands.green ? AppColorGreen : ring.value >= bands.orange ? AppColorOrange : AppColorRed;
}

void DynamicDetailsActionsView::Awake()
{
    BaseInitialize();
    Owner().SetName(fmt::format("{}_{}", Owner().Name(), engine::NameOf(controller.Model.DetailsActionsViewType)));
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(WhileEnabled(), [this] { CloseAtOnce(); });

    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
    Find("AddQuickAction").OnTap([this] { ShowAddCustomAction(); });
    InitDataAndSetupView();
    SetupDetails();
    RecordForReturn();
    SetupTableCells();
}

void DynamicDetailsActionsView::InitDataAndSetupView()
{
    switch (controller.Model.DetailsActionsViewType) {
    case NPC:
        InitData_OtherCharacter();
        SetupView_OtherCharacter();
        sheet.portraitOf = controller.Model.CharacterInUse;
        break;
    case PetNPC:
        SetupView_PetCharacter();
        SetupStatsView_PetCharacter();
        ListPetActionsAndPicture(sheet, controller.Model.PetCharacterInUse);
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
}

// The backdrop is asked for first, as the subject's actions are taken, before any text is written. The stage draws it
// into this screen's panel, which the event hands it, since the engine's stage has no layer of its own behind the
// screen; so a subject's steps ask for it in the sheet, and it is raised here, once the panel is bound.
// The layout's widgets (the two titles, the icon and second icon, the detail lines and their template, the five rings,
// the backdrop's holder) are found here by their names in the template, as the engine's widget kit binds a screen,
// rather than kept as fields that each step writes: the steps write the sheet, and this draws it.
void DynamicDetailsActionsView::SetupDetails()
{
    if (sheet.backdrop)
        ShowActionStudio.Raise(*sheet.backdrop, CutscenePanel(Find("Stage"), CutscenePanel::Size::Regular));
    Root().Set("title", sheet.mainTitle);
    Find("Title").SetText(sheet.title);
    // A person or a pet has two holders: the portrait's, and inside the town the one made for the 3D scene.
    const bool isAvatar = engine::IsOneOf(controller.Model.DetailsActionsViewType, {NPC, PetNPC});
    const bool isInCityOrHouse = isAvatar && SceneHelperService::IfSceneIsCity();
    Widget icon = Find(isInCityOrHouse ? "AvatarDynamic" : "Icon").SetVisible(true);
    Find(isInCityOrHouse ? "Icon" : "AvatarDynamic").SetVisible(false);
    if (sheet.portraitOf)
        SetupAvatar(sheet.portraitOf, icon.Set("round", true));
    else
        SetupMainScreenIcon(icon, sheet.icon);
    Find("SubIcon").SetVisible(!sheet.subIcon.empty());
    if (!sheet.subIcon.empty())
        SetupMainScreenIcon(Find("SubIcon"), sheet.subIcon);

    FillDetailsLines(Find("Lines"), sheet.lines);
    const int rings = engine::Count(sheet.rings);
    Find("Rings")
        .SetVisible(rings > 0)
        .Set("columns", std::max(1, rings))
        .SetRows(rings, [this](Widget cell, int place) {
            const DetailsRing& ring = sheet.rings.at(place);
            Rings().SetTarget(cell.Set("caption", ring.title), ring.value / 100);
            if (const auto color = ColorOfRing(place, ring))
                cell.SetColor(*color);
        });
}

// The cells are the kit's grid cells, found by name; what each shows comes from the screen's one DetailsSheet, made
// for its subject, rather than from a frame of its own per kind.
void DynamicDetailsActionsView::SetupTableCells()
{
    // A layout may take "Unfriend" off a person's screen; the switch is the template's own.
    if (controller.Model.DetailsActionsViewType == NPC && Root().GetFlag("showingCharacterRelationships"))
        std::erase_if(sheet.actions,
                      [](const auto& entry) { return entry.InteractionType() == InteractionType::NPC_Unfriend; });
    Find("ActionsHeader").SetVisible(!sheet.actions.empty());
    Find("Cells").SetRows(engine::Count(sheet.actions), [this](Widget cell, int index) {
        const InteractionsStructureData& entry = sheet.actions.at(index);
        cell.SetName(engine::NameOf(entry.InteractionType())).SetText(entry.Title()).SetImage(entry.IconImg());
        cell.Set("place", index).Set("marker", LeadsInto3D(entry) ? "3D" : "");
        cell.OnTap([this, index] { CellClicked(index); });
        _actionCellsToBeUsed.push_back(cell);
        CheckGrayOutCellProper(cell, entry);
        if (entry.InteractionType() == InteractionType::UniqueProfession_Warlord_Market_BuildFacility &&
            !Globals().HAS_FINISHED_WARLORD_TUTORIAL)
            if (WarlordFTUE* tutorial = WarlordFTUE::Instance())
                tutorial->AddTutorialModeHighlight(cell, Find("TutorialOverlay"), GetCanvas().SortOrder());
    });
}

// The subject's own rules (a thing in another city, the warlord's empty lists) first, then the age.
void DynamicDetailsActionsView::CheckGrayOutCellProper(Widget cell, const InteractionsStructureData& entry) const
{
    if (sheet.isUnavailable && sheet.isUnavailable(entry.InteractionType()))
        GrayOutCell(cell);
    GrayOutCellIfNeeded(cell, entry.AgeRequired());
}

// Both the player and the person shown must be old enough.
void DynamicDetailsActionsView::GrayOutCellIfNeeded(Widget cell, int ageRequired) const
{
    int age = CharacterService::GET_MainCharacterData()->Age();
    if (const auto& person = controller.Model.CharacterInUse)
        age = std::min(age, person->Age());
    if (age < ageRequired)
        GrayOutCell(cell);
}

// A greyed cell still answers its tap, and the age gate or the subject then says why it is refused. The cells are made
// anew for each sheet, so none is ever whitened again.
void DynamicDetailsActionsView::GrayOutCell(Widget cell)
{
    cell.Set("muted", true);
}

// Return brings back a job, school, car, house, item, person or pet screen; the others are left out of the history. A
// car, house or item known by its identity or its place in its list comes back through its own controller, an
// obvious fault mended: the history's entry names only the kind, and opened again at the first asset of that kind with
// no identity, a second car's screen would come back as the first car's.
void DynamicDetailsActionsView::RecordForReturn() const
{
    if (!GameManager::Instance())
        return;
    const DynamicDetailsActionsModel& model = controller.Model;
    const std::string& name = Owner().Name();
    if (model.DetailsActionsViewType == NPC)
        return GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(name, model.CharacterInUse));
    if (model.DetailsActionsViewType == PetNPC)
        return GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(name, model.PetCharacterInUse));
    ReturnBtnModel entry(name, model.DetailsActionsViewType, model.OccupationTitle);
    const bool isOneOfSeveral = model.AssetIndex != 0 || !model.UIDInUse.empty();
    if (engine::IsOneOf(model.DetailsActionsViewType, {AssetsCar, AssetsHouse, AssetsItem}) && isOneOfSeveral)
        entry.Reopen = [controller = controller] {
            if (IsAssetStillOwned(controller.Model))
                controller.SetupControllerAndSpawnView();
        };
    GameManager::AddToUIViewsToShowFromReturnBtn(std::move(entry));
}

// Ages are tested by the dispatcher, which every way to an action passes.
void DynamicDetailsActionsView::CellClicked(int index) const
{
    PlayMenuButtonFeedback();
    ExitView.Raise();
    const bool allowsAdverts = !engine::IsOneOf(controller.Model.DetailsActionsViewType, {Business, Prison});
    if (allowsAdverts && AdsService::CallToShowAd(AdsService::ChanceAdShown::High))
        return;
    // The dispatcher's host object is made now, if there is none, whatever the tap goes on to start.
    InteractionsService::Instance();
    const InteractionsStructureData& entry = sheet.actions.at(index);
    const InteractionType type = entry.InteractionType();
    engine::Log(fmt::format("_viewController.Model.DetailsActionsViewType: {}",
                            engine::NameOf(controller.Model.DetailsActionsViewType)));
    // The warlord tutorial points at building a facility on the market's offer and at running a contract.
    const DetailsViewType viewType = controller.Model.DetailsActionsViewType;
    const bool isTutorialStep =
        (viewType == WarlordMarketBuildFacility &&
         type == InteractionType::UniqueProfession_Warlord_Market_BuildFacility) ||
        (viewType == WarlordContracts && type == InteractionType::UniqueProfession_Warlord_Contract_Execute);
    if (isTutorialStep)
        if (WarlordFTUE* tutorial = WarlordFTUE::Instance())
            tutorial->CleanupTutorialModeHighlight(_actionCellsToBeUsed.at(index), Find("TutorialOverlay"), true);
    if (!sheet.execute && !sheet.executeUnder && !sheet.executeCell)
        return;

    // An asset keeps its way back when the tap is refused for the player's age.
    const bool isAsset =
        engine::IsOneOf(controller.Model.DetailsActionsViewType, {AssetsCar, AssetsBoat, AssetsAircraft, AssetsHouse});
    if (!isAsset || CharacterService::GET_MainCharacterData()->Age() >= entry.AgeRequired())
        RemoveReturnBtnIfNeeded(type);
    // An asset's, a school's or a job's action is handed the screen, since its questions go when the screen does. The
    // others go without a parent: what they open takes the view stack's next order, above this screen, and that stack
    // is what places one screen over another here.
    if (sheet.executeUnder)
        sheet.executeUnder(type, Owner());
    else if (sheet.executeCell)
        sheet.executeCell(entry);
    else
        sheet.execute(type);
}

// The stage is cleared as the screen is asked to close, not when it is gone at the end of the frame: by then the
// action that closed it may have built a scene of its own, as a proposal does before it closes every screen.
void DynamicDetailsActionsView::CloseBtnClicked()
{
    ExitView.Raise();
    CloseAndForgetWhereFound(*this);
}

void DynamicDetailsActionsView::CloseAtOnce()
{
    ExitView.Raise();
    Owner().Destroy();
}

void DynamicDetailsActionsView::ShowAddCustomAction() const
{
    VibrationService::VibrateHaptic();
    CustomActionsListController(sheet.actions, controller.Model.CharacterInUse, controller.Model.PetCharacterInUse)
        .SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
