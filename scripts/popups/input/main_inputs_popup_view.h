#pragma once

#include "scripts/popups/choice/answer_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

// The base of the forms: up to three rows, numbered from 1, each with a text field or a button that opens a list.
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
