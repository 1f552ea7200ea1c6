#include "scripts/popups/panels/stat_rings_panel.h"

#include "engine/core/lists.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/popups/model/popups.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace TOVRENNA_FILES::Scripts {

namespace {

namespace Colors = SharedConstants::Colors;

// A ring's picture is the stat's own icon, chosen by the same rule as everywhere a stat shows its icon
// (CharacterStatsDataService::SetAndShowStatIcon), and replaced by the bar's own path. The engine layer: our ring is
// one widget that carries its picture with its fill, where the stat icon was an image of its own, so the path is
// chosen here and set on the ring; SetAndShowStatIcon, which hides its image for no picture, would hide the ring.
std::string IconOf(const PopupBar& bar)
{
    if (bar.icon.empty())
        return CharacterStatsDataService().StatIconPath(bar.value, bar.title);
    return bar.icon == "clear" ? "" : bar.icon;
}

} // namespace

void StatRingsPanel::Show(const std::vector<PopupBar>& bars) const
{
    const int count = bars.size() <= 4 ? engine::Count(bars) : 0;
    panel.SetVisible(count > 0).Set("columns", std::max(1, count));
    panel.SetRows(
        count, [rings = *this, bars](engine::Widget cell, int index) { rings.Bind(cell, bars.at(index), index == 0); });
}

void StatRingsPanel::Bind(engine::Widget cell, const PopupBar& bar, bool isFirst) const
{
    const engine::Widget ring = cell.Find("Ring");
    ring.Set("caption", bar.title).SetImage(IconOf(bar));
    filler->SetTarget(ring, bar.value / 100);

    if (isFirst && engine::Contains(bar.title, "Popularity"))
        ring.SetColor(Colors::ColorGold);
    else if (const auto color = ColorOfValue(bar.value))
        ring.SetColor(*color);
    else if (isFirst && style == Style::Result)
        ring.SetColor(Colors::AppColorBrightRed);

    // A result gives the value's whole part, cut toward zero, where the shared ring rounds down: -5.7 reads -5%.
    if (style == Style::Result) {
        ring.SetText(fmt::format("{}%", engine::ToInt(std::trunc(bar.value))));
        cell.Set("change", ChangeText(bar.change));
    }
}

std::optional<engine::Color> StatRingsPanel::ColorOfValue(double value)
{
    if (value < 0 || value > 100)
        return std::nullopt;
    return value >= 40 ? Colors::AppColorGreen : value >= 20 ? Colors::AppColorOrange : Colors::AppColorRed;
}

std::string StatRingsPanel::ChangeText(double change)
{
    const int whole = engine::ToInt(change);
    if (whole == PopupBar::HiddenChange)
        return "";
    return (whole > 0 ? "+" : "") + std::to_string(whole);
}

} // namespace TOVRENNA_FILES::Scripts
