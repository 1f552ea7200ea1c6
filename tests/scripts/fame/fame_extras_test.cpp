/*
 * Checks the side systems of fame by their exact rules: people around the star, security, losses,
 * relationships, milestones, perks and rival moves, all of which meet in one popularity value. The
 * fixture captures the engine's log and starts popularity at 50, and the tests read their results
 * from popularity, from the objects' fields and from the log lines. Several systems are
 * singletons, so a list or flag set in one step is still there in the next, and tests that count
 * entries fill or clear the list first. Where a result is drawn at random, a range or a long run
 * of draws is checked instead of one value.
 */
#include "engine/core/log.h"
#include "scripts/character/records/main_character.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/system/fame_extras.h"
#include "scripts/fame/system/fame_system.h"
#include "tests/support/people.h"

#include <gmock/gmock.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Type = SocialMediaRelationship::RelationshipType;
using State = SocialMediaRelationship::RelationshipState;

class FameExtras : public testing::Test {
protected:
    void SetUp() override
    {
        // The sink copies each line into a string, because a string_view does not own the text it
        // points to.
        engine::SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
        // A start of 50 leaves room both ways, so the small gains and losses below are not hidden
        // by the bounds at 0 and 100.
        FameSystem::Instance().SetPopularity(50);
    }
    void TearDown() override
    {
        // The sink from SetUp holds this fixture's address. Without a replacement, a line logged
        // after the fixture is gone would be written into a destroyed vector.
        engine::SetLogSink([](std::string_view) {});
    }

    static float Popularity() { return FameSystem::Instance().Popularity(); }

    // Log lines in the order they came. Tests clear it before an exact comparison, as lines from
    // earlier steps would otherwise count too.
    std::vector<std::string> lines;
};

TEST_F(FameExtras, AStalkerGrowsBolderUntilTheLeakAndOnlyByTheirOwnName)
{
    auto& people = FameNPCSystem::Instance();
    // Assigning the whole list drops whoever was there and fixes the positions: index 0 is the
    // stalker and index 1 the fan.
    people.ActiveNPCs = {{"Mystery_7", NPCRole::Stalker, 7}, {"Fan_1234", NPCRole::Fan, 2}};
    people.AddStalkerBacklash("Mystery_7");
    EXPECT_EQ(people.ActiveNPCs[0].Intensity, 9);
    people.AddStalkerBacklash("Mystery_7");
    // Each backlash adds 2 and the sum stops at 10: 7 becomes 9, then 9 + 2 = 11 is cut to 10.
    EXPECT_EQ(people.ActiveNPCs[0].Intensity, 10);

    lines.clear();
    people.AddStalkerBacklash("Fan_1234");
    // The name is in the list, but it belongs to a fan, so the search finds no stalker. The
    // escalation is logged before the search, which is why both lines appear.
    EXPECT_THAT(lines, ElementsAre("🚨 Stalker 'Fan_1234' backlash escalates!",
                                   "⚠️ Stalker 'Fan_1234' not found in NPC list."));
    EXPECT_EQ(people.ActiveNPCs[1].Intensity, 2);
}

TEST_F(FameExtras, PeopleSayWhatTheyDoAndABoldStalkerThreatens)
{
    CelebrityNPC fan("Fan_1000", NPCRole::Fan, 2);
    fan.Retire();
    fan.Interact();
    // A retired person says nothing. The empty log also shows that neither SetUp nor Retire has
    // logged a line.
    EXPECT_TRUE(lines.empty());

    CelebrityNPC(("Mystery_1"), NPCRole::Stalker, 7).Interact();
    EXPECT_EQ(lines.size(), 1u);
    CelebrityNPC(("Mystery_2"), NPCRole::Stalker, 8).Interact();
    // Intensity 7 gives one line and intensity 8 gives two, so the total is 3 and the threat, at
    // index 2, is the last.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "🚨 Mystery_2 may leak personal info... take action?");

    FameNPCSystem::Instance().AddRival("@CloutKing101");
    // The new rival is appended, so back() finds it whoever else is in the list. Its intensity is
    // only known to lie within 3 to 7.
    EXPECT_GE(FameNPCSystem::Instance().ActiveNPCs.back().Intensity, 3);
    EXPECT_LE(FameNPCSystem::Instance().ActiveNPCs.back().Intensity, 7);
}

