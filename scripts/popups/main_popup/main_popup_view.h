#pragma once

#include "scripts/popups/main_popup/answers_panel.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/name_entry_panel.h"
#include "scripts/popups/view/base_popup_view.h"

#include <array>
#include <memory>

namespace TOVRENNA_FILES::Scripts {

class ActionStudio;
class MainScreenView;
class PMCEquipment;
class PMCMissionOrContract;
class PMCEquipmentSystem;
class PMCPersonnel;
class PMCPersonnelSystem;
class PMCUnit;
class SocialMediaManager;
class WarlordSystem;
class SportTeam;
class UniqueProfessionActorProcessorManager;
class UniqueProfessionSportspersonProcessorManager;
class UniqueProfessionWarlordProcessorManager;

// The window of every question and life event. It is a stack of panels, each of which shows itself only when the
// record has something for it. Fights and careers play out in it step by step, with panels of their own.
class MainPopupView : public BasePopupView {
public:
    enum class ScrollViewChoicesType { WarlordContract, SocialMediaOrFameInteractWithNPC };
    enum class HorizontalScrollViewType {
        WarlordMissionDeployment,
        WarlordMissionEnd,
        WarlordAssetAcquisitionSummary,
        WarlordCaptureHostageSummary
    };
    enum class ProgressBarType { WarlordBattlefield, WarlordPassiveContract, ActorMovieSet };

    explicit MainPopupView(MainPopupController controller);
    ~MainPopupView() override;

    const Ref<MainPopup>& GetMainPopupData() const { return controller.Model.MainPopupData; }

    // Shows the record's present texts and answers; or takes the answers away, from the record too.
    void SetupContents();
    // The number it is given is not read: the buttons follow the answers' texts alone.
    void SetupButtons(int /*unused*/ = 0);
    void CleanResetButtons();

    // The index is the answer's place in the record, from 0 to 3.
    void MainButtonClicked(int indexBtn);

    // A fight's first two answers play it out in the popup, which stays open; running away ends the scene. True
    // when the popup stays.
    bool CheckFightSetup(int indexBtn);
    void FightSceneSetup();

    // Lines 1 to n of the record's detail lines, filled, for n from 1 to 5, and rings 1 to n of its stat rings for n
    // from 1 to 4; any other n hides the block.
    void ToggleViewDetailLines(int numberOfLines);
    void SetDetailLinesContent();
    void ToggleViewProgressBars(int numberOfRings);
    void SetProgressBarsContent();

    void HideMainText();
    void HideAvatarHolder();

    // Puts a new suggested first name in the name entry.
    void GenerateRandomBtnClicked() const { nameEntry.GenerateRandomBtnClicked(); }
    // Shares a picture of the screen from the main screen; elsewhere it only gives its touch.
    void ShowShare() const;

    // A titled button in place of the question, for a value that is picked elsewhere.
    void SetupButtonInput(std::string_view title, std::string_view label, Action clicked);
    std::string GetButtonInputText() const;
    // A role picked for a try-out becomes the button's label; the button still opens the picker.
    void OnSportspersonTeamRoleChosen(std::string_view role);

    // The fight's own log, in place of the texts: it opens with the scene's first line and scrolls to each new one.
    void InitializeStoryLogScrollPanel(ActivityInteractionSceneType scene);
    void AddTextToStoryLog(std::string text);
    const std::vector<std::string>& StoryLogLines() const { return storyLog; }

    // Lines kept aside for the fight log, shown together by SetupStoryLogScrollView. Nothing in the game keeps any.
    struct CellViewStoryLog {
        std::string Text;
    };
    std::vector<CellViewStoryLog> _cellViewsStoryLog;
    void SetupStoryLogScrollView();

