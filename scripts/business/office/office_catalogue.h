#pragma once

#include "engine/scene/object.h"

#include <string>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The furniture and equipment of the business catalogue, built by code under one folder by their PrefabName. Each
// piece stands on the origin with its customers' side towards +z and its object carries the tag "Item", a box
// collider round its footprint and a BusinessItem. Its direct children are the roles that the office looks for:
// "EmployeePos" (where staff stand, pointing away from the piece), "PositionForCustomer", "BusinessItemDisplay"
// (the stock sign), "ContentsHolder" (the stock one sees), "InteractionObject", "CharacterPositionDisplay", and
// "ChairPositions" with a SeatAvailability on each seat. A workstation's first child is its seat and its third its
// screen; a till has the points tagged "ShopClientCashRegister" and "ShopEmployeeCashRegister".
namespace OfficeCatalogue {
inline constexpr std::string_view Folder = "Prefabs/BusinessItems/";
inline constexpr const char* TableCounterPath = "Prefabs/BusinessItems/Furniture/BusinessItem_TableCounter_01";

// The template of a catalogue entry's PrefabName; a full path is kept as it is.
std::string PathOf(std::string_view prefabName);

// The height at which a table-top piece stands on a counter.
inline constexpr float CounterTop = 0.95f;
} // namespace OfficeCatalogue

} // namespace TOVRENNA_FILES::Scripts
