#pragma once

#include "engine/core/color.h"
#include "scripts/city_scene/combat/character_labels.h"

namespace TOVRENNA_FILES::Scripts {

// A word in a colour under an icon, over the head of a happening's person: how they feel about it now.
class HappeningMoodLabel : public OverheadLabel {
public:
    HappeningMoodLabel() : OverheadLabel("Prefabs/UI/UIOther/SpeechBubble") {}

    void Show(std::string value, engine::Color tint, std::string iconPath)
    {
        text = std::move(value);
        color = tint;
        icon = std::move(iconPath);
        SetShown(true);
        Refresh();
    }
    const std::string& Text() const { return text; }

private:
    void Fill(engine::Widget widget) const override
    {
        widget.SetText(text).SetImage(icon).Set("badge", true).SetColor(color);
    }

    std::string text, icon;
    engine::Color color{0, 1, 0, 1};
};

} // namespace TOVRENNA_FILES::Scripts
