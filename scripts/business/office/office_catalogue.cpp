/*
 * Builds the office and shop pieces in code and lists them as prefabs, each a path paired with a
 * build function. A build function makes a Piece, which tags the root and gives it its
 * BusinessItem and collider, then draws into the brushes and adds named points for staff,
 * customers and seats. Finish comes last, since it turns the brushes into child objects and
 * anything drawn later would be lost. Positions are local to the root, which lies at the middle of
 * the underside, with the front at positive z.
 */
#include "scripts/business/office/office_catalogue.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "scripts/business/office/office_brush.h"
#include "scripts/business/office/office_items.h"
#include "scripts/city_scene/interaction/interaction_object.h"

#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace OfficeColors;
using engine::Object;
using BT = BusinessItemType;
using Place = ItemPlaceYPosType;

constexpr float Seat = 0.42f, TableTop = 0.74f;

// One catalogue piece while it is built: its object, its two meshes and its roles.
class Piece {
public:
    // The root of a counter piece lies on the counter, so the room's floor is CounterTop below it;
    // for any other place floor is 0. People's spots and the reach box start from floor and not
    // from the root.
    Piece(Object& root, const char* uid, BT type, Place place, Vec3 footprint)
        : root(root), floor(place == Place::TableTop ? -OfficeCatalogue::CounterTop : 0)
    {
        root.SetTag("Item");
        root.Add<BusinessItem>(uid, type, place);
        // The box is centred at half its height because the root lies at the base: a footprint 1.3
        // high spans 0 to 1.3.
        root.Add<engine::Collider>(engine::ColliderShape::Box(footprint, {0, footprint.y / 2, 0}));
        half = {footprint.x / 2, footprint.z / 2};
    }

    OfficeBrush brush;
    // Goods that show the piece is loaded. They are kept apart from brush because Finish puts them
    // under ContentsHolder, which starts hidden and can be switched as a whole.
    OfficeBrush stock;

    Object& Point(const char* name, Vec3 at, float yaw, Object* parent = nullptr)
    {
        Object& point = Object::Create(name, parent ? parent : &root);
        point.SetLocalPosition(at);
        point.SetLocalRotation(engine::Euler(0, yaw, 0));
        return point;
    }

    // Staff stand behind the piece, customers in front of it, each clear of the footprint.
    void Staff(float gap = 0.5f)
    {
        // A piece 0.7 deep has half.y 0.35, so with the default gap its staff stand at z -0.85.
        Object& pos = Point("EmployeePos", {0, floor, -half.y - gap}, 180);
        OfficeBrush mark;
        mark.Paint(Sky).Cylinder({0, 0.01f, 0}, {0, 0.02f, 0}, 0.28f, 16);
        // The marker is a sibling of EmployeePos at the same place, not its child, so it can be
        // shown and hidden without touching the spot itself.
        Object& marker = Point("CharacterPositionDisplay", pos.LocalPosition(), 0);
        marker.Add<engine::MeshRenderer>(mark.Finish(), engine::Material{.glow = 0.5f, .castsShadows = false});
        marker.SetActive(false);
    }
    void Customer(float gap = 0.55f) { Point("PositionForCustomer", {0, floor, half.y + gap}, 0); }

    void Display(float height)
    {
        // The height counts from the root and not from the floor, so a counter piece gives its
        // height above the counter top.
        Object& sign = Point("BusinessItemDisplay", {0, height, 0}, 0);
        sign.Add<BusinessItemProductStock>();
    }

    void SeatAt(Vec3 at, float yaw)
    {
        if (!chairs)
            chairs = &Point("ChairPositions", Vec3(0), 0);
        // The number comes from the seats already there: the first finds none and becomes Seat1,
        // the next Seat2. Anything else put under the holder would make the numbering skip.
        Point(fmt::format("Seat{}", chairs->Children().size() + 1).c_str(), at, yaw, chairs).Add<SeatAvailability>();
    }

    // A counter is left to a tap: the hand beside it goes to the till or machine on it, which the nearer foot of the
    // counter would otherwise win.
    void Finish(bool isReachedByHand = true)
    {
        brush.PutOn(root);
        // Within an arm's length of the footprint, the HUD's hand button uses the piece as a tap on it would.
        constexpr float Reach = 0.8f, Height = 2;
        // The child is made for every piece, but without a collider or an InteractionObject when
        // the hand is not to reach it.
        Object& reach = Object::Create("InteractionObject", &root);
        if (isReachedByHand) {
            // Reach is added on both sides, hence the doubling: a piece 0.5 wide gets a box 2.1
            // wide. The box rises from the floor, so for a counter piece it also covers the space
            // beside the counter.
            reach.Add<engine::Collider>(engine::ColliderShape::Box({2 * (half.x + Reach), Height, 2 * (half.y + Reach)},
                                                                   {0, floor + Height / 2, 0}),
                                        true);
            reach.Add<InteractionObject>(InteractionObject::Setup{
                .objectToInteractWith = root, .interactionType = ObjectInteractionType::ItemBusinessEquipment});
        }
        // Goods may be lit shapes, glowing ones or both, so either mesh is enough to need the
        // holder.
        if (!stock.Data().indices.empty() || !stock.glow.Data().indices.empty()) {
            Object& contents = Object::Create("ContentsHolder", &root);
            stock.PutOn(contents);
            contents.SetActive(false);
        }
    }

private:
    Object& root;
    float floor;
    // Half the width in x and half the depth in y, so half.y is measured along the piece's z.
    engine::Vec2 half{0};
    Object* chairs = nullptr;
};

using Build = void (*)(Object& root);

// Appliances that stand on a counter.

