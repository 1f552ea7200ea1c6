// The draws and curves of a simulated season, shared by both simulators. Every draw comes from the game's shared
// random source, so a season moves it along by the same steps whichever simulator plays it.
#pragma once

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

} // namespace SeasonDraws

} // namespace TOVRENNA_FILES::Scripts
