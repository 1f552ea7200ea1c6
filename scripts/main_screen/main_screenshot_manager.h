#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

// The main screen's picture of the screenshot last shared, which share buttons without a picture of their own fill.
class MainScreenshotManager : public UIView {
public:
    // The main screen made last; empty once it is gone.
    static Handle<MainScreenshotManager> Instance();

    // The captured picture becomes the holder's; a capture that failed gives none and changes nothing.
    void ScreenshotCaptured(const std::string& picture);

private:
    void Awake() override;

    Widget sharePictureHolder;
};

} // namespace TOVRENNA_FILES::Scripts
