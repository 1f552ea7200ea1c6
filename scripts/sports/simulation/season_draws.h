// The draws, curves and fixtures of a simulated season, shared by both simulators. Every draw comes from the game's
// shared random source, so a season moves it along by the same steps whichever simulator plays it.
#pragma once

#include <cstddef>

namespace TOVRENNA_FILES::Scripts {

class SportSeasonRow;

namespace SeasonDraws {

int NextInt(int minInclusive, int maxExclusive);
// One draw in millionths, from 0 up to but not including 1.
float U01();
// The sum of six uniform draws, centred: bounded near ±3.67.
float StdNormal();
float Logistic(float x);
// Counts up a product of uniform draws; above a rate of 10 one normal draw stands in.
int SamplePoisson(float lambda);
float Clamp01(float value);
// Wins and half the draws over the games played, at least one.
float WinPct(const SportSeasonRow& row);

// Every pair of rows meets twice, each at home once: pair by pair in the rows' order, the earlier row at home first.
// Games draw their scores as they are played, so this order is the season's order of draws.
template <class Rows, class Game>
void PlayHomeAndAway(const Rows& rows, const Game& game)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            game(*rows[i], *rows[j]);
            game(*rows[j], *rows[i]);
        }
}

} // namespace SeasonDraws

} // namespace TOVRENNA_FILES::Scripts
