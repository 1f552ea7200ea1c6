#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/patrol_path.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include "scripts/warlord/missions/combat/mission_marksman.h"
#include "scripts/warlord/missions/vehicles/unit_tank_state_machine.h"
#include "tests/scripts/warlord/missions/mission_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum PMCActiveMissionType;

TEST(MissionRequirements, ListRolesInOrderWithoutStrayBlanksOrCommas)
{
    PMCMissionOrContract none;
    EXPECT_EQ(PMCMissionOrContractSystem::PersonnelRequirementText(none), "None");
    EXPECT_EQ(PMCMissionOrContractSystem::EquipmentRequirementText(none), "None");

    PMCMissionOrContract contract;
    contract.RequiredPersonnel()[PersonnelType::Soldier] = 2;
    contract.RequiredPersonnel()[PersonnelType::HeavyGunner] = 1;
    contract.RequiredEquipment()[EquipmentType::TankUSA] = 3;
    EXPECT_EQ(PMCMissionOrContractSystem::PersonnelRequirementText(contract), "Soldier (2), Heavy Gunner (1)");
    EXPECT_EQ(PMCMissionOrContractSystem::EquipmentRequirementText(contract), "Tank USA (3)");
}

TEST(MissionNodes, APressBeyondTheChoicesRunsNothingAndStays)
{
    struct Probe : WarlordInteractiveScenario {
        using WarlordInteractiveScenario::WarlordInteractiveScenario;
        Node Root(Action first, Action second)
        {
            rootNode = std::make_shared<WarlordScenarioNode>("Two ways.", "Which?", std::vector<std::string>{"A", "B"},
                                                             std::vector<Action>{first, second});
            rootNode->NextNodes().push_back(std::make_shared<WarlordScenarioNode>(
                "After A.", "", std::vector<std::string>{}, std::vector<Action>{}));
            SetCurrentNode(rootNode);
            return rootNode;
        }
    };
    int ran = 0;
    auto probe = New<Probe>(New<PMCMissionOrContract>());
    const auto root = probe->Root([&] { ran = 1; }, [&] { ran = 2; });
    probe->ProgressScenario(3);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(probe->CurrentNode(), root);
    // The second choice has no successor of its own: it runs, and the step stays.
    probe->ProgressScenario(2);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(probe->CurrentNode(), root);
    probe->ProgressScenario(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(probe->CurrentNode(), root->NextNodes()[0]);

    // A choice whose action jumps to another step steps on from the step it jumped to.
    const auto elsewhere =
        std::make_shared<WarlordScenarioNode>("Elsewhere.", "", std::vector<std::string>{"On"}, std::vector<Action>{});
    elsewhere->NextNodes().push_back(
        std::make_shared<WarlordScenarioNode>("Beyond.", "", std::vector<std::string>{}, std::vector<Action>{}));
    probe->Root([&] { probe->SetCurrentNode(elsewhere); }, {});
    probe->ProgressScenario(1);
    EXPECT_EQ(probe->CurrentNode(), elsewhere->NextNodes()[0]);
}

// The skill test of the missions: one draw of the shared source, passed when it falls below the skill.
// The stage form keeps each of the stage's objects in its own place and hears the popup; the short form holds none.
TEST_F(MissionTest, TheStageFormKeepsEachObjectItIsGiven)
{
    struct Probe : WarlordInteractiveScenario {
        using WarlordInteractiveScenario::WarlordInteractiveScenario;
    };
    engine::Object& camera = engine::Object::Create("Camera");
    engine::Object& ally = engine::Object::Create("Ally");
    engine::Object& spot = engine::Object::Create("Spot");
    auto onStage = New<Probe>(New<PMCMissionOrContract>(), Handle<engine::Component>(), Handle<engine::Object>(&camera),
                              Handle<engine::Object>(), Handle<engine::Object>(), Handle<engine::Object>(),
                              Handle<PlayerCharacter>(), std::vector{Handle<engine::Object>(&ally)},
                              std::vector<Handle<engine::Object>>{}, std::vector<Handle<engine::Object>>{},
                              std::vector<Handle<engine::Object>>{}, std::vector{Handle<engine::Object>(&spot)},
                              std::vector<Handle<engine::Object>>{}, "Prefabs/Explosion");
    const WarlordMissionStage stage = onStage->Stage();
    EXPECT_EQ(stage.cameraCutsceneObj.Get(), &camera);
    EXPECT_EQ(onStage->NpcAlliesObjects().size(), 1u);
    ASSERT_EQ(stage.npcEnemiesPositions.size(), 1u);
    EXPECT_EQ(stage.npcEnemiesPositions[0].Get(), &spot);
    EXPECT_EQ(stage.explosionPrefab, "Prefabs/Explosion");
    EXPECT_TRUE(onStage->IsSubscribed());
    onStage->Dispose();
    auto offer = New<Probe>(New<PMCMissionOrContract>());
    EXPECT_FALSE(offer->IsSubscribed());
    EXPECT_TRUE(offer->Stage().npcAlliesObjects.empty() && !offer->Stage().cameraCutsceneObj);
}

TEST(MissionSkill, AProbabilityCheckPassesWhenItsOneDrawFallsBelowTheSkill)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        EXPECT_FALSE(WarlordInteractiveScenario::ProbabilityCheck(0));
        EXPECT_TRUE(WarlordInteractiveScenario::ProbabilityCheck(100));
        engine::Random replay = SharedRandom();
        const bool expected = replay.Next(0, 100) < 50;
        EXPECT_EQ(WarlordInteractiveScenario::ProbabilityCheck(50), expected);
        EXPECT_EQ(engine::Random(SharedRandom()).Next(), replay.Next());
    }
    // The captured doctor's test draws on the skill of its soldier.
    ActiveMissionHelicopterExtraction extraction(nullptr);
    extraction.skillOfMissionNPC = 100;
    EXPECT_TRUE(extraction.ProbabilityCheck());
    extraction.skillOfMissionNPC = 0;
    EXPECT_FALSE(extraction.ProbabilityCheck());
}

