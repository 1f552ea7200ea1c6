#pragma once

#include "engine/core/color.h"
#include "engine/scene/prefab.h"
#include "scripts/foundation/common.h"
#include "scripts/interactions/model/interaction_type.h"

namespace engine {
struct AnimatorController;
class Camera;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

class SetBuilder;

// Something to hold: a template, and its place in the hand's holder. The empty path is an empty hand.
struct HandItem {
    std::string prefab;
    engine::Vec3 position{0};

    // Items are modelled upright, and are held so when the forearm is level.
    engine::Vec3 rotation{90, 0, 0};

    engine::Object* SpawnIn(engine::Object& holder) const;
};

// What the stage is asked to play, as far as the choice of a place goes: the popup's scene kind, a cutscene's
// interaction, and the popup's title, which alone tells apart two popups that share both.
struct StageRequest {
    ActivityInteractionSceneType scene = ActivityInteractionSceneType::DefaultScene;
    InteractionType interaction = InteractionType::None;
    std::string title;
};

// A place of its own for some of the scenes that share a scenario, so that a date and a school dance are known by
// their sets though both name the same one. A place fits a request that matches all it gives.
struct ScenarioPlace {
    std::string name;
    void (*build)(SetBuilder&);
    std::optional<ActivityInteractionSceneType> scene;
    std::optional<InteractionType> interaction;
    std::string title;

    bool Fits(const StageRequest& request) const;
};

// One scene of the stage: its set and what the player holds. Each registers itself in a file under sets/.
//
// Child 0 of a set holds the camera point, the player's point and the group of the others' points, in this order.
// A point tagged "Seat" is on a chair. The set brings its own floor, walls, light, navigation surface and StageMood.
class ActionStudioScenarioSO {
public:
    static constexpr std::string_view Folder = "ScriptableObjects/ActionStudio/";

    ActionStudioScenarioSO(std::string_view name, void (*build)(SetBuilder&), HandItem rightHand = {},
                           HandItem leftHand = {}, std::vector<ScenarioPlace> places = {});
    ActionStudioScenarioSO(std::string_view name, void (*build)(SetBuilder&), std::vector<ScenarioPlace> places)
        : ActionStudioScenarioSO(name, build, {}, {}, std::move(places))
    {}

    // By resource path; null when there is none.
    static const ActionStudioScenarioSO* Load(std::string_view path);
    static std::vector<const ActionStudioScenarioSO*> All();

    const std::string& Name() const { return name; }
    std::string GetMainPrefabHolder() const { return "Prefabs/ActionStudio/" + name; }

    // The set of the first place that fits the request, else the main one.
    std::string PrefabFor(const StageRequest& request) const;
    std::string PrefabOf(const ScenarioPlace& place) const { return GetMainPrefabHolder() + "/" + place.name; }
    const std::vector<ScenarioPlace>& Places() const { return places; }
    // A mission's set is laid out by its own file, as its mission reads it, not as the stage's other sets are.
    bool IsLaidOutByItself() const { return isLaidOutByItself; }
    // The variants of a scenario whose places are alternatives of one scene, drawn at random.
    std::vector<std::string> GetScenePrefabs() const;
    const engine::AnimatorController& GetAnimatorControllerForScenario() const;
    const HandItem& GetItemInRightHandPrefabWithCoords() const { return rightHand; }
    const HandItem& GetItemInLeftHandPrefabWithCoords() const { return leftHand; }

private:
    // The engine layer: a scenario is short builder code registered in its own file rather than a data asset, so its
    // set (_mainPrefabHolder) is the template registered under its name, its alternative sets (_scenePrefabs) are the
    // templates of its places, each hand's template, position and rotation (_itemInRightHandPrefab,
    // _itemInRightHandPosition, _itemInRightHandRotation and the same three of the left hand, _itemInLeftHandPrefab,
    // _itemInLeftHandPosition, _itemInLeftHandRotation) are one HandItem, and every figure on every set moves by the
    // engine's one human controller (_animatorController), which GetAnimatorControllerForScenario gives.
    std::string name;
    HandItem rightHand;
    HandItem leftHand;
    std::vector<ScenarioPlace> places;
    bool isLaidOutByItself = false;
};

// On a set's root: the light and the lens that it was dressed for.
class StageMood : public engine::Component {
public:
    engine::Color background = engine::Color::FromHex(0xBFE3FA);
    engine::Color skyLight{0.8f, 0.81f, 0.86f};
    engine::Color groundLight{0.68f, 0.63f, 0.62f};

    // A picture narrower than the sets were framed for is given a wider lens, so that nobody drops out at the sides.
    void ApplyTo(engine::Camera& camera, float aspect) const;
};

} // namespace TOVRENNA_FILES::Scripts
