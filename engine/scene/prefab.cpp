/*
 * Keeps a table of builders by path and makes objects from them. Prefab objects fill the table,
 * Spawn looks a path up and runs its builder on a new object, and a second table remembers which
 * path each instance came from. Copy reads that second table to spawn the same template again.
 */
#include "engine/scene/prefab.h"

#include "engine/core/log.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

// A static inside the function exists from its first use, so Prefab objects in other files can
// register before main, in whatever order those files are initialised.
std::map<std::string, Prefab::Builder, std::less<>>& Builders()
{
    static std::map<std::string, Prefab::Builder, std::less<>> builders;
    return builders;
}

// The template each instance was made from. An entry whose object has gone no longer counts, and is swept out as the
// table outgrows what was alive at the last sweep.
struct Made {
    Lifetime::Watch watch;
    std::string path;
};

std::unordered_map<const Object*, Made>& MadeFrom()
{
    static std::unordered_map<const Object*, Made> made;
    return made;
}

void Remember(const Object& root, std::string_view path)
{
    static std::size_t sweepAt = 64;
    auto& made = MadeFrom();
    // Assigned, not inserted, because a new object may get the address of one that has gone.
    made[&root] = Made{root.Watched(), std::string(path)};
    if (made.size() < sweepAt)
        return;
    std::erase_if(made, [](const auto& entry) { return !entry.second.watch.Alive(); });
    // With 50 left alive the next sweep comes at 100 entries; with 20 left it comes at 64 again.
    sweepAt = std::max<std::size_t>(64, made.size() * 2);
}

const std::string* TemplateOf(const Object& object)
{
    const auto found = MadeFrom().find(&object);
    return found != MadeFrom().end() && found->second.watch.Alive() ? &found->second.path : nullptr;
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
    // "Prefabs/Props/Bench" gives "Bench". Without a slash, rfind gives npos, which plus 1 wraps
    // to 0 and keeps the whole path.
    Object& root = Object::Create(std::string(path.substr(path.rfind('/') + 1)), parent);
    // Inactive while it is built, so components the builder adds do not wake before the rest is
    // there.
    root.SetActive(false);
    root.SetLocalPosition(localPosition);
    root.SetLocalRotation(localRotation);
    found->second(root);
    // Remembered before it wakes, so a component can already copy its object from Awake.
    Remember(root, path);
    root.SetActive(true);
    return &root;
}

Object* Prefab::Copy(const Object& original)
{
    const std::string* path = TemplateOf(original);
    if (!path) {
        ReportFault(Fault::MissingResource, "a template to copy " + original.Name() + " from");
        return nullptr;
    }
    // The path points into the table that Spawn adds to. It stays valid because growth moves no
    // entries and a sweep spares those of living objects.
    Object* copy = Spawn(*path, original.Parent(), original.LocalPosition(), original.LocalRotation());
    if (!copy)
        return nullptr;
    copy->SetName(original.Name());
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetLocalScale(original.LocalScale());
    copy->SetActive(original.IsActive());
    return copy;
}

} // namespace engine
