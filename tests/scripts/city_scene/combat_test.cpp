#include "engine/animation/animator.h"
#include "engine/animation/human_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/quest/message_bus.h"
#include "engine/quest/quest.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/combat_mode_manager.h"
#include "scripts/city_scene/combat/combat_sounds_helper.h"
#include "scripts/city_scene/combat/floating_number.h"
#include "scripts/city_scene/combat/players_bullet.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/combat/spawner_logic_npc.h"
#include "scripts/city_scene/movement/mover.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/shared_constants.h"
#include "tests/scripts/city_scene/scene_fixture.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;
using test::StepSeconds;

class Combat : public SceneCharacters {
protected:
    void SetUp() override { OpenScene("CityYard"); }

    // A fighter of the scene, standing still until told otherwise.
    NPCCharacter& Fighter(Vec3 position, int health = 100)
    {
        NPCCharacter& npc = Person(position);
        npc.Owner().SetName("Fighter");
        RagdollOnOff::Equip(npc.Owner());
        auto& agent = npc.Owner().Add<CombatAgent>();
        agent.currentHealth = health;
        return npc;
    }

    static CombatAgent& AgentOf(NPCCharacter& npc) { return *npc.Owner().Get<CombatAgent>(); }

    // The player with a gun or with fists, facing +z.
    ShootingAIScript& Armed(PlayerCharacter& player, bool withGun)
    {
        RagdollOnOff::Equip(player.Owner());
        auto& shooter = player.Owner().Add<ShootingAIScript>();
        StepSeconds(0.1f);
        shooter.ArmPlayer();
        withGun ? shooter.EnablePlayerShooting() : shooter.EnablePlayerFistFight();
        return shooter;
    }
};

// A character's animation manager says which animator it drives as soon as it has found one.
TEST_F(Combat, TheAnimationManagerNamesItsAnimator)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    NPCCharacter& npc = Fighter({0, 0, 3}, 0);
    engine::SetLogSink([](std::string_view) {});
    const auto animator = npc.Owner().Get<CharacterAnimationManager>()->GetAnimator();
    ASSERT_TRUE(animator);
    EXPECT_THAT(lines, testing::Contains("ANIMATOR: " + std::string(animator->Owner().Name())));
}

// A passer-by's death is theirs for good: a later blow or bullet neither replays it nor hurts them as a hit.
TEST_F(Combat, APasserByKilledOnceIsNeverHitAgain)
{
    NPCCharacter& npc = Fighter({0, 0, 3}, 0);
    auto& pedestrian = npc.Owner().Add<PedestrianScript>(std::vector<Vec3>());
    auto& ragdoll = *npc.Owner().Get<RagdollOnOff>();
    ragdoll.DamageAI();
    EXPECT_TRUE(AgentOf(npc).isDead) << "a blow on someone with no health left is their death";
    EXPECT_TRUE(pedestrian.isDead);

    NPCCharacter& other = Fighter({2, 0, 3}, 0);
    other.Owner().Add<PedestrianScript>(std::vector<Vec3>()).isDead = true;
    other.Owner().Get<RagdollOnOff>()->DamageAI();
    EXPECT_FALSE(AgentOf(other).isDead) << "a dead passer-by's hit plays nothing";
}

// A blow that takes the last of the health plays the hit; the figure falls only at the next blow, and falls with its
// death cry and its mark as dead, never silently.
TEST_F(Combat, ALethalBlowPlaysTheHitAndTheNextBlowFellsWithTheDeath)
{
    engine::Prefab::Spawn(CombatSoundsHelper::TemplatePath, &*yard);
    NPCCharacter& npc = Fighter({0, 0, 3}, 5);
    npc.Owner().SetName("Pedestrian_Ada");
    auto& pedestrian = npc.Owner().Add<PedestrianScript>(std::vector<Vec3>());
    auto& ragdoll = *npc.Owner().Get<RagdollOnOff>();
    engine::Animator& animator = *npc.Owner().Get<CharacterAnimationManager>()->GetAnimator();
    const auto isDeathCryHeard = [] {
        return engine::World::FindByName("DeathSoundMan")->Get<engine::AudioSource>()->IsPlaying() ||
               engine::World::FindByName("DeathSoundWoman")->Get<engine::AudioSource>()->IsPlaying();
    };
    StepSeconds(0.1f);

    ragdoll.DamageAI();
    StepSeconds(0.6f);
    EXPECT_EQ(AgentOf(npc).currentHealth, 0);
    EXPECT_NE(animator.NextState().name, "Dead") << "the lethal blow itself plays the hit";
    EXPECT_FALSE(pedestrian.isDead);
    EXPECT_FALSE(isDeathCryHeard());

    ragdoll.DamageAI();
    EXPECT_EQ(animator.NextState().name, "Dead");
    EXPECT_TRUE(pedestrian.isDead);
    EXPECT_TRUE(isDeathCryHeard());
}

