#include "scripts/character/wants/wants_and_fears_list.h"

#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/main_screen/main_screen_view.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

class WantsAndFearsListView : public BaseView {
    void Awake() override
    {
        BaseInitialize();
        Find("Close").OnTap([this] { CloseBtnClicked(); });
        if (MainScreenView::Instance())
            SharingService::SharePictureOnTap(Find("Share"));
    }

    void CloseBtnClicked()
    {
        VibrationService::VibrateHaptic();
        MainScreenView::CloseButtonSoundPlay();
        UIViewService::DecreaseViewSortOrderIndex();
        Owner().Destroy();
    }
};

} // namespace

void WantsAndFearsListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<WantsAndFearsListView>(Model.ViewPrefabPath, true);
}

} // namespace TOVRENNA_FILES::Scripts
