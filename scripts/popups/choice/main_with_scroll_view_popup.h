#pragma once

#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/popups/view/base_popup_view.h"

#include <optional>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// What the gender and sexuality popup asks for, and the order its opener wants it above.
struct MainWithScrollViewPopupModel {
    // Only the first two have texts and a list; nothing opens the popup to emigrate.
    enum class ChoosingType { GenderChange, SexualityChange, Emigrate };

    MainWithScrollViewPopupModel(ChoosingType type, int canvasSortOrder);

    std::string ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/MainWithScrollViewPopup";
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
class MainWithScrollViewPopupView : public BasePopupView {
public:
    explicit MainWithScrollViewPopupView(MainWithScrollViewPopupController controller);

    void CellClickedWithString(int index, const std::vector<std::string>& data);
    void ChooseBtnClicked();
    void TwoBtnClicked() { _mainPrefabContainer->Destroy(); }
    void CloseBtnClicked() { _mainPrefabContainer->Destroy(); }

    const std::string& ChosenText() const { return _scrollViewText; }

private:
    void Awake() override;
    void Start() override;
    void LoadData();
    void SetScrollViewStrings();
    void ApplyChoice();

    // The template's parts, taken when the view is made.
    Widget _titleTxt;
    Widget _icon;
    Widget _mainTxt;
    Widget _oneMainBtn;
    Widget _twoMainBtn;
    Widget _detailTitleTxt;
    Widget _detailValueTxt;
    Widget _titleScrollViewTxt;
    Widget _scrollViewPanel;
    engine::Object* _mainPrefabContainer = nullptr;
    // The dialog that asks before the change, closed with the popup once it is answered "Yes".
    Handle<ConfirmDialogUI> _confirmDialog;

    MainWithScrollViewPopupController _viewController;
    std::string _scrollViewText;
    std::vector<std::string> _stringsList;
    std::vector<std::string> _genderList;
    std::vector<std::string> _sexualityList;
    std::optional<int> _tickedIndex;
};

} // namespace TOVRENNA_FILES::Scripts
