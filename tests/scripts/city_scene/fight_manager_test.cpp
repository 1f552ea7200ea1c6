/*
 * Drives staged fights between the player and one opponent through the fight manager and checks
 * what each leaves behind: popups, story lines, recorded outcomes and changed stats. The fixture
 * builds the scene anew through Stage, counts the manager's finish event, and reads the story,
 * popup queue and action record back for the assertions. Some tests let the fight play out, while
 * others raise the knock-out events directly and then step time past the delayed closing. A last
 * test needs no scene and samples the opponent level helper against a table of ranges.
 */
#include "engine/core/log.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/fight_manager.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/scripts/city_scene/scene_fixture.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Vec3;
using test::StepSeconds;

// Stage has to run before a test uses the pointers here, and a table-driven test calls it once per
// row, which replaces all three and sets the finish count back to zero.
class Fights : public SceneCharacters {
protected:
    // The stage of a fight popup, as the studio builds it: both sides listen for the other's blows.
    void Stage(int opponentAge = 30)
    {
        OpenScene();
        player = &Player();
        npc = &Person({2.5f, 0, 0});
        npc->CharacterData->CharacterPersonalData()->SetAge(opponentAge);
        // The receivers are crossed: the player's machine gets the opponent's animation events and
        // the opponent's machine gets the player's. Wired to its own receiver, a fighter would
        // hear its own blows and not the other's.
        player->Machine().RefreshSubEvents(*npc->OpponentsAnimationEventReceiver);
        npc->Machine().RefreshSubEvents(*player->OpponentsAnimationEventReceiver);
        manager = &engine::Object::Create("FightManager").Add<FightManager>();
        manager->ShowFightScene(npc->CharacterData);
        finishes = 0;
        // Renewed before subscribing because Stage can run several times in one test; a
        // subscription left over from an earlier row would count the same finish twice.
        listening.Renew();
        FightManager::FightFinished.Subscribe(listening, [this] { ++finishes; });
        test::StepFrames();
    }

    // Flattens the story in order, each entry's text followed by its own log lines. The last
    // element is therefore the newest entry's last log line, or the entry's text if it has no
    // logs.
    static std::vector<std::string> Story()
    {
        std::vector<std::string> lines;
        for (const auto& entry : CharacterService::GET_MainCharacterData()->CharacterStorylineLogsData()) {
            lines.push_back(entry->Text());
            for (const auto& line : entry->Logs())
                lines.push_back(line->Text());
        }
        return lines;
    }

    static std::vector<std::string> QueuedTitles()
    {
        std::vector<std::string> titles;
        for (const auto& popup : QueuesDispatcher::GetMainPopupQueue())
            titles.push_back(popup->MainTitle());
        return titles;
    }

    // The lookup uses the player's age at the time of the call, so a test must ask before that age
    // changes.
    static bool Recorded(InteractionOutcomeType outcome, const TovrennaCharacter& opponent)
    {
        const auto player = CharacterService::GET_MainCharacterData();
        return player->CharacterActionsDoneData()->CheckSpecificActionDone(InteractionType::NPC_Fight, outcome,
                                                                           opponent.IdentityString(), player->Age());
    }

    PlayerCharacter* player = nullptr;
    NPCCharacter* npc = nullptr;
    FightManager* manager = nullptr;
    int finishes = 0;
    engine::Lifetime listening;
};