TEST_F(MissionTest, TheStartPopupShowsTheContractAndTheStageBuildsItsSet)
{
    PersonnelCounts personnel;
    personnel[PersonnelType::Sniper] = 1;
    Offer(Contract(Assassination, 45, personnel));
    ASSERT_TRUE(View());
    EXPECT_TRUE(test::Shows("Quiet Harbour"));
    EXPECT_TRUE(test::Shows("Start Mission"));
    EXPECT_TRUE(test::Shows("Sniper (1)"));
    EXPECT_TRUE(test::Shows("+$150,000"));
    ASSERT_TRUE(studio->IsShowingScene());
    ASSERT_TRUE(inPlay);
    EXPECT_EQ(inPlay->NpcEnemiesObjects().size(), 5u);
    ASSERT_EQ(inPlay->NpcNeutralObjects().size(), 1u);
    for (const Handle<engine::Object>& guard : inPlay->NpcEnemiesObjects()) {
        const auto& person = guard->Get<NPCCharacter>()->CharacterData;
        EXPECT_GE(person->Age(), 20);
        EXPECT_LE(person->Age(), 39);
    }
}

// The contract's risk decides how many guards walk: one at low risk, two at medium, three at high, each on the
// path of its own number in the band's set, while the others stand where the set put them.
struct GuardsByRisk {
    float risk;
    size_t set, walking;
};
class AssassinationPatrols : public MissionTest, public testing::WithParamInterface<GuardsByRisk> {};

