#pragma once

#include "engine/ui/widget.h"

#include <vector>

namespace TOVRENNA_FILES::Scripts {

struct PopupLine;

// The labelled values under a popup's text. It shows one to five of them, and is hidden for any other number.
class DetailLinesPanel {
public:
    explicit DetailLinesPanel(engine::Widget panel) : panel(panel) {}

    void Show(const std::vector<PopupLine>& lines) const;

private:
    engine::Widget panel;
};

} // namespace TOVRENNA_FILES::Scripts
