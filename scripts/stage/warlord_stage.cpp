// The stage of a warlord's active mission: its set, the people or tanks the mission finds there, and the hand-over to
// the mission that plays in it.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/prefab.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/scenario/popup_interactive_scenario_flow.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/missions/vehicles/unit_tank_state_machine.h"
#include "scripts/warlord/missions/warlord_assets.h"
#include "scripts/warlord/missions/warlord_interactive_scenario.h"
#include "scripts/warlord/records/pmc_contracts.h"
#include "scripts/warlord/records/pmc_forces.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

namespace {

std::vector<Object*> ChildrenOf(const Object* object)
{
    return object ? object->Children() : std::vector<Object*>{};
}

Object* ChildAt(const Object* object, size_t index)
{
    const auto children = ChildrenOf(object);
    return index < children.size() ? children[index] : nullptr;
}

std::vector<Handle<Object>> Points(const Object* group)
{
    std::vector<Handle<Object>> points;
    for (Object* point : ChildrenOf(group))
        points.emplace_back(point);
    return points;
}

void Skip(std::string_view what)
{
    engine::Log(fmt::format("Mission stage: {}; that part is left out.", what));
}

// A mission set's first child holds its spawn points, and their first child the ally, enemy and neutral groups.
struct MissionPoints {
    std::vector<Handle<Object>> allies, enemies, neutrals;
};

MissionPoints MissionPointsOf(const Object* set)
{
    const Object* sides = ChildAt(ChildAt(set, 0), 0);
    return {Points(ChildAt(sides, 0)), Points(ChildAt(sides, 1)), Points(ChildAt(sides, 2))};
}

} // namespace

void ActionStudio::ReadMissionPoints()
{
    MissionPoints points = MissionPointsOf(RootObjectOfPrefab.Get());
    _npcAlliesPositions = std::move(points.allies);
    _npcEnemiesPositions = std::move(points.enemies);
    _npcNeutralPositions = std::move(points.neutrals);
}

void ActionStudio::SpawnMissionPersonnel(bool withNeutral)
{
    // One bystander and five guards, grown men and women of fighting age.
    std::vector<Ref<TovrennaCharacter>> people;
    for (int index = 0; index < 6; ++index) {
        const int age = SharedRandom().Next(20, 40);
        people.push_back(RelationshipService().CreatePersonnel(index % 2 ? GenderType::Female : GenderType::Male, age));
    }
    if (withNeutral) {
        if (_npcNeutralPositions.empty() || !_npcNeutralPositions[0]) {
            Skip("the set has no place for the bystander");
        } else {
            const NPCType kind = SharedRandom().Next(0, 2) == 1 ? NPCType::ManSuit : NPCType::Doctor;
            CreateNPCAtCoords(0, NPCCharacter::TemplatePath, *_npcObj, *_npcNeutralPositions[0], people[0], kind,
                              PersonnelNPCType::Neutral);
            missionStrangers.push_back(people[0]);
        }
    }
    for (size_t index = 0; index < 5; ++index) {
        const Ref<TovrennaCharacter>& guard = people[index + 1];
        if (index >= _npcEnemiesPositions.size() || !_npcEnemiesPositions[index]) {
            Skip(fmt::format("the set has no enemy point {}", index));
            continue;
        }
        enemyCharacters.push_back(guard);
        missionStrangers.push_back(guard);
        CreateNPCAtCoords(static_cast<int>(index), NPCCharacter::TemplatePath, *_npcObj, *_npcEnemiesPositions[index],
                          guard, NPCType::PersonnelSoldier, PersonnelNPCType::Enemy);
    }
}

void ActionStudio::HandOverMission(bool withNeutralPoints)
{
    auto* processor = _uniqueProfessionWarlordProcessorManager.Get();
    if (!processor) {
        Skip("no contract processor is in the scene");
        return;
    }
    processor->InitializeInteractiveMission(
        this, _followCameraCutsceneObj, ChildAt(RootObjectOfPrefab.Get(), 1), ChildAt(RootObjectOfPrefab.Get(), 2),
        _npcObj, _playerChar, _npcAlliesObjects, _npcEnemiesObjects, _npcNeutralObjects, _npcAlliesPositions,
        _npcEnemiesPositions, withNeutralPoints ? _npcNeutralPositions : std::vector<Handle<engine::Object>>{},
        _npcsToInteractWith, ExplosionPrefab);
}

