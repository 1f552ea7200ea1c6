#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

// Searches of the scene's tree. Each gives null when nothing matches.
class ObjectHelperService {
public:
    static engine::Object* GetChildWithName(const engine::Object& parent, std::string_view name);

    // Depth first, from the object itself, and never into an inactive one.
    static engine::Object* FindChildRecursive(engine::Object* root, std::string_view name);

    // The centre of the head's face mesh; zero for a model without a head.
    static engine::Vec3 GetHeadPositionOfCharacter(engine::Object& character, GenderType gender);
};

struct HelperFindComponent {
    // Only the first direct child with the tag is asked.
    template <class T>
    static T* FindComponentInChildWithTag(const engine::Object& parent, std::string_view tag)
    {
        for (const engine::Object* child : parent.Children())
            if (child->Tag() == tag)
                return child->Get<T>();
        return nullptr;
    }
};

// Copies the settings of a component, which names them in its CopySettingsFrom: C++ cannot list a type's members, so
// each component says itself what a copy carries, and there is no member filter to keep (bindingFlags, the public and
// non-public members declared on the type itself): the engine layer. Null when the two types differ. A rigid body
// copies all its settings but the spread of its mass ("inertiaTensor"), which our physics works out from the colliders.
// A component is added of the type named where AddComponent is called, for C++ makes objects of a type known as it
// compiles, not of one found while the game runs: so a component of a derived type gives null and nothing is added.
struct RuntimeComponentCopier {
    template <class T>
    static T* GetCopyOf(T& component, const engine::Component& other)
    {
        if (typeid(component) != typeid(other))
            return nullptr;
        component.CopySettingsFrom(static_cast<const T&>(other));
        return &component;
    }

    template <class T>
    static T* AddComponent(engine::Object& object, const T& toAdd)
    {
        return typeid(toAdd) == typeid(T) ? GetCopyOf(object.Add<T>(), toAdd) : nullptr;
    }
};

} // namespace TOVRENNA_FILES::Scripts
