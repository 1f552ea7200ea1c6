/*
 * Stages an illegal fight in the club and checks its start, its two endings, its blood and its
 * crowd. Tests that need a running fight use Club, which sets the scene mode and the opponent,
 * builds the club, equips the player and steps 2.5 seconds until the fight is on. They then bring
 * about blows by calling RagdollOnOff directly and step time until the result shows. Scene mode
 * and opponent are shared state, and the mode decides whether a blow draws blood, so Club puts the
 * mode back to Main when it ends.
 */
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/figure/figure.h"
#include "engine/scene/world.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/fight_club/fight_club.h"
#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"

#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/combat_mode_manager.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/outlaw/crime_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

int Notoriety(const Ref<MainCharacter>& life)
{
    return life->CharacterCrimeData()->CharacterNotoriety()->Exp();
}

// Joins the entries and their log lines, each ended by a line break. A search text that itself
// ends in a line break then matches only where the line ends, so a longer sentence would not pass
// for it.
std::string StoryOf(const Ref<MainCharacter>& life)
{
    std::string story;
    for (const auto& entry : life->CharacterStorylineLogsData()) {
        story += entry->Text() + "\n";
        for (const auto& line : entry->Logs())
            story += line->Text() + "\n";
    }
    return story;
}

// The order in the constructor matters: the opponent's record is in place before the club is
// built, and the manager and the opponent's agent are looked up only after time has run.
struct Club {
    Ref<MainCharacter> life = GivenLife(22);
    PlayerCharacter* player = nullptr;
    FightClubManager* manager = nullptr;
    CombatAgent* opponent = nullptr;

    Club()
    {
        // The scene is registered with an empty builder, so loading it gives the right scene name
        // and no contents; the club is built by hand below.
        engine::World::RegisterScene("City_FightClub", [] {});
        engine::World::LoadScene("City_FightClub");
        test::StepFrames();
        ActiveSceneMode() = SceneMode::FightClub;
        const auto boxer = PersonAged(30);
        // The result popup and the storyline name the opponent by this title, as in "against
        // Boxer".
        boxer->CharacterOccupationData()->SetOccupationTitle("Boxer");
        FightClubManager::opponentCharacter() = boxer;
        // Starts the life well below full, so that a health of 100 later shows that the fight
        // healed it.
        life->CharacterStatsData()->SetHealth(35);
        Object& spawn = Object::Create("Spawn");
        BuildFightClub(spawn);
        player = &PlayerCharacter::Spawn(nullptr);
        RagdollOnOff::Equip(player->Owner());
        player->Owner().Add<ShootingAIScript>();
        Object::Create("Combat").Add<CombatModeManager>();
        test::StepSeconds(2.5f);
        manager = FightClubManager::Instance();
        opponent = engine::World::FindByName(FightClubManager::OpponentName)->Get<CombatAgent>();
    }
    ~Club() { ActiveSceneMode() = SceneMode::Main; }
};

TEST(FightClub, TheFightStartsHealedAgainstAnOpponentOfADrawnLevelInsideACheeringCrowd)
{
    Club club;
    EXPECT_EQ(club.life->CharacterStatsData()->Health(), 100);
    EXPECT_EQ(club.opponent->behaviour, CombatBehaviour::Aggressive);
    // The level is drawn, so the test can only hold it to the range from 1 to 10.
    EXPECT_THAT(CombatModeManager::Instance()->OpponentLevel(), testing::AllOf(testing::Ge(1), testing::Le(10)));
    EXPECT_TRUE(club.player->Owner().Get<ShootingAIScript>()->IsFistFightEnabled());
    test::StepSeconds(4.5f);
    EXPECT_GE(club.manager->Cheers(), 2);
    // The crowd is dressed when the fight begins, each spectator a man with a look drawn for him.
    std::set<std::string> looks;
    for (const auto& spectator : club.manager->crowdCharacterMales) {
        const engine::Figure& figure = *spectator->Get<NPCCharacter>()->Customization;
        EXPECT_EQ(figure.Body(), engine::BodyType::Male);
        EXPECT_NE(figure.Setup(), engine::FigureSetup::Default(engine::BodyType::Male));
        // The set keeps equal looks once, so its size matches the crowd's only if no two
        // spectators look alike.
        looks.insert(figure.Setup().ToJson());
    }
    EXPECT_EQ(looks.size(), club.manager->crowdCharacterMales.size());
}

