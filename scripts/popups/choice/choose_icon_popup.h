#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// A grid of icons with the first one ticked. Confirming hands over the ticked icon's path.
class ChooseIconPopupController {
public:
    enum class IconType { WarlordLogo, MusicianMusicRecordingCoverArt };
    using Receiver = std::function<void(const std::string& iconPath)>;

    // Logos keep their order; covers are shuffled at every opening.
    static void Open(IconType type, std::vector<std::string> iconPaths, Receiver onChosen);
};

} // namespace TOVRENNA_FILES::Scripts
