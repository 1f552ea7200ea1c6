#include "scripts/city_scene/shell/hud_script.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_unit_data_service.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/item_selection_popup.h"
#include "scripts/business/screens/business_details_actions.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/inventory/character_and_inventory_view.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/fighter.h"
#include "scripts/city_scene/home/house_manager.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_menu_details_actions.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/city_scene/shell/pause_game_helper.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/questions/popup_question_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Color;
using engine::Widget;
using Mode = CityGeneralSceneManager::ActiveSceneMode;

constexpr const char* CoverPath = "Prefabs/UI/UIViewPrefabs/LevelLoader";

Color HealthColor(float fill)
{
    if (fill < 0.2f)
        return {1, 0, 0, 1};
    if (fill < 0.4f)
        return {1, 0.92156863f, 0.015686275f, 1};
    return {0, 1, 0, 1};
}

// The cover of "SceneTransition_Start": it fades in over everything and stays until the scene goes. Our engine layer
// runs no animator on 2D screens, so the full-screen transition's two states are this cover and the main scene's own
// uncovering (MainSceneTransitionManager), in the place of the HUD's transition animator.
void CoverTheScreen()
{
    constexpr float Seconds = MainSceneTransitionManager::CoverSeconds;
    engine::Canvas& cover = engine::Canvas::Spawn(CoverPath);
    cover.SetSortOrder(engine::Canvas::OverlayOrder);
    cover.SetCover(true);
    cover.SetAlpha(0);
    cover.StartRoutine(
        engine::RealTween(0, 1, Seconds, engine::Ease::InOutSine, [&cover](float alpha) { cover.SetAlpha(alpha); }));
}

} // namespace

HUDScript& HUDScript::Spawn(engine::Object* parent)
{
    engine::Canvas& canvas = engine::Canvas::Spawn(TemplatePath, parent);
    canvas.SetSortOrder(-1);
    return canvas.Owner().Add<HUDScript>();
}

engine::Canvas& HUDScript::Canvas() const
{
    return *canvas;
}

Widget HUDScript::Find(std::string_view name) const
{
    return canvas->Find(name);
}

std::vector<Widget> HUDScript::ControlsOverThePicture() const
{
    std::vector<Widget> controls;
    // The banners and badges of an errand or a happening too, under which a marker would be lost or half hidden.
    for (const char* name :
         {"PlayerCard", "Minimap", "CloseBtn", "MinimapBtn", "InventoryBtn", "ShareBtn", "JoystickBtn", "MenuBtn",
          "DesignBtn", "InteractBtn", "ReturnBtn", "Joystick", "HappeningInfo", "IndicatorDistanceText", "QuestText",
          "MissionBannerText", "HappeningsUIHolder", "PausedLabel"})
        controls.push_back(Find(name));
    return controls;
}

void HUDScript::Awake()
{
    canvas = Owner().Get<engine::Canvas>();
    characterNameTxt = Find("Name");
    characterOccupationTxt = Find("Occupation");
    characterOccupationIconImg = Find("OccupationIcon");
    characterBankAccountTxt = Find("Money");
    characterAgeTxt = Find("Age");
    characterCountryFlagImg = Find("Flag");
    characterHealthBarInnerImg = Find("Health");
    happeningInfoHolderObj = Find("HappeningInfo");
    menuBtnObj = Find("MenuBtn");
    designBtnObj = Find("DesignBtn");
    interactBtn = Find("InteractBtn");
    sharePictureHolder = Find("SharePicture");
    Find("CloseBtn").OnTap([this] { CloseBtnClicked(); });
    Find("MinimapBtn").OnTap([this] { MinimapBtnClicked(); });
    Find("InventoryBtn").OnTap([this] { CharInventoryBtnClicked(); });
    Find("ShareBtn").OnTap([this] { ShowShare(); });
    Find("JoystickBtn").OnTap([this] { JoystickBtnClicked(); });
    menuBtnObj.OnTap([this] { ShowBusinessMenu(); });
    designBtnObj.OnTap([this] { ShowItemSelectionPopup(); });
    interactBtn.OnTap([this] { ActivateBtnClicked(); });
    Find("ReturnBtn").OnTap([this] {
        if (returnAction)
            returnAction();
    });
    canvas->OnEscape([this] { CloseBtnClicked(); });
}

