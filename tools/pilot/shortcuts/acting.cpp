// The actor's states and the parts of the career that no menu reaches.
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/acting/onset/unique_profession_actor_processor_manager.h"
#include "scripts/acting/scenarios/actor_scenarios.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/skills_data.h"
#include "scripts/relationships/relationship_service.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

ActorProductionPlatformType PlatformOf(const std::string& word)
{
    if (word == "movie")
        return ActorProductionPlatformType::Movie;
    if (word == "tv")
        return ActorProductionPlatformType::TV;
    throw std::runtime_error("a role is in a movie or on tv, not " + word);
}

// given acting LEVEL: the acting skill at that level.
const Shortcut Acting("acting", [](Words words) {
    auto& skills = *CharacterService::GET_MainCharacterData()->CharacterSkillsData();
    skills.SetActing(static_cast<double>(words.Number(0)));
    CharacterService().SaveMainCharacterDataToFile();
});

// given acting-role movie|tv: the first fitting role of the castings is signed, as its offer's "Accept" would, but
// without the news of the contract and its first scene.
const Shortcut ActingRole("acting-role", [](Words words) {
    const ActorProductionPlatformType platform = PlatformOf(words.Text(0));
    for (const Ref<ActingProject>& role : ActorSystem().GetListOfActingProjects(platform, 30)) {
        if (role->FitForRole() < 70)
            continue;
        if (platform == ActorProductionPlatformType::TV)
            role->SetEpisodesCount(ActorSystem().GenerateEpisodeCount(role->ProjectGenre()));
        ActorSystem().StartActorProfession(ActorSystem().YearlyPayOf(*role), role);
        QueuesDispatcher::ClearMainPopupQueue();
        return;
    }
    throw std::runtime_error("no role fits the player");
});

// given acting-buzz BUZZ: the current role's production is talked of that much, which weighs whether a TV show
// is renewed when its season ends.
const Shortcut ActingBuzz("acting-buzz", [](Words words) {
    const auto& career = ActorSystem().Career();
    if (!career.CurrentActingProject())
        throw std::runtime_error("the actor has no role");
    career.CurrentActingProject()->SetProjectPopularity(static_cast<double>(words.Number(0)));
    CharacterService().SaveMainCharacterDataToFile();
});

// given acting-agent CREDIBILITY: an agent who takes fifteen percent.
const Shortcut ActingAgent("acting-agent", [](Words words) {
    ActorSystem().Career().SetActingAgentManager(New<class ActingAgent>(RelationshipService().CreateActorAgentManager(),
                                                                        15, 10, static_cast<int>(words.Number(0))));
    CharacterService().SaveMainCharacterDataToFile();
});

// given take right|wrong: answers the scene on set with the first answer that the director would take, or would not,
// as a tap on its button does.
const Shortcut Take("take", [](Words words) {
    const bool wantsRight = words.Text(0) == "right";
    auto* manager = engine::World::Find<UniqueProfessionActorProcessorManager>();
    MainPopupView* view = manager ? manager->ViewInUse() : nullptr;
    if (!view)
        throw std::runtime_error("no scene on set is playing");
    for (int button = 1; button <= 4; ++button)
        if (!manager->ButtonChoices()[button - 1].empty() && manager->IsCorrect(button) == wantsRight &&
            !view->GetMainPopupData()->Answer(button - 1).label.empty()) {
            view->MainButtonClicked(button - 1);
            return;
        }
    throw std::runtime_error("the scene shows no such answer now");
});

// open acting-set 1|2|3: that film set as the scene on set shows it, the co-star beside the player and the director
// in his chair, behind a popup that only closes.
const Shortcut ActingSet("acting-set", [](Words words) {
    static constexpr const char* Sets[] = {StageScenarios::InteractionActorActingSet1,
                                           StageScenarios::InteractionActorActingSet2,
                                           StageScenarios::InteractionActorActingSet3};
    const int64_t number = words.Number(0);
    if (number < 1 || number > 3)
        throw std::runtime_error("the film sets are 1, 2 and 3");
    MainPopup::Create({.scene = ActivityInteractionSceneType::InteractiveScenarioActorActing,
                       .theme = "Actor",
                       .title = "Lights, Camera, Action!",
                       .scenario = Sets[number - 1]},
                      {{.label = "OK"}})
        ->Show();
});

// open cast-and-crew: the scenario of a production's people, which offers nothing yet.
const Shortcut CastAndCrew("cast-and-crew", [](Words) {
    [[maybe_unused]] const ActorCastAndCrewScenario scenario;
    engine::Log("ActorCastAndCrewScenario");
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
