#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The musician's forms. Each proposes what the player may keep, refuses a blank or a duplicate with a notice, and
// hands what was confirmed to a new object of the action that asked, then closes with the open views.
// The musician's kinds are opened here, by a kind of their own, and not through MainInputsPopupController with a
// MainInputsPopupType: that controller's forms of a name and a home town are each opened by an operation of their own
// that takes the caller's receiver, so a controller made from a character and any kind could not open those four
// without reshaping every one of their openers. The musician's forms need no receiver (each hands its answer to a new
// object of its action), so their kinds stay with them; the kinds keep the names the text-input popup gives them.
class MusicianInputsPopup {
public:
    enum class Kind {
        MusicianSoloArtistAudition,
        MusicianStartIndependentArtist,
        MusicianCreateNewMusicBand,
        MusicianJoinMusicBand,
        MusicianCreateMusicRecordingStudioAlbum,
        MusicianCreateMusicRecordingSingle,
        MusicianCreateMusicVideo,
        MusicianChangeStageName,
        MusicianChangeBandName,
        MusicianChangeMusicGenre,
    };

    // The studio price that an independent artist paid goes with the release to marketing.
    static void Open(Kind kind, int64_t productionPaid = 0);

    // A released recording's album or lead track already bears this name.
    static bool IsAlbumNameTaken(const std::string& name);
    static bool IsLeadTrackNameTaken(const std::string& name);
};

} // namespace TOVRENNA_FILES::Scripts
