#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named, tagged node of the scene with a place in space and a set of components. Screens and 3D things alike.
// Keep one beyond the current frame only as a Handle<Object>.
class Object : public Lifetime {
public:
    // A new active object at the top of the running scene, or under a parent.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object();

    // Destroys the object with its children and components at the end of the frame, or after a delay.
    void Destroy();
    void DestroyAfter(float seconds);
    // Destroys it now, for tools that rebuild what they made within one call. Never from inside its own components.
    void DestroyImmediately();
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

    // Lets an object at the top of the scene live on through scene loads.
    void KeepAcrossScenes() { kept = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    // An object is active in the scene when it and all its ancestors are active.
    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return active && (!parent || parent->IsActiveInScene()); }
    void SetActive(bool value);

    // The tree. A reparented object keeps its local place unless it is told to stay where it is in the world.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    std::vector<Object*> Children() const;
    void SetParent(Object* newParent, bool keepWorldPlace = false);
    Object* FindDescendant(std::string_view wanted) const;

    // Adds a component, which wakes inside the call if the object is active in the scene.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    // The first component of a type, active or not: here, here or below, here or above. Null when there is none.
    template <class T>
    T* Get() const
    {
        return static_cast<T*>(Search(Scope::Here, Is<T>));
    }
    template <class T>
    T* GetInChildren() const
    {
        return static_cast<T*>(Search(Scope::Below, Is<T>));
    }
    template <class T>
    T* GetInParents() const
    {
        return static_cast<T*>(Search(Scope::Above, Is<T>));
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> found;
        Search(Scope::Below, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                found.push_back(match);
            return false;
        });
        return found;
    }

    // The place relative to the parent.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { localPosition = value; }
    void SetLocalRotation(Quat value) { localRotation = value; }
    void SetLocalScale(Vec3 value) { localScale = value; }

    // The place in the world.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Scale() const;
    Mat4 WorldMatrix() const;
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void LookAt(Vec3 point);
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class World;
    friend struct WorldState;
    enum class Scope { Here, Below, Above };

    explicit Object(std::string name) : name(std::move(name)) {}

    template <class T>
    static bool Is(Component& component)
    {
        return dynamic_cast<T*>(&component) != nullptr;
    }
    Component* Search(Scope scope, const std::function<bool(Component&)>& wanted) const;
    void Adopt(Component* component);
    void UpdateComponents();
    void Finish();
    std::unique_ptr<Object> Detach();

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    bool doomed = false;
    bool kept = false;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace engine
