#pragma once

#include "scripts/popups/model/popups.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

struct SupportingMainPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/SupportingMainPopup";

    Ref<SupportPopup> SupportPopupData;

    // It was first in the queue when a main popup was asked for, which comes next even if this is a mere notice.
    bool IsHoldingUpMainPopup = false;
};

// Shows a result or a notice.
class SupportingMainPopupController {
public:
    // Takes the head of the queue; a main popup found there is opened at once instead.
    SupportingMainPopupController();

    // Shows this record, whatever is waiting.
    explicit SupportingMainPopupController(Ref<SupportPopup> popup) : Model{std::move(popup)} {}

    // Opens nothing without a record: an empty window would stand for a moment and take the taps meant for the screen.
    void SetupControllerAndSpawnView() const;
    void ProcessActionConsequence() const;

    SupportingMainPopupModel Model;
};

// The small window that reports what came of something.
class SupportingMainPopupView : public BasePopupView {
public:
    explicit SupportingMainPopupView(SupportingMainPopupController controller) : controller(std::move(controller)) {}

    void CloseSupportBtnClicked();
    // Shares a picture of the screen from the main screen; elsewhere it only gives its touch.
    void ShowShare();

private:
    void Start() override;
    void CheckHowProperlyClose() const;

    SupportingMainPopupController controller;
};

} // namespace TOVRENNA_FILES::Scripts