TEST_F(FameExtras, SecurityIsHighFromFive)
{
    auto& security = FameSecuritySystem::Instance();
    security.IncreaseSecurity(4);
    EXPECT_FALSE(security.IsHighSecurity());
    // 4 is still below the limit and 4 + 1 = 5 reaches it. The level in the log line counts from a
    // start of 0.
    security.IncreaseSecurity(1);
    EXPECT_TRUE(security.IsHighSecurity());
    EXPECT_EQ(lines.back(), "🔐 Security increased to Level 5");
}

TEST_F(FameExtras, LossesAndIncidentsActOnce)
{
    FameDecayEvent decay("Old Tweets", "Someone dug them up", 12);
    decay.Trigger();
    decay.Trigger();
    // Only the first trigger counts: 50 - 12 = 38, where a second loss would leave 26.
    EXPECT_EQ(Popularity(), 38);

    const auto account = New<SocialMediaPlatform>();
    SocialMediaFameScandal scandal("Controversial Post Backlash", "Outrage", 8, 0.1f);
    scandal.Resolve(*account);
    scandal.Resolve(*account);
    // The scandal goes on from 38 and also acts once: 38 - 8 = 30. The share 0.1 is logged as 10%.
    EXPECT_EQ(Popularity(), 30);
    EXPECT_THAT(lines.back(), HasSubstr("Lost 8 fame, 10% reputation"));

    StalkerEvent incident("Mystery_9", 9);
    incident.Resolve(StalkerAction::HireSecurity);
    incident.Resolve(StalkerAction::HireSecurity);
    // Hiring security at intensity 9 costs 4.5 popularity, 30 - 4.5 = 25.5. The second call
    // neither takes more nor raises the security level past 1.
    EXPECT_FLOAT_EQ(Popularity(), 25.5f);
    EXPECT_EQ(FameSecuritySystem::Instance().SecurityLevel, 1);
    EXPECT_EQ(lines.back(), "🧠 Stalker 'Mystery_9' resolved via HireSecurity");
}

TEST_F(FameExtras, GoingPublicTagsEveryAccount)
{
    // The event is handed no account, so it has to reach them through this player's own data.
    const auto player = PlayerAged(25);
    player->SetCharacterSocialMediaData(New<SocialMediaData>());
    for (int count = 0; count < 2; ++count)
        player->CharacterSocialMediaData()->SocialMediaPlatforms().push_back(New<SocialMediaPlatform>());
    StalkerEvent("Mystery_3", 6).Resolve(StalkerAction::GoPublic);
    for (const auto& account : player->CharacterSocialMediaData()->SocialMediaPlatforms())
        EXPECT_EQ(account->CurrentTrendingTag(), "#ProtectInfluencers");
    EXPECT_EQ(Popularity(), 55);
}

TEST_F(FameExtras, RelationshipsMoveThroughTheirStates)
{
    // Each row sets an affinity, adds the delta and names the state that must follow. A fan at 60
    // + 25 = 85 stalks, for example, while one at 40 + 15 = 55 admires; a friend stays neutral
    // even at 99.
    const struct {
        Type type;
        float affinity, delta;
        State state;
    } cases[] = {
        {Type::Fan, 60, 25, State::Stalking},
        {Type::Fan, 40, 15, State::Admiring},
        {Type::Rival, 0, -85, State::SpreadingRumors},
        {Type::Rival, 0, 31, State::Collabing},
        {Type::RomanticInterest, 50, 41, State::Dating},
        {Type::RomanticInterest, 50, 11, State::Flirting},
        {Type::RomanticInterest, 0, -51, State::Hating},
        {Type::Friend, 0, 99, State::Neutral},
    };
    for (const auto& [type, affinity, delta, state] : cases) {
        SCOPED_TRACE(engine::NameOf(state));
        SocialMediaRelationship relationship("Someone", type);
        // A new relationship starts at a drawn affinity from 0 to 30, so the row's own value has
        // to replace it before the delta is added.
        EXPECT_GE(relationship.Affinity, 0);
        EXPECT_LE(relationship.Affinity, 30);
        relationship.Affinity = affinity;
        relationship.ModifyAffinity(delta);
        EXPECT_EQ(relationship.State, state);
    }

    SocialMediaRelationship rival("Rumours", Type::Rival);
    rival.Affinity = -85;
    // Writing Affinity directly leaves State as it was. ModifyAffinity brings the state up to date
    // itself, but after a plain assignment this call is needed.
    rival.EvaluateState();
    rival.Interact("so fake");
    EXPECT_EQ(rival.Affinity, -95);
    rival.Interact("fake again");
    // Each of these insults costs 10, and the floor is -100: -85 becomes -95, then -105 is cut to
    // -100.
    EXPECT_EQ(rival.Affinity, -100);

    SocialMediaRelationship partner("Sweetheart", Type::RomanticInterest);
    partner.Affinity = 95;
    partner.EvaluateState();
    partner.Interact("Love this");
    // Praise adds nothing to a partner who is already dating at 95, though the ceiling of 100 is
    // not reached yet.
    EXPECT_EQ(partner.Affinity, 95);
}

