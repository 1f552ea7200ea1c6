#pragma once

namespace TOVRENNA_FILES {

// Registers the scenes and asks for the first one. The game, the pilot and the tests all begin here.
void RegisterScenes();
void StartGame();

} // namespace TOVRENNA_FILES
