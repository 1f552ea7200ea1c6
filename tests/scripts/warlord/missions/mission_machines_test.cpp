#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/warlord/missions/camera/mission_camera.h"
#include "scripts/warlord/missions/damage/health_condition_equipment.h"
#include "scripts/warlord/missions/models/mission_effects.h"
#include "scripts/warlord/missions/projectiles/mission_projectiles.h"
#include "scripts/warlord/missions/vehicles/equipment_helicopter.h"
#include "scripts/warlord/missions/vehicles/equipment_tank.h"
#include "scripts/warlord/missions/vehicles/unit_tank_state_machine.h"
#include "tests/scripts/warlord/missions/mission_test.h"
#include "tests/support/people.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;
using TankState = UnitTankStateMachine::UnitTankStateType;

// A unit state that counts its visits and lends out the base's checks.
struct CountedUnitState : UnitState {
    int entered = 0, exited = 0;
    void Enter() override { ++entered; }
    void Tick(float) override {}
    void Exit() override { ++exited; }
    static bool Reached(Vec3 from, Vec3 to, float stop) { return HasReachedDestination(from, to, stop); }
};

struct CountedUnitMachine : UnitStateMachine {
    CountedUnitState first, second;
    void SwitchCachedState(uint8_t number) override
    {
        if (number == 1 || number == 2)
            SwitchState(number == 1 ? &first : &second, number);
    }
};

// Going back to the state that is current leaves it current, exited, with nothing entered; right after the first
// switch there is nothing to go back to. The nearest of two enemies at one distance is the one listed first.
TEST(UnitStateMachine, GoesBackAsTheCharactersMachineDoes)
{
    CountedUnitMachine& machine = Object::Create("Unit").Add<CountedUnitMachine>();
    EXPECT_EQ(machine.AttackRange, 50);
    machine.SwitchCachedState(1);
    machine.SwitchToPreviousState();
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
    EXPECT_EQ(machine.CurrentStateEnumRef(), 0);
    EXPECT_EQ(machine.first.exited, 1);

    machine.SwitchCachedState(2);
    machine.SwitchCachedState(2);
    machine.SwitchToPreviousState();
    EXPECT_EQ(machine.GetCurrentState(), &machine.second);
    EXPECT_EQ(machine.CurrentStateEnumRef(), 2);
    EXPECT_EQ(machine.second.entered, 2);
    EXPECT_EQ(machine.second.exited, 2);

    Object& near = Object::Create("Near");
    Object& twin = Object::Create("Twin");
    near.SetPosition({3, 0, 0});
    twin.SetPosition({-3, 0, 0});
    machine.RegisterEnemy(near);
    machine.RegisterEnemy(twin);
    EXPECT_EQ(machine.GetClosestEnemy({0, 0, 0}, nullptr), &near);

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_TRUE(CountedUnitState::Reached({0, 0, 0}, {0, 0, 2}, 2));
    engine::SetLogSink(nullptr);
    EXPECT_EQ(lines.size(), 4u);
}

// A machine handed no list of enemies finds none and takes none, and changes nothing when one is added or taken off.
TEST(UnitStateMachine, WithNoListOfEnemiesFindsNoTarget)
{
    CountedUnitMachine& machine = Object::Create("Unit").Add<CountedUnitMachine>();
    Object& target = Object::Create("Target");
    machine.SetTargetInteractionObject(&target);
    machine.SetEnemiesList(nullptr);
    Object& enemy = Object::Create("Enemy");
    machine.RegisterEnemy(enemy);
    machine.UnregisterEnemy(enemy);
    EXPECT_EQ(machine.GetClosestEnemy({0, 0, 0}, nullptr), nullptr);
    EXPECT_FALSE(machine.FindNewTarget(nullptr));
    EXPECT_EQ(machine.TargetInteractionObject.Get(), &target);
}

// A post of the given size that rays meet.
Object& Post(const char* name, Vec3 position, Vec3 size = Vec3(1, 3, 1))
{
    Object& post = Object::Create(name);
    post.SetPosition(position);
    post.Add<engine::Collider>(engine::ColliderShape::Box(size, Vec3(0, size.y / 2, 0)));
    return post;
}

// A tank standing at a point of the field; it fights only once it has a side.
Object& Tank(Vec3 position)
{
    Object& tank = *engine::Prefab::Spawn(MissionEffects::TankUSAPath);
    tank.SetPosition(position);
    return tank;
}

template <class Side>
Object& Tank(Vec3 position)
{
    Object& tank = Tank(position);
    tank.Add<Side>();
    return tank;
}

UnitTankStateMachine& MachineOf(Object& tank)
{
    return *tank.Get<UnitTankStateMachine>();
}

// Fires a projectile of the template from the shooter's place at the target.
template <class Projectile>
Projectile& Fire(const char* path, Object& shooter, Object& target, Vec3 at)
{
    Object& shot = *engine::Prefab::Spawn(path);
    shot.SetPosition(shooter.Position() + Vec3(0, 1, 0));
    auto& projectile = *shot.Get<Projectile>();
    projectile.SetTarget(at, &shooter, &target, 50, 0);
    return projectile;
}

