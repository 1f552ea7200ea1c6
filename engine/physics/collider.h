#pragma once

#include "engine/scene/object.h"

namespace engine {

// A solid in its object's own space.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    static ColliderShape Box(Vec3 size, Vec3 centre = Vec3(0));
    static ColliderShape Sphere(float radius, Vec3 centre = Vec3(0));

    // The height includes both caps. The axis is 0, 1 or 2 for x, y or z.
    static ColliderShape Capsule(float radius, float height, Vec3 centre = Vec3(0), int axis = 1);

    Kind kind = Kind::Box;
    Vec3 size{1};
    Vec3 centre{0};
    int axis = 1;
};

// Gives its object a shape that rays meet and bodies bump into. Without a RigidBody it goes where its object goes.
// A trigger stops nothing and only tells what comes and goes.
class Collider : public Component {
public:
    explicit Collider(ColliderShape shape, bool isTrigger = false) : shape(shape), isTrigger(isTrigger) {}

    const ColliderShape& Shape() const { return shape; }
    void SetShape(const ColliderShape& value);
    bool IsTrigger() const { return isTrigger; }

    // Raised on both colliders in the physics step. The one that left may be gone already.
    Event<Handle<Collider>> TriggerEntered;
    Event<Handle<Collider>> TriggerLeft;

private:
    void OnEnable() override;
    void OnDisable() override;

    ColliderShape shape;
    bool isTrigger;
};

} // namespace engine
