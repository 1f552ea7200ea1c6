#pragma once

namespace TOVRENNA_FILES::Scripts {

// Tells the player that a tap leads to something the game does not offer yet.
void ShowComingSoon();

} // namespace TOVRENNA_FILES::Scripts
