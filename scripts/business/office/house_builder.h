#pragma once

#include "engine/scene/component.h"
#include "scripts/foundation/common.h"

#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The objects that the furniture editor knows as placed, in the order they were placed.
using PlacedObjects = std::vector<Handle<engine::Object>>;

// Lays the home out as the player left it. It sits on an object of the house scene, beside or above the house's
// furniture; the house's fixed pieces are objects tagged "Item" below the builder's parent.
class HouseBuilder : public engine::Component {
public:
    // Half a second after it starts, empties the list, rebuilds every stored piece under the holder and lists it.
    // A house with nothing stored records its pieces tagged "Item" as they stand, under new identities. Start it on
    // the component that owns the list, so that the list outlives it.
    Routine LoadHouseItems(PlacedObjects* placedObjects, Handle<engine::Object> holder);

    // Starts the routine on this builder, filling its own list: for a house without the furniture editor.
    void LoadHouse(engine::Object& holder);
    const PlacedObjects& Placed() const { return placed; }

    // The name of a placed object: its plain name, "_ID:" and its identity.
    static std::string PlacedName(std::string_view name, std::string_view id);

private:
    engine::Object* FindFixedPiece(std::string_view name) const;
    void PlaceStored(const class HouseItemData& item, engine::Object& holder, PlacedObjects& list);
    void RecordHouse(engine::Object& holder, PlacedObjects& list);

    PlacedObjects placed;
};

} // namespace TOVRENNA_FILES::Scripts
