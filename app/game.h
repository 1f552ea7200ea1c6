#pragma once

#include <functional>
#include <string>

namespace TOVRENNA_FILES {

// Registers the scenes and asks for the first one. The game, the pilot and the tests all begin here.
void RegisterScenes();
void StartGame();

// In place of the game, when it cannot play the data folder: another copy of it holds the folder, the game cannot
// tell whether one does, or the user has no home in which to keep one. Tells the player which on a screen of its own,
// which reads and writes nothing, and runs `close` when the player closes it. The words for a terminal come apart.
void ShowFolderNotPlayed(std::function<void()> close);
std::string FolderNotPlayedWords();

} // namespace TOVRENNA_FILES
