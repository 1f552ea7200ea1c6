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

class GameManager;
class MainScreenView;

// The small window that reports what came of something: title, text, icon, detail lines and the rings of the stats
// it changed. How it closes depends on its kind.
class SupportingMainPopupView : public BasePopupView {
public:
    explicit SupportingMainPopupView(SupportingMainPopupController controller);

    // The bars start hidden. The lines and the bars are shown for as many as the record has.
    void SetInitialView();
    void SetupViewAndContentLineDetails(int lineCount);
    void SetupViewAndContentProgressBars(int barCount);
    void SetupSupportProgressBars();
    void ToggleDetailsStackViewHolderObj(bool isActive);
    // Loads the picture at the path into the image. Nothing in the game calls it.
    static void SetupPopupIcon(std::string_view path, engine::Widget image);

    void CloseSupportBtnClicked();
    // Shares a picture of the screen from the main screen; elsewhere it only gives its touch.
    void ShowShare();

private:
    void Awake() override;
    void Start() override;
    void CheckHowProperlyClose() const;
    // A view without a record shows nothing and goes after two seconds.
    Routine DestroyWithDelay();

    // The card's title, text and icon are properties of the kit's popup itself, and its lines and rings the panels
    // "Lines" and "Rings": our template has no text or image objects of its own to hold for them.
    engine::Widget supPopupObj, detailsStackViewHolderObj, supPopupProgressBarsPanelObj;
    bool _isNotInMainScene = false;
    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;
    SupportingMainPopupController _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