void CashRegister(Object& root)
{
    Piece p(root, "CashRegister_01", BT::CashRegister, Place::TableTop, {0.5f, 0.35f, 0.4f});
    p.brush.Block(Ink, {0, 0.05f, 0}, {0.46f, 0.1f, 0.38f}, 0.02f)
        .Block(Coral, {0, 0.13f, 0.03f}, {0.4f, 0.08f, 0.3f}, 0.02f)
        .Block(White, {0, 0.2f, -0.12f}, {0.3f, 0.18f, 0.05f}, 0.02f);
    p.brush.Glow(Mint, {0, 0.22f, -0.092f}, {0.24f, 0.11f, 0.01f});
    // Nine keys in three rows: the remainder picks the column and the whole division the row. Key
    // 5 lands at x 0.1 and z 0.03.
    for (int key = 0; key < 9; ++key)
        p.brush.Block(White, {-0.1f + (key % 3) * 0.1f, 0.18f, 0.1f - (key / 3) * 0.07f}, {0.07f, 0.02f, 0.05f},
                      0.008f);
    // Both customer points share one place, the first carrying the tag and the second the name
    // that Customer uses. They are set by hand because Customer would put the spot at z 0.75 and
    // without the half turn.
    p.Point("ClientSide", {0, -OfficeCatalogue::CounterTop, 0.85f}, 180).SetTag("ShopClientCashRegister");
    p.Point("PositionForCustomer", {0, -OfficeCatalogue::CounterTop, 0.85f}, 180);
    p.Point("EmployeeSide", {0, -OfficeCatalogue::CounterTop, -0.85f}, 0).SetTag("ShopEmployeeCashRegister");
    p.Staff(0.55f);
    p.Finish();
}

void CoffeeMachine(Object& root)
{
    Piece p(root, "CoffeeMachine_01", BT::CoffeeMachine, Place::TableTop, {0.6f, 0.5f, 0.45f});
    p.brush.Block(Chrome, {0, 0.2f, -0.03f}, {0.58f, 0.4f, 0.38f}, 0.05f)
        .Block(Coral, {0, 0.43f, -0.03f}, {0.6f, 0.06f, 0.4f}, 0.02f)
        .Block(Ink, {0, 0.03f, 0.1f}, {0.5f, 0.04f, 0.2f}, 0.01f);
    for (const float x : {-0.14f, 0.14f}) {
        p.brush.Rod(Ink, {x, 0.22f, 0.16f}, {x, 0.22f, 0.24f}, 0.03f).Rod(Ink, {x, 0.2f, 0.24f}, {x, 0.16f, 0.3f});
        p.brush.Drum(White, {x, 0.05f, 0.2f}, 0.04f, 0.06f);
    }
    p.brush.Ball(Gold, {0, 0.33f, 0.17f}, 0.04f);
    p.brush.Glow(Mint, {0, 0.36f, 0.165f}, {0.2f, 0.05f, 0.005f});
    for (int cup = 0; cup < 4; ++cup)
        p.brush.Drum(cup % 2 ? Butter : White, {-0.2f + cup * 0.13f, 0.46f, -0.05f}, 0.035f, 0.06f);
    // The hopper fills with beans once they are loaded.
    p.brush.Rod(Glass, {0.2f, 0.46f, -0.12f}, {0.2f, 0.62f, -0.12f}, 0.06f);
    // The beans stay inside the glass: their radius is 0.055 against 0.06, and they end at 0.59,
    // below its top at 0.62.
    p.stock.Drum(Coffee, {0.2f, 0.47f, -0.12f}, 0.055f, 0.12f);
    p.Staff();
    p.Display(1.05f);
    p.Finish();
}

void CoffeeGrinder(Object& root)
{
    // These beans are drawn into brush and not stock, so they are visible at all times, and the
    // grinder has neither a sign nor a ContentsHolder.
    Piece p(root, "CoffeeGrinder_01", BT::CoffeeGrinder, Place::TableTop, {0.25f, 0.45f, 0.3f});
    p.brush.Block(Ink, {0, 0.12f, 0}, {0.2f, 0.24f, 0.24f}, 0.03f)
        .Rod(Glass, {0, 0.24f, 0}, {0, 0.42f, 0}, 0.08f)
        .Drum(Coffee, {0, 0.25f, 0}, 0.07f, 0.1f)
        .Block(Chrome, {0, 0.04f, 0.1f}, {0.14f, 0.06f, 0.08f}, 0.01f);
    p.Staff();
    p.Finish();
}

void DrinksMachine(Object& root)
{
    Piece p(root, "DrinksMachine_01", BT::DrinksMachine, Place::TableTop, {0.55f, 0.6f, 0.45f});
    p.brush.Block(Blue, {0, 0.3f, -0.02f}, {0.52f, 0.6f, 0.4f}, 0.04f)
        .Block(Ink, {0, 0.1f, 0.15f}, {0.44f, 0.16f, 0.12f}, 0.02f);
    for (int tap = 0; tap < 3; ++tap)
        p.brush.Rod(Chrome, {-0.14f + tap * 0.14f, 0.26f, 0.18f}, {-0.14f + tap * 0.14f, 0.2f, 0.22f}, 0.018f);
    p.brush.Glow(Sky, {0, 0.45f, 0.181f}, {0.44f, 0.16f, 0.005f});
    p.stock.Drum(Berry, {-0.12f, 0.02f, 0.16f}, 0.035f, 0.11f).Drum(Leaf, {0.12f, 0.02f, 0.16f}, 0.035f, 0.11f);
    p.Staff();
    p.Display(1.1f);
    p.Finish();
}

void DeepFryer(Object& root)
{
    Piece p(root, "KitchenDeepFryer_01", BT::KitchenDeepFryer, Place::TableTop, {0.5f, 0.35f, 0.45f});
    p.brush.Block(Steel, {0, 0.15f, 0}, {0.48f, 0.3f, 0.42f}, 0.03f)
        .Slab(Gold, {0, 0.301f, 0.02f}, {0.38f, 0.005f, 0.3f});
    for (const float x : {-0.1f, 0.1f})
        p.brush.Block(Chrome, {x, 0.33f, 0.02f}, {0.16f, 0.06f, 0.22f}, 0.01f)
            .Rod(Ink, {x, 0.34f, 0.13f}, {x, 0.38f, 0.3f}, 0.012f);
    p.stock.Block(Butter, {-0.1f, 0.36f, 0.02f}, {0.13f, 0.04f, 0.18f}, 0.01f);
    p.Staff();
    p.Display(0.95f);
    p.Finish();
}

