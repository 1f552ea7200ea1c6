#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/quest/quest.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/world_label.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/path_line.h"
#include "scripts/city_scene/characters/pet_npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/fighter.h"
#include "scripts/city_scene/combat/floating_number.h"
#include "scripts/city_scene/combat/projectile.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/pedestrians/pedestrian_service.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/patrol_path.h"
#include "scripts/city_scene/state_machine/pet_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/content/general_model_data.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/globals.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/life_events/player_born.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/scripts/city_scene/scene_fixture.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::ColliderShape;
using engine::Object;
using engine::Vec3;
using test::StepFrames;
using test::StepSeconds;
using Npc = NPCStateType;

// An arrow that first looked while the player was on foot still takes the taxi's errand once the player is the taxi,
// and then knows when the errand is over.
TEST_F(SceneCharacters, TheArrowTakesTheTaxisErrandOnceThePlayerIsTheTaxi)
{
    OpenScene("CityYard");
    Object& player = Player().Owner();
    player.SetName("Walker");
    TargetIndicator& arrow = Object::Create("Arrow").Add<TargetIndicator>();
    StepFrames(2);
    // The map is asked directly, between frames: it draws nothing here.
    CityMinimap& minimap = Object::Create("Minimap").Add<CityMinimap>(
        engine::Widget(), std::vector<std::pair<engine::Vec2, engine::Vec2>>{});
    Object& taxi = Object::Create("Cab");
    const engine::QuestAsset fareAsset{.id = "Fare", .title = "Fare"};
    const auto fare = New<engine::Quest>(fareAsset);
    taxi.Add<PedestrianScript>(std::vector<Vec3>{}).currentQuest = fare;
    minimap.SetTarget(taxi);

    EXPECT_FALSE(arrow.IsMissionComplete());
    player.SetName("TaxiDriven");
    EXPECT_FALSE(arrow.IsMissionComplete());
    fare->SetState(engine::QuestState::Failed);
    EXPECT_TRUE(arrow.IsMissionComplete());
}

TEST_F(SceneCharacters, WalkRoundAnObstacleToTheirTarget)
{
    OpenScene();
    Block({0, 1, 3}, {4, 2, 1});
    const Vec3 target(0, 0, 6);
    for (SceneCharacter* walker : std::array<SceneCharacter*, 2>{&Player(), &Person({-1.5f, 0, 0})}) {
        const engine::Task walk = walker->StartRoutine(walker->MoveWalkToPos(1, target));
        EXPECT_TRUE(StepUntil(12, [&] {
            const Vec3 at = walker->Owner().Position();
            EXPECT_FALSE(std::abs(at.x) < 2 && std::abs(at.z - 3) < 0.5f);
            return !walk.IsRunning();
        }));
        EXPECT_LE(glm::distance(walker->Owner().Position(), target), 0.9f);
        EXPECT_FALSE(walker->GetIsReadyToProceed());
        walker->Owner().Destroy();
    }
}

// A person made for a scene says in the log when it wakes and when it first runs, the plain character's line before
// the full one's; a walk routine numbers each of its steps.
TEST_F(SceneCharacters, APersonLogsItsWakingAndStartAndAWalkItsSteps)
{
    OpenScene();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    NPCCharacter& npc = Person({0, 0, 0});
    StepFrames(2);
    const engine::Task walk = npc.StartRoutine(npc.MoveWalkToPos(7, Vec3(0, 0, 3)));
    EXPECT_TRUE(StepUntil(12, [&] { return !walk.IsRunning(); }));
    engine::SetLogSink(nullptr);

    const auto position = [&](std::string_view line) { return std::ranges::find(lines, line) - lines.begin(); };
    const std::string_view order[] = {"NPCPlainCharacter AWAKE", "NPCCharacter AWAKE", "NPCPlainCharacter START",
                                      "NPCCharacter START"};
    for (size_t index = 0; index < std::size(order); ++index) {
        ASSERT_LT(position(order[index]), std::ssize(lines)) << order[index];
        if (index > 0) {
            EXPECT_LT(position(order[index - 1]), position(order[index]));
        }
    }
    const auto steps = std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("7 "); });
    EXPECT_GE(steps, 3);
}

// The alarm sets a guard off outlined in red under an exclamation mark, and its routine is over a frame later while
// the guard is still on the way.
TEST_F(SceneCharacters, AnAlarmedGuardSetsOffAndItsRoutineEndsAFrameLater)
{
    OpenScene();
    NPCCharacter& guard = Person({0, 0, 0});
    StepFrames(2);
    const engine::Task alarm = guard.StartRoutine(guard.ComeWithAlertToCoords(Vec3(0, 0, 8), false));
    EXPECT_TRUE(alarm.IsRunning());
    EXPECT_TRUE(guard.Customization->IsOutlined());
    EXPECT_EQ(guard.Customization->OutlineColor(), (engine::Color{1, 0, 0}));
    EXPECT_EQ(guard.SpeechBubble().Shows().icon, "Icons/QuestionIcons/207-exclamation");
    StepFrames(2);
    EXPECT_FALSE(alarm.IsRunning());
    EXPECT_TRUE(guard.GetCurrentState_Walking());
}

TEST_F(SceneCharacters, EveryGestureHasItsAnimationEvenBeforeTheFirstFrame)
{
    OpenScene();
    for (const BodyGestureType gesture : engine::EnumValues<BodyGestureType>()) {
        NPCCharacter& npc = Person({0, 0, 0});
        npc.MakeBodyGesture(gesture, false);
        StepFrames(2);
        const bool isStill = gesture == BodyGestureType::None || gesture == BodyGestureType::TalkingToughGuyChestPound;
        EXPECT_EQ(Playing(npc) == "Locomotion", isStill) << engine::NameOf(gesture);
        npc.MakeIdle();
        StepFrames();
        EXPECT_EQ(Playing(npc), "Locomotion") << engine::NameOf(gesture);
        npc.Owner().Destroy();
    }
}

// Sent elsewhere in the very frame of its gesture, a figure still waves or blows its kiss once, but lets go of a held
// pose at once.
TEST_F(SceneCharacters, AWaveOrAKissInterruptedAtOnceStillPlaysOnce)
{
    OpenScene();
    const struct {
        BodyGestureType gesture;
        std::string_view shown;
    } Gestures[] = {{BodyGestureType::WavingHands, "Waving"},
                    {BodyGestureType::BlowKiss, "Blow Kiss"},
                    {BodyGestureType::Angry, "Locomotion"}};
    for (const auto& [gesture, shown] : Gestures) {
        NPCCharacter& npc = Person({0, 0, 0});
        StepFrames(2);
        npc.MakeBodyGesture(gesture, false);
        npc.MakeIdle();
        StepFrames();
        EXPECT_EQ(Playing(npc), shown) << engine::NameOf(gesture);
        npc.Owner().Destroy();
    }
}

// A machine that has lost its figure's animator, or its animation component, finds them again for a gesture.
TEST_F(SceneCharacters, AGestureFindsTheFigureAgain)
{
    OpenScene();
    NPCCharacter& npc = Person({0, 0, 0});
    StepFrames(1);
    npc.Machine().animator = {};
    npc.Machine().CharacterAnimation = {};
    npc.MakeBodyGesture(BodyGestureType::Clapping, false);
    StepFrames(2);
    EXPECT_EQ(Playing(npc), "Clapping");
}

// Going back before the machine has been anywhere does nothing: its first state still comes with its first frame.
TEST_F(SceneCharacters, GoingBackBeforeTheFirstStateEntersNothing)
{
    OpenScene();
    NPCCharacter& npc = Person({0, 0, 0});
    npc.Machine().SwitchToPreviousState();
    EXPECT_EQ(npc.Machine().GetCurrentState(), nullptr);
    StepFrames(2);
    EXPECT_EQ(npc.Machine().State(), Npc::Idle);
}