TEST_F(Fights, AFightIsWonOrLostAndWrittenIntoTheLife)
{
    // The second and third rows both pit a player with health 4 against an opponent with 100; only
    // the top fighter flag differs, and it alone turns the loss into a win. The first row wins on
    // health, 100 against 30.
    const struct {
        double playerHealth;
        bool isTopFighter, isWon;
    } Cases[] = {{100, false, true}, {4, false, false}, {4, true, true}};
    for (const auto& fight : Cases) {
        Stage();
        const auto me = CharacterService::GET_MainCharacterData();
        const auto opponent = npc->CharacterData;
        me->CharacterStatsData()->SetHealth(fight.playerHealth);
        me->CharacterStatsData()->SetAthleticism(50);
        // High karma keeps the opponent from reporting the fight, so the win or loss line stays
        // the last one in the story.
        me->CharacterStatsData()->SetKarma(100);
        opponent->CharacterStatsData()->SetHealth(fight.isWon && !fight.isTopFighter ? 30 : 100);
        opponent->CharacterStatsData()->SetAthleticism(50);
        manager->AttackNPC(fight.isTopFighter);
        ASSERT_TRUE(StepUntil(120, [&] { return manager->IsFightFinished(); }));

        // The end comes in two steps. At 1.5 seconds the victory animation and the speech bubble
        // show but the finish event has not been raised; by 3.5 seconds it has, once, and the
        // manager no longer reports a finished fight.
        StepSeconds(1.5f);
        SceneCharacter& winner = fight.isWon ? static_cast<SceneCharacter&>(*player) : *npc;
        EXPECT_THAT(Playing(winner), testing::StartsWith("Fight Victory"));
        EXPECT_EQ(player->SpeechBubble().Shows().text, fight.isWon ? "WIN" : "FAIL");
        EXPECT_EQ(finishes, 0);

        StepSeconds(2);
        EXPECT_EQ(finishes, 1);
        EXPECT_FALSE(manager->IsFightFinished());
        EXPECT_TRUE(test::Shows(fight.isWon ? "You have won the fight." : "You have lost the fight."));
        EXPECT_EQ(Story().back(), fight.isWon ? "I have won the fight." : "I have lost the fight.");
        EXPECT_TRUE(
            Recorded(fight.isWon ? InteractionOutcomeType::FightWon : InteractionOutcomeType::FightLost, *opponent));
        // A player who entered with health 4 must still leave with at least 10, so closing the
        // fight has to lift low health as well as limit the damage.
        EXPECT_GE(me->CharacterStatsData()->Health(), 10);
        EXPECT_GE(opponent->CharacterStatsData()->Health(), 10);
        const double gain = me->CharacterStatsData()->Athleticism() - 50;
        // The sign is flipped for a loss so one range serves both: athleticism falling from 50 to
        // 48 gives a gain of -2, checked as 2.
        EXPECT_THAT(fight.isWon ? gain : -gain, testing::AllOf(testing::Ge(1), testing::Le(3)));
        EXPECT_EQ(opponent->CharacterStatsData()->Athleticism() < 50, fight.isWon);
        QueuesDispatcher::ClearMainPopupQueue();
    }
}

TEST_F(Fights, RunningAwayEndsTheSceneAtOnceWithNothingWritten)
{
    Stage();
    const size_t storyBefore = Story().size();
    MainPopupController::OnMainButtonClicked.Raise();
    // Checked before any time is stepped, so the finish must come from within the button event
    // itself. The five seconds after it outlast the delayed closing of a normal fight and would
    // reveal a second finish.
    EXPECT_EQ(finishes, 1);
    StepSeconds(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Story().size(), storyBefore);
    EXPECT_FALSE(Recorded(InteractionOutcomeType::FightWon, *npc->CharacterData));
    EXPECT_FALSE(Recorded(InteractionOutcomeType::FightLost, *npc->CharacterData));
}

TEST_F(Fights, OnlyTheFirstOfTwoKnockOutsCounts)
{
    Stage();
    // Both knock-outs are raised with no frame between them, so the manager must ignore the second
    // by its own state rather than by timing.
    NpcBaseCharacterState::OnPlayerKilledNPC.Raise();
    PlayerBaseCharacterState::OnPlayerIsDead.Raise();
    StepSeconds(3.5f);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Recorded(InteractionOutcomeType::FightWon, *npc->CharacterData));
    EXPECT_FALSE(Recorded(InteractionOutcomeType::FightLost, *npc->CharacterData));
    EXPECT_EQ(std::ranges::count(Story(), "I have won the fight."), 1);
}

TEST_F(Fights, NoAttackWithoutAnOpponentOrOnOneWhoIsDown)
{
    Stage();
    npc->MakeDead();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    manager->AttackNPC(false);
    // The sink holds a reference to the local list, so it is removed as soon as the attack has
    // been logged.
    engine::SetLogSink(nullptr);
    test::StepFrames();
    EXPECT_EQ(player->Machine().State(), PlayerStateType::Idle);
    EXPECT_THAT(lines, testing::Contains("Current opponent's State name: NpcDeadCharacterState"));

    npc->Owner().Destroy();
    player->Machine().Interacter->ResetSetup();
    test::StepFrames();
    // Passing true makes the flag check below meaningful: it stays false only if the attack is
    // refused before the choice is stored.
    manager->AttackNPC(true);
    EXPECT_FALSE(player->Machine().IsTopFighterChosen);
    EXPECT_EQ(player->Machine().State(), PlayerStateType::Idle);
}