TEST_F(Combat, AnAggressiveFighterRunsToThePlayerAndItsBlowsHurtOncePerWindow)
{
    PlayerCharacter& player = Player();
    RagdollOnOff::Equip(player.Owner());
    NPCCharacter& npc = Fighter({0, 0, 6});
    CombatAgent& agent = AgentOf(npc);
    int blows = 0;
    agent.DealtDamage.Subscribe(npc.Owner(), [&](Object&, int) { ++blows; });
    agent.minMeleeAttackSpeed = agent.maxMeleeAttackSpeed = 0.6f;
    agent.SetAggressive(&player.Owner());
    EXPECT_FALSE(npc.Machine().IsEnabled());

    ASSERT_TRUE(StepUntil(6, [&] { return blows > 0; }));
    EXPECT_LE(glm::distance(npc.Owner().Position(), player.Owner().Position()), agent.attackDistance + 0.5f);
    StepSeconds(2.5f);
    const double afterFirst = PlayerStats()->Health();
    EXPECT_LT(afterFirst, 100);
    EXPECT_GT(blows, 1);

    // Every blow inside the three seconds after one that hurt is ignored.
    StepSeconds(0.4f);
    EXPECT_EQ(PlayerStats()->Health(), afterFirst);

    agent.SetPassive();
    EXPECT_TRUE(npc.Machine().IsEnabled());
    blows = 0;
    StepSeconds(2);
    EXPECT_EQ(blows, 0);
}

TEST_F(Combat, AHitCostsTenToFortyNineAndTheFighterGetsUpUntilItIsDead)
{
    NPCCharacter& npc = Fighter({0, 0, 3}, 60);
    CombatAgent& agent = AgentOf(npc);
    auto& ragdoll = *npc.Owner().Get<RagdollOnOff>();
    npc.Owner().SetName("Pedestrian_Ada");
    ragdoll.DamageAI();
    EXPECT_EQ(agent.currentHealth, 60) << "the health falls only after the blow's delay";
    StepSeconds(0.27f);
    // The number of the hit stands where blows meet the fighter.
    const auto* number = npc.Owner().GetInChildren<FloatingNumber>();
    ASSERT_TRUE(number);
    EXPECT_NEAR(number->Owner().Position().y, agent.HitPoint().y, 0.1f);
    StepSeconds(0.33f);
    EXPECT_GE(agent.currentHealth, 60 - 49);
    EXPECT_LE(agent.currentHealth, 60 - 10);
    EXPECT_TRUE(agent.IsHealthBarShown());
    StepSeconds(3.5f);
    EXPECT_FALSE(agent.IsHealthBarShown());

    int deaths = 0;
    agent.Died.Subscribe(npc.Owner(), [&] { ++deaths; });
    for (int blow = 0; blow < 6 && !agent.isDead; ++blow) {
        ragdoll.DamageAI();
        StepSeconds(0.6f);
    }
    EXPECT_TRUE(agent.isDead);
    EXPECT_EQ(deaths, 1);
    ragdoll.DamageAI();
    StepSeconds(0.6f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Combat, ALimpFighterStandsUpInTownButStaysDownOnTheStage)
{
    for (const char* scene : {"CityYard", "MainYard"}) {
        OpenScene(scene);
        NPCCharacter& npc = Fighter({0, 0, 3});
        auto& ragdoll = *npc.Owner().Get<RagdollOnOff>();
        StepSeconds(0.1f);
        ragdoll.RagdollModeOn();
        EXPECT_TRUE(ragdoll.isRagdollModeOn);
        EXPECT_EQ(npc.Owner().GetAllInChildren<engine::RigidBody>().size(), 11u) << "built at the first fall";
        ragdoll.RagdollModeOff();
        EXPECT_EQ(ragdoll.isRagdollModeOn, std::string_view(scene) == "MainYard") << scene;
    }
}

// A shooter drawn as one mesh hands out its own renderer, not one of its parts'; a figure of parts has none.
TEST_F(Combat, AShooterNamesTheRendererOnItsOwnObject)
{
    Object& shooter = Object::Create("Shooter");
    const auto& script = shooter.Add<ShootingAIScript>();
    Object::Create("Gun", &shooter).Add<engine::MeshRenderer>();
    EXPECT_EQ(script.GetMeshRenderer(), nullptr);
    const auto& body = shooter.Add<engine::MeshRenderer>();
    EXPECT_EQ(script.GetMeshRenderer(), &body);
}

TEST_F(Combat, TheGunMarksAFighterInFrontAndItsBulletsHurt)
{
    PlayerCharacter& player = Player();
    // The ring is the one the town's car component holds.
    static const engine::Prefab ring("Tests/AimRing", [](Object& root) { Object::Create("TestRing", &root); });
    Object::Create("Cars").Add<EnterOrExitCar>().shootingTargetCircle = "Tests/AimRing";
    ShootingAIScript& shooter = Armed(player, true);
    ASSERT_TRUE(shooter.playersGun);
    EXPECT_TRUE(shooter.playersGun->IsActive());
    NPCCharacter& behind = Fighter({0, 0, -3});
    StepSeconds(0.2f);
    EXPECT_FALSE(shooter.currentShootingTarget) << "nobody behind the player is aimed at";

    NPCCharacter& ahead = Fighter({0.5f, 0, 4});
    StepSeconds(0.2f);
    ASSERT_EQ(shooter.currentShootingTarget.Get(), &ahead.Owner());
    const Object* circle = ahead.Owner().FindDescendant(ShootingAIScript::TargetCircleName);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->IsActiveInScene());
    EXPECT_NE(circle->FindDescendant("TestRing"), nullptr);

    // The shot comes with the moment of the figure's shooting clip, through the listener beside its animator.
    engine::Animator& animator = engine::AnimatorOf(*player.Customization);
    auto* listener = animator.Owner().Get<PlayerShootEventListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->shootingAIScript.Get(), &shooter);
    animator.ClipEvent.Raise(PlayerShootEventListener::EventName);
    const auto bullets = engine::World::FindAll<PlayersBullet>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets.front()->Owner().Parent(), &player.Owner()) << "a bullet is made below its shooter";
    // A shooter given another bullet template fires that one.
    static const engine::Prefab tracer("Tests/TracerBullet", [](Object& root) {
        root.SetName("Tracer");
        root.Add<engine::Collider>(engine::ColliderShape::Sphere(0.06f), true);
    });
    shooter.bulletPrefab = "Tests/TracerBullet";
    animator.ClipEvent.Raise(PlayerShootEventListener::EventName);
    EXPECT_EQ(engine::World::FindAll<PlayersBullet>().size(), 2u);
    EXPECT_TRUE(std::ranges::any_of(engine::World::FindAll<PlayersBullet>(),
                                    [](PlayersBullet* bullet) { return bullet->Owner().Name() == "Tracer"; }));
    StepSeconds(0.6f);
    EXPECT_LT(AgentOf(ahead).currentHealth, 100);
    EXPECT_EQ(AgentOf(behind).currentHealth, 100);

    shooter.EnableNormalState();
    EXPECT_FALSE(shooter.playersGun->IsActive());
    EXPECT_FALSE(circle->IsActive());
}

