#include "scripts/devtools/tile_map/prototype_generator.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/prefab.h"
#include "scripts/devtools/tile_map/cell.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts::TileMap {

namespace {
constexpr int Turns = 4;
constexpr float DisplaySpacing = 1.5f;
} // namespace

void PrototypeGenerator::GeneratePrototypes()
{
    prototypes->clear();
    for (const Ref<Prototype>& source : protoypePrefabs)
        for (int turn = 0; turn < Turns; ++turn) {
            std::string j = std::to_string(turn);
            std::erase(j, ' ');
            prototypes->push_back(CreateMyAsset(path, source->name(), j));
        }
    UpdatePrototypes();

    // A missing template, or one without a Cell, is the caller's slip; handing the list to it would fault the tool
    // half-way, so the tool says why in the log, a developer's only reader, and keeps what it generated.
    Cell* cell = prototypeHolderPrefab ? prototypeHolderPrefab->Get<Cell>() : nullptr;
    if (!cell) {
        engine::Log("[TileMap] The cell template is missing or carries no cell; the prototypes reach no cell.");
        return;
    }
    cell->possiblePrototypes = prototypes;
}

// The tool that stores the generated records writes the whole list below the generator's path at once.
Ref<Prototype> PrototypeGenerator::CreateMyAsset([[maybe_unused]] const std::string& assetFolder,
                                                 const std::string& name, const std::string& j)
{
    const auto record = New<Prototype>();
    record->Setname(name + "_" + j);
    return record;
}

void PrototypeGenerator::UpdatePrototypes()
{
    auto& variants = prototypes->Items();
    // Fewer than four records a source would be read past their end: the tool stops there and says so in the log
    // rather than fault.
    if (variants.size() < Turns * protoypePrefabs.size()) {
        engine::Log("[TileMap] " + std::to_string(variants.size()) + " prototypes for " +
                    std::to_string(protoypePrefabs.size()) + " sources; generate them first.");
        return;
    }
    for (size_t source = 0; source < protoypePrefabs.size(); ++source) {
        const Prototype& original = *protoypePrefabs[source];
        for (int turn = 0; turn < Turns; ++turn) {
            Prototype& variant = *variants[Turns * source + turn];
            variant.Setprefab(original.prefab());
            variant.SetmeshRotation(turn);
            variant.Setattributes(original.attributes());
            variant.SetposX(original.posX());
            variant.SetnegX(original.negX());
            variant.SetposZ(original.posZ());
            variant.SetnegZ(original.negZ());
            if (turn != 0) {
                // One quarter turn carries the edge that faced +X to -Z, +Z to +X, -X to +Z and -Z to -X.
                variant.SetnegZ(posXHolder);
                variant.SetnegX(negZHolder);
                variant.SetposZ(negXHolder);
                variant.SetposX(posZHolder);
            }
            posXHolder = variant.posX();
            negXHolder = variant.negX();
            posZHolder = variant.posZ();
            negZHolder = variant.negZ();
        }
    }
    for (const Ref<Prototype>& variant : variants)
        variant->SetvalidNeighbours(GetValidNeighbors(*variant));
}

// Every variant is weighed against every variant, itself included; sockets fit only when they are equal.
Ref<NeighbourList> PrototypeGenerator::GetValidNeighbors(const Prototype& proto) const
{
    const auto neighbours = New<NeighbourList>();
    for (const Ref<Prototype>& other : prototypes->Items()) {
        if (proto.posX() == other->negX())
            neighbours->posX().push_back(other);
        if (other->posX() == proto.negX())
            neighbours->negX().push_back(other);
        if (other->negZ() == proto.posZ())
            neighbours->posZ().push_back(other);
        if (other->posZ() == proto.negZ())
            neighbours->negZ().push_back(other);
    }
    return neighbours;
}

void PrototypeGenerator::DisplayPrototypes()
{
    for (const Handle<engine::Object>& shown : std::exchange(prototypeHolder, {}))
        if (engine::Object* object = shown.Get())
            object->DestroyImmediately();
    for (size_t source = 0; source < protoypePrefabs.size(); ++source) {
        const std::string& prefab = protoypePrefabs[source]->prefab();
        for (int turn = 0; turn < Turns; ++turn) {
            engine::Object* tile = engine::Prefab::Spawn(prefab, &Owner());
            if (!tile)
                continue;
            tile->SetPosition(engine::Vec3(DisplaySpacing * static_cast<float>(source), 0,
                                           DisplaySpacing * static_cast<float>(turn)));
            tile->SetRotation(engine::Euler(0, 90.f * static_cast<float>(turn), 0));
            tile->SetName(tile->Name() + "_" + std::to_string(turn));
            prototypeHolder.emplace_back(tile);
        }
    }
}

} // namespace TOVRENNA_FILES::Scripts::TileMap
