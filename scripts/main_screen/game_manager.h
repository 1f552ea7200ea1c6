#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

#include <deque>

namespace TOVRENNA_FILES::Scripts {

struct BaseViewModel;

// One screen that the Return button can bring back. A screen records itself when it starts, with all that it needs
// to show the same thing again:
//     GameManager::AddToUIViewsToShowFromReturnBtn({Owner().Name(), [c = controller] { c.SetupControllerAndSpawnView();
//     }});
struct ReturnBtnModel {
    std::string ViewName;

    // Empty for a screen that is not brought back.
    Action Reopen;
};

// Knows which views and popups are open over the main screen, and which screens were opened since the last year.
// Outside the main scene nothing is open, and nothing is recorded.
class GameManager : public engine::Component {
public:
    using OpenScreens = std::vector<Ref<BaseViewModel>>;

    static Handle<GameManager> Instance();

    // In the order of opening.
    static OpenScreens GetActiveViewsDisplayed();
    static OpenScreens GetActivePopupsDisplayed();
    static bool HasActiveViewsDisplayed() { return !GetActiveViewsDisplayed().empty(); }
    static bool HasActivePopupsDisplayed() { return !GetActivePopupsDisplayed().empty(); }
    static void CloseAllViews();
    static void CloseAllPopups();

    // The Return button's history, oldest first. Adding and clearing have the main screen redrawn.
    static void AddToUIViewsToShowFromReturnBtn(ReturnBtnModel entry);
    static void ClearUIViewsToShowFromReturnBtn();
    static bool HasUIViewsToShowFromReturnBtn();
    static std::deque<ReturnBtnModel> TakeUIViewsToShowFromReturnBtn();

private:
    void Awake() override;
    void OnEnable() override;
    void Initialize();

    OpenScreens activeViews;
    OpenScreens activePopups;
    std::deque<ReturnBtnModel> returnHistory;
};

// Builds the scene "View_Main".
void BuildMainScene();

} // namespace TOVRENNA_FILES::Scripts
