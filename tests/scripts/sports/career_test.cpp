/*
 * Follows a sporting career from its league tables through signing, yearly play and contract
 * renewal to its end, along with the season simulators, saved files, popups and league screens.
 * Many tests rank a league with Table, sign the life with one of its teams through Sign, then
 * alter the record and run the yearly step or open a view. The player's record, the main popup
 * queue and the shared random stream are common state, so tests clear the queue or reseed the
 * stream just before the step they measure. Views and popups need time to open and fade, which is
 * why frames are stepped before the screen is read.
 */
#include "engine/storage/data_folder.h"
#include "engine/ui/inspector.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_medical.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/sports/career/sport_record_access.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/interactions/sportsperson_interactions.h"
#include "scripts/sports/match/unique_profession_sportsperson_processor_manager.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/scenarios/sportsperson_scenarios.h"
#include "scripts/sports/simulation/generic_season_simulator.h"
#include "scripts/sports/simulation/season_simulator.h"
#include "scripts/sports/ui/sportsperson_leagues_views.h"
#include "tests/scripts/popups/popup_test.h"
#include "tests/support/life.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum SportspersonSportType;
using League = SportspersonSportLeagueType;

// Gives the simulators invented teams without loading a league. Only the name, the power and the
// volatility can differ; the place, the icon and the colours are the same for all, so a test must
// tell teams apart by name.
JsonModel::SportspersonTeam Content(std::string name, int power, float volatility = 0.3f)
{
    return {.TeamName = std::move(name),
            .City = "Boston",
            .Country = "United States of America",
            .IconPath = "Icons/Interactions/icon_interaction_sportsperson_soccer",
            .TeamPrimaryColor = "#123456",
            .TeamSecondaryColor = "#ffffff",
            .Power = power,
            .Volatility = volatility};
}

// Adds to the popup fixture the two steps most careers here begin with. Table comes first, because
// Sign needs a team taken from a ranked league.
class Career : public PopupTest {
protected:
    // A table of the league made this year, as the league screen makes it.
    SportTeams Table(SportspersonSportType sport, League league)
    {
        // The call does more than return the table: the ranked list is also kept on the player's
        // record, where later steps look up the career's team, its opponents and its standing.
        return SportspersonSystem().RunSeasonRankingGenerator(sport, league, false);
    }

    // The value is for the whole contract, not for a year: 10,000,001 over 3 years becomes a
    // yearly income of 3,333,333. The role is given in words, such as "Point Guard".
    void Sign(SportspersonSportType sport, League league, const Ref<SportTeam>& team, std::string role, int years,
              int64_t value)
    {
        // This call takes the league before the sport, the other way round from Sign and Table.
        SportspersonSystem().StartSportspersonProfession(league, sport, team->IconPath(), std::move(role), years, value,
                                                         team);
        // Signing announces itself in a popup, and half a second lets it open before a test looks
        // at the screen.
        test::StepSeconds(0.5f);
    }
};

TEST_F(Career, EveryLeagueHasItsInventedTeamsInCitiesThatTheNationsOffer)
{
    // City and country are joined into one key, so a team placed in a known city but under the
    // wrong country is caught as well.
    std::set<std::string> places;
    for (const auto& nation : NationalityDataService().Nations())
        for (const std::string& city : nation->defaultCities)
            places.insert(city + ", " + nation->country);
    const std::pair<League, size_t> leagues[] = {
        {League::ProEnglishSoccerLeague, 20},    {League::ProSpanishSoccerLeague, 20},
        {League::ProAmericanFootballLeague, 32}, {League::ProAmericanBasketballAssociation, 30},
        {League::ProAmericanBaseballLeague, 30}, {League::ProAmericanHockeyLeague, 32}};
    for (const auto& [league, count] : leagues) {
        const auto teams = SportspersonSystem().LeagueTeams(league);
        EXPECT_EQ(teams.size(), count) << engine::NameOf(league);
        std::set<std::string> names;
        int elite = 0;
        for (const auto& team : teams) {
            // insert reports false in second when the name is already in the set, which is how two
            // teams of one name in a league show up.
            EXPECT_TRUE(names.insert(team.TeamName).second) << team.TeamName;
            EXPECT_TRUE(places.contains(team.City + ", " + team.Country)) << team.TeamName << " in " << team.City;
            EXPECT_GT(team.Power, 0);
            // The comparison adds 1 for a team of power 88 or more and 0 otherwise; each league
            // needs at least one such team.
            elite += team.Power >= 88;
        }
        EXPECT_GE(elite, 1) << engine::NameOf(league);
    }
}

TEST_F(Career, ASeasonPlaysEveryTeamTwiceAndOrdersTheTableBySport)
{
    // Three teams form three pairs that meet twice, so there are six games in all and four for
    // each team.
    const std::vector teams{Content("North", 80), Content("South", 70), Content("East", 60)};
    for (const auto sport : {Soccer, Football, Basketball, Baseball, Hockey, Volleyball}) {
        const auto table = BaseSeasonSimulator::Of(sport)->RunSeasonOnce(teams);
        ASSERT_EQ(table.size(), 3u);
        // Six games: soccer gives three points a win and two a draw, hockey two a game and one more in overtime.
        int points = 0, draws = 0, overtimeLosses = 0;
        for (const auto& row : table) {
            points += row->Points();
            // A drawn game is counted in the rows of both its teams, so the sum is twice the
            // number of drawn games.
            draws += row->Draws();
            overtimeLosses += row->OvertimeLosses();
        }
        if (sport == Soccer) {
            // A won game hands out three points and a drawn one two, so each drawn game takes one
            // off the full 18. With one drawn game the draws add up to 2, and the points to 18 - 1
            // = 17.
            EXPECT_EQ(points, 3 * 6 - draws / 2);
        }
        if (sport == Hockey) {
            // The winner takes two points in any game, 12 over the six, and the loser of an
            // overtime game adds one. Two such losses make 14.
            EXPECT_EQ(points, 2 * 6 + overtimeLosses);
        }
        for (size_t place = 0; place < table.size(); ++place) {
            const SportSeasonRow& row = *table[place];
            EXPECT_EQ(row.Played(), 4);
            EXPECT_EQ(row.Rank(), static_cast<int>(place) + 1);
            EXPECT_EQ(row.GD(), row.GF() - row.GA());
            // These sports leave no game drawn. For hockey the sum also shows that an overtime
            // loss is counted among the losses, since it would otherwise be missing from the four.
            if (sport == Basketball || sport == Baseball || sport == Volleyball || sport == Hockey) {
                EXPECT_EQ(row.Wins() + row.Losses(), 4) << engine::NameOf(sport);
            }
            // The first place has no row above it to compare with. The order by points is checked
            // just for the two sports whose points are worked out above.
            if (place > 0 && (sport == Soccer || sport == Hockey)) {
                EXPECT_GE(table[place - 1]->Points(), row.Points());
            }
        }
    }
    // A lone team has nobody to play, and the result is an empty table rather than a table of one
    // idle row. The same holds for no teams and no team of one's own.
    EXPECT_TRUE(SoccerSeasonSimulator().RunSeasonOnce({Content("Alone", 80)}).empty());
    EXPECT_TRUE(SoccerSeasonSimulator().RunSeasonWhileInProfession({}, {}, 50, false).empty());
}

