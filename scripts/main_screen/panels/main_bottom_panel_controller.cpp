#include "scripts/main_screen/panels/main_bottom_panel_controller.h"

#include "scripts/character/character_service.h"
#include "scripts/character/inventory/character_inventory_controller.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/progression/skills_view.h"
#include "scripts/relationships/relationships_view.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The haptic tap and the menu button's sound. The engine layer: our sounds are clips synthesised and played by name, so
// the top bar's menu button carries no audio source to play it from (PlaySoundFromGameObjectAudioSource); the same
// button sound is heard.
void OpenTab(MainScreenAlertType tab, const Action& open)
{
    PlayMenuButtonFeedback();
    GameManager::ClearUIViewsToShowFromReturnBtn();
    open();
    MainBottomPanelController::OnDestroyAlert.Raise(tab);
}

} // namespace

void MainBottomPanelController::ShowOccupationsView() const
{
    if (PrisonLogicService().CheckIfCharacterIsInPrison(CharacterService::GET_MainCharacterData())) {
        PlayMenuButtonFeedback();
        MainSceneTransitionManager::LoadPrisonSceneWithDelay();
        return;
    }
    OpenTab(MainScreenAlertType::Occupation, [] {
        AssetsOrOccupationController(AssetsOrOccupationViewType::OccupationView).SetupControllerAndSpawnView();
    });
}

void MainBottomPanelController::ShowAssetsView() const
{
    OpenTab(MainScreenAlertType::Assets,
            [] { AssetsOrOccupationController(AssetsOrOccupationViewType::AssetsView).SetupControllerAndSpawnView(); });
}

void MainBottomPanelController::ShowSkillsView() const
{
    OpenTab(MainScreenAlertType::Skills, [] { SkillsController().SetupControllerAndSpawnView(); });
}

void MainBottomPanelController::ShowActionsView() const
{
    OpenTab(MainScreenAlertType::Actions,
            [] { ActionsListController(ActionsViewType::Actions).SetupControllerAndSpawnView(); });
}

void MainBottomPanelController::ShowCharacterView() const
{
    OpenTab(MainScreenAlertType::Character, [] { CharacterInventoryController().SetupControllerAndSpawnView(); });
}

void MainBottomPanelController::ShowRelationshipsView() const
{
    OpenTab(MainScreenAlertType::Relationships,
            [] { RelationshipsController(RelationshipsViewType::Relationships).SetupControllerAndSpawnView(); });
}

void MainBottomPanelController::ShowHomeView() const
{
    PlayMenuButtonFeedback();
    GameManager::ClearUIViewsToShowFromReturnBtn();
    if (!CheckHomeIsInThisCity())
        return;
    ShowHouse();
    OnDestroyAlert.Raise(MainScreenAlertType::Home);
}

// The free town is stored as the mode before the load, an obvious fault mended: loaded in whatever mode was left, the
// car-theft job would open on the last visit's house, prison cell or office instead of the streets it sends the player
// to. ShowCityView is the way in for callers that store their own mode first (a happening, the warlord's base), so it
// keeps that mode and does not pass through here; both set the town manager's own mode to the streets as well.
void MainBottomPanelController::LoadCityScene() const
{
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
    ActiveSceneMode() = SceneMode::City;
    OpenTab(MainScreenAlertType::City, MainSceneTransitionManager::LoadCity);
}

void MainBottomPanelController::ShowCityView() const
{
    ActiveSceneMode() = SceneMode::City;
    OpenTab(MainScreenAlertType::City, MainSceneTransitionManager::LoadCity);
}

void MainBottomPanelController::ShowHouse() const
{
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::House;
    ActiveSceneMode() = SceneMode::House;
    MainSceneTransitionManager::LoadCity();
}

bool MainBottomPanelController::CheckHomeIsInThisCity() const
{
    const auto life = CharacterService::GET_MainCharacterData();
    const auto isHomeElsewhere = [here = life->CharacterCountryData()->CityAndCountry()](const Ref<HouseData>& house) {
        return house->DoesCharacterLiveInThisProperty() && house->Location() != here;
    };
    if (std::ranges::none_of(life->CharacterPropertyData()->HousesDataList(), isHomeElsewhere))
        return true;
    SupportPopup().LoadAndShowSupportPopupInfo("Not In The Same Location",
                                               "This property is located in different city.");
    return false;
}

} // namespace TOVRENNA_FILES::Scripts
