#pragma once

namespace TOVRENNA_FILES::Scripts {

// The old life of 80 on the main screen, signed as a winger to a team of this year's hockey table, with that many
// seasons already played for it.
void SignHockeyPlayer(int seasonsPlayed);

} // namespace TOVRENNA_FILES::Scripts
