#include "scripts/city/vehicles/rv_game_manager.h"

#include "engine/render/graphics_quality.h"

namespace TOVRENNA_FILES::Scripts {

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
