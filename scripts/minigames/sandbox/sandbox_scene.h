// The developers' test scene: a test character that shoots at the secondary mouse button, a button that shows the
// dialog demonstration, and, when asked, a photo booth that writes a batch of looks and portraits.
#pragma once

#include <optional>

namespace TOVRENNA_FILES::Scripts::SandboxScene {

inline constexpr const char* SceneName = "SandboxTest";
inline constexpr const char* HudPath = "Prefabs/UI/UIMiniGamesPrefabs/SandboxHud";

// The long message of the demonstration's first and fourth dialogs.
inline constexpr const char* LongText =
    "This is a long message to see how the dialog box copes with text that runs over several lines. It should wrap "
    "neatly inside the card, keep clear of the buttons below it, and scroll if the screen is too short to show all "
    "of it at once.";

// Loads the scene; with the photo batch, which writes its looks and portraits into the game's data folder.
void Open(bool withPhotos = false);
void BuildScene();

} // namespace TOVRENNA_FILES::Scripts::SandboxScene
