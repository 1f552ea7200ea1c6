// How the careers' scenarios put their main popups together.
#pragma once

#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts::CareerPopups {

// An answer whose stats change happiness alone. The fifth value is carried, as every popup of the careers writes it,
// and read by nothing.
inline PopupAnswer Answer(std::string label, Action run = {}, std::string consequence = {}, int happiness = 0)
{
    return {.label = std::move(label),
            .consequence = std::move(consequence),
            .stats = {happiness, 0, 0, 0, 0},
            .run = std::move(run)};
}

// A popup that goes ahead of the ordinary ones, with its detail lines and bars.
inline Ref<MainPopup> Popup(PopupContent content, std::vector<PopupAnswer> answers, std::vector<PopupLine> lines = {},
                            std::vector<PopupBar> bars = {})
{
    auto popup = MainPopup::Create(std::move(content), std::move(answers));
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->SetTextLines(std::move(lines));
    popup->SetProgressBars(std::move(bars));
    return popup;
}

} // namespace TOVRENNA_FILES::Scripts::CareerPopups
