#pragma once

#include <string>
#include <vector>

namespace engine {

// How finely live pictures are drawn, in named levels from the cheapest to the finest: how smooth their edges are and
// how sharp the sun's shadows. The game starts at "High".
namespace GraphicsQuality {

const std::vector<std::string>& Names();
int Level();

// A level out of range changes nothing. Pictures showing take the new one on their next frame.
void SetLevel(int level);

struct Settings {
    // 0 leaves edges rough; 1 to 3 smooth them with more samples.
    int edgeSmoothing = 2;
    // From 0, the smallest shadow map, to 3.
    int shadowDetail = 2;
};
Settings Current();

} // namespace GraphicsQuality
} // namespace engine
