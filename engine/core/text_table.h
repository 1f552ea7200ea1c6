#pragma once

#include <string>
#include <vector>

namespace engine {

// A list of texts compiled into the game, from which one is usually drawn.
using TextTable = std::vector<std::string>;

} // namespace engine
