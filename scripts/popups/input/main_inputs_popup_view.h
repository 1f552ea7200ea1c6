#pragma once

#include "scripts/popups/choice/answer_popup_view.h"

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

    // The cover chosen in the icon chooser for the record being made: kept, and shown.
    void UpdateArtCoverIcon(std::string iconPath);

protected:
    void ShowField(int row, std::string_view title, std::string_view placeholder);
    void ShowPicker(int row, std::string_view title, Action pick);
    Widget Picker(int row) const { return Part("Picker", row); }

    // As it was typed, blank ends and all.
    std::string Typed(int row) const;

    std::string _artCoverIconPathChosen;

private:
    Widget Part(std::string_view name, int row) const;
};

} // namespace TOVRENNA_FILES::Scripts