TEST_F(SceneCharacters, ATimerActsOnlyDuringItsOwnVisit)
{
    OpenScene("Town");
    PushStick({0, 0});
    PlayerCharacter& player = Player();
    NPCCharacter& waving = Person({4, 0, 0});
    NPCCharacter& wary = Person({-4, 0, 0});
    wary.Machine().timeSinceLastSawPlayer = 0;
    player.MakeBodyGesture(BodyGestureType::Angry, true);
    waving.MakeBodyGesture(BodyGestureType::WavingHands, true);
    StepSeconds(2);
    ASSERT_EQ(wary.Machine().State(), Npc::Suspicious);
    player.MakeBodyGesture(BodyGestureType::Clapping, true);
    waving.MakeDead();
    wary.MakeDead();

    StepSeconds(3);
    EXPECT_EQ(Playing(player), "Clapping");
    EXPECT_TRUE(waving.Machine().IsDead());
    EXPECT_TRUE(wary.Machine().IsDead());
    StepSeconds(1.1f);
    EXPECT_EQ(player.Machine().State(), PlayerStateType::FreeMove);
    PushStick({0, 1});
    StepSeconds(1);
    EXPECT_GT(player.Owner().Position().z, 1.5f);
}

// A player stopped to talk to someone stays put while the stick is pushed; once the talk is over the stick walks on.
TEST_F(SceneCharacters, TheStickDoesNotWalkAPlayerAwayFromATalk)
{
    OpenScene("Town");
    PushStick({0, 0});
    PlayerCharacter& player = Player();
    StepSeconds(0.5f);
    ASSERT_EQ(player.Machine().State(), PlayerStateType::FreeMove);
    player.Machine().agent->isStopped = true;
    Globals().IS_INTERACTING_WITH_OTHER_CHARACTER = true;
    PushStick({0, 1});
    StepSeconds(1);
    EXPECT_TRUE(player.Machine().agent->isStopped);
    EXPECT_LT(player.Owner().Position().z, 0.2f);
    Globals().IS_INTERACTING_WITH_OTHER_CHARACTER = false;
    StepSeconds(1);
    EXPECT_GT(player.Owner().Position().z, 1.5f);
}

// A passer-by stopped for a talk comes to stand before the player, facing them; the player keeps the way they faced.
TEST_F(SceneCharacters, APasserByStoppedForATalkTurnsToThePlayerWhoKeepsTheirFacing)
{
    OpenScene("Town");
    PlayerCharacter& player = Player();
    auto& taps = player.Owner().Add<ItemInteraction>();
    NPCCharacter& passerBy = Person({3, 0, 2});
    StepFrames(2);
    const Vec3 facing = player.Owner().Forward();
    taps.MakeCharactersFaceEachOtherForInteraction(passerBy.Owner());
    StepSeconds(0.3f);
    EXPECT_TRUE(Globals().IS_INTERACTING_WITH_OTHER_CHARACTER);
    EXPECT_NEAR(glm::dot(player.Owner().Forward(), facing), 1, 1e-3);
    Vec3 toPlayer = player.Owner().Position() - passerBy.Owner().Position();
    toPlayer.y = 0;
    EXPECT_GT(glm::dot(player.Owner().Forward(), -engine::Normalized(toPlayer)), 0.99f);
    EXPECT_GT(glm::dot(passerBy.Owner().Forward(), engine::Normalized(toPlayer)), 0.99f);
    ItemInteraction::StopInteractionWithOtherCharacter(&passerBy.Owner());
}

TEST_F(SceneCharacters, FightToAKnockOut)
{
    const struct {
        double playerHealth, npcHealth;
        bool isTopFighter, isWon;
    } Fights[] = {{100, 30, false, true}, {3, 100, false, false}, {3, 100, true, true}};
    for (const auto& fight : Fights) {
        OpenScene();
        PlayerCharacter& player = Player();
        NPCCharacter& npc = Person({2.5f, 0, 0});
        PlayerStats()->SetHealth(fight.playerHealth);
        npc.CharacterData->CharacterStatsData()->SetHealth(fight.npcHealth);
        int wins = 0, losses = 0;
        const engine::Lifetime listening;
        NpcBaseCharacterState::OnPlayerKilledNPC.Subscribe(listening, [&] { ++wins; });
        PlayerBaseCharacterState::OnPlayerIsDead.Subscribe(listening, [&] { ++losses; });
        // The hits are told in the story log of the popup that is open over the fight.
        QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create({.title = "Fight"}, {{.label = "Ok"}}));
        MainPopupController().SetupControllerAndSpawnView();
        const Handle<MainPopupView> popup(*engine::World::FindAll<MainPopupView>().back());
        MainPopupController::MainPopupViewTextLogActivated.Raise(true);
        MakeOpponents(player, npc);
        player.Machine().SetIsTopFighterChosen(fight.isTopFighter);
        player.Machine().SetDoesHaveToAttack(true);
        npc.Machine().SetDoesHaveToAttack(true);
        player.Machine().SwitchTo(PlayerStateType::Aiming);

        ASSERT_TRUE(StepUntil(90, [&] { return wins + losses > 0; }));
        StepSeconds(3);
        EXPECT_EQ(wins, fight.isWon);
        EXPECT_EQ(losses, !fight.isWon);
        ASSERT_TRUE(popup);
        const std::vector<std::string>& log = popup->StoryLogLines();
        ASSERT_FALSE(log.empty());
        EXPECT_THAT(log, testing::Contains(testing::HasSubstr(" is hit by ")));
        EXPECT_EQ(log.back(), fight.isWon ? "Ada is unconscious" : "Tom is unconscious");
        EXPECT_EQ(PlayerStats()->Health() > 0, fight.isWon);
        EXPECT_EQ(player.SpeechBubble().Shows().text, fight.isWon ? "" : "FAIL");
        EXPECT_EQ(Playing(fight.isWon ? static_cast<SceneCharacter&>(npc) : player), "Dead");
    }
}

// The hit frame tells whose blow it is by where the receiver sits, and needs nobody in reach.
TEST_F(SceneCharacters, AHitFrameLandsTheBlowOfWhoeverStrikes)
{
    OpenScene();
    PlayerCharacter& player = Player();
    NPCCharacter& npc = Person({30, 0, 0});
    StepFrames();
    int onPlayer = 0, onNpc = 0, onHud = 0;
    player.OpponentsAnimationEventReceiver->GetFighter().OnDamagedNPC.Subscribe(player.Owner(), [&] { ++onNpc; });
    npc.OpponentsAnimationEventReceiver->GetFighter().OnDamagedPlayer.Subscribe(npc.Owner(), [&] { ++onPlayer; });
    AnimationEventReceiver::OnDamagedHUD.Subscribe(npc.Owner(), [&] { ++onHud; });
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    player.OpponentsAnimationEventReceiver->ActivateWeapon();
    npc.OpponentsAnimationEventReceiver->ActivateWeapon();
    engine::SetLogSink(nullptr);
    EXPECT_EQ(std::tuple(onNpc, onPlayer, onHud), std::tuple(1, 1, 1));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"weapon activated", "OnDamagedNPC", "weapon activated", "OnDamagedPlayer"}));
}

