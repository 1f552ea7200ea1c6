#pragma once

#include <optional>

#include "scripts/foundation/content/json_model.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct ChooseBusinessTypePopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIBusinessPrefabs/ChooseBusinessTypePopup";
};

class ChooseBusinessTypePopupController {
public:
    void SetupControllerAndSpawnView() const;

    ChooseBusinessTypePopupModel Model;
};

// The eight kinds of shop with this life's market for each. The first opening in a life draws that market.
class ChooseBusinessTypePopupView : public BasePopupView {
public:
    // Keeps the controller that opened the screen; the last one opened stands.
    static void SetViewController(const ChooseBusinessTypePopupController& controller);

    // The shop kinds of the content, in its order; the market of a life without one is drawn and saved.
    static std::vector<Ref<JsonModel::BusinessTypeData>> GenerateDataBusinessTypes();

private:
    void Awake() override;
    void Start() override;
    void SetScrollViewBusinessTypes();
    // Ticks cell `index` alone and selects the name at that place.
    void CellClickedWithString(int index, const std::vector<std::string>& names);
    void ChooseBtnClicked();
    // Closes without a choice, and without a haptic tap.
    void CloseBtnClicked();

    static inline std::optional<ChooseBusinessTypePopupController> _viewController;

    // The template's title, choose button and list, bound as the popup is made.
    Widget titleTxt;
    Widget mainBtn;
    Widget scrollViewPanel;

    std::vector<Ref<JsonModel::BusinessTypeData>> _businessTypeDatas;
    std::string _scrollViewText;
    // The listed kinds' names, in cell order.
    std::vector<std::string> _chosenBusinessTypeDatas;
};

} // namespace TOVRENNA_FILES::Scripts
