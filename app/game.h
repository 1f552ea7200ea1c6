#pragma once

#include <functional>
#include <string>

namespace TOVRENNA_FILES {

// Registers the scenes and asks for the first one. The game, the pilot and the tests all begin here.
void RegisterScenes();
void StartGame();

// In place of the game, when another copy of it holds the data folder: tells the player so on a screen of its own,
// which reads and writes nothing, and runs `close` when the player closes it. The words for a terminal come apart.
void ShowFolderHeldElsewhere(std::function<void()> close);
std::string FolderHeldElsewhereWords();

} // namespace TOVRENNA_FILES
