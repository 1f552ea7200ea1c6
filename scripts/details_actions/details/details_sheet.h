#pragma once

#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/popups/model/action_studio_cutscene_data.h"

#include <functional>
#include <optional>

namespace engine {
class Object;
}

namespace TOVRENNA_FILES::Scripts {

struct DetailsLine {
    std::string label;
    std::string value;
};

// A value from 0 to 100. Its colour bands depend on its place among the rings.
struct DetailsRing {
    std::string title;
    double value = 0;
    bool isTargetLower = false;
    // Off, the ring is only switched on and titled: its fill and colour stay as the layout has them.
    bool isFilled = true;
};

// All that a details screen shows of one thing, and what its cells do. It knows no widget.
struct DetailsSheet {
    std::string mainTitle;
    std::string title;

    // A portrait, where there is one, replaces the icon.
    std::string icon;
    Ref<TovrennaCharacter> portraitOf;
    // A second, smaller icon beside the first, where there is one.
    std::string subIcon;
    // The second icon is shown also without a picture, as a sportsperson's is; otherwise only with one.
    bool showsSubIcon = false;

    std::vector<DetailsLine> lines;
    std::vector<DetailsRing> rings;
    // The number, from 0, of the ring that the first of rings is; the rings before it are off.
    int firstRing = 0;
    std::optional<ActionStudioCutsceneData> backdrop;

    std::function<void(InteractionType)> execute;
    // In place of execute for a person or a pet, whose dispatch takes the tapped cell's title and icon with its type.
    std::function<void(const InteractionsStructureData& cell)> executeCell;
    // In place of execute for an asset, whose actions ask their questions under the screen: they go when it does.
    std::function<void(InteractionType, engine::Object& screen)> executeUnder;
};

} // namespace TOVRENNA_FILES::Scripts
