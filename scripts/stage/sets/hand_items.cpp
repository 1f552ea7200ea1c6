/*
 * Builds the small props that people hold and hands out references to them by name. Each row of
 * the table pairs a path with a function that models the prop, which runs when the prefab's build
 * callback does. Named forms its path through the same PathOf, so the name string is the one link
 * between a HandItem and its prefab.
 */
#include "scripts/stage/sets/hand_items.h"

#include "scripts/stage/sets/props.h"

namespace TOVRENNA_FILES::Scripts::HandItems {
namespace {

using namespace Props;

std::string PathOf(std::string_view name)
{
    return "Prefabs/ActionStudio/HandItems/" + std::string(name);
}

// Modelled with the set builder's tools, of which only the mesh is kept. The grip is at the origin.
engine::Prefab Item(std::string_view name, void (*model)(SetBuilder&))
{
    // The model function is captured by value as a plain pointer, so the callback stays valid
    // after Item returns. The mesh must be handed to the root before the workbench is destroyed.
    return {PathOf(name), [model](engine::Object& root) {
                engine::Object& workbench = engine::Object::Create("Workbench");
                workbench.SetActive(false);
                SetBuilder item(workbench);
                model(item);
                root.Add<engine::MeshRenderer>(item.Finish());
                workbench.Destroy();
            }};
}

const engine::Prefab Items[] = {
    Item("Coffee", [](SetBuilder& item) { item.Put({.y = -0.05f}, Cup, Wood); }),
    Item("Drink", [](SetBuilder& item) { item.Put({.y = -0.05f}, Cup, Gold); }),
    Item("Juice", [](SetBuilder& item) { item.Put({.y = -0.05f}, Cup, Red); }),
    Item("Burger", [](SetBuilder& item) { item.Put({.z = 0.04f, .y = -0.04f}, Burger); }),
    Item("Dumbbell", [](SetBuilder& item) { item.Put({}, Dumbbell); }),
    Item("Carton",
         [](SetBuilder& item) {
             item.Place({-0.04f, 0.02f, 0, 0.02f}, 0.6f, [&] { Carton(item); });
         }),
    Item("Phone",
         [](SetBuilder& item) {
             item.Block(Ink, {-0.02f, 0, 0.03f}, {0.02f, 0.085f, 0.17f}, 0.01f);
         }),
    Item("Microphone",
         [](SetBuilder& item) {
             // The handle runs from y -0.07 to 0.09 and the ball reaches down to 0.068, so the two
             // overlap and no gap shows.
             item.Drum(Ink, {0, -0.07f, 0}, 0.018f, 0.16f).Ball(Steel, {0, 0.11f, 0}, 0.042f);
         }),
    Item("Brush",
         [](SetBuilder& item) {
             item.Rod(Wood, {0, 0, -0.05f}, {0, 0.03f, 0.2f}, 0.009f).Ball(Red, {0, 0.03f, 0.21f}, 0.02f);
         }),
    Item("Diploma",
         [](SetBuilder& item) {
             item.Drum(White, {0, -0.14f, 0}, 0.03f, 0.34f).Drum(Red, {0, 0.07f, 0}, 0.034f, 0.04f);
         }),
    Item("FishingRod",
         [](SetBuilder& item) {
             item.Rod(DarkWood, {0, -0.1f, -0.15f}, {0, 0.75f, 1.2f}, 0.012f)
                 .Rod(White, {0, 0.75f, 1.2f}, {0, -1.1f, 1.25f}, 0.004f);
         }),
    Item("Bow",
         [](SetBuilder& item) {
             // One pass per limb, mirrored by side, which puts the tips at y 0.5 and -0.5, where
             // the string ends.
             for (const float side : {-1.f, 1.f})
                 item.Rod(DarkWood, Vec3(0), {0, side * 0.28f, -0.04f})
                     .Rod(DarkWood, {0, side * 0.28f, -0.04f}, {0, side * 0.5f, -0.2f}, 0.014f);
             item.Rod(White, {0, 0.5f, -0.2f}, {0, -0.5f, -0.2f}, 0.004f)
                 .Rod(Red, {0, 0.03f, -0.22f}, {0, 0.03f, 0.4f}, 0.007f);
         }),
};

} // namespace

HandItem Named(std::string_view name, engine::Vec3 rotation)
{
    // The name is not checked against Items, so its spelling must match a row there.
    return {.prefab = PathOf(name), .rotation = rotation};
}

} // namespace TOVRENNA_FILES::Scripts::HandItems
