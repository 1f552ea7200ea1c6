#pragma once

#include <string>
#include <string_view>

namespace engine {

// Named axes from -1 to 1 that a control publishes and any script reads, such as an on-screen stick's "Horizontal".
// An axis that nothing publishes reads 0.
namespace Input {

void SetAxis(std::string_view name, float value);
void RemoveAxis(std::string_view name);
float GetAxis(std::string_view name);

} // namespace Input
} // namespace engine