TEST_P(AssassinationPatrols, WalkTheRisksSetWithOneGuardPerStep)
{
    const GuardsByRisk c = GetParam();
    PersonnelCounts personnel;
    personnel[PersonnelType::Sniper] = 1;
    Offer(Contract(Assassination, c.risk, personnel));
    ASSERT_TRUE(inPlay);
    Assign({company->Personnel()[5]});
    ASSERT_TRUE(Press("Answer0"));
    test::StepSeconds(0.9f);
    const auto& guards = inPlay->NpcEnemiesObjects();
    ASSERT_EQ(guards.size(), 5u);
    for (const Handle<engine::Object>& guard : guards)
        EXPECT_FALSE(guard->Get<NPCCharacter>()->Machine().PatrolPath);
    test::StepSeconds(0.3f);
    engine::Object* root = inPlay->Stage().movePositionsHolderObj->Parent();
    ASSERT_GT(root->Children().size(), 4u);
    const auto sets = root->Children()[4]->Children();
    ASSERT_EQ(sets.size(), 3u);
    for (size_t set = 0; set < sets.size(); ++set)
        EXPECT_EQ(sets[set]->IsActive(), set == c.set);
    const auto paths = sets[c.set]->Children();
    for (size_t guard = 0; guard < guards.size(); ++guard) {
        const auto& walked = guards[guard]->Get<NPCCharacter>()->Machine().PatrolPath;
        if (guard < c.walking)
            EXPECT_EQ(walked.Get(), paths[guard]->Get<PatrolPath>());
        else
            EXPECT_FALSE(walked);
    }
}

INSTANTIATE_TEST_SUITE_P(MissionTest, AssassinationPatrols,
                         testing::Values(GuardsByRisk{20, 0, 1}, GuardsByRisk{45, 1, 2}, GuardsByRisk{80, 2, 3}));

// The sniper mission's walk sets off at once: the delay it is handed is not waited for.
TEST_F(MissionTest, TheAssassinationsWalkSetsOffAtOnceWhateverTheDelay)
{
    Offer(Contract(Assassination, 20));
    ASSERT_TRUE(inPlay);
    auto* mission = dynamic_cast<ActiveMissionAssassination*>(inPlay.Get());
    ASSERT_TRUE(mission);
    ASSERT_EQ(inPlay->NpcNeutralObjects().size(), 1u);
    NPCCharacter& target = *inPlay->NpcNeutralObjects().front()->Get<NPCCharacter>();
    const engine::Vec3 from = target.Owner().Position();
    const engine::Vec3 to = from + engine::Vec3(0, 0, 3);
    const engine::Task walk =
        target.StartRoutine(mission->MoveWalkCharacterTo(to.x, to.y, to.z, Handle<SceneCharacter>(&target), 30, false));
    test::StepSeconds(2);
    EXPECT_GT(glm::distance(target.Owner().Position(), from), 0.5f);
    for (int step = 0; step < 100 && walk.IsRunning(); ++step)
        test::StepSeconds(0.1f);
    EXPECT_FALSE(walk.IsRunning());
}