    // Counts the seconds down to 0, or stops counting without consequence.
    void ToggleSetupTimer(bool isNeeded, int seconds);
    bool IsCountingDown() const { return _startCountDown; }
    bool IsHostingSportsMatch() const { return sportsMatch.IsRunning(); }
    // Whether any popup on show plays a match.
    static bool IsAnyHostingSportsMatch();
    // The popup whose answer runs now, as its handler runs: another may stand beneath it.
    static MainPopupView* Answering() { return answering; }

    void CloseWindow();
    void CloseWindowWithActionStudio();
    void CloseWindowWithDelay(float seconds = 3);
    // Runs the action, if there is one, once the delay in seconds has passed; it ends with the popup.
    void DelayAction(Action action, float delay);

    // Two headed pick lists. A text list holds one choice, whose label is what comes before "IDENTITY:"; a list of
    // members or equipment picks any number of units, in the order they are ticked.
    void InitAndSetScrollViewChoices(ScrollViewChoicesType type);
    void InitAndSetScrollViewChoicesLaunchNuke();
    void SetOneChoicesPanelObj(std::string_view heading);
    void SetTwoChoicesPanelObj(std::string_view heading);
    void ToggleOneChoicesPanelObj(bool shown);
    void ToggleTwoChoicesPanelObj(bool shown);
    void SetScrollViewOneChoicesTexts(std::vector<std::string> texts);
    void SetScrollViewTwoChoicesTexts(std::vector<std::string> texts);
    void SetScrollViewOneChoicesCharacters(std::vector<Ref<PMCPersonnel>> members);
    void SetScrollViewTwoChoicesEquipment(std::vector<Ref<PMCEquipment>> equipment);
    void ChooseFirstCellScrollViewOneByDefault();
    void ChooseFirstCellScrollViewTwoByDefault();
    // A cell's tap, with its position and the list that the cell was built from; the short forms take the list that
    // the view offers now.
    void CellClickedScrollViewOneTexts(int index, const std::vector<std::string>& texts);
    void CellClickedScrollViewTwoTexts(int index, const std::vector<std::string>& texts);
    void OneChoicesCellClicked(int index, const std::vector<Ref<PMCPersonnel>>& members);
    void TwoChoicesCellClicked(int index, const std::vector<Ref<PMCEquipment>>& equipment);
    void CellClickedScrollViewOneTexts(int index) { CellClickedScrollViewOneTexts(index, _choicesOneTexts); }
    void CellClickedScrollViewTwoTexts(int index) { CellClickedScrollViewTwoTexts(index, _choicesTwoTexts); }
    void OneChoicesCellClicked(int index) { OneChoicesCellClicked(index, _choicesCharacters); }
    void TwoChoicesCellClicked(int index) { TwoChoicesCellClicked(index, _choicesEquipments); }
    const std::vector<Ref<PMCUnit>>& GetUnitsForWarlord() const { return _units; }
    const std::string& ScrollViewOneText() const { return _scrollViewOneText; }
    const std::string& ScrollViewTwoText() const { return _scrollViewTwoText; }
    int ScrollViewTwoIndex() const { return _scrollViewTwoIndex; }
    bool IsTickedScrollViewOne(int index) const;
    bool IsTickedScrollViewTwo(int index) const;

    // Strips of unit cards: the units deployed, and what became of them or what was taken from a rival.
    void ToggleFirstHorizontalDetailsScrollViewPanelObj(bool shown, std::string_view heading);
    void ToggleSecondHorizontalDetailsScrollViewPanelObj(bool shown, std::string_view heading);
    void SetFirstScrollViewHorizontalPanel(const std::vector<Ref<PMCUnit>>& shown, HorizontalScrollViewType type);
    void SetSecondScrollViewHorizontalPanel(const std::vector<Ref<PMCUnit>>& shown, HorizontalScrollViewType type);

    // The first press of a scenario popup starts the mission, the contract, the scene on set or the match, or
    // calls it off; later presses step it. True when the press was handled here and the popup stays.
    bool CheckInteractiveScenarioSetup(int indexBtn);
    void SetupNextDataForInteractiveScenarioPopup();
    void SetupNextDataForInteractiveScenarioPopupJustText();
    void SetupNextDataForInteractiveScenarioPopupJustSupportingText();
    void ResumeProgressPassiveContract(bool isSuccess);
    bool HasScenarioStarted() const { return _hasCutsceneBeenResizedForInteractiveScenario; }