TEST_F(MissionTest, ATankHuntsTheNearestTankOfTheOtherSideWithinItsRangeAndFiresFromFifty)
{
    Object& hunter = Tank<AllyComp>(Vec3(0));
    Tank<AllyComp>(Vec3(12, 0, 0));
    Object& near = Tank<EnemyComp>(Vec3(0, 0, 40));
    Object& far = Tank<EnemyComp>(Vec3(0, 0, 80));
    Tank<EnemyComp>(Vec3(0, 0, 130));
    test::StepFrames(2);

    UnitTankStateMachine& machine = MachineOf(hunter);
    ASSERT_EQ(machine.Enemies->size(), 2u) << "its own side and the tank beyond 100 m are not enemies";
    EXPECT_EQ(machine.TargetInteractionObject.Get(), &near);
    EXPECT_TRUE(machine.IsInAttackRange());
    test::StepFrames(3);
    EXPECT_EQ(machine.State(), TankState::Aiming);
    // The aim takes one to two and a half seconds, then the shell flies.
    bool fired = false;
    for (int frame = 0; frame < 27 && !fired; ++frame) {
        engine::World::Step(0.1f);
        fired = machine.State() == TankState::Attacking;
    }
    EXPECT_TRUE(fired);

    // The far one drives at the nearest tank of the company until it is within fifty metres.
    UnitTankStateMachine& other = MachineOf(far);
    EXPECT_FALSE(other.IsInAttackRange());
    const float before = glm::length(far.Position() - hunter.Position());
    test::StepSeconds(1);
    EXPECT_LT(glm::length(far.Position() - hunter.Position()), before);
}

TEST_F(MissionTest, ATankWhoseTargetBurnsTakesTheNextEnemyOrWaits)
{
    Object& hunter = Tank<AllyComp>(Vec3(0));
    Object& first = Tank<EnemyComp>(Vec3(0, 0, 30));
    Object& second = Tank<EnemyComp>(Vec3(0, 0, 45));
    test::StepFrames(2);
    UnitTankStateMachine& machine = MachineOf(hunter);
    ASSERT_EQ(machine.TargetInteractionObject.Get(), &first);

    first.Get<HealthConditionEquipment>()->TakeDamage(1000, &hunter, false);
    EXPECT_TRUE(MachineOf(first).IsDestroyed());
    machine.SwitchTo(TankState::Chasing);
    test::StepFrames(2);
    EXPECT_EQ(machine.TargetInteractionObject.Get(), &second);

    second.Get<HealthConditionEquipment>()->TakeDamage(1000, &hunter, false);
    machine.SwitchTo(TankState::Chasing);
    // With nobody else to hunt the burning tank stays the target until its wreck replaces it.
    test::StepFrames(2);
    EXPECT_EQ(machine.TargetInteractionObject.Get(), &second);
    EXPECT_EQ(machine.State(), TankState::Chasing);
    // Once the wrecks have replaced the burning tanks, nobody is left to hunt and it stands.
    test::StepSeconds(1.5f);
    EXPECT_FALSE(machine.TargetInteractionObject);
    EXPECT_EQ(machine.State(), TankState::Idle);
}

// A tank of the company's book, whose record takes the damage.
Ref<PMCEquipment> Booked(Object& tank)
{
    auto record = New<PMCEquipment>("Tank", EquipmentType::TankUSA);
    MachineOf(tank).SetPmcEquipment(record);
    return record;
}

TEST_F(MissionTest, AShellStrikesItsTankWithinOneFastFrameAndIsSpentOnAnyOtherInTheWay)
{
    Object& shooter = Tank(Vec3(0));
    Object& target = Tank(Vec3(0, 0, 50));
    const auto struck = Booked(target);
    test::StepFrames(2);
    const int full = struck->Condition();

    // At 150 metres a second a long frame of a fifth of a second leaps 30 metres, from 30 to 60, clean over the tank
    // at 50: the sweep between the two places finds it anyway.
    ShellProjectile& shell = Fire<ShellProjectile>(MissionEffects::ShellPath, shooter, target, target.Position());
    for (int frame = 0; frame < 3 && !shell.HasHit(); ++frame)
        engine::World::Step(0.2f);
    EXPECT_EQ(struck->Condition(), full - 50);

    // Another tank in the line of fire takes the shell's one contact and nothing else: neither is hurt.
    Object& bystander = Tank(Vec3(0, 0, 20));
    const auto passed = Booked(bystander);
    test::StepFrames(2);
    Object& second = Fire<ShellProjectile>(MissionEffects::ShellPath, shooter, target, target.Position()).Owner();
    const Handle<Object> spent(&second);
    test::StepSeconds(1);
    EXPECT_EQ(passed->Condition(), full);
    EXPECT_EQ(struck->Condition(), full - 50);
    EXPECT_TRUE(spent) << "it flies on to the end of its life";
    test::StepSeconds(2.2f);
    EXPECT_FALSE(spent);
}