TEST_F(FameExtras, ARumourMongerLeaksScreenshotsOnce)
{
    auto& manager = SocialMediaRelationshipManager::Instance();
    manager.AddRelationship("Gossip Gale", Type::Rival);
    EXPECT_EQ(lines.back(), "🔗 Relationship with Gossip Gale (Rival) created.");
    manager.TriggerRandomDrama();
    // A fresh rival starts between 0 and 30, far from spreading rumours, so the drama finds nobody
    // to act and popularity stays at 50.
    EXPECT_EQ(Popularity(), 50);
    manager.Relationships[0].Affinity = -90;
    manager.Relationships[0].EvaluateState();
    manager.TriggerRandomDrama();
    // At -90 the rival spreads rumours, and the leak costs 15: 50 - 15 = 35.
    EXPECT_EQ(Popularity(), 35);
    EXPECT_THAT(lines.back(), HasSubstr("Gossip Gale Leaks Screenshots"));
}

// Popularity stops at 100, so the milestones stay out of reach in play; when they are reached, each opens once.
TEST_F(FameExtras, MilestonesUnlockOnceAndTheMagnetSwitchesStalkersOn)
{
    FameAchievementTracker tracker;
    tracker.CheckAll(3000);
    EXPECT_TRUE(FameNPCSystem::Instance().EnableStalkers);
    // Milestones do not open in list order: 3000 is enough for index 2 but not for index 0, which
    // opens by 10000.
    EXPECT_FALSE(tracker.Milestones()[0].Unlocked);
    EXPECT_TRUE(tracker.Milestones()[2].Unlocked);
    tracker.CheckAll(10000);
    EXPECT_TRUE(tracker.Milestones()[0].Unlocked && tracker.Milestones()[1].Unlocked);
    lines.clear();
    tracker.CheckAll(10000);
    tracker.CheckUnlock("Dirty Tactics");
    EXPECT_TRUE(lines.empty());

    CharacterFame fame;
    fame.IncreasePopularity(250);
    EXPECT_EQ(fame.Popularity(), 100);
    // The raise by 250 is cut to 100, and the fame's own tracker leaves this milestone locked.
    EXPECT_FALSE(fame.AchievementTracker()->Milestones()[2].Unlocked);

    SocialMediaFamePerks perks;
    perks.Evaluate(fame);
    EXPECT_FALSE(perks.VIPAreaUnlocked);
}

// Every change keeps popularity within 0 and 100; only a raise says so in the log, and only setting it stores a value
// as it is given.
TEST_F(FameExtras, PopularityChangesKeepToTheirBoundsAndARaiseIsLogged)
{
    CharacterFame fame;
    // The amounts may be negative, so both directions are tried against both bounds. Lowering 80
    // by -50 would give 130 and stops at 100, raising 10 by -20 would give -10 and stops at 0, and
    // raising 150 by 0 still pulls it back to 100.
    const struct {
        float start, amount;
        bool raise;
        float after;
    } changes[] = {
        {80, 30, true, 100}, {10, -20, true, 0}, {10, 15, false, 0}, {80, -50, false, 100}, {150, 0, true, 100}};
    for (const auto& [start, amount, raise, after] : changes) {
        fame.SetPopularity(start);
        EXPECT_EQ(fame.Popularity(), start);
        lines.clear();
        raise ? fame.IncreasePopularity(amount) : fame.DecreasePopularity(amount);
        EXPECT_EQ(fame.Popularity(), after) << start << " " << amount;
        EXPECT_EQ(lines.size(), raise ? 1u : 0u) << start << " " << amount;
    }
    fame.SetPopularity(80);
    lines.clear();
    fame.IncreasePopularity(30);
    EXPECT_THAT(lines, ElementsAre("🌟 Fame increased: 100.0 (Level 1)"));
}