    // The nuke is launched at the chosen target; a fame or social-media popup hands on the chosen person and
    // approach and closes.
    bool CheckLaunchNukeSetup(int indexBtn);
    bool CheckSocialMediaOrFameSetup(int indexBtn);
    // True, with a notice, when "Ok" may not go on with the chosen person and approach: the popup stays.
    bool RefusesSocialMediaOrFameChoice(int indexBtn) const;

    // A mission's controls: a slider that moves the target nearer or farther, and sights over the picture.
    void ActivateMovementSlider(bool shown);
    void OnSliderChanged(float value);
    void ActivateCrosshair(bool shown);

    // The bar of a battle's balance, of a contract that pauses for decisions, or of a scene's takes.
    void ActivateProgressBar(bool shown, ProgressBarType type);
    void UpdateProgressBar();
    void PauseProgressBar();
    void ResumeProgressBar(bool isGoodDecision);
    void IncrementStepProgress();
    void ShakeProgressBar();
    float ProgressOfProgressBar() const { return _progressOfProgressBar; }
    bool IsPausedProgressBar() const { return _isPausedProgressBar; }
    const std::vector<float>& PausePointsOfProgressBar() const { return _pausePointsOfProgressBar; }
    // Each point lies 0.1 past the one before it, as far as draws from 0.1 to 0.9 can place it: after a hundred
    // draws that miss, the next is taken as it falls. The points come back in ascending order.
    static std::vector<float> DrawPausePoints(int count, const std::function<float()>& draw);

    // A match as a live score between the two teams, which ends with the countdown.
    void ActivateSportspersonProgressBar(bool shown);
    void SetupSportsTeams(const Ref<SportTeam>& team1, const Ref<SportTeam>& team2);
    void UpdateSportsGameSimulationScoreDisplay(int score1, int score2);
    void FinishSportsGameSimulationAndCloseWindow(int score1, int score2);
    // The match's own routine, which the countdown stops when the time is up.
    void HostSportsMatch(Routine match);
    std::pair<int, int> SportsGameScore() const
    {
        return {_sportsGameSimulationScoreTeam1, _sportsGameSimulationScoreTeam2};
    }

