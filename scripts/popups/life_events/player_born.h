#pragma once

#include "engine/scene/component.h"

namespace TOVRENNA_FILES::Scripts {

// Wishes a newborn player a happy birthday, a second after the main screen has opened.
class PlayerBorn : public engine::Component {
public:
    static void ShowPopup();

    // The main screen opens anew after every other scene, but the life in hand is born only once.
    static void MarkGreeted();

private:
    void Start() override;
};

} // namespace TOVRENNA_FILES::Scripts
