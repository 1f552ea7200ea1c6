/*
 * Holds one quality level in run-wide state and looks up its drawing settings in a table.
 */
#include "engine/render/graphics_quality.h"

#include "engine/core/run_wide.h"

namespace engine {
namespace {

struct Chosen {
    int level = 2;
};

// Rows stand in the order of Names, whose size bounds the level in SetLevel, so both lists must
// grow together.
const GraphicsQuality::Settings Levels[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};

} // namespace

const std::vector<std::string>& GraphicsQuality::Names()
{
    static const std::vector<std::string> names = {"Low", "Medium", "High", "Ultra"};
    return names;
}

int GraphicsQuality::Level()
{
    return RunWide<Chosen>().level;
}

void GraphicsQuality::SetLevel(int level)
{
    if (level >= 0 && level < static_cast<int>(Names().size()))
        RunWide<Chosen>().level = level;
}

GraphicsQuality::Settings GraphicsQuality::Current()
{
    return Levels[Level()];
}

} // namespace engine