    // The end of a mission or contract: the popup becomes its result, whose "Done" closes every view.
    void ShowFinishMissionPopup(bool isSuccess);
    // Each starts its routine on the view with a wait of 3 seconds; the other forms give the routine for any wait.
    void FinishMissionAndCloseWindowWithDelay(bool isSuccess);
    Routine FinishMissionAndCloseWindowWithDelay(bool isSuccess, float seconds);
    void FinishContractAndCloseWindowWithDelay();
    Routine FinishContractAndCloseWindowWithDelay(float seconds);
    void FinishScenarioActorOnSetAndCloseWindowWithDelay(bool isSuccess);
    Routine FinishScenarioActorOnSetAndCloseWindowWithDelay(bool isSuccess, float seconds);
    bool IsMissionFinished() const { return _isMissionFinished; }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    // The warlord manager's contract in use; none without the manager.
    const Ref<PMCMissionOrContract>& ContractInUse() const;
    void SetupLayout();
    // The detail lines and the rings, made once.
    void SetupFigures();
    Routine SetupFiguresWhileTransparent();
    void SetupCutscene();
    void CheerIfDeserved();
    void FollowTheFight();
    void DrawStoryLogLines();
    void RefreshScrollView();
    Routine ScrollToBottom(bool wait);
    void StepStoryLogScroll();
    Routine CountDown();
    void TimeIsUp();
    void FollowTheScenario();
    void SetupSpecialLayout();
    void LateUpdate() override;
    void StartScenarioLayout(bool keepsStage);
    void CancelScenario(bool resetsContract);
    bool CheckDeployment();
    // The two pick lists and the two spawn points of the unit strips, held from the start.
    void FindChoicePanels();
    // Fills a unit's health or an item's condition ring to the value over 100 and colours it by the value; one outside
    // 0..100 keeps its colour. It takes one widget where a fill image and a ring widget were two: the engine layer,
    // whose ring is one widget that carries both its fill and its colour.
    static void SetupHealthOrConditionBar(engine::Widget bar, double value);
    engine::Widget ChoicesPanel(int list) const { return list == 0 ? oneChoicesPanelObj : twoChoicesPanelObj; }
    std::vector<std::string>& ChoicesTexts(int list) { return list == 0 ? _choicesOneTexts : _choicesTwoTexts; }
    std::vector<bool>& Ticks(int list)
    {
        return list == 0 ? _ticksImagesChoicesScrollView1 : _ticksImagesChoicesScrollView2;
    }
    void SetTexts(int list, std::vector<std::string> texts);
    void TickOnly(int list, int index);
    void ToggleUnit(int list, const Ref<PMCUnit>& unit, int index);
    void ToggleHorizontalPanel(int panel, bool shown, std::string_view heading);
    void DrawProgressBar();
    Routine SwaySportsBar(float seconds);
    void StartChunkyProgressBar();
    void StartDefaultProgressBar();
    Routine RunContractBar();
    Routine PulsateDividerIcon();
    Routine FlashShakenFill();

    MainPopupController controller;
    // The template's parts, found when the popup is first activated. The window itself, its dimmed background, its
    // outer and inner panels, both headers with their theme title, portrait and icon, and the main title are the
    // kit's popup, the view's root (Root()): our template has no objects of its own for them. The support question is
    // a label that is its own block (mainPopupSupportQuestionPanelObj), and the titled input button a block whose
    // title and button are found in it by name, not by child position.
    engine::Widget mainPopupMainTxt, mainPopupSupportQuestionTxt, mainPopupLinesDetailsPanelObj,
        mainPopupProgressBarsPanelObj, mainPopupTextfieldPanelObj, mainPopupButtonInputHolder;
    engine::Widget timerHolder, timerBar, timerCountdownText;
    // The main screen, found when the popup is first activated; absent in the 3D scene.
    engine::Handle<MainScreenView> _mainScreenView;
    // The follow-up record the last answer made, handed to its own view as it is made.
    Ref<SupportPopup> _supportPopup;
    engine::Task figuring;
    bool hasFigures = false;
    AnswersPanel answers;
    NameEntryPanel nameEntry;
    std::vector<std::string> storyLog;
    // The fight log's scroll view and the list of its lines. The engine layer: the kit's list makes a row for each
    // line and lays the rows out by itself, so the log has no line template to copy (_cellTemplateStoryLog), no last
    // copy to keep (_cellStoryLog) and no layout group to switch off and on (_verticalLayoutGroupStoryLog): the list
    // holds all three jobs.
    engine::Widget _scrollRectStoryLog, _panelStoryLog;
    // The slow walk to the newest line, stepped once a frame after the updates. The kit scrolls by whole pixels, so the
    // walk keeps its own fraction rather than reading back a position rounded to the pixel.
    bool _scrollToBottomStoryLog = false;
    float storyLogScrollFraction = 0;
    // The countdown: the seconds asked for, whether the timer is shown, whether it counts, and the seconds left of
    // the most it began with.
    engine::Task countdown;
    float _timerSeconds = 0;
    bool _isTimerNeeded = false;
    bool _startCountDown = false;
    float _countDownTime = 0, _maxTime = 0;

