#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/main_screenshot_manager.h"

#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "scripts/business/business_data_service.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/switch_life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/daily_rewards/daily_rewards.h"
#include "scripts/main_screen/death/death_view.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/main_screen/panels/main_bottom_panel_ui.h"
#include "scripts/main_screen/panels/main_screen_alerts.h"
#include "scripts/main_screen/panels/main_stats_panel_ui.h"
#include "scripts/main_screen/panels/main_top_panel_ui.h"
#include "scripts/main_screen/quick_actions/main_custom_actions_panel_ui.h"
#include "scripts/main_screen/services/ads_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/main_screen/story/story.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"
#include "scripts/main_screen/tutorial/tours.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/life_events/player_born.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/questions/json_questions_service.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/questions/questions_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/whats_new.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// Holds a flag raised for as long as it lives, however the scope is left.
class Raised {
public:
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    ~Raised() { flag = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag;
};

constexpr const char* MainViewPath = "Prefabs/UI/UIMainScreen/MainView";
constexpr const char* DisclaimerPath = "Prefabs/UI/UIMainScreen/Disclaimer";

Ref<MainCharacter> Life()
{
    return CharacterService::GET_MainCharacterData();
}

// The whole overlay fades, its ground with its words, and goes when the fade ends.
Routine ShowAndFadeDisclaimer(Widget overlay)
{
    const auto fade = [overlay](float alpha) { overlay.SetOpacity(alpha); };
    co_await engine::RealSeconds(3);
    co_await engine::Tween(1, 0, 1, engine::Ease::Linear, fade);
    overlay.Destroy();
}

void LeaveForNewLifeAfterUpdate()
{
    Globals().HAS_SEEN_NEW_UPDATE_MESSAGE_TO_RESTART = true;
    engine::SaveStore::Save(SharedConstants::SavedKeyString::HasSeenNewUpdateMessageToRestart, true);
    engine::World::LoadScene(SharedConstants::SceneNames::ViewCreateNewLifeScene);
}

} // namespace

Handle<MainScreenView> MainScreenView::Instance()
{
    return engine::RunWide<Handle<MainScreenView>>();
}

// The view is made from its template rather than laid in the scene (the engine layer's way), and registers itself as
// Instance when it wakes, made with its MainScreenController. So the date and the first scene are settled by the
// controller's class before there is a view; without a saved life none is made, as the scene that creates one is on
// its way.
Handle<MainScreenView> MainScreenView::Initialize(GameManager& gameManager)
{
    MainScreenController::SaveCurrentDateIfNeeded();
    const bool hasLife = MainScreenController::CheckWhichInitialSceneToShow();
    SettingsDataService().ApplyMasterVolume();
    // The shadows switch is applied at every start too. Left to the renderer's own default, which has none, a player
    // who turned shadows on would lose them at the next start while the switch still read on: a plain fault we mend.
    SetupShadows();
    if (!hasLife)
        return {};
    UIViewService::SpawnUIView<MainScreenView>(MainViewPath, false);
    Instance()->_gameManager = gameManager;
    DeathController::ShowIfLifeHasEnded();
    return Instance();
}

void MainScreenView::Awake()
{
    engine::RunWide<Handle<MainScreenView>>() = this;
    // Nearly every tap of Live opens the main popup, and the year of a company's owner its annual report too.
    engine::Canvas::KeepSpare(MainPopupModel::ViewPrefabPath);
    BusinessDataService().KeepAnnualReportReady();
    MainScreenController::ReadAheadForTheYear();
    _topHolderAreaRT = Find("TopBar");
    AddPanels();
    CheckIfOldUserWithPreviousArchitectureAndNeedToRestartTheGame();
    SetupViewForDynamicIsland();
}

// A phone with a cut-out at the top of its screen has the top bar moved down below it, by 10 points (our offsets
// count y downwards).
void MainScreenView::SetupViewForDynamicIsland()
{
    if (Globals().HAS_IPHONE_DYNAMIC_ISLAND)
        _topHolderAreaRT.SetOffset({0, 10});
}

