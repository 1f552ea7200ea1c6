#pragma once

#include "engine/scene/component.h"
#include "scripts/details_actions/actions_list/actions_view_type.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/common.h"

#include <deque>

namespace TOVRENNA_FILES::Scripts {

struct BaseViewModel;
class MainScreenView;

// One screen that the Return button can bring back. A screen records itself when it starts, under its object name
// and with what tells its subject: the kind and occupation title of a details screen, the kind of an actions list, the
// person or the pet whose details are shown. The Return button reopens the screen from these.
struct ReturnBtnModel {
    explicit ReturnBtnModel(std::string viewName);
    ReturnBtnModel(std::string viewName, enum AssetsOrOccupationDetailsActionsViewType detailsViewType,
                   std::string occupationTitle);
    ReturnBtnModel(std::string viewName, enum ActionsViewType actionsViewType);
    ReturnBtnModel(std::string viewName, Ref<TovrennaCharacter> character);
    ReturnBtnModel(std::string viewName, Ref<class PetCharacter> petCharacter);

    std::string ViewName;
    std::string OccupationTitle;
    enum AssetsOrOccupationDetailsActionsViewType AssetsOrOccupationDetailsActionsViewType {};
    enum ActionsViewType ActionsViewType {};
    Ref<TovrennaCharacter> Character;
    Ref<class PetCharacter> PetCharacter;

    // Set only by a screen whose subject these fields cannot name (one car of several, the staff of one part-time
    // job); it then reopens the screen in place of the name. An obvious fault mended (a plainly wrong result): made
    // anew from the name, a second car's screen came back as the first car's, and a part-time job's staff as the main
    // job's.
    Action Reopen;
};

// Knows which views and popups are open over the main screen, and which screens were opened since the last year.
// Outside the main scene nothing is open, and nothing is recorded.
class GameManager : public engine::Component {
public:
    using OpenScreens = std::vector<Ref<BaseViewModel>>;

    static Handle<GameManager> Instance();

    // The lists themselves, in the order of opening; outside the main scene an empty one.
    static const OpenScreens& GetActiveViewsDisplayed();
    static const OpenScreens& GetActivePopupsDisplayed();
    static bool HasActiveViewsDisplayed() { return !GetActiveViewsDisplayed().empty(); }
    static bool HasActivePopupsDisplayed() { return !GetActivePopupsDisplayed().empty(); }
    static void CloseAllViews();
    static void CloseAllPopups();

    // The Return button's history, oldest first. Adding and clearing have the main screen redrawn.
    static void AddToUIViewsToShowFromReturnBtn(ReturnBtnModel entry);
    static void ClearUIViewsToShowFromReturnBtn();
    static bool HasUIViewsToShowFromReturnBtn();
    // The history itself, for the Return button to take. Outside the main scene it is an empty one.
    static std::deque<ReturnBtnModel>& GetUIViewsToShowFromReturnBtn();

    // Hands the manager to the main view, which shows the saved life or leaves for the creation of one.
    void Initialize();
    // Does nothing: the game starts the same on every platform.
    static void CheckAndSetupForIOS() {}

private:
    void Awake() override;
    void OnEnable() override;

    // What the opened and closed events of views and popups do. A model that is not in the list is ignored.
    void BaseView_OnAddToActiveViewsDisplayed(const Ref<BaseViewModel>& model);
    void BaseView_OnRemoveFromActiveViewsDisplayed(const Ref<BaseViewModel>& model);
    void BasePopupView_OnAddToActivePopupsDisplayed(const Ref<BaseViewModel>& model);
    void BasePopupView_OnRemoveFromActivePopupsDisplayed(const Ref<BaseViewModel>& model);

    // The main view is made from its template by Initialize, not laid in the scene, and is kept here once it is.
    Handle<MainScreenView> _mainScreenView;
    OpenScreens _uidActivePopupsDisplayed;
    OpenScreens _uidActiveViewsDisplayed;
    std::deque<ReturnBtnModel> _uiViewsToShowFromReturnBtn;
};

// Builds the scene "View_Main".
void BuildMainScene();

} // namespace TOVRENNA_FILES::Scripts
