#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Animator;
class AudioSource;
class MeshRenderer;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// A thing that can be taken: cash on a counter, a stick in the park. Taken, it shows what it gave and is gone a
// second later.
class PickupItem : public engine::Component {
public:
    // The parts, all on or under the item: its pointer and mesh may be absent; the sphere is its trigger.
    struct Parts {
        Handle<engine::Object> pointerHolderObj;
        Handle<engine::Object> sphereObj;
        Handle<engine::MeshRenderer> meshRendererOfItem;
    };
    PickupItem() = default;
    explicit PickupItem(Parts parts) : parts(std::move(parts)) {}

    void ShowAnimationAndDestroyItem(std::string itemSuccessText, std::string iconPath);
    bool IsPickedUp() const { return isPickedUp; }
    const std::string& ShownText() const { return shownText; }

private:
    void Awake() override;
    void Start() override;
    Routine HideAndDestroy();

    Parts parts;
    Handle<engine::Object> holderObj;
    Handle<engine::Animator> animator;
    Handle<engine::AudioSource> itemPickupSound;
    bool isPickedUp = false;
    std::string shownText;
};

// Flashes an object on for a moment at random times, for good.
class ToggleGameObject : public engine::Component {
public:
    explicit ToggleGameObject(Handle<engine::Object> target) : target(std::move(target)) {}

private:
    void Start() override;
    Routine Blink();

    Handle<engine::Object> target;
};

// The cash or the present a character holds out.
class ToggleItemInHand : public engine::Component {
public:
    // Not the weapon a character holds, which is a person's own ItemInHandType.
    enum class ItemInHandType { Cash, Present };

    ToggleItemInHand(Handle<engine::Object> cash, Handle<engine::Object> present)
        : itemInHand_Cash(std::move(cash)), itemInHand_Present(std::move(present))
    {}

    void ShowItemInHand(ItemInHandType type) const;

    Handle<engine::Object> itemInHand_Cash;
    Handle<engine::Object> itemInHand_Present;
};

// The walls of a home that go together when the camera turns to face them.
class WallHidingHelper : public engine::Component {
public:
    std::vector<Handle<engine::Object>> relatedWallsToHide;
};

} // namespace TOVRENNA_FILES::Scripts