// Choosing a gun puts the one in hand away and only readies the chosen one: it shows when shooting is switched on. A
// name that no gun bears changes nothing.
TEST_F(Combat, ChoosingAGunPutsTheOldOneAwayAndShootingShowsTheNewOne)
{
    PlayerCharacter& player = Player();
    ShootingAIScript& shooter = Armed(player, true);
    ASSERT_TRUE(shooter.playersGun);
    Object& pistol = *shooter.playersGun;
    ASSERT_TRUE(pistol.IsActive());
    shooter.ShowPlayersAk47RifleGun();
    ASSERT_TRUE(shooter.playersGun);
    Object& rifle = *shooter.playersGun;
    EXPECT_EQ(rifle.Name(), "RifleGun_Ak47");
    EXPECT_FALSE(shooter.isGunPistol);
    EXPECT_FALSE(pistol.IsActive());
    EXPECT_FALSE(rifle.IsActive()) << "not shown until shooting is switched on";
    shooter.EnablePlayerShooting();
    EXPECT_TRUE(rifle.IsActive());

    rifle.Parent()->FindDescendant("RifleGun_m4")->SetName("Carbine");
    shooter.ShowPlayersM4RifleGun();
    EXPECT_EQ(shooter.playersGun.Get(), &rifle);
    EXPECT_TRUE(rifle.IsActive());
}

// The shot sounds from the player's own "ShootingSound" at once, and a quarter of a second later the spent case rings
// on the ground; a punch makes neither.
TEST_F(Combat, TheSpentCaseOfAShotRingsAQuarterOfASecondLater)
{
    for (const bool withGun : {true, false}) {
        PlayerCharacter& player = Player();
        ShootingAIScript& shooter = Armed(player, withGun);
        ASSERT_TRUE(shooter.bulletShellSound);
        const Object* report = player.Owner().FindDescendant("ShootingSound");
        ASSERT_TRUE(report);
        ASSERT_TRUE(report->Get<engine::AudioSource>());
        EXPECT_EQ(shooter.shootingSound.Get(), report->Get<engine::AudioSource>());
        shooter.AttackEvent();
        EXPECT_EQ(report->Get<engine::AudioSource>()->IsPlaying(), withGun);
        StepSeconds(0.2f);
        EXPECT_FALSE(shooter.bulletShellSound->IsPlaying()) << withGun;
        StepSeconds(0.1f);
        EXPECT_EQ(shooter.bulletShellSound->IsPlaying(), withGun);
        player.Owner().Destroy();
        test::StepFrames(1);
    }
}

// A held trigger fires at the moments of the shooting clip: the pistol twice a second, the rifle five times; a figure
// whose clip stands still fires nothing, however long the trigger is held.
TEST_F(Combat, AHeldTriggerFiresAtTheMomentsOfTheShootingClip)
{
    PlayerCharacter& player = Player();
    ShootingAIScript& shooter = Armed(player, true);
    engine::Animator& animator = engine::AnimatorOf(*player.Customization);
    int shots = 0;
    animator.ClipEvent.Subscribe(
        player.Owner(), [&](const std::string& event) { shots += event == PlayerShootEventListener::EventName; });
    // The shots a second while the trigger is held; letting go stops them.
    const auto hold = [&](float seconds) {
        shots = 0;
        const double from = engine::Clock::Time();
        shooter.MakePlayerAttack();
        StepSeconds(seconds);
        const double held = engine::Clock::Time() - from;
        shooter.StopPlayerAttack();
        const int whileHeld = shots;
        StepSeconds(1.5f);
        EXPECT_EQ(shots, whileHeld) << "letting go stops the shots";
        return whileHeld / held;
    };
    EXPECT_NEAR(hold(3), 2, 0.4);
    shooter.ShowPlayersAk47RifleGun();
    EXPECT_NEAR(hold(3), 5, 0.4);
    animator.speed = 0;
    EXPECT_EQ(hold(1), 0);
    EXPECT_TRUE(engine::World::FindAll<PlayersBullet>().empty());
}

