/*
 * Fills the rows and portraits of the details screens and carries out what their close buttons do.
 * CloseAndForget calls the main screen and the game manager outright, while
 * CloseAndForgetWhereFound leaves the steps to ListsOverMainScreen.
 */
#include "scripts/details_actions/screen_steps.h"

#include "engine/core/lists.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/person.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/lists_over_main_screen.h"
#include "scripts/main_screen/main_screen_view.h"

namespace TOVRENNA_FILES::Scripts {

void FillDetailsLines(Widget rows, const std::vector<DetailsLine>& lines)
{
    // The row callback keeps its own copy of the lines, so it does not depend on the caller's
    // vector. The row count comes from the same list, which keeps at(index) in range.
    rows.SetVisible(!lines.empty()).SetRows(engine::Count(lines), [lines](Widget row, int index) {
        row.Set("label", lines.at(index).label).SetText(lines.at(index).value);
    });
}

void SetupAvatar(const Ref<TovrennaCharacter>& person, Widget image)
{
    ShowPortrait(person, image);
}

void CloseAndForget(BaseView& view)
{
    VibrationService::Instance().VibrateHaptic();
    MainScreenView::CloseButtonSoundPlay();
    GameManager::ClearUIViewsToShowFromReturnBtn();
    // Lowered before the view, which is closed last.
    UIViewService::DecreaseViewSortOrderIndex();
    view.CloseAndDestroyViewWithDelay();
}

// The same close as the career lists': sound and Return history only where a main screen and a game manager are found.
void CloseAndForgetWhereFound(BaseView& view)
{
    ListsOverMainScreen::Close(view);
}

} // namespace TOVRENNA_FILES::Scripts
