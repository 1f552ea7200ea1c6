// The scenarios that play inside the main popup: warlord missions and contracts, a scene on set and a match, with
// their bars, their results and the controls that missions add.
#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "engine/scene/world.h"
#include "scripts/acting/onset/unique_profession_actor_processor_manager.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/city_scene/combat/guard_field_of_view.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/widgets/screen_widgets.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/main_popup/header_panel.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/panels/detail_lines_panel.h"
#include "scripts/popups/scenario/popup_interactive_scenario_flow.h"
#include "scripts/sports/match/unique_profession_sportsperson_processor_manager.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/pmc_rival_company_system.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/contracts/warlord_passive_contract_scenario.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/missions/camera/mission_camera.h"
#include "scripts/warlord/missions/damage/health_condition_equipment.h"
#include "scripts/warlord/records/pmc_contracts.h"
#include "scripts/warlord/records/pmc_forces.h"
#include "scripts/warlord/records/private_military_company.h"

namespace TOVRENNA_FILES::Scripts {

std::string IdentityOfChoice(std::string_view choice);

namespace {

using enum ActivityInteractionSceneType;

// The bars' own colours: a contract advances in black, a scene's takes in yellow that flashes red at a wrong choice,
// both on a grey track.
constexpr engine::Color ContractFill{0, 0, 0, 1}, ActingFill{1, 235 / 255.f, 4 / 255.f, 1}, ShakenFill{1, 0, 0, 1},
    BarTrack{0.5f, 0.5f, 0.5f, 1};

std::string SportMarkerIcon(SportspersonSportType sport)
{
    switch (sport) {
    case SportspersonSportType::Soccer: return "Icons/Interactions/icon_interaction_sportsperson_soccer";
    case SportspersonSportType::Football: return "Icons/Interactions/icon_interaction_sportsperson_football";
    case SportspersonSportType::Basketball: return "Icons/Interactions/icon_interaction_sportsperson_basketball";
    case SportspersonSportType::Baseball: return "Icons/UniqueProfession/Sportsperson/Baseball/icon_baseball";
    case SportspersonSportType::Hockey: return "Icons/UniqueProfession/Sportsperson/Hockey/icon_puck";
    default: return {};
    }
}

std::string ScoreText(int score1, int score2)
{
    return std::to_string(score1) + ":" + std::to_string(score2);
}

} // namespace

void MainPopupView::SetupSpecialLayout()
{
    const MainPopup& popup = *GetMainPopupData();
    if (popup.Type() == PopupType::LaunchNuke)
        InitAndSetScrollViewChoicesLaunchNuke();
    switch (popup.ActivityInteractionType()) {
    case InteractiveScenarioWarlordActiveMission:
    case InteractiveScenarioWarlordPassiveContract:
        InitAndSetScrollViewChoices(ScrollViewChoicesType::WarlordContract);
        break;
    case SocialMediaOrFameInteractWithNPC:
        InitAndSetScrollViewChoices(ScrollViewChoicesType::SocialMediaOrFameInteractWithNPC);
        break;
    case InteractiveScenarioWarlordFinish:
        ToggleFirstHorizontalDetailsScrollViewPanelObj(true, "Deployed Units:");
        if (const Ref<PMCMissionOrContract>& contract = ContractInUse())
            SetFirstScrollViewHorizontalPanel(contract->DeployedUnits(), HorizontalScrollViewType::WarlordMissionEnd);
        break;
    default: break;
    }
}

void MainPopupView::FollowTheScenario()
{
    // A mission's own signal ends it three seconds later; its settled result turns this popup into the result.
    const auto finishLater = [this](bool isSuccess) { FinishMissionAndCloseWindowWithDelay(isSuccess); };
    const auto showResult = [this](bool isSuccess) { ShowFinishMissionPopup(isSuccess); };
    NpcBaseCharacterState::DamagedNPC.Subscribe(WhileEnabled(), [this] { UpdateProgressBar(); });
    HealthConditionEquipment::DamagedEquipmentUnit.Subscribe(WhileEnabled(), [this] { UpdateProgressBar(); });
    WarlordPassiveContractScenario::ContinueProgress.Subscribe(
        WhileEnabled(), [this](bool isSuccess) { ResumeProgressPassiveContract(isSuccess); });
    ActiveMissionHostageRescue::MissionFinished.Subscribe(WhileEnabled(), showResult);
    ActiveMissionTankBattle::MissionFinished.Subscribe(WhileEnabled(), showResult);
    ActiveMissionAssassination::MissionFinished.Subscribe(WhileEnabled(), showResult);
    ActiveMissionHelicopterEscape::MissionFinished.Subscribe(WhileEnabled(), showResult);
    GuardFieldOfView::MissionFailedGuardSpotted.Subscribe(WhileEnabled(), finishLater);
    ActiveMissionAssassination::BulletHitTarget.Subscribe(WhileEnabled(), finishLater);
    ActiveMissionHelicopterEscape::HelicopterPassedBorder.Subscribe(WhileEnabled(), finishLater);
}

void MainPopupView::HostSportsMatch(Routine match)
{
    sportsMatch = StartRoutine(std::move(match));
}

// ---- Starting and stepping a scenario

void MainPopupView::CancelScenario(bool resetsContract)
{
    CloseWindowWithActionStudio();
    engine::Log("Close scenario");
    if (resetsContract && _uniqueProfessionWarlordProcessorManager)
        _uniqueProfessionWarlordProcessorManager->ResetContractInUse();
}

bool MainPopupView::CheckDeployment()
{
    if (_units.empty()) {
        SupportPopup().LoadAndShowSupportPopupInfo("Assign Deployment Units",
                                                   "Please assign units to be deployed into mission.");
        return false;
    }
    const auto* processor = _uniqueProfessionWarlordProcessorManager.Get();
    if (!processor)
        return true;
    if (const auto [met, message] = processor->CheckIfRequirementsMetTypesAndNumbersForMission(_units); !met) {
        SupportPopup().LoadAndShowSupportPopupInfo("Assign Deployment Units", message);
        return false;
    }
    std::vector<Ref<PMCPersonnel>> members;
    for (const auto& unit : _units)
        if (unit && unit->Personnel())
            members.push_back(unit->Personnel());
    const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
    return !company || !PMCPersonnelSystem(company).CheckIfAssignedPersonnelHasLowMoraleAndRejectsOrders(members);
}

void MainPopupView::StartScenarioLayout(bool keepsStage)
{
    mainPopupCutscenePanelObj.SetVisible(keepsStage);
    if (keepsStage)
        mainPopupCutscenePanelObj.Set("implicitHeight", static_cast<int>(CutscenePanel::Size::Tall)).Set("roomy", true);
    mainPopupProgressBarsPanelObj.SetVisible(false);
    // Both headers go: the portrait and, with the theme line, the plain one.
    HideAvatarHolder();
    Root().Set("caption", "");
    _hasCutsceneBeenResizedForInteractiveScenario = true;
}

bool MainPopupView::CheckInteractiveScenarioSetup(int indexBtn)
{
    if (_isMissionFinished)
        return false;
    const ActivityInteractionSceneType scene = GetMainPopupData()->ActivityInteractionType();
    const Ref<PMCMissionOrContract>& contract = ContractInUse();
    const bool started = _hasCutsceneBeenResizedForInteractiveScenario;

    bool tailB = false;
    switch (scene) {
    case InteractiveScenarioWarlordActiveMission: {
        using enum PMCActiveMissionType;
        const PMCActiveMissionType mission = contract ? contract->ActiveMissionType() : None;
        const bool withBar = engine::IsOneOf(mission, {RivalBattleAttack, TankBattle});
        if (!withBar && !engine::IsOneOf(mission, {HostageRescue, HelicopterEscape, Assassination}))
            return false;
        if (!started && indexBtn == 1) {
            CancelScenario(true);
            return true;
        }
        if (!started && indexBtn == 0) {
            if (!CheckDeployment())
                return true;
            MainPopupController::MissionOrContractStarted.Raise();
            StartScenarioLayout(true);
            mainPopupLinesDetailsPanelObj.SetVisible(false);
            ToggleOneChoicesPanelObj(false);
            ToggleTwoChoicesPanelObj(false);
            ToggleFirstHorizontalDetailsScrollViewPanelObj(false, {});
            if (withBar)
                ActivateProgressBar(true, ProgressBarType::WarlordBattlefield);
        }
        break;
    }
    case InteractiveScenarioWarlordPassiveContract:
        tailB = true;
        if (!started && indexBtn == 1) {
            CancelScenario(true);
            return true;
        }
        if (!started && indexBtn == 0) {
            if (!CheckDeployment())
                return true;
            if (auto* processor = _uniqueProfessionWarlordProcessorManager.Get();
                processor && processor->CheckIfItsLeaseContract()) {
                processor->StartLeaseContract(_units);
                CloseWindow();
                return true;
            }
            MainPopupController::MissionOrContractStarted.Raise();
            StartScenarioLayout(false);
            mainPopupMainTxt.SetVisible(false);
            mainPopupLinesDetailsPanelObj.SetVisible(false);
            ToggleOneChoicesPanelObj(false);
            ToggleTwoChoicesPanelObj(false);
            ToggleFirstHorizontalDetailsScrollViewPanelObj(false, {});
            ActivateProgressBar(true, ProgressBarType::WarlordPassiveContract);
        } else if (started) {
            // The outcome of the decision covers the contract until it is closed.
            FadeOutPopup();
        }
        break;
    case InteractiveScenarioActorActing:
        if (!started && indexBtn == 1) {
            CancelScenario(false);
            return true;
        }
        if (!started && indexBtn == 0) {
            StartScenarioLayout(true);
            ActivateProgressBar(true, ProgressBarType::ActorMovieSet);
            if (auto* onSet = _uniqueProfessionActorProcessorManager.Get()) {
                using Manager = UniqueProfessionActorProcessorManager;
                if (onSet->GetActorActionOnSetScenarioType() == ActorActionOnSetScenarioType::RememberLines) {
                    ToggleSetupTimer(true, Manager::SecondsToRemember);
                    onSet->FirstTimeTriggerPopupToLoadNewDataJustText(*this);
                } else {
                    onSet->FirstTimeTriggerPopupToLoadNewData(*this);
                }
            }
        }
        break;
    case InteractiveScenarioSportspersonGameSimulation:
        if (!started && indexBtn == 1) {
            CancelScenario(false);
            return true;
        }
        if (!started && indexBtn == 0) {
            StartScenarioLayout(true);
            mainPopupLinesDetailsPanelObj.SetVisible(false);
            ActivateSportspersonProgressBar(true);
            ToggleSetupTimer(true, _timeForSportsGameSimulation);
        }
        break;
    default: return false;
    }

    // The kit's layouts follow what they hold by themselves, so the popup asks for no rebuild of its layout groups
    // here or after the next step's texts (RefreshLayoutGroupsImmediateAndRecursive): our engine does it in the frame.
    CleanResetButtons();
    mainPopupSupportQuestionTxt.SetVisible(false);
    if (!tailB)
        mainPopupMainTxt.SetVisible(false);
    return true;
}

void MainPopupView::SetupNextDataForInteractiveScenarioPopup()
{
    SetupNextDataForInteractiveScenarioPopupJustText();
    SetupNextDataForInteractiveScenarioPopupJustSupportingText();
}

// An empty text is hidden: the kit's label keeps a line's height even when empty, where the original text took no room.
void MainPopupView::SetupNextDataForInteractiveScenarioPopupJustText()
{
    const std::string& text = GetMainPopupData()->MainText();
    mainPopupMainTxt.SetText(text).SetVisible(!text.empty());
}

void MainPopupView::SetupNextDataForInteractiveScenarioPopupJustSupportingText()
{
    const std::string& question = GetMainPopupData()->SupportQuestion();
    mainPopupSupportQuestionTxt.SetText(question).SetVisible(!question.empty());
}

void MainPopupView::ResumeProgressPassiveContract(bool isSuccess)
{
    if (!_hasProgressBarAlreadyStarted)
        return;
    engine::Log(std::string("Contract decision succeeded: ") + (isSuccess ? "true" : "false"));
    ResumeProgressBar(true);
    FadeInPopup();
}

// ---- Nuke and fame

bool MainPopupView::CheckLaunchNukeSetup(int indexBtn)
{
    engine::Log("=========1");
    if (indexBtn != 0 || GetMainPopupData()->Type() != PopupType::LaunchNuke)
        return false;
    if (_scrollViewOneText.empty()) {
        SupportPopup().LoadAndShowSupportPopupInfo("Choose Target", "Choose who you want to NUKE.");
        return true;
    }
    const std::string target = IdentityOfChoice(_scrollViewOneText);
    engine::Log("selected target: " + _scrollViewOneText);
    engine::Log("selected target uid: " + target);
    if (_warlordSystem)
        _warlordSystem->ProcessNukeTarget(target);
    return false;
}

bool MainPopupView::CheckSocialMediaOrFameSetup(int indexBtn)
{
    if (indexBtn != 0 || GetMainPopupData()->ActivityInteractionType() != SocialMediaOrFameInteractWithNPC)
        return false;
    // With nobody chosen the id is empty, which the picker does not know: the person stays as it was, and the
    // approach's place is still taken and the life saved.
    const std::string person = IdentityOfChoice(_scrollViewOneText);
    const std::string interaction = IdentityOfChoice(_scrollViewTwoText);
    if (_smm)
        _smm->ProcessFamousPersonInteraction(person, interaction, _scrollViewTwoIndex);
    return false;
}

// The age rule: nothing suggestive is done by or to a minor, so a minor's pick of an approach for adults, or a flirt
// with a minor, is refused with a notice and the popup stays for another choice. A flirt with the player's own family
// is refused the same way, a mend of an obvious fault: the people list holds the player's relatives beside strangers,
// and a flirt with one's mother or son is a plainly wrong result for the list to carry out.
bool MainPopupView::RefusesSocialMediaOrFameChoice(int indexBtn) const
{
    if (indexBtn != 0 || GetMainPopupData()->ActivityInteractionType() != SocialMediaOrFameInteractWithNPC || !_smm)
        return false;
    const auto refusal = _smm->RefusalOf(IdentityOfChoice(_scrollViewOneText), IdentityOfChoice(_scrollViewTwoText));
    if (refusal)
        SupportPopup().LoadAndShowSupportPopupInfo("Not Allowed", *refusal);
    return refusal.has_value();
}

// ---- A mission's controls

void MainPopupView::ActivateMovementSlider(bool shown)
{
    _movementSliderSpawnPoint.SetVisible(shown);
    if (!shown)
        return;
    // A mend of an obvious fault: shown a second time, the popup keeps its one slider rather than stacking another
    // over it, both of which would move the target.
    if (!slider)
        slider = UIMainPopupPartsService::SpawnGetUIMainPopupPart(MainPopupPartType::MovementSlider,
                                                                  _movementSliderSpawnPoint);
    targetObject = engine::World::FindByTag("Target");
    if (targetObject)
        initialZ = targetObject->LocalPosition().z;
    if (!slider)
        return;
    const engine::Widget control = slider.Find("Movement");
    control.Set("from", -1.0).Set("to", 1.0).SetValue(0);
    control.OnChanged([this, control] { OnSliderChanged(static_cast<float>(control.Value())); });
}

void MainPopupView::OnSliderChanged(float value)
{
    if (!targetObject)
        return;
    engine::Vec3 position = targetObject->LocalPosition();
    position.z = initialZ - moveRange * value;
    targetObject->SetLocalPosition(position);
}

void MainPopupView::ActivateCrosshair(bool shown)
{
    if (!shown)
        return;
    const engine::Widget sights =
        UIMainPopupPartsService::SpawnGetUIMainPopupPart(MainPopupPartType::Crosshair, mainPopupCutsceneRawImg);
    // The engine layer: a template holds layout and look alone, so the crosshair part's drag (CrosshairDrag) is not
    // carried by the sights' template but is an object of the stage's set bound to the sights; it aims through the
    // stage's picture and goes with the scene.
    ActionStudio* studio = ActionStudio::Instance();
    engine::Object* set = studio ? studio->GetRootObjectOfPrefab() : nullptr;
    if (!set)
        return;
    CrosshairDrag& drag = engine::Object::Create("Crosshair", set).Add<CrosshairDrag>();
    drag.Bind(sights ? sights.Find("Aim") : engine::Widget());
    drag.OnCollected([sights] {
        if (sights)
            sights.Destroy();
    });
}

// ---- Bars

void MainPopupView::ActivateProgressBar(bool shown, ProgressBarType type)
{
    const engine::Widget spawn = Find("ProgressBarSpawn");
    spawn.SetVisible(shown);
    if (!shown)
        return;
    // A bar asked for again replaces the one before it: left beside the new one, the old bar would stand frozen over
    // it, two bars for one scenario.
    if (progressBarHolder)
        progressBarHolder.Destroy();
    progressBarFillImage = progressBarDividerIcon = progressBarRect = engine::Widget();
    progressBarHolder = UIMainPopupPartsService::SpawnGetUIMainPopupPart(MainPopupPartType::ProgressBar, spawn);
    progressBarType = type;
    if (!progressBarHolder)
        return;
    // The kit's bar is one widget that draws its track and its fill, so the frame (progressBarRect) and the fill image
    // are the same widget: the engine layer.
    progressBarFillImage = progressBarRect = progressBarHolder.Find("Fill");
    progressBarDividerIcon = progressBarHolder.Find("Marker");
    switch (type) {
    case ProgressBarType::WarlordBattlefield: {
        const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
        _pmcPersonnelSystem = std::make_shared<PMCPersonnelSystem>(company);
        _pmcEquipmentSystem = std::make_shared<PMCEquipmentSystem>(company);
        _actionStudio = ActionStudio::Instance();
        UpdateProgressBar();
        break;
    }
    case ProgressBarType::WarlordPassiveContract: StartChunkyProgressBar(); break;
    case ProgressBarType::ActorMovieSet: StartDefaultProgressBar(); break;
    }
}

// The contract's bar runs by itself and pauses at points drawn for the contract's risk, for the player to decide.
void MainPopupView::StartChunkyProgressBar()
{
    _progressOfProgressBar = 0;
    _hasProgressBarAlreadyStarted = true;
    _isMissionFailed = false;
    _isPausedProgressBar = false;
    _pauseCountOfProgressBar = 0;
    progressBarHolder.Set("label", "Progression:");
    progressBarFillImage.Set("tint", ContractFill);
    progressBarRect.Set("track", BarTrack);
    DrawProgressBar();
    mainPopupMainTxt.SetVisible(true);
    if (const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData())
        progressBarDividerIcon.Set("icon", company->LogoImagePath());
    MainPopupController::ExecuteLoadDataIntoPopupPassiveContractProgressUpdates.Raise(GetMainPopupData());
    SetupNextDataForInteractiveScenarioPopupJustText();
    const Ref<PMCMissionOrContract>& contract = ContractInUse();
    const PMCContractRiskType risk = contract ? contract->GetRiskLevel() : PMCContractRiskType::Low;
    const int pauses = risk == PMCContractRiskType::High ? 3 : risk == PMCContractRiskType::Medium ? 2 : 1;
    // The bar's pauses are a matter of pace, not of the life's story, so they draw from the engine's source and
    // leave the shared draws of the life as they were.
    engine::Random& random = engine::EngineRandom();
    _pausePointsOfProgressBar = DrawPausePoints(pauses, [&random] { return random.Range(0.1f, 0.9f); });
    contractBar = StartRoutine(RunContractBar());
}

// The acting bar moves only as the player acts.
void MainPopupView::StartDefaultProgressBar()
{
    _progressOfProgressBar = 0;
    _hasProgressBarAlreadyStarted = true;
    progressBarHolder.Set("label", "Production:");
    progressBarDividerIcon.Set("icon", "Icons/Interactions/icon_interaction_actor_action");
    progressBarFillImage.Set("tint", ActingFill);
    progressBarRect.Set("track", BarTrack);
    mainPopupMainTxt.SetVisible(true);
    SetupNextDataForInteractiveScenarioPopupJustText();
    DrawProgressBar();
}

std::vector<float> MainPopupView::DrawPausePoints(int count, const std::function<float()>& draw)
{
    constexpr int MissesAllowed = 100;
    std::vector<float> points;
    float previous = 0;
    for (int pause = 0; pause < count; ++pause) {
        float point = draw();
        for (int misses = 1; point < previous + 0.1f; ++misses) {
            point = draw();
            if (misses == MissesAllowed) {
                engine::Log("Failed to generate valid pause point. Breaking loop.");
                break;
            }
        }
        points.push_back(point);
        previous = point;
    }
    std::sort(points.begin(), points.end());
    engine::Log("Pauses: " + std::to_string(count) + ", pause points: " + std::to_string(points.size()));
    for (const float point : points)
        engine::Log("Pause point: " + engine::FormatFixed(point, 2));
    return points;
}

// Draws the fill where the bar stands. The kit's template rides the divider on the end of the fill from the value
// alone, so no step of its own draws the fill or moves the divider (UpdateProgressBarChunky,
// UpdateProgressBarChunkySmoothly, SetProgressBarDividerIconPositionToZero): the engine layer, whose layout places the
// marker where the original set its anchored position by hand.
void MainPopupView::DrawProgressBar()
{
    if (progressBarFillImage)
        progressBarFillImage.SetValue(progressBarType == ProgressBarType::WarlordBattlefield ? progressBarProgress
                                                                                             : _progressOfProgressBar);
}

// Only the battle bar weighs the two sides: a contract's or a scene's bar, struck by a stray damage event, would
// otherwise be thrown to the even balance of a mission that has none, and lose the progress it shows.
void MainPopupView::UpdateProgressBar()
{
    if (!progressBarHolder || !progressBarHolder.IsVisible() || progressBarType != ProgressBarType::WarlordBattlefield)
        return;
    // A rival's attack weighs the health of the stage's two sides, a tank battle the condition of each side's machines;
    // any other mission has no balance to weigh and stands even. A fallen fighter counts for nothing: after the last
    // hit its health may stand below zero, and summed as it stands it would pull its side under zero and the balance
    // outside 0 to 1, a plainly wrong bar.
    double allies = 0, enemies = 0;
    const Ref<PMCMissionOrContract>& mission = ContractInUse();
    const PMCActiveMissionType type = mission ? mission->ActiveMissionType() : PMCActiveMissionType::None;
    if (const ActionStudio* studio = _actionStudio.Get();
        studio && engine::IsOneOf(type, {PMCActiveMissionType::TankBattle, PMCActiveMissionType::RivalBattleAttack})) {
        if (type == PMCActiveMissionType::TankBattle) {
            for (const Ref<PMCEquipment>& item : studio->GetAllyEquipmentUnits())
                allies += item ? item->Condition() : 0;
            for (const Ref<PMCEquipment>& item : studio->GetEnemyEquipmentUnits())
                enemies += item ? item->Condition() : 0;
        } else {
            for (const Ref<TovrennaCharacter>& person : studio->GetAllyCharacters())
                allies += person && person->IsAlive()
                              ? std::max(0.0, static_cast<double>(person->CharacterStatsData()->Health()))
                              : 0;
            for (const Ref<TovrennaCharacter>& person : studio->GetEnemyCharacters())
                enemies += person && person->IsAlive()
                               ? std::max(0.0, static_cast<double>(person->CharacterStatsData()->Health()))
                               : 0;
        }
    }
    engine::Log("totalAlliesHealth: " + engine::FormatNumber(allies));
    engine::Log("totalEnemyHealth: " + engine::FormatNumber(enemies));
    progressBarProgress = allies + enemies > 0 ? static_cast<float>(allies / (allies + enemies)) : 0.5f;
    engine::Log("progressBarProgress: " + engine::FormatNumber(progressBarProgress));
    if (progressBarProgress <= 0 || progressBarProgress >= 1)
        FinishMissionAndCloseWindowWithDelay(progressBarProgress > 0);
    DrawProgressBar();
}

Routine MainPopupView::RunContractBar()
{
    engine::Random& random = engine::EngineRandom();
    while (!_isMissionFailed && _progressOfProgressBar < 1) {
        if (_isPausedProgressBar) {
            co_await engine::NextFrame();
            continue;
        }
        float increment = random.Range(0.03f, 0.06f);
        const float next = _pauseCountOfProgressBar < engine::Count(_pausePointsOfProgressBar)
                               ? _pausePointsOfProgressBar[_pauseCountOfProgressBar]
                               : 1.f;
        if (_progressOfProgressBar < next && _progressOfProgressBar + increment >= next)
            increment = next - _progressOfProgressBar;
        _progressOfProgressBar = std::clamp(_progressOfProgressBar + increment, 0.f, 1.f);
        engine::Log("Progress: " + engine::FormatFixed(_progressOfProgressBar * 100, 2) +
                    "%. Increment: " + engine::FormatFixed(increment * 100, 2) + "%. Soldiers are advancing...");
        if (_progressOfProgressBar * 100 >= 100) {
            engine::Log("ITS 100%");
            DrawProgressBar();
            progressBarDividerIcon.Find("Done").SetVisible(true);
            FinishContractAndCloseWindowWithDelay();
            co_return;
        }
        if (_pauseCountOfProgressBar < engine::Count(_pausePointsOfProgressBar) && _progressOfProgressBar >= next) {
            _progressOfProgressBar = next;
            DrawProgressBar();
            PauseProgressBar();
            co_await engine::NextFrame();
            continue;
        }
        DrawProgressBar();
        co_await engine::Seconds(random.Range(_minInterval, _maxInterval));
    }
}

void MainPopupView::PauseProgressBar()
{
    _isPausedProgressBar = true;
    engine::Log("Progress paused at " + engine::FormatFixed(_progressOfProgressBar * 100, 1) +
                "%. Waiting for player input...");
    pulsating.Stop();
    pulsating = StartRoutine(PulsateDividerIcon());
    MainPopupController::ExecuteLoadDataIntoPopupPassiveContract.Raise(GetMainPopupData());
    SetupButtons();
    SetupNextDataForInteractiveScenarioPopup();
}

Routine MainPopupView::PulsateDividerIcon()
{
    const engine::Widget marker = progressBarDividerIcon;
    const auto scale = [marker](float value) {
        if (marker)
            marker.SetScale(value);
    };
    for (;;) {
        co_await engine::Tween(1, 1.3f, 0.5f, engine::Ease::InOutSine, scale);
        co_await engine::Tween(1.3f, 1, 0.5f, engine::Ease::InOutSine, scale);
    }
}

void MainPopupView::ResumeProgressBar(bool isGoodDecision)
{
    engine::Log("Resuming ProgressBar");
    if (isGoodDecision) {
        engine::Log("Good decision! Resuming mission.");
        _isPausedProgressBar = false;
        ++_pauseCountOfProgressBar;
        MainPopupController::ExecuteLoadDataIntoPopupPassiveContractProgressUpdates.Raise(GetMainPopupData());
        SetupNextDataForInteractiveScenarioPopupJustText();
    } else {
        engine::Log("Bad decision! Mission failed.");
        _isMissionFailed = true;
    }
    pulsating.Stop();
    if (progressBarDividerIcon)
        progressBarDividerIcon.SetScale(1);
}

void MainPopupView::IncrementStepProgress()
{
    if (!progressBarFillImage)
        return;
    const float from = _progressOfProgressBar;
    _progressOfProgressBar = std::clamp(_progressOfProgressBar + 0.25f, 0.f, 1.f);
    for (engine::Task* tween : {&shaking, &shakingDivider, &tinting})
        tween->Stop();
    shaking = StartRoutine(engine::Tween(from, _progressOfProgressBar, 0.35f, engine::Ease::OutCubic,
                                         [fill = progressBarFillImage](float value) { fill.SetValue(value); }));
    if (_progressOfProgressBar * 100 >= 100) {
        engine::Log("ITS 100%");
        progressBarDividerIcon.Find("Done").SetVisible(true);
        FinishScenarioActorOnSetAndCloseWindowWithDelay(true);
    }
}

void MainPopupView::ShakeProgressBar()
{
    if (!progressBarFillImage)
        return;
    for (engine::Task* tween : {&shaking, &shakingDivider, &tinting})
        tween->Stop();
    // The fill and the marker each shake, the caption above them staying still, while the fill turns red in 0.2 s and
    // back to yellow in the 0.4 s that follow. Each is a routine of the view's own, so that all end with the popup.
    constexpr float Strength = 10, Seconds = 0.6f, Randomness = 90;
    constexpr int Vibrato = 20;
    // A strength of 10 across and 5 up and down.
    const auto shaken = [](engine::Widget part) { return [part](float x, float y) { part.SetOffset({x, y / 2}); }; };
    shaking = StartRoutine(engine::Shake(Strength, Seconds, Vibrato, Randomness, shaken(progressBarFillImage)));
    shakingDivider =
        StartRoutine(engine::Shake(Strength, Seconds, Vibrato, Randomness, shaken(progressBarDividerIcon)));
    tinting = StartRoutine(FlashShakenFill());
}

Routine MainPopupView::FlashShakenFill()
{
    const engine::Widget fill = progressBarFillImage;
    const auto tint = [fill](engine::Color from, engine::Color to) {
        return [fill, from, to](float share) {
            fill.Set("tint", engine::Color{from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
                                           from.b + (to.b - from.b) * share, 1});
        };
    };
    co_await engine::Tween(0, 1, 0.2f, engine::Ease::Linear, tint(ActingFill, ShakenFill));
    co_await engine::Tween(0, 1, 0.4f, engine::Ease::Linear, tint(ShakenFill, ActingFill));
}

// ---- The match

void MainPopupView::ActivateSportspersonProgressBar(bool shown)
{
    const engine::Widget spawn = Find("SportsBarSpawn");
    spawn.SetVisible(shown);
    if (!shown)
        return;
    // One score for one match, a mend of an obvious fault: a bar shown again is the one already made, not a second one
    // under it.
    if (!progressBarHolder) {
        progressBarHolder =
            UIMainPopupPartsService::SpawnGetUIMainPopupPart(MainPopupPartType::SportspersonProgressBar, spawn);
        // The template's parts by name, where the original took them by child position: the fill, the marker that
        // rides on it, and the frame, whose colour is the track's.
        progressBarFillImage = progressBarHolder.Find("Colour1");
        progressBarDividerIcon = progressBarHolder.Find("Marker");
        progressBarRect = progressBarHolder.Find("Colour2");
    }
    if (!progressBarHolder)
        return;
    if (const auto* manager = _uniqueProfessionSportspersonProcessorManager.Get())
        SetupSportsTeams(manager->SportTeam1(), manager->SportTeam2());
    _hasProgressBarAlreadyStarted = true;
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    const auto& career = player ? player->UniqueProfessionSportspersonData() : Ref<SportspersonProfession>();
    const std::string icon = career ? SportMarkerIcon(career->SportType()) : std::string();
    progressBarHolder.Set("icon", icon);
    UpdateSportsGameSimulationScoreDisplay(0, 0);
    sportsSway = StartRoutine(SwaySportsBar(static_cast<float>(_timeForSportsGameSimulation)));
}

void MainPopupView::SetupSportsTeams(const Ref<SportTeam>& team1, const Ref<SportTeam>& team2)
{
    if (!progressBarHolder)
        return;
    progressBarHolder.Find("Score").SetText("0:0");
    const std::pair<const char*, const Ref<SportTeam>*> sides[] = {{"1", &team1}, {"2", &team2}};
    for (const auto& [side, team] : sides) {
        if (!*team)
            continue;
        progressBarHolder.Find(std::string("Team") + side).SetText((*team)->TeamName());
        progressBarHolder.Find(std::string("Icon") + side).SetImage((*team)->IconPath());
        const std::string colour = (*team)->CurrentSeason() ? (*team)->CurrentSeason()->TeamPrimaryColor() : "";
        engine::Log(std::string("sportTeam") + side + ".CurrentSeason.TeamPrimaryColor: " + colour);
        (team == &team1 ? progressBarFillImage : progressBarRect).SetColor(TovrennaUtilities::ColorFromHex(colour));
    }
}

void MainPopupView::UpdateSportsGameSimulationScoreDisplay(int score1, int score2)
{
    if (!progressBarHolder || !progressBarHolder.IsVisible())
        return;
    _sportsGameSimulationScoreTeam1 = score1;
    _sportsGameSimulationScoreTeam2 = score2;
    progressBarHolder.Find("Score").SetText(ScoreText(score1, score2));
}

Routine MainPopupView::SwaySportsBar(float seconds)
{
    if (!progressBarHolder)
        co_await engine::NextFrame();
    if (!progressBarHolder.IsVisible())
        co_await engine::NextFrame();
    for (float elapsed = 0; elapsed < seconds;) {
        const float nap = engine::EngineRandom().Range(0.3f, 1);
        co_await engine::Seconds(nap);
        elapsed += nap;
        const int a = SharedRandom().Next(10, 100);
        const int b = SharedRandom().Next(10, 100);
        progressBarProgress = static_cast<float>(a) / (a + b);
        engine::Log("progressBarProgress: " + engine::FormatNumber(progressBarProgress));
        // The kit's bar draws its fill and rides its marker from the one value, the engine layer in place of a fill
        // amount set and a marker placed at the frame's width times the balance.
        if (progressBarHolder)
            progressBarHolder.SetValue(progressBarProgress);
    }
}

void MainPopupView::FinishSportsGameSimulationAndCloseWindow(int score1, int score2)
{
    MainPopupController::SportsGameSimulationFinished.Raise(score1, score2);
    MainPopupController::MainPopupViewClosed.Raise();
    CloseWindow();
}

// ---- Results

void MainPopupView::ShowFinishMissionPopup(bool isSuccess)
{
    MainStoryDataService story;
    engine::Log("ShowFinishMissionPopup");
    if (GetCanvas().Alpha() == 0)
        FadeInPopup();
    _isMissionFinished = true;
    const Ref<PMCMissionOrContract> contract = ContractInUse();
    MainPopup& popup = *GetMainPopupData();
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();

    const std::string title = isSuccess ? "Mission Success" : "Mission Fail";
    const std::string sign = isSuccess ? "+" : "-";
    const std::string reward =
        isSuccess && contract ? engine::FormatMoney(player->Currency(), contract->RewardValue()) : "None";

    std::string text;
    if (contract) {
        using enum PMCContractViewType;
        const auto& passive = contract->PassiveContract();
        if (contract->ContractViewType() == PassiveContract && passive) {
            const auto& outcomes = isSuccess ? passive->FinalOutcomeSuccesses() : passive->FinalOutcomesFailures();
            if (!outcomes.empty())
                text = outcomes[engine::EngineRandom().Next(engine::Count(outcomes))];
            if (const auto company = player->UniqueProfessionWarlordData()) {
                const PMCMissionOrContractSystem jobs(company);
                if (isSuccess)
                    _units = jobs.ExecuteConsequencesOfTheMission(_units, contract->RiskLevel());
                else {
                    auto [report, hit] = jobs.FailedMissionOutcomeConsequences(_units, contract->RiskLevel());
                    _units = std::move(hit);
                    text += "\n\n" + report;
                }
            }
            if (!text.empty())
                story.AddTextToStoryline(text, contract->ImagePath(), true);
        } else if (contract->ContractViewType() == ActiveMission) {
            if (contract->ActiveMissionType() == PMCActiveMissionType::RivalBattleAttack) {
                story.AddTextToStoryline(isSuccess ? "My PMC squad have won 5 vs 5 shootout against my rival."
                                                   : "My PMC squad have lost 5 vs 5 shootout against my rival.",
                                         "Icons/Interactions/icon_interaction_warlord_battle", true);
                TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
                text = isSuccess ? "You have won this battle!" : "You have lost this battle!";
            } else {
                text = PMCMissionOrContractSystem(player->UniqueProfessionWarlordData())
                           .GetTextOfWhatHappened(contract, isSuccess);
                story.AddTextToStoryline(text, contract->ImagePath(), true);
            }
        }
    }

    CleanResetButtons();
    popup.SetMainTitle(title);
    popup.SetMainText(text);
    popup.SetButtonAnswer(0, "Done");
    // The view is closed before the rest runs, so the manager goes with the answer.
    popup.SetExecutableActionButton(0, [contract, manager = _uniqueProfessionWarlordProcessorManager] {
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        auto* processor = manager.Get();
        if (!processor)
            return;
        processor->ResetContractInUse();
        const auto company = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
        if (contract && contract->Client() && company) {
            const Units taken = processor->GetUnitsAcquired().value_or(Units{});
            const PMCRivalCompanySystem rivals(company);
            if (contract->PassiveContractType() == PMCPassiveContractType::RivalAssetAcquisition)
                rivals.ShowPopupRivalReactionToAcquiredAssets(contract->Client()->UID(), taken);
            else if (contract->PassiveContractType() == PMCPassiveContractType::RivalCaptureAndDetain)
                rivals.ShowPopupRivalReactionToCapturedHostages(contract->Client()->UID(), taken);
        }
        // Dropped after every kind, not after the two rival kinds alone: a mend of an obvious fault, as units left from
        // a rival contract would otherwise be shown again as taken under a later contract's result.
        processor->SetUnitsAcquired(std::nullopt);
    });
    if (!contract || contract->ReputationValue() == 0 || reward.find("None") != std::string::npos)
        popup.SetTextLines({});
    else
        popup.SetTextLines({{"Reputation:", sign + std::to_string(contract->ReputationValue())}, {"Reward:", reward}});

    ActivateProgressBar(false, progressBarType);
    SetupContents();
    SetupButtons();
    _movementSliderSpawnPoint.SetVisible(false);
    if (slider)
        slider.Destroy();
    slider = {};
    HeaderPanel(Root()).ShowPlain(popup);
    mainPopupMainTxt.SetVisible(true);
    mainPopupCutscenePanelObj.SetVisible(false);
    mainPopupSupportQuestionTxt.SetVisible(false);
    mainPopupProgressBarsPanelObj.SetVisible(false);
    ToggleViewDetailLines(engine::Count(popup.TextLines()));
    ToggleOneChoicesPanelObj(false);
    ToggleTwoChoicesPanelObj(false);
    ToggleFirstHorizontalDetailsScrollViewPanelObj(true, "Deployed Units:");
    SetFirstScrollViewHorizontalPanel(_units, HorizontalScrollViewType::WarlordMissionEnd);
    // What a rival contract took: its equipment linked to the company, or its people held as hostages.
    const auto* processor = _uniqueProfessionWarlordProcessorManager.Get();
    const auto* acquired = processor ? &processor->GetUnitsAcquired() : nullptr;
    if (contract && acquired && *acquired && !(*acquired)->empty()) {
        if (contract->PassiveContractType() == PMCPassiveContractType::RivalAssetAcquisition) {
            ToggleSecondHorizontalDetailsScrollViewPanelObj(true, "Acquired Assets:");
            SetSecondScrollViewHorizontalPanel(**acquired, HorizontalScrollViewType::WarlordAssetAcquisitionSummary);
        } else if (contract->PassiveContractType() == PMCPassiveContractType::RivalCaptureAndDetain) {
            ToggleSecondHorizontalDetailsScrollViewPanelObj(true, "Captured Personnel:");
            SetSecondScrollViewHorizontalPanel(**acquired, HorizontalScrollViewType::WarlordCaptureHostageSummary);
        }
    }
    // No rebuild of the layout groups is asked for (RefreshLayoutGroupsImmediateAndRecursive): the kit's layouts follow
    // their contents in the frame by themselves.
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    CharacterService().SaveMainCharacterDataToFile();
}

void MainPopupView::FinishMissionAndCloseWindowWithDelay(bool isSuccess)
{
    StartRoutine(FinishMissionAndCloseWindowWithDelay(isSuccess, 3));
}

Routine MainPopupView::FinishMissionAndCloseWindowWithDelay(bool isSuccess, float seconds)
{
    co_await engine::Seconds(seconds);
    MainPopupController::MissionOrContractFinishedWithResult.Raise(isSuccess);
}

void MainPopupView::FinishContractAndCloseWindowWithDelay()
{
    StartRoutine(FinishContractAndCloseWindowWithDelay(3));
}

Routine MainPopupView::FinishContractAndCloseWindowWithDelay(float seconds)
{
    co_await engine::Seconds(seconds);
    MainPopupController::MissionOrContractFinished.Raise();
}

void MainPopupView::FinishScenarioActorOnSetAndCloseWindowWithDelay(bool isSuccess)
{
    StartRoutine(FinishScenarioActorOnSetAndCloseWindowWithDelay(isSuccess, 3));
}

Routine MainPopupView::FinishScenarioActorOnSetAndCloseWindowWithDelay(bool isSuccess, float seconds)
{
    MainPopupController::ScenarioActorOnSetFinished.Raise(isSuccess);
    co_await engine::Seconds(seconds);
    CloseWindowWithActionStudio();
}

} // namespace TOVRENNA_FILES::Scripts
