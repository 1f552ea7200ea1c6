#pragma once

#include "engine/figure/anatomy.h"
#include "engine/figure/expression.h"
#include "engine/figure/sculptor.h"

namespace engine::figure {

// The surface of one person's head, in a space of its own: the chin is at y = -1 and the crown at y = 1.
class Head {
public:
    explicit Head(const Anatomy& anatomy);

    Section SectionAt(float y) const;

    // Points of the surface, lifted off it: round the head at a height, along a direction, and seen from the front.
    Vec3 At(float angle, float y, float lift = 0) const;
    Vec3 Toward(Vec3 direction, float lift = 0) const;
    Vec3 Front(Vec2 point, float lift = 0) const;

    const Anatomy& anatomy;

    // The middle of the right eye and its half size; the tip of the nose; the middle of the lips.
    Vec2 eye, eyeSize;
    float noseY, mouthY;

    // How far the face has fallen with age, from 0 to 1.
    float sag;

private:
    float width, jawPower;
};

// What is modelled in the head's space. Only the face changes with the expression.
void SculptHead(Sculptor& sculptor, const Head& head);
void SculptFace(Sculptor& sculptor, const Head& head, Expression expression);
void SculptHair(Sculptor& sculptor, const Head& head);
void SculptBeard(Sculptor& sculptor, const Head& head);
void SculptHat(Sculptor& sculptor, const Head& head);
void SculptAccessory(Sculptor& sculptor, const Head& head);

// Flattens hair where a hat, a band or headphones press on it.
void TuckHair(MeshData& hair, const Head& head);

// How much of a shaven beard shows at a point of the skin, from 0 to 1.
float StubbleAt(const Head& head, float angle, float y);

bool AreEarsCovered(const Anatomy& anatomy);
bool IsMouthCovered(const Anatomy& anatomy);

} // namespace engine::figure