void ActionStudio::InitializeAndSetupInteractiveScenarioWarlordActiveMission()
{
    const auto* processor = _uniqueProfessionWarlordProcessorManager.Get();
    const Ref<PMCMissionOrContract> contract = processor ? processor->GetMissionOrContractInUse() : nullptr;
    if (!contract) {
        Skip("no mission is in play");
        return;
    }
    using enum PMCActiveMissionType;
    const PMCActiveMissionType type = contract->ActiveMissionType();
    const bool withPeople = engine::IsOneOf(type, {HostageRescue, HelicopterEscape, Assassination, RivalBattleAttack});
    if (!withPeople && type != TankBattle)
        return;
    if (_nameOfActionStudio.empty())
        return;
    // One scene at a time, as every other request of the stage has it: a set left by a popup that closed without its
    // clean-up would stand inside the battle, its people and props in the picture, a mend of an obvious fault.
    if (IsShowingScene())
        CleanScene();

    // The set is found before the stage wakes, where the holder, the people's holder, the player and the floor would
    // be set first: a mission whose set is missing then leaves the stage asleep rather than open and empty behind the
    // popup, a mend of an obvious fault. The draws come in the same order either way.
    _actionStudioScenarioSo =
        ActionStudioScenarioSO::Load(std::string(ActionStudioScenarioSO::Folder) + _nameOfActionStudio);
    if (!_actionStudioScenarioSo) {
        Skip(fmt::format("there is no set for the mission \"{}\"", _nameOfActionStudio));
        return;
    }
    // A rival's base is one place; the other missions are played in one of the scenario's variants.
    std::string prefab = _actionStudioScenarioSo->GetMainPrefabHolder();
    const std::vector<std::string> variants = _actionStudioScenarioSo->GetScenePrefabs();
    if (type != RivalBattleAttack && !variants.empty())
        prefab = variants[SharedRandom().Next(0, static_cast<int>(variants.size()))];

    _studioHolderObj->SetActive(true);
    _npcObj->SetActive(true);
    _playerObj->SetActive(false);
    ToggleMoveFloor(false);
    // The stage's invisible bounds would stop every shell on a field of sixty metres, which the camera sees whole: a
    // tank battle whose shots never reach the other side is an obvious fault, mended by hiding them for it too.
    ToggleShowWalls(false);
    // The tank battle takes 600 as well, where its far clip would stay as the stage has it: the stage's own reach is
    // 120 m, and the field's camera station stands some seventy metres behind its near half, so the far edge of a
    // field 140 m deep, with its hills and clouds, would be cut off in mid-air, a plainly wrong picture mended.
    SetFarClip(600);
    // A field of small figures, shots and smoke: one filtering pass smooths its edges for a third of what the
    // samples cost a software renderer.
    GetCamera().edgeSmoothing = engine::Camera::EdgeSmoothing::Filter;
    if (withPeople)
        ToggleShowFloor(false);
    Object* set = engine::Prefab::Spawn(prefab, &*_studioHolderObj);
    if (!set) {
        Skip(fmt::format("the set \"{}\" could not be built", prefab));
        CleanScene();
        return;
    }
    RootObjectOfPrefab = set;
    _playerChar = _playerObj->Get<PlayerCharacter>();
    GetFollowCamera().target = nullptr;
    if (const Object* start = ChildAt(ChildAt(set, 1), 0)) {
        _followCameraCutsceneObj->SetPosition(start->Position());
        _followCameraCutsceneObj->SetRotation(start->Rotation());
    } else {
        Skip("the set has no camera station");
    }
    ReadMissionPoints();

    if (withPeople) {
        SpawnMissionPersonnel(true);
        HandOverMission(true);
    } else {
        const char* model =
            SharedRandom().Next(0, 2) == 1 ? WarlordEquipmentSO::TankUSA : WarlordEquipmentSO::TankRussian;
        const WarlordEquipmentSO* asset = WarlordEquipmentSO::Load(model);
        const PMCContractRiskType risk = contract->GetRiskLevel();
        const int count = risk == PMCContractRiskType::High ? 5 : risk == PMCContractRiskType::Medium ? 4 : 3;
        for (int index = 0; index < count && asset; ++index) {
            if (index >= static_cast<int>(_npcEnemiesPositions.size()) || !_npcEnemiesPositions[index]) {
                Skip(fmt::format("the set has no enemy slot {}", index));
                break;
            }
            const Object& slot = *_npcEnemiesPositions[index];
            Object* tank = engine::Prefab::Spawn(asset->GetMainPrefabHolder(), set, set->ToLocal(slot.Position()),
                                                 glm::inverse(set->Rotation()) * slot.Rotation());
            if (!tank)
                break;
            tank->Add<EnemyComp>();
            auto equipment = New<PMCEquipment>();
            equipment->SetName(fmt::format("Tank {}", index + 1));
            equipment->SetType(EquipmentType::TankRussian);
            enemyEquipmentUnits.push_back(equipment);
            if (auto* machine = tank->Get<UnitTankStateMachine>())
                machine->SetPmcEquipment(equipment);
        }
        HandOverMission(false);
    }
    OnSceneBuilt.Raise();
}

