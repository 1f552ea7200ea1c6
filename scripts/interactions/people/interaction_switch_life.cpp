#include "scripts/interactions/people/interaction_switch_life.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/life/switch_life_data_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/people/people_kit.h"
#include "scripts/main_screen/death/death_view.h"
#include "scripts/main_screen/main_scene_transition_manager.h"

namespace TOVRENNA_FILES::Scripts {

using namespace PeopleKit;

namespace {

// The switch runs on the service of the scene's "SwitchLifeDataServiceObj", which is made when the scene has none.
void MakeSureOfTheSwitchService()
{
    if (engine::World::FindByTag(SwitchLifeDataService::HostName))
        return;
    engine::Object& host = engine::Object::Create(SwitchLifeDataService::HostName);
    host.SetTag(SwitchLifeDataService::HostName);
    host.Add<SwitchLifeDataService>();
}

void SwitchTo(const Person& heir)
{
    SceneHelperService scenes;
    SwitchLifeDataService::Instance()->SwitchLifeDataOfCharacterToMainCharacterData(heir);
    if (scenes.IfSceneIsMain())
        MainSceneTransitionManager::LoadMainSceneAgainWithDelay();
    else if (engine::Contains(scenes.GetSceneName(), "Death"))
        DeathView::LoadMainSceneWithDelay();
    else
        MainSceneTransitionManager::LoadScene("View_Main", 0);
}

const InteractionRows rows(InteractionMenu::Person, {{InteractionType::NPC_SwitchLife, Start<InteractionSwitchLife>}});

} // namespace

void InteractionSwitchLife::ExecuteInteractionWith(const Person& heir)
{
    MakeSureOfTheSwitchService();
    // The relation stands mid-sentence in lower case, "your son, Tom": a slip of the shown text put right, as every
    // line that names a relation in the middle of a sentence has it.
    Choose("Switch Life",
           fmt::format(
               "Are you sure you want to switch lives and play as your {}, {}? \n Warning: There's no way back.",
               engine::ToLower(TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(heir->RelationType())),
               heir->FirstName()),
           {About(heir, "Switch to {name}!"), [heir] { SwitchTo(heir); }}, {"Cancel", Close});
}

} // namespace TOVRENNA_FILES::Scripts