void MainScreenView::AddPanels()
{
    Owner().Add<MainTopPanelUI>();
    Owner().Add<AdBonusManager>();
    Owner().Add<MainStatsPanelUI>();
    Owner().Add<MainStatusTraitsUI>();
    Owner().Add<Story>();
    Owner().Add<CharacterVisualManager>();
    Owner().Add<MainBottomPanelUI>();
    Owner().Add<MainCustomActionsPanelUI>();
    Owner().Add<MainScreenAlertsView>();
    Owner().Add<MainScreenshotManager>();
    Owner().Add<PlayerBorn>();
    Owner().Add<ColorThemeSwitchView>(ThemedMainScreen{
        .characterAvatarBackgroundWallObj = Find("AvatarWall"),
        .prisonCellBarsCharacterAvatarBackgroundWallObj = Find("PrisonBars"),
        .middleMainBackgroundImg = Find("Backdrop"),
        .bottomMiddlePanelMainBackgroundImg = Find("Shelf"),
        .bottomMainBackgroundImg = Find("TabBar"),
        .storylinePanelBgImg = Find("Story"),
        .storylineScrollViewBgImg = Find("LinesBackground"),
        .watchAdBonusBtnObj = Find("WatchAd"),
        .occupationTab = Find("Occupation"),
        .freeTabs = {Find("Actions"), Find("Character"), Find("Relationships")},
        .labels = {Find("TopBar"), Find("CharacterPanel")},
    });
    Owner().Add<MainTutorialManager>();
    Owner().Add<DailyRewardsManager>();
}

void MainScreenView::OnEnable()
{
    // Within a year the stats' listeners keep to their rules, such as holding the stats within their range, at once,
    // since the rest of the year goes on from them.
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(WhileEnabled(), [this] {
        if (!isLivingYear)
            return UpdateUI();
        isUpdateDue = true;
        RefreshProgressBarStats();
    });
    TovrennaEventsDispatcher::MainView_OnSetupOccupationView.Subscribe(WhileEnabled(),
                                                                       [this] { SetupOccupationView(); });
    MainPopupController::OnMainSceneProgressBarStatsUpdate.Subscribe(WhileEnabled(), RefreshProgressBarStats);
    // The handler of a main popup's finished answer (MainPopupView_OnMainSceneCheckIfNeedToShowAnotherPopup).
    MainPopupController::OnMainSceneCheckIfNeedToShowAnotherPopup.Subscribe(
        WhileEnabled(), [] { CheckIfNeedToShowAnotherPopup(false); });
}

void MainScreenView::Start()
{
    HideDisclaimerOverlay();
    AdBonusManager::Instance()->SetupAdsBtn();
    ActiveSceneMode() = SceneMode::Main;
    SetupView();
    // A life saved before it kept a list of city happenings gets that list empty from the save store, which loads every
    // missing property with its default: what the engine layer does here in place of the repair step
    // (SetTempDataThatAffectPreviousUpdateForExistingCharacter), which has nothing left to set or save.
    MainBottomPanelUI::Instance()->ToggleReturnButtonVisible(false);
    SetupPlaceView();
    UIViewService::ResetViewSortOrderIndex();
    ReopenMenusAfterLookEditor();
    if (Globals().IS_SWITCHING_LIFE) {
        SwitchLifeDataService().SwitchLifeDataAndGenerateRequiredData();
        // A waiting routine of the avatar manager's, which it ends with.
        CharacterVisualManager& avatars = CharacterVisualManager::Instance();
        avatars.StartRoutine(avatars.CoroutineDelayAgeUpRelationshipCharactersVisualAvatars());
    }
    QueuesDispatcher::ReturnHeldMainPopups();
    if (!QueuesDispatcher::GetMainPopupQueue().empty())
        ShowNextPopupSoon();

    OnMainTutorialShown.Raise();
    OnDailyRewardsShown.Raise();
    OnRequestForReviewShown.Raise();
    AdsService::EnableAds();
    AnalyticsWrapperService::EnableAnalytics();
    OnDelayedAdShown.Raise();
    After(4, [] { WhatsNewController().CheckAndShowIfNeedToShowView(); });
}

// The notice lies over the top of the story log, where it hides no control and lets every touch through. The engine
// layer: the overlay is a template spawned only when it is to be shown (_disclaimerOverlayBlock), in the place of the
// scene's own object destroyed at once on a later start of the run, and its opacity is the fade group's.
void MainScreenView::HideDisclaimerOverlay()
{
    if (std::exchange(Globals().HAS_HIDDEN_DISCLAIMER, true))
        return;
    const Widget overlay = Find("Story").Spawn(DisclaimerPath).SetOpacity(1);
    StartRoutine(ShowAndFadeDisclaimer(overlay));
}

// An ended life has its death screen open already, from the start of the scene. A second one spawned over it would
// stack the same screen twice under the new-life menu: a plain fault we mend by opening none here.
void MainScreenView::ReopenMenusAfterLookEditor()
{
    if (!Globals().IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE)
        return;
    if (Life()->IsAlive())
        MainTopPanelUI::OpenMainMenu();
    ReopenNewLifeMenuAfterLookEditor();
}

void MainScreenView::CheckIfOldUserWithPreviousArchitectureAndNeedToRestartTheGame()
{
    if (!Globals().HAS_SEEN_NEW_UPDATE_MESSAGE_TO_RESTART && !Globals().IS_FIRST_TIME_LAUNCH)
        ShowUpdateMessage();
}

