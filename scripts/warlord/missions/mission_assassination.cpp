#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/patrol_path.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/missions/camera/mission_camera.h"
#include "scripts/warlord/missions/models/mission_effects.h"
#include "scripts/warlord/missions/projectiles/mission_projectiles.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

void ActiveMissionAssassination::LoadAndShowStartPopup()
{
    ShowStartPopup({.icon = "Icons/UniqueProfession/Warlord/Contracts/Icon_Contract_Assassination",
                    .scenario = StageScenarios::InteractionWarlordContractAssassination});
}

void ActiveMissionAssassination::SetupAndStartScenario()
{
    if (!TakeDeployedUnits())
        return;
    ActionStudio* studio = ActionStudio::Instance();
    if (!studio)
        return;
    skillOfMissionNPC = SpawnDeployedSoldiers(*studio, false, [this](NPCCharacter& npc) {
        engine::Log("CRAWLING");
        Run(StartCrawling(&npc));
    });
    for (const Handle<Object>& object : _npcEnemiesObjects)
        if (NPCCharacter* npc = Npc(object)) {
            npc->Machine().SetDoesHaveToChase(false);
            npc->Machine().IsInFightPopup = false;
        }
    // Whoever stands apart is the one to hit: marked in red, and the only thing the bullet counts as a hit.
    for (const Handle<Object>& object : _npcNeutralObjects)
        if (NPCCharacter* npc = Npc(object)) {
            npc->Machine().SetDoesHaveToChase(false);
            npc->Machine().IsInFightPopup = false;
            npc->ToggleOutlineShader(true);
            npc->SetOutlineShaderColorToRed();
            if (!npc->Owner().Get<EnemyComp>())
                npc->Owner().Add<EnemyComp>();
        }
    studio->InitializeCharacterNPCs();
    AnimateSoldiers(*studio);
    _riskLevelOfMission = RiskLevelOfMissionInUse();
    Later(1, [this] { StartPatrolling(); });
    ShowNextStepLater(3);
    CreateSimplifiedScenarioTree();
    SetCurrentNode(rootNode);
    GlideCameraTo(1, 3);
    // The engine layer: our follow camera keeps the framing distance itself, so the one component is both the camera
    // and its framing.
    _virtualCamera = _cameraCutsceneObj ? _cameraCutsceneObj->Get<engine::FollowCamera>() : nullptr;
    _vcFraming = _virtualCamera;
}

Routine ActiveMissionAssassination::StartCrawling(Handle<NPCCharacter> npc)
{
    co_await engine::Seconds(0.5f);
    if (npc)
        npc->MakeBodyGesture(BodyGestureType::RifleCrawlingIdle, false);
}

void ActiveMissionAssassination::StartPatrolling()
{
    // The higher the risk, the more guards walk: set 2 sends three, set 1 two, set 0 one; a band outside the three
    // sends nobody.
    int set = -1;
    switch (_riskLevelOfMission) {
    case PMCContractRiskType::High: set = 2; break;
    case PMCContractRiskType::Medium: set = 1; break;
    case PMCContractRiskType::Low: set = 0; break;
    }
    if (set < 0)
        return;
    Object* root = SetRoot();
    const auto groups = root ? root->Children() : std::vector<Object*>{};
    const auto sets = groups.size() > 4 ? groups[4]->Children() : std::vector<Object*>{};
    if (set >= static_cast<int>(sets.size()))
        return;
    sets[set]->SetActive(true);
    const auto paths = sets[set]->Children();
    for (int guard = 0; guard <= set; ++guard) {
        if (guard >= static_cast<int>(paths.size()) || guard >= static_cast<int>(_npcEnemiesObjects.size()))
            break;
        auto* path = paths[guard]->Get<PatrolPath>();
        if (_npcEnemiesObjects[guard] && path)
            StartPatrolling(*_npcEnemiesObjects[guard], *path);
    }
}

void ActiveMissionAssassination::StartPatrolling(Object& patrolling, PatrolPath& path)
{
    if (NPCCharacter* npc = patrolling.Get<NPCCharacter>())
        npc->Machine().SetWaypointsToPatrolAndStartPatrolling(&path);
}

void ActiveMissionAssassination::CreateSimplifiedScenarioTree()
{
    rootNode = std::make_shared<WarlordScenarioNode>("Your sniper is in position and ready.", "What do you do?",
                                                     std::vector<std::string>{"Start"},
                                                     std::vector<Action>{[this] { ScenarioConsequence1_0_0(); }});
    rootNode->NextNodes().push_back(std::make_shared<WarlordScenarioNode>(
        "Touch to move the crosshair to aim at your target.", "Fire when you\u2019re ready",
        std::vector<std::string>{"Shoot"}, std::vector<Action>{[this] { ScenarioConsequence1_1_0(); }}));
}

