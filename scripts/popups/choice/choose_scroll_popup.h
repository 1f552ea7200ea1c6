#pragma once

#include "scripts/foundation/choose_nation.h"

namespace TOVRENNA_FILES::Scripts {

// A list in which the player ticks one row, handed to the receiver of the form that opened it rather than to a form
// looked up in the scene. No receiver is called when it is closed instead. The kinds of list are the controller's own
// ChoosingType, with no model class beside it (ChooseScrollPopupModel; docs/architecture.md, Screens).
class ChooseScrollPopupController {
public:
    enum class ChoosingType {
        City,
        Country,
        ColorTheme,
        MusicianCareerType,
        MusicianRecordLabel,
        MusicianMusicGenre,
        MusicianMusicSubGenre,
        MusicianAlbumNumberOfTracks,
        MusicianRecordedTracks,
        MusicianMusicVideoType,
        MusicianMusicVideoScenario,
        SportspersonSportRoleTypes,
    };

    // The place also becomes Globals().NATIONALITYDATA_TO_PASS. A chosen country has no city yet.
    // The empty country lists the cities of the whole world.
    using PlaceReceiver = std::function<void(const Ref<ChooseNation>& place)>;
    static void ChooseCountry(PlaceReceiver onChosen);
    static void ChooseCity(std::string_view country, PlaceReceiver onChosen);

    // Asks once more, then applies and stores the theme.
    static void ChooseColorTheme();

    // The careers' lists. Of record labels five are drawn from the texts, of video scenarios ten.
    using TextReceiver = std::function<void(const std::string& text)>;
    static void ChooseText(ChoosingType kind, std::vector<std::string> texts, TextReceiver onChosen);
};

// A list of presents that hands its choice to nobody. It offers the colour swatches until there are presents.
void ShowChoosePresentPopup();

} // namespace TOVRENNA_FILES::Scripts