void MainScreenView::ShowUpdateMessage()
{
    After(1, [] {
        ConfirmDialogUI::Ask({.Title = "Update v3.0",
                              .Message = "Hey there! We added many new features and optimized and improved the "
                                         "performance of the game, we had to overhaul and redo the whole game "
                                         "architecture. \nUnfortunately, your previous lives and saves will not work. "
                                         "\nPlease start a new life.",
                              .PositiveButtonText = "Ok",
                              .NegativeButtonText = "",
                              .PositiveButtonClickAction = LeaveForNewLifeAfterUpdate});
    });
}

void MainScreenView::LiveButtonClicked()
{
    VibrationService::Instance().VibrateHaptic();
    // The Live button's own click, played by name: what the engine layer does in place of the audio source on
    // liveBtnObj, as our sounds are synthesised clips.
    SoundService::PlaySound(Sounds::Live);
    const auto life = Life();
    {
        // The year's asks to redraw the screen are held and done once after it (the Return button hidden and the header
        // drawn with them), which the player cannot tell apart: the engine draws the screen only after the tap's
        // handler returns, so a redraw within the year is never seen, and the first year of a run no longer costs a
        // redraw per step.
        const Raised living(isLivingYear);
        GameManager::ClearUIViewsToShowFromReturnBtn();
        PrisonLogicService().CheckIfCharacterNeedsToBeReleasedFromPrisonAndRelease(life);
        _mainScreenController.YearUpAlgorithm();
        // The rest of the tap goes on after a death, but the dead are asked nothing: an obvious fault mended, as the
        // year's question would otherwise open over the death screen and ask the life that has just ended.
        if (life->IsAlive())
            PopupQuestionService().ShowMainQuestionScenarioPopup();
    }

    const bool isWholeUpdateDue = std::exchange(isUpdateDue, false);
    if (isWholeUpdateDue)
        UpdateUI();
    else
        RefreshProgressBarStats();
    MainScreenController::OnToggleShowTimeTravelButton.Raise(true);
    SetupAgeTextView();
    if (!isWholeUpdateDue) {
        SetupBankAccountView();
        SetupOccupationView();
    }
    CharacterVisualManager::Instance().AgeUpCharacterVisualMainAvatar();
    CharacterVisualManager::Instance().AgeUpRelationshipCharactersVisualAvatars();
    StartRoutine(MainBottomPanelUI::Instance()->CoroutineFreezeForQuickSomeButtons());
    OnAdShown.Raise();
}

bool MainScreenView::IsLivingYear()
{
    const auto view = Instance();
    return view && view->isLivingYear;
}

void MainScreenView::CheckIfNeedToShowAnotherPopup(bool shouldForceShow)
{
    if (!Instance() || QueuesDispatcher::GetMainPopupQueue().empty())
        return;
    Instance()->StartRoutine(MainBottomPanelUI::Instance()->CoroutineFreezeForQuickSomeButtons());
    if (shouldForceShow || GameManager::HasActivePopupsDisplayed())
        Instance()->ShowNextPopupSoon();
}

// Three obvious faults mended here, each a plainly wrong result on screen. While a yes/no dialog asks (which school a
// child goes to, asked by the popup before), the next popup looks again every 0.5 s instead of opening: shown at
// once it would open over the question and take the tap meant for it. A match played as a live score in a popup
// holds the next one the same way, as its result asks for it when the match ends. And several asks within the half
// second, as when a closing popup and the scene it returns to both ask, show one popup, not two over each other.
void MainScreenView::ShowNextPopupSoon()
{
    if (isNextPopupDue)
        return;
    isNextPopupDue = true;
    After(0.5f, [this] {
        isNextPopupDue = false;
        if (ConfirmDialogUI::IsAsking() || MainPopupView::IsAnyHostingSportsMatch())
            ShowNextPopupSoon();
        else
            PopupQuestionService().ShowPopupFromQueue();
    });
}

void MainScreenView::CheckIfNeedToShowAnotherBusinessReportPopup()
{
    if (!Instance())
        return;
    Instance()->StartRoutine(MainBottomPanelUI::Instance()->CoroutineFreezeForQuickSomeButtons());
    Instance()->StartRoutine(BusinessDataService().ShowAnotherBusinessAnnualPopups());
}

void MainScreenView::LoadAndShowSpecificQuestionPopupDebug(int number, QuestionsServiceType service,
                                                           QuestionsJSONType file)
{
    QuestionsService().CheckQuestion_Configured(number, JsonQuestionsService().LoadQuestionsDataFromJSON(service, file),
                                                true);
    MainPopupController().SetupControllerAndSpawnView();
}

