#pragma once

#include "engine/ui/inspector.h"
#include "tests/support/engine_test.h"

// Works the screens from a test as a player would. None of these steps the world.
namespace test {

// False when there is no such control, or a finger could not reach it.
bool Tap(std::string_view name);
bool TapText(std::string_view text);
bool Type(std::string_view name, std::string_view text);
bool Shows(std::string_view text);

// With TOVRENNA_SHOTS set to a folder, saves the screen there at the design size and at the smallest.
void Shot(std::string_view name);

} // namespace test