void ActiveMissionAssassination::ScenarioConsequence1_0_0()
{
    GlideCameraTo(2, 3);
    engine::Log("ScenarioConsequence1_0_0");
    if (MainPopupView* view = engine::World::Find<MainPopupView>())
        view->ActivateCrosshair(true);
    ShowNextStepLater(5);
}

void ActiveMissionAssassination::ScenarioConsequence1_1_0()
{
    // A mend of an obvious fault: one shot per mission, for a second tap on "Shoot" before the popup moves on would
    // fire a second bullet and settle the contract twice.
    if (hasShot)
        return;
    hasShot = true;
    engine::Log("ScenarioConsequence1_1_0");
    GlideCameraTo(1, 2);
    Run(MakeShot());
}

Routine ActiveMissionAssassination::MakeShot()
{
    engine::Vec3 point{0};
    Handle<Object> hit;
    if (CrosshairDrag* crosshair = CrosshairDrag::InScene()) {
        const auto [shotPoint, shotObject] = crosshair->GetShotAtTargetPositionAndObjectAndSelfDestruct();
        point = shotPoint;
        hit = shotObject;
    }
    engine::Log(fmt::format("2 Hit point: ({}, {}, {})", point.x, point.y, point.z));
    co_await engine::Seconds(3);
    if (NPCCharacter* shooter = _npcAlliesObjects.empty() ? nullptr : Npc(_npcAlliesObjects.front()))
        shooter->MakeBodyGesture(BodyGestureType::RifleCrawlingShot, false);
    ShootBullet(point, hit.Get());
}

void ActiveMissionAssassination::ShootBullet(engine::Vec3 pointShotAt, Object* targetObject)
{
    engine::Log("Shots Fired!");
    // The engine layer: the follow camera places its object every frame, so the object's shake is the camera's own.
    if (ActionStudio* studio = ActionStudio::Instance())
        studio->GetFollowCamera().Shake(engine::Vec3(0.25f, 0.25f, 0), 0.5f, 10, 90);
    NPCCharacter* shooter = _npcAlliesObjects.empty() ? nullptr : Npc(_npcAlliesObjects.front());
    const Ref<WeaponConfig> weapon = shooter ? shooter->Machine().WeaponConfigCurrent : nullptr;
    const std::string shell = weapon ? weapon->GetProjectilePrefab() : std::string();
    // The muzzle is the first child of the rifle in hand, its flash the muzzle's first child.
    const Handle<Object> model = weapon ? weapon->GetEquippedWeaponObject() : nullptr;
    Object* muzzle = model && !model->Children().empty() ? model->Children().front() : nullptr;
    // The engine layer: a spawned object takes its place in the tree, and the bullet's is the set's root; a template
    // path that names nothing counts as a missing template.
    Object* parent = SetRoot();
    // Without a weapon to fire no bullet flies and nothing is reported: the mission waits until the player leaves it.
    if (shell.empty() || !muzzle || !parent) {
        engine::Log("Shell prefab, spawn point, or target is missing!");
        return;
    }
    Object* bullet = engine::Prefab::Spawn(shell, parent);
    if (!bullet) {
        engine::Log("Shell prefab, spawn point, or target is missing!");
        return;
    }
    bullet->SetPosition(muzzle->Position());
    bullet->SetRotation(muzzle->Rotation());
    if (Object* flash = muzzle->Children().empty() ? nullptr : muzzle->Children().front()) {
        flash->SetActive(true);
        flash->DestroyAfter(0.5f);
    }
    Run(StartCameraFollowBullet(bullet));
    if (auto* projectile = bullet->Get<BulletProjectile>())
        projectile->SetTarget(pointShotAt, &shooter->Owner(), targetObject, 100, 0);
}

Routine ActiveMissionAssassination::StartCameraFollowBullet(Handle<Object> bullet)
{
    if (!bullet)
        co_return;
    co_await engine::Seconds(1);
    // A mend of an obvious fault: a bullet that struck within that second is gone, and following it would fault.
    if (!bullet || !_virtualCamera)
        co_return;
    _virtualCamera->target = bullet;
    // The engine layer: our follow camera looks at its target plus an offset, which rests a metre up for people; the
    // bullet is followed at itself.
    _virtualCamera->offset = engine::Vec3(0);
    if (auto* lens = _virtualCamera->Owner().GetInChildren<engine::Camera>())
        lens->fieldOfView = 20;
    if (_vcFraming)
        _vcFraming->distance = 1;
}

Routine ActiveMissionAssassination::MoveWalkCharacterTo(float x, float y, float z, Handle<SceneCharacter> character,
                                                        float, bool hasGap)
{
    if (!character)
        co_return;
    co_await character->MoveWalkToPos(1, engine::Vec3{x, y, z}, hasGap);
}

void ActiveMissionAssassination::LoadAndShowFinishPopup(bool isSuccess)
{
    SettleContract(isSuccess);
    MissionFinished.Raise(isSuccess);
}

} // namespace TOVRENNA_FILES::Scripts
