#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/fight_manager.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/popups/life_events/fight_scenario.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/stage/action_studio.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

class FightPopup : public PopupTest {
protected:
    void OpenStage()
    {
        studio = &ActionStudio::AddTo(engine::Object::Create("Services"));
        test::StepFrames();
    }

    static Ref<TovrennaCharacter> Challenge()
    {
        const auto rival = Named(PersonAged(25, GenderType::Male), "Sam");
        rival->CharacterStatsData()->SetHealth(30);
        FightScenario().ShowPopupDataFight(rival);
        MainPopupController().SetupControllerAndSpawnView();
        test::StepSeconds(0.5f);
        return rival;
    }

    static const MainPopupView* Popup() { return engine::World::Find<MainPopupView>(); }

    static bool StepUntil(float seconds, const std::function<bool()>& isDone)
    {
        for (int frame = 0; frame < seconds * 60 && !isDone(); ++frame)
            test::StepFrames();
        return isDone();
    }

    ActionStudio* studio = nullptr;
};

// The first two answers turn the popup into the fight, which holds the queue back until its result has been read.
TEST_F(FightPopup, TheFightPlaysOutInThePopupAndItsResultFollows)
{
    OpenStage();
    player->CharacterStatsData()->SetHealth(100);
    player->CharacterStatsData()->SetKarma(100);
    const auto rival = Challenge();
    QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create({.title = "Later", .text = "Another day."}, {{"Fine"}}));
    ASSERT_TRUE(studio->IsShowingScene());
    EXPECT_TRUE(test::Shows(rival->FullName()));
    // The opponent offers itself to the player within reach, as the fight needs.
    const NPCCharacter* opponent = studio->GetNPCCharacter();
    ASSERT_TRUE(opponent);
    EXPECT_TRUE(opponent->Owner().GetInChildren<InteractionObject>()->IsInteractingActive());
    EXPECT_TRUE(Press("Answer1"));

    ASSERT_TRUE(Popup());
    EXPECT_THAT(Popup()->StoryLogLines(), testing::ElementsAre("- Starting fight -"));
    EXPECT_FALSE(test::Shows("Run away"));
    // The fight's layout keeps the stage and the log under the title, without the header's theme line.
    EXPECT_FALSE(test::Shows(rival->FullName()));
    EXPECT_TRUE(StepUntil(40, [] { return Popup()->StoryLogLines().size() > 2; }));
    EXPECT_THAT(Popup()->StoryLogLines()[1], testing::MatchesRegex("(Sam|Tom) is hit by [0-9]+"));
    EXPECT_FALSE(test::Shows("Another day."));

    EXPECT_TRUE(StepUntil(90, [] { return !Popup(); }));
    EXPECT_EQ(Popup(), nullptr);
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("You have won the fight."));
    EXPECT_FALSE(studio->IsShowingScene());
    EXPECT_FALSE(test::Shows("Another day."));
    EXPECT_EQ(Queue().size(), 1u);
    EXPECT_TRUE(Press("Ok"));
}

TEST_F(FightPopup, RunningAwayClosesThePopupAndClearsTheStage)
{
    OpenStage();
    Challenge();
    int ends = 0;
    const engine::Lifetime listening;
    FightManager::FightFinished.Subscribe(listening, [&] { ++ends; });
    EXPECT_TRUE(Press("Answer2"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(studio->IsShowingScene());
    test::StepSeconds(5);
    EXPECT_TRUE(IsScreenClear());
}

// Nothing is left waiting for a fight that cannot be fought.
TEST_F(FightPopup, WithoutAStageTheAnswerIsAllThereIs)
{
    const auto rival = Challenge();
    EXPECT_TRUE(Press("Answer0"));
    EXPECT_FALSE(Popup());
    EXPECT_LT(rival->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 50);
}

// Whichever side falls, the fight's popup goes three seconds later, whether or not a fight's scene ends it first.
TEST_F(FightPopup, AKnockOutOrAFallClosesThePopupThreeSecondsLater)
{
    for (const auto& fall : {std::function<void()>([] { NpcBaseCharacterState::OnPlayerKilledNPC.Raise(); }),
                             std::function<void()>([] { PlayerBaseCharacterState::OnPlayerIsDead.Raise(); })}) {
        Challenge();
        ASSERT_TRUE(Popup());
        fall();
        test::StepSeconds(2.8f);
        EXPECT_TRUE(Popup());
        test::StepSeconds(0.4f);
        EXPECT_FALSE(Popup());
        QueuesDispatcher::ClearMainPopupQueue();
        test::StepFrames(2);
    }
}

// Above three answers the picture gives up height, so that the rings and their names are in sight without scrolling;
// on the smallest screen the picture is as short as it goes.
TEST_F(FightPopup, TheChallengeKeepsItsRingsInSightAboveItsAnswers)
{
    OpenStage();
    Challenge();
    // One of the longer challenges, as a player met it.
    Popup()
        ->Find("MainText")
        .SetText("You are being challenged to fight with your classmate, James Perez.\n\nYour "
                 "classmate, James drew a line on the ground with his heel and dared you to "
                 "cross it.");
    const auto bottom = [](const engine::ScreenRect& rect) { return rect.y + rect.height; };
    for (const auto& [width, height] : {std::pair(390, 844), std::pair(430, 932)}) {
        SCOPED_TRACE(height);
        engine::Inspector::Resize(width, height);
        test::StepFrames(2);
        ASSERT_TRUE(Popup()->Find("Stage").IsVisible());
        EXPECT_LE(bottom(Popup()->Find("Rings").Rect()), bottom(Popup()->Find("Body").Rect()) + 0.5f);
    }
    engine::Inspector::Resize(360, 640);
    test::StepFrames(2);
    EXPECT_EQ(Popup()->Find("Stage").Rect().height, 84) << "the smallest phone keeps the least of the picture";
    engine::Inspector::Resize(390, 844);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