void IceCreamMachine(Object& root)
{
    Piece p(root, "IceCreamMachine_01", BT::IceCreamMachine, Place::TableTop, {0.45f, 0.7f, 0.45f});
    p.brush.Block(White, {0, 0.35f, -0.03f}, {0.42f, 0.7f, 0.38f}, 0.05f)
        .Block(Berry, {0, 0.62f, -0.03f}, {0.44f, 0.08f, 0.4f}, 0.02f)
        .Rod(Chrome, {0, 0.32f, 0.16f}, {0, 0.26f, 0.24f}, 0.03f);
    p.brush.Ball(Peach, {0, 0.16f, 0.22f}, 0.05f).Drum(Butter, {0, 0.05f, 0.22f}, 0.03f, 0.08f);
    p.Staff();
    p.Finish();
}

// The counter that till and machines stand on.
void ModelCounter(OfficeBrush& brush)
{
    // The body ends at 0.89, where the top begins, and the top's surface is at 0.95, the footprint
    // height in TableCounter. Change it together with that footprint and with CounterTop, which
    // tells counter pieces how far below them the floor is.
    brush.Slab(Wood, {0, 0.45f, 0}, {1.1f, 0.88f, 0.56f});
    brush.Block(PaleWood, {0, 0.92f, 0}, {1.2f, 0.06f, 0.64f}, 0.02f);
    // The body's front is at z 0.28 and the panels are centred at 0.281, so they stand out
    // slightly instead of sharing a plane, which would flicker.
    for (const float x : {-0.28f, 0.28f})
        brush.Slab(DarkWood, {x, 0.45f, 0.281f}, {0.44f, 0.7f, 0.01f});
}

void TableCounter(Object& root)
{
    Piece p(root, "Table_01", BT::Table, Place::Floor, {1.2f, 0.95f, 0.64f});
    // Its body reaches a little over its top, where a piece for the counter stands while it is carried, a metre up.
    root.Get<engine::Collider>()->SetShape(engine::ColliderShape::Box({1.2f, 1.1f, 0.64f}, {0, 0.55f, 0}));
    ModelCounter(p.brush);
    p.Finish(false);
}

// Floor equipment.

void FoodDisplayFridge(Object& root)
{
    Piece p(root, "FoodDisplayFridge_01", BT::FoodDisplayFridge, Place::Floor, {1.2f, 1.3f, 0.7f});
    p.brush.Block(White, {0, 0.35f, 0}, {1.2f, 0.7f, 0.7f}, 0.04f)
        .Block(Coral, {0, 0.72f, 0}, {1.22f, 0.05f, 0.72f}, 0.02f)
        .Slab(Chrome, {0, 1.27f, -0.05f}, {1.16f, 0.05f, 0.6f});
    for (const float x : {-0.57f, 0.57f})
        p.brush.Rod(Chrome, {x, 0.74f, 0.28f}, {x, 1.25f, -0.3f}, 0.02f);
    p.brush.Glow(Lamplight, {0, 1.24f, -0.05f}, {1.1f, 0.01f, 0.54f});
    p.brush.Glow(Glass, {0, 1.0f, 0.3f}, {1.12f, 0.5f, 0.005f});
    for (const float shelf : {0.76f, 1.02f})
        p.brush.Slab(Glass, {0, shelf, -0.03f}, {1.1f, 0.015f, 0.52f});
    // Cakes below, croissants above.
    for (int slot = 0; slot < 4; ++slot) {
        // Four places from -0.42 to 0.42. The white layer starts at 0.86, where a cake that starts
        // at 0.77 and is 0.09 high ends.
        const float x = -0.42f + slot * 0.28f;
        p.stock.Drum(slot % 2 ? Berry : Peach, {x, 0.77f, -0.02f}, 0.1f, 0.09f)
            .Drum(White, {x, 0.86f, -0.02f}, 0.1f, 0.015f);
        p.stock.Ball(Gold, {x - 0.05f, 1.06f, 0}, 0.05f).Ball(Butter, {x + 0.05f, 1.06f, -0.02f}, 0.05f);
    }
    p.Staff();
    p.Customer();
    p.Display(1.7f);
    p.Finish();
}

void Grill(Object& root, const char* uid, uint32_t trim)
{
    Piece p(root, uid, BT::KitchenGrill, Place::Floor, {1.1f, 1.0f, 0.7f});
    p.brush.Block(Steel, {0, 0.45f, 0}, {1.1f, 0.9f, 0.7f}, 0.03f)
        .Slab(Ink, {0, 0.91f, 0}, {1.0f, 0.02f, 0.6f})
        .Block(trim, {0, 0.5f, 0.351f}, {1.0f, 0.1f, 0.01f}, 0.005f);
    for (int bar = 0; bar < 8; ++bar)
        p.brush.Rod(Chrome, {-0.45f + bar * 0.13f, 0.93f, -0.25f}, {-0.45f + bar * 0.13f, 0.93f, 0.25f}, 0.01f);
    for (int knob = 0; knob < 4; ++knob)
        p.brush.Rod(Ink, {-0.36f + knob * 0.24f, 0.7f, 0.35f}, {-0.36f + knob * 0.24f, 0.7f, 0.39f}, 0.03f);
    p.brush.Glow(0xFF8A4A, {0, 0.915f, 0}, {0.9f, 0.005f, 0.5f});
    // The bars are centred at 0.93 with a radius of 0.01, so the goods rest on their tops at 0.94.
    p.stock.Drum(Coffee, {-0.2f, 0.94f, 0}, 0.09f, 0.03f).Drum(Coffee, {0.2f, 0.94f, 0.05f}, 0.09f, 0.03f);
    p.Staff();
    p.Display(1.5f);
    p.Finish();
}

void PizzaOven(Object& root)
{
    Piece p(root, "KitchenPizzaOven_01", BT::KitchenPizzaOven, Place::Floor, {1.2f, 1.6f, 1.0f});
    p.brush.Block(Terracotta, {0, 0.45f, 0}, {1.2f, 0.9f, 1.0f}, 0.04f);
    // The dome is centred on the base's top at 0.9, so its lower half is buried and it rises to
    // 1.45. Ellipsoid takes its colour from Paint, whereas Slab and Rod are given theirs.
    p.brush.Paint(Terracotta).Ellipsoid({0, 0.9f, 0}, {0.6f, 0.55f, 0.5f}, 14);
    p.brush.Slab(Ink, {0, 1.05f, 0.42f}, {0.5f, 0.3f, 0.1f})
        .Rod(Steel, {0.3f, 1.3f, -0.2f}, {0.3f, 1.6f, -0.2f}, 0.07f);
    p.brush.Glow(0xFF9A3C, {0, 1.0f, 0.475f}, {0.4f, 0.18f, 0.005f});
    p.stock.Drum(Butter, {0, 0.91f, 0.52f}, 0.16f, 0.02f).Drum(Coral, {0, 0.93f, 0.52f}, 0.13f, 0.01f);
    p.Staff();
    p.Display(1.95f);
    p.Finish();
}

