/*
 * Finds controls through the inspector and passes the touch or typing on, answering false if there
 * is no such control.
 */
#include "tests/support/screens.h"

#include <cstdlib>

namespace test {

using engine::Inspector;

bool Tap(std::string_view name)
{
    const auto control = Inspector::FindByName(name);
    return control && Inspector::Tap(*control);
}

bool TapText(std::string_view text)
{
    const auto control = Inspector::FindByText(text);
    return control && Inspector::Tap(*control);
}

bool Type(std::string_view name, std::string_view text)
{
    const auto control = Inspector::FindByName(name);
    return control && Inspector::Type(*control, text);
}

bool Shows(std::string_view text)
{
    return Inspector::Shows(text);
}

// Does nothing unless the folder is set. The width goes into the name, so "shop" gives
// shop-360.png and shop-390.png, and the window is left at the second size.
void Shot(std::string_view name)
{
    const char* folder = std::getenv("TOVRENNA_SHOTS");
    if (!folder)
        return;
    for (const auto& [width, height] : {std::pair(360, 640), std::pair(390, 844)}) {
        Inspector::Resize(width, height);
        EXPECT_TRUE(Inspector::Screenshot(fmt::format("{}/{}-{}.png", folder, name, width)));
    }
}

} // namespace test
