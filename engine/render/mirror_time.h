#pragma once

namespace engine {

// The milliseconds of real time that the cameras have spent so far putting their views in line with the scene, at the
// end of each frame: the drawing's share of a frame's step, apart from the game's own.
double MirroredMilliseconds();

} // namespace engine
