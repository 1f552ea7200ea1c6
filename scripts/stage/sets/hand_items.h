#pragma once

#include "scripts/stage/action_studio_scenario_so.h"

// What people hold on the stage.
namespace TOVRENNA_FILES::Scripts::HandItems {

HandItem Named(std::string_view name, engine::Vec3 rotation = {90, 0, 0});

} // namespace TOVRENNA_FILES::Scripts::HandItems
