/*
 * Gives the block party a constructor that stores the scene's parts and two routines without any
 * play in them.
 */
#include "engine/scene/world.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/happenings/happening_scenarios.h"
#include "scripts/city_scene/shell/hud_script.h"

namespace TOVRENNA_FILES::Scripts {

// The initialisers follow the order in which the fields are declared, which is the order they run
// in whatever is written here.
CH_NeighborhoodBlockParty::CH_NeighborhoodBlockParty(engine::Component* host, Handle<engine::Object> parent,
                                                     Handle<engine::Object> spawnPointsHolder,
                                                     Handle<PlayerCharacter> player, Handle<engine::Object> npcTemplate,
                                                     Handle<HUDScript> hud)
    : _host(host), _player(std::move(player)), _npcTemplate(std::move(npcTemplate)), _parent(std::move(parent)),
      _spawnPointsHolder(std::move(spawnPointsHolder)), _hud(std::move(hud))
{}

Routine CH_NeighborhoodBlockParty::StartHappening()
{
    // Lets a single frame pass and then ends; it does not start the scenario itself.
    co_await engine::NextFrame();
}

// The party has no scenario: it ends at once.
Routine CH_NeighborhoodBlockParty::MainScenarioHappening()
{
    // The co_return is what makes this a coroutine; with an empty body the function would end
    // without returning a Routine.
    co_return;
}

} // namespace TOVRENNA_FILES::Scripts