    engine::Widget oneChoicesPanelTextObj, oneChoicesPanelObj, twoChoicesPanelTextObj, twoChoicesPanelObj;
    engine::Widget firstHorizontalScrollViewSpawnPoint, secondHorizontalScrollViewSpawnPoint;
    engine::Widget _firstHorizontalScrollView, _secondHorizontalScrollView;
    engine::Widget _firstHorizontalDetailsScrollViewPanelObj, _secondHorizontalDetailsScrollViewPanelObj;
    std::vector<std::string> _choicesOneTexts, _choicesTwoTexts;
    // A cell's tick as a flag, in cell order: the kit's list makes only the rows in sight, so there is no tick mark of
    // every cell to hold, and the flag is drawn as the row's selection whenever the row is bound.
    std::vector<bool> _ticksImagesChoicesScrollView1, _ticksImagesChoicesScrollView2;
    std::vector<Ref<PMCPersonnel>> _choicesCharacters;
    std::vector<Ref<PMCEquipment>> _choicesEquipments;
    std::vector<Ref<PMCUnit>> _units;
    std::string _scrollViewOneText, _scrollViewTwoText;
    int _scrollViewTwoIndex = 0;
    // Who may be picked in a fame or social-media popup, for as long as it is open.
    std::shared_ptr<SocialMediaManager> _smm;
    // The nuke popup's own targeting: it lists the targets and launches at the one picked.
    std::shared_ptr<WarlordSystem> _warlordSystem;
    bool _isRefreshDetailLinesNeeded = false;
    // How many detail lines and rings the blocks show.
    int _detailLinesShown = 0, _progressBarsShown = 0;

    bool _hasCutsceneBeenResizedForInteractiveScenario = false;
    bool _isMissionFinished = false;
    bool _hasProgressBarAlreadyStarted = false;
    ProgressBarType progressBarType = ProgressBarType::WarlordBattlefield;
    // The bar part, its fill, the marker that rides on the fill, and the frame, found once as the part is made.
    engine::Widget progressBarHolder, progressBarFillImage, progressBarDividerIcon, progressBarRect;
    engine::Widget slider;
    // What a battle's bar weighs, made and found as the bar starts: the company's members and machines, and the stage.
    std::shared_ptr<PMCPersonnelSystem> _pmcPersonnelSystem;
    std::shared_ptr<PMCEquipmentSystem> _pmcEquipmentSystem;
    engine::Handle<ActionStudio> _actionStudio;
    float progressBarProgress = 0.5f;
    float _progressOfProgressBar = 0;
    bool _isPausedProgressBar = false;
    bool _isMissionFailed = false;
    int _pauseCountOfProgressBar = 0;
    std::vector<float> _pausePointsOfProgressBar;
    // The pause between two steps of a contract's bar, in seconds.
    float _minInterval = 0.5f, _maxInterval = 1.5f;
    engine::Task contractBar, pulsating, shaking, shakingDivider, tinting, sportsMatch, sportsSway;
    int _sportsGameSimulationScoreTeam1 = 0, _sportsGameSimulationScoreTeam2 = 0;
    int _timeForSportsGameSimulation = 15;
    // The scene's profession managers, found when the popup is first activated; any of them may be absent.
    engine::Handle<UniqueProfessionWarlordProcessorManager> _uniqueProfessionWarlordProcessorManager;
    engine::Handle<UniqueProfessionActorProcessorManager> _uniqueProfessionActorProcessorManager;
    engine::Handle<UniqueProfessionSportspersonProcessorManager> _uniqueProfessionSportspersonProcessorManager;
    // The fight's log panel, where a mission's slider is made, the cutscene's panel and its picture, over which the
    // sights sit; held from the start.
    engine::Widget storyLogPanelObj, _movementSliderSpawnPoint, mainPopupCutscenePanelObj, mainPopupCutsceneRawImg;
    engine::Object* targetObject = nullptr;
    float moveRange = 8;
    float initialZ = 0;

    // Set for as long as an answer's handler runs; a view is destroyed only at the end of a frame.
    static inline MainPopupView* answering = nullptr;
};

} // namespace TOVRENNA_FILES::Scripts
