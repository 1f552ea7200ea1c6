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
        button.Set("quiet", index != engine::GraphicsQuality::Level());
        button.OnTap([index] { engine::GraphicsQuality::SetLevel(index); });
    });
    shown = engine::GraphicsQuality::Level();
}

// The level may change from elsewhere too, so the lit button follows it.
void RVGameManager::Update()
{
    if (list && shown != engine::GraphicsQuality::Level())
        Show();
}

void RVGameManager::Show()
{
    shown = engine::GraphicsQuality::Level();
    list.RefreshRows();
}

} // namespace TOVRENNA_FILES::Scripts