void BakingOven(Object& root)
{
    Piece p(root, "BakingOven_01", BT::BakingOven, Place::Floor, {1.0f, 1.5f, 0.8f});
    p.brush.Block(Steel, {0, 0.75f, 0}, {1.0f, 1.5f, 0.8f}, 0.04f);
    // Both doors are built from their middle height. Body, door and window are layered forwards by
    // a few millimetres, with fronts at 0.4, 0.406 and 0.408, so that none of them share a plane.
    for (const float y : {0.45f, 1.05f}) {
        p.brush.Slab(Ink, {0, y, 0.401f}, {0.8f, 0.42f, 0.01f});
        p.brush.Glow(0xFFB45A, {0, y, 0.406f}, {0.66f, 0.28f, 0.004f});
        p.brush.Rod(Chrome, {-0.3f, y + 0.26f, 0.44f}, {0.3f, y + 0.26f, 0.44f}, 0.015f);
    }
    p.stock.Block(Gold, {-0.15f, 1.51f, 0}, {0.3f, 0.1f, 0.16f}, 0.05f)
        .Block(Butter, {0.2f, 1.51f, 0.05f}, {0.26f, 0.09f, 0.14f}, 0.05f);
    p.Staff();
    p.Display(1.95f);
    p.Finish();
}

void Checkout(Object& root)
{
    Piece p(root, "Checkout_01", BT::Checkout, Place::Floor, {1.6f, 1.0f, 0.7f});
    p.brush.Slab(Wood, {0, 0.42f, 0}, {1.6f, 0.84f, 0.7f}).Slab(Ink, {-0.2f, 0.855f, 0}, {1.0f, 0.02f, 0.5f});
    p.brush.Block(Ink, {0.55f, 0.9f, 0}, {0.34f, 0.12f, 0.3f}, 0.02f)
        .Block(White, {0.55f, 1.08f, -0.1f}, {0.26f, 0.2f, 0.04f}, 0.02f);
    p.brush.Glow(Mint, {0.55f, 1.1f, -0.075f}, {0.2f, 0.12f, 0.005f});
    p.Point("ClientSide", {0, 0, 0.9f}, 180).SetTag("ShopClientCashRegister");
    p.Point("PositionForCustomer", {0, 0, 0.9f}, 180);
    // EmployeeSide and the EmployeePos made by Staff fall on the same spot: half the depth is 0.35
    // and the gap 0.55, which gives z -0.9. If the footprint's depth changes, only EmployeePos
    // moves.
    p.Point("EmployeeSide", {0, 0, -0.9f}, 0).SetTag("ShopEmployeeCashRegister");
    p.Staff(0.55f);
    p.Finish();
}

void SelfServiceKiosk(Object& root)
{
    Piece p(root, "SelfServiceOrderMachine_01", BT::SelfServiceOrderMachine, Place::Floor, {0.6f, 1.7f, 0.5f});
    p.brush.Block(White, {0, 0.05f, 0}, {0.6f, 0.1f, 0.5f}, 0.02f)
        .Block(Teal, {0, 0.8f, 0}, {0.5f, 1.5f, 0.14f}, 0.05f);
    p.brush.Glow(Sky, {0, 1.15f, 0.072f}, {0.4f, 0.6f, 0.005f});
    // Only the customers' side gets a point, at z 0.8; without a call to Staff there is no
    // EmployeePos and no marker.
    p.Customer();
    p.Finish();
}

// Shelving of every kind: the same frame, its own colours and goods.
void Shelves(Object& root, const char* uid, uint32_t frame, uint32_t back, const std::vector<uint32_t>& goods,
             bool isLit, bool isGlass)
{
    Piece p(root, uid, BT::DisplayShelves, Place::Floor, {1.4f, 1.8f, 0.55f});
    p.brush.Slab(back, {0, 0.9f, -0.25f}, {1.4f, 1.8f, 0.05f});
    for (const float x : {-0.68f, 0.68f})
        p.brush.Slab(frame, {x, 0.9f, 0}, {0.04f, 1.8f, 0.55f});
    for (const float y : {0.08f, 0.55f, 1.0f, 1.45f})
        p.brush.Slab(frame, {0, y, 0}, {1.36f, 0.04f, 0.52f});
    p.brush.Slab(frame, {0, 1.79f, 0}, {1.4f, 0.04f, 0.55f});
    if (isLit)
        p.brush.Glow(Lamplight, {0, 1.76f, 0.05f}, {1.3f, 0.01f, 0.3f});
    if (isGlass)
        p.brush.Glow(Glass, {0, 0.95f, 0.276f}, {1.34f, 1.66f, 0.004f});
    // Counts on over all 20 goods without starting again on each shelf. Five colours give each
    // column one colour, since the second shelf starts at 5, which wraps to 0; four colours shift
    // by one place per shelf.
    int colour = 0;
    for (const float y : {0.1f, 0.57f, 1.02f, 1.47f})
        for (int slot = 0; slot < 5; ++slot, ++colour) {
            // The list must not be empty, since a remainder by a size of 0 is undefined.
            const uint32_t shade = goods[colour % goods.size()];
            const float x = -0.52f + slot * 0.26f;
            // Every third item is round: places 0 and 3 on the lowest shelf, 1 and 4 on the next.
            // A Drum is placed by its base and a Block by its centre, so the block is raised by
            // half its height of 0.28.
            if (colour % 3 == 0)
                p.stock.Drum(shade, {x, y, 0.05f}, 0.07f, 0.28f);
            else
                p.stock.Block(shade, {x, y + 0.14f, 0.05f}, {0.2f, 0.28f, 0.18f}, 0.03f);
        }
    p.Staff();
    p.Customer();
    p.Display(2.15f);
    p.Finish();
}

