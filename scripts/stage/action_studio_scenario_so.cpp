#include "scripts/stage/action_studio_scenario_so.h"

#include "engine/animation/human_animation.h"
#include "engine/render/camera.h"
#include "scripts/stage/sets/set_builder.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

std::vector<const ActionStudioScenarioSO*>& Scenarios()
{
    static std::vector<const ActionStudioScenarioSO*> scenarios;
    return scenarios;
}

} // namespace

engine::Object* HandItem::SpawnIn(engine::Object& holder) const
{
    if (prefab.empty())
        return nullptr;
    return engine::Prefab::Spawn(prefab, &holder, position, engine::Euler(rotation.x, rotation.y, rotation.z));
}

bool ScenarioPlace::Fits(const StageRequest& request) const
{
    return (!scene || *scene == request.scene) && (!interaction || *interaction == request.interaction) &&
           (title.empty() || title == request.title);
}

ActionStudioScenarioSO::ActionStudioScenarioSO(std::string_view name, void (*build)(SetBuilder&), HandItem rightHand,
                                               HandItem leftHand, std::vector<ScenarioPlace> places)
    : name(name), rightHand(std::move(rightHand)), leftHand(std::move(leftHand)), places(std::move(places))
{
    Scenarios().push_back(this);
    const auto registerSet = [](const std::string& path, void (*build)(SetBuilder&)) {
        engine::Prefab(path, [build](engine::Object& root) {
            SetBuilder set(root);
            build(set);
            set.Complete();
        });
    };
    // A set without a builder here is laid out by its own file, as the missions' sets are.
    isLaidOutByItself = !build;
    if (build)
        registerSet(GetMainPrefabHolder(), build);
    for (const ScenarioPlace& place : this->places)
        if (place.build)
            registerSet(PrefabOf(place), place.build);
}

std::vector<std::string> ActionStudioScenarioSO::GetScenePrefabs() const
{
    std::vector<std::string> prefabs;
    for (const ScenarioPlace& place : places)
        prefabs.push_back(PrefabOf(place));
    return prefabs;
}

// A scenario with places plays each kind of scene in a set of its own, by which the place is known (a date, a dance, a
// first kiss, a new friend, a hook-up, an ending, asking for cash, an illness, an addiction), not all in its main
// set: a decision in an issue, made after one living room served them all and illnesses played in the yoga room.
std::string ActionStudioScenarioSO::PrefabFor(const StageRequest& request) const
{
    const auto place = std::ranges::find_if(places, [&](const ScenarioPlace& place) { return place.Fits(request); });
    return place == places.end() ? GetMainPrefabHolder() : PrefabOf(*place);
}

const ActionStudioScenarioSO* ActionStudioScenarioSO::Load(std::string_view path)
{
    for (const ActionStudioScenarioSO* scenario : Scenarios())
        if (path.starts_with(Folder) && path.substr(Folder.size()) == scenario->name)
            return scenario;
    return nullptr;
}

std::vector<const ActionStudioScenarioSO*> ActionStudioScenarioSO::All()
{
    return Scenarios();
}

const engine::AnimatorController& ActionStudioScenarioSO::GetAnimatorControllerForScenario() const
{
    return engine::HumanController();
}

void StageMood::ApplyTo(engine::Camera& camera, float aspect) const
{
    constexpr float FramedAspect = 1.45f, FramedAngle = 30;
    const float widening = aspect > 0 ? std::max(FramedAspect / aspect, 1.f) : 1;
    camera.fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(FramedAngle / 2)) * widening));
    camera.background = background;
    camera.skyLight = skyLight;
    camera.groundLight = groundLight;
}

} // namespace TOVRENNA_FILES::Scripts