// The level is a hundredth of the popularity, so in play, within 0 to 100, it is 0 or, at the top, 1; the status
// word, which nothing shows yet, follows the level. The yearly decay, which the yearly step does not use, takes 3% of
// the popularity, at least 1 and at most 15, and stops at 0.
TEST_F(FameExtras, TheLevelAndStatusFollowAHundredthOfThePopularityAndTheDecayKeepsToItsBounds)
{
    CharacterFame fame;
    // The rows sit on both sides of each change of status. The level is cut, not rounded: 299
    // gives 2 and 799 gives 7.
    const struct {
        float popularity;
        int level;
        const char* status;
    } bands[] = {{99.9f, 0, "Unknown"},  {100, 1, "Local Celebrity"}, {299, 2, "Local Celebrity"},
                 {300, 3, "Influencer"}, {499, 4, "Influencer"},      {500, 5, "Famous"},
                 {799, 7, "Famous"},     {800, 8, "Global Icon"}};
    for (const auto& [popularity, level, status] : bands) {
        fame.SetPopularity(popularity);
        EXPECT_EQ(fame.FameLevel(), level) << popularity;
        EXPECT_EQ(fame.FameStatus(), status) << popularity;
    }
    fame.SetPopularity(99.9f);
    // The multiplier follows the whole level and not the popularity itself: 99.9 is still level 0
    // and gives 1.0, and level 1 adds 0.05.
    EXPECT_FLOAT_EQ(fame.FameMultiplier(), 1.0f);
    fame.SetPopularity(100);
    EXPECT_FLOAT_EQ(fame.FameMultiplier(), 1.05f);

    // One row for each branch: 3% of 50 is 1.5; 3% of 10 is 0.3, raised to 1; 0.5 - 1 stops at 0;
    // 3% of 1000 is 30, cut to 15.
    for (const auto& [before, after] :
         {std::pair{50.f, 48.5f}, std::pair{10.f, 9.f}, std::pair{0.5f, 0.f}, std::pair{1000.f, 985.f}}) {
        fame.SetPopularity(before);
        fame.DecayYearly();
        EXPECT_FLOAT_EQ(fame.Popularity(), after) << before;
    }
    EXPECT_EQ(lines.back(), "📉 Fame decayed by 15.0. Current Fame: 985.0");
}

// About one look in seven brings someone new: a rival above level 5, a fan above 3, nobody below; a stalker comes
// rarely, and only once they are switched on.
TEST_F(FameExtras, NewPeopleComeByTheLevelOfFame)
{
    auto& people = FameNPCSystem::Instance();
    // The switch belongs to the singleton, so its value is kept here and put back at the end.
    const bool stalkers = people.EnableStalkers;
    for (const float level : {6.f, 4.f, 2.f}) {
        SCOPED_TRACE(level);
        people.ActiveNPCs.clear();
        people.EnableStalkers = false;
        for (int look = 0; look < 1000; ++look)
            people.EvaluateNewNPCs(level);
        if (level < 3) {
            EXPECT_TRUE(people.ActiveNPCs.empty());
            continue;
        }
        // One in seven of 1000 looks is about 143, so 100 to 200 leaves room for chance on both
        // sides.
        EXPECT_GT(people.ActiveNPCs.size(), 100u);
        EXPECT_LT(people.ActiveNPCs.size(), 200u);
        for (const CelebrityNPC& person : people.ActiveNPCs) {
            EXPECT_EQ(person.Role, level > 5 ? NPCRole::Rival : NPCRole::Fan);
            const std::string prefix = level > 5 ? "@CloutKing" : "Fan_";
            ASSERT_TRUE(person.Name.starts_with(prefix)) << person.Name;
            // The number after the prefix is drawn from 100 to 998 for a rival and from 1000 to
            // 9998 for a fan. A name without its prefix stops the test before this parse.
            const int number = std::stoi(person.Name.substr(prefix.size()));
            EXPECT_GE(number, level > 5 ? 100 : 1000);
            EXPECT_LE(number, level > 5 ? 998 : 9998);
        }
    }
    people.ActiveNPCs.clear();
    people.EnableStalkers = true;
    // Level 2 is too low for a rival or a fan, so whoever appears has to be a stalker. As they are
    // rare, it takes many looks to see one.
    for (int look = 0; look < 1000; ++look)
        people.EvaluateNewNPCs(2);
    EXPECT_FALSE(people.ActiveNPCs.empty());
    for (const CelebrityNPC& person : people.ActiveNPCs)
        EXPECT_TRUE(person.Role == NPCRole::Stalker && person.Name.starts_with("Mystery_")) << person.Name;
    people.ActiveNPCs.clear();
    people.EnableStalkers = stalkers;
}

