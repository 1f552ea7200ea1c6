/*
 * Checks that the story and the yearly news choose their lines without tiring the player, and that
 * they draw random numbers in a fixed order. LinesOfLife and LifeEventService pick texts,
 * MainStoryDataService writes them into the current life, and what has been told there steers
 * later picks. The tests of draw order copy SharedRandom before each call and work out the
 * expected text from the copy.
 */
#include "scripts/character/life/lines_of_life.h"

#include "engine/core/text.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/content/countries_storyline_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

TEST(LinesOfLife, AStoryTellsEveryLineOnceBeforeAnyAgainEvenAfterALoad)
{
    const std::vector<std::string> table = {"$_You_I fed the ducks by the pond.", "$_You_I lost a glove on the bus.",
                                            "$_You_I found a coin under the sofa.", "$_You_I sang in the rain.",
                                            "$_You_I read a whole book in a night."};
    PlayerAged(30);
    std::set<std::string> told;
    const auto tell = [&] {
        const std::string& line = LinesOfLife::Draw(table);
        told.insert(line);
        // The story receives the converted text with more words after it, not the raw line. A told
        // line must still be recognised in that form.
        MainStoryDataService().AddTextToStoryline(
            TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, line) + " It was fine.", "", false);
    };
    for (int draw = 0; draw < 3; ++draw)
        tell();
    // Three lines are told before the save and two after the load. Five different lines out of
    // five are possible only if the loaded life still knows the first three.
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    test::StepFrames();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(false));
    for (int draw = 0; draw < 2; ++draw)
        tell();
    EXPECT_EQ(told.size(), table.size());
    EXPECT_TRUE(LinesOfLife::IsTold(table.front()));

    // Once all are told, any line may come again.
    EXPECT_TRUE(std::ranges::find(table, LinesOfLife::Draw(table)) != table.end());
}

TEST(LinesOfLife, TheNewsOfTheWorldDoesNotComeTwiceInALife)
{
    PlayerAged(18);
    const auto& world = CountriesStorylineData::MainStoryEveryYearWorldHappenings();
    std::multiset<std::string> told;
    for (int year = 0; year < 60; ++year) {
        const std::string happening = LifeEventService().AssignRandomYearlyEventHappeningPerAge();
        MainStoryDataService().AddTextToStoryline(happening, "", false);
        // A year's text can hold a local line and a world line parted by a line break. It is
        // split, and only lines found in the world's list are counted.
        for (const std::string& line : engine::Split(happening, "\n"))
            if (std::ranges::find(world, line) != world.end())
                told.insert(line);
    }
    // Once all lines are told they may repeat, so the list must be longer than the number drawn
    // for the test to mean anything.
    ASSERT_GT(world.size(), told.size());
    for (const std::string& line : told)
        EXPECT_EQ(told.count(line), 1u) << line;
}

// The news is made once a run, with the city of the life current then: a move, or a second life in the same run,
// keeps reading of that city until the game starts again.
TEST(LinesOfLife, TheCityNewsKeepsTheCityOfTheLifeItWasMadeFor)
{
    PlayerAged(18)->CharacterCountryData()->SetCity("Quillport");
    const auto& first = CountriesStorylineData::MainStoryEveryYearCountryAndCityHappenings();
    ASSERT_EQ(first.size(), 187u);
    EXPECT_EQ(std::ranges::count_if(first, [](const std::string& line) { return line.starts_with("Quillport "); }),
              171);
    EXPECT_THAT(first, testing::Each(testing::HasSubstr("Quillport")));

    PlayerAged(40)->CharacterCountryData()->SetCity("Marrowby");
    // Changing the current life does not refill the list. The old city stays in every line, even
    // for a player who lives in Marrowby.
    const auto second = CountriesStorylineData::MainStoryEveryYearCountryAndCityHappenings();
    EXPECT_EQ(second, first);
    EXPECT_THAT(second, testing::Each(testing::Not(testing::HasSubstr("Marrowby"))));

    test::Restart();
    // The city must be set before the news is first asked for after the restart, since that
    // request fixes it for the run.
    PlayerAged(40)->CharacterCountryData()->SetCity("Marrowby");
    EXPECT_THAT(CountriesStorylineData::MainStoryEveryYearCountryAndCityHappenings(),
                testing::Each(testing::HasSubstr("Marrowby")));
}

