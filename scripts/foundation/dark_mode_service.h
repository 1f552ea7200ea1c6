#pragma once

#include "engine/ui/widget.h"

namespace TOVRENNA_FILES::Scripts {

// The dark-mode setting, and the colours of the main screen's scroll views under it.
class DarkModeService {
public:
    void EnableDarkMode();
    void DisableDarkMode();

    void SetupColorsMainScene_ScrollViewBackground(engine::Widget panel, engine::Widget scrollView);
    void SetupColorMainScene_ScrollViewTitle(engine::Widget title);
    void SetupColorMainScene_ScrollViewText(engine::Widget text);
};

} // namespace TOVRENNA_FILES::Scripts
