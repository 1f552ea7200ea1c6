#pragma once

#include "engine/ui/widget.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// Turns a value from 0 to 100 into the mood icon and the word of a list cell.
class EmotionService {
public:
    struct Emotion {
        const char* icon;
        const char* word;
    };

    // None for a value off the scale.
    std::optional<Emotion> OfOccupation(int efficiency);
    std::optional<Emotion> OfAsset(int condition);
    std::optional<Emotion> OfRelationship(double relationShip);

    // Shows it, and leaves the cell as it is when there is none. The text may be left out.
    void SetupEmotionOccupation(int efficiency, engine::Widget img, engine::Widget text = {});
    void SetupEmotionAsset(int condition, engine::Widget img, engine::Widget text = {});
    void SetupEmotionWithCharacter(double relationShip, engine::Widget img, engine::Widget text = {});
};

} // namespace TOVRENNA_FILES::Scripts