TEST_F(SceneCharacters, ABlowCountsOnceAndOnlyForItsLivingOpponent)
{
    OpenScene();
    PlayerCharacter& player = Player();
    NPCCharacter& bystander = Person({-3, 0, 0});
    NPCCharacter& npc = Person({3, 0, 0});
    MakeOpponents(player, bystander);
    MakeOpponents(player, npc);
    MakeOpponents(player, npc);
    StepFrames();
    player.OpponentsAnimationEventReceiver->ActivateWeapon();
    const int damage = npc.Machine().TakenDamage;
    EXPECT_EQ(npc.Owner().GetInChildren<FloatingNumber>()->Value(), damage);

    // Nor is it taken again when a gesture that cut the flinch short ends.
    npc.MakeBodyGesture(BodyGestureType::Crying, true);
    StepSeconds(3.5f);
    EXPECT_EQ(npc.CharacterData->CharacterStatsData()->Health(), 100 - damage);
    EXPECT_EQ(bystander.CharacterData->CharacterStatsData()->Health(), 100);
    EXPECT_FALSE(npc.Owner().GetInChildren<FloatingNumber>());

    bystander.Owner().Destroy();
    npc.Machine().SetEnabled(false);
    StepFrames();
    EXPECT_FALSE(player.OpponentsAnimationEventReceiver->GetFighter().OnDamagedNPC.HasListeners());
    player.ToggleDisablePlayerObj(false);
    EXPECT_FALSE(npc.OpponentsAnimationEventReceiver->GetFighter().OnDamagedPlayer.HasListeners());
    player.ToggleDisablePlayerObj(true);
    player.MakeBodyGesture(BodyGestureType::Clapping, false);
    StepFrames(2);
    EXPECT_EQ(Playing(player), "Clapping");
}

TEST_F(SceneCharacters, PickUpWithAndWithoutAnAnchor)
{
    OpenScene("Town");
    PlayerCharacter& player = Player();
    StepFrames();
    for (Object* anchor : {static_cast<Object*>(nullptr), &Marker({2, 0, 0})}) {
        Object& item = Marker({2.5f, 0, 0});
        if (anchor)
            anchor->SetRotation(engine::Euler(0, 90, 0));
        player.Machine().Interacter->Setup(true, anchor, ObjectInteractionType::PickUpItem, &item);
        HUDScript::OnInteractionEvent.Raise();
        EXPECT_EQ(player.Machine().State(), PlayerStateType::PickingUp);
        if (anchor) {
            EXPECT_GT(glm::dot(player.Owner().Forward(), anchor->Forward()), 0.999f) << "turned as the anchor at once";
        }
        EXPECT_TRUE(StepUntil(4, [&] { return player.Machine().State() == PlayerStateType::FreeMove; }));
        EXPECT_FALSE(item.IsActive());
        EXPECT_FALSE(player.Machine().Interacter->interactingObject);
        EXPECT_NEAR(player.Owner().Position().x, anchor ? 2 : 0, 0.15f);
    }
}

// Whether the lines hold the expected ones in this order, with others between them.
bool HoldsInOrder(const std::vector<std::string>& lines, std::initializer_list<std::string_view> expected)
{
    auto next = expected.begin();
    for (const std::string& line : lines)
        if (next != expected.end() && line == *next)
            ++next;
    return next == expected.end();
}

TEST_F(SceneCharacters, TheLogFollowsAPickUpAndAGuardSentOnHisRound)
{
    OpenScene("Town");
    PlayerCharacter& player = Player();
    NPCCharacter& guard = Person({-3, 0, 0});
    StepFrames();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    Object& item = Marker({1, 0, 0});
    player.Machine().Interacter->Setup(true, nullptr, ObjectInteractionType::PickUpItem, &item);
    HUDScript::OnInteractionEvent.Raise();
    EXPECT_TRUE(StepUntil(4, [&] { return player.Machine().State() == PlayerStateType::FreeMove; }));
    EXPECT_TRUE(
        HoldsInOrder(lines, {"StateMachine_InteractionsHUD_OnInteractionEvent",
                             "stateMachine.Interacter.isInsideInteractionRadius: True",
                             "StateMachine_InteractionsHUD_OnInteractionEvent INSIDE", "Enter: PlayerPickingUpState",
                             "Picked up successfully", "SWITCHING STATE TO: PlayerFreeMoveState",
                             "Exit: PlayerPickingUpState", "Enter: PlayerFreeMoveState"}));

    lines.clear();
    PatrolPath& path = Marker({-3, 0, 0}).Add<PatrolPath>();
    Marker({-3, 0, 3}, &path.Owner());
    guard.Machine().PatrolPath = &path;
    StepSeconds(3.5f);
    engine::SetLogSink(nullptr);
    EXPECT_EQ(guard.Machine().State(), Npc::Patrolling);
    EXPECT_TRUE(HoldsInOrder(lines, {"Go to patrolling", "Exit: NPCIdleState", "Enter: NpcPatrollingCharacterState"}));
}

TEST_F(SceneCharacters, APatrolSurvivesEmptyAndShorterPaths)
{
    OpenScene("Town");
    NPCCharacter& guard = Person({0, 0, 0});
    PatrolPath& path = Marker({0, 0, 0}).Add<PatrolPath>();
    guard.Machine().currentWaypointIndex = 5;
    guard.Machine().SetWaypointsToPatrolAndStartPatrolling(nullptr);
    StepSeconds(0.5f);
    const Vec3 corners[] = {{3, 0, 0}, {0, 0, 3}};
    for (const Vec3 corner : corners)
        Marker(corner, &path.Owner());
    for (const int index : {0, 1, 0})
        EXPECT_TRUE(StepUntil(9, [&] { return glm::distance(guard.Owner().Position(), corners[index]) < 1; }));

    // A guard off the walkable ground is sent nowhere.
    NPCCharacter& stray = Person({400, 0, 400});
    stray.Machine().SetWaypointsToPatrolAndStartPatrolling(&path);
    StepSeconds(0.5f);
    EXPECT_EQ(stray.Machine().State(), Npc::Patrolling);
    EXPECT_FALSE(stray.Owner().Get<engine::NavAgent>()->HasPath());
}

// A waypoint is reached nearer than one metre, not at one metre. Off the walkable ground the guard stays put, so the
// distance holds.
TEST_F(SceneCharacters, AGuardReachesAWaypointOnlyInsideOneMetre)
{
    OpenScene("Town");
    struct Case {
        float distance;
        Npc state;
    };
    for (const Case& test : {Case{1.0f, Npc::Patrolling}, Case{0.99f, Npc::Idle}}) {
        NPCCharacter& guard = Person({400, 0, 400});
        StepFrames();
        PatrolPath& path = Marker({400, 0, 400}).Add<PatrolPath>();
        Marker(guard.Owner().Position() + Vec3(test.distance, 0, 0), &path.Owner());
        guard.Machine().SetWaypointsToPatrolAndStartPatrolling(&path);
        StepFrames(2);
        EXPECT_EQ(guard.Machine().State(), test.state) << test.distance;
    }
}

TEST_F(SceneCharacters, ASoldierShootsWhatHeSeesAndTurnsToTheNextEnemy)
{
    OpenScene("Town");
    NPCCharacter& soldier = Person({0, 0, 0}, NPCType::PersonnelSoldier);
    NPCCharacter& near = Person({3, 0, 0});
    NPCCharacter& hidden = Person({0, 0, 6});
    Object& crate = Block({-5, 1, 0}, {1, 2, 1});
    Block({0, 1, 3}, {3, 2, 0.5f});
    const auto rifle = WeaponConfig::Load(Weapons::Carbine);
    PutWeaponInHand(*rifle, soldier.Owner());
    NpcCharacterStateMachine& machine = soldier.Machine();
    // As a mission or a guard sets its watcher: walls of the default layer block the sight line.
    machine.SetTargetChasingRange(1);
    machine.SetWeaponConfigCurrent(rifle);
    machine.SetDoesHaveToAttack(true);
    machine.RegisterEnemy(hidden.Owner());
    machine.RegisterEnemy(near.Owner());
    machine.TargetInteractionObject = crate;
    EXPECT_FALSE(machine.IsTargetDead());
    EXPECT_FALSE(machine.HasLineOfSight(hidden.Owner()));

    machine.FindNewTarget(nullptr);
    machine.SwitchStateToChasing();
    EXPECT_TRUE(StepUntil(5, [&] { return soldier.Owner().GetAllInChildren<GunshotVFX>().size() == 3; }));
    near.MakeDead();
    EXPECT_TRUE(StepUntil(8, [&] { return machine.TargetInteractionObject.Get() == &hidden.Owner(); }));
    EXPECT_TRUE(StepUntil(8, [&] { return machine.State() == Npc::Aiming; }));
    EXPECT_TRUE(machine.HasLineOfSight(hidden.Owner()));
}

