#pragma once

#include "scripts/foundation/content/json_model.h"
#include "scripts/popups/choice/answer_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

// A list of presents that hands its choice to nobody, and that nothing opens but the pilot. It offers the entries of
// the colour themes, with their swatches, until there are presents.
class ChoosePresentPopupView : public AnswerPopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/ChoosePresentPopup";

    static void Open();

    void CellClickedColorTheme(int index, const std::vector<std::string>& data);

    const std::string& ChosenText() const { return _scrollViewText; }

private:
    void Start() override;
    void MainBtnClicked() override;

    std::string _scrollViewText;
    std::vector<JsonModel::ColorModeThemeData> _colorModeDatas;
    std::vector<std::string> _chosenColorModeDatas;
    std::optional<int> _tickedIndex;
    Widget scrollViewPanel;
};

} // namespace TOVRENNA_FILES::Scripts