TEST_F(Career, TheGenericSimulatorScoresBySportRulesAndGivesEveryTeamARating)
{
    // Four teams make six pairs, each meeting twice: twelve games in all and six for each team.
    const std::vector teams{Content("North", 92), Content("South", 70), Content("East", 60), Content("West", 75)};
    const SportSeasonSimulator simulator;
    const SeasonResult hockey = simulator.RunSeasonOnce(teams, Hockey, 15, std::nullopt, 42);
    ASSERT_EQ(hockey.FinalTable.size(), 4u);
    // The ratings are kept apart from the table, and no team may be missing from them.
    EXPECT_EQ(hockey.SeasonRatings.size(), 4u);
    int points = 0, overtimeLosses = 0;
    for (const auto& row : hockey.FinalTable) {
        EXPECT_EQ(row->Played(), 6);
        EXPECT_EQ(row->Draws(), 0);
        points += row->Points();
        overtimeLosses += row->OvertimeLosses();
    }
    // Twelve games of two points, and one more for each loss in overtime.
    EXPECT_EQ(points, 12 * 2 + overtimeLosses);
    for (const auto sport : {Basketball, Baseball})
        for (const auto& row : simulator.RunSeasonOnce(teams, sport).FinalTable)
            EXPECT_EQ(row->Wins() + row->Losses(), 6);
    EXPECT_TRUE(simulator.RunSeasonOnce({Content("Alone", 80)}, Soccer).FinalTable.empty());
}

// A seed never reseeds the shared stream: it only skips draws of it, seed % 11 + 7 of them, and none from -7 down.
TEST_F(Career, TheGenericSimulatorsSeedOnlySkipsDrawsOfTheSharedStream)
{
    const std::vector teams{Content("North", 92), Content("South", 70), Content("East", 60)};
    const SportSeasonSimulator simulator;
    // The remainder keeps the sign of the seed in C++. So 4 gives 4 + 7 = 11 draws, 21 gives 10 +
    // 7 = 17, -6 gives 1, and -8 gives -1, which skips nothing.
    for (const auto& [seed, skipped] : {std::pair{4, 11}, {-8, 0}, {-6, 1}, {21, 17}}) {
        // Both runs must start from the same point of the stream, so it is set back before the
        // seeded run and again before the plain one.
        SharedRandom() = engine::Random(7);
        const SeasonResult seeded = simulator.RunSeasonOnce(teams, Soccer, 15, std::nullopt, seed);
        SharedRandom() = engine::Random(7);
        // Drawing by hand what the seed is expected to skip puts the plain run at the same place
        // in the stream. One draw too many or too few would shift the ratings that follow.
        for (int draw = 0; draw < skipped; ++draw)
            SharedRandom().Next(0, 1'000'000);
        const SeasonResult plain = simulator.RunSeasonOnce(teams, Soccer);
        EXPECT_EQ(seeded.SeasonRatings, plain.SeasonRatings) << "seed " << seed;
    }
}

// A league's list is absent until the league is first ranked, and a saved life keeps it so; the ranked one comes
// back with the very team the career plays for.
TEST_F(Career, ALeagueListIsAbsentUntilItsFirstRankingAndSavedSo)
{
    const SportTeams teams = Table(Soccer, League::ProEnglishSoccerLeague);
    Sign(Soccer, League::ProEnglishSoccerLeague, teams[3], "Striker", 2, 1'000'000);
    // This reference is to the record from before the load; the checks after it fetch the main
    // character anew.
    const auto& soccer = *player->UniqueProfessionSportspersonData()->SportSoccer();
    ASSERT_TRUE(soccer.AllTeamsProEnglishSoccerLeague());
    EXPECT_FALSE(soccer.AllTeamsProSpanishSoccerLeague());

    CharacterService().SaveMainCharacterDataToFileFirstTime();
    // Looks for the opening of an array after the key. An unranked league must not be written as a
    // list, not even as an empty one.
    EXPECT_THAT(engine::DataFolder::Read("maincharacterkey").value(),
                testing::Not(testing::HasSubstr("\"AllTeamsProSpanishSoccerLeague\":[")));
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    const auto& loaded = *CharacterService::GET_MainCharacterData()->UniqueProfessionSportspersonData()->SportSoccer();
    EXPECT_FALSE(loaded.AllTeamsProSpanishSoccerLeague());
    ASSERT_TRUE(loaded.AllTeamsProEnglishSoccerLeague());
    EXPECT_EQ(loaded.AllTeamsProEnglishSoccerLeague()->size(), teams.size());
    // The career's team has to be an entry of the list, not a copy beside it, or a standing
    // written to the one would be missing from the other.
    EXPECT_EQ(loaded.AllTeamsProEnglishSoccerLeague()->at(3), loaded.MyTeam());

    // A file from before, which wrote an unranked league as an empty list, loads it as one.
    std::string file = engine::DataFolder::Read("maincharacterkey").value();
    const std::string absent = "\"AllTeamsProSpanishSoccerLeague\":null";
    // Checked before the replacement, since std::string::replace throws when it is given npos as
    // its position.
    ASSERT_NE(file.find(absent), std::string::npos);
    file.replace(file.find(absent), absent.size(), "\"AllTeamsProSpanishSoccerLeague\":[]");
    engine::DataFolder::Write("maincharacterkey", file);
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    const auto& older = *CharacterService::GET_MainCharacterData()->UniqueProfessionSportspersonData()->SportSoccer();
    // Absent and empty stay two different states after loading: the null above gives no list at
    // all, the [] here gives a list without teams.
    ASSERT_TRUE(older.AllTeamsProSpanishSoccerLeague());
    EXPECT_TRUE(older.AllTeamsProSpanishSoccerLeague()->empty());
    EXPECT_EQ(older.AllTeamsProEnglishSoccerLeague()->size(), teams.size());
}

// A new record's job title, icons and notes are unset, and saved as null, until a career gives them; a file from
// before, which wrote them as empty texts, still loads, and a finished career's icons are empty, not unset.
TEST_F(Career, ANewRecordsTextsAreAbsentUntilACareerGivesThem)
{
    const auto fresh = New<SportspersonProfession>();
    player->SetUniqueProfessionSportspersonData(fresh);
    EXPECT_FALSE(fresh->HasTitle() || fresh->HasIconPath() || fresh->HasSubIconPath() || fresh->HasMiscNotes());
    // The getters answer an unset text with an empty one, so the difference between unset and
    // empty can be seen only through the Has methods.
    EXPECT_EQ(fresh->Title() + fresh->IconPath(), "");
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    std::string file = engine::DataFolder::Read("maincharacterkey").value();
    for (const char* absent : {"Title", "IconPath", "SubIconPath", "MiscNotes"}) {
        const std::string field = fmt::format(R"("{}":null)", absent);
        // The search begins at the key of the sportsperson's record, so a field of the same name
        // written earlier in the file is not changed by mistake. It starts over for each field,
        // because the replacements before it have changed the length of the text.
        const size_t at = file.find(field, file.find(R"("UniqueProfessionSportspersonData")"));
        ASSERT_NE(at, std::string::npos) << absent;
        file.replace(at, field.size(), fmt::format(R"("{}":"")", absent));
    }
    engine::DataFolder::Write("maincharacterkey", file);
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    const auto& older = *CharacterService::GET_MainCharacterData()->UniqueProfessionSportspersonData();
    EXPECT_TRUE(older.HasTitle() && older.HasIconPath() && older.HasSubIconPath() && older.HasMiscNotes());
    EXPECT_EQ(older.Title() + older.IconPath() + older.MiscNotes(), "");

    // This works on the record made at the start, not on the loaded one. Its icons were unset and
    // become empty through the reset, while the title is left as it was.
    fresh->ResetSportspersonData();
    EXPECT_TRUE(fresh->HasIconPath() && fresh->HasSubIconPath());
    EXPECT_FALSE(fresh->HasTitle());
}

