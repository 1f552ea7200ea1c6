#pragma once

#include "engine/core/event.h"
#include "engine/core/lifetime.h"
#include "engine/core/named_enum.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The engine's words that game code uses on nearly every line.
namespace TOVRENNA_FILES::Scripts {

using engine::Action;
using engine::Event;
using engine::Handle;
using engine::New;
using engine::Ref;
using engine::Routine;

} // namespace TOVRENNA_FILES::Scripts