void HUDScript::OnEnable()
{
    const Lifetime& owner = WhileEnabled();
    // As on the main screen, the next popup of the queue follows half a second after the last. An obvious fault
    // mended: without it a popup that the main screen left in the queue held back every popup of the visit, the
    // prison's welcome among them, for good.
    MainPopupController::OnMainSceneCheckIfNeedToShowAnotherPopup.Subscribe(owner, [this] {
        After(0.5f, [] {
            if (!GameManager::HasActivePopupsDisplayed() && !ConfirmDialogUI::IsAsking())
                PopupQuestionService().ShowPopupFromQueue();
        });
    });
    CharacterAndInventoryView::OnPlayerVisualRefreshed.Subscribe(owner, [this] { RefreshCharacterBoothVisual(); });
    TovrennaEventsDispatcher::HUDScript_OnUpdatePlayersBankAccountUI.Subscribe(
        owner, [this] { UpdatePlayersBankAccountUI(); });
    AnimationEventReceiver::OnDamagedHUD.Subscribe(owner, [this] { ProcessDamagedHealthPlayer(); });
    InteractionObject::OnToggleShowButtonActivateInteraction.Subscribe(
        owner, [this](bool isShown, ObjectInteractionType kind, Handle<engine::Object> object) {
            if (isShown) {
                EnableInteractionButton();
                ShowInteractionButton(kind);
            } else {
                DisableInteractionButton();
            }
            _objectToInteractWith = object;
            _objectInteractionType = kind;
        });
}

void HUDScript::Update()
{
    if (std::exchange(hasStarted, true))
        return;
    SetHealthBarValue(static_cast<float>(CharacterService::GET_MainCharacterData()->CharacterStatsData()->Health()) /
                      100);
    _playerCharacter = engine::World::Find<PlayerCharacter>();
    DisableInteractionButton();
    SetupView();
    PlaySceneTransition();
    if (engine::Preferences::GetInt(WalkingHintKey) == 0)
        ShowCameraZoomAndControlsMsg();
    currentSceneName = engine::World::SceneName();
    _joystickHelper = engine::World::Find<JoystickHelper>();
    const std::string& flag = CharacterService::GET_MainCharacterData()->CharacterCountryData()->Flag();
    if (flag.size() > 2)
        characterCountryFlagImg.SetImage("Icons/FlagIcons/" + flag);
}

void HUDScript::SetupView()
{
    asyncOperation.emplace(SharedConstants::SceneNames::ViewMainScene);
    RefreshCharacterBoothVisual();
    const auto player = CharacterService::GET_MainCharacterData();
    characterNameTxt.SetText(player->FirstName() + " " + player->LastName());
    const auto occupation = player->CharacterOccupationData();
    characterOccupationTxt.SetText(occupation->OccupationTitle());
    SetupOccupationIcon(occupation->IconImgPath());
    UpdatePlayersBankAccountUI();
    characterAgeTxt.SetText(std::to_string(player->Age()));
}

void HUDScript::SetupOccupationIcon(const std::string& iconImgPath)
{
    const bool isInIcons = iconImgPath.starts_with("QuestionIcons") || iconImgPath.starts_with("JobIcons");
    ImageService::LoadImageRaw(isInIcons ? "Icons/" + iconImgPath : iconImgPath, characterOccupationIconImg);
}

// The avatar booth is the character's portrait, in place of a male and a female booth each holding a live figure: our
// engine draws a figure for the HUD as a portrait taken of it (a view drawn off the screen), which shows the saved
// look of either sex, so there is no booth to choose by gender.
void HUDScript::RefreshCharacterBoothVisual()
{
    ShowPortrait(CharacterService::GET_MainCharacterData(), Find("Avatar"));
}