// A sport's record knows no position signed for until a career gives one: the last role is unset, and saved as null.
TEST_F(Career, ASportsLastRoleIsAbsentUntilACareerSignsOne)
{
    const auto fresh = New<SportspersonProfession>();
    player->SetUniqueProfessionSportspersonData(fresh);
    // Choosing a sport and asking for its mastery is enough to have a record of that sport,
    // without any contract signed.
    fresh->SetSportType(Basketball);
    EXPECT_EQ(fresh->GetMastery(), 0);
    ASSERT_TRUE(fresh->SportBasketball());
    EXPECT_FALSE(fresh->SportBasketball()->HasLastRoleTypeString());
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    const std::string file = engine::DataFolder::Read("maincharacterkey").value();
    // What comes before the basketball record is cut away, so an unset role written earlier in the
    // file cannot satisfy the check.
    EXPECT_THAT(file.substr(file.find(R"("SportBasketball")")), testing::HasSubstr(R"("LastRoleTypeString":null)"));
}

TEST_F(Career, TheLeagueTableOfTheYearIsKeptUntilTheNextBirthday)
{
    SportspersonSystem sports;
    const SportTeams first = Table(Soccer, League::ProEnglishSoccerLeague);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first.front()->Rank(), 1);
    EXPECT_EQ(sports.GetAllTeamsFromSameLeague(Soccer, League::ProEnglishSoccerLeague).size(), 20u);
    // The sport and the league have to belong together: a hockey league asked for under soccer has
    // no teams, although soccer has a table this year.
    EXPECT_TRUE(sports.GetAllTeamsFromSameLeague(Soccer, League::ProAmericanHockeyLeague).empty());
    // The age alone makes the list out of date. No yearly step runs here, so the lookup itself
    // must compare the age of the table with the age of the life.
    player->CharacterPersonalData()->SetAge(26);
    EXPECT_TRUE(sports.GetAllTeamsFromSameLeague(Soccer, League::ProEnglishSoccerLeague).empty());
}

TEST_F(Career, AskingForALeaguesTeamsGivesALifeWithoutARecordNone)
{
    // With no record to look in, the answer is an empty list. The question must not create a
    // record along the way, which the last check makes sure of.
    player->SetUniqueProfessionSportspersonData(nullptr);
    EXPECT_TRUE(SportspersonSystem().GetAllTeamsFromSameLeague(Soccer, League::ProEnglishSoccerLeague).empty());
    EXPECT_FALSE(player->UniqueProfessionSportspersonData());
}

TEST_F(Career, ARoleWithoutAPlayerTypeIsStillOfferedAContractOfNothing)
{
    const SportTeams teams = Table(Soccer, League::ProEnglishSoccerLeague);
    // "Setter" is a volleyball position, so it stands for no soccer role and there is nothing to
    // work out a contract from. The offer still opens, with a value and a length of 0.
    SportspersonTeamOwnerScenario().ShowContractOfferPopup(teams[0], "Setter", Soccer, League::ProEnglishSoccerLeague,
                                                           60);
    test::StepSeconds(1);
    EXPECT_TRUE(test::Shows("New Contract Offering"));
    EXPECT_TRUE(test::Shows("$0 (0 year)"));
}

// Volleyball, tennis and golf have no contracts: their tryout never leads to an offer that would sign nothing.
TEST_F(Career, ASportWithoutCareersOffersNoContract)
{
    const auto row =
        New<SportSeasonRow>("Harbour Gulls", 50, 0.2f, "Boston", "United States of America", "i", "#000", "#fff");
    // The sports share one season row and one role, so the sport and its league are what the
    // missing offer depends on.
    for (const auto& [sport, league] : {std::pair{Volleyball, League::VolleyballChampionship},
                                        {Tennis, League::TennisChampionship},
                                        {Golf, League::GolfChampionship}}) {
        const auto team = New<SportTeam>("Harbour Gulls", sport, league, "Boston", "United States of America",
                                         "Icons/Interactions/icon_interaction_sportsperson_soccer", 1, row);
        SportspersonTeamOwnerScenario().ShowContractOfferPopup(team, "Setter", sport, league, 100);
        test::StepSeconds(1);
        EXPECT_FALSE(test::Shows("New Contract Offering")) << engine::NameOf(sport);
    }
    const auto& career = player->UniqueProfessionSportspersonData();
    // Either no record was made or it is not active; both mean that nothing was signed.
    EXPECT_TRUE(!career || !career->IsActive());
}

TEST_F(Career, SigningMakesTheCareerAJobWithItsSalaryAndStoryLine)
{
    SportspersonSystem sports;
    const SportTeams teams = Table(Basketball, League::ProAmericanBasketballAssociation);
    // The value does not divide evenly by the 3 years on purpose: 10,000,001 / 3 has a remainder,
    // and the income expected below is the whole 3,333,333 without it.
    Sign(Basketball, League::ProAmericanBasketballAssociation, teams[3], "Point Guard", 3, 10'000'001);
    const SportspersonProfession& career = *player->UniqueProfessionSportspersonData();
    EXPECT_TRUE(career.IsActive());
    EXPECT_EQ(career.Title(), "Basketball Player");
    const auto& record = *career.SportBasketball();
    EXPECT_EQ(record.RoleType(), SportspersonBasketballPlayerType::PointGuard);
    // The role is kept twice: as the enum value, and as text in the spelling of the enum, without
    // the space of the words passed in.
    EXPECT_EQ(record.LastRoleTypeString(), "PointGuard");
    // A first contract gives a starting mastery within a small range, so the test checks the
    // bounds and not one number.
    EXPECT_GE(record.Mastery(), 10);
    EXPECT_LE(record.Mastery(), 14);
    EXPECT_EQ(sports.GetMyTeam(), teams[3]);
    EXPECT_EQ(player->CharacterOccupationData()->OccupationTitle(), "Basketball Player for " + teams[3]->TeamName());
    EXPECT_EQ(player->CharacterOccupationData()->IncomeFromOccupation(), engine::Decimal(3'333'333));
    test::Shot("sports_signed");
    EXPECT_TRUE(test::Shows("You've signed $10,000,001 (3 year) contract with " + teams[3]->TeamName() +
                            " as a point guard basketball player."));

    // Ending keeps what the sport has learned.
    sports.CompleteSportspersonProfession();
    EXPECT_FALSE(career.IsActive());
    // The ended career falls back to soccer as its sport, which is why the basketball record has
    // to be read by name here and not through the current sport.
    EXPECT_EQ(career.SportType(), Soccer);
    EXPECT_EQ(career.SportBasketball()->RoleType(), SportspersonBasketballPlayerType::PointGuard);
}

