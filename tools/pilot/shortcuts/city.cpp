#include "engine/core/text.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/missions/quests_list.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_menu_details_actions.h"
#include "scripts/city_scene/traffic/traffic_system.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

// open scene-mode MODE: the 3D scene, loaded from the main screen in that mode as the feature that owns it would.
const pilot::Shortcut SceneInMode("scene-mode", [](pilot::Words words) {
    const auto mode = engine::ParseEnum<CityActiveSceneMode>(words.Text(0));
    if (!mode)
        throw std::runtime_error("no scene mode " + words.Text(0));
    CityGeneralSceneManager::ActiveScene() = *mode;
    MainSceneTransitionManager::LoadCity();
});

// open city-walk: the town's free walk, loaded from the main screen in the mode City, as the home's door leads to it.
const pilot::Shortcut CityWalk("city-walk", [](pilot::Words) { MainBottomPanelController().LoadCityScene(); });

// open city-quest ID: the town, where the first passer-by with an errand hands that one over at once, as when an
// errand is chosen in the quests list or by the car-theft action.
const pilot::Shortcut CityQuest("city-quest", [](pilot::Words words) {
    Globals().IS_COMING_FROM_QUESTS_LIST = true;
    Globals().SELECTED_QUEST_ID = words.Text(0);
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
    MainSceneTransitionManager::LoadCity();
});

// given city-walked: the walking tutorial was made once on this device, so the town opens without it.
const pilot::Shortcut CityWalked("city-walked", [](pilot::Words) {
    Globals().HAS_FINISHED_CITY_TUTORIAL = true;
    engine::SaveStore::Save(SharedConstants::SavedKeyString::HasFinishedCityTutorial, true);
});

// open quests-list: the list of the town's errands this life may take, which no menu opens.
const pilot::Shortcut QuestsList("quests-list",
                                 [](pilot::Words) { QuestsListController().SetupControllerAndSpawnView(); });

// open city-menu: the town's menu of the player's companies and the town's actions, which the scene's menu button
// opens only in a mode that the town refuses to load.
const pilot::Shortcut CityMenu("city-menu",
                               [](pilot::Words) { CityMenuDetailsActionsController().SetupControllerAndSpawnView(); });

// given player-at X Z: the player in the town stands at that spot, in whole metres, as if walked there, so that a
// script can look at one place without steering to it.
const pilot::Shortcut PlayerAt("player-at", [](pilot::Words words) {
    PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    if (!player)
        throw std::runtime_error("no player in the town");
    engine::Object& body = player->GetPlayerObject();
    const engine::Vec3 spot(static_cast<float>(words.Number(0)), 0, static_cast<float>(words.Number(1)));
    if (auto* agent = body.Get<engine::NavAgent>()) {
        agent->ResetPath();
        agent->Warp(spot);
    } else {
        body.SetPosition(spot);
    }
});

// given player-near NAME: the player in the town stands two metres in front of that thing, as if walked up to it, so
// that a script meets someone wherever the crowd has put them.
const pilot::Shortcut PlayerNear("player-near", [](pilot::Words words) {
    PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    const engine::Object* thing = engine::World::FindByName(words.Text(0));
    if (!player || !thing)
        throw std::runtime_error("no player or no " + words.Text(0) + " in the town");
    engine::Object& body = player->GetPlayerObject();
    const engine::Vec3 spot = thing->Position() + thing->Forward() * 2.f;
    if (auto* agent = body.Get<engine::NavAgent>()) {
        agent->ResetPath();
        agent->Warp(spot);
    } else {
        body.SetPosition(spot);
    }
});

// given quiet-streets: the cars driving round the town now showing go home, so that a script drives on empty roads.
const pilot::Shortcut QuietStreets("quiet-streets", [](pilot::Words) {
    for (TrafficCar* car : TrafficSystem::AllVehicles())
        car->Owner().Destroy();
});

// given police-off-duty: the police cars driving round the town now showing go home, so that no theft is seen.
const pilot::Shortcut PoliceOffDuty("police-off-duty", [](pilot::Words) {
    for (TrafficCar* car : TrafficSystem::AllVehicles())
        if (engine::Contains(car->Owner().Name(), "Police"))
            car->Owner().Destroy();
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
