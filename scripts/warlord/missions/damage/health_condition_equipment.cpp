#include "scripts/warlord/missions/damage/health_condition_equipment.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/missions/camera/mission_camera.h"
#include "scripts/warlord/missions/vehicles/equipment_helicopter.h"
#include "scripts/warlord/missions/vehicles/unit_tank_state_machine.h"
#include "scripts/warlord/missions/warlord_assets.h"
#include "scripts/warlord/records/pmc_forces.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

namespace {

CharacterWorldUI* BarOf(const Object& vehicle)
{
    const auto parts = vehicle.Children();
    if (parts.empty())
        return nullptr;
    const auto holders = parts[0]->Children();
    return holders.empty() ? nullptr : holders[0]->Get<CharacterWorldUI>();
}

void ShakeStageCamera()
{
    if (ActionStudio* studio = ActionStudio::Instance())
        studio->GetFollowCamera().Shake(engine::Vec3(0.25f, 0.25f, 0), 0.5f, 10, 90);
}

} // namespace

void HealthConditionEquipment::Start()
{
    _currentHealth = _maxHealth;
    _npcStateMachine = Owner().Get<UnitTankStateMachine>();
    // The bar is a label drawn flat over the picture of the camera that sees the vehicle (engine::WorldLabel), so it
    // always faces the stage's camera, and there is no billboard canvas to turn toward it. It stays hidden until the
    // first hit shows it.
}

void HealthConditionEquipment::UpdateBar(double value, double maximum) const
{
    if (_npcStateMachine && _npcStateMachine->characterWorldUI)
        _npcStateMachine->characterWorldUI->UpdateHealthBar(value, maximum);
    else if (CharacterWorldUI* bar = BarOf(Owner()))
        bar->UpdateHealthBar(value, maximum);
}

// Only a record that the company itself lists is its own: an enemy's tank breaks nothing of the player's.
void HealthConditionEquipment::BreakInCompany(const Ref<PMCEquipment>& equipment)
{
    const auto player = CharacterService::GET_MainCharacterData();
    const Ref<PrivateMilitaryCompany> company = player ? player->UniqueProfessionWarlordData() : nullptr;
    if (!company || !equipment)
        return;
    const auto& items = company->Equipments();
    if (std::ranges::find(items, equipment) == items.end())
        return;
    PMCEquipmentSystem(company).BreakEquipment(equipment);
    CharacterService().SaveMainCharacterDataToFile();
}

void HealthConditionEquipment::TakeDamage(int damage, Object* attacker, bool isHealthCompInUse)
{
    if (!attacker || Owner().IsDoomed() || _isDestroyed)
        return;
    if (isHealthCompInUse) {
        _currentHealth -= damage;
        engine::Log(fmt::format("{} took {} damage from {}. Remaining Condition: {}", Owner().Name(), damage,
                                attacker->Name(), _currentHealth));
        UpdateBar(_currentHealth, _maxHealth);
        if (_currentHealth > 0)
            return;
        _isDestroyed = true;
        if (auto* helicopter = Owner().Get<EquipmentHelicopter>())
            helicopter->ApplyShotDownImpulse(attacker->Position(), 140, 310);
        if (CharacterWorldUI* bar = BarOf(Owner()))
            bar->ToggleShowHolder(false);
        ShakeStageCamera();
        DestroyUnit();
        // The helicopter of the first unit sent is the one lost.
        if (const MainPopupView* view = engine::World::Find<MainPopupView>()) {
            const auto& units = view->GetUnitsForWarlord();
            if (!units.empty() && units.front())
                BreakInCompany(units.front()->Equipment());
        }
        ActiveMissionHelicopterEscape::HelicopterPassedBorder.Raise(false);
        engine::Log("Helicopter was shot down! FAIL!");
        return;
    }

    UnitTankStateMachine* machine = _npcStateMachine.Get();
    if (!machine)
        return;
    machine->SetTakenDamage(damage, damage > 19);
    const Ref<PMCEquipment>& equipment = machine->PmcEquipment;
    if (equipment)
        equipment->DecreaseCondition(machine->TakenDamage);
    const int condition = equipment ? equipment->Condition() : 0;
    engine::Log(fmt::format("{} took {} damage from {}. Remaining Condition: {}", Owner().Name(), damage,
                            attacker->Name(), condition));
    DamagedEquipmentUnit.Raise();
    if (equipment)
        UpdateBar(equipment->Condition(), equipment->MaxCondition());
    if (condition > 0)
        return;
    _isDestroyed = true;
    if (equipment)
        equipment->SetCondition(0);
    BreakInCompany(equipment);
    machine->SwitchTo(UnitTankStateMachine::UnitTankStateType::Destroyed);
}

