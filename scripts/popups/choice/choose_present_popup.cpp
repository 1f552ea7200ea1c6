#include "scripts/popups/choice/choose_present_popup.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/foundation/content/load_json_service.h"

namespace TOVRENNA_FILES::Scripts {

void ChoosePresentPopupView::Open()
{
    UIViewService::SpawnUIView<ChoosePresentPopupView>(ViewPrefabPath, true);
}

// A row of our kit draws its own tick mark from whether it is selected, so the view keeps the ticked row in place of
// a list of tick images, and each row is bound selected or not.
void ChoosePresentPopupView::Start()
{
    Present({.title = "Choose Present", .button = "Choose"});
    scrollViewPanel = Find("Options");
    _colorModeDatas = LoadJsonService().LoadJSON_ColorModeThemesData();
    for (const auto& entry : _colorModeDatas) {
        engine::Log("colorName: " + entry.colorName);
        _chosenColorModeDatas.push_back(entry.colorName);
    }
    // With no entries the template's one cell stays as the template has it, and answers no tap.
    if (_colorModeDatas.empty()) {
        scrollViewPanel.SetRows(1, [](Widget, int) {});
        return;
    }
    scrollViewPanel.SetRows(engine::Count(_colorModeDatas), [this](Widget row, int index) {
        row.SetText(_colorModeDatas.at(index).colorName)
            .SetImage(_colorModeDatas.at(index).colorIcon)
            .SetSelected(_tickedIndex == index)
            .OnTap([this, index] { CellClickedColorTheme(index, _chosenColorModeDatas); });
    });
}

void ChoosePresentPopupView::CellClickedColorTheme(int index, const std::vector<std::string>& data)
{
    _tickedIndex = index;
    _scrollViewText = data.at(index);
    scrollViewPanel.RefreshRows();
}

// The haptic tap comes first, from the button itself.
void ChoosePresentPopupView::MainBtnClicked()
{
    if (_scrollViewText.empty())
        return Refuse("Choose Present", "Please choose a present.");
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
