/*
 * Spawns helicopter and tank prefabs, strikes them through HealthConditionEquipment, and checks
 * where the damage lands. The helicopter's hits come off the component's own health, and its
 * destruction is reported through the HelicopterPassedBorder event. A tank's hits come off the
 * PMCEquipment record handed to its UnitTankStateMachine, so the tests attach a record before
 * stepping frames and striking. Effects of a blow are read straight after TakeDamage, while
 * removal of the wreck needs simulated time.
 */
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/warlord/missions/damage/health_condition_equipment.h"
#include "scripts/warlord/missions/models/mission_effects.h"
#include "scripts/warlord/missions/vehicles/unit_tank_state_machine.h"
#include "scripts/warlord/missions/warlord_assets.h"
#include "tests/scripts/warlord/missions/mission_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

TEST_F(MissionTest, AHelicopterFallsToTheFourthMissileAndTheEscapeFails)
{
    engine::Object& launcher = engine::Object::Create("Launcher");
    engine::Object& helicopter = *engine::Prefab::Spawn(MissionEffects::HelicopterPath);
    test::StepFrames();
    std::vector<bool> results;
    // The same event carries both outcomes of the escape: false means the helicopter was lost. The
    // handler writes to a local vector, so the subscription is tied to whileTesting.
    ActiveMissionHelicopterEscape::HelicopterPassedBorder.Subscribe(whileTesting,
                                                                    [&](bool passed) { results.push_back(passed); });
    auto& health = *helicopter.Get<HealthConditionEquipment>();
    // Health starts at 100, so three missiles of 33 leave 67, 34 and 1: the helicopter is still
    // flying and no result has been reported.
    for (const int left : {67, 34, 1}) {
        health.TakeDamage(33, &launcher, true);
        EXPECT_EQ(health.CurrentHealth(), left);
    }
    EXPECT_TRUE(results.empty());
    health.TakeDamage(33, &launcher, true);
    // The last blow is not clamped: 1 - 33 is stored as -32.
    EXPECT_EQ(health.CurrentHealth(), -32);
    EXPECT_TRUE(health.IsDestroyed());
    EXPECT_EQ(results, std::vector<bool>{false});
    // Nothing more reaches a wreck, and a blow from nowhere counts for nothing.
    health.TakeDamage(33, &launcher, true);
    health.TakeDamage(33, nullptr, true);
    EXPECT_EQ(health.CurrentHealth(), -32);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(MissionTest, ATankCountsItsRecordsConditionAndBreaksOnlyTheCompanysOwn)
{
    engine::Object& enemy = engine::Object::Create("Enemy");
    const Ref<PMCEquipment> own = company->Equipments()[0];
    engine::Object& tank = *engine::Prefab::Spawn(MissionEffects::TankUSAPath);
    tank.Get<UnitTankStateMachine>()->SetPmcEquipment(own);
    test::StepFrames();
    int hits = 0;
    HealthConditionEquipment::DamagedEquipmentUnit.Subscribe(whileTesting, [&] { ++hits; });
    auto& health = *tank.Get<HealthConditionEquipment>();
    auto& machine = *tank.Get<UnitTankStateMachine>();
    health.TakeDamage(19, &enemy, false);
    EXPECT_FALSE(machine.IsCriticalTakenDamage);
    // The first hit leaves the condition at 100 - 19 = 81, not yet critical; this one leaves 81 -
    // 20 = 61, which is.
    health.TakeDamage(20, &enemy, false);
    EXPECT_TRUE(machine.IsCriticalTakenDamage);
    EXPECT_EQ(own->Condition(), 61);
    EXPECT_FALSE(own->IsBroken());
    health.TakeDamage(70, &enemy, false);
    // Unlike the helicopter's health, a record's condition stops at zero: 61 - 70 would be -9.
    EXPECT_EQ(own->Condition(), 0);
    EXPECT_TRUE(own->IsBroken());
    EXPECT_TRUE(machine.IsDestroyed());
    health.TakeDamage(70, &enemy, false);
    // Three blows counted out of four: the last one met a tank already destroyed and raised no
    // event.
    EXPECT_EQ(hits, 3);

    // An enemy's tank has a record of its own, which the company does not list.
    const auto stranger = New<PMCEquipment>("Tank 1", EquipmentType::TankRussian);
    engine::Object& other = *engine::Prefab::Spawn(MissionEffects::TankRussianPath);
    other.Get<UnitTankStateMachine>()->SetPmcEquipment(stranger);
    test::StepFrames();
    other.Get<HealthConditionEquipment>()->TakeDamage(100, &enemy, false);
    EXPECT_EQ(stranger->Condition(), 0);
    // The condition reaches zero as it did for the company's tank, but the broken mark is
    // withheld.
    EXPECT_FALSE(stranger->IsBroken());
    test::StepSeconds(1.5f);
}

// A tank that blows up bursts 2.5 above where it stands, however the ground it stands on is turned, and half a second
// later it is gone.
TEST_F(MissionTest, ADestroyedTankBurstsAboveItselfAndIsGone)
{
    engine::Object& enemy = engine::Object::Create("Enemy");
    engine::Object& ground = engine::Object::Create("TiltedGround");
    // A quarter turn about z lays the ground's up axis on its side, so an offset taken along the
    // tank's own up would put the burst beside it instead of above.
    ground.SetRotation(engine::Euler(0, 0, 90));
    engine::Object& tank = *engine::Prefab::Spawn(MissionEffects::TankUSAPath, &ground);
    tank.SetPosition({4, 1, -3});
    tank.Get<UnitTankStateMachine>()->SetPmcEquipment(company->Equipments()[0]);
    test::StepFrames();
    const WarlordEquipmentSO& asset = *WarlordEquipmentSO::Load(WarlordEquipmentSO::TankUSA);
    // Looks an object up by the last part of its prefab path. A path without a slash is used
    // whole, since npos + 1 wraps to 0.
    const auto named = [](const std::string& path) {
        return engine::World::FindByName(path.substr(path.rfind('/') + 1));
    };

    // Copied now, because the tank no longer exists when the name is looked up at the end.
    const std::string tankName = tank.Name();
    tank.Get<HealthConditionEquipment>()->TakeDamage(100, &enemy, false);
    const engine::Object* blast = named(asset.GetDestroyedExplosionFXPrefab());
    ASSERT_TRUE(blast);
    // The height is 1 + 2.5 = 3.5 along the world's y, with x and z unchanged.
    EXPECT_NEAR(glm::distance(blast->Position(), engine::Vec3(4, 3.5f, -3)), 0, 1e-3f);
    test::StepSeconds(0.6f);
    EXPECT_FALSE(engine::World::FindByName(tankName));
}

// A vehicle's floating bar is the bar of its hits: it first shows when one lands, for the helicopter and a tank alike.
TEST_F(MissionTest, AVehiclesBarFirstShowsWithItsFirstHit)
{
    engine::Object& enemy = engine::Object::Create("Enemy");
    engine::Object& helicopter = *engine::Prefab::Spawn(MissionEffects::HelicopterPath);
    engine::Object& tank = *engine::Prefab::Spawn(MissionEffects::TankUSAPath);
    tank.Get<UnitTankStateMachine>()->SetPmcEquipment(company->Equipments()[0]);
    test::StepFrames();
    for (engine::Object* vehicle : {&helicopter, &tank}) {
        SCOPED_TRACE(vehicle->Name());
        // The bar sits on the first child of the vehicle's first child. The assertions stop the
        // test before an empty list is indexed.
        const auto parts = vehicle->Children();
        ASSERT_FALSE(parts.empty());
        ASSERT_FALSE(parts[0]->Children().empty());
        const auto* bar = parts[0]->Children()[0]->Get<CharacterWorldUI>();
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->IsShown());
        // The last argument is true for the helicopter and false for the tank, as in the tests
        // above.
        vehicle->Get<HealthConditionEquipment>()->TakeDamage(10, &enemy, vehicle == &helicopter);
        EXPECT_TRUE(bar->IsShown());
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