// The fist lands as the punch reaches its target in the clip: a figure whose clip stands still lands nothing.
TEST_F(Combat, APunchLandsAtTheBlowOfItsClip)
{
    PlayerCharacter& player = Player();
    ShootingAIScript& shooter = Armed(player, false);
    engine::Animator& animator = engine::AnimatorOf(*player.Customization);
    for (const bool isFrozen : {true, false}) {
        NPCCharacter& npc = Fighter({0, 0, 1});
        shooter.SetManualTarget(npc.Owner());
        animator.speed = isFrozen ? 0 : 1;
        shooter.ThrowPunch();
        StepSeconds(1.5f);
        EXPECT_EQ(AgentOf(npc).currentHealth < 100, !isFrozen) << isFrozen;
        npc.Owner().Destroy();
        StepSeconds(0.5f);
    }
}

TEST_F(Combat, APunchReachesOnlyOneAndAQuarterMetres)
{
    PlayerCharacter& player = Player();
    ShootingAIScript& shooter = Armed(player, false);
    for (const auto& [distance, isHurt] : {std::pair{1.3f, false}, std::pair{1.1f, true}}) {
        NPCCharacter& npc = Fighter({0, 0, distance});
        shooter.SetManualTarget(npc.Owner());
        shooter.AttackEvent();
        StepSeconds(0.6f);
        EXPECT_EQ(AgentOf(npc).currentHealth < 100, isHurt) << distance;
        npc.Owner().Destroy();
        StepSeconds(0.1f);
    }
}

// Only a passer-by who was killed is spared a punch; one merely down (as when knocked limp) takes it.
TEST_F(Combat, APunchSparesOnlyAKilledPasserBy)
{
    PlayerCharacter& player = Player();
    ShootingAIScript& shooter = Armed(player, false);
    for (const bool isKilled : {false, true}) {
        NPCCharacter& npc = Fighter({0, 0, 1});
        npc.Owner().Add<PedestrianScript>(std::vector<Vec3>()).isDead = isKilled;
        AgentOf(npc).MarkDead();
        shooter.SetManualTarget(npc.Owner());
        shooter.AttackEvent();
        StepSeconds(0.6f);
        EXPECT_EQ(AgentOf(npc).currentHealth < 100, !isKilled) << isKilled;
        npc.Owner().Destroy();
        StepSeconds(0.1f);
    }
}

// A fighter made to use fists gets one attack per blow of the fist-fight set; the drawn level changes only how often
// it strikes, never what a blow takes.
TEST_F(Combat, AFistFightersLevelSetsItsPaceButNotItsDamage)
{
    for (int fighter = 0; fighter < 6; ++fighter) {
        NPCCharacter& npc = Fighter({static_cast<float>(fighter), 0, 6});
        npc.Owner().Add<ShootingAIScript>().hasGun = false;
        StepSeconds(0.1f);
        const CombatAgent& agent = AgentOf(npc);
        ASSERT_EQ(agent.meleeAttacks.size(), 4u);
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(agent.meleeAttacks[index].animationIndex, index);
            EXPECT_EQ(agent.meleeAttacks[index].minDamage, MeleeAttack{}.minDamage);
            EXPECT_EQ(agent.meleeAttacks[index].maxDamage, MeleeAttack{}.maxDamage);
        }
        EXPECT_LE(agent.minMeleeAttackSpeed, 8);
    }
}

TEST_F(Combat, ABulletWithoutATargetFliesStraightForASecond)
{
    Object& shooter = Marker({0, 1, 0});
    PlayersBullet& bullet = PlayersBullet::Fire({0, 1, 0}, shooter, nullptr);
    const Handle<Object> flying = bullet.Owner();
    StepSeconds(0.5f);
    ASSERT_TRUE(flying);
    EXPECT_NEAR(flying->Position().z, 35, 2);
    EXPECT_NEAR(flying->Position().x, 0, 0.01f);
    StepSeconds(0.6f);
    EXPECT_FALSE(flying);
}

// What the bullet meets only ends its flight: it leaves nothing behind where it stopped.
TEST_F(Combat, ABulletStopsAtAWallAndHurtsNoOneBehindIt)
{
    Block({0, 1, 2}, {3, 2, 0.3f});
    NPCCharacter& npc = Fighter({0, 0, 4});
    Object& shooter = Marker({0, 0, 0});
    const int before = engine::World::ObjectCount();
    const Handle<Object> flying = PlayersBullet::Fire({0, 1.2f, 0}, shooter, &npc.Owner()).Owner();
    StepSeconds(0.2f);
    EXPECT_FALSE(flying);
    EXPECT_EQ(AgentOf(npc).currentHealth, 100);
    EXPECT_EQ(engine::World::ObjectCount(), before);
}

