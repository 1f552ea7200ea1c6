#pragma once

namespace TOVRENNA_FILES::Scripts {

// Shows a quest giver's talks in the game's dialog box: the offer with its reward, how far along it is, the thanks.
void ShowQuestGiversInTheDialogBox();

} // namespace TOVRENNA_FILES::Scripts
