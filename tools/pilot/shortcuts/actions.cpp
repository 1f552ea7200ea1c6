#include "scripts/foundation/settings_data_service.h"
#include "tools/pilot/shortcut.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// given quick-buttons: switches them on, as the settings screen would.
const pilot::Shortcut QuickButtons("quick-buttons",
                                   [](pilot::Words) { SettingsDataService().ToggleCustomActionsPanel(true); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
