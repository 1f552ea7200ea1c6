/*
 * Defines a male and a female character prefab, each pairing a resource path with a function that
 * gives the root object a Figure of the matching body type.
 */
#include "engine/figure/figure.h"
#include "engine/scene/prefab.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

const engine::Prefab CharacterMale("Prefabs/CharacterPrefabs/CharacterMale",
                                   [](engine::Object& root) { root.Add<engine::Figure>(engine::BodyType::Male); });

const engine::Prefab CharacterFemale("Prefabs/CharacterPrefabs/CharacterFemale",
                                     [](engine::Object& root) { root.Add<engine::Figure>(engine::BodyType::Female); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
