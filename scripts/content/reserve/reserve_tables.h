#pragma once

#include "engine/core/text_rows.h"

#include <span>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// One list of texts that the game keeps in reserve and does not read, under its qualified name.
// A keyed table is split into one list per key of its outer level, named "Holder.Field.Key"; its rows then carry
// the keys of the inner level in Keys, one per row, in their order. A plain list leaves Keys empty.
struct ReserveList {
    std::string_view Name;
    engine::TextRows Rows;
    engine::TextRows Keys;
};

// Every reserve list, in the order of its holder's declarations, the same object for the whole run. The game reads
// none of them; a decision of the issue has what nothing reaches reached by the checks, through the tests and the
// developers' tool that read them here.
std::span<const ReserveList> AllReserveLists();

// The list of that qualified name, or null.
const ReserveList* FindReserveList(std::string_view name);

} // namespace TOVRENNA_FILES::Scripts
