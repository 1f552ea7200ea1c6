/*
 * Declares the shared palette and the models that sets are assembled from. Apart from Heart and
 * the particle styles, the models take the SetBuilder first and their colours and sizes after it,
 * which is the shape SetBuilder::Put needs to call them by name. Put calls through a function
 * pointer, so default arguments do not apply there: FaceToFace needs its openness spelled out.
 */
#pragma once

#include "engine/animation/human_animation.h"
#include "scripts/stage/sets/set_builder.h"

// The prop room. Each prop stands on the origin and faces +z; those for walls hang centred on it.
namespace TOVRENNA_FILES::Scripts::Props {

using engine::Euler;
using engine::SeatHeight;
using engine::TableHeight;

// Multiply an offset by each entry to model a mirrored pair: side * 0.9f gives -0.9 and then 0.9.
inline constexpr float Sides[] = {-1, 1};
inline constexpr uint32_t Wood = 0xC9925E, DarkWood = 0x8A5A3C, PaleWood = 0xE6C496, White = 0xFBF8F4, Ink = 0x3A3B4A,
                          Steel = 0xB9C1CE, Gold = 0xF5C451, Red = 0xE8605A, Blue = 0x5B8DEF, Green = 0x5DB874,
                          Teal = 0x4FB8B0, Pink = 0xF59AB5, Yellow = 0xFFD866, Purple = 0x9B7BE0, Water = 0x6CC8EE,
                          Stone = 0xB4B7C2, Lamplight = 0xFFF1C2;
// Seven entries, so a running index has to be wrapped: 9 % 7 = 2 picks Teal.
inline constexpr uint32_t Rainbow[] = {Red, Yellow, Teal, Blue, Pink, Purple, Green};

// Spot lists its height last, after the yaw, so the arguments change order here: OnWall(1, 2)
// gives x 1, z 1.97, yaw 180, y 2. The half turn points the prop's front at the camera, and the 3
// cm keep its origin clear of the wall's face at WallZ.
constexpr Spot OnWall(float x, float y)
{
    return {x, WallZ - 0.03f, Spot::ToCamera, y};
}

// Furniture.
void Chair(SetBuilder& set, uint32_t color);
void Stool(SetBuilder& set, uint32_t color);
void Sofa(SetBuilder& set, uint32_t color, float width);
void Bench(SetBuilder& set, uint32_t color, float width);
void Table(SetBuilder& set, uint32_t color, float width, float depth);
void RoundTable(SetBuilder& set, uint32_t color);
void Counter(SetBuilder& set, uint32_t color, float width, float height);
void Bed(SetBuilder& set, uint32_t color, float width);
void Rug(SetBuilder& set, uint32_t color, float radius);
void Bookcase(SetBuilder& set);
void FloorLamp(SetBuilder& set);
void Plant(SetBuilder& set);

// For walls and ceilings.
void Window(SetBuilder& set, uint32_t sky);
void Board(SetBuilder& set, uint32_t frame, uint32_t face, float width, float height);
void Painting(SetBuilder& set, uint32_t color);
void Mirror(SetBuilder& set, float width, float height);
void BottleShelf(SetBuilder& set, float width);
void Clock(SetBuilder& set);
void RedCross(SetBuilder& set);
void Curtain(SetBuilder& set, uint32_t color, float width);
void Bunting(SetBuilder& set, float width);
void Pendant(SetBuilder& set, uint32_t color);
void Bricks(SetBuilder& set, uint32_t color);

// Small things.
void Candle(SetBuilder& set);
void Cup(SetBuilder& set, uint32_t color);
void Plate(SetBuilder& set, uint32_t food);
void Burger(SetBuilder& set);
void Books(SetBuilder& set);
void Laptop(SetBuilder& set);
void Flowers(SetBuilder& set, uint32_t color);
void Balloons(SetBuilder& set);
void Carton(SetBuilder& set);
void Suitcase(SetBuilder& set, uint32_t color);
void Dumbbell(SetBuilder& set);
void Speaker(SetBuilder& set);
// Needs only a mesh builder, so it can also model into a mesh that belongs to no set.
void Heart(engine::MeshBuilder& mesh);

// Out of doors.
void Tree(SetBuilder& set, uint32_t leaves);
void Pine(SetBuilder& set);
void Bush(SetBuilder& set);
// Put models it at scale 1; for a boulder, call it inside Place with a larger scale, as the tank
// field does with 3.
void Rock(SetBuilder& set);
void Fence(SetBuilder& set, float width);
void StreetLamp(SetBuilder& set);
void Building(SetBuilder& set, uint32_t color, float width, float height);
void House(SetBuilder& set, uint32_t color);
void Portico(SetBuilder& set);
void Car(SetBuilder& set, uint32_t color);
void Bin(SetBuilder& set);
void Goal(SetBuilder& set, uint32_t color, float width, float height);
void Stand(SetBuilder& set);

// Two people who face each other that far apart, turned a little towards the camera.
void FaceToFace(SetBuilder& set, float gap, float openness = 25);

// Whole backdrops.
void LivingRoom(SetBuilder& set, uint32_t wall, uint32_t sofa);
void Park(SetBuilder& set, uint32_t leaves);
void Street(SetBuilder& set);
void Forest(SetBuilder& set);

// The styles are plain values to hand to SetBuilder::Particles, not models for Put.
engine::ParticleStyle Confetti();
engine::ParticleStyle Hearts();
engine::ParticleStyle Steam();

} // namespace TOVRENNA_FILES::Scripts::Props