// A missile whose first contact is a unit other than the one it hunts leaves that unit whole and flies on, spent,
// to the end of its life, still hunting its target; at its own target it blows up.
TEST_F(MissionTest, AMissileIsSpentOnAnotherUnitInTheWayAndBlowsUpAtItsTarget)
{
    Object& launcher = Post("Launcher", Vec3(0, 0, -5));
    Object& helicopter = Post("Helicopter", Vec3(0, -2, 60), Vec3(4, 6, 4));
    Object& other = Post("OtherUnit", Vec3(0, -2, 20), Vec3(4, 6, 4));
    helicopter.Add<HealthConditionEquipment>();
    const auto& passed = other.Add<HealthConditionEquipment>();
    test::StepFrames(2);
    const auto fire = [&](Object& at) {
        Object& missile = *engine::Prefab::Spawn(MissionEffects::MissilePath);
        missile.SetPosition({0, 1, 0});
        missile.Get<MissileProjectile>()->SetTarget(at.Position(), &launcher, &at, 33, 0);
        return Handle<Object>(&missile);
    };
    const Handle<Object> spent = fire(helicopter);
    test::StepSeconds(2);
    EXPECT_EQ(passed.CurrentHealth(), 100);
    EXPECT_EQ(helicopter.Get<HealthConditionEquipment>()->CurrentHealth(), 100);
    ASSERT_TRUE(spent) << "it flies on";
    EXPECT_GT(spent->Position().z, 25);
    helicopter.SetPosition({60, -2, spent->Position().z});
    const float asideBefore = spent->Position().x;
    test::StepSeconds(1);
    ASSERT_TRUE(spent);
    EXPECT_GT(spent->Position().x - asideBefore, 1) << "it turns after its target";
    EXPECT_EQ(helicopter.Get<HealthConditionEquipment>()->CurrentHealth(), 100);

    helicopter.SetPosition({0, -2, 60});
    other.Destroy();
    test::StepFrames(1);
    const Handle<Object> struck = fire(helicopter);
    test::StepSeconds(1);
    test::StepSeconds(2.5f);
    EXPECT_EQ(helicopter.Get<HealthConditionEquipment>()->CurrentHealth(), 67);
    EXPECT_FALSE(struck);
}

// A missile's blast sounds from the missile's own source, its clip set there, as it strikes.
TEST_F(MissionTest, AMissilesBlastSoundsFromItsOwnSource)
{
    Object& launcher = Post("Launcher", Vec3(0, 0, -5));
    Object& helicopter = Post("Helicopter", Vec3(0, -2, 12), Vec3(4, 6, 4));
    helicopter.Add<HealthConditionEquipment>();
    test::StepFrames(2);
    Object& missile = *engine::Prefab::Spawn(MissionEffects::MissilePath);
    missile.SetPosition({0, 1, 0});
    auto& projectile = *missile.Get<MissileProjectile>();
    projectile.SetTarget(helicopter.Position(), &launcher, &helicopter, 33, 0);
    for (int frame = 0; frame < 60 && !projectile.HasHit(); ++frame)
        test::StepSeconds(1.f / 30);
    ASSERT_TRUE(projectile.HasHit());
    const auto* source = missile.Get<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Clip(), SoundService::FindClip(MissionEffects::BlastSound));
    EXPECT_TRUE(source->IsPlaying());
}

// A shot's spread is drawn from the engine's own source: the game's shared draws after it are those there would have
// been without it, and a spread of 0 aims at the point itself.
TEST_F(MissionTest, TheAimsSpreadLeavesTheSharedDrawsAlone)
{
    Object& shooter = Tank(Vec3(0));
    Object& target = Tank(Vec3(0, 0, 50));
    test::StepFrames(2);
    const engine::Random before = SharedRandom();
    for (const char* path : {MissionEffects::ShellPath, MissionEffects::BulletPath}) {
        Object& shot = *engine::Prefab::Spawn(path);
        shot.SetPosition(Vec3(0, 1, 0));
        auto* projectile = shot.Get<MissionProjectile>();
        ASSERT_TRUE(projectile) << path;
        projectile->SetTarget(target.Position(), &shooter, &target, 50, 0.5f);
    }
    engine::Random expected = before;
    EXPECT_EQ(SharedRandom().Next(), expected.Next());

    Object& bullet = *engine::Prefab::Spawn(MissionEffects::BulletPath);
    bullet.SetPosition(Vec3(0, 1, 0));
    bullet.Get<BulletProjectile>()->SetTarget(Vec3(0, 1, 40), &shooter, &target, 100, 0);
    EXPECT_NEAR(glm::length(bullet.Forward() - Vec3(0, 0, 1)), 0, 1e-5f) << "no spread, straight at the point";
}

// A sniper without a weapon on the set fires nothing: the warning is logged and no result is reported.
TEST_F(MissionTest, AShotWithoutAWeaponFiresNothingAndReportsNothing)
{
    std::vector<bool> reports;
    ActiveMissionAssassination::BulletHitTarget.Subscribe(whileTesting, [&](bool hit) { reports.push_back(hit); });
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ActiveMissionAssassination(Contract(PMCActiveMissionType::Assassination, 20)).ShootBullet(Vec3(0, 0, 10), nullptr);
    engine::SetLogSink(nullptr);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(lines, (std::vector<std::string>{"Shots Fired!", "Shell prefab, spawn point, or target is missing!"}));
}

// An armed sniper's shot says only that it is fired: the muzzle is the first part of the rifle in hand, taken as it is.
TEST_F(MissionTest, AnArmedSnipersShotLogsOnlyThatItIsFired)
{
    PersonnelCounts personnel;
    personnel[PersonnelType::Sniper] = 1;
    Offer(Contract(PMCActiveMissionType::Assassination, 20, personnel));
    auto* mission = dynamic_cast<ActiveMissionAssassination*>(inPlay.Get());
    ASSERT_TRUE(mission);
    Assign({company->Personnel()[5]});
    ASSERT_TRUE(Press("Answer0"));
    test::StepSeconds(1);
    ASSERT_FALSE(mission->NpcAlliesObjects().empty());
    const auto* sniper = mission->NpcAlliesObjects().front()->Get<NPCCharacter>();
    ASSERT_TRUE(sniper && sniper->Machine().WeaponConfigCurrent);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    mission->ShootBullet(Vec3(0, 0, 10), nullptr);
    engine::SetLogSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"Shots Fired!"});
    EXPECT_TRUE(engine::World::Find<BulletProjectile>());
}

