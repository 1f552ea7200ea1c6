#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// The main screen's picture of the screenshot last shared, which share buttons without a picture of their own fill.
class MainScreenshotManager : public UIView {
private:
    void Awake() override;
};

} // namespace TOVRENNA_FILES::Scripts
