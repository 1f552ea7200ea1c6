#pragma once

#include "engine/ui/widget.h"
#include "scripts/details_actions/details/details_sheet.h"

namespace TOVRENNA_FILES::Scripts {

// A card's background: the paths on offer and the things owned stand out in yellow, and a status card that leads
// nowhere (the jobless, the pensioner) is grey, frame and all. The rest, the finances card among them, keep the kit's
// card, which is the theme's white.
enum class CellBackground { Plain, Yellow, Grey };

// One card of a tab as it is drawn, made by the tab's builders from the tab's cell data. A tappable card's tap goes to
// the tab's CellClicked with the card's place. The engine layer: a screen's rows are bound from data through the kit's
// Rows, which makes each row from the template and lays it out at once, rather than copies of a filled template cell,
// header and detail line made in place and then laid out again; so the builders hand on these cards, and take no
// template objects.
struct TabCard {
    std::string name;
    std::string icon;
    std::string title;
    std::string message;
    std::vector<DetailsLine> lines;
    // The badge of the home the player lives in, the mark of a business card (its office is a 3D scene), and the
    // badge label of a newer career, which may be animated.
    std::string homeBadge;
    std::string extra;
    std::string badge;
    bool isBadgeAnimated = false;
    CellBackground background = CellBackground::Plain;
    // The card's own height, which its builder sets: 70 for the jobless or pensioner card, 55 for a path. None, 0,
    // leaves the card as tall as what it holds.
    int height = 0;
    bool isTappable = false;
};

struct TabSection {
    std::string header;
    std::vector<TabCard> cells;
    // The section a tap on its cards names: 0 for the player's own cards, 1 for the regular paths or the assets, 2
    // for the unique professions.
    int number = 0;
};

// All that a tab shows, as the life stands when it opens.
struct TabSheet {
    std::vector<TabSection> sections;
};

} // namespace TOVRENNA_FILES::Scripts