void MainScreenView::SetupView()
{
    Owner().Get<CharacterVisualManager>()->SetupCharacterMainAvatar();
    SetupAgeTextView();
    SetupBankAccountView();
    SetupNameView();
    SetupOccupationView();
    MainSceneTransitionManager::PlaySceneTransition();
    RefreshProgressBarStats();
}

void MainScreenView::UpdateUI()
{
    RefreshProgressBarStats();
    SetupNameView();
    SetupBankAccountView();
    SetupOccupationView();
    // The prison look is checked again too, an obvious fault mended (a plainly wrong result): a term begun by a popup
    // on this screen would else leave the free look and its open tabs until the scene next loads.
    Owner().Get<ColorThemeSwitchView>()->CheckIfCharacterIsInPrisonAndSetupView();
    MainBottomPanelUI::Instance()->ToggleReturnButtonVisible(GameManager::HasUIViewsToShowFromReturnBtn());
}

void MainScreenView::RefreshProgressBarStats()
{
    MainScreenController::OnStatsUpdate.Raise();
}

// The header's texts and pictures are widgets of this screen, found by name: the engine layer binds a widget by the
// name its template gives it, so no component holds them for the view (MainCharacterDataPanelUI, with its getters
// GetAgeTxt to GetCityTxt; docs/architecture.md, Screens).
void MainScreenView::SetupAgeTextView()
{
    Find("Age").SetText(std::to_string(Life()->Age()));
}

void MainScreenView::SetupBankAccountView()
{
    using namespace SharedConstants::Colors;
    const int64_t balance = Life()->CharacterFinancesData()->BankBalance();
    Find("Bank").Set("overdrawn", balance < 0);
    Find("BankAccount")
        .SetText(engine::FormatMoney(Life()->Currency(), balance))
        .SetColor(balance < 0    ? AppColorRed
                  : balance == 0 ? AppButtonColorWhite
                                 : AppColorGreenBankAccount);
}

void MainScreenView::SetupNameView()
{
    const auto life = Life();
    const auto musician = life->UniqueProfessionMusicianData();
    const bool goesByStageName = life->CharacterOccupationData()->ProfessionType() == ProfessionType::Musician &&
                                 musician && musician->IsActive() && !musician->StageName().empty();
    Find("Name").SetText(goesByStageName ? musician->StageName() : life->FullName());
}

void MainScreenView::SetupOccupationView()
{
    const auto occupation = Life()->CharacterOccupationData();
    Find("OccupationTitle").SetText(occupation->OccupationTitle());
    SetupOccupationIcon(Find("OccupationIcon"), occupation->IconImgPath());
    SetupOccupationIcon(Find("SubOccupationIcon"), occupation->SubIconImgPath());
}

// An empty or "clear" path hides the image; a path that lacks its "Icons/" folder gets it.
void MainScreenView::SetupOccupationIcon(Widget image, std::string_view path)
{
    if (path.empty() || path == MainStoryDataService::NoIcon) {
        image.SetVisible(false);
        return;
    }
    const bool lacksFolder = path.starts_with("QuestionIcons") || path.starts_with("JobIcons");
    ImageService::LoadImageRaw((lacksFolder ? "Icons/" : "") + std::string(path), image);
}

void MainScreenView::SetupPlaceView()
{
    const auto country = Life()->CharacterCountryData();
    if (country->Flag().size() >= 3)
        Find("Flag").SetImage("Icons/FlagIcons/" + country->Flag());
    Find("CityName").SetText(country->City());
}

// The engine layer: our sounds are clips synthesised and played by name, so the view keeps no scene objects whose
// audio sources would play them (mainPopupButtonsAudioSource, closeButtonsAudioSource).
void MainScreenView::MainPopupButtonSoundPlay()
{
    SoundService::PlaySound(Sounds::Popup);
}

void MainScreenView::CloseButtonSoundPlay()
{
    SoundService::PlaySound(Sounds::Close);
}

void MainScreenView::SetupShadows()
{
    SettingsDataService().ToggleShadowsInWholeProject(SettingsDataService().GetStatus_Shadows());
}

// The click is the menu button's (menuBtnObj), lent to every button of the main screen; the engine layer plays it by
// name in place of that button's audio source (PlaySoundFromGameObjectAudioSource), as our sounds are synthesised
// clips.
void PlayMenuButtonFeedback()
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
}

void PlayCloseButtonFeedback()
{
    VibrationService::Instance().VibrateHaptic();
    if (MainScreenView::Instance())
        MainScreenView::CloseButtonSoundPlay();
}

void ShareScreen()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture();
}

// The icons' set-up of the story log, which the inventory and the details screens share too.
void SetupMainScreenIcon(Widget image, std::string_view path)
{
    Story::SetupIcon(image, path);
}

} // namespace TOVRENNA_FILES::Scripts