// The camera rides the bullet itself a second after the shot, close and narrow, aimed at the bullet and not above it.
// A mission's set carries the scene's one camera manager, which puts the stage's follow camera back at rest: no
// target, a lens of 60 and a distance of 8.
TEST_F(MissionTest, AMissionsSetCarriesTheCameraManagerThatRestsTheFollowCamera)
{
    Offer(Contract(PMCActiveMissionType::Assassination, 20));
    ASSERT_TRUE(studio->IsShowingScene());
    auto* manager = engine::World::Find<CameraSystemManager>();
    ASSERT_TRUE(manager);
    Object& bullet = Object::Create("Bullet");
    engine::FollowCamera& follow = studio->GetFollowCamera();
    follow.target = &bullet;
    follow.distance = 1;
    studio->GetCamera().fieldOfView = 20;
    manager->StopAndResetCameraFollow();
    EXPECT_FALSE(follow.target);
    EXPECT_EQ(follow.distance, 8);
    EXPECT_EQ(studio->GetCamera().fieldOfView, 60);
}

TEST_F(MissionTest, TheCameraRidesTheBulletItselfASecondAfterTheShot)
{
    // The set-up keeps the follow camera that the ride uses.
    PersonnelCounts personnel;
    personnel[PersonnelType::Sniper] = 1;
    Offer(Contract(PMCActiveMissionType::Assassination, 20, personnel));
    auto* mission = dynamic_cast<ActiveMissionAssassination*>(inPlay.Get());
    ASSERT_TRUE(mission);
    Assign({company->Personnel()[5]});
    ASSERT_TRUE(Press("Answer0"));
    test::StepFrames();
    ASSERT_FALSE(mission->DeployedUnits.empty());
    Object& bullet = Object::Create("Bullet");
    engine::FollowCamera& follow = studio->GetFollowCamera();
    follow.target = nullptr;
    follow.offset = Vec3(0, 1, 0);
    studio->StartRoutine(mission->StartCameraFollowBullet(&bullet));
    test::StepSeconds(0.9f);
    EXPECT_FALSE(follow.target);
    test::StepSeconds(0.2f);
    EXPECT_EQ(follow.target.Get(), &bullet);
    EXPECT_EQ(follow.offset, Vec3(0));
    EXPECT_EQ(follow.distance, 1);
    EXPECT_EQ(studio->GetCamera().fieldOfView, 20);
    bullet.Destroy();
}

TEST_F(MissionTest, TheBulletReportsOnceTrueOnlyForTheMarkedTargetAndNeverMeetsItsShooter)
{
    std::vector<bool> reports;
    ActiveMissionAssassination::BulletHitTarget.Subscribe(whileTesting, [&](bool hit) { reports.push_back(hit); });
    struct Case {
        const char* name;
        bool marked;
        bool expected;
    };
    for (const Case& shot : {Case{"Target", true, true}, Case{"Guard", false, false}}) {
        SCOPED_TRACE(shot.name);
        reports.clear();
        // The shooter stands where the bullet sets off, inside its own collider.
        Object& shooter = Post("Sniper", Vec3(0), Vec3(1, 3, 1));
        Object& victim = Post(shot.name, Vec3(0, 0, 10));
        if (shot.marked)
            victim.Add<EnemyComp>();
        test::StepFrames();
        Fire<BulletProjectile>(MissionEffects::BulletPath, shooter, victim, victim.Position() + Vec3(0, 1, 0));
        test::StepSeconds(4);
        EXPECT_EQ(reports, std::vector<bool>{shot.expected});
        shooter.Destroy();
        victim.Destroy();
        test::StepFrames();
    }

    // A shot into the empty sky fails when its life is over, once.
    reports.clear();
    Object& shooter = Post("Sniper", Vec3(0));
    Object& nowhere = Object::Create("Nowhere");
    nowhere.SetPosition(Vec3(0, 50, 10));
    Fire<BulletProjectile>(MissionEffects::BulletPath, shooter, nowhere, nowhere.Position());
    test::StepSeconds(19);
    EXPECT_TRUE(reports.empty());
    test::StepSeconds(2);
    EXPECT_EQ(reports, std::vector<bool>{false});
}

// A person in the way who is not the one aimed at spends the bullet's one contact and nothing more: no death, no
// report there and then, the bullet flying on; only the end of its life reports the miss. The one aimed at, marked
// as the enemy, dies and the hit is reported.
TEST_F(MissionTest, TheBulletPassesOverAnotherPersonAndKillsTheMarkedTarget)
{
    std::vector<bool> reports;
    ActiveMissionAssassination::BulletHitTarget.Subscribe(whileTesting, [&](bool hit) { reports.push_back(hit); });
    Object& shooter = Post("Sniper", Vec3(0), Vec3(1, 3, 1));
    NPCCharacter& bystander = NPCCharacter::Spawn(PersonAged(30), nullptr);
    bystander.Owner().SetPosition(Vec3(0, 0, 10));
    Object& target = Post("Target", Vec3(0, 0, 60));
    test::StepFrames(2);
    const Handle<Object> bullet(
        &Fire<BulletProjectile>(MissionEffects::BulletPath, shooter, target, Vec3(0, 1, 60)).Owner());
    test::StepSeconds(4);
    EXPECT_FALSE(bystander.Machine().IsDead());
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(bullet) << "it flies on";
    EXPECT_TRUE(bullet->Get<BulletProjectile>()->HasHit());
    test::StepSeconds(17);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(reports, std::vector<bool>{false});

    reports.clear();
    bystander.Owner().Add<EnemyComp>();
    Fire<BulletProjectile>(MissionEffects::BulletPath, shooter, bystander.Owner(), Vec3(0, 1, 10));
    test::StepSeconds(4);
    EXPECT_TRUE(bystander.Machine().IsDead());
    EXPECT_EQ(reports, std::vector<bool>{true});
}