// The first frame of a visit uncovers the scene that the main screen covered. A business scene whose staff are still
// at their workstations waits for the business manager to seat them first (PlaySceneTransitionBusiness).
void HUDScript::PlaySceneTransition()
{
    bool uncovers = !engine::Contains(currentSceneName, "Business");
    if (!uncovers)
        if (CharacterService::GET_MainCharacterData()->MainCharacterBusinessData())
            if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData())
                uncovers = business->WorkStationsInUse().empty();
    if (uncovers)
        MainSceneTransitionManager::PlaySceneTransition();
    Globals().IS_INITIAL_START_SCENE = false;
}

void HUDScript::PlaySceneTransitionBusiness()
{
    if (engine::Contains(currentSceneName, "Business"))
        MainSceneTransitionManager::PlaySceneTransition();
}

void HUDScript::ShowCameraZoomAndControlsMsg()
{
    engine::Preferences::SetInt(WalkingHintKey, 1);
    SupportPopup().LoadAndShowSupportPopupInfo("Player Movement", "Tap & Hold anywhere on the screen to move around.");
}

void HUDScript::SetHealthBarValue(float value)
{
    const double health = CharacterService::GET_MainCharacterData()->CharacterStatsData()->Health();
    // A fill amount is held within 0 and 1, as an image's fill is wherever it is drawn; our kit's bar takes any value,
    // so the engine layer holds it here.
    healthFill = std::clamp(value, 0.f, 1.f);
    characterHealthBarInnerImg.Set("text", fmt::format("{}%", static_cast<int>(health))).SetValue(healthFill);
    SetHealthBarColor(HealthColor(healthFill));
}

void HUDScript::SetHealthBarColor(Color color)
{
    characterHealthBarInnerImg.Set("tint", color);
}

void HUDScript::ProcessDamagedHealthPlayer()
{
    SetHealthBarValue(
        static_cast<float>(CharacterService::GET_MainCharacterData()->CharacterStatsData()->Health() / 100));
}

void HUDScript::UpdatePlayersBankAccountUI()
{
    const auto player = CharacterService::GET_MainCharacterData();
    std::string text = engine::FormatMoney(player->Currency(), player->CharacterFinancesData()->BankBalance());
    if (engine::Contains(currentSceneName, "Business"))
        text += " (Personal)";
    characterBankAccountTxt.SetText(text);
}

void HUDScript::ToggleShowInteractionButton(bool isShown)
{
    interactBtn.SetVisible(isShown);
}

void HUDScript::ToggleShowHappeningInfoHolderObj(bool isShown)
{
    happeningInfoHolderObj.SetVisible(isShown);
}

void HUDScript::SetQuestText(std::string_view text)
{
    Find("QuestText").SetText(text).SetVisible(!text.empty());
}

void HUDScript::SetHappeningInfoText(std::string_view text)
{
    Find("HappeningText").SetText(text);
}

void HUDScript::ToggleShowMenuButton(bool isShown)
{
    menuBtnObj.SetVisible(isShown);
}

void HUDScript::ToggleShowDesignButton(bool isShown)
{
    designBtnObj.SetVisible(isShown);
}

void HUDScript::ToggleShowMinimapButton(bool isShown)
{
    Find("MinimapBtn").SetVisible(isShown);
}

void HUDScript::KeepMinimapButtonsPlace(bool isKept)
{
    canvas->Root().Set("hasMapPlace", isKept);
}

void HUDScript::ToggleShowMinimap(bool isShown)
{
    Find("Minimap").SetVisible(isShown);
}

void HUDScript::SetMenuButtonText(std::string_view text)
{
    menuBtnObj.SetText(text);
}

void HUDScript::ToggleShowMainUICity(bool isShown)
{
    for (const char* part :
         {"PlayerCard", "CloseBtn", "MinimapBtn", "InventoryBtn", "ShareBtn", "JoystickBtn", "InteractBtn", "Minimap"})
        Find(part).SetVisible(isShown);
    if (!isShown)
        Find("Joystick").SetVisible(false);
    else if (CitySceneManager::isJoystickShown)
        Find("Joystick").SetVisible(true);
    Find("ReturnBtn").SetVisible(!isShown);
    Find("PausedLabel").SetVisible(!isShown);
}

