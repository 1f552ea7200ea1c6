#pragma once

#include "engine/animation/animator.h"
#include "engine/core/color.h"

namespace engine {

// What sets one dog or cat apart from another. The proportions are 1 for a retriever.
struct AnimalLook {
    enum class Kind { Dog, Cat };
    enum class Ears { Hanging, Pointed, Folded };
    enum class Markings { None, Bib, Mask, Saddle, Spots, Stripes };

    Kind kind = Kind::Dog;
    float size = 1;
    Color coat = Color::FromHex(0xE0A95F);
    Color patches = Color::FromHex(0xFBF1DF);
    Markings markings = Markings::Bib;
    Ears ears = Ears::Hanging;
    float snout = 1;
    float legs = 1;
    float girth = 1;
    float tail = 1;
};

// Makes the object a dog or a cat that stands at its origin facing +z, with a bone named "Head" below it.
// Its states are those of resources/Animations/Animal.clips.
Animator& BuildAnimal(Object& object, const AnimalLook& look);
const AnimatorController& AnimalController();

} // namespace engine