// The sights: dead for three seconds, clamped to thirty degrees each way, and a release shoots through the middle.
TEST_F(MissionTest, TheCrosshairWaitsThreeSecondsAimsWithinThirtyDegreesAndShootsWhatIsInTheMiddle)
{
    Object& sights = Object::Create("Crosshair");
    auto& crosshair = sights.Add<CrosshairDrag>();
    const engine::Widget picture =
        engine::Canvas::Spawn("Prefabs/UI/UIMainPopupParts/WarlordCrosshairHolder").Find("Aim");
    crosshair.Bind(picture);
    int collected = 0;
    crosshair.OnCollected([&] { ++collected; });
    test::StepSeconds(2.5f);
    crosshair.OnBeginDrag({100, 100});
    EXPECT_FALSE(crosshair.IsDragging());
    test::StepSeconds(0.6f);
    ASSERT_TRUE(crosshair.AcceptsTouches());

    crosshair.OnBeginDrag({100, 100});
    ASSERT_TRUE(crosshair.IsDragging());
    crosshair.OnDrag({150, 100});
    EXPECT_FLOAT_EQ(crosshair.CurrentOffset().y, 5);
    crosshair.OnDrag({150, 80});
    EXPECT_FLOAT_EQ(crosshair.CurrentOffset().x, 2);
    // A leap off the picture stops at the edge of the sights.
    crosshair.OnDrag({100000, -100000});
    EXPECT_FLOAT_EQ(crosshair.CurrentOffset().x, 30);
    EXPECT_FLOAT_EQ(crosshair.CurrentOffset().y, 30);
    crosshair.OnDrag({-100000, 100000});
    EXPECT_FLOAT_EQ(crosshair.CurrentOffset().x, -30);
    EXPECT_FLOAT_EQ(crosshair.CurrentOffset().y, -30);

    // Whatever stands in the middle of the view when the finger lifts is what was shot.
    test::StepFrames();
    const Object& eye = studio->GetCamera().Owner();
    Object& wall = Object::Create("Wall");
    wall.SetPosition(eye.Position() + eye.Forward() * 20.f);
    wall.SetRotation(eye.Rotation());
    wall.Add<engine::Collider>(engine::ColliderShape::Box(Vec3(60, 60, 1)));
    test::StepFrames();
    crosshair.OnEndDrag({0, 0});
    EXPECT_FALSE(crosshair.IsDragging());
    const auto [point, object] = crosshair.GetShotAtTargetPositionAndObjectAndSelfDestruct();
    EXPECT_EQ(object, &wall);
    EXPECT_NEAR(glm::length(point - eye.Position()), 19.5f, 1.5f);
    EXPECT_FALSE(picture.IsVisible()) << "the sights leave the picture as the shot is collected";

    // Collected once, it takes no more touches and goes half a second later.
    crosshair.OnBeginDrag({0, 0});
    EXPECT_FALSE(crosshair.IsDragging());
    const Handle<Object> gone(&sights);
    test::StepSeconds(0.6f);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(gone);
}

// Shoot pressed on sights that were never dragged shoots what is in their middle, not the world's origin; a release
// that met something keeps its shot.
TEST_F(MissionTest, SightsNeverDraggedShootWhatIsInTheirMiddle)
{
    test::StepFrames();
    const Object& eye = studio->GetCamera().Owner();
    Object& target = Object::Create("Target");
    target.SetPosition(eye.Position() + eye.Forward() * 20.f);
    target.SetRotation(eye.Rotation());
    target.Add<engine::Collider>(engine::ColliderShape::Box(Vec3(4, 4, 1)));
    auto& untouched = Object::Create("Crosshair").Add<CrosshairDrag>();
    test::StepSeconds(4);
    const auto [point, object] = untouched.GetShotAtTargetPositionAndObjectAndSelfDestruct();
    EXPECT_EQ(object, &target);
    EXPECT_NEAR(glm::distance(point, target.Position()), 0.5f, 0.6f);

    // Aimed at the target and let go, then turned off it: the shot stays the one of the release.
    auto& aimed = Object::Create("Crosshair").Add<CrosshairDrag>();
    test::StepSeconds(4);
    aimed.OnBeginDrag({0, 0});
    aimed.OnEndDrag({0, 0});
    aimed.ApplyCameraRotation(25, 25);
    EXPECT_EQ(aimed.GetShotAtTargetPositionAndObjectAndSelfDestruct().second, &target);
    test::StepSeconds(1);
}

