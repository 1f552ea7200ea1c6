#include "scripts/popups/panels/detail_lines_panel.h"

#include "engine/core/lists.h"
#include "scripts/popups/model/popups.h"

#include <algorithm>
#include <iterator>

namespace TOVRENNA_FILES::Scripts {

void DetailLinesPanel::Show(const std::vector<PopupLine>& lines) const
{
    // A line with neither title nor value still counts towards the five, but would only leave a blank row in the card.
    std::vector<PopupLine> shown;
    if (lines.size() <= 5)
        std::ranges::copy_if(lines, std::back_inserter(shown),
                             [](const PopupLine& line) { return !line.title.empty() || !line.value.empty(); });
    const int count = engine::Count(shown);
    panel.SetVisible(count > 0).Find("LineRows").SetRows(count, [shown](engine::Widget row, int index) {
        row.Set("label", shown.at(index).title).SetText(shown.at(index).value);
    });
}

} // namespace TOVRENNA_FILES::Scripts