// A shot of an NPC's combat AI that strikes a car costs the car health half a second later; any other shooter's bullet
// only stops at the car.
TEST_F(Combat, AnNPCsShotAtACarCostsItHealthAndNoOtherShotDoes)
{
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, {0, 0.05f, 6}, 0);
    const VehicleCollisionHelper& helper = *car.Get<VehicleCollisionHelper>();
    Object& gunman = Marker({0, 0, 0});
    gunman.Add<CombatAgent>();
    PlayersBullet::Fire({0, 1, 0}, gunman, &car, 10);
    StepSeconds(0.3f);
    EXPECT_EQ(helper.Health(), 100) << "half a second after the hit";
    StepSeconds(0.5f);
    EXPECT_LT(helper.Health(), 100);

    Object& other = *CarPrefabs::Spawn("Car3_tovrenna", nullptr, {10, 0.05f, 6}, 0);
    PlayersBullet::Fire({10, 1, 0}, Marker({10, 0, 0}), &other, 10);
    StepSeconds(1);
    EXPECT_EQ(other.Get<VehicleCollisionHelper>()->Health(), 100);
}

// A fighter switched off comes back after the whole seconds asked, and not before.
TEST_F(Combat, AFighterSwitchedOffComesBackAfterItsSeconds)
{
    NPCCharacter& npc = Fighter({0, 0, 3});
    ShootingAIScript& shooter = npc.Owner().Add<ShootingAIScript>();
    shooter.ActivateGameObjectAgain(2);
    npc.Owner().SetActive(false);
    StepSeconds(1.5f);
    EXPECT_FALSE(npc.Owner().IsActive());
    StepSeconds(0.6f);
    EXPECT_TRUE(npc.Owner().IsActive());
}

TEST_F(Combat, TheAttackButtonShowsFistsOrTheGunAndPunchesOnceASecondWhileHeld)
{
    PlayerCharacter& player = Player();
    auto& manager = Marker({0, 0, 0}).Add<CombatModeManager>();
    ShootingAIScript& shooter = Armed(player, false);
    manager.GetComponents();
    shooter.ShowCombatBtn(true);
    EXPECT_TRUE(manager.fistFightBtn.IsVisible());
    EXPECT_FALSE(manager.shootBtn.IsVisible());
    EXPECT_FALSE(manager.IsShootingModeOn());

    NPCCharacter& npc = Fighter({0, 0, 1});
    shooter.SetManualTarget(npc.Owner());
    Mover& mover = player.Owner().Get<Mover>() ? *player.Owner().Get<Mover>() : player.Owner().Add<Mover>();
    mover.SetEnabled(true);
    // Held, the fists punch on and the player's walk stays off while the punches play; the stop comes once, on
    // letting go, and the walk a moment after it.
    const engine::Animator* animator = player.Owner().GetInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    manager.PlayerAttackEvent(true);
    bool isHeldStill = true;
    bool isPunchPlayed = true;
    for (int step = 0; step < 70; ++step) {
        StepSeconds(0.05f);
        isHeldStill = isHeldStill && !mover.IsEnabled();
        isPunchPlayed = isPunchPlayed && animator->IsEnabled();
    }
    manager.PlayerAttackEvent(false);
    EXPECT_TRUE(isHeldStill);
    EXPECT_TRUE(isPunchPlayed);
    EXPECT_FALSE(manager.IsPunching());
    EXPECT_LT(AgentOf(npc).currentHealth, 100);
    StepSeconds(0.8f);
    // The punches give back their hold; a second blow taken from the fighter meanwhile keeps the walk off until the
    // stand-up gives it back, which this yard, having no health bar, never does.
    const auto* animation = player.Owner().GetInChildren<CharacterAnimationManager>();
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->IsHoldingTheWalk());
    const auto* ragdoll = player.Owner().Get<RagdollOnOff>();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_TRUE(ragdoll->IsHoldingTheWalk());
    EXPECT_FALSE(mover.IsEnabled());

    shooter.EnablePlayerShooting();
    EXPECT_TRUE(manager.IsShootingModeOn());
    EXPECT_TRUE(manager.shootBtn.IsVisible());
    EXPECT_FALSE(manager.fistFightBtn.IsVisible());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

using CriminalMissions::SpawnerLogicNPC;

TEST_F(Combat, SwatPicksAGangTargetAfterTenSecondsAndTheGangAfterFifteen)
{
    auto& spawner = Marker({0, 0, 0}).Add<SpawnerLogicNPC>();
    NPCCharacter& swat = Fighter({-3, 0, 0});
    NPCCharacter& gangster = Fighter({3, 0, 0});
    spawner.CreateAndBakeCharacterSwat(swat.Owner());
    spawner.CreateAndBakeCharacterGang(gangster.Owner());
    spawner._gangChars.fill(gangster.Owner());
    spawner._policeChars.fill(swat.Owner());
    spawner.SetTargetForSwat(swat.Owner());
    spawner.SetTargetForGang(gangster.Owner());
    StepSeconds(9.9f);
    EXPECT_FALSE(AgentOf(swat).combatTarget);
    StepSeconds(0.2f);
    EXPECT_EQ(AgentOf(swat).combatTarget.Get(), &gangster.Owner());
    EXPECT_EQ(AgentOf(swat).behaviour, CombatBehaviour::Aggressive);
    EXPECT_FALSE(AgentOf(gangster).combatTarget);
    StepSeconds(5.1f);
    EXPECT_EQ(AgentOf(gangster).combatTarget.Get(), &swat.Owner());
}

