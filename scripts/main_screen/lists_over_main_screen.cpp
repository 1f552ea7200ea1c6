/*
 * Answers the share and close taps of lists with haptic feedback first, whatever happens next. The
 * one-argument Close looks up the main screen and the game manager at that moment and passes both
 * findings to the three-argument Close, which does the work.
 */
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
    VibrationService::Instance().VibrateHaptic();
    if (MainScreenView::Instance())
        SharingService::SharePicture();
}

void ListsOverMainScreen::Close(BaseView& view)
{
    Close(view, static_cast<bool>(MainScreenView::Instance()), static_cast<bool>(GameManager::Instance()));
}

void ListsOverMainScreen::Close(BaseView& view, bool overMainScreen, bool withGameManager)
{
    VibrationService::Instance().VibrateHaptic();
    if (overMainScreen)
        MainScreenView::CloseButtonSoundPlay();
    if (withGameManager)
        GameManager::ClearUIViewsToShowFromReturnBtn();
    // This step and the closing run whatever was found above, so Close belongs once to each opened
    // list.
    UIViewService::DecreaseViewSortOrderIndex();
    view.CloseAndDestroyViewWithDelay();
}

} // namespace TOVRENNA_FILES::Scripts