// The aim's own delayed attack fires once its wait is over, whatever the NPC has gone on to since.
TEST_F(SceneCharacters, AnAimsDelayedAttackComesAfterItsWait)
{
    OpenScene("Town");
    NPCCharacter& npc = Person({0, 0, 0});
    NpcCharacterStateMachine& machine = npc.Machine();
    StepFrames();
    machine.SwitchTo(Npc::Aiming);
    auto* aiming = dynamic_cast<NpcAimingCharacterState*>(machine.GetCurrentState());
    ASSERT_NE(aiming, nullptr);
    int attacks = 0;
    engine::SetLogSink([&](std::string_view line) { attacks += line == "Enter: NPCAttackingState" ? 1 : 0; });
    machine.StartRoutine(aiming->DelayAction(0.5f));
    StepSeconds(0.4f);
    EXPECT_EQ(attacks, 0);
    EXPECT_NE(machine.State(), Npc::Aiming) << "with no target in reach, the aim goes back to the chase";
    StepSeconds(0.2f);
    engine::SetLogSink(nullptr);
    EXPECT_EQ(attacks, 1);
}

// A sight line names in the log what it ran into and where, and the test of whether the target is dead names the
// target's state by its class.
TEST_F(SceneCharacters, ASightLineAndTheDeadTestAreLogged)
{
    OpenScene("Town");
    PlayerCharacter& player = Player();
    NPCCharacter& soldier = Person({0, 0, 0}, NPCType::PersonnelSoldier);
    NPCCharacter& other = Person({0, 0, 6});
    Block({0, 1, 3}, {3, 2, 0.5f}).SetName("Wall");
    StepFrames();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    NpcCharacterStateMachine& machine = soldier.Machine();
    // As a mission or a guard sets its watcher: walls of the default layer block the sight line.
    machine.SetTargetChasingRange(1);
    EXPECT_FALSE(machine.HasLineOfSight(other.Owner()));
    machine.TargetInteractionObject = other.Owner();
    EXPECT_FALSE(machine.IsTargetDead());
    machine.TargetInteractionObject = player.Owner();
    EXPECT_FALSE(machine.IsTargetDead());
    engine::SetLogSink(nullptr);
    EXPECT_TRUE(
        std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("raycast Hit: Wall at ("); }));
    EXPECT_TRUE(std::ranges::count(lines, "NPC's Current State name: NpcIdleCharacterState"));
    EXPECT_TRUE(std::ranges::count(lines, "Player's Current State name: PlayerFreeMoveCharacterState"));
}

TEST_F(SceneCharacters, TheMurderButtonFiresOnceAndFellsTheVictim)
{
    OpenScene();
    PlayerCharacter& player = Player();
    NPCCharacter& victim = Person({0, 0, 3});
    const auto pistol = WeaponConfig::Load(Weapons::Pistol);
    PutWeaponInHand(*pistol, player.Owner());
    player.Machine().SwitchStateToDrawWeapon(pistol);
    StepSeconds(2);
    EXPECT_EQ(player.Machine().State(), PlayerStateType::DrawWeapon);
    CutscenePopupView::MurderMainButtonOneClick.Raise();
    EXPECT_TRUE(player.Owner().GetInChildren<GunshotVFX>());
    StepSeconds(4);
    EXPECT_FALSE(player.Owner().GetInChildren<GunshotVFX>());
    EXPECT_EQ(Playing(victim), "Death By Bullet");
    EXPECT_FALSE(victim.Machine().IsDead());
}

TEST_F(SceneCharacters, ABulletPassesItsShooterAndStopsInItsTarget)
{
    OpenScene();
    NPCCharacter& shooter = Person({0, 0, 0});
    NPCCharacter& victim = Person({0, 0, -5});
    const auto pistol = WeaponConfig::Load(Weapons::Pistol);
    PutWeaponInHand(*pistol, shooter.Owner());
    // Asking for the muzzle names the model in the hand.
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_NE(pistol->GetShootPoint(), nullptr);
    EXPECT_EQ(pistol->shootPointTransform.Get(), pistol->GetEquippedWeaponObject()->FindDescendant("ShootPoint"));
    EXPECT_FALSE(WeaponConfig::Load(Weapons::Pistol)->shootPointTransform) << "each holder keeps its own";
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("_equippedWeaponObject.name: " + pistol->GetEquippedWeaponObject()->Name()));
    Object* shot = engine::Prefab::Spawn(pistol->GetProjectile());
    ASSERT_NE(shot, nullptr);
    shot->SetPosition(pistol->GetShootPoint()->Position());
    const Handle bullet(shot->Get<Projectile>());
    bullet->SetTarget(victim.Owner(), &shooter.Owner(), 50);
    StepSeconds(1);
    EXPECT_EQ(bullet->speed, 0);
    EXPECT_LT(glm::distance(bullet->Owner().Position(), Vec3(0, 0.9f, -5)), 0.7f);
    StepSeconds(2);
    EXPECT_FALSE(bullet);
}

// The spark of an impact stands at the top of the scene where the shot struck, not under whatever carried the shot.
TEST_F(SceneCharacters, AProjectilesHitEffectStandsAtTheTopOfTheScene)
{
    OpenScene();
    Object& carrier = Object::Create("Carrier");
    Object& wall = Object::Create("Wall");
    wall.SetPosition({0, 1, -4});
    wall.Add<engine::Collider>(ColliderShape::Box({4, 4, 0.5f}));
    Object* shot = engine::Prefab::Spawn(Projectile::BulletPath, &carrier);
    ASSERT_NE(shot, nullptr);
    shot->SetPosition({0, 1, 0});
    Projectile& projectile = *shot->Get<Projectile>();
    projectile.SetTarget(Vec3(0, 1, -8), nullptr, 10);
    ASSERT_TRUE(StepUntil(2, [&] { return projectile.speed == 0; }));
    EXPECT_TRUE(carrier.GetAllInChildren<engine::ParticleEmitter>().empty());
    const std::vector<engine::ParticleEmitter*> sparks =
        engine::World::Root().GetAllInChildren<engine::ParticleEmitter>();
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks.front()->Owner().Parent(), nullptr);
}

// The player's attack can send a projectile of 50 from the weapon at the one attacked, and without a target it sends
// none.
TEST_F(SceneCharacters, ThePlayersAttackSendsAProjectileAtTheOneAttacked)
{
    OpenScene();
    PlayerCharacter& player = Player();
    NPCCharacter& victim = Person({0, 0, -5});
    const auto pistol = WeaponConfig::Load(Weapons::Pistol);
    PutWeaponInHand(*pistol, player.Owner());
    StepFrames();
    player.Machine().SwitchStateToAttacking();
    const auto* attack = dynamic_cast<PlayerAttackingCharacterState*>(player.Machine().GetCurrentState());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->SpawnProjectileForTargetPoint(pistol), nullptr);

    player.Machine().SetInteractionTargetSceneCharacter(&victim);
    const Handle bullet(attack->SpawnProjectileForTargetPoint(pistol));
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->Damage(), 50);
    StepSeconds(1);
    EXPECT_EQ(bullet->speed, 0);
    EXPECT_LT(glm::distance(bullet->Owner().Position(), victim.Owner().Position()), 0.7f);
}

