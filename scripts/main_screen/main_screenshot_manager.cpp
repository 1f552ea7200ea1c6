#include "scripts/main_screen/main_screenshot_manager.h"

#include "engine/core/run_wide.h"
#include "scripts/foundation/sharing_service.h"

namespace TOVRENNA_FILES::Scripts {

Handle<MainScreenshotManager> MainScreenshotManager::Instance()
{
    return engine::RunWide<Handle<MainScreenshotManager>>();
}

// The main screen made last wins. The share buttons hand ScreenshotCaptured to the sharing service through the
// receiver set here, so a button without a picture of its own names none.
void MainScreenshotManager::Awake()
{
    engine::RunWide<Handle<MainScreenshotManager>>() = this;
    sharePictureHolder = Find("SharePicture");
    SharingService::SetMainPictureReceiver([manager = Handle<MainScreenshotManager>(this)](const std::string& picture) {
        if (manager)
            manager->ScreenshotCaptured(picture);
    });
}

void MainScreenshotManager::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        sharePictureHolder.SetImage(picture);
}

} // namespace TOVRENNA_FILES::Scripts
