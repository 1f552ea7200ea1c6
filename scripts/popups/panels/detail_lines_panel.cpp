#include "scripts/popups/panels/detail_lines_panel.h"

#include "engine/core/lists.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

void DetailLinesPanel::Show(const std::vector<PopupLine>& lines) const
{
    // A line with neither title nor value keeps its row: a reward is given with an empty line under it.
    const int count = lines.size() <= 5 ? engine::Count(lines) : 0;
    panel.SetVisible(count > 0).Find("LineRows").SetRows(count, [lines](engine::Widget row, int index) {
        row.Set("label", lines.at(index).title).SetText(lines.at(index).value);
    });
}

} // namespace TOVRENNA_FILES::Scripts
