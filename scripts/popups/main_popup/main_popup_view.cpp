#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/choice/choose_scroll_popup.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/acting/onset/unique_profession_actor_processor_manager.h"
#include "scripts/city_scene/combat/fight_manager.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/main_popup/header_panel.h"
#include "scripts/popups/panels/detail_lines_panel.h"
#include "scripts/popups/panels/stat_rings_panel.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/sports/match/unique_profession_sportsperson_processor_manager.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"

#include <algorithm>
#include <ranges>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum ActivityInteractionSceneType;

constexpr ActivityInteractionSceneType StagedScenes[] = {NewParent,
                                                         NewBabyBorn,
                                                         NewMyBabyBorn,
                                                         PlayerBorn,
                                                         AddNewFriend,
                                                         HookUp,
                                                         FirstKiss,
                                                         NewAddiction,
                                                         NewIllness,
                                                         Fight,
                                                         JobInterview,
                                                         JobNewOffer,
                                                         Death,
                                                         Dating,
                                                         Divorce,
                                                         FriendshipOver,
                                                         RelationshipOver,
                                                         Kiss,
                                                         Sex,
                                                         DrivingTest,
                                                         ShootingRange,
                                                         StartElementarySchool,
                                                         StartMiddleHighSchool,
                                                         StartApplyCollegeUniversity,
                                                         GraduateSchoolCollegeUniversity,
                                                         PartnerCaughtYouCheat,
                                                         FlirtSex,
                                                         NewRelationship,
                                                         PoliceArrest,
                                                         BorderImmigration,
                                                         JusticeCourt,
                                                         Fishing,
                                                         BecameFamous,
                                                         FameBG,
                                                         InteractiveScenarioSportspersonGameSimulation,
                                                         InteractiveScenarioWarlordActiveMission,
                                                         InteractiveScenarioActorActing};

// The popup types that show the block of detail lines, and those that show the block of stat rings. A popup with
// lines or rings of its own shows them whatever its type; one with none shows each block as its type does.
namespace ByType {
using enum PopupType;
constexpr PopupType DetailLinesShownFor[] = {AddNewFriend,
                                             NewBabyBorn,
                                             NewMyBabyBorn,
                                             StartEducation,
                                             FriendshipOver,
                                             RelationshipOver,
                                             HookUp,
                                             Dating,
                                             NewRelationship,
                                             PickKidsSchool,
                                             NewParent,
                                             AdoptChild,
                                             JobInterview,
                                             JobPromotion,
                                             JobFired,
                                             JobNewOffer,
                                             Death,
                                             Kiss,
                                             FirstKiss,
                                             Fight,
                                             Sex,
                                             DrivingTest,
                                             JusticeCourt,
                                             BorderImmigrationCheck,
                                             StartElementarySchool,
                                             StartMiddleHighSchool,
                                             StartApplyCollegeUniversity,
                                             FlirtSex,
                                             NewStepParents,
                                             HireEmployee,
                                             JobApply,
                                             BuyHouse,
                                             BuyCar,
                                             HappeningEvent};
constexpr PopupType StatRingsShownFor[] = {
    AddNewFriend,    NewBabyBorn,   NewMyBabyBorn, HookUp,       Dating,
    NewRelationship, NewParent,     AdoptChild,    JobNewOffer,  Pregnant,
    NewIllness,      Kiss,          FirstKiss,     Fight,        Sex,
    House,           DrinkMilk,     FlirtSex,      Relationship, Kids,
    NewStepParents,  HireEmployee,  BuyHouse,      BuyCar,       PartnerCaughtYouCheat,
    ActivityPopup,   HappeningEvent};
} // namespace ByType

CutscenePanel::Size PanelSizeFor(ActivityInteractionSceneType scene)
{
    // A mission's stage is prepared while the units are still being chosen.
    if (scene == InteractiveScenarioWarlordActiveMission)
        return CutscenePanel::Size::Hidden;
    const bool isTall = engine::IsOneOf(scene, {PlayerBorn, BecameFamous, InteractiveScenarioActorActing});
    return isTall ? CutscenePanel::Size::Tall : CutscenePanel::Size::Regular;
}

} // namespace

MainPopupView::MainPopupView(MainPopupController controller) : controller(std::move(controller)) {}

MainPopupView::~MainPopupView() = default;

