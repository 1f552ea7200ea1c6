#pragma once

#include "engine/core/color.h"

#include <memory>
#include <string>

namespace engine {

// What a camera saw, kept as pixels until it is wanted as a file. Encoding takes a few milliseconds, so it may be
// done on any thread, and a copy is cheap.
class Picture {
public:
    // The picture at the size it was asked for, as the bytes of a PNG file.
    std::string EncodePng() const;
    // The colour drawn at a point given in fractions of the width and the height, from the top left.
    Color At(float x, float y) const;

    struct Pixels;
    explicit Picture(std::shared_ptr<const Pixels> pixels) : pixels(std::move(pixels)) {}

private:
    std::shared_ptr<const Pixels> pixels;
};

} // namespace engine