// The spectators are plain figures until the club opens: building it gives them nothing.
TEST(FightClub, TheCrowdIsDressedOnlyOnceTheClubOpens)
{
    GivenLife(22);
    FightClubManager::opponentCharacter() = PersonAged(30);
    // No Club is used and no frame is stepped, so the figures are seen just as building leaves
    // them. The manager is found through the spawn object for the same reason.
    Object& spawn = Object::Create("Spawn");
    BuildFightClub(spawn);
    const auto& crowd = spawn.GetInChildren<FightClubManager>()->crowdCharacterMales;
    ASSERT_FALSE(crowd.empty());
    for (const auto& spectator : crowd)
        EXPECT_EQ(spectator->Get<NPCCharacter>()->Customization->Setup(),
                  engine::FigureSetup::Default(engine::BodyType::Male));
}

// A gun that the life holds stays out of the ring: the fight is with fists.
TEST(FightClub, AGunInHandStaysOutOfTheRing)
{
    Club club;
    // The rifle is put in hand after the fight has begun, and the hand manager gets three seconds
    // in which it could bring it into play.
    club.life->CharacterInventoryData()->SetItemInHand(ItemInHandType::RifleM4);
    Object::Create("Hands").Add<EquippedItemInHandManager>();
    test::StepSeconds(3);
    EXPECT_TRUE(club.player->Owner().Get<ShootingAIScript>()->IsFistFightEnabled());
}

TEST(FightClub, AKnockOutWinsOnceAndIsRewardedOnce)
{
    Club club;
    const int before = Notoriety(club.life);
    club.opponent->currentHealth = 0;
    auto& ragdoll = *club.opponent->Owner().Get<RagdollOnOff>();
    // The second blow lands on an opponent who is already dead and must not count as another win.
    // The call to ShowFailPopup further down must not turn the win into a loss either.
    ragdoll.DamageAI();
    ragdoll.DamageAI();
    EXPECT_TRUE(club.opponent->isDead);
    EXPECT_TRUE(club.manager->HasEnded());
    club.manager->ShowFailPopup();
    // The knock-out plays in slow motion, and the result follows three seconds of game time later.
    EXPECT_TRUE(ragdoll.IsSlowMotion());
    test::StepSeconds(5);
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
    EXPECT_TRUE(test::Shows("You Win!"));
    const int after = Notoriety(club.life);
    // One win adds between 10 and 20, so the gain is checked as a range.
    EXPECT_THAT(after - before, testing::AllOf(testing::Ge(10), testing::Le(20)));
    EXPECT_THAT(StoryOf(club.life), testing::HasSubstr("I have won an illegal fight against Boxer.\n"));
}