// The sights are shown as the camera glides to the sniper's view for three seconds: they leave that glide alone and
// then sway, and aim, about where it came to rest, not about the angle the camera had when they were shown.
TEST_F(MissionTest, TheCrosshairAimsAboutTheViewTheCameraGlidedToNotTheOneItLeft)
{
    Object& camera = studio->GetFollowCameraCutsceneObj();
    camera.SetLocalRotation(engine::Euler(0, 0, 0));
    auto& crosshair = Object::Create("Crosshair").Add<CrosshairDrag>();
    const engine::Quat sniperView = engine::Euler(10, 40, 0);
    test::StepSeconds(1.5f);
    camera.SetLocalRotation(sniperView);
    test::StepSeconds(1.3f);
    EXPECT_EQ(camera.LocalRotation(), sniperView) << "nothing turns the camera while it glides";
    test::StepSeconds(0.5f);
    ASSERT_TRUE(crosshair.AcceptsTouches());
    const auto turnedBy = [&](engine::Quat from) {
        return engine::AngleBetween(from * Vec3(0, 0, 1), camera.LocalRotation() * Vec3(0, 0, 1));
    };
    for (int frame = 0; frame < 20; ++frame) {
        test::StepSeconds(0.1f);
        EXPECT_LE(turnedBy(sniperView), 0.75f) << "the breath sways about the view glided to";
    }
    crosshair.OnBeginDrag({0, 0});
    crosshair.OnDrag({400, 0});
    EXPECT_FLOAT_EQ(crosshair.CurrentOffset().y, 30) << "400 pixels to the right stop at thirty degrees";
    EXPECT_NEAR(turnedBy(sniperView), 30, 0.01f);
}

// A missile's smoke stays where it was left as the missile flies on, all of it drawn by one emitter beside the missile
// that goes once its last puff has.
TEST_F(MissionTest, AMissileLeavesOneTrailOfSmokeThatOutlivesItByItsLastPuff)
{
    Object& sky = Object::Create("Sky");
    Object& launcher = Post("Launcher", Vec3(0));
    Object& helicopter = Object::Create("Helicopter");
    helicopter.SetPosition({0, 20, 300});
    Object& missile = *engine::Prefab::Spawn(MissionEffects::MissilePath, &sky);
    missile.SetPosition({0, 1, 0});
    missile.Get<MissileProjectile>()->SetTarget(helicopter.Position(), &launcher, &helicopter, 33, 0);
    test::StepSeconds(1);

    ASSERT_EQ(sky.Children().size(), 2u) << "the missile and its trail, however many puffs";
    Object& trail = *sky.FindDescendant("Trail");
    const Handle<Object> left(&trail);
    const auto& puffs = *trail.Get<engine::MeshRenderer>()->instances;
    EXPECT_GE(puffs.size(), 12u);
    float nearest = 1e9f, furthest = 0;
    for (const engine::MeshInstance& puff : puffs) {
        nearest = std::min(nearest, puff.position.z);
        furthest = std::max(furthest, puff.position.z);
    }
    EXPECT_LT(nearest, 3.f) << "the first puffs hang where the missile set out";
    EXPECT_GT(furthest, 20.f) << "the last ones where it has got to";

    missile.Destroy();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(left) << "its puffs fade where they are";
    test::StepSeconds(1);
    EXPECT_FALSE(left);
}

// No mission flies the helicopter by hand: lifted, it rises to its height in its time; landed, it comes down again;
// sent flying, it speeds up forward to its top speed; stopped, it holds where it is.
TEST(Helicopter, LiftsLandsAndFliesForwardOnlyWhileTold)
{
    Object& body = Object::Create("Helicopter");
    auto& helicopter = body.Add<EquipmentHelicopter>();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    helicopter.LiftOff();
    test::StepSeconds(2.5f);
    EXPECT_GT(body.Position().y, 1);
    EXPECT_LT(body.Position().y, 9);
    test::StepSeconds(2.6f);
    EXPECT_NEAR(body.Position().y, helicopter.liftHeight, 0.01f);
    helicopter.Land();
    test::StepSeconds(5.1f);
    EXPECT_NEAR(body.Position().y, helicopter.groundHeight, 0.01f);
    engine::SetLogSink(nullptr);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Lifting off...", "Lift off complete!", "Landing...", "Landing complete!"}));

    helicopter.BeginFlight();
    test::StepSeconds(7);
    EXPECT_TRUE(helicopter.IsFlyingForward());
    EXPECT_FLOAT_EQ(helicopter.CurrentSpeed(), helicopter.maxSpeed);
    EXPECT_GT(body.Position().z, 60);
    helicopter.StopFlight();
    const float at = body.Position().z;
    test::StepSeconds(1);
    EXPECT_FALSE(helicopter.IsFlyingForward());
    EXPECT_FLOAT_EQ(body.Position().z, at);
}

// The rotors turn a full circle in 360 / speed seconds, so a quarter in 0.3 s at 300 and in 0.15 s at 600; a speed
// of nothing is kept as given and holds them still, as a turn that never ends would.
TEST(Helicopter, RotorsTurnAtTheSpeedTheyAreGiven)
{
    struct Case {
        float speed, seconds, degrees;
    };
    for (const Case& row : {Case{300, 0.3f, 90}, Case{600, 0.15f, 90}, Case{600, 0.3f, 180}, Case{0, 0.5f, 0}}) {
        SCOPED_TRACE(row.speed);
        Object& body = Object::Create("Helicopter");
        Object& top = Object::Create("TopRotor", &body);
        Object& tail = Object::Create("TailRotor", &body);
        auto& helicopter = body.Add<EquipmentHelicopter>();
        helicopter._topRotaryBladesObj = top;
        helicopter._backRotaryBladesObj = tail;
        helicopter.SetRotorSpeed(row.speed);
        EXPECT_EQ(helicopter.RotationSpeed(), row.speed);
        test::StepSeconds(row.seconds);
        EXPECT_NEAR(glm::degrees(glm::angle(top.LocalRotation())), row.degrees, 2);
        EXPECT_NEAR(glm::degrees(glm::angle(tail.LocalRotation())), row.degrees, 2);
        if (row.degrees > 0) {
            EXPECT_NEAR(std::abs(glm::axis(top.LocalRotation()).y), 1, 0.01f);
            EXPECT_NEAR(std::abs(glm::axis(tail.LocalRotation()).x), 1, 0.01f);
        }
        body.Destroy();
        test::StepFrames(1);
    }
}

