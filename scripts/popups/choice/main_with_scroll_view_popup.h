#pragma once

#include "scripts/popups/choice/answer_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

// What the gender and sexuality popup asks for, and the order its opener wants it above.
struct MainWithScrollViewPopupModel {
    // Only the first two have texts and a list; nothing opens the popup to emigrate.
    enum class ChoosingType { GenderChange, SexualityChange, Emigrate };

    MainWithScrollViewPopupModel(ChoosingType type, int canvasSortOrder);

    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/MainWithScrollViewPopup";
    ChoosingType Type;
    int CanvasSortOrder;
};

// Opens the popup, which applies the choice itself once a dialog has confirmed it.
class MainWithScrollViewPopupController {
public:
    using ChoosingType = MainWithScrollViewPopupModel::ChoosingType;

    MainWithScrollViewPopupController(ChoosingType choosingType, int canvasSortOrder);

    void SetupControllerAndSpawnView() const;

    MainWithScrollViewPopupModel Model;
};

// A list of genders or sexualities of which one is ticked, the current value above it, and a confirm that asks
// before it changes anything.
class MainWithScrollViewPopupView : public AnswerPopupView {
public:
    explicit MainWithScrollViewPopupView(MainWithScrollViewPopupController controller);

    void CellClickedWithString(int index, const std::vector<std::string>& data);
    void ChooseBtnClicked();
    void TwoBtnClicked() { CloseBtnClicked(); }

    const std::string& ChosenText() const { return _scrollViewText; }

private:
    void Start() override;
    void MainBtnClicked() override { ChooseBtnClicked(); }
    void LoadData();
    void SetScrollViewStrings();
    void ApplyChoice();

    MainWithScrollViewPopupController _viewController;
    std::string _scrollViewText;
    std::vector<std::string> _stringsList;
    std::vector<std::string> _genderList;
    std::vector<std::string> _sexualityList;
    std::optional<int> _tickedIndex;
    Widget _titleScrollViewTxt;
    Widget _scrollViewPanel;
    Widget _twoMainBtn;
};

} // namespace TOVRENNA_FILES::Scripts