void MainPopupView::Awake()
{
    mainPopupMainTxt = Find("MainText");
    mainPopupSupportQuestionTxt = Find("Question");
    mainPopupLinesDetailsPanelObj = Find("Lines");
    mainPopupProgressBarsPanelObj = Find("Rings");
    mainPopupTextfieldPanelObj = Find("NameEntry");
    mainPopupButtonInputHolder = Find("Input");
    timerHolder = Find("Timer");
    timerBar = Find("TimerBar");
    timerCountdownText = Find("TimerText");
    _mainScreenView = MainScreenView::Instance();
    _uniqueProfessionWarlordProcessorManager = UniqueProfessionWarlordProcessorManager::Instance();
    _uniqueProfessionActorProcessorManager = engine::World::Find<UniqueProfessionActorProcessorManager>();
    _uniqueProfessionSportspersonProcessorManager = engine::World::Find<UniqueProfessionSportspersonProcessorManager>();
}

const Ref<PMCMissionOrContract>& MainPopupView::ContractInUse() const
{
    static const Ref<PMCMissionOrContract> none;
    return _uniqueProfessionWarlordProcessorManager
               ? _uniqueProfessionWarlordProcessorManager->GetMissionOrContractInUse()
               : none;
}

// The events of fights, missions, contracts and matches are followed while the popup is enabled, in this order; a
// try-out's role comes back from the list chooser while the popup is open.
void MainPopupView::OnEnable()
{
    FollowTheFight();
    FollowTheScenario();
    ChooseScrollPopupView::SportspersonTeamRoleChosen.Subscribe(
        WhileEnabled(), [this](const std::string& role) { OnSportspersonTeamRoleChosen(role); });
    using Manager = UniqueProfessionSportspersonProcessorManager;
    Manager::OnScoreChanged.Subscribe(WhileEnabled(), [this](int score1, int score2) {
        engine::Log(fmt::format("Score Update: {}:{}", score1, score2));
        UpdateSportsGameSimulationScoreDisplay(score1, score2);
    });
    Manager::OnMatchEnd.Subscribe(
        WhileEnabled(), [](int score1, int score2) { engine::Log(fmt::format("Final Score: {}:{}", score1, score2)); });
}

void MainPopupView::Start()
{
    // Made before the fade, so that the next frame makes the figures before the fade starts its clock.
    figuring = StartRoutine(SetupFiguresWhileTransparent());
    BaseInitialize(0.3f);
    answers = AnswersPanel(Find("Answers"), [this](int index) { MainButtonClicked(index); });
    FindChoicePanels();
    storyLogPanelObj = Find("StoryLog");
    _movementSliderSpawnPoint = Find("SliderSpawn");
    mainPopupCutscenePanelObj = Find("Stage");
    mainPopupCutsceneRawImg = mainPopupCutscenePanelObj.Find("Picture");

    // Whatever goes wrong in the event itself, the player gets buttons with which to leave.
    engine::Guarded("a popup's event", [&] { controller.ExecuteHappenedAction(); });
    engine::Guarded("a popup's layout", [&] { SetupLayout(); });
    SetupButtons();
    engine::Guarded("a popup's icon", [&] { HeaderPanel(Root()).ShowIcon(*GetMainPopupData()); });

    controller.SaveQKeyShown();
    CheerIfDeserved();
}

void MainPopupView::FollowTheFight()
{
    if (GetMainPopupData()->ActivityInteractionType() != Fight)
        return;
    // The fight manager shows the result and ends the scene three seconds after a knock-out, and the popup goes with
    // it; should the scene end some other way, the popup still goes after the same three seconds. Only a fight's popup
    // follows the knock-out and the player's fall: a person counts as killed by the player only while a fight popup is
    // up, and the player falls only in a fist fight or in a town happening, whose popup comes after the fall. A popup
    // of any other kind has nothing to close for.
    FightManager::FightFinished.Subscribe(WhileEnabled(), [this] { CloseWindow(); });
    NpcBaseCharacterState::OnPlayerKilledNPC.Subscribe(WhileEnabled(), [this] { CloseWindowWithDelay(); });
    PlayerBaseCharacterState::OnPlayerIsDead.Subscribe(WhileEnabled(), [this] { CloseWindowWithDelay(); });
}

