#pragma once

namespace engine {
class Object;
}

namespace TOVRENNA_FILES::Scripts {

class ConfirmDialogUI;

// Undoing a year holds no data of its own.
struct TravelBackInTimeModel {};

// Undoes the last year.
class TravelBackInTimeController {
public:
    // Asks whether to go back a year. The dialog stands at the top level of the scene, whoever asks.
    static void ShowTravelTimePopup(engine::Object& caller);

    // Restores the life as it was before the last tap on Live, and reloads the main screen. When that tap was another
    // life's, or there was none, the player is told and nothing changes.
    static void TimeTravelBackOneYear();

    static void DestroyPopup(bool isDestroyed, ConfirmDialogUI* popup);
};

} // namespace TOVRENNA_FILES::Scripts
