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

ActionStudioScenarioSO::ActionStudioScenarioSO(std::string_view name, void (*build)(SetBuilder&), HandItem rightHand,
                                               HandItem leftHand)
    : name(name), rightHand(std::move(rightHand)), leftHand(std::move(leftHand))
{
    Scenarios().push_back(this);
    engine::Prefab(GetMainPrefabHolder(), [build](engine::Object& root) {
        SetBuilder set(root);
        build(set);
        set.Complete();
    });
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
