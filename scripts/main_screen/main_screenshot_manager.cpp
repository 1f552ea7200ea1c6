#include "scripts/main_screen/main_screenshot_manager.h"

#include "scripts/foundation/sharing_service.h"

namespace TOVRENNA_FILES::Scripts {

void MainScreenshotManager::Awake()
{
    // The main screen made last wins; once it is gone its picture ignores what it is given. The sharing service fills
    // the holder when its capture is written, so no share button hands a callback of its own (ScreenshotCaptured).
    SharingService::SetMainPictureHolder(Find("SharePicture"));
}

} // namespace TOVRENNA_FILES::Scripts
