#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/records/pmc_forces.h"

namespace TOVRENNA_FILES::Scripts {

void ActiveMissionTankBattle::LoadAndShowStartPopup()
{
    ShowStartPopup({.icon = "Icons/UniqueProfession/Warlord/Contracts/Icon_Contract_TankBattle",
                    .scenario = StageScenarios::InteractionWarlordContractTankBattle});
}

void ActiveMissionTankBattle::SetupAndStartScenario()
{
    if (!TakeDeployedUnits())
        return;
    engine::Log("1 _unitsInUse.Count: " + std::to_string(DeployedUnits.size()));
    ActionStudio* studio = ActionStudio::Instance();
    if (!studio)
        return;
    std::vector<Ref<PMCEquipment>> equipment;
    for (const Ref<PMCUnit>& unit : DeployedUnits)
        if (unit && unit->Equipment()) {
            engine::Log("EQUIPMENT name: " + unit->Name());
            equipment.push_back(unit->Equipment());
        }
    engine::Object* parent = _npcObj ? _npcObj->Parent() : nullptr;
    // Only a tank that stands on the field counts on the company's side: equipment of another kind cannot be hit,
    // and a battle weighed with it could never be lost.
    for (size_t i = 0; i < equipment.size() && i < _npcAlliesPositions.size() && parent; ++i)
        if (studio->CreateTankUnitAtCoords(static_cast<int>(i), *parent, equipment[i], true))
            AllyDeployedEquipmentUnits.push_back(equipment[i]);
    studio->SetAllyEquipmentUnits(AllyDeployedEquipmentUnits);
    engine::Log("2 _unitsInUse.Count: " + std::to_string(AllyDeployedEquipmentUnits.size()));
    // With no tank of its own on the field the company's side weighs nothing, and the bar calls the battle lost.
    if (AllyDeployedEquipmentUnits.empty())
        engine::Log("Mission: no tank of the company took the field.");
}

void ActiveMissionTankBattle::LoadAndShowFinishPopup(bool isSuccess)
{
    SettleContract(isSuccess, FinishLine::Unlogged);
    MissionFinished.Raise(isSuccess);
    AnalyticsWrapperService::LogAnalyticsEvent("warlord_tank_battle");
}

} // namespace TOVRENNA_FILES::Scripts