// Makes a low case or a tower from the same parts. Pane, lamp, lid and sign are worked out from
// size and follow a change of height; the gems have fixed positions and do not.
void Jewellery(Object& root, const char* uid, bool isTower)
{
    const Vec3 size = isTower ? Vec3(0.6f, 1.7f, 0.6f) : Vec3(1.4f, 1.1f, 0.6f);
    Piece p(root, uid, BT::DisplayShelves, Place::Floor, size);
    p.brush.Block(DarkWood, {0, 0.4f, 0}, {size.x, 0.8f, size.z}, 0.03f)
        .Slab(0x2E2B45, {0, 0.81f, 0}, {size.x - 0.08f, 0.02f, size.z - 0.08f});
    p.brush.Glow(Glass, {0, (size.y + 0.8f) / 2, size.z / 2 - 0.02f}, {size.x - 0.06f, size.y - 0.82f, 0.004f});
    p.brush.Glow(Lamplight, {0, size.y - 0.02f, 0}, {size.x - 0.1f, 0.01f, size.z - 0.1f});
    p.brush.Slab(Chrome, {0, size.y, 0}, {size.x, 0.03f, size.z});
    for (int gem = 0; gem < (isTower ? 3 : 6); ++gem) {
        // The tower stacks three pieces at 0.86, 1.14 and 1.42 on its middle line; the case sets
        // six in a row from x -0.5 to 0.5.
        const float x = isTower ? 0 : -0.5f + gem * 0.2f, y = isTower ? 0.86f + gem * 0.28f : 0.86f;
        p.stock.Block(White, {x, y + 0.04f, 0}, {0.12f, 0.08f, 0.1f}, 0.02f)
            .Ball(gem % 2 ? Gold : Sky, {x, y + 0.13f, 0}, 0.035f);
    }
    p.Staff();
    p.Customer();
    p.Display(size.y + 0.45f);
    p.Finish();
}

// Furniture for customers.

void Chair(OfficeBrush& brush, Vec3 at, float yaw, uint32_t colour)
{
    // At draws what is inside the lambda in the chair's own frame, so the parts are given as if it
    // stood at the origin. The back is at negative z, so a yaw of 0 faces positive z.
    brush.At(at, engine::Euler(0, yaw, 0), [&] {
        brush.Legs(DarkWood, 0.36f, 0.34f, Seat - 0.04f, 0.02f);
        brush.Block(colour, {0, Seat - 0.02f, 0}, {0.44f, 0.07f, 0.42f}, 0.03f)
            .Block(colour, {0, 0.68f, -0.2f}, {0.42f, 0.5f, 0.06f}, 0.03f);
    });
}

void TableAndChairs(Object& root, const char* uid, float width, int perSide, uint32_t top, uint32_t seat, bool isRound,
                    bool isHigh)
{
    const float depth = isRound ? width : 0.8f, height = isHigh ? 1.05f : TableTop;
    // The footprint takes in the chairs as well as the table: 1.1 more in depth leaves 0.55 on
    // each side, and a chair's back ends 0.45 from the table's edge.
    Piece p(root, uid, BT::TableAndChairs, Place::Floor, {width + 0.2f, height, depth + 1.1f});
    if (isRound)
        p.brush.Drum(Ink, Vec3(0), 0.22f, 0.03f)
            .Drum(Ink, Vec3(0), 0.035f, height - 0.03f)
            .Drum(top, {0, height - 0.04f, 0}, width / 2, 0.04f);
    else
        p.brush.Legs(DarkWood, width - 0.12f, depth - 0.12f, height - 0.03f)
            .Block(top, {0, height - 0.03f, 0}, {width, 0.05f, depth}, 0.02f);
    p.brush.Drum(White, {-0.1f, height, 0.05f}, 0.05f, 0.01f).Drum(Butter, {0.12f, height, -0.06f}, 0.035f, 0.08f);
    for (const float side : {-1.f, 1.f})
        for (int n = 0; n < perSide; ++n) {
            // Seats are spread evenly about the middle: a width of 1.4 with two a side gives -0.35
            // and 0.35. The 2.f matters, since whole division would turn (2 - 1) / 2 into 0 and
            // shift both seats to one side.
            const float x = perSide == 1 ? 0 : (n - (perSide - 1) / 2.f) * (width / perSide);
            // Chairs on the negative side keep yaw 0 and those opposite turn by 180, so both rows
            // face the table.
            const float z = side * (depth / 2 + 0.22f), yaw = side < 0 ? 0 : 180;
            if (isHigh) {
                p.brush.Drum(Steel, {x, 0, z}, 0.18f, 0.03f)
                    .Drum(Steel, {x, 0, z}, 0.03f, 0.72f)
                    .Drum(seat, {x, 0.72f, z}, 0.2f, 0.07f);
            } else {
                Chair(p.brush, {x, 0, z}, yaw, seat);
            }
            // A stool's top is at 0.79 against 0.435 for a chair, so its sitting point is raised.
            // The point repeats the drawn seat's position and has to move with it.
            p.SeatAt({x, isHigh ? 0.3f : 0, z}, yaw);
        }
    p.Finish();
}

void Armchair(Object& root)
{
    Piece p(root, "Chair_01", BT::Chair, Place::Floor, {0.8f, 0.9f, 0.8f});
    p.brush.Block(Teal, {0, 0.25f, 0}, {0.8f, 0.36f, 0.76f}, 0.1f)
        .Block(Teal, {0, 0.6f, -0.3f}, {0.8f, 0.7f, 0.2f}, 0.1f);
    for (const float x : {-0.36f, 0.36f})
        p.brush.Block(Teal, {x, 0.4f, 0}, {0.12f, 0.4f, 0.76f}, 0.06f);
    p.brush.Block(Cream, {0, 0.46f, 0.02f}, {0.56f, 0.1f, 0.56f}, 0.05f);
    p.SeatAt({0, 0, 0.05f}, 0);
    p.Finish();
}

