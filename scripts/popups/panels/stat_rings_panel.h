#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/widgets/circular_bar.h"

#include <optional>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

struct PopupBar;

// The rings of a popup, which fill as it opens. It shows one to four of them, and is hidden for any other number.
class StatRingsPanel {
public:
    // The rings of a result also tell how each value changed.
    enum class Style { Plain, Result };

    StatRingsPanel(engine::Widget panel, CircularBar& filler, Style style = Style::Plain)
        : panel(panel), filler(filler), style(style)
    {}

    void Show(const std::vector<PopupBar>& bars) const;

    // Green, orange or red; none for a value off the scale of 0 to 100.
    static std::optional<engine::Color> ColorOfValue(double value);

    // "+12", "0", "-3", or nothing for a change that is not to be shown.
    static std::string ChangeText(double change);

private:
    void Bind(engine::Widget cell, const PopupBar& bar, bool isFirst) const;

    engine::Widget panel;
    Handle<CircularBar> filler;
    Style style;
};

} // namespace TOVRENNA_FILES::Scripts
