#pragma once

#include <cstdint>

namespace engine {

// A number that grows with every change to what a search of the tree can find: an object made, moved in the tree,
// switched on or off or destroyed, a component added or finished. While it stands still, a search finds what it found.
uint64_t TreeChangeCount();

} // namespace engine