TEST_F(Combat, ASpawnerDrawingAnEmptyPlaceOrAFallenMemberChangesNothing)
{
    auto& spawner = Marker({0, 0, 0}).Add<SpawnerLogicNPC>();
    NPCCharacter& swat = Fighter({-3, 0, 0});
    NPCCharacter& fallen = Fighter({3, 0, 0});
    AgentOf(fallen).MarkDead();
    spawner._policeChars[0] = fallen.Owner();
    spawner.SetTargetForSwat(swat.Owner());
    spawner.SetTargetForGang(fallen.Owner());
    spawner._policeChars.fill(fallen.Owner());
    spawner.SetTargetForGang(swat.Owner());
    StepSeconds(16);
    EXPECT_FALSE(AgentOf(swat).combatTarget);
    EXPECT_EQ(AgentOf(swat).behaviour, CombatBehaviour::Passive);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// Away from the town's combat mode a shooter that survives a hit is not calmed down: it gets up still fighting.
TEST_F(Combat, AShooterHitOutsideTheTownsCombatModeFightsOn)
{
    NPCCharacter& npc = Fighter({0, 0, 3});
    npc.Owner().SetName("ShootingAI_1");
    npc.Owner().Add<ShootingAIScript>();
    StepSeconds(0.1f);
    AgentOf(npc).SetAggressive(&Player().Owner());
    npc.Owner().Get<RagdollOnOff>()->DamageAI();
    StepSeconds(2.5f);
    EXPECT_GT(AgentOf(npc).currentHealth, 0);
    EXPECT_FALSE(AgentOf(npc).isDead);
    EXPECT_EQ(AgentOf(npc).behaviour, CombatBehaviour::Aggressive);
}

// The word to run is the scene bus's message, which any part of the town may send.
TEST_F(Combat, PassersByRunFromThePlayerAtTheBusMessage)
{
    NPCCharacter& witness = Fighter({3, 0, 9});
    witness.Owner().SetName("Pedestrian_2");
    witness.Owner().Add<PedestrianScript>(std::vector<Vec3>{{3, 0, 9}});
    Player().MoveCharacterToTransformCoords(Marker({-8, 0, -8}));
    StepSeconds(0.2f);
    ASSERT_NE(AgentOf(witness).behaviour, CombatBehaviour::Fleeing);
    engine::MessageBus::Send(RagdollOnOff::_pedestrianFleeFromPlayer, RagdollOnOff::_pedestrianFleeFromPlayer);
    EXPECT_EQ(AgentOf(witness).behaviour, CombatBehaviour::Fleeing);
}

TEST_F(Combat, APasserByRunOverByThePlayerGoesLimpGetsUpAndTheOthersRun)
{
    // The town's combat mode, which the yard lacks, is what stands a knocked-down passer-by up again.
    yard->Add<CombatModeManager>();
    NPCCharacter& victim = Fighter({0, 0, 6});
    victim.Owner().SetName("Pedestrian_1");
    NPCCharacter& witness = Fighter({3, 0, 9});
    witness.Owner().SetName("Pedestrian_2");
    witness.Owner().Add<PedestrianScript>(std::vector<Vec3>{{3, 0, 9}});
    // Word of it reaches every passer-by, however far off, but not a taxi's passenger.
    NPCCharacter& farWitness = Fighter({30, 0, 30});
    farWitness.Owner().SetName("Pedestrian_3");
    farWitness.Owner().Add<PedestrianScript>(std::vector<Vec3>{{30, 0, 30}});
    NPCCharacter& passenger = Fighter({-3, 0, 9});
    passenger.Owner().SetName("TaxiPerson");
    passenger.Owner().Add<PedestrianScript>(std::vector<Vec3>{{-3, 0, 9}});
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", &*yard, {0, 0.1f, 0}, 0);
    SetCarDriven(car, true);
    PlayerVehicle::Set(&car);
    Player().MoveCharacterToTransformCoords(Marker({-8, 0, -8}));
    StepSeconds(0.2f);

    auto& ragdoll = *victim.Owner().Get<RagdollOnOff>();
    auto* body = car.Get<engine::RigidBody>();
    ASSERT_TRUE(StepUntil(3, [&] {
        body->SetVelocity(car.Forward() * 7.f);
        return ragdoll.isRagdollModeOn;
    }));
    EXPECT_EQ(ragdoll.DeathReason(), "Got hit by a car");
    EXPECT_EQ(AgentOf(witness).behaviour, CombatBehaviour::Fleeing);
    EXPECT_EQ(AgentOf(farWitness).behaviour, CombatBehaviour::Fleeing);
    EXPECT_NE(AgentOf(passenger).behaviour, CombatBehaviour::Fleeing);
    body->SetVelocity(Vec3(0));

    ASSERT_TRUE(StepUntil(5, [&] { return !ragdoll.isRagdollModeOn; }));
    EXPECT_FALSE(AgentOf(victim).isDead);
    EXPECT_LT(AgentOf(victim).currentHealth, 100);
    PlayerVehicle::Set(nullptr);
}

// The main screen reads the life again from its file when the player comes back from the town: a wound, by a shot
// or by a fist, is in that file by the end of the frame in which it landed, whatever becomes of the visit.
TEST_F(Combat, AWoundTakenInTownIsInTheSavedLifeAtTheEndOfItsFrame)
{
    const auto savedHealth = [] {
        engine::SaveStore::Flush();
        Ref<MainCharacter> saved;
        engine::SaveStore::TryLoad(SharedConstants::SavedKeyString::MainCharacterKey, saved);
        return saved ? saved->CharacterStatsData()->Health() : -1.0;
    };
    PlayerCharacter& player = Player();
    RagdollOnOff::Equip(player.Owner());
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    test::StepFrames(CharacterService::FramesBeforeSave);
    ASSERT_EQ(savedHealth(), 100);

    player.Owner().Get<RagdollOnOff>()->AddDamageToMainPlayer(30);
    test::StepFrames(CharacterService::FramesBeforeSave);
    EXPECT_EQ(PlayerStats()->Health(), 70);
    EXPECT_EQ(savedHealth(), 70);

    player.Machine().Health_OnDamaged();
    test::StepFrames(CharacterService::FramesBeforeSave);
    ASSERT_GT(player.Machine().TakenDamage, 0);
    EXPECT_EQ(savedHealth(), 70 - player.Machine().TakenDamage);
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    EXPECT_EQ(PlayerStats()->Health(), 70 - player.Machine().TakenDamage);
}

// A second blow inside three seconds of the first deals nothing but stops the player for two seconds; he walks again
// only while the HUD's health bar is there and not empty.
TEST_F(Combat, ASecondBlowStopsThePlayerUntilTheHealthBarLetsHimGo)
{
    for (const bool hasHud : {true, false}) {
        PlayerAged(30, GenderType::Male)->CharacterStatsData()->SetHealth(100);
        PlayerCharacter& player = Player();
        RagdollOnOff& ragdoll = RagdollOnOff::Equip(player.Owner());
        Mover& mover = player.Owner().Get<Mover>() ? *player.Owner().Get<Mover>() : player.Owner().Add<Mover>();
        HUDScript* hud = hasHud ? &HUDScript::Spawn(&*yard) : nullptr;
        if (hud)
            hud->SetHealthBarValue(1);
        StepSeconds(0.1f);
        ragdoll.AddDamageToMainPlayer(10);
        StepSeconds(0.5f);
        ragdoll.AddDamageToMainPlayer(10);
        EXPECT_EQ(PlayerStats()->Health(), 90) << hasHud;
        EXPECT_FALSE(mover.IsEnabled()) << hasHud;
        StepSeconds(2.1f);
        EXPECT_EQ(mover.IsEnabled(), hasHud) << hasHud;
        if (hud)
            hud->Owner().Destroy();
        player.Owner().Destroy();
        StepSeconds(4);
    }
}

// The cry of a blow is a woman's or a man's by the figure that takes it, the player's own included.
TEST_F(Combat, ABlowIsCriedOutInTheVoiceOfTheFigureThatTakesIt)
{
    engine::Prefab::Spawn(CombatSoundsHelper::TemplatePath, &*yard);
    const auto isPlaying = [](const char* sound) {
        return engine::World::FindByName(sound)->Get<engine::AudioSource>()->IsPlaying();
    };
    for (const GenderType gender : {GenderType::Female, GenderType::Male}) {
        PlayerAged(30, gender)->CharacterStatsData()->SetHealth(100);
        PlayerCharacter& player = Player();
        RagdollOnOff::Equip(player.Owner());
        StepSeconds(0.1f);
        player.Owner().Get<RagdollOnOff>()->AddDamageToMainPlayer(10);
        const bool isWoman = gender == GenderType::Female;
        EXPECT_EQ(isPlaying("HurtSoundWoman"), isWoman) << engine::NameOf(gender);
        EXPECT_EQ(isPlaying("HurtSoundMan"), !isWoman) << engine::NameOf(gender);
        player.Owner().Destroy();
        StepSeconds(4);
    }
}

// Only a car of the traffic runs the player over, but any car that touches him shoves him while it touches.
TEST_F(Combat, ACarShovesThePlayerOnlyWhileItTouchesHim)
{
    PlayerCharacter& player = Player();
    RagdollOnOff::Equip(player.Owner());
    player.MoveCharacterToTransformCoords(Marker({0, 0, 4}));
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", &*yard, {0, 0.1f, 0}, 0);
    SetCarDriven(car, true);
    StepSeconds(0.2f);
    auto* own = player.Owner().Get<engine::RigidBody>();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->IsKinematic());

    auto* body = car.Get<engine::RigidBody>();
    const float startZ = player.Owner().Position().z;
    ASSERT_TRUE(StepUntil(3, [&] {
        body->SetVelocity(car.Forward() * 4.f);
        return !own->IsKinematic();
    }));
    StepUntil(0.3f, [&] {
        body->SetVelocity(car.Forward() * 4.f);
        return false;
    });
    EXPECT_GT(player.Owner().Position().z, startZ + 0.2f) << "the car pushes the figure ahead of it";
    EXPECT_FALSE(player.Owner().Get<RagdollOnOff>()->isRagdollModeOn);

    body->SetVelocity(Vec3(0));
    car.SetPosition({30, 0.1f, 0});
    StepSeconds(0.2f);
    EXPECT_TRUE(own->IsKinematic()) << "the figure stands firm again once the car has gone";
}

