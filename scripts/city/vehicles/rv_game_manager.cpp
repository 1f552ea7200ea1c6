#include "scripts/city/vehicles/rv_game_manager.h"

#include "engine/render/graphics_quality.h"

namespace TOVRENNA_FILES::Scripts {

// An immediate-mode interface would lay the column out again on each of its passes; our screens are retained, so the
// column is the view's list, filled once with the engine's level names in its order, each button choosing its level.
// A level is applied as a whole when chosen: the engine layer has no cheaper form of the change to pick instead.
void RVGameManager::Start()
{
    if (!list)
        return;
    const auto& names = engine::GraphicsQuality::Names();
    list.SetRows(static_cast<int>(names.size()), [](engine::Widget button, int index) {
        button.SetText(engine::GraphicsQuality::Names()[static_cast<size_t>(index)]);
        button.OnTap([index] { engine::GraphicsQuality::SetLevel(index); });
    });
}

} // namespace TOVRENNA_FILES::Scripts
