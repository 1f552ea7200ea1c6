#pragma once

namespace TOVRENNA_FILES::Scripts {

// Undoes the last year.
class TravelBackInTimeController {
public:
    static void ShowTravelTimePopup();

    // Restores the life as it was before the last tap on Live, and reloads the main screen. When that tap was another
    // life's, or there was none, the player is told and nothing changes.
    static void TimeTravelBackOneYear();
};

} // namespace TOVRENNA_FILES::Scripts