// The player's own pace of a blow every half second is set at the first frame, over the pace of a weapon handed to the
// machine before it.
TEST_F(SceneCharacters, ThePlayersFirstFrameSetsTheHalfSecondPace)
{
    OpenScene();
    PlayerCharacter& player = Player();
    player.Machine().SetWeaponConfigCurrent(WeaponConfig::Load(Weapons::Pistol));
    EXPECT_EQ(player.Machine().TimeAttackInterval, 2);
    StepFrames();
    EXPECT_EQ(player.Machine().TimeAttackInterval, 0.5f);
}

// A gun sits in the right hand where its asset says, each holder's copy with its own model, and taken in hand it
// gives the holder its reach.
TEST_F(SceneCharacters, AWeaponSitsInTheHandAsItsAssetSaysAndGivesItsReach)
{
    OpenScene();
    NPCCharacter& first = Person({0, 0, 0}, NPCType::PersonnelSoldier);
    NPCCharacter& second = Person({3, 0, 0}, NPCType::PersonnelSoldier);
    const auto rifle = WeaponConfig::Load(Weapons::SniperRifle);
    const auto other = WeaponConfig::Load(Weapons::SniperRifle);
    EXPECT_EQ(rifle->GetTitle(), "Sniper Rifle");
    EXPECT_EQ(rifle->GetWeaponType(), WeaponType::AR);
    EXPECT_EQ(rifle->GetProjectile(), Projectile::BulletPath);
    PutWeaponInHand(*rifle, first.Owner());
    PutWeaponInHand(*other, second.Owner());
    Object* model = rifle->GetEquippedWeaponObject().Get();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model, other->GetEquippedWeaponObject().Get());
    EXPECT_EQ(model->Parent()->Name(), "RightHandHolder");
    EXPECT_EQ(model->LocalPosition(), rifle->GetItemInRightHandPosition());
    const Vec3 turn = rifle->GetItemInRightHandRotation();
    EXPECT_GT(std::abs(glm::dot(model->LocalRotation(), engine::Euler(turn.x, turn.y, turn.z))), 0.9999f);

    first.Machine().SetWeaponConfigCurrent(rifle);
    EXPECT_EQ(first.Machine().AttackRange, rifle->GetWeaponRange());
    EXPECT_GT(rifle->GetWeaponRange(), WeaponConfig::Load(Weapons::Pistol)->GetWeaponRange());
}

// In a conversation a person looks straight at the partner in every frame, up a step as well as round.
TEST_F(SceneCharacters, ATalkingPersonLooksStraightAtThePartnerInEveryFrame)
{
    OpenScene();
    NPCCharacter& npc = Person({0, 0, 0});
    NPCCharacter& partner = Person({0, 0, 3});
    StepSeconds(0.2f);
    npc.Machine().SetInteractionTargetSceneCharacter(&partner);
    npc.Machine().SwitchStateToConversation();
    for (const Vec3 place : {Vec3(3, 1.5f, 0), Vec3(-2, 0.5f, -2)}) {
        partner.Owner().SetPosition(place);
        test::StepFrames();
        const Vec3 way = glm::normalize(partner.Owner().Position() - npc.Owner().Position());
        EXPECT_GT(glm::dot(npc.Owner().Forward(), way), 0.999f) << place.x;
    }
}

// The player in a talk looks at the partner's figure as well, up a step as well as round.
TEST_F(SceneCharacters, ATalkingPlayerLooksStraightAtThePartnersFigure)
{
    OpenScene();
    PlayerCharacter& player = Player();
    NPCCharacter& partner = Person({0, 0, 3});
    StepSeconds(0.2f);
    player.ChatWith(partner);
    ASSERT_EQ(player.Machine().State(), PlayerStateType::Conversation);
    for (const Vec3 place : {Vec3(3, 1.5f, 0), Vec3(-2, 0.5f, -2)}) {
        partner.Owner().SetPosition(place);
        test::StepFrames();
        const Vec3 way = glm::normalize(partner.CharacterObject->Position() - player.Owner().Position());
        EXPECT_GT(glm::dot(player.Owner().Forward(), way), 0.999f) << place.x;
    }
}

TEST_F(SceneCharacters, ARagdollComesToRestOnTheFloor)
{
    OpenScene();
    PlayerCharacter& player = Player();
    auto& builder = player.Owner().Add<RagdollBuilderScript>();
    auto& ragdoll = player.Owner().Add<RagdollOnOff>();
    EXPECT_FALSE(builder.BuildRagdoll());
    EXPECT_EQ(builder.CheckConsistency(), "Pelvis has not been assigned yet.\n");
    PlayerCharacter::AddRagdoll(player.Owner());
    PlayerCharacter::AddRagdoll(player.Owner());
    StepSeconds(0.5f);
    // The limbs, beside the figure's own body that a car may shove.
    auto bodies = player.Owner().GetAllInChildren<engine::RigidBody>();
    std::erase(bodies, player.Owner().Get<engine::RigidBody>());
    ASSERT_EQ(bodies.size(), 11u);
    EXPECT_FLOAT_EQ(bodies.front()->Mass(), 3.125f);
    EXPECT_GT(builder.head->Position().y, 1.2f);

    ragdoll.RagdollModeOn();
    bodies.front()->AddImpulse({0, 0, -8});
    StepSeconds(1);
    EXPECT_TRUE(StepUntil(12, [&] { return std::ranges::all_of(bodies, &engine::RigidBody::IsAtRest); }));
    for (const engine::RigidBody* body : bodies) {
        EXPECT_THAT(body->Owner().Position().y, testing::AllOf(testing::Gt(-0.02f), testing::Lt(0.5f)))
            << body->Owner().Name();
        EXPECT_LT(glm::distance(body->Owner().Position(), builder.pelvis->Position()), 0.9f);
    }
}

// Each part's joint turns about the character's own axes within its limits, the parts share the twenty of mass by
// their densities, and the head's ball sits on the side away from the pelvis.
TEST_F(SceneCharacters, ARagdollsJointsFollowItsPartTable)
{
    OpenScene();
    PlayerCharacter& player = Player();
    auto& builder = player.Owner().Add<RagdollBuilderScript>();
    player.Owner().Add<RagdollOnOff>();
    PlayerCharacter::AddRagdoll(player.Owner());
    ASSERT_TRUE(builder.pelvis);
    const struct {
        const char* part;
        const Handle<Object>& bone;
        const Handle<Object>& parent;
        Vec3 twist, swing;
        float minTwist, maxTwist, swingLimit, mass;
    } Parts[] = {
        {"Left Hips", builder.leftHips, builder.pelvis, {1, 0, 0}, {0, 0, 1}, -20, 70, 30, 1.875f},
        {"Right Knee", builder.rightKnee, builder.rightHips, {1, 0, 0}, {0, 0, 1}, -80, 0, 0, 1.875f},
        {"Middle Spine", builder.middleSpine, builder.pelvis, {1, 0, 0}, {0, 0, 1}, -20, 20, 10, 3.125f},
        {"Left Arm", builder.leftArm, builder.middleSpine, {0, 1, 0}, {0, 0, 1}, -70, 10, 50, 1.25f},
        {"Right Elbow", builder.rightElbow, builder.rightArm, {0, 0, 1}, {0, 1, 0}, -90, 0, 0, 1.25f},
        {"Head", builder.head, builder.middleSpine, {1, 0, 0}, {0, 0, 1}, -40, 25, 25, 1.25f},
    };
    for (const auto& part : Parts) {
        const auto* joint = part.bone->Get<engine::Joint>();
        ASSERT_TRUE(joint) << part.part;
        const engine::JointLimits& limits = joint->Limits();
        const engine::Quat toWorld = part.bone->Rotation();
        EXPECT_LT(glm::distance(glm::abs(toWorld * limits.twistAxis), part.twist), 1e-3f) << part.part;
        EXPECT_LT(glm::distance(glm::abs(toWorld * limits.swingAxis), part.swing), 1e-3f) << part.part;
        EXPECT_EQ(std::tuple(limits.minTwist, limits.maxTwist, limits.swing, limits.sideSwing),
                  std::tuple(part.minTwist, part.maxTwist, part.swingLimit, 0.f))
            << part.part;
        EXPECT_EQ(joint->Connected(), part.parent->Get<engine::RigidBody>()) << part.part;
        EXPECT_FLOAT_EQ(part.bone->Get<engine::RigidBody>()->Mass(), part.mass) << part.part;
    }
    EXPECT_FALSE(builder.pelvis->Get<engine::Joint>());
    const engine::ColliderShape& ball = builder.head->Get<engine::Collider>()->Shape();
    EXPECT_EQ(ball.kind, engine::ColliderShape::Kind::Sphere);
    const Vec3 ballCentre = builder.head->Rotation() * ball.centre;
    EXPECT_LT(glm::dot(ballCentre, builder.pelvis->Position() - builder.head->Position()), 0);
}