Object* ActionStudio::CreateTankUnitAtCoords(int unitIndex, Object& transformParent, const Ref<PMCEquipment>& equipment,
                                             bool isAlly)
{
    if (!equipment || !RootObjectOfPrefab)
        return nullptr;
    const char* model = equipment->Type() == EquipmentType::TankUSA       ? WarlordEquipmentSO::TankUSA
                        : equipment->Type() == EquipmentType::TankRussian ? WarlordEquipmentSO::TankRussian
                                                                          : nullptr;
    if (!model)
        return nullptr;
    const WarlordEquipmentSO* asset = WarlordEquipmentSO::Load(model);
    const MissionPoints set = MissionPointsOf(RootObjectOfPrefab.Get());
    const auto& points = isAlly ? set.allies : set.enemies;
    if (!asset || unitIndex < 0 || unitIndex >= static_cast<int>(points.size()) || !points[unitIndex]) {
        Skip(fmt::format("the set has no {} slot {}", isAlly ? "ally" : "enemy", unitIndex));
        return nullptr;
    }
    const Object& slot = *points[unitIndex];
    Object* tank = engine::Prefab::Spawn(asset->GetMainPrefabHolder(), &transformParent);
    if (!tank)
        return nullptr;
    tank->SetPosition(slot.Position());
    tank->SetRotation(slot.Rotation());
    if (isAlly) {
        tank->Add<AllyComp>();
        if (auto* machine = tank->Get<UnitTankStateMachine>())
            machine->SetPmcEquipment(equipment);
    } else {
        tank->Add<EnemyComp>();
    }
    tank->SetParent(RootObjectOfPrefab.Get(), true);
    return tank;
}

void ActionStudio::SpawnWarlordEquipment(const ActionStudioCutsceneData& data, bool isMarket)
{
    const auto player = CharacterService::GET_MainCharacterData();
    const Ref<PrivateMilitaryCompany> company = player ? player->UniqueProfessionWarlordData() : nullptr;
    if (!company) {
        Skip("there is no company to show the equipment of");
        return;
    }
    const std::vector<Ref<PMCEquipment>> items =
        isMarket ? company->EquipmentsForSaleOnMarket() : company->OperatingEquipments();
    const auto found = std::ranges::find_if(items, [&](const Ref<PMCEquipment>& item) {
        return item && item->UID().find(data.ObjectUID()) != std::string::npos;
    });
    if (found == items.end()) {
        Skip("the item shown is not in the company's list");
        return;
    }
    // An item of an older record may name its kind rather than its template.
    const WarlordEquipmentSO* asset = WarlordEquipmentSO::ForPrefabName((*found)->PrefabName());
    if (!asset)
        asset = WarlordEquipmentSO::ForPrefabName("PMC_" + std::string(engine::NameOf((*found)->Type())));
    const Object* point = SpawnPoint(0, "the equipment");
    if (!asset || !point)
        return;
    Object* piece = engine::Prefab::Spawn(asset->GetMainPrefabHolder(), &*_studioHolderObj);
    if (!piece)
        return;
    piece->SetPosition(point->Position());
    piece->SetRotation(point->Rotation());
    piece->SetLocalScale(engine::Vec3(asset->GetScaleOfPrefabForStudio()));
    _defaultSceneObj = piece;
}

void ActionStudio::CleanMission()
{
    _npcAlliesPositions.clear();
    _npcEnemiesPositions.clear();
    _npcNeutralPositions.clear();
    allyCharacters.clear();
    enemyCharacters.clear();
    for (const Ref<TovrennaCharacter>& stranger : std::exchange(missionStrangers, {}))
        Looks::Forget(stranger);
    allyEquipmentUnits.clear();
    enemyEquipmentUnits.clear();
}

} // namespace TOVRENNA_FILES::Scripts