void HUDScript::SetReturnButtonAction(Action action)
{
    returnAction = std::move(action);
}

void HUDScript::ShowJoystickHolder(bool isShown)
{
    Find("JoystickHolder").SetVisible(isShown);
}

bool HUDScript::IsJoystickHolderShown() const
{
    return Find("Joystick").IsVisible();
}

// Lit and greyed as the kit's buttons are, at full and at half strength: its colours are the theme's, so the icons
// are not tinted white and grey one by one.
void HUDScript::EnableInteractionButton()
{
    interactBtn.SetEnabled(true).SetOpacity(1);
}

void HUDScript::DisableInteractionButton()
{
    interactBtn.SetEnabled(false).SetOpacity(0.5f);
    ResetInteractionButton();
}

// The button carries one icon at a time, so showing the interaction icon is what hides the conversation, enter and
// attack icons.
void HUDScript::ResetInteractionButton()
{
    interactBtn.SetImage("mdi:hand-pointing-right");
}

// A pick-up offer shows the interaction icon alone, also after a conversation's offer left the attack icon up. An
// obvious fault mended: left up, the attack icon would stand over the interaction icon on the one round button, the
// two drawn into each other.
void HUDScript::ShowInteractionButton(ObjectInteractionType kind)
{
    if (kind == ObjectInteractionType::PickUpItem)
        interactBtn.SetImage("mdi:hand-pointing-right");
    else if (kind == ObjectInteractionType::Dialogue)
        interactBtn.SetImage("mdi:sword");
}

void HUDScript::ActivateBtnClicked()
{
    engine::Log("ActivateBtnClicked");
    engine::Log("Interaction Btn Clicked");
    VibrationService::Instance().VibrateHaptic();
    OnInteractionEvent.Raise();
}

void HUDScript::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    ShowPopupToGoToMainStoryScreen();
}

void HUDScript::ShowPopupToGoToMainStoryScreen()
{
    // Once the way out has begun a second "Yes" would start a second return over the first: an obvious fault mended.
    if (isLeaving)
        return;
    ConfirmDialogUI::AskWithHaptic({.Title = "Go To Main Story Screen",
                                    .Message = "Do you want to go back to Main Story screen?",
                                    .PositiveButtonText = "Yes",
                                    .NegativeButtonText = "No",
                                    .PositiveButtonClickAction = [this] {
                                        if (engine::Contains(currentSceneName, "City"))
                                            DestroyObjects();
                                        StartReturnToMainScene(1);
                                    }});
}

void HUDScript::BackToMainScene()
{
    if (HUDScript* hud = Instance())
        hud->ShowMainScene();
}

void HUDScript::TellAndGoBack(std::string title, std::string message, std::string icon)
{
    ConfirmDialogUI::Ask({.Title = std::move(title),
                          .Message = std::move(message),
                          .icon = std::move(icon),
                          .PositiveButtonText = "Ok",
                          .NegativeButtonText = "",
                          .PositiveButtonClickAction = BackToMainScene});
}

void HUDScript::ShowMainScene()
{
    CitySceneManager::activeSceneMode() = SceneMode::Main;
    StartReturnToMainScene(1);
}

void HUDScript::StartReturnToMainScene(float waitForSec)
{
    StartRoutine(LoadMainScene(waitForSec));
}