// Starting the fight only sends the player to aim: the weapon in hand stays what it was.
TEST_F(Fights, StartingAFightKeepsTheWeaponInHand)
{
    Stage();
    const auto kick = WeaponConfig::Load(Weapons::Kick);
    player->Machine().WeaponConfigCurrent = kick;
    manager->AttackNPC(false);
    EXPECT_EQ(player->Machine().State(), PlayerStateType::Aiming);
    EXPECT_EQ(player->Machine().WeaponConfigCurrent, kick);
}

// An unkind, dishonest opponent tells on the player: an adult to the police, a classmate to the school. Good karma
// keeps even them quiet.
TEST_F(Fights, AnOpponentMayReportTheFight)
{
    // The first and third rows differ only in the player's karma, 0 against 100, which isolates
    // karma as the reason for silence. Titles are compared in order, so the police report must be
    // queued ahead of the arrest.
    const struct {
        int playerAge, opponentAge;
        bool isClassmate;
        double opponentVirtue, playerKarma;
        std::vector<std::string> queued;
    } Cases[] = {{30, 30, false, 0, 0, {"Reported To Police", "You're Under Arrest"}},
                 {15, 15, true, 0, 0, {"Reported To School"}},
                 {30, 30, false, 0, 100, {}}};
    for (const auto& fight : Cases) {
        Stage(fight.opponentAge);
        const auto me = CharacterService::GET_MainCharacterData();
        me->CharacterPersonalData()->SetAge(fight.playerAge);
        me->CharacterStatsData()->SetKarma(fight.playerKarma);
        me->CharacterOccupationData()->SetIsEducationActive(fight.isClassmate);
        const auto opponent = npc->CharacterData;
        if (fight.isClassmate)
            opponent->CharacterRelationshipsData()->SetRelationType(RelationshipType::Classmate);
        opponent->CharacterStatsData()->SetKindness(fight.opponentVirtue);
        opponent->CharacterStatsData()->SetIntegrity(fight.opponentVirtue);
        // Emptied after staging so that only popups queued by the fight's outcome are compared.
        QueuesDispatcher::ClearMainPopupQueue();

        NpcBaseCharacterState::OnPlayerKilledNPC.Raise();
        StepSeconds(3.5f);
        std::vector<std::string> titles = QueuedTitles();
        EXPECT_THAT(titles, testing::ElementsAreArray(fight.queued)) << fight.playerAge;
        EXPECT_EQ(std::ranges::count_if(Story(),
                                        [](const std::string& line) { return line.find("reported me") != line.npos; }),
                  fight.queued.empty() ? 0 : 1);
        QueuesDispatcher::ClearMainPopupQueue();
    }
}

TEST(FightClubOpponents, EachLevelDrawsWithinItsRow)
{
    // Levels 0 and 11 lie outside the levels with rows of their own and must share one fallback
    // range. At level 10 the speed and distance bounds are all 0, so those values are exact.
    const struct {
        int level;
        int fastest, slowest;
        float nearest, farthest;
        int leastDamage, mostDamage;
    } Rows[] = {{1, 6, 8, 3, 6, 1, 9},
                {7, 0, 2, 1.5f, 2, 10, 29},
                {10, 0, 0, 0, 0, 30, 59},
                {0, 2, 4, 2.5f, 2.5f, 10, 39},
                {11, 2, 4, 2.5f, 2.5f, 10, 39}};
    const FightClubOpponentsLevelHelper helper;
    // Each level is sampled 50 times because the helper may return a different value on each call.
    for (const auto& row : Rows)
        for (int draw = 0; draw < 50; ++draw) {
            EXPECT_THAT(helper.GetMinMeleeAttackSpeed(row.level),
                        testing::AllOf(testing::Ge(row.fastest), testing::Le(row.slowest)));
            EXPECT_THAT(helper.GetMaxMeleeAttackSpeed(row.level),
                        testing::AllOf(testing::Ge(row.fastest), testing::Le(row.slowest)));
            EXPECT_THAT(helper.GetForceWalkDistance(row.level),
                        testing::AllOf(testing::Ge(row.nearest), testing::Le(row.farthest)));
            // Both values are kept so that all three checks see the same pair. Since the lower is
            // strictly below the upper, one bound on each is enough: at level 1 a pair such as 3
            // and 7 lies wholly within 1 to 9.
            const int least = helper.GetMinMeleeDamage(row.level);
            const int most = helper.GetMaxMeleeDamage(row.level);
            EXPECT_THAT(least, testing::Ge(row.leastDamage));
            EXPECT_THAT(most, testing::Le(row.mostDamage));
            EXPECT_LT(least, most) << row.level;
        }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
