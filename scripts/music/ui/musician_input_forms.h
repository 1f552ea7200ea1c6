#pragma once

#include "scripts/popups/input/main_inputs_popup.h"

namespace TOVRENNA_FILES::Scripts {

// The musician's side of the text-input popup, whose kinds for the musician are set up, heard and confirmed here (the
// view's own operations, kept beside the career they serve).
class MusicianInputsPopup {
public:
    using Kind = MainInputsPopupType;

    // A released recording's album or lead track already bears this name.
    static bool IsAlbumNameTaken(const std::string& name);
    static bool IsLeadTrackNameTaken(const std::string& name);
};

} // namespace TOVRENNA_FILES::Scripts