void Sofa(Object& root, const char* uid, bool isCorner)
{
    const float width = isCorner ? 2.2f : 1.6f;
    Piece p(root, uid, BT::Sofa, Place::Floor, {width, 0.9f, isCorner ? 1.6f : 0.85f});
    p.brush.Block(Coral, {0, 0.24f, 0}, {width, 0.36f, 0.8f}, 0.1f)
        .Block(Coral, {0, 0.6f, -0.32f}, {width, 0.7f, 0.2f}, 0.1f);
    for (const float x : {-width / 2 + 0.06f, width / 2 - 0.06f})
        p.brush.Block(Coral, {x, 0.4f, 0}, {0.14f, 0.44f, 0.8f}, 0.06f);
    const int seats = isCorner ? 3 : 2;
    for (int n = 0; n < seats; ++n) {
        // Cushions are 0.62 apart about the middle: two give -0.31 and 0.31, three give -0.62, 0
        // and 0.62.
        const float x = (n - (seats - 1) / 2.f) * 0.62f;
        p.brush.Block(Peach, {x, 0.46f, 0.03f}, {0.58f, 0.1f, 0.62f}, 0.05f);
        p.SeatAt({x, 0, 0.06f}, 0);
    }
    if (isCorner)
        p.brush.Block(Coral, {width / 2 - 0.4f, 0.24f, 0.75f}, {0.8f, 0.36f, 0.8f}, 0.1f);
    p.Finish();
}

// Decorations.

void FlowerPots(Object& root)
{
    Piece p(root, "DecorationFlowers_01", BT::DecorationFlowers, Place::Floor, {0.6f, 1.2f, 0.6f});
    p.brush.Paint(Terracotta).Cone({0, 0, 0}, {0, 0.42f, 0}, 0.18f, 0.25f, 14);
    p.brush.Drum(Coffee, {0, 0.4f, 0}, 0.23f, 0.02f);
    for (int leaf = 0; leaf < 7; ++leaf) {
        // Steps of 0.9 radians take seven leaves to 5.4, a little short of a full turn, so none
        // grows right above another. Their heights repeat every three leaves.
        const float angle = leaf * 0.9f;
        const Vec3 tip{std::cos(angle) * 0.22f, 0.75f + (leaf % 3) * 0.14f, std::sin(angle) * 0.22f};
        p.brush.Rod(DeepLeaf, {0, 0.42f, 0}, tip, 0.015f);
        p.brush.Paint(leaf % 2 ? Leaf : DeepLeaf).Ellipsoid(tip, {0.12f, 0.05f, 0.09f}, 8);
    }
    // The first entry is written out as a pair so that the list's element type can be deduced; the
    // bare braces after it are converted to that type.
    for (const auto& [colour, at] : {std::pair{Berry, Vec3(0.1f, 1.08f, 0.05f)},
                                     {Butter, Vec3(-0.12f, 0.98f, -0.06f)},
                                     {Coral, Vec3(0.02f, 1.16f, -0.1f)}})
        p.brush.Ball(colour, at, 0.055f);
    p.Finish();
}

void OutdoorSign(Object& root)
{
    Piece p(root, "SignOutdoor_01", BT::SignOutdoor, Place::Floor, {0.7f, 1.1f, 0.5f});
    p.brush.Rod(DarkWood, {-0.28f, 0, -0.2f}, {-0.24f, 1.05f, 0}, 0.025f)
        .Rod(DarkWood, {0.28f, 0, -0.2f}, {0.24f, 1.05f, 0}, 0.025f)
        .Rod(DarkWood, {-0.28f, 0, 0.2f}, {-0.24f, 1.05f, 0}, 0.025f)
        .Rod(DarkWood, {0.28f, 0, 0.2f}, {0.24f, 1.05f, 0}, 0.025f);
    // One board for each side of the stand. The sign of side places the board, reverses its tilt
    // and puts the stripes on its outer face, where they stand just proud of a board that ends at
    // 0.015.
    for (const float side : {-1.f, 1.f})
        p.brush.At({0, 0.62f, side * 0.09f}, engine::Euler(side * -10.f, 0, 0), [&] {
            p.brush.Slab(Ink, Vec3(0), {0.58f, 0.72f, 0.03f});
            p.brush.Slab(Cream, {0, 0.2f, side * 0.016f}, {0.42f, 0.08f, 0.005f})
                .Slab(Butter, {0, 0.02f, side * 0.016f}, {0.36f, 0.05f, 0.005f})
                .Slab(Cream, {0, -0.14f, side * 0.016f}, {0.4f, 0.05f, 0.005f});
        });
    p.Finish();
}

void PresentationChart(Object& root)
{
    Piece p(root, "PresentationChart_01", BT::PresentationChart, Place::Floor, {0.9f, 1.8f, 0.5f});
    p.brush.Rod(Steel, {0, 0, -0.2f}, {0, 1.7f, 0}, 0.02f)
        .Rod(Steel, {-0.3f, 0, 0.18f}, {0, 1.5f, 0}, 0.02f)
        .Rod(Steel, {0.3f, 0, 0.18f}, {0, 1.5f, 0}, 0.02f)
        .Slab(White, {0, 1.25f, 0.04f}, {0.84f, 0.7f, 0.02f});
    for (int bar = 0; bar < 4; ++bar) {
        // Bars grow from a common base line at 0.98, since each centre is raised by half its own
        // height; the last is 0.44 high and ends at 1.42.
        const float height = 0.14f + bar * 0.1f;
        p.brush.Slab(bar % 2 ? Teal : Coral, {-0.24f + bar * 0.16f, 0.98f + height / 2, 0.052f},
                     {0.1f, height, 0.005f});
    }
    p.Finish();
}

