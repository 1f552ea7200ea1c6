#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "tests/scripts/warlord/missions/mission_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum PMCActiveMissionType;

// The kinds that the board never offers still open their own start popups; the stage builds no set for them.
TEST_F(MissionTest, EachKindWithoutASetOpensItsOwnStartPopupAndNothingIsStaged)
{
    struct Case {
        PMCActiveMissionType type;
        const char* theme;
        const char* title;
        const char* line;
    };
    const char* const doctor = "A local doctor has been taken hostage by enemy forces.";
    const char* const rescue = "Hostage Rescue";
    const char* const active = "Active Mission";
    for (const Case& kind :
         {Case{Sabotage, rescue, "Captured Doctor", "Personnel (1-2), Tank (1)"},
          Case{Defense, active, "Defense", "Defend the outpost"}, Case{Escort, active, "Escort", "Secure your caravan"},
          Case{HelicopterExtraction, rescue, "Captured Doctor", doctor},
          Case{Reconnaissance, rescue, "Captured Doctor", doctor}}) {
        SCOPED_TRACE(engine::NameOf(kind.type));
        Offer(Contract(kind.type, 45));
        ASSERT_TRUE(View());
        EXPECT_TRUE(test::Shows(kind.theme));
        EXPECT_FALSE(test::Shows(kind.theme == rescue ? active : rescue));
        EXPECT_TRUE(test::Shows(kind.title));
        EXPECT_TRUE(test::Shows(kind.line));
        EXPECT_FALSE(inPlay) << "no mission is made on the stage";
        EXPECT_FALSE(studio->IsShowingScene());
        ASSERT_TRUE(Press("Answer1"));
        offer->Dispose();
        test::StepFrames();
    }
    // The sabotage's reward line is the amount alone.
    Offer(Contract(Sabotage, 45));
    EXPECT_TRUE(test::Shows("$150,000"));
    EXPECT_FALSE(test::Shows("+$150,000"));
}

// The sabotage is played on the hostage outpost, the set closest to what it asks for.
class SabotageTest : public MissionTest {
protected:
    void SetUp() override
    {
        MissionTest::SetUp();
        Offer(Contract(HostageRescue, 20));
        ASSERT_TRUE(inPlay);
        const WarlordMissionStage outpost = inPlay->Stage();
        inPlay->Dispose();
        contract = Contract(Sabotage, 20);
        sabotage = New<ActiveMissionSabotage>(contract, outpost);
        inPlay = sabotage;
        Assign(Soldiers(2));
    }

    bool Showing(const char* text) const { return test::Shows(text); }

    Ref<PMCMissionOrContract> contract;
    Ref<ActiveMissionSabotage> sabotage;
};

TEST_F(SabotageTest, SneakCrouchAndOpenTheCageThenTheCaptiveFollowsOutAndTheContractIsWon)
{
    const int64_t account = company->Finances()->BankAccountBusiness();
    sabotage->SetupAndStartScenario();
    EXPECT_EQ(sabotage->DeployedUnits.size(), 2u);
    EXPECT_EQ(sabotage->NpcAlliesObjects().size(), 2u);
    EXPECT_EQ(sabotage->skillOfMissionNPC, 60);
    test::StepSeconds(3.2f);
    EXPECT_TRUE(Showing("You encounter an enemy outpost."));

    const std::pair<const char*, const char*> steps[] = {
        {"Sneak", "You attempt to sneak in unnoticed..."},
        {"Crouch", "You successfully crouched in undetected..."},
    };
    for (const auto& [choice, next] : steps) {
        SCOPED_TRACE(choice);
        ASSERT_TRUE(test::TapText(choice));
        test::StepSeconds(2.5f);
        EXPECT_FALSE(Showing(next)) << "the next step waits its 3 s";
        test::StepSeconds(0.7f);
        EXPECT_TRUE(Showing(next));
    }
    ASSERT_TRUE(test::TapText("Try Open Cage"));
    for (int second = 0; second < 40 && contract->Status() != PMCContractStatus::Completed; ++second)
        test::StepSeconds(1);
    EXPECT_EQ(contract->Status(), PMCContractStatus::Completed);
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), account + contract->RewardValue());
}