// The recovery's popup shows the health that the healing left, not the health that the injury had worn down.
TEST_F(Career, ARecoveryShowsTheHealthItGaveBack)
{
    const SportTeams teams = Table(Basketball, League::ProAmericanBasketballAssociation);
    Sign(Basketball, League::ProAmericanBasketballAssociation, teams[0], "Point Guard", 1, 1'000'000);
    player->CharacterMedicalData()->AddToIllnessesList(
        New<CharacterIllness>(CharacterIllnessType::SprainedAnkle, CharacterIllnessSubType::Injury, 1));
    // With health at 0 before the healing, a popup that read its value too early would show 0 and
    // differ from the health checked below.
    player->CharacterStatsData()->SetHealth(0);
    InteractionsService::Instance().StartInteraction(InteractionType::UniqueProfession_Sportsperson_Recovery,
                                                     New<InteractionSportspersonRecovery>());
    test::StepSeconds(0.75f);
    ASSERT_TRUE(test::Shows("Do you want to recover from your injury?"));
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(0.5f);
    // Looked up after the wait, so it is the popup with the result and no longer the one with the
    // question.
    const auto* popup = engine::World::Find<MainPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(test::Shows("You have recovered from Sprained Ankle injury."));
    ASSERT_EQ(popup->GetMainPopupData()->ProgressBars().size(), 1u);
    const double health = player->CharacterStatsData()->Health();
    EXPECT_GE(health, 15);
    // The bar holds a whole number with the fraction cut off, not rounded: a health of 17.8 is
    // shown as 17.
    EXPECT_EQ(popup->GetMainPopupData()->ProgressBars().front().value, std::trunc(health));
}

TEST_F(Career, TheOwnTeamIsFoundByItsWholeNameNotByAPartOfIt)
{
    SportspersonSystem sports;
    auto row = [](std::string name) {
        return New<SportSeasonRow>(name, 70, 0.2f, "Boston", "United States of America", "i", "#000", "#fff");
    };
    // The longer name comes first and contains the shorter one. A search for "Rovers" as a part of
    // a name would stop at "Mill Town Rovers" and report rank 1 in place of 2.
    const SportTeams teams =
        sports.SetupRankingOfTeams({row("Mill Town Rovers"), row("Rovers")}, Soccer, League::ProEnglishSoccerLeague);
    VisitSportRecord(sports.Career(), Soccer, true, [&](auto& record) { record.SetMyTeam(teams[1]); });
    EXPECT_EQ(sports.GetStandingRankOfMyTeam(teams), 2);
    // The opponent is drawn at random, so a single correct draw could be luck. Twenty of them
    // would very likely show the own team if it were among the candidates.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(sports.GetOpponentTeamFromSameLeague(), teams[0]);

    // With no other team left there is no opponent, and no game.
    sports.SetupRankingOfTeams({row("Rovers")}, Soccer, League::ProEnglishSoccerLeague);
    auto& soccer = *sports.Career().SportSoccer();
    // The new ranking has replaced the list, so the career's team is taken from it again; the
    // earlier one belongs to the list that is gone.
    soccer.SetMyTeam(soccer.AllTeamsProEnglishSoccerLeague()->front());
    EXPECT_FALSE(sports.GetOpponentTeamFromSameLeague());
    // Compared by size, since the queue may already hold popups that have nothing to do with this
    // game.
    const size_t queued = QueuesDispatcher::GetMainPopupQueue().size();
    SportspersonGameSimulationScenario().LoadAndEnqueueShowStartPopup(true);
    EXPECT_EQ(QueuesDispatcher::GetMainPopupQueue().size(), queued);
}

// A game offered while another popup stands beneath it plays in its own popup, which then holds the queue.
TEST_F(Career, AGameStartedOverAnotherPopupPlaysInItsOwn)
{
    const SportTeams teams = Table(Soccer, League::ProEnglishSoccerLeague);
    Sign(Soccer, League::ProEnglishSoccerLeague, teams[1], "Striker", 2, 2'000'000);
    // The match is run by this component, so it has to be in the world before the game is started.
    engine::Object::Create("Sports").Add<UniqueProfessionSportspersonProcessorManager>();
    // Drops what signing may have queued, so the next popup taken from the queue is the game.
    QueuesDispatcher::GetMainPopupQueue().clear();
    // Shown directly and not through the queue, so it is already open when the game's popup comes
    // up over it.
    MainPopup::Create({.title = "Two Commas", .text = "Your bank balance needs a second comma."}, {{"Nice"}})->Show();
    test::StepSeconds(0.5f);
    SportspersonGameSimulationScenario().LoadAndEnqueueShowStartPopup(false);
    ASSERT_TRUE(PopupQuestionService().ShowPopupFromQueue());
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Start Game"));
    test::StepSeconds(2);
    const auto views = engine::World::FindAll<MainPopupView>();
    ASSERT_EQ(views.size(), 2u);
    // One comparison covers both popups: the one titled "Two Commas" must not host the match, and
    // the other must.
    for (const MainPopupView* view : views)
        EXPECT_EQ(view->IsHostingSportsMatch(), view->GetMainPopupData()->MainTitle() != "Two Commas")
            << view->GetMainPopupData()->MainTitle();
}

TEST_F(Career, ADamagedCareerHasNoTeamAndNoGameButItsContractRunsAYear)
{
    SportspersonSystem sports;
    const SportTeams teams = Table(Football, League::ProAmericanFootballLeague);
    Sign(Football, League::ProAmericanFootballLeague, teams[2], "Kicker", 2, 4'000'000);
    auto& career = *player->UniqueProfessionSportspersonData();
    // Starting from 0 makes the year visible: the yearly step takes it to 1 even though no game
    // can be offered.
    career.SetContractYears(0);
    // This team is on the record but not in the ranked list. It has a valid season of its own, so
    // its absence from the league is what makes it count as no team.
    career.SportFootball()->SetMyTeam(New<SportTeam>("Nowhere Nomads", Football, League::ProAmericanFootballLeague,
                                                     "Boston", "United States of America", "i", 1,
                                                     teams[0]->CurrentSeason()));
    QueuesDispatcher::GetMainPopupQueue().clear();
    sports.ProcessYearlyAlgorithms_SportspersonProfession();
    EXPECT_FALSE(sports.GetMyTeam());
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty());
    EXPECT_EQ(career.ContractYears(), 1);

    // Without its league list the season makes no table, and nothing is lost.
    career.SportFootball()->SetAllTeamsProAmericanFootballLeague(Ref<SportTeamList>());
    player->UniqueProfessionSportspersonData()->ProcessYearlyAlgorithmsAfterSimulationGame();
    EXPECT_TRUE(career.IsActive());
    const auto& list = career.SportFootball()->AllTeamsProAmericanFootballLeague();
    // A missing list and an empty one are both accepted, as long as no teams have been made up.
    EXPECT_TRUE(!list || list->empty());
}

// A game without a team of the player's is no game at all: no popup, and not even the opponent is drawn.
TEST_F(Career, AGameWithoutTheirOwnTeamDrawsNothing)
{
    const SportTeams teams = Table(Hockey, League::ProAmericanHockeyLeague);
    Sign(Hockey, League::ProAmericanHockeyLeague, teams[4], "Winger", 2, 3'000'000);
    player->UniqueProfessionSportspersonData()->SportHockey()->SetMyTeam(Ref<SportTeam>());
    QueuesDispatcher::GetMainPopupQueue().clear();
    // The seed fixes what the next draw must be, provided that nothing draws in between.
    SharedRandom() = engine::Random(11);
    SportspersonGameSimulationScenario().LoadAndEnqueueShowStartPopup(false);
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty());
    // Taken before the stream is set back. It equals the first draw of a fresh stream of the same
    // seed only if the scenario has drawn nothing, and even one draw for an opponent would show.
    const int next = SharedRandom().Next(0, 1'000'000);
    SharedRandom() = engine::Random(11);
    EXPECT_EQ(next, SharedRandom().Next(0, 1'000'000));
}

