#pragma once

#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/popups/choice/answer_popup_view.h"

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

    // The careers' lists. Of record labels five are drawn from the texts, of video scenarios ten. A musician's
    // choice is raised on the view's event of its kind before the receiver, if any, is called.
    using TextReceiver = std::function<void(const std::string& text)>;
    static void ChooseText(ChoosingType kind, std::vector<std::string> texts, TextReceiver onChosen = {});
};

// The list itself: its rows, and the question that a choice may have to pass first.
class ChooseScrollPopupView : public AnswerPopupView {
public:
    // A musician's choice, told to the musician's form that is open.
    static inline Event<std::string> MusicianCareerTypeChosen;
    static inline Event<std::string> MusicianRecordLabelChosen;
    static inline Event<std::string> MusicianMusicGenreChosen;
    static inline Event<std::string> MusicianMusicSubGenreChosen;
    static inline Event<std::string> MusicianAlbumNumberOfTracksChosen;
    static inline Event<std::string> MusicianRecordedTrackChosen;
    static inline Event<std::string> MusicianMusicVideoTypeChosen;
    static inline Event<std::string> MusicianMusicVideoScenarioChosen;

    // A list's title, and the notice for confirming without a tick.
    struct ListTexts {
        const char* title;
        const char* noticeTitle;
        const char* noticeText;
    };

    struct Cell {
        std::string text;
        std::string icon;
        Action choose;
    };

    // With a question, the choice counts only once that is answered with yes.
    ChooseScrollPopupView(ListTexts texts, std::vector<Cell> cells, std::optional<Dialog> question);

private:
    void Awake() override;
    void MainBtnClicked() override;
    void Accept();

    ListTexts texts;
    std::vector<Cell> cells;
    std::optional<Dialog> question;
};

// A list of presents that hands its choice to nobody. It offers the colour swatches until there are presents.
void ShowChoosePresentPopup();

} // namespace TOVRENNA_FILES::Scripts