Routine HUDScript::LoadMainScene(float waitForSec)
{
    if (!std::exchange(isLeaving, true))
        CoverTheScreen();
    // The main screen is built as soon as the cover is whole, and shown once the wait is over. The engine layer, as in
    // LoadScene below: our scene load builds the whole main scene in one long frame, which let in only after the wait
    // would freeze the covered screen and then hold the uncovering back by its length; let in under the cover and
    // held until the wait is over, the main screen shows when the wait is over, as it should. The wait runs on real
    // time: a chase that pauses the clock would otherwise hold the way home shut for good, an obvious fault mended.
    const float covered = std::min(waitForSec, MainSceneTransitionManager::CoverSeconds);
    co_await engine::RealSeconds(covered);
    MainSceneTransitionManager::HoldUncovering(waitForSec - covered);
    if (!asyncOperation)
        asyncOperation.emplace(SharedConstants::SceneNames::ViewMainScene);
    asyncOperation->Activate();
}

// Leaving the home for the town loads the scene again in the city's mode. An obvious fault mended: kept as it was, a
// visit that began at the house (its mode House) would load the house again, and the player could never step out.
void HUDScript::ShowCity()
{
    CitySceneManager::activeSceneMode() = SceneMode::City;
    CityGeneralSceneManager::ActiveScene() = Mode::City;
    StartRoutine(LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene));
}

// Into a home from the town, inside the running scene: the house shown is read anew at each entry. An obvious fault
// mended: keeping the type chosen when the scene loaded would show a house visited from the town with the rooms of
// the player's own home, and leave the visit waiting for some later load.
void HUDScript::ShowHouse(std::string_view)
{
    CityGeneralSceneManager::ActiveScene() = Mode::House;
    if (CitySceneManager* manager = CitySceneManager::Instance())
        manager->EnableMode(SceneMode::House, false);
    if (HousesSpawnsManager* houses = engine::World::Find<HousesSpawnsManager>())
        houses->ChooseType();
    if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
        player->SpawnPlayerInHouse();
}

void HUDScript::ShowBuilding(std::string sceneName)
{
    StartRoutine(LoadScene(std::move(sceneName)));
}

Routine HUDScript::LoadScene(std::string scene)
{
    if (!std::exchange(isLeaving, true))
        CoverTheScreen();
    // Built as soon as the cover is whole, and shown once its second is over; on real time, as on the way home. The
    // engine layer: our scene load builds the whole scene in one long frame, which started once the second is over
    // would freeze the covered screen and then hold the uncovering back by its length; started under the cover and
    // held until the second is over, the new scene shows when the load's second is over, as it should.
    constexpr float Covered = MainSceneTransitionManager::CoverSeconds;
    co_await engine::RealSeconds(Covered);
    MainSceneTransitionManager::HoldUncovering(1 - Covered);
    engine::World::LoadScene(scene);
}

// Indoors the first sound plays, and is not the one a stop silences: that is only the town's, drawn at random.
Routine HUDScript::StartAmbientSound_City()
{
    co_await engine::Seconds(0.3f);
    if (ambientSounds.empty())
        co_return;
    const auto loop = [](const Handle<engine::Object>& sound) {
        if (sound)
            SoundService::Instance().PlaySoundFromGameObjectAudioSource_Loop(sound.Get());
    };
    if (engine::Contains(currentSceneName, "House") || engine::Contains(currentSceneName, "Business")) {
        loop(ambientSounds.front());
        co_return;
    }
    if (!engine::Contains(currentSceneName, "City"))
        co_return;
    ambientSoundObj = ambientSounds[ProbabilityAndRandomizerService::RandomizerRandom().Next(
        0, static_cast<int>(ambientSounds.size()))];
    loop(ambientSoundObj);
}

Routine HUDScript::StopAmbientSound_City()
{
    co_await engine::Seconds(0.3f);
    if (ambientSoundObj)
        SoundService::Instance().StopSoundFromGameObjectAudioSource_Loop(ambientSoundObj.Get());
}

Routine HUDScript::BlockMinimapBtnTouches()
{
    isMinimapBtnActive = true;
    co_await engine::Seconds(2);
    isMinimapBtnActive = false;
}

