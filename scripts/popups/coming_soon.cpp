/*
 * Shows a support popup with one fixed title and message, whichever caller asks.
 */
#include "scripts/popups/coming_soon.h"

#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

void ShowComingSoon()
{
    SupportPopup().LoadAndShowSupportPopupInfo("Coming Soon", "This feature is coming soon.");
}

} // namespace TOVRENNA_FILES::Scripts