TEST_F(MissionTest, ACancelledMissionNeitherSetsUpNorSettlesAnother)
{
    Offer(Contract(Assassination, 20));
    ASSERT_TRUE(inPlay);
    const Ref<WarlordInteractiveScenario> cancelled = inPlay;
    ASSERT_TRUE(Press("Answer1"));
    // The processor disposes the flow in use when the offer is declined.
    cancelled->Dispose();
    EXPECT_FALSE(cancelled->IsSubscribed());
    EXPECT_FALSE(studio->IsShowingScene());

    inPlay = nullptr;
    Offer(Contract(HostageRescue, 20));
    ASSERT_TRUE(inPlay);
    Assign(Soldiers(2));
    ASSERT_TRUE(Press("Answer0"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(cancelled->DeployedUnits.empty());
    EXPECT_EQ(inPlay->DeployedUnits.size(), 2u);
    EXPECT_EQ(inPlay->NpcAlliesObjects().size(), 2u);
    // The hostage waits marked, following nobody, and makes no gesture until the rescue.
    ASSERT_EQ(inPlay->NpcNeutralObjects().size(), 1u);
    NPCCharacter& hostage = *inPlay->NpcNeutralObjects().front()->Get<NPCCharacter>();
    EXPECT_FALSE(hostage.Machine().DoesHaveToChase);
    EXPECT_NE(hostage.Machine().State(), NPCStateType::BodyGesturing);
}

// At the cage the lead soldier's bar fills over two and a half seconds and then goes; the camera follows his head, and
// a soldier without one leaves it on what it followed.
TEST_F(MissionTest, AtTheCageTheLeadSoldiersBarFillsOverTwoAndAHalfSeconds)
{
    Offer(Contract(HostageRescue, 20));
    ASSERT_TRUE(inPlay);
    Assign(Soldiers(2));
    ASSERT_TRUE(Press("Answer0"));
    test::StepSeconds(0.5f);
    const Ref<ActiveMissionHostageRescue> rescue = inPlay.As<ActiveMissionHostageRescue>();
    ASSERT_TRUE(rescue);
    NPCCharacter& lead = *inPlay->NpcAlliesObjects().front()->Get<NPCCharacter>();
    auto* bar = lead.Owner().GetInChildren<CharacterProgressBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsShown());

    engine::FollowCamera& follow = studio->GetFollowCamera();
    rescue->StartCameraFollowCharacter();
    EXPECT_EQ(follow.target.Get(), lead.CharacterObject->FindDescendant("Head"));
    engine::Object& elsewhere = *inPlay->NpcNeutralObjects().front();
    follow.target = elsewhere;
    lead.CharacterObject->FindDescendant("Head")->SetName("Skull");
    rescue->StartCameraFollowCharacter();
    EXPECT_EQ(follow.target.Get(), &elsewhere);
    lead.CharacterObject->FindDescendant("Skull")->SetName("Head");

    rescue->RunBackToSaveHostage();
    for (int frame = 0; frame < 3000 && !bar->IsShown(); ++frame)
        test::StepSeconds(0.02f);
    ASSERT_TRUE(bar->IsShown()) << "the soldier reached the cage";
    test::StepSeconds(1.25f);
    EXPECT_NEAR(bar->Value(), 0.5f, 0.05f);
    EXPECT_TRUE(bar->IsShown());
    test::StepSeconds(1.35f);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_FALSE(bar->IsShown());
}

// The guards and the bystander are made for one mission: no look of theirs is kept, while the company's soldiers,
// whose looks were drawn when they joined, keep theirs.
TEST_F(MissionTest, AMissionsStrangersLeaveNoLookBehind)
{
    for (const auto& member : company->Personnel())
        Looks::Renew(member->Character());
    Offer(Contract(HostageRescue, 20));
    ASSERT_TRUE(inPlay);
    Assign(Soldiers(2));
    ASSERT_TRUE(Press("Answer0"));
    test::StepSeconds(0.5f);
    const auto identities = [](const std::vector<Handle<engine::Object>>& people) {
        std::vector<std::string> ids;
        for (const Handle<engine::Object>& person : people)
            ids.push_back(person->Get<NPCCharacter>()->CharacterData->IdentityString());
        return ids;
    };
    std::vector<std::string> strangers = identities(inPlay->NpcEnemiesObjects());
    std::ranges::copy(identities(inPlay->NpcNeutralObjects()), std::back_inserter(strangers));
    const std::vector<std::string> soldiers = identities(inPlay->NpcAlliesObjects());
    ASSERT_EQ(strangers.size(), 6u);
    ASSERT_EQ(soldiers.size(), 2u);
    // A stranger's look is drawn for the mission alone: none is kept on disk even while it plays.
    engine::DataFolder::Flush();
    for (const std::string& id : strangers)
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(id)) << id;

    inPlay->Dispose();
    inPlay = nullptr;
    studio->OnCutscenePopupCleanScene();
    test::StepFrames();
    engine::DataFolder::Flush();
    for (const std::string& id : strangers)
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(id)) << id;
    for (const std::string& id : soldiers)
        EXPECT_TRUE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(id)) << id;
}