void HUDScript::ShowBusinessMenu()
{
    engine::Log("show business menu");
    VibrationService::Instance().VibrateHaptic();
    OnTutorialBusinessMenuButtonPressed.Raise();
    // A finger on the menu is no touch on the office floor, and the editor's pause ends with the menu.
    if (GridPlacerManager* editor = GridPlacerManager::Instance()) {
        editor->stopTouches = true;
        editor->UnpauseGameIfNeeded();
    }
    switch (CityGeneralSceneManager::ActiveScene()) {
    case Mode::Business:
        CharacterService().SaveMainCharacterDataToFile();
        BusinessUnitDataService().PrintBusinessUnits();
        BusinessDetailsActionsController().SetupControllerAndSpawnView();
        return;
    case Mode::Prison: return ShowPrisonMenu();
    case Mode::RunAwayFromBullies: CityMenuDetailsActionsController().SetupControllerAndSpawnView(); return;
    default: return;
    }
}

void HUDScript::ShowPrisonMenu()
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log("show prison menu");
    DynamicDetailsActionsController(DetailsViewType::Prison, "Prison").SetupControllerAndSpawnView();
}

void HUDScript::ShowItemSelectionPopup()
{
    VibrationService::Instance().VibrateHaptic();
    GridPlacerManager* editor = GridPlacerManager::Instance();
    if (!editor)
        return;
    ToggleShowInteractionButton(false);
    editor->AllowMoveItemsAround();
    CityGeneralSceneManager::ToggleShowMainUIOffice(false);
    BusinessItemSelectionPopupController().SetupControllerAndSpawnView();
    // The tutorial's hint comes over the list, while the office is still bare of the player's own pieces. They are
    // counted in the office's record, not as the children of the grid's holder: our office builds its desks into that
    // holder with the room, so the holder is never empty and the hint would never come, an obvious fault mended.
    if (const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
        office && office->PlacedItemsInOffice().empty())
        OnTutorialBusinessDesignButtonPressed.Raise();
}

// The screen is stacked by the views' shared order, which brings it in front of the HUD's canvas (-1) and keeps every
// popup it opens in front of it. An obvious fault mended: a fixed order of 10 would put the screen over the popups it
// opens, which could then not be seen or answered.
void HUDScript::CharInventoryBtnClicked()
{
    CharacterAndInventoryController().SetupControllerAndSpawnView();
    inventoryPopup = engine::World::Find<CharacterAndInventoryView>();
}

// The sharing service takes the picture and saves it; the HUD puts it on its share card, and then the saved picture
// goes to the share sheet, which on a desktop says where it went.
void HUDScript::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture([hud = Handle<HUDScript>(*this)](const std::string& picture) {
        if (hud)
            hud->ScreenshotCaptured(picture);
    });
}

void HUDScript::ScreenshotCaptured(const std::string& sprite)
{
    if (!sprite.empty() && sharePictureHolder)
        sharePictureHolder.SetImage(sprite);
}

// Only where the Return button can bring the player back from it: not in the office, which has no place on the town's
// map and whose Return button leaves the editor. An obvious fault mended: the bird view pauses the game, and opened
// where no Return button waits it would hold the player paused for good. The car enter/exit controller is not asked
// for: it is made on demand beside this HUD (`EnterOrExitCar::Instance`), so it stands wherever this button does.
void HUDScript::MinimapBtnClicked()
{
    PauseGameHelper* pause = engine::World::Find<PauseGameHelper>();
    if (!pause || !returnAction || CityGeneralSceneManager::ActiveScene() == Mode::Business)
        return;
    pause->BirdView();
    if (CitySceneManager* manager = CitySceneManager::Instance())
        manager->ToggleShowMainUICity(false);
}

// The stick's switch is one button that turns the setting over.
void HUDScript::JoystickBtnClicked()
{
    EnableJoystickMode(!SettingsDataService().GetStatus_JoystickMode());
}

void HUDScript::EnableJoystickMode(bool isEnabled)
{
    SettingsDataService().ToggleJoystickMode(isEnabled);
    if (JoystickHelper* joystick = _joystickHelper.Get())
        joystick->EnableJoystick(isEnabled);
}

} // namespace TOVRENNA_FILES::Scripts