// Workstations: the seat is the first child and the screen the third.
void Workstation(Object& root, const char* uid, int screens, uint32_t desk)
{
    Piece p(root, uid, BT::ComputerWorkstation, Place::Floor, {1.4f, 1.2f, 1.3f});
    // A bare point, made without SeatAt, so a workstation has no ChairPositions and no
    // SeatAvailability. It has to stay the first Point call to keep its place among the children.
    p.Point("Seat", {0, 0, -0.55f}, 0);
    p.brush.Legs(Ink, 1.3f, 0.64f, TableTop - 0.03f)
        .Block(desk, {0, TableTop - 0.02f, 0.05f}, {1.4f, 0.04f, 0.7f}, 0.015f);
    for (int screen = 0; screen < screens; ++screen) {
        // One screen stands in the middle, two at -0.25 and 0.25. The formula centres only these
        // cases: a third screen would land at 0.75.
        const float x = screens == 1 ? 0 : (screen - 0.5f) * 0.5f;
        p.brush.Rod(Ink, {x, TableTop, 0.25f}, {x, TableTop + 0.2f, 0.25f}, 0.015f)
            .Block(Ink, {x, TableTop + 0.38f, 0.25f}, {0.48f, 0.3f, 0.03f}, 0.01f);
        p.brush.Glow(0x26304A, {x, TableTop + 0.38f, 0.233f}, {0.44f, 0.26f, 0.004f});
    }
    p.brush.Block(White, {0, TableTop + 0.01f, -0.05f}, {0.4f, 0.02f, 0.14f}, 0.008f);
    Chair(p.brush, {0, 0, -0.55f}, 0, Blue);
    Object& screen = p.Point("Screen", {0, TableTop + 0.38f, 0.22f}, 180);
    // A brush of its own, because these lines are switched apart from the rest of the model. Only
    // its glow mesh is drawn on, so PutOn gives Screen a single child.
    OfficeBrush code;
    for (int line = 0; line < 6; ++line)
        code.glow.Paint(line % 2 ? Mint : Butter)
            .Box({-0.1f + (line % 3) * 0.03f, 0.09f - line * 0.035f, 0}, {0.2f + (line % 2) * 0.08f, 0.015f, 0.002f});
    code.PutOn(screen);
    screen.SetActive(false);
    p.Staff(0.45f);
    p.Finish();
}

// A car of the showroom, on its own turntable.
void ShowroomCar(Object& root, const char* uid, uint32_t paint, float length, float height, bool isOpen)
{
    Piece p(root, uid, BT::CarDisplay, Place::Floor, {2.6f, 1.6f, length + 0.6f});
    p.brush.Drum(Chrome, Vec3(0), 1.3f, 0.08f).Glow(Lamplight, {0, 0.085f, 0}, {1.8f, 0.005f, 0.1f});
    // Equals the turntable's height. The car's heights start from it, so a wheel of radius 0.33
    // centred 0.33 above it just touches the plate.
    const float lift = 0.08f;
    p.brush.Block(paint, {0, lift + 0.42f, 0}, {1.75f, height * 0.45f, length}, 0.18f);
    // The cabin overlaps the body at any height, so no gap shows: for 1.2 the body ends at 0.77
    // and the cabin starts at 0.716. An open car gets neither cabin nor windscreen.
    if (!isOpen)
        p.brush.Block(paint, {0, lift + 0.42f + height * 0.38f, -0.1f}, {1.55f, height * 0.4f, length * 0.5f}, 0.16f)
            .Glow(Glass, {0, lift + 0.42f + height * 0.38f, -0.1f + length * 0.25f + 0.005f},
                  {1.4f, height * 0.3f, 0.01f});
    // Multiplying x by 1.13 moves the hub outwards on either side because the sign is kept: from
    // 0.82 to about 0.927, so its face ends just beyond the tyre's at 0.92.
    for (const float x : {-0.82f, 0.82f})
        for (const float z : {-length * 0.32f, length * 0.32f})
            p.brush.Rod(Ink, {x - 0.1f, lift + 0.33f, z}, {x + 0.1f, lift + 0.33f, z}, 0.33f)
                .Rod(Chrome, {x * 1.13f - 0.01f, lift + 0.33f, z}, {x * 1.13f + 0.01f, lift + 0.33f, z}, 0.18f);
    p.brush.Glow(Lamplight, {-0.6f, lift + 0.5f, length / 2 + 0.005f}, {0.28f, 0.1f, 0.01f})
        .Glow(Lamplight, {0.6f, lift + 0.5f, length / 2 + 0.005f}, {0.28f, 0.1f, 0.01f});
    p.Customer(0.4f);
    p.Finish();
}

void CarDisplayPlatform(Object& root)
{
    Piece p(root, "CarDisplay_01", BT::CarDisplay, Place::Floor, {2.6f, 0.2f, 2.6f});
    p.brush.Drum(Chrome, Vec3(0), 1.3f, 0.1f).Drum(Ink, {0, 0.1f, 0}, 1.2f, 0.01f);
    p.brush.Glow(Lamplight, {0, 0.112f, 0}, {2.0f, 0.004f, 0.08f})
        .Glow(Lamplight, {0, 0.112f, 0}, {0.08f, 0.004f, 2.0f});
    p.Customer(0.4f);
    p.Finish();
}

// What sets one showroom car apart from another. The prefab is the name it is registered under and
// the uid goes to its BusinessItem; in the table the first is the second with Item_ in front.
struct CarEntry {
    const char *prefab, *uid;
    uint32_t paint;
    float length, height;
    bool isOpen;
};
constexpr CarEntry Cars[] = {
    {"Item_Car_Harrowgate_01", "Car_Harrowgate_01", 0x2F5D8C, 4.4f, 1.2f, false},
    {"Item_Car_Pemberly_01", "Car_Pemberly_01", 0xF2B84B, 3.6f, 1.5f, false},
    {"Item_Car_Vantor_01", "Car_Vantor_01", 0xC8413B, 4.6f, 1.3f, false},
    {"Item_Car_Kestrel_01", "Car_Kestrel_01", 0xE8E4DA, 4.3f, 1.2f, false},
    {"Item_Car_Marlow_01", "Car_Marlow_01", 0x6F8FA8, 4.6f, 1.45f, false},
    {"Item_Car_Tundrak_01", "Car_Tundrak_01", 0x4D5B48, 5.2f, 1.8f, false},
    {"Item_Car_Ridgeback_01", "Car_Ridgeback_01", 0x8A6A45, 4.5f, 1.8f, false},
    {"Item_Car_Wayfarer_01", "Car_Wayfarer_01", 0x33383F, 4.9f, 1.75f, false},
    {"Item_Car_Scout_01", "Car_Scout_01", 0x7FA35B, 3.9f, 1.7f, true},
    {"Item_Car_Sterling_01", "Car_Sterling_01", 0x1F2430, 5.0f, 1.45f, false},
    {"Item_Car_Fulmine_01", "Car_Fulmine_01", 0xE9452F, 4.5f, 1.1f, false},
    {"Item_Car_Vesper_01", "Car_Vesper_01", 0x9BA7B7, 4.6f, 1.05f, false},
    {"Item_Car_Ionis_01", "Car_Ionis_01", 0x56C1D9, 4.4f, 1.3f, false},
    {"Item_Car_NewKestrel_01", "Car_NewKestrel_01", 0xF7D046, 4.4f, 1.2f, false},
    {"Item_Car_Kestrel924_01", "Car_Kestrel924_01", 0xB33A3A, 4.2f, 1.25f, false},
};