// The texts, then the blocks in the order the window is built: the header, the lines and the rings by the type, the
// stage, the name entry, the support question, the scenarios' own panels and the colour. The answers and the icon
// follow in Start.
void MainPopupView::SetupLayout()
{
    const MainPopup& popup = *GetMainPopupData();
    SetupContents();
    const HeaderPanel header(Root());
    header.Show(popup);
    mainPopupLinesDetailsPanelObj.SetVisible(engine::Has(ByType::DetailLinesShownFor, popup.Type()));
    mainPopupProgressBarsPanelObj.SetVisible(engine::Has(ByType::StatRingsShownFor, popup.Type()));
    SetupCutscene();
    nameEntry = NameEntryPanel(mainPopupTextfieldPanelObj, popup);
    mainPopupSupportQuestionTxt.SetVisible(!popup.SupportQuestion().empty());
    SetupSpecialLayout();
    header.ShowColor(popup);
    Find("Share").OnTap([this] { ShowShare(); });
}

// A popup's fade holds it wholly transparent in the frame that opens it and in the next, in which its clock starts:
// the detail lines and the rings are made in that next frame, as the stage's set is, before anything of them can be
// seen, so that the frame of the tap that opened the popup does not make them too.
Routine MainPopupView::SetupFiguresWhileTransparent()
{
    co_await engine::NextFrame();
    SetupFigures();
}

void MainPopupView::SetupFigures()
{
    if (std::exchange(hasFigures, true))
        return;
    engine::Guarded("a popup's layout", [&] {
        const MainPopup& popup = *GetMainPopupData();
        // A popup with lines or rings shows as many as it has, filled, or hides the block for more than it holds; one
        // without leaves each block as its type set it.
        if (!popup.TextLines().empty())
            ToggleViewDetailLines(engine::Count(popup.TextLines()));
        if (!popup.ProgressBars().empty())
            ToggleViewProgressBars(engine::Count(popup.ProgressBars()));
    });
}

void MainPopupView::ToggleViewDetailLines(int numberOfLines)
{
    const bool isShown = numberOfLines >= 1 && numberOfLines <= 5;
    mainPopupLinesDetailsPanelObj.SetVisible(isShown);
    if (!isShown)
        return;
    _detailLinesShown = numberOfLines;
    SetDetailLinesContent();
}

// The kit's list makes a row for each line in sight only, so the lines past the number shown have no row to be given
// their texts, as the original's hidden lines were: the engine layer.
void MainPopupView::SetDetailLinesContent()
{
    const std::vector<PopupLine>& lines = GetMainPopupData()->TextLines();
    const auto shown = std::min(lines.size(), static_cast<size_t>(std::max(_detailLinesShown, 0)));
    DetailLinesPanel(mainPopupLinesDetailsPanelObj)
        .Show({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(shown)});
}

void MainPopupView::ToggleViewProgressBars(int numberOfRings)
{
    const bool isShown = numberOfRings >= 1 && numberOfRings <= 4;
    mainPopupProgressBarsPanelObj.SetVisible(isShown);
    if (!isShown)
        return;
    _progressBarsShown = numberOfRings;
    SetProgressBarsContent();
}

// As the detail lines: a ring is made for each ring in sight (the engine layer).
void MainPopupView::SetProgressBarsContent()
{
    const std::vector<PopupBar>& bars = GetMainPopupData()->ProgressBars();
    const auto shown = std::min(bars.size(), static_cast<size_t>(std::max(_progressBarsShown, 0)));
    StatRingsPanel(mainPopupProgressBarsPanelObj, Rings())
        .Show({bars.begin(), bars.begin() + static_cast<std::ptrdiff_t>(shown)});
}

void MainPopupView::SetupContents()
{
    const MainPopup& popup = *GetMainPopupData();
    Root().Set("caption", popup.ThemeTitle()).Set("title", popup.MainTitle());
    mainPopupMainTxt.SetText(popup.MainText());
    mainPopupSupportQuestionTxt.SetText(popup.SupportQuestion()).SetVisible(!popup.SupportQuestion().empty());
}

