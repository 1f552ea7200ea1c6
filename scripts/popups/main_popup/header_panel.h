#pragma once

#include "engine/ui/widget.h"

namespace TOVRENNA_FILES::Scripts {

class MainPopup;
class TovrennaCharacter;

// The top of a main popup: the topic's icon, or the face of the person it is about with that icon as a badge.
class HeaderPanel {
public:
    explicit HeaderPanel(engine::Widget window) : window(window) {}

    // The header by the popup's type: the plain one, a person's portrait, or a happening's close-up.
    void Show(const MainPopup& popup) const;
    // The colour of an illness or an addiction, by the scene's kind; any other keeps the theme's.
    void ShowColor(const MainPopup& popup) const;
    // The popup's icon: on the plain header, or as the badge of a portrait or a close-up.
    void ShowIcon(const MainPopup& popup) const;
    // The plain header with the popup's icon, and no portrait, whatever the popup's type.
    void ShowPlain(const MainPopup& popup) const;
    void Hide() const;

private:
    engine::Widget window;
};

} // namespace TOVRENNA_FILES::Scripts
