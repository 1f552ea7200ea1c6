#pragma once

#include "engine/figure/anatomy.h"
#include "engine/figure/expression.h"
#include "engine/render/mesh.h"

namespace engine::figure {

// The whole person in the rest pose, skinned to the bones in the order of Bone, with a blank face.
MeshData BakeBody(const Anatomy& anatomy, int detailLevel = 0);

// Eyes, brows and mouth around the middle of the head: a small mesh of its own, since it changes with every blink.
MeshData BakeFace(const Anatomy& anatomy, const Expression& expression, int detailLevel = 0);

} // namespace engine::figure