// A car of the traffic that cannot stop for a player stepping out just before its bonnet runs him over: he falls
// beside the road with a wound, and does not end up inside the car or on its roof.
TEST_F(Combat, ATrafficCarRunsOverAPlayerWhoStepsOutBeforeIt)
{
    // The yard's floor, and a long road beyond it: ground that the car does not brake for.
    engine::World::FindByName("Marker")->SetTag("Ground");
    Block({0, -0.5f, 0}, {12, 1, 140}).SetTag("Ground");
    PlayerCharacter& player = Player();
    RagdollOnOff::Equip(player.Owner());
    player.MoveCharacterToTransformCoords(Marker({5, 0, 0}));
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", &*yard, {0, 0.1f, -30}, 0);
    car.Add<TrafficCar>(std::vector<Vec3>{{0, 0.1f, -30}, {0, 0.1f, 60}}, 1, 7.5f);
    StepSeconds(4);
    ASSERT_GT(car.Get<TrafficCar>()->Speed(), 7);
    const float health = PlayerStats()->Health();
    player.MoveCharacterToTransformCoords(Marker(car.Position() + Vec3(0, -0.1f, 2.8f)));
    StepSeconds(1.5f);
    EXPECT_TRUE(player.Owner().Get<RagdollOnOff>()->isRagdollModeOn) << "the car drives through him";
    EXPECT_LT(player.Owner().Position().y, 0.8f) << "he ends on the roof";
    StepSeconds(2);
    EXPECT_LT(PlayerStats()->Health(), health);
}

