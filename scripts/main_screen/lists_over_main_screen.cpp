#include "scripts/main_screen/lists_over_main_screen.h"

#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"

namespace TOVRENNA_FILES::Scripts {

void ListsOverMainScreen::SharePicture()
{
    VibrationService::VibrateHaptic();
    if (MainScreenView::Instance())
        SharingService::SharePicture();
}

void ListsOverMainScreen::Close(BaseView& view)
{
    VibrationService::VibrateHaptic();
    if (MainScreenView::Instance())
        MainScreenView::CloseButtonSoundPlay();
    if (GameManager::Instance())
        GameManager::ClearUIViewsToShowFromReturnBtn();
    UIViewService::DecreaseViewSortOrderIndex();
    view.CloseAndDestroyViewWithDelay();
}

} // namespace TOVRENNA_FILES::Scripts
