// The tile map's pieces: the sockets on a tile's edges, the features that weight the solver's choice, and the turned
// tile variants that the prototype generator makes and the solver lays out.
#pragma once

#include "engine/core/named_enum.h"
#include "engine/storage/record.h"
#include "scripts/devtools/tile_map/weights.h"
#include "scripts/foundation/common.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts::TileMap {

// The kind of a tile's edge. Two tiles may lie side by side only where their touching edges carry the same socket.
NAMED_ENUM(WFC_Socket, Socket_Road, Socket_Curb, Socket_Buildings_Pos, Socket_Buildings_Neg, Socket_FullBuildings);

class Prototype;

// The variants allowed beside each side of a variant.
class NeighbourList : public engine::Record {
    RECORD(NeighbourList, engine::Record);
    PROPERTY(std::vector<Ref<Prototype>>, posX);
    PROPERTY(std::vector<Ref<Prototype>>, posZ);
    PROPERTY(std::vector<Ref<Prototype>>, negX);
    PROPERTY(std::vector<Ref<Prototype>>, negZ);
};

using AttributeList = engine::List<Attribute>;
using PrototypeList = engine::List<Ref<Prototype>>;

// One tile turned by whole quarter turns, with a socket on each edge. Shared by reference and never copied: the
// generator's list, the cell templates, the cells and the neighbour lists all point to the same records. The four
// variants of a source share its very attribute list.
class Prototype : public engine::Record {
    RECORD(Prototype, engine::Record);
    // The name it is stored under among the tool's assets.
    PROPERTY(std::string, name);
    // Quarter turns about the vertical axis, 0 to 3; a positive turn carries +X towards -Z and +Z towards +X.
    PROPERTY(int, meshRotation);
    // The resource path of the tile's object template.
    PROPERTY(std::string, prefab);
    PROPERTY(WFC_Socket, posX, WFC_Socket::Socket_Road);
    PROPERTY(WFC_Socket, negX, WFC_Socket::Socket_Road);
    PROPERTY(WFC_Socket, posZ, WFC_Socket::Socket_Road);
    PROPERTY(WFC_Socket, negZ, WFC_Socket::Socket_Road);
    PROPERTY(Ref<AttributeList>, attributes, New<AttributeList>());
    PROPERTY(Ref<NeighbourList>, validNeighbours);
};

// Which sockets one socket may meet, saved with the tile data. Neither the generator nor the solver reads it: the
// matching rule of the map is equality.
class SocketConnection : public engine::Record {
    RECORD(SocketConnection, engine::Record);
    PROPERTY(WFC_Socket, socket, WFC_Socket::Socket_Road);
    PROPERTY(std::vector<WFC_Socket>, validConnections);
};

} // namespace TOVRENNA_FILES::Scripts::TileMap