// A player hidden and shown again, as into a car and out, keeps the figure made at first and still walks where sent.
TEST_F(SceneCharacters, APlayerShownAgainKeepsTheFigureAndTakesOrders)
{
    OpenScene();
    PlayerCharacter& player = Player();
    const engine::Object* figure = player.CharacterObject.Get();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(player.CharacterObjectHolder.Get(), &player.Owner());
    player.Owner().SetActive(false);
    StepFrames();
    player.Owner().SetActive(true);
    StepFrames();
    EXPECT_EQ(player.CharacterObject.Get(), figure);
    ASSERT_NE(player.CharacterStateMachine, nullptr);
    const Vec3 target(0, 0, 4);
    const engine::Task walk = player.StartRoutine(player.MoveWalkToPos(1, target));
    EXPECT_TRUE(StepUntil(12, [&] { return !walk.IsRunning(); }));
    EXPECT_LE(glm::distance(player.Owner().Position(), target), 0.9f);
}

// Sent to attack someone, which nothing in play does yet, the player throws a blow facing them.
TEST_F(SceneCharacters, APlayerSentToAttackSomeoneFacesThemAndStrikes)
{
    OpenScene();
    PlayerCharacter& player = Player();
    SceneCharacter& other = Person({3, 0, 0});
    player.AttackCharacter(other);
    EXPECT_EQ(player.Machine().State(), PlayerStateType::Attacking);
    EXPECT_EQ(player.Machine().InteractionTargetSceneCharacter.Get(), &other);
    StepSeconds(0.5f);
    const Vec3 facing = player.Owner().Rotation() * Vec3(0, 0, 1);
    EXPECT_GT(facing.x, 0.9f);
}

TEST_F(SceneCharacters, SitOnASeatUntilThePlayerMovesOn)
{
    OpenScene("Town");
    PlayerCharacter& player = Player();
    Object& sofa = Block({2, 0.2f, 0}, {1, 0.4f, 1});
    Marker({2, 0, 0.2f}, &sofa);
    player.MakeBodyGesture(BodyGestureType::None, false);
    player.CharacterAnimation->StartAnimationSeq(sofa, CharacterAnimationType::Sitting);
    StepSeconds(1);
    EXPECT_EQ(player.Owner().Position(), Vec3(2, 0, 0.2f));
    EXPECT_NE(Playing(player), "Locomotion");
    EXPECT_FALSE(sofa.Get<engine::Collider>()->IsEnabled());
    auto* agent = player.Owner().Get<engine::NavAgent>();
    ASSERT_TRUE(agent);
    EXPECT_FALSE(agent->IsEnabled());
    EXPECT_EQ(agent->turnDegreesPerSecond, 0) << "a seated figure does not turn";
    auto& bar = *player.Owner().GetInChildren<InteractionProgressBar>();
    bar.ActivateProgressBar(10);
    player.MakeFreeMove();
    StepFrames();
    EXPECT_FALSE(player.CharacterAnimation->IsSittingNow());
    EXPECT_FALSE(bar.IsActivated());
    EXPECT_EQ(Playing(player), "Locomotion");
    EXPECT_TRUE(sofa.Get<engine::Collider>()->IsEnabled());
    EXPECT_TRUE(agent->IsEnabled());
    EXPECT_EQ(agent->turnDegreesPerSecond, 20000);
}

// A person's figure is named as the player reads the relation, then the first name.
TEST_F(SceneCharacters, AFigureIsNamedByTheRelationAsShownAndTheFirstName)
{
    OpenScene();
    for (const auto& [relation, name] : {std::pair{RelationshipType::HalfSister, "Half-Sister_Ann"},
                                         std::pair{RelationshipType::Mother, "Mother_Ann"}}) {
        const auto person = RelationAged(40, relation);
        person->CharacterPersonalData()->SetFirstName("Ann");
        EXPECT_EQ(NPCCharacter::Spawn(person, &*yard, NPCType::Common).CharacterObject->Name(), name);
        EXPECT_EQ(NPCCharacter::SpawnUndressed(person, &*yard).CharacterObject->Name(), name);
    }
}

// The pistol stance holds on to the seat's pose for a second and a half before it lets it go, and the end of a flurry
// of punches for three quarters of a second: standing up in that time still ends the sitting, and only after it does a
// stand-up leave the pose alone.
TEST_F(SceneCharacters, ThePistolStanceAndTheLastPunchForgetTheSeatsPoseOnlyAfterTheirWait)
{
    OpenScene("Town");
    PlayerCharacter& player = Player();
    Object& sofa = Block({2, 0.2f, 0}, {1, 0.4f, 1});
    Marker({2, 0, 0.2f}, &sofa);
    CharacterAnimationManager& animation = *player.CharacterAnimation;
    const engine::Animator& animator = *animation.GetAnimator();
    using AnimationConstants::AnimationParameterHashName::BoolSitting;
    using enum CharacterAnimationType;
    for (const auto& [stance, held] : {std::pair{ShootingPistolState, 1.5f}, std::pair{StopPunch, 0.75f}}) {
        for (const float wait : {held - 0.4f, held + 0.5f}) {
            animation.StartAnimationSeq(sofa, Sitting);
            StepSeconds(0.5f);
            ASSERT_TRUE(animator.GetBool(BoolSitting));
            animation.StartAnimationSeq(player.Owner(), stance);
            StepSeconds(wait);
            animation.MakeImmediateStandUp();
            EXPECT_EQ(animator.GetBool(BoolSitting), wait > held) << engine::NameOf(stance) << " " << wait;
        }
    }
}

TEST_F(SceneCharacters, SpeechComesAndGoesOnTime)
{
    OpenScene();
    NPCCharacter& mother = Person({0, 0, 0});
    NPCCharacter& clerk = Person({2, 0, 0});
    const CharacterWorldUI& plate = mother.WorldUI();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    mother.WorldUI().ShowSpeechBubbleText("Welcome!", 3);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("delay: 3"));
    clerk.SpeechBubble().ActivateSpeechBubble("Done.");
    StepSeconds(2.5f);
    EXPECT_FALSE(plate.IsShown());
    EXPECT_EQ(clerk.SpeechBubble().Shows().text, "Done.");
    StepSeconds(3);
    // The line comes on the speaker's own plate, under the name, which stays up; the bubble is not used.
    EXPECT_TRUE(plate.IsShown());
    EXPECT_FALSE(mother.SpeechBubble().IsShown());
    EXPECT_EQ(plate.Speech(), "Welcome!");
    EXPECT_TRUE(plate.IsNameShown());
    EXPECT_FALSE(plate.IsHolderShown());
    EXPECT_EQ(clerk.SpeechBubble().Shows().icon, "Icons/QuestionIcons/001-happy-18");
    EXPECT_EQ(clerk.SpeechBubble().Shows().text, "");
    StepSeconds(2);
    EXPECT_FALSE(plate.IsShown() || clerk.SpeechBubble().IsShown());
    EXPECT_EQ(plate.Speech(), "");
}

