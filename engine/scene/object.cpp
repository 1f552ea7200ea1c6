/*
 * Builds and changes the scene tree, in which each parent owns its children and components through
 * unique pointers. Changes to the tree raise the count in TreeChanges, which tells cached searches
 * that they are stale, and then pass down through UpdateComponents so that components follow their
 * object. Destruction is normally queued in WorldState, and Finish runs over the whole subtree
 * before Detach gives up ownership. World places are worked out from the local ones by walking up
 * the parents at each call.
 */
#include "engine/scene/object.h"

#include "engine/scene/tree_changes.h"
#include "engine/scene/world_state.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

uint64_t TreeChangeCount()
{
    return TreeChanges::count;
}

Object& Object::Create(std::string name, Object* parent)
{
    Object& holder = parent ? *parent : WorldState::Get().root;
    // The object has its own place on the heap, so the reference stays good while the vector of
    // children grows.
    Object& object = *holder.children.emplace_back(new Object(std::move(name)));
    object.parent = &holder;
    TreeChanges::Count();
    return object;
}

// Later components may lean on earlier ones, so they go first.
Object::~Object()
{
    TreeChanges::Count();
    children.clear();
    while (!components.empty()) {
        // Taken off the list before it dies, so a search made from its destructor no longer meets
        // it.
        const auto last = std::move(components.back());
        components.pop_back();
        TreeChanges::Count();
    }
}

void Object::Destroy()
{
    // The flag lets an object into the queue once, however often this is called.
    if (!std::exchange(doomed, true))
        WorldState::Get().doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(float seconds)
{
    After(*this, seconds, [this] { Destroy(); });
}

void Object::DestroyImmediately()
{
    // Finish runs while the object still has its place in the tree; the local pointer then
    // destroys it on return.
    Finish();
    const std::unique_ptr<Object> self = Detach();
}

void Object::SetActive(bool value)
{
    if (std::exchange(active, value) == value)
        return;
    TreeChanges::Count();
    UpdateComponents();
}

std::vector<Object*> Object::Children() const
{
    std::vector<Object*> list;
    for (const auto& child : children)
        list.push_back(child.get());
    return list;
}

void Object::SetParent(Object* newParent, bool keepWorldPlace)
{
    Object& holder = newParent ? *newParent : WorldState::Get().root;
    // Checked before anything changes, so a throw leaves the tree as it was. The walk starts at
    // the new holder, which also catches an object put under itself.
    for (const Object* ancestor = &holder; ancestor; ancestor = ancestor->parent)
        if (ancestor == this)
            throw std::logic_error(name + " cannot be put under itself");

    // Read under the old parent, because after the move these calls answer for the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    holder.children.push_back(Detach());
    parent = &holder;
    if (keepWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale is a product down the tree: a world scale of 6 under a holder of scale 2
        // needs a local scale of 3.
        localScale = scale / holder.Scale();
    }
    UpdateComponents();
}

Object* Object::FindDescendant(std::string_view wanted) const
{
    for (const auto& child : children)
        if (Object* found = child->name == wanted ? child.get() : child->FindDescendant(wanted))
            return found;
    return nullptr;
}

Vec3 Object::Position() const
{
    return parent ? parent->ToWorld(localPosition) : localPosition;
}

Quat Object::Rotation() const
{
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 Object::Scale() const
{
    return parent ? parent->Scale() * localScale : localScale;
}

Mat4 Object::WorldMatrix() const
{
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation applies scale first and rotation second, the same order
    // as in ToWorld.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= localScale[axis];
    local[3] = glm::vec4(localPosition, 1);
    return Parent() ? parent->WorldMatrix() * local : local;
}

void Object::SetPosition(Vec3 value)
{
    // Needs a parent, which Create gives to each object it makes, the root if no other.
    localPosition = parent->ToLocal(value);
}

void Object::SetRotation(Quat value)
{
    localRotation = glm::inverse(parent->Rotation()) * value;
}

void Object::LookAt(Vec3 point)
{
    if (point != Position())
        SetRotation(LookRotation(point - Position()));
}

Vec3 Object::ToWorld(Vec3 localPoint) const
{
    // Scale, then rotation, then offset: at local position 1 with scale 2 and no rotation, point 3
    // becomes 7 in the parent. ToLocal undoes it in reverse, (7 - 1) / 2 = 3.
    return parent ? parent->ToWorld(localPosition + localRotation * (localScale * localPoint)) : localPoint;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const
{
    if (!parent)
        return worldPoint;
    return glm::inverse(localRotation) * (parent->ToLocal(worldPoint) - localPosition) / localScale;
}

// Tests its own components first, then goes depth first through the children or up the parents. A
// test that returns false throughout visits the whole scope, which is how GetAllInChildren
// collects.
Component* Object::Search(Scope scope, const std::function<bool(Component&)>& wanted) const
{
    for (const auto& component : components)
        if (!component->finished && wanted(*component))
            return component.get();
    if (scope == Scope::Below)
        for (const auto& child : children)
            if (Component* found = child->Search(scope, wanted))
                return found;
    return scope == Scope::Above && parent ? parent->Search(scope, wanted) : nullptr;
}

void Object::Adopt(Component* component)
{
    components.emplace_back(component);
    component->owner = this;
    // Counted before the component can wake, so that a search made while it wakes does not rely on
    // an older result.
    TreeChanges::Count();
    component->FollowObject();
}

// By index, here and in Finish: a phase may add components and children.
void Object::UpdateComponents()
{
    for (size_t index = 0; index < components.size(); ++index)
        components[index]->FollowObject();
    for (Object* child : Children())
        child->UpdateComponents();
}

void Object::Finish()
{
    for (size_t index = 0; index < components.size(); ++index)
        components[index]->Finish();
    for (size_t index = 0; index < children.size(); ++index)
        children[index]->Finish();
    End();
}

std::unique_ptr<Object> Object::Detach()
{
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
    // Ownership moves out before the erase, which would otherwise delete the object. A caller that
    // drops the result destroys it.
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    TreeChanges::Count();
    return self;
}

} // namespace engine