// The last role signed for is kept per sport without its spaces; a sport never played, or no career, has none.
TEST_F(Career, TheLastRoleIsKeptPerSportWithoutItsSpaces)
{
    SportspersonSystem sports;
    // Asked before anything has been signed, so the lookup must cope with a sport that has no last
    // role and answer with an empty text.
    EXPECT_EQ(sports.GetLastTeamRole(Basketball), "");
    const SportTeams teams = Table(Basketball, League::ProAmericanBasketballAssociation);
    Sign(Basketball, League::ProAmericanBasketballAssociation, teams[1], "Point Guard", 2, 2'000'000);
    EXPECT_EQ(sports.GetLastTeamRole(Basketball), "PointGuard");
    EXPECT_EQ(sports.GetLastTeamRole(Hockey), "");
}

TEST_F(Career, ATeamSavedWithoutItsSeasonSitsTheSeasonOutAndAsTheCareersOwnTeamIsNoTeam)
{
    SportspersonSystem sports;
    const SportTeams teams = Table(Soccer, League::ProEnglishSoccerLeague);
    Sign(Soccer, League::ProEnglishSoccerLeague, teams[2], "Striker", 2, 4'000'000);
    auto& career = *player->UniqueProfessionSportspersonData();
    // A reference to the list on the record, so after the season's end the same name shows the
    // shortened list.
    auto& league = career.SportSoccer()->AllTeamsProEnglishSoccerLeague();
    const size_t count = league->size();
    const auto earned = career.TotalEarnings();

    // Another team without its season: the others play on, and the career's team gets its standing.
    league->at(5)->SetCurrentSeason({});
    player->UniqueProfessionSportspersonData()->ProcessYearlyAlgorithmsAfterSimulationGame();
    // The team without a season is dropped from the table and the rest are ranked without it.
    EXPECT_EQ(league->size(), count - 1);
    ASSERT_TRUE(sports.GetMyTeam());
    // A standing of 0 means that the team was not found in the table, so anything above it is a
    // real place.
    EXPECT_GT(sports.GetStandingRankOfMyTeam(league->Items()), 0);

    // The career's own team without its season is no team: no game, and the season's end changes nothing.
    sports.GetMyTeam()->SetCurrentSeason({});
    // Read after the first season's end, which has paid the career once. The second end must leave
    // exactly this sum, since a career without a usable team is not paid.
    const auto paid = career.TotalEarnings();
    EXPECT_GT(paid, earned);
    QueuesDispatcher::GetMainPopupQueue().clear();
    sports.ProcessYearlyAlgorithms_SportspersonProfession();
    EXPECT_FALSE(sports.GetMyTeam());
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty());
    EXPECT_GE(career.ContractYears(), 1);
    player->UniqueProfessionSportspersonData()->ProcessYearlyAlgorithmsAfterSimulationGame();
    EXPECT_TRUE(career.IsActive());
    EXPECT_EQ(career.TotalEarnings(), paid);

    // With one team left that can play, there is no season at all.
    std::vector<Ref<SportTeam>> lone{league->front(),
                                     New<SportTeam>("Drifters", Soccer, League::ProEnglishSoccerLeague, "Boston",
                                                    "United States of America", "i", 2, Ref<SportSeasonRow>())};
    EXPECT_TRUE(SoccerSeasonSimulator().RunSeasonWhileInProfession(lone, lone.front(), 50, false).empty());
}

TEST_F(Career, MasteryOfElevenMakesANewStarOnce)
{
    SportspersonSystem sports;
    // A fresh fame record, so that no earlier fame keeps the popup from coming.
    player->SetCharacterFameData(New<CharacterFame>());
    QueuesDispatcher::GetMainPopupQueue().clear();
    int told = 0;
    // Counts the log line as well as the popup: the comparison adds 1 for a matching line and 0
    // for any other.
    engine::SetLogSink([&](std::string_view line) { told += line == "became famous popup"; });
    // 10 lies just under the threshold and 11 on it. The call with 40 comes when the star is
    // already made and must add neither a popup nor a log line.
    sports.Career().CheckIfNeedToMakeFamous(10);
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty());
    sports.Career().CheckIfNeedToMakeFamous(11);
    sports.Career().CheckIfNeedToMakeFamous(40);
    // The sink holds a reference to the local counter, so it is replaced before the test returns;
    // a later log line would otherwise write to a variable that no longer exists.
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(told, 1);
    ASSERT_EQ(QueuesDispatcher::GetMainPopupQueue().size(), 1u);
    EXPECT_NE(QueuesDispatcher::GetMainPopupQueue().front()->MainTitle().find("New Star"), std::string::npos);
}

TEST_F(Career, ContractsFollowSkillAndRoleAndNeverRunUnderAYear)
{
    SportspersonSystem sports;
    struct Case {
        SportspersonSportType sport;
        // The role is a number, the place of the position in its sport's own order, so the same
        // number means different positions in different sports.
        int role, skill, years;
    };
    // Soccer's role 4 shows the growth with skill: 2 years at 0, 5 at 50 and 7 at 100. At skill 50
    // role 1 gets 4 years where role 4 gets 5, so the role matters too.
    const Case cases[] = {{Basketball, 0, 50, 4}, {Baseball, 0, 50, 4}, {Soccer, 4, 50, 5},
                          {Soccer, 1, 50, 4},     {Soccer, 4, 0, 2},    {Football, 1, 0, 1},
                          {Hockey, 4, 0, 1},      {Hockey, 7, 0, 1},    {Soccer, 4, 100, 7}};
    for (const Case& c : cases) {
        const auto [value, years] = sports.GenerateContract(c.sport, c.role, c.skill, 0);
        EXPECT_EQ(years, c.years) << engine::NameOf(c.sport) << " " << c.role << " " << c.skill;
        // Without skill a contract is worth nothing, yet its length stays at a year or more.
        if (c.skill == 0) {
            EXPECT_EQ(value, 0);
        }
    }
    // Each sport's own generator is the one its contracts come from.
    using Generator = std::pair<int64_t, int> (SportspersonSystem::*)(int, int, int);
    // The generators have one signature, so pointers to them fit in a table and can be called in a
    // loop. Their lengths must match the ones that the sport's entry in GenerateContract leads to.
    const std::pair<Generator, Case> named[] = {
        {&SportspersonSystem::GenerateContractValueForSoccerPlayerBasedOnSkillAndRole, {Soccer, 4, 50, 5}},
        {&SportspersonSystem::GenerateContractValueForFootballPlayerBasedOnSkillAndRole, {Football, 0, 50, 5}},
        {&SportspersonSystem::GenerateContractValueForBasketballPlayerBasedOnSkillAndRole, {Basketball, 4, 50, 4}},
        {&SportspersonSystem::GenerateContractValueForBaseballPlayerBasedOnSkillAndRole, {Baseball, 0, 50, 4}},
        {&SportspersonSystem::GenerateContractValueForHockeyPlayerBasedOnSkillAndRole, {Hockey, 0, 50, 5}}};
    for (const auto& [generate, c] : named)
        EXPECT_EQ((sports.*generate)(c.role, c.skill, 0).second, c.years) << engine::NameOf(c.sport);
    const auto [value, years] = sports.GenerateContract(Soccer, 4, 100, 100);
    // This comes to about 471 million: 100 to the power 2.12 is about 17,378, times 1.75 and 1.55
    // about 47,138, times 10,000. The generated value may lie up to 15 percent to either side,
    // from about 401 to 542 million.
    const double expected = 1.75 * std::pow(100.0, 2.12) * 1.55 * 10000;
    EXPECT_GE(static_cast<double>(value), 0.85 * expected);
    EXPECT_LE(static_cast<double>(value), 1.15 * expected);
    // A role is read from its words, with the space, and only within the given sport: a goalkeeper
    // is a soccer position and gives no football role.
    EXPECT_EQ(sports.ParseRole(Football, "Running Back"), 1);
    EXPECT_FALSE(sports.ParseRole(Football, "Goalkeeper"));
    // Each sport's positions are its position names in words, in their order; tennis and golf have none.
    const auto words = []<class E>(E) {
        std::vector<std::string> names;
        for (const E value : engine::EnumValues<E>())
            names.push_back(TovrennaUtilities::SplitCamelCase(engine::NameOf(value)));
        return names;
    };
    EXPECT_EQ(sports.Positions(Soccer), words(SportspersonSoccerPlayerType{}));
    EXPECT_EQ(sports.Positions(Football), words(SportspersonFootballPlayerType{}));
    EXPECT_EQ(sports.Positions(Basketball), words(SportspersonBasketballPlayerType{}));
    EXPECT_EQ(sports.Positions(Baseball), words(SportspersonBaseballPlayerType{}));
    EXPECT_EQ(sports.Positions(Hockey), words(SportspersonHockeyPlayerType{}));
    EXPECT_EQ(sports.Positions(Volleyball), words(SportspersonVolleyballPlayerType{}));
    EXPECT_EQ(sports.Positions(Basketball).at(4), "Center");
    EXPECT_TRUE(sports.Positions(Tennis).empty());
    EXPECT_TRUE(sports.Positions(Golf).empty());
    // Repeated, so that an offer made only now and then would still be noticed.
    for (int tryout = 0; tryout < 50; ++tryout)
        EXPECT_FALSE(sports.CheckIfNeedToMakeContractOfferAfterTryout(9, 10));
}