// A fighter's plate with its health keeps it while the fighter speaks.
TEST_F(SceneCharacters, APlateKeepsItsHealthWhileItsCharacterSpeaks)
{
    OpenScene();
    CharacterWorldUI& plate = Person({0, 0, 0}).WorldUI();
    plate.UpdateHealthBar(57.9);
    plate.ShowSpeechBubbleText("Ouch.", 1);
    StepSeconds(1.5f);
    EXPECT_TRUE(plate.IsShown());
    EXPECT_TRUE(plate.IsHolderShown());
    EXPECT_EQ(plate.Speech(), "Ouch.");
    StepSeconds(1);
    EXPECT_TRUE(plate.IsShown());
    EXPECT_EQ(plate.Speech(), "");
}

// The bubble's parts as each call leaves them: an icon alone has no background or pointer, and an icon shown enlarged
// keeps its size for later icons until a smile has been shown.
TEST_F(SceneCharacters, TheBubbleShowsThePartsEachCallGives)
{
    OpenScene();
    CharacterSpeechBubble& bubble = Person({0, 0, 0}).SpeechBubble();
    bubble.SetAndShowOnlyIcon("Icons/QuestionIcons/207-exclamation", true);
    EXPECT_FALSE(bubble.IsBackgroundShown() || bubble.IsPointerShown());
    EXPECT_EQ(bubble.Shows().text, "");
    EXPECT_FALSE(bubble.IsActivated());
    bubble.SetAndShowOnlyIcon("Icons/QuestionIcons/044-dead-1", false);
    EXPECT_TRUE(bubble.Shows().isIconEnlarged);
    bubble.ActivateSpeechBubbleAndHide("Hello.");
    EXPECT_TRUE(bubble.IsBackgroundShown() && bubble.IsPointerShown() && bubble.IsActivated());
    EXPECT_EQ(bubble.Shows().icon, "");
    StepSeconds(3);
    // A second text three seconds on goes with the first one's timer, two seconds later.
    bubble.ActivateSpeechBubbleAndHide("Bye.");
    StepSeconds(2.5f);
    EXPECT_FALSE(bubble.IsShown() || bubble.IsActivated());
    bubble.ActivateSpeechBubble("Done.");
    StepSeconds(5.5f);
    EXPECT_FALSE(bubble.Shows().isIconEnlarged);
    EXPECT_EQ(bubble.Shows().icon, "Icons/QuestionIcons/001-happy-18");
}

// The smile that follows a text stands where the text stood, on the bubble's background and with its pointer, as
// both are still on; an icon shown alone has neither.
TEST_F(SceneCharacters, TheSmileAfterATextKeepsItsBubble)
{
    OpenScene();
    engine::Object& eye = Marker({0, 1.4f, -6});
    eye.Add<engine::Camera>(engine::World::Root()).ShowIn(engine::Canvas::Spawn("Kit/Samples/Parts").Root());
    CharacterSpeechBubble& bubble = Person({0, 0, 0}).SpeechBubble();
    const auto part = [&](const char* name) {
        return bubble.Owner().Get<engine::WorldLabel>()->Shown().Find(name).IsVisible();
    };
    bubble.ActivateSpeechBubble("Done.");
    StepSeconds(5.5f);
    ASSERT_EQ(bubble.Shows().icon, "Icons/QuestionIcons/001-happy-18");
    EXPECT_TRUE(part("Bubble"));
    EXPECT_TRUE(part("BubbleIcon"));
    EXPECT_TRUE(part("Pointer"));
    bubble.SetAndShowOnlyIcon("Icons/QuestionIcons/207-exclamation", false);
    StepFrames(2);
    EXPECT_TRUE(part("BubbleIcon"));
    EXPECT_FALSE(part("Pointer"));
    EXPECT_FALSE(bubble.IsBackgroundShown());
}

// Round the newborn each relative greets the baby in turn, three seconds apart, in the words of how they feel.
TEST_F(SceneCharacters, TheFamilyGreetsTheNewbornInTurnAsTheyFeel)
{
    OpenScene();
    using Texts = GeneralModelData::Data;
    NPCCharacter* npcs[] = {&Person({0, 0, 0}), &Person({2, 0, 0})};
    const double feelings[] = {33, 100};
    std::vector<Handle<NPCCharacter>> family;
    std::vector<Handle<engine::Object>> objects;
    std::vector<Ref<TovrennaCharacter>> relatives;
    for (int index = 0; index < 2; ++index) {
        family.emplace_back(npcs[index]);
        objects.emplace_back(npcs[index]->Owner());
        relatives.push_back(New<TovrennaCharacter>());
        relatives.back()->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(feelings[index]);
    }
    engine::Object::Create("Newborn").Add<PlayerBorn>().AnimateFamilyCharacters(family, objects, relatives);
    const auto says = [&](int index) { return npcs[index]->WorldUI().Speech(); };
    StepSeconds(3.5f);
    EXPECT_THAT(Texts::PlayerBornGreetings_Normal, testing::Contains(says(0)));
    EXPECT_FALSE(npcs[1]->WorldUI().IsShown());
    StepSeconds(3);
    EXPECT_THAT(Texts::PlayerBornGreetings_Good, testing::Contains(says(1)));
}

// Two fighters in a clinch, seen from far enough that their plates would cover each other where they stand. Short
// names go side by side; names too long for that are stacked.
TEST_F(SceneCharacters, NamePlatesOverOnePictureKeepApart)
{
    OpenScene();
    engine::Object& eye = Marker({0, 1.4f, -9});
    engine::Camera& camera = eye.Add<engine::Camera>(engine::World::Root());
    camera.ShowIn(engine::Canvas::Spawn("Kit/Samples/Parts").Root());
    NPCCharacter* fighters[] = {&Person({-0.15f, 0, 0}), &Person({0.15f, 0, 0})};
    StepFrames();
    const auto rect = [](const NPCCharacter* fighter) {
        const engine::Widget plate = fighter->WorldUI().Owner().Get<engine::WorldLabel>()->Shown();
        return engine::ScreenRect{static_cast<float>(plate.GetNumber("x")), static_cast<float>(plate.GetNumber("y")),
                                  static_cast<float>(plate.GetNumber("width")),
                                  static_cast<float>(plate.GetNumber("height"))};
    };
    for (const auto& [name, sideBySide] : {std::pair{"Sam", true}, {"Maximiliana Oyelaran-Whitfield", false}}) {
        for (NPCCharacter* fighter : fighters) {
            fighter->WorldUI().SetupName(name);
            fighter->WorldUI().UpdateHealthBar(80);
        }
        StepFrames(3);
        const engine::ScreenRect first = rect(fighters[0]), second = rect(fighters[1]);
        ASSERT_GT(first.width, 40);
        const bool beside = first.x + first.width <= second.x || second.x + second.width <= first.x;
        const bool stacked = first.y + first.height <= second.y || second.y + second.height <= first.y;
        EXPECT_TRUE(beside || stacked) << name;
        EXPECT_EQ(beside, sideBySide) << name;
    }
}