engine::Prefab Register(std::string_view prefabName, std::function<void(Object&)> build)
{
    return {OfficeCatalogue::PathOf(prefabName), std::move(build)};
}

std::vector<engine::Prefab> Catalogue()
{
    std::vector<engine::Prefab> pieces;
    const auto add = [&](std::string_view name, std::function<void(Object&)> build) {
        pieces.push_back(Register(name, std::move(build)));
    };
    add("Item_CashRegister_01", CashRegister);
    add("Item_CoffeeMachine_01", CoffeeMachine);
    add("Item_CoffeeGrinder_01", CoffeeGrinder);
    add("Item_FoodDisplayFridge_01", FoodDisplayFridge);
    add("Item_DrinksMachine_01", DrinksMachine);
    add("Item_KitchenGrill_01", [](Object& root) { Grill(root, "KitchenGrill_01", Coral); });
    add("Item_KitchenGrill_02", [](Object& root) { Grill(root, "KitchenGrill_02", Gold); });
    add("Item_KitchenPizzaOven_01", PizzaOven);
    add("Item_KitchenDeepFryer_01", DeepFryer);
    add("Item_IceCreamMachine_01", IceCreamMachine);
    add("Item_BakingOven_01", BakingOven);
    add("Item_Checkout_01", Checkout);
    add("Item_SelfServiceOrderMachine_01", SelfServiceKiosk);
    add("Item_DecorationFlowers_01", FlowerPots);
    add("Item_SignOutdoor_01", OutdoorSign);
    add("Item_PresentationChart_01", PresentationChart);
    add("Item_Table_01", TableCounter);
    // The same counter under a second name; a piece made from either carries the uid Table_01.
    add(OfficeCatalogue::TableCounterPath, TableCounter);
    add("Item_TableAndChairs_01",
        [](Object& r) { TableAndChairs(r, "TableAndChairs_01", 0.8f, 1, White, Sky, true, false); });
    add("Item_TableAndChairs_02",
        [](Object& r) { TableAndChairs(r, "TableAndChairs_02", 1.4f, 2, PaleWood, Coral, false, false); });
    add("Item_TableAndChairs_03",
        [](Object& r) { TableAndChairs(r, "TableAndChairs_03", 1.2f, 2, Wood, Berry, false, false); });
    add("Item_TableAndChairs_04",
        [](Object& r) { TableAndChairs(r, "TableAndChairs_04", 0.7f, 1, DarkWood, Butter, true, true); });
    add("Item_TableAndChairs_05",
        [](Object& r) { TableAndChairs(r, "TableAndChairs_05", 0.9f, 1, Mint, Teal, true, false); });
    // These lists end with this function, while the lambdas live on in Pieces. They therefore
    // capture by value; held by reference, the colours would be gone when a shelf is built.
    const std::vector<uint32_t> gifts{Coral, Butter, Sky, Berry, Mint},
        produce{Leaf, Coral, Butter, DeepLeaf, Terracotta}, drinks{Sky, Berry, Leaf, Butter, Blue},
        household{White, Sky, Mint, Peach}, spirits{Coffee, Gold, DeepLeaf, Berry, Terracotta};
    add("Item_DisplayShelves_01",
        [=](Object& r) { Shelves(r, "DisplayShelves_01", Wood, Cream, gifts, false, false); });
    add("Item_DisplayShelves_02",
        [=](Object& r) { Shelves(r, "DisplayShelves_02", PaleWood, Leaf, produce, false, false); });
    add("Item_DisplayShelves_03",
        [=](Object& r) { Shelves(r, "DisplayShelves_03", Chrome, Glass, drinks, true, true); });
    add("Item_DisplayShelves_04",
        [=](Object& r) { Shelves(r, "DisplayShelves_04", White, Sky, household, false, false); });
    add("Item_DisplayShelves_05",
        [=](Object& r) { Shelves(r, "DisplayShelves_05", Coral, Cream, gifts, false, false); });
    add("Item_DisplayShelves_06",
        [=](Object& r) { Shelves(r, "DisplayShelves_06", DarkWood, Cream, gifts, true, true); });
    add("Item_DisplayShelves_07",
        [=](Object& r) { Shelves(r, "DisplayShelves_07", DarkWood, Coffee, spirits, true, false); });
    add("Item_DisplayShelves_08", [](Object& r) { Jewellery(r, "DisplayShelves_08", false); });
    add("Item_DisplayShelves_09", [](Object& r) { Jewellery(r, "DisplayShelves_09", true); });
    add("Item_Chair_01", Armchair);
    add("Item_Sofa_01", [](Object& r) { Sofa(r, "Sofa_01", false); });
    add("Item_Sofa_02", [](Object& r) { Sofa(r, "Sofa_02", true); });
    add("Item_CarDisplay_01", CarDisplayPlatform);
    // Each lambda holds its own copy of the row, and the copied name pointers stay valid because
    // string literals last for the whole run.
    for (const CarEntry& car : Cars)
        add(car.prefab, [car](Object& r) { ShowroomCar(r, car.uid, car.paint, car.length, car.height, car.isOpen); });
    add("Item_ComputerWorkstation_01", [](Object& r) { Workstation(r, "ComputerWorkstation_01", 1, PaleWood); });
    add("Item_ComputerWorkstation_02", [](Object& r) { Workstation(r, "ComputerWorkstation_02", 2, White); });
    add("Item_ComputerWorkstation_03", [](Object& r) { Workstation(r, "ComputerWorkstation_03", 2, DarkWood); });
    return pieces;
}

// Filled during static initialisation, when the order between source files is not fixed, so what
// Catalogue reads should be constant at compile time, as the colours and Cars are.
const std::vector<engine::Prefab> Pieces = Catalogue();

} // namespace

// A name with a slash counts as a full path and is returned unchanged; a bare name gets Folder in
// front. Nothing is put between the two, so Folder has to bring any separator itself.
std::string OfficeCatalogue::PathOf(std::string_view prefabName)
{
    if (prefabName.find('/') != std::string_view::npos)
        return std::string(prefabName);
    return std::string(Folder) + std::string(prefabName);
}

} // namespace TOVRENNA_FILES::Scripts