// A shot jerks the turret half a metre back on a sine curve, flashes at the far end of the kick, and the turret
// eases home before the flash goes out a second later.
TEST(Tank, AShotKicksTheTurretBackOnASineCurveAndFlashesAtItsFarEnd)
{
    Object& body = Object::Create("Tank");
    auto& tank = body.Add<EquipmentTank>();
    Object& turret = Object::Create("Turret", &body);
    Object& barrel = Object::Create("Barrel", &turret);
    Object& flash = Object::Create("Flash", &barrel);
    flash.SetActive(false);
    tank._turretObj = turret;
    test::StepFrames(1);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Halfway through the kick and halfway home, a sine ease stands at sin 45 degrees of the way, where a quadratic
    // one would stand at three quarters and at one quarter.
    const float halfway = 0.5f * std::sin(glm::quarter_pi<float>());
    tank.TankShoot();
    test::StepSeconds(0.15f);
    EXPECT_NEAR(turret.LocalPosition().z, -halfway, 0.008f) << "a sine ease-out";
    EXPECT_FALSE(flash.IsActive());
    test::StepSeconds(0.15f);
    EXPECT_TRUE(flash.IsActive());
    test::StepSeconds(0.15f);
    EXPECT_NEAR(turret.LocalPosition().z, -halfway, 0.008f) << "a sine ease-in";
    test::StepSeconds(1.2f);
    engine::SetLogSink(nullptr);
    EXPECT_FALSE(flash.IsActive());
    EXPECT_FLOAT_EQ(turret.LocalPosition().z, 0);
    EXPECT_THAT(lines, testing::IsSupersetOf({"Shell Shots Fired!", "Shell prefab, spawn point, or target is missing!",
                                              "Shot complete!"}));
}

// Each shot runs its whole course: a second order to fire that comes before the first shot is over fires a second
// shell beside it, and each reload puts the flash out and says the shot is complete. The shell flies free of the set.
TEST(Tank, EveryOrderToFireRunsItsWholeShot)
{
    Object& field = Object::Create("Field");
    Object& tank = *engine::Prefab::Spawn(MissionEffects::TankUSAPath, &field);
    Object& target = Post("Target", Vec3(0, 0, 60));
    test::StepFrames(1);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    std::vector<Object*> shells;
    int inTheSet = 0;
    auto& equipment = *tank.Get<EquipmentTank>();
    equipment.OnShootTank(&target);
    test::StepSeconds(0.5f);
    equipment.OnShootTank(&target);
    for (int frame = 0; frame < 240; ++frame) {
        test::StepFrames(1);
        for (ShellProjectile* shell : engine::World::FindAll<ShellProjectile>())
            if (std::ranges::find(shells, &shell->Owner()) == shells.end()) {
                shells.push_back(&shell->Owner());
                inTheSet += shell->Owner().Parent() != nullptr;
            }
    }
    engine::SetLogSink(nullptr);
    EXPECT_EQ(std::ranges::count(lines, std::string("Shell Shots Fired!")), 2);
    EXPECT_EQ(std::ranges::count(lines, std::string("Shot complete!")), 2);
    EXPECT_EQ(shells.size(), 2u);
    EXPECT_EQ(inTheSet, 0) << "a shell is made at the root of the scene, not in the tank's set";
}

// What turns toward the target is the template's turret transform, on a sine curve over two seconds; the turret
// object only kicks back.
TEST(Tank, TurnsItsTurretTransformTowardTheTarget)
{
    Object& body = Object::Create("Tank");
    auto& tank = body.Add<EquipmentTank>();
    Object& turning = Object::Create("Turning", &body);
    Object& kicking = Object::Create("Kicking", &body);
    tank.turretTransform = turning;
    tank._turretObj = kicking;
    Object& target = Object::Create("Target");
    target.SetPosition({30, 5, 0});
    test::StepFrames(1);
    tank.OnShootTank(&target);
    test::StepSeconds(2.1f);
    EXPECT_NEAR(glm::dot(turning.Forward(), Vec3(1, 0, 0)), 1, 0.001f) << "facing the target, level";
    EXPECT_NEAR(glm::dot(kicking.Forward(), Vec3(0, 0, 1)), 1, 0.001f);
}

// The helicopter names every box it reaches into, and the finish border, reached the first time, wins the escape
// and stops the camera's ride.
TEST(Helicopter, NamesEachBoxItEntersAndWinsAtTheFinishBorderOnce)
{
    Object& helicopter = *engine::Prefab::Spawn(MissionEffects::HelicopterPath);
    Object& gate = Object::Create("Checkpoint");
    gate.SetPosition({0, 0, 10});
    gate.Add<engine::Collider>(engine::ColliderShape::Box({20, 20, 2}), true);
    Object& border = Object::Create("FinishBorder");
    border.SetPosition({0, 0, 30});
    border.Add<engine::Collider>(engine::ColliderShape::Box({20, 20, 2}), true);
    test::StepFrames(1);
    int passed = 0;
    engine::Lifetime whileTesting;
    ActiveMissionHelicopterEscape::HelicopterPassedBorder.Subscribe(whileTesting, [&](bool) { ++passed; });
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const float z : {10.f, 20.f, 30.f, 20.f, 30.f}) {
        helicopter.SetPosition({0, 0, z});
        test::StepFrames(2);
    }
    engine::SetLogSink(nullptr);
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(helicopter.Get<EquipmentHelicopter>()->HasCrossedBorder());
    EXPECT_EQ(std::ranges::count(lines, std::string("other.name: Checkpoint")), 1);
    EXPECT_EQ(std::ranges::count(lines, std::string("other.name: FinishBorder")), 1);
    EXPECT_EQ(std::ranges::count(lines, std::string("Finished border SUCCESS!")), 1);
}