// The stage is told of the scene with the panel and the height it is to take; the panel opens as the stage claims it
// for its picture (CutscenePanel::Claim), in the same frame for a fight or a scene on set and in the next for the
// others, while the popup is still faint. That is the engine layer: the stage draws into the panel through our
// camera, which has a picture to give only once the set stands, so a panel opened here would stand empty wherever no
// stage can be shown, as over the 3D scene.
void MainPopupView::SetupCutscene()
{
    const ActivityInteractionSceneType scene = GetMainPopupData()->ActivityInteractionType();
    if (engine::Has(StagedScenes, scene))
        MainPopupController::OnMainSceneExecuteCutscene.Raise(
            GetMainPopupData(), CutscenePanel(mainPopupCutscenePanelObj, PanelSizeFor(scene)));
}

void MainPopupView::CheerIfDeserved()
{
    const MainPopup& popup = *GetMainPopupData();
    if (popup.Type() == PopupType::GraduateSchoolCollegeUniversity ||
        engine::IsOneOf(popup.ActivityInteractionType(), {PlayerBorn, BecameFamous}))
        After(1, [] { SoundService::PlaySound(Sounds::Cheer); });
}

// A popup that only tells something, with Ok for its one answer, takes Escape as that Ok: there is nothing to choose.
void MainPopupView::SetupButtons(int /*unused*/)
{
    const MainPopup& popup = *GetMainPopupData();
    answers.Show(popup);
    const auto labelled = std::ranges::count_if(std::views::iota(0, MainPopup::MaxAnswers),
                                                [&popup](int index) { return !popup.Answer(index).label.empty(); });
    if (labelled == 1 && popup.Answer(0).label == "Ok")
        GetCanvas().OnEscape([this] { MainButtonClicked(0); });
    else
        GetCanvas().OnEscape({});
}

void MainPopupView::CleanResetButtons()
{
    for (int index = 0; index < MainPopup::MaxAnswers; ++index) {
        GetMainPopupData()->SetButtonAnswer(index, {});
        GetMainPopupData()->SetExecutableActionButton(index, {});
    }
    answers.Clear();
}

void MainPopupView::MainButtonClicked(int indexBtn)
{
    // The window stays until the end of the frame, but takes one answer only.
    if (Owner().IsDoomed() || !nameEntry.ConfirmName())
        return;
    SetupFigures();
    VibrationService::Instance().VibrateHaptic();
    // The answer's sound is the main screen's: a popup over the 3D scene answers without it.
    if (_mainScreenView)
        MainScreenView::MainPopupButtonSoundPlay();
    if (RefusesSocialMediaOrFameChoice(indexBtn))
        return;

    {
        MainPopupView* const before = std::exchange(answering, this);
        engine::Guarded("a popup's answer", [&] { controller.ProcessMainButtonClicked(indexBtn, nameEntry.Name()); });
        answering = before;
    }
    // The answer's result opens in the same frame, before anything queued, so that what the answer did is read before
    // the next event (ExecuteShowingSupportingPopup); the popup closes in that frame too, and no gap is left in which a
    // tap would fall through, so it does not wait a tenth of a second first (CloseMainPopupWhenShowingSupportPopup).
    // An answer without a follow-up title of its own opens no follow-up view: with nothing queued, the view would
    // stand empty for two seconds over the main screen, taking its taps. What does wait in the queue comes through the
    // main screen's check, which ProcessMainButtonClicked asks for after such an answer, half a second later: a mend.
    _supportPopup = controller.FollowUpOf(indexBtn);
    if (_supportPopup)
        SupportingMainPopupController(_supportPopup).SetupControllerAndSpawnView();

    if (CheckFightSetup(indexBtn) || CheckInteractiveScenarioSetup(indexBtn) || CheckLaunchNukeSetup(indexBtn) ||
        CheckSocialMediaOrFameSetup(indexBtn))
        return;
    MainPopupController::OnMainPopupButtonClicked.Raise();
    CloseWindow();
}

bool MainPopupView::CheckFightSetup(int indexBtn)
{
    if (GetMainPopupData()->ActivityInteractionType() != Fight)
        return false;
    if (indexBtn == 2) {
        MainPopupController::OnMainButtonClicked.Raise();
        return false;
    }

    // Without a stage to fight on, the answer is all there is, and the popup closes as any other. Switched to the
    // fight's layout with no fight running, it would lose its answers and wait for a log that never fills, holding
    // the screen for good: an obvious fault, mended.
    const FightManager* fight = FightManager::Active();
    if (indexBtn > 1 || !fight || !fight->IsFighting())
        return false;
    FightSceneSetup();
    return true;
}

