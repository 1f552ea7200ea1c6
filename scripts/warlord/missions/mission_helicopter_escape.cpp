/*
 * Sets up and plays the helicopter escape contract. The contract's risk picks which group in the
 * set is switched on, an event turns the helicopter on, and a tree of one node waits for the
 * player's Start. That choice puts the camera on the helicopter, raises the lift-off event and
 * brings in the movement slider after a wait. The outcome is not decided here:
 * LoadAndShowFinishPopup is handed the result, settles the contract and passes the result on
 * through MissionFinished.
 */
#include "engine/core/log.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/missions/active_missions.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

void ActiveMissionHelicopterEscape::LoadAndShowStartPopup()
{
    ShowStartPopup({.icon = "Icons/UniqueProfession/Warlord/Contracts/Icon_Contract_HelicopterEscape",
                    .scenario = StageScenarios::InteractionWarlordContractHelicopterEscape});
}

void ActiveMissionHelicopterEscape::SetupAndStartScenario()
{
    if (!TakeDeployedUnits())
        return;
    ActionStudio* studio = ActionStudio::Instance();
    if (!studio)
        return;
    const PMCContractRiskType risk = RiskLevelOfMissionInUse();
    // Turns the risk into an index among the children of the set's fifth child: High gives 2,
    // Medium 1, anything else 0. A missing root or a short list yields empty vectors, so the check
    // below logs and the set-up goes on.
    const int group = risk == PMCContractRiskType::High ? 2 : risk == PMCContractRiskType::Medium ? 1 : 0;
    Object* root = SetRoot();
    const auto parts = root ? root->Children() : std::vector<Object*>{};
    const auto routes = parts.size() > 4 ? parts[4]->Children() : std::vector<Object*>{};
    if (group < static_cast<int>(routes.size()))
        routes[group]->SetActive(true);
    else
        engine::Log("Mission: the set has no launchers for this risk.");
    TurnOnHelicopter.Raise();
    for (const Handle<Object>& object : _npcEnemiesObjects)
        if (NPCCharacter* npc = Npc(object)) {
            npc->Machine().SetDoesHaveToChase(false);
            npc->ToggleOutlineShader(true);
            npc->SetOutlineShaderColorToRed();
        }
    studio->InitializeCharacterNPCs();
    ShowNextStepLater(3);
    CreateSimplifiedScenarioTree();
    SetCurrentNode(rootNode);
}

void ActiveMissionHelicopterEscape::CreateSimplifiedScenarioTree()
{
    rootNode = std::make_shared<WarlordScenarioNode>("Helicopter is ready for take off.", "What is your command?",
                                                     std::vector<std::string>{"Start"},
                                                     std::vector<Action>{[this] { ScenarioConsequence1_0_0(); }});
}

void ActiveMissionHelicopterEscape::ScenarioConsequence1_0_0()
{
    GlideCameraTo(1, 1);
    // The follow target is set before the lift-off event is raised, so the camera is already on
    // the helicopter when it is told to leave.
    StartCameraFollowHelicopter();
    LiftOffAndFlyAwayHelicopter.Raise();
    Run(DelayShowMovementSlider());
}

void ActiveMissionHelicopterEscape::StartCameraFollowHelicopter()
{
    Object* helicopter = engine::World::FindByTag("Target");
    ActionStudio* studio = ActionStudio::Instance();
    if (!helicopter || !studio)
        return;
    const auto parts = helicopter->Children();
    engine::FollowCamera& follow = studio->GetFollowCamera();
    // The second child is followed when there is one; with fewer than two children the helicopter
    // object itself is the target.
    follow.target = parts.size() > 1 ? parts[1] : helicopter;
    follow.offset = engine::Vec3(0);
    follow.distance = 40;
}

Routine ActiveMissionHelicopterEscape::DelayShowMovementSlider()
{
    co_await engine::RealSeconds(4);
    // The view is looked up after the wait, not before it, so a popup closed in the meantime is
    // simply not found.
    if (MainPopupView* view = engine::World::Find<MainPopupView>())
        view->ActivateMovementSlider(true);
}

void ActiveMissionHelicopterEscape::LoadAndShowFinishPopup(bool isSuccess)
{
    SettleContract(isSuccess);
    MissionFinished.Raise(isSuccess);
}

} // namespace TOVRENNA_FILES::Scripts
