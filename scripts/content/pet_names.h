#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// The names that new pets are given.
struct PetNames {
    // Names for a tomcat, or a male farm animal.
    static const engine::TextTable CatNamesMale;
    // Names for a female cat or farm animal.
    static const engine::TextTable CatNamesFemale;
    // Names for a male dog.
    static const engine::TextTable DogNamesMale;
    // Names for a female dog.
    static const engine::TextTable DogNamesFemale;
};

} // namespace TOVRENNA_FILES::Scripts
