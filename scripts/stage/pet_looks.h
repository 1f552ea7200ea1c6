#pragma once

#include "engine/animation/animal.h"

#include <span>

namespace TOVRENNA_FILES::Scripts {

// How each breed of dog and cat is modelled, by the catalogue's name for its template.
class PetLooks {
public:
    struct Breed {
        std::string_view prefabName;
        engine::AnimalLook look;
    };

    static std::span<const Breed> All();

    // Spaces in the name do not count. An unknown breed is a mongrel or a tabby.
    static const engine::AnimalLook& Of(std::string_view breed, engine::AnimalLook::Kind kind);
};

} // namespace TOVRENNA_FILES::Scripts