// A launcher told to shoot after a while fires at that moment and not before, whatever is in range.
TEST(MissileLauncher, ToldToShootAfterAWhileFiresThenAndNotBefore)
{
    Object& target = Object::Create("Far");
    target.SetTag("Target");
    target.SetPosition({0, 0, 1000});
    Object& launcher = Object::Create("Launcher");
    auto& prop = launcher.Add<PropMissileLauncher>();
    test::StepFrames(2);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto blasts = [&] { return std::ranges::count(lines, std::string("BLAST!")); };
    prop.WaitForTimeThenShoot(1.5f);
    test::StepSeconds(1.4f);
    EXPECT_EQ(blasts(), 0);
    test::StepSeconds(0.2f);
    EXPECT_EQ(blasts(), 1);
    prop.OnLaunchMissile();
    EXPECT_EQ(blasts(), 2);
    engine::SetLogSink(nullptr);
    EXPECT_TRUE(prop.shouldRotate);

    // Reloading puts out the muzzle flash, the first child of the turret's tube.
    Object& turret = Object::Create("Turret", &launcher);
    Object& flash = Object::Create("Flash", &Object::Create("Tube", &turret));
    prop.ReloadBlast();
    EXPECT_TRUE(flash.IsActive()) << "no turret known yet";
    prop.turretObj = turret;
    prop.ReloadBlast();
    EXPECT_FALSE(flash.IsActive());
}

// No mission drives the wheeled vehicle: set up on the wheel physics, it stands inert until told to drive, and then
// pushes with its rear wheels, steers with its front ones and carries the wheel models along.
TEST(WheeledVehicle, StandsInertUntilToldToDriveThenPushesWithTheRearAndSteersWithTheFront)
{
    Post("Ground", Vec3(0, -1, 0), Vec3(200, 1, 200));
    Object& car = Object::Create("Jeep");
    car.SetActive(false);
    car.SetPosition({0, 0.6f, 0});
    car.Add<engine::Collider>(engine::ColliderShape::Box({1.7f, 0.6f, 4}, {0, 0.5f, 0}));
    engine::RigidBody& body = car.Add<engine::RigidBody>(500.f);
    PhysicsVehicleController& vehicle = car.Add<PhysicsVehicleController>();
    std::vector<engine::WheelCollider*> wheels;
    std::vector<Object*> models;
    for (const Vec3 place :
         {Vec3(-0.8f, 0.3f, 1.3f), Vec3(0.8f, 0.3f, 1.3f), Vec3(-0.8f, 0.3f, -1.3f), Vec3(0.8f, 0.3f, -1.3f)}) {
        Object& mount = Object::Create("Wheel", &car);
        mount.SetLocalPosition(place);
        wheels.push_back(&mount.Add<engine::WheelCollider>());
        models.push_back(&Object::Create("WheelModel"));
    }
    vehicle.frontLeftWheel = wheels[0];
    vehicle.frontRightWheel = wheels[1];
    vehicle.rearLeftWheel = wheels[2];
    vehicle.rearRightWheel = wheels[3];
    vehicle.frontLeftVisual = *models[0];
    vehicle.rearRightVisual = *models[3];
    car.SetActive(true);
    EXPECT_EQ(body.Mass(), 1200);
    for (const engine::WheelCollider* wheel : wheels) {
        EXPECT_EQ(wheel->radius, 0.35f);
        EXPECT_EQ(wheel->suspensionDistance, 0.2f);
        EXPECT_EQ(wheel->forwardFriction, PhysicsVehicleController::ConfigureFriction(1.5f, 1));
        EXPECT_EQ(wheel->sidewaysFriction.asymptoteValue, 1);
    }

    vehicle.SetSteeringInput(3);
    EXPECT_EQ(vehicle.HorizontalInput, 1);
    vehicle.SetSteeringInput(-0.5f);
    test::StepSeconds(0.5f);
    for (const engine::WheelCollider* wheel : wheels)
        EXPECT_EQ(wheel->motorTorque + wheel->steerAngle, 0) << "inert while it is not driven";
    EXPECT_EQ(models[0]->Position(), Vec3(0));

    vehicle._drive = true;
    test::StepSeconds(1);
    EXPECT_EQ(wheels[2]->motorTorque, 300);
    EXPECT_EQ(wheels[3]->motorTorque, 300);
    EXPECT_EQ(wheels[0]->motorTorque, 0);
    EXPECT_EQ(wheels[0]->steerAngle, -12.5f);
    EXPECT_EQ(wheels[3]->steerAngle, 0);
    Vec3 pose;
    engine::Quat turn;
    wheels[0]->GetWorldPose(pose, turn);
    EXPECT_LT(glm::distance(models[0]->Position(), pose), 0.05f);
    EXPECT_EQ(models[1]->Position(), Vec3(0)) << "a wheel without a model has none moved";
    EXPECT_GT(body.Velocity().z, 0.1f) << "driven forward on the ground";
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