// The perks that are open are told in their order; a post reaches only the relationships still active.
TEST_F(FameExtras, OpenPerksAreToldAndAPostReachesTheActiveOnly)
{
    SocialMediaFamePerks perks;
    perks.VIPAreaUnlocked = true;
    perks.BrandDealsBoosted = true;
    lines.clear();
    perks.DisplayPerks();
    EXPECT_THAT(lines, ElementsAre("🏆 VIP Area unlocked!", "📈 Enhanced Brand Deals!"));

    auto& manager = SocialMediaRelationshipManager::Instance();
    manager.Relationships.clear();
    manager.AddRelationship("Bold Partner", Type::RomanticInterest);
    manager.AddRelationship("Old Flame", Type::RomanticInterest);
    for (SocialMediaRelationship& partner : manager.Relationships) {
        partner.Affinity = 80;
        // Going through ModifyAffinity, 80 + 15 = 95, also moves the state to Dating.
        partner.ModifyAffinity(15);
        ASSERT_EQ(partner.State, State::Dating);
    }
    manager.Relationships[1].IsActive = false;
    manager.ReactToPlayerPost("We are the couple of the year");
    // The post lifts the active partner from 95 to the ceiling of 100, and the inactive one keeps
    // 95.
    EXPECT_EQ(manager.Relationships[0].Affinity, 100);
    EXPECT_EQ(manager.Relationships[1].Affinity, 95);
    manager.Relationships.clear();
}

// A rival's move moves the popularity by a draw of 5 to 15, scaled by the move; a hacked account also raises the
// security.
TEST_F(FameExtras, ARivalsMoveShiftsFameByItsShareOfOneDraw)
{
    // The bounds are the draw of 5 to 15 times the move's factor: 1 for shade, -0.75 for fake
    // followers, -1 for the hack and 2 for the diss track.
    const struct {
        RivalMove move;
        float least, most;
    } moves[] = {{RivalMove::PostShade, 5, 15},
                 {RivalMove::ExposeFakeFollowers, -11.25f, -3.75f},
                 {RivalMove::HackAccount, -15, -5},
                 {RivalMove::DropDissTrack, 10, 30}};
    const RivalBattle rival("@CloutKing101", 4);
    for (const auto& [move, least, most] : moves) {
        SCOPED_TRACE(engine::NameOf(move));
        const int security = FameSecuritySystem::Instance().SecurityLevel;
        // Starting again from 50 keeps even the largest shift, 30 points, within 0 and 100, so no
        // bound cuts the difference measured below.
        FameSystem::Instance().SetPopularity(50);
        rival.Respond(move);
        EXPECT_GE(Popularity() - 50, least);
        EXPECT_LE(Popularity() - 50, most);
        // The level is compared with the one before the move, so it must rise for the hack and
        // stay as it was for the other moves.
        EXPECT_EQ(FameSecuritySystem::Instance().SecurityLevel > security, move == RivalMove::HackAccount);
        EXPECT_THAT(lines.back(), HasSubstr("Rival '@CloutKing101' triggered"));
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