TEST_F(Career, ATeamOfTheTopFiveRenewsWithoutAChanceAndAPlayerOfFortyIsLetGo)
{
    const SportTeams teams = Table(Hockey, League::ProAmericanHockeyLeague);
    Sign(Hockey, League::ProAmericanHockeyLeague, teams[0], "Goalie", 3, 3'000'000);
    struct Case {
        int age, standing;
        const char* title;
    };
    // A standing of 0, a team missing from the table, counts as high.
    const Case cases[] = {{25, 1, "New Contract Renewal"},
                          {25, 5, "New Contract Renewal"},
                          {25, 0, "New Contract Renewal"},
                          {40, 1, "Contract Concluded"}};
    auto& queue = QueuesDispatcher::GetMainPopupQueue();
    for (const Case& c : cases) {
        player->CharacterPersonalData()->SetAge(c.age);
        // A renewal left to chance would fail in some of the twelve rounds, so repeating it shows
        // that none is involved.
        for (int season = 0; season < 12; ++season) {
            // Emptied in each round, so the one popup expected afterwards is the one from this
            // round.
            queue.clear();
            SportspersonSystem().RenewOrFinishContractAndShowPopup(c.standing);
            ASSERT_EQ(queue.size(), 1u) << c.age << " " << c.standing;
            EXPECT_EQ(queue.front()->MainTitle(), c.title) << c.age << " " << c.standing;
        }
        // Every button carries the five stat changes the game's popups write: happiness, then four zeros.
        const auto popup = queue.front().As<MainPopup>();
        if (c.age < 40) {
            // The first button of a renewal raises happiness by 20 and the second lowers it by 10.
            // A concluded contract leaves the stats as they are.
            EXPECT_EQ(popup->Answer(0).stats, (std::vector<int>{20, 0, 0, 0, 0}));
            EXPECT_EQ(popup->Answer(1).stats, (std::vector<int>{-10, 0, 0, 0, 0}));
        } else
            EXPECT_EQ(popup->Answer(0).stats, (std::vector<int>{0, 0, 0, 0, 0}));
    }
}

// Each sport's leagues begin as that sport's own action, whose age gate and name they carry.
TEST_F(Career, EachSportsLeaguesStartAsTheirOwnAction)
{
    std::vector<InteractionType> started;
    // Declared after the vector and therefore destroyed before it, which matters because the
    // handler writes to the vector through a reference.
    engine::Lifetime listening;
    InteractionsService::OnInteractionStarted.Subscribe(
        listening, [&](InteractionType type, const Ref<TovrennaCharacter>&) { started.push_back(type); });
    using enum InteractionType;
    for (const InteractionType type :
         {UniqueProfession_Sportsperson_LeaguesListHockey, UniqueProfession_Sportsperson_LeaguesListBaseball}) {
        InteractionsService::Instance().Execute(InteractionMenu::Sportsperson, {.type = type});
        test::StepSeconds(0.5f);
    }
    // Turned into a set, so an action reported more than once does no harm, while one missing or
    // started under another sport's type does.
    const std::set<InteractionType> seen(started.begin(), started.end());
    EXPECT_EQ(seen, (std::set{UniqueProfession_Sportsperson_LeaguesListHockey,
                              UniqueProfession_Sportsperson_LeaguesListBaseball}));
    // The baseball list was opened last and is the one on screen.
    EXPECT_TRUE(test::Shows("Pro American Baseball League"));
}

