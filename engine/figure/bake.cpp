/*
 * Assembles the sculpted parts of a figure into finished meshes, with head parts shaped in units
 * of the head's radius and scaled when added.
 */
#include "engine/figure/bake.h"

#include "engine/figure/body.h"
#include "engine/figure/head.h"

namespace engine::figure {

MeshData BakeBody(const Anatomy& anatomy, int detailLevel)
{
    const Head head(anatomy);
    Sculptor bust(detailLevel);
    SculptHair(bust, head);
    // The mesh holds only hair at this point.
    TuckHair(bust.mesh, head);
    SculptHead(bust, head);
    SculptBeard(bust, head);
    SculptHat(bust, head);
    SculptAccessory(bust, head);

    Sculptor body(detailLevel);
    SculptUpperBody(body, anatomy);
    SculptLowerBody(body, anatomy);
    // Bound to the head bone, so hair, hat and beard follow it.
    body.Bind(Bone::Head).Add(bust.mesh, anatomy.headCenter, anatomy.headRadius);
    return std::move(body.mesh);
}

MeshData BakeFace(const Anatomy& anatomy, const Expression& expression, int detailLevel)
{
    Sculptor features(detailLevel), face(detailLevel);
    SculptFace(features, Head(anatomy), expression);
    face.Add(features.mesh, Vec3(0), anatomy.headRadius);
    return std::move(face.mesh);
}

} // namespace engine::figure
