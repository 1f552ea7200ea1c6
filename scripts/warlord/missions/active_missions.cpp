/*
 * Turns a contract's active mission type into the concrete mission class. CreateOffer and
 * CreateOnStage share one switch and differ only in the arguments they pass through it, which
 * select the class's constructor. LoadAndShowStartPopup has a switch of its own, because it calls
 * a method on the concrete class. A null contract yields null or false throughout.
 */
#include "scripts/warlord/missions/active_missions.h"

#include "engine/core/lists.h"

namespace TOVRENNA_FILES::Scripts::ActiveMissions {

namespace {

template <class Mission, class... Args>
Ref<WarlordInteractiveScenario> Make(Args&&... args)
{
    return New<Mission>(std::forward<Args>(args)...);
}

// Every case is compiled for each argument list used, so each mission class must accept both the
// contract alone and the full stage list. Only one case runs, so the arguments are forwarded once.
template <class... Args>
Ref<WarlordInteractiveScenario> ByType(PMCActiveMissionType type, Args&&... args)
{
    using enum PMCActiveMissionType;
    switch (type) {
    case HostageRescue: return Make<ActiveMissionHostageRescue>(std::forward<Args>(args)...);
    case TankBattle: return Make<ActiveMissionTankBattle>(std::forward<Args>(args)...);
    case HelicopterEscape: return Make<ActiveMissionHelicopterEscape>(std::forward<Args>(args)...);
    case Assassination: return Make<ActiveMissionAssassination>(std::forward<Args>(args)...);
    case Sabotage: return Make<ActiveMissionSabotage>(std::forward<Args>(args)...);
    case Defense: return Make<ActiveMissionDefense>(std::forward<Args>(args)...);
    case Escort: return Make<ActiveMissionEscort>(std::forward<Args>(args)...);
    case HelicopterExtraction: return Make<ActiveMissionHelicopterExtraction>(std::forward<Args>(args)...);
    case Reconnaissance: return Make<ActiveMissionReconnaissance>(std::forward<Args>(args)...);
    case RivalBattleAttack: return Make<ActiveMissionBattleAttack>(std::forward<Args>(args)...);
    case None: return nullptr;
    }
    // Reached only by a value outside the enumerators; with no default label, the compiler can
    // warn when a new kind is left out.
    return nullptr;
}

} // namespace

Ref<WarlordInteractiveScenario> CreateOffer(const Ref<PMCMissionOrContract>& contract)
{
    return contract ? ByType(contract->ActiveMissionType(), contract) : nullptr;
}

Ref<WarlordInteractiveScenario> CreateOnStage(const Ref<PMCMissionOrContract>& contract, WarlordMissionStage stage)
{
    if (!contract)
        return nullptr;
    // The order must match the mission constructors. The six object and position lists share one
    // type there, so swapping two of them would still compile. Stage is taken by value, so moving
    // out of it leaves the caller's own copy alone.
    return ByType(
        contract->ActiveMissionType(), contract, std::move(stage.routineHost), std::move(stage.cameraCutsceneObj),
        std::move(stage.cameraPositionsHolderObj), std::move(stage.movePositionsHolderObj), std::move(stage.npcObj),
        std::move(stage.playerChar), std::move(stage.npcAlliesObjects), std::move(stage.npcEnemiesObjects),
        std::move(stage.npcNeutralObjects), std::move(stage.npcAlliesPositions), std::move(stage.npcEnemiesPositions),
        std::move(stage.npcNeutralPositions), std::move(stage.explosionPrefab));
}

bool LoadAndShowStartPopup(const Ref<PMCMissionOrContract>& contract)
{
    if (!contract)
        return false;
    using enum PMCActiveMissionType;
    // The classes declare LoadAndShowStartPopup without override, so CreateOffer's base reference
    // can't stand in here. Each mission is held by a temporary that is released when its statement
    // ends.
    switch (contract->ActiveMissionType()) {
    case HostageRescue: New<ActiveMissionHostageRescue>(contract)->LoadAndShowStartPopup(); return true;
    case TankBattle: New<ActiveMissionTankBattle>(contract)->LoadAndShowStartPopup(); return true;
    case HelicopterEscape: New<ActiveMissionHelicopterEscape>(contract)->LoadAndShowStartPopup(); return true;
    case Assassination: New<ActiveMissionAssassination>(contract)->LoadAndShowStartPopup(); return true;
    case Sabotage: New<ActiveMissionSabotage>(contract)->LoadAndShowStartPopup(); return true;
    case Defense: New<ActiveMissionDefense>(contract)->LoadAndShowStartPopup(); return true;
    case Escort: New<ActiveMissionEscort>(contract)->LoadAndShowStartPopup(); return true;
    case HelicopterExtraction: New<ActiveMissionHelicopterExtraction>(contract)->LoadAndShowStartPopup(); return true;
    case Reconnaissance: New<ActiveMissionReconnaissance>(contract)->LoadAndShowStartPopup(); return true;
    case RivalBattleAttack: New<ActiveMissionBattleAttack>(contract)->LoadAndShowStartPopup(); return true;
    case None: return false;
    }
    return false;
}

bool IsPlayedOnStage(PMCActiveMissionType type)
{
    using enum PMCActiveMissionType;
    // This list is separate from the switches: Sabotage gives false here, yet CreateOnStage still
    // builds it. A new kind played on a set has to be added here too.
    return engine::IsOneOf(type, {HostageRescue, TankBattle, HelicopterEscape, Assassination, RivalBattleAttack});
}

} // namespace TOVRENNA_FILES::Scripts::ActiveMissions
