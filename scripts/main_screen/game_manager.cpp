/*
 * Keeps track of the open views and popups and of the Return button's history, all held by one
 * GameManager that the static functions reach through a run-wide handle. Views and popups announce
 * their opening and closing through events, which OnEnable ties to the two lists. Closing them all
 * only destroys their objects and leaves it to those events to empty the lists. BuildMainScene
 * sets up the services and the manager, whose Awake registers it and, in the main scene, has the
 * main view made.
 */
#include "scripts/main_screen/game_manager.h"

#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/acting/onset/unique_profession_actor_processor_manager.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/services/ads_service.h"
#include "scripts/main_screen/services/notifications_manager.h"
#include "scripts/main_screen/services/review_helper.h"
#include "scripts/popups/view/base_popup_view.h"
#include "scripts/sports/match/unique_profession_sportsperson_processor_manager.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/company/warlord_ftue.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// Stands in for the history when there is no manager: callers get a reference they may change, so
// a real deque has to be behind it.
struct NoReturnHistory {
    std::deque<ReturnBtnModel> entries;
};

// Entries without an object are passed over. Pass a copy of a live list: its references also keep
// the models alive after the closed events have dropped them from the original.
void DestroyAll(const GameManager::OpenScreens& screens)
{
    for (const auto& screen : screens)
        if (screen->GameObj)
            screen->GameObj->Destroy();
}

} // namespace

ReturnBtnModel::ReturnBtnModel(std::string viewName) : ViewName(std::move(viewName)) {}

// The enum keyword is required in these signatures, since the struct has a member of the same name
// that hides the type.
ReturnBtnModel::ReturnBtnModel(std::string viewName, enum AssetsOrOccupationDetailsActionsViewType detailsViewType,
                               std::string occupationTitle)
    : ViewName(std::move(viewName)), OccupationTitle(std::move(occupationTitle)),
      AssetsOrOccupationDetailsActionsViewType(detailsViewType)
{}

ReturnBtnModel::ReturnBtnModel(std::string viewName, enum ActionsViewType actionsViewType)
    : ViewName(std::move(viewName)), ActionsViewType(actionsViewType)
{}

ReturnBtnModel::ReturnBtnModel(std::string viewName, Ref<TovrennaCharacter> character)
    : ViewName(std::move(viewName)), Character(std::move(character))
{}

ReturnBtnModel::ReturnBtnModel(std::string viewName, Ref<class PetCharacter> petCharacter)
    : ViewName(std::move(viewName)), PetCharacter(std::move(petCharacter))
{}

Handle<GameManager> GameManager::Instance()
{
    return engine::RunWide<Handle<GameManager>>();
}

const GameManager::OpenScreens& GameManager::GetActiveViewsDisplayed()
{
    // Static, because a reference is returned and a local list would be gone by the time the
    // caller read it.
    static const OpenScreens none;
    return Instance() ? Instance()->_uidActiveViewsDisplayed : none;
}

const GameManager::OpenScreens& GameManager::GetActivePopupsDisplayed()
{
    static const OpenScreens none;
    return Instance() ? Instance()->_uidActivePopupsDisplayed : none;
}

// Each entry leaves its list through the closed event of its view, so the loop walks a copy.
void GameManager::CloseAllViews()
{
    DestroyAll(OpenScreens(GetActiveViewsDisplayed()));
}

void GameManager::CloseAllPopups()
{
    DestroyAll(OpenScreens(GetActivePopupsDisplayed()));
}

void GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel entry)
{
    // Without a manager the entry is dropped, yet the event is still raised. It comes after the
    // push, so its listeners already find the new entry.
    if (Instance())
        Instance()->_uiViewsToShowFromReturnBtn.push_back(std::move(entry));
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

void GameManager::ClearUIViewsToShowFromReturnBtn()
{
    GetUIViewsToShowFromReturnBtn().clear();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

bool GameManager::HasUIViewsToShowFromReturnBtn()
{
    return Instance() && !Instance()->_uiViewsToShowFromReturnBtn.empty();
}

// What the caller takes out of the returned deque is gone from the history itself. Without a
// manager, an entry pushed through the reference lasts only until the next call.
std::deque<ReturnBtnModel>& GameManager::GetUIViewsToShowFromReturnBtn()
{
    if (Instance())
        return Instance()->_uiViewsToShowFromReturnBtn;
    // Nothing is recorded outside the main scene, so whatever was put in here before is let go.
    std::deque<ReturnBtnModel>& none = engine::RunWide<NoReturnHistory>().entries;
    none.clear();
    return none;
}

void GameManager::Awake()
{
    if (Instance()) {
        // A second manager switches itself off as well as asking to be destroyed, because the
        // subscriptions in OnEnable are bound to the enabled state. The handle keeps pointing to
        // the first one.
        SetEnabled(false);
        Owner().Destroy();
        return;
    }
    // Set before Initialize, so that code run while the main view is made already finds this
    // manager through Instance.
    engine::RunWide<Handle<GameManager>>() = this;
    // The engine layer: nothing is asked to unload unused resources, as in our engine a template's resources go with
    // its last object, so none are left behind for such a call to free.
    if (engine::Contains(engine::World::SceneName(), SharedConstants::SceneNames::ViewMainScene))
        Initialize();
}

void GameManager::OnEnable()
{
    BaseView::OnAddToActiveViewsDisplayed.Subscribe(
        WhileEnabled(), [this](const Ref<BaseViewModel>& model) { BaseView_OnAddToActiveViewsDisplayed(model); });
    BaseView::OnRemoveFromActiveViewsDisplayed.Subscribe(
        WhileEnabled(), [this](const Ref<BaseViewModel>& model) { BaseView_OnRemoveFromActiveViewsDisplayed(model); });
    BasePopupView::OnAddToActivePopupsDisplayed.Subscribe(
        WhileEnabled(), [this](const Ref<BaseViewModel>& model) { BasePopupView_OnAddToActivePopupsDisplayed(model); });
    BasePopupView::OnRemoveFromActivePopupsDisplayed.Subscribe(WhileEnabled(), [this](const Ref<BaseViewModel>& model) {
        BasePopupView_OnRemoveFromActivePopupsDisplayed(model);
    });
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(WhileEnabled(), CloseAllViews);
    TovrennaEventsDispatcher::CloseAllOpenPopups.Subscribe(WhileEnabled(), CloseAllPopups);
}

void GameManager::BaseView_OnAddToActiveViewsDisplayed(const Ref<BaseViewModel>& model)
{
    _uidActiveViewsDisplayed.push_back(model);
}

void GameManager::BaseView_OnRemoveFromActiveViewsDisplayed(const Ref<BaseViewModel>& model)
{
    // Removes every equal entry, as adding does not check for duplicates: taking A out of A, B, A
    // leaves B.
    std::erase(_uidActiveViewsDisplayed, model);
}

void GameManager::BasePopupView_OnAddToActivePopupsDisplayed(const Ref<BaseViewModel>& model)
{
    _uidActivePopupsDisplayed.push_back(model);
}

void GameManager::BasePopupView_OnRemoveFromActivePopupsDisplayed(const Ref<BaseViewModel>& model)
{
    std::erase(_uidActivePopupsDisplayed, model);
}

void GameManager::Initialize()
{
    _mainScreenView = MainScreenView::Initialize(*this);
}

void BuildMainScene()
{

    engine::Object& services = engine::Object::Create("Services");
    services.Add<MainSceneTransitionManager>();
    services.Add<NotificationsManager>();
    services.Add<ReviewHelper>();
    services.Add<AdsInterstitial>("MainInterstitialAndroid", "MainInterstitialIPhone");
    services.Add<AdsLauncher>();
    services.Add<UniqueProfessionSportspersonProcessorManager>();
    services.Add<UniqueProfessionActorProcessorManager>();
    services.Add<UniqueProfessionWarlordProcessorManager>();
    services.Add<WarlordFTUE>();

    // Added after the services above, so they are already in the scene when the manager's Awake
    // has the main view made.
    engine::Object::Create("GameManager").Add<GameManager>();
    ActionStudio::AddTo(services);
}

} // namespace TOVRENNA_FILES::Scripts