TEST_F(Combat, AStandingCarRunsNobodyOver)
{
    NPCCharacter& npc = Fighter({0, 0, 0});
    Object& car = *CarPrefabs::Spawn("Car3_tovrenna", &*yard, {0, 0.1f, -3}, 0);
    StepSeconds(0.2f);
    npc.Owner().Get<RagdollOnOff>()->OnHitByCar(car);
    EXPECT_FALSE(npc.Owner().Get<RagdollOnOff>()->isRagdollModeOn);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// The boss's turf war ends once three of his crew are down, whoever else falls on the way.
TEST_F(Combat, TheTurfWarIsWonWhenThreeOfTheBossesCrewAreDown)
{
    const Ref<engine::Quest> turfWar = engine::Quest::Create("SimpleMission29");
    ASSERT_TRUE(turfWar);
    turfWar->Accept();
    std::vector<CombatAgent*> crew;
    const auto member = [&](Vec3 position, bool isBoss) -> CombatAgent& {
        NPCCharacter& npc = Fighter(position);
        auto& shooter = npc.Owner().Add<ShootingAIScript>();
        shooter.isGangShooter = !isBoss;
        shooter.isBossOfGangShooter = isBoss;
        shooter.hasGun = false;
        return AgentOf(npc);
    };
    CombatAgent& boss = member({0, 0, 4}, true);
    for (int index = 0; index < 3; ++index)
        crew.push_back(&member({-3.f + 3.f * static_cast<float>(index), 0, 8}, false));
    CombatAgent& bystander = AgentOf(Fighter({5, 0, 0}));
    StepSeconds(0.2f);

    boss.TakeDamage(1000);
    bystander.TakeDamage(1000);
    crew[0]->TakeDamage(1000);
    crew[1]->TakeDamage(1000);
    // A fallen member hit again is not counted twice.
    crew[1]->TakeDamage(1000);
    StepSeconds(0.2f);
    EXPECT_EQ(turfWar->Counter(0)->value, 2);
    EXPECT_EQ(turfWar->State(), engine::QuestState::Active);
    crew[2]->TakeDamage(1000);
    StepSeconds(0.2f);
    EXPECT_TRUE(turfWar->IsSuccessful());
}

// The warning stands on the plain two-button box with its icon large; running away takes the box down and frees the
// officer for the chase.
TEST_F(Combat, TheArrestWarningIsTheTwoButtonBoxAndRunningTakesItDown)
{
    Player();
    NPCCharacter& officer = Person({0, 0, 3});
    ShootingAIScript& shooter = officer.Owner().Add<ShootingAIScript>();
    StepSeconds(0.1f);
    shooter.ShowPoliceArrestPopup("Dangerous Driving");
    StepSeconds(0.5f);
    ConfirmDialogUI* box = engine::World::Find<ConfirmDialogUI>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Root().GetFlag("hasIcon")) << "the box has no picture of its own";
    EXPECT_EQ(box->Root().GetNumber("iconSize"), 50);
    EXPECT_TRUE(test::Shows("You're going to be arrested, show us your hands or we will shoot at you."));
    ASSERT_TRUE(test::TapText("Run"));
    StepSeconds(0.5f);
    EXPECT_EQ(engine::World::Find<ConfirmDialogUI>(), nullptr);
    EXPECT_FALSE(shooter.IsArresting());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
