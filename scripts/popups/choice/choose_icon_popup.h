#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// A grid of icons with the first one ticked. Confirming hands over the ticked icon's path, to the receiver that the
// form which opened the chooser gave it: the chooser never looks that form up in the scene, so a second form open
// beneath cannot get the pick.
class ChooseIconPopupController {
public:
    enum class IconType { WarlordLogo, MusicianMusicRecordingCoverArt };
    using Receiver = std::function<void(const std::string& iconPath)>;

    // Logos keep their order; covers are shuffled at every opening.
    static void Open(IconType type, std::vector<std::string> iconPaths, Receiver onChosen);
};

} // namespace TOVRENNA_FILES::Scripts
