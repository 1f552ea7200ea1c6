#pragma once

#include "scripts/popups/choice/answer_popup_view.h"
#include "scripts/popups/choice/choose_scroll_popup.h"
#include "scripts/popups/input/main_inputs_popup.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// The base of the forms: up to three rows, numbered from 1, each with a text field or a button that opens a list.
// The engine layer: the kit's form makes numbered lines (FormRow: "Title", "Input", "Dice" and "Picker" followed by the
// line's number), each laying out its own field and die, and the line that a row's part takes depends on the kind (a
// row two with both a field and a picker gives the picker the next line, under its own title). So the rows' parts are
// found by line number as they are used, in place of _oneTitleTxtFieldTxt, _oneTxtFieldHolder, _oneTxtField,
// _oneButtonFieldObj, _twoTitleTxtFieldTxt, _twoTxtFieldHolder, _twoTxtField, _twoTitleButtonTxt, _twoButtonFieldObj,
// _threeTitleTxtFieldTxt and _threeButtonFieldObj; a picker is the kit's list row, whose text and image are its own
// (_oneButtonFieldTxt, _oneButtonFieldImg, _twoButtonFieldTxt, _threeButtonFieldTxt). The detail line's holder
// (_detailLineHolder) is the template's "Details" well, and the cover block (_recordingCoverArtHolder) is "Cover",
// whose picture is "CoverArt" (_recordingCoverIconImg) and whose title is its choose button's label
// (_recordingCoverTitleTxt).
// The engine layer: the kit's layouts rebuild themselves as a form's rows are shown and filled, in place of the
// original engine's immediate rebuild of the content panel's layout groups once the kind is set up.
class MainInputsPopupView : public AnswerPopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/MainInputsPopup";

    // The popup of a change of name, an emigration, a move or one of the musician's requests, set up by its
    // controller's kind. The engine layer: the spawner hands the view its controller as the view is made, in place of
    // the class-wide _viewController slot (SetViewController) that the original engine left for the view to take up;
    // two popups opened in one frame each keep their own.
    explicit MainInputsPopupView(MainInputsPopupController controller) : _viewController(std::move(controller)) {}

    // The cover chosen in the icon chooser for the record being made: kept, and shown.
    void UpdateArtCoverIcon(std::string iconPath);

    // A place chosen in the list chooser: a country with one of its cities, or a city. A popup of another kind
    // ignores it.
    void RefreshUI(bool isFromCountry, const Ref<ChooseNation>& chooseNationData);

private:
    using Choosing = ChooseScrollPopupModel::ChoosingType;
    using TextList = std::vector<std::string>;

    void Awake() override;
    void OnEnable() override;
    void MainBtnClicked() override;

    Widget Part(std::string_view name, int row) const;
    void ShowField(int row, std::string_view title, std::string_view placeholder);
    void ShowPicker(int row, std::string_view title, Action pick);
    Widget Picker(int row) const { return Part("Picker", row); }

    // As it was typed, blank ends and all.
    std::string Typed(int row) const;

    void SetupNameChange(bool isOtherCharacter);
    void SetupTravel(bool isAbroad);
    void PickRandomDestination();
    void OneInputBtnClicked() const;
    void TwoInputBtnClicked() const;
    void TravelVisaTickClicked();
    // Closes after a confirm that passed, but for the two name kinds, whose service closes the popup.
    void CloseAfterConfirm();

    // The musician's kinds, in musician_input_forms.cpp: each proposes what the player may keep, refuses a blank or a
    // duplicate with a notice, and hands what was confirmed to a new object of the action that asked.
    void SetupMusicianKind(MainInputsPopupType kind);
    void ListenToMusicianChoices();
    void ConfirmMusicianKind(MainInputsPopupType kind);
    void ConfirmAlbum();
    void ConfirmSingle();
    void ConfirmVideo();

    // The list chooser's answers: each goes into one picker, whatever the kind.
    void OnMusicianRecordLabelChosen(const std::string& recordLabelName);
    void OnMusicianRecordedTrackChosen(const std::string& chosenTrackString);
    void OnMusicianCareerTypeChosen(const std::string& careerTypeString);
    void OnMusicianMusicSubGenreChosen(const std::string& musicSubGenreTypeString);
    void OnMusicianMusicVideoTypeChosen(const std::string& value);
    void OnMusicianMusicGenreChosen(const std::string& musicGenreTypeString);
    void OnMusicianAlbumNumberOfTracksChosen(const std::string& albumNumberOfTracksString);
    void OnMusicianMusicVideoScenarioChosen(const std::string& value);

    // A picker of row one, two or three, its proposal and the text it shows; and a text field with its proposal.
    void Pick(int row, std::string_view title, Choosing chooser, const TextList& list,
              std::optional<std::string> proposal = std::nullopt);
    void SetPicked(int row, const std::string& text);
    std::string Picked(int row) const;
    int PickerLine(int row) const;
    void Propose(int row, std::string_view title, const std::string& proposal, bool withRandomButton = false);

    void OneTxtFieldRandomBtnClicked();
    void TwoTxtFieldRandomBtnClicked();
    void ShowCover();
    void ChooseArtCoverIconBtnClicked();
    void ChooseArtCoverIconRandomBtnClicked();

    MainInputsPopupType InputsKind() const { return _viewController->Model.InputsPopupType(); }

    std::optional<MainInputsPopupController> _viewController;
    // The fee of an official change of one's own name, in the player's currency.
    int64_t _costOfTransaction = MainInputsPopupController::NameChangeFee;
    // Where an emigration or a move goes.
    Ref<ChooseNation> _nationDataToUse;
    bool _travelVisaTicked = false;
    // The cover chosen for an album or a single.
    std::string _artCoverIconPathChosen;
};

} // namespace TOVRENNA_FILES::Scripts