void MainPopupView::FightSceneSetup()
{
    CleanResetButtons();
    InitializeStoryLogScrollPanel(Fight);
    MainPopupController::MainPopupViewTextLogActivated.Raise(true);
    for (const engine::Widget& part :
         {mainPopupSupportQuestionTxt, mainPopupProgressBarsPanelObj, mainPopupLinesDetailsPanelObj, mainPopupMainTxt,
          mainPopupTextfieldPanelObj, mainPopupButtonInputHolder})
        part.SetVisible(false);
    // The plain header goes too: its theme line leaves the fight, and the title stays above the stage.
    HideAvatarHolder();
    Root().Set("caption", "");
    // The kit's layouts follow the stage's new height by themselves, the window's frame with them: the engine needs
    // no resize of the frame and no forced update of the canvases to rebuild them.
    mainPopupCutscenePanelObj.Set("implicitHeight", static_cast<int>(CutscenePanel::Size::Tall)).Set("roomy", true);
}

// The screenshot goes to the main screen's screenshot manager, which its ScreenshotCaptured receives, and the share
// sheet opens with it once it is captured (SharingService::SharePicture does both).
void MainPopupView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

void MainPopupView::HideMainText()
{
    mainPopupMainTxt.SetVisible(false);
}

void MainPopupView::HideAvatarHolder()
{
    HeaderPanel(Root()).Hide();
}

void MainPopupView::SetupButtonInput(std::string_view title, std::string_view label, Action clicked)
{
    mainPopupSupportQuestionTxt.SetVisible(false);
    mainPopupButtonInputHolder.SetVisible(true);
    mainPopupButtonInputHolder.Find("InputTitle").SetText(title);
    mainPopupButtonInputHolder.Find("InputButton").SetText(label).OnTap(std::move(clicked));
}

std::string MainPopupView::GetButtonInputText() const
{
    return mainPopupButtonInputHolder.Find("InputButton").Text();
}

void MainPopupView::OnSportspersonTeamRoleChosen(std::string_view role)
{
    mainPopupButtonInputHolder.Find("InputButton").SetText(role);
}

void MainPopupView::InitializeStoryLogScrollPanel(ActivityInteractionSceneType scene)
{
    _scrollRectStoryLog = Find("StoryLogScroll");
    _panelStoryLog = Find("StoryLogLines");
    storyLog.clear();
    if (scene == Fight)
        storyLog.emplace_back("- Starting fight -");
    storyLogPanelObj.SetVisible(true);
    DrawStoryLogLines();
}

// Each line starts its own walk to the bottom; a walk already on its way carries on from where the view stands.
void MainPopupView::AddTextToStoryLog(std::string text)
{
    storyLog.push_back(std::move(text));
    DrawStoryLogLines();
    StartRoutine(ScrollToBottom(true));
}

// The first kept line goes into the log's first line, the opening one, and the others after every line written.
void MainPopupView::SetupStoryLogScrollView()
{
    for (size_t index = 0; index < _cellViewsStoryLog.size(); ++index) {
        const std::string& text = _cellViewsStoryLog[index].Text;
        if (index == 0 && !storyLog.empty())
            storyLog.front() = text;
        else
            storyLog.push_back(text);
    }
    DrawStoryLogLines();
}

void MainPopupView::DrawStoryLogLines()
{
    // A fighter may write before the log is set up; the log's parts are found then.
    if (!_panelStoryLog) {
        _scrollRectStoryLog = Find("StoryLogScroll");
        _panelStoryLog = Find("StoryLogLines");
    }
    _panelStoryLog.SetRows(engine::Count(storyLog),
                           [lines = storyLog](engine::Widget line, int index) { line.SetText(lines.at(index)); });
}

// The lines are laid out again at once, and the slow walk to the bottom starts from where the view stands.
void MainPopupView::RefreshScrollView()
{
    DrawStoryLogLines();
    engine::Window::Settle();
    storyLogScrollFraction = _scrollRectStoryLog.ScrollFraction();
    _scrollToBottomStoryLog = true;
}

// Waits for the end of the next frame, so that the new line has its place, then walks there slowly; without waiting
// it jumps to the bottom.
Routine MainPopupView::ScrollToBottom(bool wait)
{
    if (!wait) {
        _scrollRectStoryLog.ScrollTo(1);
        co_return;
    }
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    RefreshScrollView();
}

