#pragma once

#include "scripts/popups/input/main_inputs_popup.h"

namespace TOVRENNA_FILES::Scripts {

// The musician's forms, opened by the text-input popup's controller for its musician kinds. Each proposes what the
// player may keep, refuses a blank or a duplicate with a notice, and hands what was confirmed to a new object of the
// action that asked, then closes with the open views.
class MusicianInputsPopup {
public:
    using Kind = MainInputsPopupType;

    // The form of the controller's musician kind, which is handed the controller as the window's own kinds are.
    static void Open(const MainInputsPopupController& controller);

    // A released recording's album or lead track already bears this name.
    static bool IsAlbumNameTaken(const std::string& name);
    static bool IsLeadTrackNameTaken(const std::string& name);
};

} // namespace TOVRENNA_FILES::Scripts