// Two soldiers against the outpost's five guards: the pairs by index take each other on, the three guards left over
// the soldier nearest to each, and everyone chases, fires and shows its health.
TEST_F(MissionTest, TheTwoSidesAttackEachOtherPairedByIndexAndTheUnpairedTakeTheNearest)
{
    PersonnelCounts personnel;
    personnel[PersonnelType::Soldier] = 2;
    Offer(Contract(HostageRescue, 20, personnel));
    ASSERT_TRUE(inPlay);
    Assign(Soldiers(2));
    ASSERT_TRUE(Press("Answer0"));
    test::StepSeconds(0.5f);
    const auto soldiers = inPlay->NpcAlliesObjects(), guards = inPlay->NpcEnemiesObjects();
    ASSERT_EQ(soldiers.size(), 2u);
    ASSERT_EQ(guards.size(), 5u);
    inPlay->SoldiersAttacking();

    const auto machine = [](const Handle<engine::Object>& fighter) -> NpcCharacterStateMachine& {
        return fighter->Get<NPCCharacter>()->Machine();
    };
    for (size_t i = 0; i < guards.size(); ++i) {
        const auto nearest = std::ranges::min(soldiers, {}, [&](const Handle<engine::Object>& soldier) {
            return glm::distance(soldier->Position(), guards[i]->Position());
        });
        EXPECT_EQ(machine(guards[i]).TargetInteractionObject, i < soldiers.size() ? soldiers[i] : nearest) << i;
        EXPECT_EQ(*machine(guards[i]).Enemies, soldiers);
    }
    for (size_t i = 0; i < soldiers.size(); ++i) {
        EXPECT_EQ(machine(soldiers[i]).TargetInteractionObject, guards[i]);
        EXPECT_EQ(*machine(soldiers[i]).Enemies, guards);
    }
    std::vector<Handle<engine::Object>> everyone = guards;
    everyone.insert(everyone.end(), soldiers.begin(), soldiers.end());
    for (const Handle<engine::Object>& fighter : everyone) {
        EXPECT_EQ(machine(fighter).State(), NPCStateType::Chasing);
        EXPECT_TRUE(machine(fighter).DoesHaveToAttack);
        EXPECT_TRUE(machine(fighter).IsInInteractiveMission);
        EXPECT_TRUE(fighter->Get<MissionMarksman>());
        EXPECT_TRUE(fighter->Get<NPCCharacter>()->WorldUI().IsShown());
    }
}

TEST_F(MissionTest, TheEnemyFieldsAsManyTanksAsTheRiskAsksAllRussianByRecord)
{
    struct Case {
        float risk;
        size_t tanks;
    };
    for (const Case& band : {Case{80, 5}, Case{45, 4}, Case{10, 3}}) {
        SCOPED_TRACE(band.risk);
        Offer(Contract(TankBattle, band.risk));
        ASSERT_TRUE(studio->IsShowingScene());
        const auto& enemies = studio->GetEnemyEquipmentUnits();
        ASSERT_EQ(enemies.size(), band.tanks);
        for (size_t index = 0; index < enemies.size(); ++index) {
            EXPECT_EQ(enemies[index]->Name(), "Tank " + std::to_string(index + 1));
            EXPECT_EQ(enemies[index]->Type(), EquipmentType::TankRussian);
        }
        ASSERT_TRUE(Press("Answer1"));
        inPlay->Dispose();
        inPlay = nullptr;
        test::StepFrames();
    }
}