TEST_F(SabotageTest, SneakingPutsTheRifleAwayAndTheCameraOnTheSoldiersHead)
{
    sabotage->SetupAndStartScenario();
    test::StepSeconds(3.2f);
    ASSERT_FALSE(sabotage->NpcAlliesObjects().empty());
    NPCCharacter* soldier = sabotage->NpcAlliesObjects().front()->Get<NPCCharacter>();
    ASSERT_TRUE(soldier && soldier->CharacterObject);
    engine::Object* hand = soldier->CharacterObject->FindDescendant("RightHandHolder");
    ASSERT_TRUE(hand && !hand->Children().empty()) << "the soldier holds a rifle before the first step";
    ASSERT_TRUE(hand->Children().front()->IsActive());

    ASSERT_TRUE(test::TapText("Sneak"));
    for (engine::Object* item : hand->Children())
        EXPECT_FALSE(item->IsActive());
    const engine::Object* followed = ActionStudio::Instance()->GetFollowCamera().target.Get();
    ASSERT_NE(followed, nullptr);
    EXPECT_EQ(followed->Name(), "Head");
}

TEST_F(SabotageTest, TheLeadingStepsShowTheStepInPlayThreeSecondsLaterAndTheEndingOnesSettle)
{
    using Step = void (ActiveMissionSabotage::*)();
    for (const Step step :
         {&ActiveMissionSabotage::ScenarioConsequence1_2_0, &ActiveMissionSabotage::ScenarioConsequence2_1_1,
          &ActiveMissionSabotage::ScenarioConsequence2_1_2, &ActiveMissionSabotage::ScenarioConsequence2_2_0,
          &ActiveMissionSabotage::ScenarioConsequence3_1_1, &ActiveMissionSabotage::ScenarioConsequence3_1_2,
          &ActiveMissionSabotage::ScenarioConsequence3_2_0}) {
        const Ref<MainPopup> popup = View()->GetMainPopupData();
        popup->SetMainText("Waiting.");
        (sabotage.Get()->*step)();
        test::StepSeconds(2.8f);
        EXPECT_EQ(popup->MainText(), "Waiting.");
        test::StepSeconds(0.4f);
        EXPECT_EQ(popup->MainText(), "You encounter an enemy outpost.");
        EXPECT_NE(contract->Status(), PMCContractStatus::Completed);
    }
    for (const Step step :
         {&ActiveMissionSabotage::ScenarioConsequence1_2_1, &ActiveMissionSabotage::ScenarioConsequence1_2_2,
          &ActiveMissionSabotage::ScenarioConsequence2_2_1, &ActiveMissionSabotage::ScenarioConsequence2_2_2,
          &ActiveMissionSabotage::ScenarioConsequence3_2_1, &ActiveMissionSabotage::ScenarioConsequence3_2_2}) {
        const auto job = Contract(Sabotage, 20);
        sabotage->SetMissionOrContract(job);
        (sabotage.Get()->*step)();
        EXPECT_EQ(job->Status(), PMCContractStatus::Completed);
    }
    const auto lost = Contract(Sabotage, 20);
    sabotage->SetMissionOrContract(lost);
    sabotage->Test();
    EXPECT_EQ(lost->Status(), PMCContractStatus::Failed);
}

TEST_F(SabotageTest, TheFirstSetUpPlacesTheUnitsItHoldsAndLeavesTheDeployedOnesAlone)
{
    sabotage->SpawnMissionNPCs_ContractHostageRescue1();
    EXPECT_EQ(sabotage->UnitsInUse().size(), 2u);
    EXPECT_TRUE(sabotage->DeployedUnits.empty());
    EXPECT_EQ(sabotage->NpcAlliesObjects().size(), 2u);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