// In the ring a blow draws blood where it lands, and the player bleeds from the face; the blood goes with the one
// who bleeds and is gone three seconds later. A blow in town draws none.
TEST(FightClub, ABlowInTheRingDrawsBloodForThreeSeconds)
{
    // Looks for one descendant under each of the three names, so a body gives at most three
    // results and an empty list means that it does not bleed.
    const auto bloodOn = [](const Object& body) {
        std::vector<Object*> found;
        for (const char* name : {"BloodSpurt", "BloodSpray", "PlayersBlood"})
            if (Object* blood = body.FindDescendant(name))
                found.push_back(blood);
        return found;
    };
    {
        Club club;
        Object& opponent = club.opponent->Owner();
        opponent.Get<RagdollOnOff>()->DamageAI();
        const auto drawn = bloodOn(opponent);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn.front()->Parent(), &opponent);
        // A handle reads as false once its object is gone, whereas the raw pointer in the list
        // would be left dangling after the blood is removed.
        const Handle<Object> opponentsBlood = *drawn.front();
        Object& player = club.player->Owner();
        player.Get<RagdollOnOff>()->AddDamageToMainPlayer(10);
        ASSERT_EQ(bloodOn(player).size(), 1u);
        const Handle<Object> playersBlood = *bloodOn(player).front();
        EXPECT_EQ(playersBlood->Parent(), &player);
        // The height of 1.5 above the player's position is what places the blood at his face.
        EXPECT_NEAR(playersBlood->Position().y - player.Position().y, 1.5f, 0.01f);
        // Both blows fell at the same moment, so 2.8 and then 3.2 seconds lie just before and just
        // after the blood's three seconds.
        test::StepSeconds(2.8f);
        EXPECT_TRUE(opponentsBlood && playersBlood);
        test::StepSeconds(0.4f);
        EXPECT_FALSE(opponentsBlood);
        EXPECT_FALSE(playersBlood);
    }
    ActiveSceneMode() = SceneMode::Main;
    // A new life and a new player are used in town, so blood from the ring cannot be mistaken for
    // theirs.
    GivenLife(22);
    auto& passerBy = PlayerCharacter::Spawn(nullptr);
    RagdollOnOff::Equip(passerBy.Owner());
    passerBy.Owner().Get<RagdollOnOff>()->AddDamageToMainPlayer(10);
    EXPECT_TRUE(bloodOn(passerBy.Owner()).empty());
}

TEST(FightClub, FallingToNothingLosesTheFightWithoutDying)
{
    Club club;
    club.life->CharacterStatsData()->SetHealth(5);
    // A blow of 40 against a health of 5 would leave less than nothing, yet in the ring this loses
    // the fight and the life goes on.
    club.player->Owner().Get<RagdollOnOff>()->AddDamageToMainPlayer(40);
    test::StepSeconds(6);
    EXPECT_TRUE(club.life->IsAlive());
    EXPECT_TRUE(test::Shows("You Lost!"));
    EXPECT_TRUE(test::Shows("You have lost an illegal fight against Boxer!"));
    EXPECT_EQ(club.opponent->behaviour, CombatBehaviour::Passive);
}

// The crowd's cheers go to every animator of a man's or a woman's rig; a rig of no such gender is left alone.
TEST(FightClub, ARigsAnimatorsTakeATriggerOrAFlagOnlyForAManOrAWoman)
{
    Club club;
    Object& rig = *club.manager->crowdCharacterMales.front();
    const auto angry = [&] { return rig.GetInChildren<engine::Animator>()->GetBool("BOOL_ANGRY"); };
    using Condition = FightClubManager::AnimationCondType;
    // The cast makes a value that is neither Male nor Female, and the flag must stay unset.
    FightClubManager::GetAnimatorsAndSetAnimation(rig, static_cast<GenderType>(2), "BOOL_ANGRY", Condition::Bool);
    EXPECT_FALSE(angry());
    // The rig is a man's, and Female still sets the flag: the gender passed in is not compared
    // with the figure's own body.
    FightClubManager::GetAnimatorsAndSetAnimation(rig, GenderType::Female, "BOOL_ANGRY", Condition::Bool);
    EXPECT_TRUE(angry());
    FightClubManager::GetAnimatorsAndSetAnimation(rig, GenderType::Male, "TRIGGER_CHEERING", Condition::Trigger);
    // A trigger shows in the animator's transition, so after a short step the next state is read
    // and only has to contain "Cheer".
    test::StepSeconds(0.2f);
    EXPECT_NE(rig.GetInChildren<engine::Animator>()->NextState().name.find("Cheer"), std::string_view::npos)
        << rig.GetInChildren<engine::Animator>()->NextState().name;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
