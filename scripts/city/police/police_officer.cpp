#include "scripts/city/police/police_officer.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/crime_types.h"
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

std::string PoliceOfficer::ArrestReason(bool didStealCar)
{
    return didStealCar ? "Car Theft" : "Dangerous Driving";
}

namespace {

float FlatDistance(engine::Vec3 a, engine::Vec3 b)
{
    return glm::distance(engine::Vec3(a.x, 0, a.z), engine::Vec3(b.x, 0, b.z));
}

} // namespace

// Walking up to the player's car, a step anew each second as the car may move; beside it, the arrest. Nothing else in
// the town starts an arrest, and the arrest is what stops a driving player, so it is wired here as the town's police
// were decided to be: an officer called out by a chasing car who reaches the player's car starts it.
void PoliceOfficer::Update()
{
    engine::Object* car = PlayerVehicle::Current();
    ShootingAIScript* shooter = Owner().Get<ShootingAIScript>();
    // One officer makes the arrest; the others stand by.
    if (!car || !shooter || IsBusy())
        return;
    if (FlatDistance(Owner().Position(), car->Position()) < Reach())
        return shooter->RandomlyArrestPlayer(true);
    _nextStepTowardCar -= engine::Clock::DeltaTime();
    if (_nextStepTowardCar > 0)
        return;
    _nextStepTowardCar = 1;
    if (NPCCharacter* self = Owner().Get<NPCCharacter>())
        self->WalkGoTo(car->Position());
}

bool PoliceOfficer::IsBusy() const
{
    return std::ranges::any_of(engine::World::FindAll<PoliceOfficer>(), [](const PoliceOfficer* officer) {
        const auto* shooter = officer->Owner().Get<ShootingAIScript>();
        return shooter && (shooter->IsArresting() || shooter->IsArrestStarting());
    });
}

bool PoliceOfficer::IsArresting() const
{
    const auto* shooter = Owner().Get<ShootingAIScript>();
    return shooter && shooter->IsArresting();
}

float PoliceOfficer::Reach() const
{
    const CombatAgent* agent = Owner().Get<CombatAgent>();
    const engine::Object* car = PlayerVehicle::Current();
    if (!agent || !car || agent->behaviour != CombatBehaviour::Aggressive || agent->combatTarget.Get() != car)
        return ArrestReach;
    const bool isRanged = agent->weaponType == CombatWeaponKind::Ranged && !agent->isWeaponPutAway;
    return std::max(ArrestReach, (isRanged ? agent->firingRange : agent->attackDistance) + 0.5f);
}

bool PoliceOfficer::IsAnyArrestUnderWay()
{
    return std::ranges::any_of(engine::World::FindAll<PoliceOfficer>(),
                               [](const PoliceOfficer* officer) { return officer->IsArresting(); });
}

void PoliceOfficer::SurrenderToPolice(const std::string& reason)
{
    const bool theft = engine::Contains(reason, "Theft");
    PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest(
        reason, {theft ? CrimeType::Theft : CrimeType::ObstructingPolice});
    MainStoryDataService().AddTextToStoryline(
        theft ? "I got arrested by the cops for stealing a car. I had no choice but to surrender."
              : "I got arrested by cops for dangerous driving. I had no choice but to surrender.",
        "Icons/OutlawIcons/iconOutlaw_BankRobbery", true);
}

} // namespace TOVRENNA_FILES::Scripts