TEST_F(MissionTest, ATankIsPlacedOnlyForATank)
{
    Offer(Contract(TankBattle, 10));
    ASSERT_TRUE(studio->IsShowingScene());
    engine::Object& parent = studio->GetNPCObj();
    EXPECT_FALSE(studio->CreateTankUnitAtCoords(0, parent, New<PMCEquipment>("Truck", EquipmentType::SUV), true));
    engine::Object* tank = studio->CreateTankUnitAtCoords(0, parent, company->Equipments()[0], true);
    ASSERT_TRUE(tank);
    EXPECT_TRUE(tank->Get<AllyComp>());
    EXPECT_EQ(tank->Get<UnitTankStateMachine>()->PmcEquipment, company->Equipments()[0]);
    EXPECT_EQ(tank->Parent(), studio->GetRootObjectOfPrefab());

    // The points are the set's own: its first child holds the spawn points, whose first child holds the ally, enemy
    // and neutral groups. An enemy's tank is marked as one and is handed no record of the company's.
    const engine::Object* set = studio->GetRootObjectOfPrefab();
    const std::vector<engine::Object*> spawners = set->Children().at(0)->Children();
    ASSERT_FALSE(spawners.empty());
    const std::vector<engine::Object*> sides = spawners.at(0)->Children();
    ASSERT_EQ(sides.size(), 3u);
    ASSERT_GE(sides[1]->Children().size(), 2u);
    EXPECT_LT(glm::distance(tank->Position(), sides[0]->Children().at(0)->Position()), 1e-3f);
    engine::Object* enemy = studio->CreateTankUnitAtCoords(1, parent, company->Equipments()[0], false);
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->Get<EnemyComp>());
    EXPECT_FALSE(enemy->Get<AllyComp>());
    EXPECT_FALSE(enemy->Get<UnitTankStateMachine>()->PmcEquipment);
    EXPECT_LT(glm::distance(enemy->Position(), sides[1]->Children().at(1)->Position()), 1e-3f);
}

// A truck sent to a tank battle cannot be hit, so weighing it would leave a battle that can never be lost: only a
// tank on the field counts for the company, and with none the bar reads lost and the contract fails 3 s later.
TEST_F(MissionTest, ATankBattleWithoutATankOfTheCompanysOnTheFieldIsLost)
{
    const auto truck = New<PMCEquipment>("Truck", EquipmentType::SUV);
    company->Equipments().push_back(truck);
    const Ref<PMCMissionOrContract> contract = Contract(TankBattle, 10);
    Offer(contract);
    ASSERT_TRUE(inPlay);
    Assign({}, {truck});
    ASSERT_TRUE(Press("Answer0"));
    test::StepSeconds(0.5f);
    ASSERT_EQ(inPlay->DeployedUnits.size(), 1u);
    EXPECT_TRUE(inPlay->AllyDeployedEquipmentUnits.empty());
    EXPECT_TRUE(studio->GetAllyEquipmentUnits().empty());
    EXPECT_NE(contract->Status(), PMCContractStatus::Failed);
    test::StepSeconds(3.5f);
    EXPECT_EQ(contract->Status(), PMCContractStatus::Failed);
    EXPECT_FALSE(inPlay->IsSubscribed());
}

// The rival battle settles nothing with a client: a win pays the reward into the company's books once, a loss pays
// nothing, and either way the result says who won.
TEST_F(MissionTest, ARivalBattleWonPaysItsRewardOnceAndALostOnePaysNothing)
{
    for (const bool isWon : {true, false}) {
        SCOPED_TRACE(isWon);
        PersonnelCounts personnel;
        personnel[PersonnelType::Soldier] = 5;
        Offer(Contract(RivalBattleAttack, 20, personnel));
        ASSERT_TRUE(inPlay);
        EXPECT_TRUE(test::Shows("5 vs 5 Shootout"));
        Assign(Soldiers(5));
        ASSERT_TRUE(Press("Answer0"));
        test::StepSeconds(0.5f);
        ASSERT_EQ(inPlay->NpcAlliesObjects().size(), 5u);
        const int64_t bank = company->Finances()->BankAccountBusiness();
        const engine::Decimal income = company->Finances()->TotalIncome();
        MainPopupController::MissionOrContractFinishedWithResult.Raise(isWon);
        MainPopupController::MissionOrContractFinishedWithResult.Raise(isWon);
        test::StepSeconds(0.5f);
        EXPECT_EQ(company->Finances()->BankAccountBusiness(), bank + (isWon ? 150000 : 0));
        EXPECT_EQ(company->Finances()->TotalIncome(), income + engine::Decimal(isWon ? 150000 : 0));
        EXPECT_TRUE(test::Shows(isWon ? "You have won this battle!" : "You have lost this battle!"));
        inPlay->Dispose();
        inPlay = nullptr;
        if (MainPopupView* view = View())
            view->CloseWindow();
        test::StepFrames();
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
