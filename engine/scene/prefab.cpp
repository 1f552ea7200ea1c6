#include "engine/scene/prefab.h"

#include "engine/core/log.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, Prefab::Builder, std::less<>>& Builders()
{
    static std::map<std::string, Prefab::Builder, std::less<>> builders;
    return builders;
}

} // namespace

Prefab::Prefab(std::string path, Builder build)
{
    Builders()[std::move(path)] = std::move(build);
}

bool Prefab::Exists(std::string_view path)
{
    return Builders().contains(path);
}

std::vector<std::string> Prefab::PathsUnder(std::string_view prefix)
{
    std::vector<std::string> paths;
    for (const auto& [path, build] : Builders())
        if (path.starts_with(prefix))
            paths.push_back(path);
    return paths;
}

Object* Prefab::Spawn(std::string_view path, Object* parent, Vec3 localPosition, Quat localRotation)
{
    const auto found = Builders().find(path);
    if (found == Builders().end()) {
        ReportFault(Fault::MissingResource, path);
        return nullptr;
    }
    Object& root = Object::Create(std::string(path.substr(path.rfind('/') + 1)), parent);
    root.SetActive(false);
    root.SetLocalPosition(localPosition);
    root.SetLocalRotation(localRotation);
    found->second(root);
    root.SetActive(true);
    return &root;
}

} // namespace engine