// A ninth of a hundredth of the log a frame. The kit's scroll fraction runs from 0 at the top to 1 at the bottom, so
// the walk counts upwards to 1.
void MainPopupView::StepStoryLogScroll()
{
    constexpr float StepEachFrame = 0.009f;
    if (!_scrollToBottomStoryLog)
        return;
    storyLogScrollFraction += StepEachFrame;
    if (storyLogScrollFraction >= 1) {
        storyLogScrollFraction = 1;
        _scrollToBottomStoryLog = false;
    }
    _scrollRectStoryLog.ScrollTo(storyLogScrollFraction);
}

void MainPopupView::ToggleSetupTimer(bool isNeeded, int seconds)
{
    countdown.Stop();
    _isTimerNeeded = isNeeded;
    timerHolder.SetVisible(_isTimerNeeded);
    if (!_isTimerNeeded) {
        _startCountDown = false;
        _countDownTime = 0;
        timerCountdownText.SetText("0");
        timerBar.SetValue(0);
        return;
    }
    _timerSeconds = static_cast<float>(seconds);
    _countDownTime = _maxTime = _timerSeconds;
    _startCountDown = _countDownTime > 0;
    countdown = StartRoutine(CountDown());
}

Routine MainPopupView::CountDown()
{
    // Full from the start. Left as an earlier countdown left it, empty after a stop, the bar would show the time as
    // gone before any of it has run: a mend of an obvious fault, a plainly wrong display.
    timerBar.SetValue(1);
    while (_countDownTime > 0) {
        // A mend of an obvious fault: in the theme's text colour rather than a fixed black, which the dark theme's
        // card would swallow.
        timerCountdownText.SetText(std::to_string(static_cast<int>(_countDownTime)));
        co_await engine::Seconds(1);
        _countDownTime -= 1;
        timerBar.SetValue(_countDownTime / _maxTime);
    }
    // The match runs as long as the countdown, both 15 s; its last score and a tie-break land before the whistle.
    // Stopped at once, the match lost them whenever the count woke first in that frame, and a basketball or baseball
    // match could be handed back drawn: an obvious fault (a plainly wrong result), mended by waiting a few frames for
    // it.
    for (int frame = 0; sportsMatch.IsRunning() && frame < 10; ++frame)
        co_await engine::NextFrame();
    TimeIsUp();
}

void MainPopupView::TimeIsUp()
{
    const ActivityInteractionSceneType scene = GetMainPopupData()->ActivityInteractionType();
    _startCountDown = false;
    // Everything that runs on the popup ends with the time, but for the count itself, which is ending now. The match
    // stops before its result is handed on rather than after: the main screen holds the next popup back while any
    // popup still hosts a match, so a match still running as its result popup opens would keep the queue waiting. A
    // close already on its way is left to run, so that a finished popup still goes.
    for (engine::Task* task :
         {&sportsMatch, &sportsSway, &contractBar, &pulsating, &shaking, &shakingDivider, &tinting})
        task->Stop();
    timerCountdownText.SetText("0");
    // The line to remember goes, and its answers come.
    if (scene == InteractiveScenarioActorActing)
        if (auto* onSet = _uniqueProfessionActorProcessorManager.Get(); onSet && onSet->ViewInUse() == this)
            onSet->ShowButtons();
    if (scene == InteractiveScenarioSportspersonGameSimulation) {
        engine::Log("GAME OVER");
        FinishSportsGameSimulationAndCloseWindow(_sportsGameSimulationScoreTeam1, _sportsGameSimulationScoreTeam2);
    }
}

bool MainPopupView::IsAnyHostingSportsMatch()
{
    return std::ranges::any_of(engine::World::FindAll<MainPopupView>(),
                               [](const MainPopupView* view) { return view->IsHostingSportsMatch(); });
}

void MainPopupView::CloseWindow()
{
    Owner().Destroy();
}

void MainPopupView::CloseWindowWithActionStudio()
{
    MainPopupController::MainPopupViewClosed.Raise();
    CloseWindow();
}

void MainPopupView::CloseWindowWithDelay(float seconds)
{
    After(seconds, [this] { CloseWindow(); });
}

void MainPopupView::DelayAction(Action action, float delay)
{
    After(delay, [action = std::move(action)] {
        if (action)
            action();
    });
}

} // namespace TOVRENNA_FILES::Scripts
