#include "scripts/sports/records/sport_types.h"
#include "scripts/sports/texts/profession_sportsperson_data_texts.h"

#include <gtest/gtest.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Texts = ProfessionSportspersonDataTexts;

// Each entry, with its spaces taken out, is the name of the position whose value is its index, so a role that the
// player picked names one position of its sport.
template <class Position>
void ExpectParallel(const engine::TextTable& table, size_t count)
{
    ASSERT_EQ(table.size(), count);
    for (size_t index = 0; index < table.size(); ++index) {
        const std::string& entry = table[index];
        EXPECT_FALSE(entry.empty());
        EXPECT_NE(entry.front(), ' ') << entry;
        EXPECT_NE(entry.back(), ' ') << entry;
        EXPECT_EQ(entry.find("  "), std::string::npos) << entry;
        std::string name = entry;
        std::erase(name, ' ');
        EXPECT_EQ(engine::ParseEnum<Position>(name), static_cast<Position>(index)) << entry;
    }
}

TEST(SportspersonPositions, EveryTableFollowsItsSportsPositionsInOrder)
{
    ExpectParallel<SportspersonSoccerPlayerType>(Texts::SoccerPositions, 5);
    ExpectParallel<SportspersonFootballPlayerType>(Texts::FootballPositions, 5);
    ExpectParallel<SportspersonBasketballPlayerType>(Texts::BasketballPositions, 5);
    ExpectParallel<SportspersonBaseballPlayerType>(Texts::BaseballPositions, 5);
    ExpectParallel<SportspersonHockeyPlayerType>(Texts::HockeyPositions, 5);
    ExpectParallel<SportspersonVolleyballPlayerType>(Texts::VolleyballPositions, 4);
}

TEST(SportspersonPositions, NamesAreSplitIntoWordsAtTheirInnerCapitals)
{
    EXPECT_EQ(Texts::FootballPositions.at(1), "Running Back");
    EXPECT_EQ(Texts::BaseballPositions.at(4), "Designated Hitter");
    EXPECT_EQ(Texts::VolleyballPositions.at(3), "Libero");
    EXPECT_EQ(Texts::SoccerPositions.at(0), "Goalkeeper");
    // The same word in two sports: a reader always pairs the text with its sport.
    EXPECT_EQ(Texts::BasketballPositions.at(4), "Center");
    EXPECT_EQ(Texts::HockeyPositions.at(2), "Center");
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