void HealthConditionEquipment::DestroyUnit()
{
    const WarlordEquipmentSO* asset = WarlordEquipmentSO::Load(WarlordEquipmentSO::HelicopterTransport);
    CameraSystemManager::StopAndResetCameraFollowInScene();
    Object* parent = Owner().Parent();
    const std::string blast = asset ? asset->GetDestroyedExplosionFXPrefab() : ActionStudio::ExplosionPrefab;
    if (Object* effect = engine::Prefab::Spawn(blast, parent)) {
        effect->SetPosition(Owner().Position() + engine::Vec3(0, 2.5f, 0));
        effect->SetRotation(Owner().Rotation());
        effect->DestroyAfter(1);
    }
    StartRoutine(ShakeAndLeaveWreck(asset ? asset->GetDestroyedPrefab() : std::string()));
}

Routine HealthConditionEquipment::ShakeAndLeaveWreck(std::string wreck)
{
    // The hit craft shudders for half a second in ten swings, more up and down than sideways, about wherever its fall
    // takes it. The engine layer: our shake swings in a plane, x and y, where the original engine's swung in all three
    // axes at once, so the swing along z follows the one along x, at its own strength of 0.1.
    const Handle<Object> vehicle = Owner();
    engine::Vec3 shown(0);
    const auto shudder = [vehicle, &shown](float x, float y) {
        if (!vehicle)
            return;
        const engine::Vec3 offset(0.1f * x, 0.3f * y, 0.1f * x);
        vehicle->SetPosition(vehicle->Position() - shown + offset);
        shown = offset;
    };
    co_await engine::Shake(1, 0.5f, 10, 90, shudder);
    if (vehicle)
        vehicle->SetPosition(vehicle->Position() - shown);
    ActionStudio* studio = ActionStudio::Instance();
    Object* root = studio ? studio->GetRootObjectOfPrefab() : nullptr;
    if (!wreck.empty() && root)
        if (Object* remains = engine::Prefab::Spawn(wreck, root)) {
            // A mend of an obvious fault: half a second after the throw the craft is still in the air, and our wreck,
            // a model of the craft lying broken on the ground, carries no body to fall with; set at the craft's
            // place and rotation it would hang over the field, tilted as the craft was. So it lies on the ground
            // below, facing the way the craft flew.
            engine::Vec3 place = Owner().Position();
            place.y = root->Position().y;
            remains->SetPosition(place);
            engine::Vec3 heading = Owner().Forward();
            heading.y = 0;
            if (glm::length(heading) > 1e-4f)
                remains->SetRotation(engine::LookRotation(glm::normalize(heading)));
        }
    Owner().Destroy();
}

// ---- The cage door

void DoorOpener::OnEnable()
{
    ActiveMissionHostageRescue::OpenHostageDoor.Subscribe(WhileEnabled(), [this] { OpenDoor(); });
}

void DoorOpener::OpenDoor()
{
    Turn(openAngle);
}

void DoorOpener::CloseDoor()
{
    Turn(closeAngle);
}

void DoorOpener::Turn(float degrees)
{
    const Handle<Object> door = Owner();
    const engine::Quat from = door->LocalRotation();
    StartRoutine(engine::Tween(0, degrees, animationDuration, engine::Ease::OutQuad, [door, from](float angle) {
        if (door)
            door->SetLocalRotation(from * engine::Euler(0, angle, 0));
    }));
}

} // namespace TOVRENNA_FILES::Scripts