// Both league screens share through the main screen found when they opened; without one they share nothing.
TEST_F(Career, WithoutTheMainScreenALeaguesShareSharesNothing)
{
    GivenLife(25);
    if (const auto main = MainScreenView::Instance())
        main->Owner().Destroy();
    // The screen is gone from the lookup only after a frame, and the check below makes sure of it
    // before the league screens open.
    test::StepFrames(1);
    ASSERT_FALSE(MainScreenView::Instance());
    // The list has to open after the main screen is gone, since it looks for that screen when it
    // opens.
    SportspersonLeaguesListController(Soccer).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    // A picture left over from an earlier share would look like one made here, so it is removed
    // first.
    std::filesystem::remove(ScreenshotManager::Instance().GetFullPath());
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_FALSE(std::filesystem::exists(ScreenshotManager::Instance().GetFullPath()));
    // The second half repeats the share on the league's own screen, which the tap on its name
    // opens.
    ASSERT_TRUE(test::TapText("Pro English Soccer League"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_FALSE(std::filesystem::exists(ScreenshotManager::Instance().GetFullPath()));
}

// Closing a league's screen fades it out, and what the Return button would have brought back is forgotten.
TEST_F(Career, ALeaguesScreenClosedFadesAndLeavesNothingToReturnTo)
{
    GivenLife(25);
    SportspersonLeaguesListController(Soccer).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Pro English Soccer League"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Champions"));
    ASSERT_TRUE(GameManager::HasUIViewsToShowFromReturnBtn());

    ASSERT_TRUE(test::Tap("Close"));
    // After two frames the fade has begun but is not over, so the text is still found. What the
    // Return button would bring back is dropped at once, not when the fade ends.
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("Champions"));
    EXPECT_FALSE(GameManager::HasUIViewsToShowFromReturnBtn());
    test::StepSeconds(1);
    EXPECT_FALSE(test::Shows("Champions"));
    // The list of leagues beneath is still open; only the screen of the one league has closed.
    EXPECT_TRUE(test::Shows("Pro Spanish Soccer League"));

    // The fade alone keeps what the Return button would bring back.
    ASSERT_TRUE(test::TapText("Pro Spanish Soccer League"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(GameManager::HasUIViewsToShowFromReturnBtn());
    // Called directly and not through the Close button. Both screens fade and are destroyed, but
    // forgetting the way back belongs to the button alone.
    engine::World::Find<SportspersonLeaguesDetailsListView>()->CloseAndDestroyWithDelay();
    engine::World::Find<SportspersonLeaguesListView>()->CloseAndDestroyWithDelay();
    test::StepSeconds(1);
    EXPECT_FALSE(engine::World::Find<SportspersonLeaguesDetailsListView>());
    EXPECT_FALSE(engine::World::Find<SportspersonLeaguesListView>());
    EXPECT_TRUE(GameManager::HasUIViewsToShowFromReturnBtn());
}

// At 360 wide the champions' and the challengers' rows leave a name the least room; the longest words of each league's
// names stay whole on their lines, drawn smaller where they must be.
TEST_F(Career, TheLongestNamesOfALeagueTableKeepTheirWordsWholeOnANarrowPhone)
{
    GivenLife(25);
    // Set before a screen is opened, so the rows are laid out at this width from the start.
    engine::Inspector::Resize(360, 640);
    const struct {
        SportspersonSportType sport;
        League league;
        std::string_view title, first, second;
    } leagues[] = {
        {Soccer, League::ProEnglishSoccerLeague, "Pro English Soccer League", "Harbourside Pirates",
         "Bridgegate Athletic"},
        {Basketball, League::ProAmericanBasketballAssociation, "Pro American Basketball Association",
         "Ottawa Parliamentarians", "Southside Stockyards"},
        {Football, League::ProAmericanFootballLeague, "Pro American Football League", "Windy City Railsplitters",
         "Mile High Thunderheads"},
        {Hockey, League::ProAmericanHockeyLeague, "Pro American Hockey League", "Boston Harbormasters",
         "Don Valley Lumberjacks"},
    };
    SportspersonProfession& career = SportspersonSystem().Career();
    for (const auto& [sport, league, title, first, second] : leagues) {
        SportTeams table = Table(sport, league);
        // The two names lead the table, as this year's champions and challengers.
        for (const auto& [name, rank] : {std::pair{second, 2}, std::pair{first, 1}}) {
            const auto found =
                std::ranges::find(table, name, [](const Ref<SportTeam>& team) { return team->TeamName(); });
            ASSERT_NE(found, table.end()) << name;
            // The team is copied out first: erasing removes the table's own reference to it and
            // makes the iterator invalid.
            const Ref<SportTeam> team = *found;
            table.erase(found);
            table.insert(table.begin(), team);
        }
        // Moving the teams has left their old ranks behind, so all are numbered again from 1 to
        // match the new order.
        for (size_t rank = 0; rank < table.size(); ++rank)
            table[rank]->SetRank(static_cast<int>(rank) + 1);
        // The stamp has to equal the life's age of 25. With another age the stored table would
        // count as out of date, and the screen would not show this arrangement.
        SetLeagueAgeStamp(career, league, 25);
        VisitSportRecord(career, sport, true, [&](auto& record) { StoreLeagueList(record, league, table); });

        SportspersonLeaguesDetailsListController(std::string(title), sport, league).SetupControllerAndSpawnView();
        test::StepSeconds(0.5f);
        for (const std::string_view name : {first, second}) {
            const auto texts = engine::Inspector::Texts();
            const auto shown = std::ranges::find(texts, name, &engine::ShownText::text);
            ASSERT_NE(shown, texts.end()) << name;
            // The flag tells whether a line break falls inside a word. A name on two lines is fine
            // as long as the break lies between words.
            EXPECT_FALSE(shown->splitsAWord) << name << " in " << shown->rect.width;
        }
        test::Shot(fmt::format("league_table_long_names_{}", title));
        // Set again after the shot, so the next league is measured at 360 whatever size the shot
        // has left behind.
        engine::Inspector::Resize(360, 640);
        ASSERT_TRUE(test::Tap("Close"));
        // Waits for the fade, so the next round does not find the texts of the league just closed.
        test::StepSeconds(1);
    }
    // Gives the window back its other size, so the narrow one does not carry over into later
    // tests.
    engine::Inspector::Resize(390, 844);
}

// This age's table of a league is the one shown, even when it holds no team: it is not simulated a second time.
TEST_F(Career, ALeagueTableOfThisAgeIsShownAsStoredEvenEmpty)
{
    GivenLife(25);
    SportspersonProfession& career = SportspersonSystem().Career();
    // The stamp says that this age already has its table. With it the empty list stored next is a
    // valid answer and not a sign that a season is still to be played.
    SetLeagueAgeStamp(career, League::ProEnglishSoccerLeague, 25);
    VisitSportRecord(career, Soccer, true,
                     [](auto& record) { StoreLeagueList(record, League::ProEnglishSoccerLeague, {}); });
    SportspersonLeaguesDetailsListController("Pro English Soccer League", Soccer, League::ProEnglishSoccerLeague)
        .SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    // With no team in the table nobody leads it, so the champions' heading is missing.
    EXPECT_FALSE(test::Shows("Champions"));
    // The stored list is read again after the screen has opened, since a season simulated on the
    // way would have replaced it with a full one.
    VisitSportRecord(career, Soccer, false, [](auto& record) {
        const auto* stored = LeagueList(record, League::ProEnglishSoccerLeague);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(stored->empty()) << "no season was simulated in its place";
    });
}

// A team's power ring is green from 40, orange from 20 and red below; a power out of range keeps the template's colour.
TEST_F(Career, ATeamsPowerRingTakesTheColourOfItsBand)
{
    GivenLife(25);
    SportspersonProfession& career = SportspersonSystem().Career();
    SetLeagueAgeStamp(career, League::ProEnglishSoccerLeague, 25);
    // Turns a colour's channels from 0 to 1 into the text form of the widget's tint. Each is
    // rounded to the nearest byte: 0.5 becomes 127.5, then 128, written as 80.
    const auto hex = [](engine::Color colour) {
        const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
        return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
    };
    // Opens the league screen for a table of one team with the given power, reads the tint of its
    // ring and closes the screen again, so calls can follow one another.
    const auto tintAt = [&](int power) {
        const auto season =
            New<SportSeasonRow>("Harbour Gulls", power, 0.2f, "Boston", "United States of America",
                                "Icons/Interactions/icon_interaction_sportsperson_soccer", "#000", "#fff");
        // Rank 3 keeps the team out of the champions' and challengers' places, so it appears as an
        // ordinary row.
        season->SetRank(3);
        const auto team = New<SportTeam>("Harbour Gulls", Soccer, League::ProEnglishSoccerLeague, "Boston",
                                         "United States of America",
                                         "Icons/Interactions/icon_interaction_sportsperson_soccer", 3, season);
        VisitSportRecord(career, Soccer, true,
                         [&](auto& record) { StoreLeagueList(record, League::ProEnglishSoccerLeague, {team}); });
        SportspersonLeaguesDetailsListController("Pro English Soccer League", Soccer, League::ProEnglishSoccerLeague)
            .SetupControllerAndSpawnView();
        test::StepSeconds(1);
        const auto row = engine::Inspector::FindByName("Team");
        const std::string tint = row ? row->widget.Find("Power").GetText("tint") : "";
        // Closed, and given a second to go, before the next call; otherwise the search by name
        // could find the row of the power before.
        GameManager::CloseAllViews();
        test::StepSeconds(1);
        return tint;
    };
    using namespace SharedConstants::Colors;
    // The pairs sit on both sides of each border: 40 against 39 and 20 against 19, with 100 and 0
    // as the ends of the range.
    for (const auto& [power, colour] : {std::pair{100, AppColorGreen},
                                        {40, AppColorGreen},
                                        {39, AppColorOrange},
                                        {20, AppColorOrange},
                                        {19, AppColorRed},
                                        {0, AppColorRed}})
        EXPECT_EQ(tintAt(power), hex(colour)) << power;
    // 150 lies above the range. It must not be taken for a high power and turn green, although it
    // is well over 40.
    const std::string untouched = tintAt(150);
    for (const engine::Color band : {AppColorGreen, AppColorOrange, AppColorRed})
        EXPECT_NE(untouched, hex(band));
}

// The live score of a match: two powerless teams still share its scores, and only soccer and hockey may end level.
TEST_F(Career, ALiveScoreSharesScoresBetweenPowerlessTeamsAndLeavesOnlySoccerAndHockeyLevel)
{
    const auto team = [](std::string name, int power) {
        auto row =
            New<SportSeasonRow>(name, power, 0.1f, "Boston", "United States of America", "", "#1f6fb2", "#ffffff");
        return New<SportTeam>(name, Basketball, League::ProAmericanBasketballAssociation, "Boston",
                              "United States of America", "", 1, row);
    };
    // Says for each sport whether a match may finish with equal scores; where it may not, none of
    // the twelve may.
    const struct {
        SportspersonSportType sport;
        bool mayEndLevel;
    } cases[] = {{Basketball, false}, {Football, false}, {Baseball, false}, {Soccer, true}, {Hockey, true}};
    for (const auto& [sport, mayEndLevel] : cases) {
        int scoresA = 0, scoresB = 0, levels = 0;
        // Chance decides a match, so the scores are summed over twelve. One team going without a
        // score in a single match does not fail the test, but going without one in all of them
        // does.
        for (int match = 0; match < 12; ++match) {
            auto& manager = engine::Object::Create("Sports").Add<UniqueProfessionSportspersonProcessorManager>();
            manager.LoadSportTeams(team("Harbor Gulls", 0), team("Mill Town Rovers", 0), false);
            // Stays empty until the end of the match is reported, which tells a match that has not
            // finished from one that ended 0 to 0.
            std::optional<std::pair<int, int>> final;
            engine::Lifetime listening;
            // The event belongs to the class and not to one manager, so the handler is subscribed
            // anew for each match and has to be in place before the routine starts.
            UniqueProfessionSportspersonProcessorManager::OnMatchEnd.Subscribe(listening, [&](int a, int b) {
                final = std::pair{a, b};
            });
            manager.StartRoutine(manager.SimulateMatch(sport));
            // Long enough for a whole match; the assertion below fails if its end has not been
            // reported by then.
            test::StepSeconds(16);
            ASSERT_TRUE(final) << engine::NameOf(sport);
            scoresA += final->first;
            scoresB += final->second;
            levels += final->first == final->second;
            // The manager goes before the next match brings its own, so no two of them run at
            // once.
            manager.Owner().Destroy();
            test::StepFrames();
        }
        EXPECT_GT(scoresA, 0) << engine::NameOf(sport);
        EXPECT_GT(scoresB, 0) << engine::NameOf(sport);
        if (!mayEndLevel) {
            EXPECT_EQ(levels, 0) << engine::NameOf(sport);
        }
    }
}

TEST_F(Career, TheSeasonsParagraphFitsTheSkillAndTheSport)
{
    SportspersonSystem sports;
    const SportTeams teams = Table(Soccer, League::ProEnglishSoccerLeague);
    Sign(Soccer, League::ProEnglishSoccerLeague, teams[0], "Goalkeeper", 2, 2'000'000);
    const std::string great = sports.CalculatePersonalSeasonResult(95, 50, false);
    // rfind limited to position 0 asks whether the text starts with the phrase. The opening
    // belongs to the goalkeeper's role that was signed above.
    EXPECT_EQ(great.rfind("Poise under pressure and phenomenal reflexes", 0), 0u) << great;
    EXPECT_NE(great.find("A season to remember."), std::string::npos);
    EXPECT_NE(sports.CalculatePersonalSeasonResult(10, 0, true).find("tough"), std::string::npos);
    // The career's sport is switched to one without positions, so no role can choose the opening
    // and the general sentence is used.
    player->UniqueProfessionSportspersonData()->SetSportType(Tennis);
    EXPECT_EQ(sports.CalculatePersonalSeasonResult(50, 50, false).rfind("You completed another ", 0), 0u);
}

TEST_F(Career, AFinalGameSettlesTheSeasonWithItsResultAndTheChampions)
{
    SportspersonSystem sports;
    const SportTeams teams = Table(Hockey, League::ProAmericanHockeyLeague);
    // A contract of one year, so this single season both pays its full value and decides what
    // comes after it.
    Sign(Hockey, League::ProAmericanHockeyLeague, teams[0], "Goalie", 1, 900'000);
    QueuesDispatcher::GetMainPopupQueue().clear();
    // The yearly step only offers the game and leaves the season open. Pay, result and contract
    // follow in ProcessYearlyAlgorithmsAfterSimulationGame.
    sports.ProcessYearlyAlgorithms_SportspersonProfession();
    ASSERT_EQ(QueuesDispatcher::GetMainPopupQueue().size(), 1u);
    EXPECT_EQ(QueuesDispatcher::GetMainPopupQueue().front()->MainTitle(), "Hockey Game");
    EXPECT_EQ(QueuesDispatcher::GetMainPopupQueue().front().As<MainPopup>()->Answer(0).stats,
              (std::vector<int>{0, 0, 0, 0, 0}));

    QueuesDispatcher::GetMainPopupQueue().clear();
    // Called directly in place of playing the match, which leaves the season to be settled without
    // a live score.
    player->UniqueProfessionSportspersonData()->ProcessYearlyAlgorithmsAfterSimulationGame();
    const auto& queue = QueuesDispatcher::GetMainPopupQueue();
    // The order in the queue matters: the season's result comes first and the popup about the
    // contract after it.
    ASSERT_GE(queue.size(), 2u);
    EXPECT_NE(queue.front()->MainTitle().find("Season 1"), std::string::npos);
    EXPECT_EQ(queue.front().As<MainPopup>()->Answer(0).stats, (std::vector<int>{0, 0, 0, 0, 0}));
    const auto& career = *player->UniqueProfessionSportspersonData();
    // The whole 900,000 is paid at once, since one year is the full length of the contract.
    EXPECT_EQ(career.TotalEarnings(), 900'000);
    // Who wins is left to chance, so the expected title and the number of championships are worked
    // out from the rank that the season has given the team.
    const bool champions = sports.GetMyTeam()->Rank() == 1;
    EXPECT_EQ(queue.front()->MainTitle() == "Season 1 - CHAMPIONS!!!", champions);
    EXPECT_EQ(sports.GetCareerChampionshipsNum(), champions ? 1 : 0);
    // The one-year contract is settled this season: renewed or concluded.
    const std::string next = queue[1]->MainTitle();
    EXPECT_TRUE(next == "New Contract Renewal" || next == "Contract Concluded") << next;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
