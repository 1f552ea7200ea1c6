/*
 * Spawns the update notice when the update is marked important and its version key still reads 0;
 * either button then destroys the notice.
 */
#include "scripts/popups/whats_new.h"

#include "engine/storage/preferences.h"

namespace TOVRENNA_FILES::Scripts {

void WhatsNewController::CheckAndShowIfNeedToShowView() const
{
    if (_isImportantUpdate && engine::Preferences::GetInt(versionKey) == 0)
        SpawnView();
}

void WhatsNewController::SpawnView() const
{
    // The key is set here, not in the check, so a direct call also keeps later checks from showing
    // it.
    UIViewService::SpawnUIView<WhatsNewView>(ViewPrefabPath, true);
    engine::Preferences::SetInt(versionKey, 1);
}

void WhatsNewView::Awake()
{
    _mainPrefabContainer = &Owner();
}

void WhatsNewView::Start()
{
    for (const char* button : {"Close", "Continue"})
        Find(button).OnTap([this] { CloseAndDestroy(); });
}

void WhatsNewView::CloseAndDestroy()
{
    if (_mainPrefabContainer)
        _mainPrefabContainer->Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