TEST(LinesOfLife, TheYearsNewsDrawsItsFormFirst)
{
    const auto life = PlayerAged(18);
    life->CharacterCountryData()->SetCity("Quillport");
    const auto& world = CountriesStorylineData::MainStoryEveryYearWorldHappenings();
    const auto isWorld = [&](const std::string& line) { return std::ranges::find(world, line) != world.end(); };
    std::set<int> forms;
    for (int year = 0; year < 40; ++year) {
        // A new copy is needed each year, because the service goes on drawing after the form. Form
        // 0 gives a city line followed by a world line, form 1 a city line alone and form 2 a
        // world line alone.
        engine::Random replay = SharedRandom();
        const int form = replay.Next(3);
        forms.insert(form);
        const std::string happening = LifeEventService().AssignRandomYearlyEventHappeningPerAge();
        const auto lines = engine::Split(happening, "\n");
        if (form == 0) {
            ASSERT_EQ(lines.size(), 2u) << happening;
            EXPECT_FALSE(isWorld(lines[0])) << happening;
            EXPECT_NE(lines[0].find("Quillport"), std::string::npos) << happening;
            EXPECT_TRUE(isWorld(lines[1])) << happening;
        } else {
            ASSERT_EQ(lines.size(), 1u) << happening;
            EXPECT_EQ(isWorld(lines[0]), form == 2) << happening;
        }
    }
    EXPECT_EQ(forms.size(), 3u);
}

// The year's lines are shuffled by a key drawn for each, then one year in three the news is told instead; otherwise
// one, two or three of the shuffled lines, and a single one is picked from among them all.
TEST(LinesOfLife, TheYearsLinesDrawAKeyEachBeforeTheNewsAndTheCount)
{
    PlayerAged(30);
    const std::vector<std::string> year = {"My sister, Ada started school.", "My father, Bo got a job.",
                                           "My brother, Cy fell in love.", "My mother, Di retired."};
    std::set<int> counts;
    for (const size_t size : {size_t{1}, size_t{2}, size_t{4}})
        for (int trial = 0; trial < 30; ++trial) {
            const std::vector<std::string> lines(year.begin(), year.begin() + size);
            engine::Random replay = SharedRandom();
            const std::string told = LifeEventService().AssignRandomEventHappening(lines);

            std::vector<std::pair<int, size_t>> keys;
            for (size_t line = 0; line < size; ++line)
                keys.emplace_back(replay.Next(), line);
            // Lines with equal keys keep their order. Keys 7, 2, 9, 2 put the four lines in the
            // order Bo, Di, Ada, Cy, and a count of 2 then tells Bo and Di.
            std::ranges::stable_sort(keys, {}, &std::pair<int, size_t>::first);
            std::vector<std::string> shuffled;
            for (const auto& key : keys)
                shuffled.push_back(lines[key.second]);
            // The key is drawn even for a single line, so this draw always comes after as many
            // numbers as there are lines.
            if (replay.Next(3) == 0) {
                EXPECT_TRUE(std::ranges::find(year, engine::Split(told, "\n").front()) == year.end()) << told;
                continue;
            }
            std::string expected = shuffled.front();
            if (size > 1) {
                const int count = replay.Next(1, size > 2 ? 4 : 3);
                counts.insert(count);
                if (count == 1) {
                    expected = shuffled.at(replay.Next(static_cast<int>(size)));
                } else {
                    shuffled.resize(count);
                    expected = engine::Join(shuffled, "\n");
                }
            }
            EXPECT_EQ(told, expected) << size;
        }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
