#pragma once

#include "engine/scene/object.h"

namespace engine {

// An object template made by code and loaded by its resource path. Each registers itself in its own file:
//     const engine::Prefab Bench("Prefabs/Props/Bench", [](engine::Object& root) { ... });
class Prefab {
public:
    using Builder = std::function<void(Object& root)>;
    Prefab(std::string path, Builder build);

    static bool Exists(std::string_view path);
    static std::vector<std::string> PathsUnder(std::string_view prefix);

    // A new instance, named after the path's last word, whose components wake once it is whole and in its place.
    // An unknown path is reported and gives null.
    static Object* Spawn(std::string_view path, Object* parent = nullptr, Vec3 localPosition = Vec3(0),
                         Quat localRotation = NoRotation);

    // A copy of an instance: a new instance of its template beside it, under the same parent, with its name, tag,
    // layer, place and scale. The template builds the copy as it built the original, so what the original's
    // components have changed since is not carried over. An object that no template made is reported and gives null.
    static Object* Copy(const Object& original);
};

} // namespace engine