// A fighter's plate and the number of a blow sit over the fighter: while he is in the picture they are shown over him,
// and once he is out of it they go with him, instead of waiting at the picture's edge over nobody to be seen.
TEST_F(SceneCharacters, APlateAndABlowsNumberGoWithAFighterOutOfThePicture)
{
    OpenScene();
    engine::Object& eye = Marker({0, 1.4f, -9});
    engine::Camera& camera = eye.Add<engine::Camera>(engine::World::Root());
    camera.ShowIn(engine::Canvas::Spawn("Kit/Samples/Parts").Root());
    NPCCharacter& fighter = Person({0, 0, 0});
    fighter.WorldUI().SetupName("Laura");
    fighter.WorldUI().UpdateHealthBar(79);
    FloatingNumber::ShowOver(fighter.Owner(), 21, false);
    StepFrames(2);
    const auto shown = [&] {
        std::vector<bool> visible;
        for (const engine::WorldLabel* label : fighter.Owner().GetAllInChildren<engine::WorldLabel>())
            if (label->Shown() && label->IsEnabled())
                visible.push_back(label->Shown().IsVisible());
        return visible;
    };
    ASSERT_EQ(shown().size(), 2);
    EXPECT_THAT(shown(), testing::Each(true));
    SceneCharacter::SpawnCharacterAtPosition({40, 0, 0}, fighter.Owner());
    StepFrames(2);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_THAT(shown(), testing::Each(false));
}

TEST_F(SceneCharacters, APetAmusesItselfUntilItIsSentAway)
{
    OpenScene();
    for (const PetType species : {PetType::Dog, PetType::Cat, PetType::Rabbit}) {
        const auto record = New<PetCharacter>(false, "", "", "", "", GenderType::Male, 0, species);
        PetNPCCharacter& pet = PetNPCCharacter::Spawn(record, &*yard);
        EXPECT_EQ(pet.CharacterObjectHolder.Get(), &pet.Owner());
        StepFrames();
        EXPECT_EQ(pet.PetAnimator->NextState().name.starts_with("Pet_" + std::string(engine::NameOf(species))),
                  species != PetType::Rabbit);
        pet.WalkGoTo({3, 0, 0});
        StepSeconds(2);
        EXPECT_NEAR(pet.Owner().Position().x, 2.1f, 0.1f);
        // The machine plays on the pet component's own animator, and the pet has not missed the player yet.
        const auto* machine = pet.Owner().Get<PetCharacterStateMachine>();
        ASSERT_TRUE(machine);
        EXPECT_EQ(machine->PetAnimator.Get(), pet.PetAnimator.Get());
        EXPECT_EQ(machine->timeSinceLastSawPlayer, std::numeric_limits<float>::infinity());
        pet.Owner().Destroy();
    }
}

// A pet sent walking in the frame it is made still goes: its first frame keeps the order rather than a pastime.
TEST_F(SceneCharacters, APetSentOffAsItIsMadeStillGoes)
{
    OpenScene();
    PetNPCCharacter& pet =
        PetNPCCharacter::Spawn(New<PetCharacter>(false, "", "", "", "", GenderType::Male, 0, PetType::Cat), &*yard);
    pet.WalkGoTo({3, 0, 0});
    StepSeconds(2);
    EXPECT_NEAR(pet.Owner().Position().x, 2.1f, 0.1f);
    EXPECT_EQ(pet.Owner().Get<PetCharacterStateMachine>()->State(), PetStateType::Idle);
}

TEST_F(SceneCharacters, TheHeldItemIsShownAgainOnTheNextVisit)
{
    OpenScene("Town");
    const auto& shooter = Player().Owner().Add<ShootingAIScript>();
    CharacterService::GET_MainCharacterData()->CharacterInventoryData()->SetItemInHand(ItemInHandType::RifleM4);
    auto& hands = yard->Add<EquippedItemInHandManager>();
    hands.itemHand = Marker({});
    hands.itemM4 = Marker({});
    StepSeconds(1.6f);
    EXPECT_TRUE(hands.itemM4->IsActive() && !hands.itemHand->IsActive());
    hands.EquipWeapon(ItemInHandType::Hand);
    StepSeconds(1);
    EXPECT_TRUE(!hands.itemM4->IsActive() && hands.itemHand->IsActive());
    EXPECT_TRUE(shooter.isCombatState);

    // An empty hand equipped is saved and shown but leaves the fighting as it was; unequipping puts it away.
    hands.EquipWeapon(ItemInHandType::Nothing);
    StepSeconds(1);
    EXPECT_EQ(CharacterService::GET_MainCharacterData()->CharacterInventoryData()->ItemInHand(),
              ItemInHandType::Nothing);
    EXPECT_FALSE(hands.itemHand->IsActive());
    EXPECT_TRUE(shooter.isCombatState);
    hands.EquipWeapon(ItemInHandType::Hand);
    hands.UnequipWeapon();
    EXPECT_FALSE(shooter.isCombatState);
    EXPECT_FALSE(hands.itemHand->IsActive());

    // Set up again, the hands read the life afresh.
    CharacterService::GET_MainCharacterData()->CharacterInventoryData()->SetItemInHand(ItemInHandType::RifleM4);
    hands.ResetupInventoryItems();
    EXPECT_TRUE(hands.itemM4->IsActive());
    EXPECT_FALSE(shooter.isCombatState);
    StepSeconds(1.1f);
    EXPECT_TRUE(shooter.isCombatState);

    // Without the hand's indicator the set-up and the combat mode show nothing.
    hands.UnequipWeapon();
    hands.itemHand = {};
    CharacterService::GET_MainCharacterData()->CharacterInventoryData()->SetItemInHand(ItemInHandType::RifleM4);
    hands.ResetupInventoryItems();
    StepSeconds(1.1f);
    EXPECT_FALSE(hands.itemM4->IsActive());
    EXPECT_FALSE(shooter.isCombatState);
}

// Behind a popup the player stands, and a fight goes on by itself; in the city every act ends in free movement.
TEST_F(SceneCharacters, OnTheStageThePlayerStandsAndFightsOn)
{
    for (const char* scene : {"MainYard", "Town"}) {
        OpenScene(scene);
        const bool isStage = std::string_view(scene) == "MainYard";
        PlayerCharacter& player = Player();
        StepFrames();
        EXPECT_EQ(player.Machine().State(), isStage ? PlayerStateType::Idle : PlayerStateType::FreeMove) << scene;
        player.MakeFreeMove();
        EXPECT_EQ(player.Machine().State(), isStage ? PlayerStateType::Idle : PlayerStateType::FreeMove) << scene;

        player.Machine().Health_OnDamaged();
        player.Machine().Health_OnDamaged();
        EXPECT_EQ(player.Machine().State(), PlayerStateType::Impact);
        EXPECT_EQ(PlayerStats()->Health(), 100 - player.Machine().TakenDamage);
        StepSeconds(0.25f);
        EXPECT_EQ(player.Machine().State(), isStage ? PlayerStateType::Attacking : PlayerStateType::FreeMove) << scene;
        player.Owner().Destroy();
        StepFrames();
    }
}

// The path line starts at the player: a way of a single corner is the player's own place, and a longer way runs
// along its corners.
TEST_F(SceneCharacters, ThePathLineStartsAtThePlayer)
{
    OpenScene("Town");
    PlayerCharacter& player = Player();
    StepFrames();
    const PathLine& line = *player.Owner().GetInChildren<PathLine>();
    player.Owner().SetPosition({0.5f, 0.4f, 0.5f});
    player.Machine().SetCoordsToGoTo(player.Owner().Position());
    player.Machine().DrawPathLine(false);
    ASSERT_EQ(line.Points().size(), 1u);
    EXPECT_EQ(line.Points()[0], player.Owner().Position());

    player.Machine().SetCoordsToGoTo({0.5f, 0, 4});
    player.Machine().DrawPathLine(false);
    ASSERT_GE(line.Points().size(), 2u);
    EXPECT_NEAR(line.Points().back().z, 4, 0.1f);
    player.Machine().ResetDrawPathLine();
    EXPECT_TRUE(line.Points().empty());
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
