/*
 * Builds the whole town in code under one root object and returns a Town with handles and
 * coordinates for the rest of the scene. BuildTown lays the ground, edge walls and roads first,
 * then the trading streets, the homes, the park and the trees, and ends with plain lists of
 * walkway points, road rectangles and traffic lanes. Small painters add coloured shapes to a mesh;
 * helpers then give each building a solid, its place data, a map pointer and markers. Each
 * building's shell is a mesh apart from the street's props, so that it can fade alone. Shapes and
 * solids repeat the same measurements in separate places, so a change to one needs the same change
 * in the other.
 */
#include "scripts/city_scene/town/town_builder.h"

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_label.h"
#include "scripts/business/office/office_interiors.h"
#include "scripts/city_scene/missions/mission_spawner_helper.h"
#include "scripts/city_scene/shell/city_buildings_manager.h"
#include "scripts/property/city_houses_manager.h"
#include "scripts/property/house_unit.h"

#include <fmt/core.h>

#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Quat;

// Colours are packed as 0xRRGGBB.
constexpr uint32_t Grass = 0x8ACB6E, GrassDark = 0x7BBE63, Asphalt = 0x767E90, Kerb = 0xDCD5C8, Pavement = 0xE6D7BC,
                   Stripe = 0xFFF6D8, White = 0xFFFDF8, Glass = 0xB7E0F7, Door = 0x9A6A4C, Ink = 0x464A5E,
                   Wood = 0xB98458, Leaves = 0x6CC27A, LeavesLight = 0x8ED68C, Water = 0x7FD0F0, Stone = 0xD7D2CC,
                   Steel = 0xBFC6D2, Red = 0xF07A6E, Gold = 0xF7C85A, Blue = 0x6E9CF0, Pink = 0xF7A8C4, Teal = 0x5EC2B7,
                   Purple = 0xA98BE8, Orange = 0xF8A65B, Cream = 0xFBEFD5;

// Road lines run along x and z at these offsets; the blocks lie between them.
constexpr float RoadLines[] = {-75, -25, 25, 75};
// These depend on one another: the outermost road line at 75 plus half a road, 5, gives HalfTown.
// Neighbouring lines lie 50 apart, which leaves blocks 40 wide centred on -50, 0 and 50. Those
// centres are written out as numbers further down, so moving a road line means moving them too.
constexpr float RoadWidth = 10, HalfTown = 80, WalkwayWidth = 3;

// Walls and roofs are picked with one running counter, modulo 7 here and modulo 5 for the roofs,
// so a pairing of the two comes round again only after 35 houses.
constexpr uint32_t HouseWalls[] = {0xFBD9C4, 0xCFE7F7, 0xF9F1B8, 0xD9F0D2, 0xF4D6EC, 0xFCE3B4, 0xDCD6F7};
constexpr uint32_t RoofColours[] = {0xE0735F, 0x6F8FD8, 0xD9A25A, 0x67B38A, 0xC96FA5};

// Yaw 0 leaves a front looking along +z; -90 turns it to -x and 180 to -z.
Quat Yaw(float degrees)
{
    return engine::Euler(0, degrees, 0);
}

// A building's body that taps reach, and what it is.
Object& Body(Object& holder, std::string name, Vec3 centre, Vec3 size, float yaw, CityPlaceKind kind,
             std::vector<int> numbers = {})
{
    // The position is local to the holder, yet callers pass town coordinates. That works because
    // the block objects used as holders are left at the origin; moving a block would shift its
    // buildings a second time.
    Object& body = Object::Create(std::move(name), &holder);
    body.SetTag("Building");
    body.SetLocalPosition({centre.x, 0, centre.z});
    body.SetLocalRotation(Yaw(yaw));
    // The body's origin is on the ground, so the box is raised by half its height to stand on it.
    body.Add<engine::Collider>(engine::ColliderShape::Box(size, {0, size.y / 2, 0}));
    body.Add<CityPlace>(kind);
    // Only homes keep their numbers; for other kinds the list is dropped. A House gets the House
    // apartment type, while Flats share one type whatever their count.
    if (kind == CityPlaceKind::House || kind == CityPlaceKind::Flats)
        body.Add<HouseUnit>(std::move(numbers), kind == CityPlaceKind::House ? HouseUnit::ApartmentType::House
                                                                             : HouseUnit::ApartmentType::Bedroom_1_3);
    return body;
}

// What a place is, as its map pointer shows it.
const char* PointerIcon(CityPlaceKind kind)
{
    using K = CityPlaceKind;
    switch (kind) {
    case K::House:
    case K::Flats: return "Icons/CityIcons/cityIcon_Home";
    case K::Office: return "Icons/CityIcons/cityIcon_Office";
    case K::ShopClothes: return "Icons/CityIcons/cityIcon_Store";
    case K::ShopCars: return "Icons/CityIcons/cityIcon_ShopCar";
    case K::Doctor: return "Icons/CityIcons/cityIcon_Doctor";
    case K::Gym: return "Icons/CityIcons/cityIcon_Gym";
    case K::Bank: return "Icons/CityIcons/cityIcon_Bank";
    case K::CoffeeShop: return "Icons/CityIcons/cityIcon_CoffeeShop";
    case K::Pub: return "Icons/CityIcons/cityIcon_Pub";
    case K::Bar: return "Icons/CityIcons/cityIcon_Bar";
    case K::FastFood: return "Icons/CityIcons/cityIcon_FastFood";
    case K::HairDresser: return "Icons/CityIcons/cityIcon_Hairdresser";
    case K::Library: return "Icons/CityIcons/cityIcon_Library";
    case K::NightClub: return "Icons/CityIcons/cityIcon_NightClub";
    case K::School: return "Icons/CityIcons/cityIcon_School";
    case K::Cinema: return "Icons/CityIcons/cityIcon_Cinema";
    case K::CarMechanic: return "Icons/CityIcons/cityIcon_CarMechanic";
    case K::Casino: return "Icons/CityIcons/cityIcon_Casino";
    case K::College: return "Icons/CityIcons/cityIcon_College";
    case K::DrivingSchool: return "Icons/CityIcons/cityIcon_DrivingSchool";
    case K::GasStation: return "Icons/CityIcons/cityIcon_GasStation";
    case K::Government: return "Icons/CityIcons/cityIcon_Government";
    case K::Police: return "Icons/CityIcons/cityIcon_Police";
    }
    // A kind without a case above ends here and shows the home icon, so a new kind of place needs
    // its own case to be told apart on the map.
    return "Icons/CityIcons/cityIcon_Home";
}

// A pointer with what the building is and its name over its roof, shown in the bird's-eye view only.
void MapPointer(Object& body, std::string title, float height, CityPlaceKind kind)
{
    Object& pointer = Object::Create("MapLocationPointer", &body);
    pointer.SetLocalPosition({0, height + 2, 0});
    MapLocationPointer& marker = pointer.Add<MapLocationPointer>();
    // The label's callback below captures the title, the icon and the two widget names by value,
    // so it refers neither to this marker nor to the arguments of this call when it runs.
    marker.holderObj = pointer;
    pointer
        .Add<engine::WorldLabel>("Prefabs/UI/CityHUD/MapPointer",
                                 [title, icon = PointerIcon(kind), disc = marker.bgColorIcon,
                                  picture = marker.mainIcon](engine::Widget widget) {
                                     widget.Find("Title").SetText(title);
                                     widget.Find(disc).Find(picture).SetImage(icon);
                                 })
        .keepsWithinPicture = false;
    pointer.SetActive(false);
}

// A part of a building that stands out over the walkway, as an awning or a porch roof, from `from` to `to` before the
// front: the camera's look down at a player under it meets it, and the whole building turns see-through, as it does
// behind the building itself. Its solid reaches down to just over a walker's head and a little past its lip, the room
// in which it stands between the camera and a figure under it; walkers pass beneath.
void Overhang(Object& body, std::string_view part, float width, float top, float from, float to)
{
    // With the awning's top of 3.2 the box reaches from 1.95 to 3.2, so it is 1.25 tall and
    // centred at 2.575. For a shop 7 deep it runs from 3.5 to 4.8 plus the lip, that is to 5.4,
    // centred at 4.45. A top at or below OverHead would leave the box no height.
    constexpr float OverHead = 1.95f, Lip = 0.6f;
    Object& overhang = Object::Create(fmt::format("{} {}", body.Name(), part), &body);
    overhang.SetTag("Building");
    overhang.Add<engine::Collider>(engine::ColliderShape::Box({width, top - OverHead, to + Lip - from},
                                                              {0, (OverHead + top) / 2, (from + to + Lip) / 2}));
}

// What the town's homes manager reads off a building of homes, as children after those it has: the entrance point,
// on the pavement on the building's side towards the middle of the town, where the roads run, and the place of a car
// parked there, in the street beyond and along its kerb. A large house keeps a marker of its number plate before them,
// beside the door where the plate is painted. The map's mark of home waits, off, until the player is placed there.
void HomeMarkers(Object& home, Vec3 building, bool isLargeHouse)
{
    // Points from the building to the town's middle, with height left out. The building must not
    // stand on the origin itself, since a zero vector has no direction to normalise.
    const Vec3 inward = engine::Normalized(Vec3(-building.x, 0, -building.z));
    // Position and rotation are set in world space after the marker is given its parent, so the
    // home's own turn does not alter them.
    const auto marker = [&](const char* name, Vec3 at, Quat rotation) {
        Object& point = Object::Create(name, &home);
        point.SetPosition(at);
        point.SetRotation(rotation);
    };
    const Quat facingTheStreet = engine::LookRotation(inward);
    const Quat alongTheKerb = engine::LookRotation(glm::cross(engine::Axis::Up, inward));
    // The order in which the markers are created is part of the result, as they are read as
    // children. The large house has the plate, the car, then the entrance; other homes have the
    // entrance before the car. Swapping two of these lines would exchange their meaning for a
    // reader that goes by index.
    if (isLargeHouse) {
        // This is the centre of the plate that House paints for a house 6 deep: the front is at 3,
        // plus 0.05. It is given in the home's space and turned into world space, so it follows
        // the house's yaw.
        marker("NumberPlate", home.ToWorld({-0.95f, 2.0f, 3.05f}), home.Rotation());
        marker("CarSpawnPoint", building + inward * 11.f, alongTheKerb);
        marker("EntrancePoint", building + inward * 8.f, facingTheStreet);
    } else {
        marker("EntrancePoint", building + inward * 8.f, facingTheStreet);
        marker("CarSpawnPoint", building + inward * 11.f, alongTheKerb);
    }
    home.Add<HomeMapMarker>().SetEnabled(false);
}

// The buildings in which a company may take its office, numbered as the office lists know them, with the door
// where the player comes out.
void OfferForBusiness(Object& body, CityPlaceKind kind, float depth)
{
    using K = CityPlaceKind;
    using Exterior = BusinessOfficeExteriorType;
    using Interior = BusinessOfficeInteriorType;
    // One row ties a kind of place to its office number and its looks outside and inside. Numbers
    // are unique, while exteriors and interiors may be shared, as Interior_RetailShop_1 is by the
    // coffee shop and the night club.
    struct Offer {
        K kind;
        int number;
        Exterior exterior;
        Interior interior;
    };
    static constexpr Offer Offers[] = {
        {K::Office, 1, Exterior::Exterior_Office_1, Interior::Interior_Office_1},
        {K::CoffeeShop, 2, Exterior::Exterior_Office_1, Interior::Interior_RetailShop_1},
        {K::FastFood, 3, Exterior::Exterior_Office_1, Interior::Interior_RetailShop_2},
        {K::ShopClothes, 4, Exterior::Exterior_Office_2, Interior::Interior_RetailShop_3},
        {K::HairDresser, 5, Exterior::Exterior_Office_2, Interior::Interior_RetailShop_4},
        {K::Gym, 6, Exterior::Exterior_Office_3, Interior::Interior_RetailShop_5},
        {K::Pub, 7, Exterior::Exterior_Office_3, Interior::Interior_RetailShop_6},
        {K::Bar, 8, Exterior::Exterior_Office_3, Interior::Interior_RetailShop_7},
        {K::NightClub, 9, Exterior::Exterior_Office_9, Interior::Interior_RetailShop_1},
        {K::Cinema, 10, Exterior::Exterior_Office_9, Interior::Interior_Office_2},
    };
    // The search compares only the kind of each row. A place without a row, such as the bank,
    // returns early and gets no CityBuilding, no door point and no sign.
    const auto offer = std::ranges::find(Offers, kind, &Offer::kind);
    if (offer == std::end(Offers))
        return;
    auto& building = body.Add<CityBuilding>(offer->number, offer->exterior, offer->interior);
    Object& door = Object::Create("EntranceExitSpawn", &body);
    // The point stands 2.5 before the front, so for the office, 8 deep, it is 6.5 from the centre.
    // That is beyond the awning's solid, which ends 1.9 before the front.
    door.SetLocalPosition({0, 0, depth / 2 + 2.5f});
    door.SetLocalRotation(Yaw(0));
    building.buildingEntranceExitSpawn = door;
    // The sign over the door, which a company of the player's paints with its logo when the town binds its office to
    // the building; no company of the player's there, it stays blank.
    Object& sign = Object::Create("BusinessDisplaySign", &body);
    sign.SetLocalPosition({0, 3.0f, depth / 2 + 0.2f});
    sign.Add<BusinessDisplaySign>(BusinessDisplaySignType::Outside);
}

// The parts of a building that stand out over the walkway before it.
void Overhangs(Object& body, CityPlaceKind kind, float width, float depth)
{
    // These numbers mirror the painted parts. The awning drops from 3.2 and stands out 1.3; the
    // portico slab is centred at 3.8 and 0.4 thick, so its top is 4.0; the canopy is centred at
    // 4.2 and 0.3 thick, so its top is 4.35. Repainting one of them calls for the same change
    // here, or the solid and the picture part.
    const float front = depth / 2, walkway = depth / 2 + 2.4f;
    Overhang(body, "Awning", width - 0.8f, 3.2f, front, front + 1.3f);
    if (kind == CityPlaceKind::Bank)
        Overhang(body, "Portico", width, 4.0f, front, front + 2.4f);
    else if (kind == CityPlaceKind::GasStation)
        Overhang(body, "Canopy", width, 4.35f, walkway - 1, walkway + 3);
}

// Works in a lot's own space: the origin is on the ground at the building's centre and the front
// looks along +z. The same shapes can therefore go into a building's own mesh, where the object
// supplies place and turn, or through OnLot into a mesh shared by a street.
class BlockPainter : public TownPainter {
public:
    // Everything painted inside stands on a lot whose front faces the street along +z of the lot.
    void OnLot(Vec3 centre, float yaw, const std::function<void()>& paint) { At(centre, Yaw(yaw), paint); }

    // Fills a wall with a grid of framed panes, rows 2.4 apart and columns 1.8 apart, as long as
    // they fit. A wall 7 wide and 9.6 high gets rows starting at 1.2, 3.6, 6.0 and 8.4, and
    // columns at -2.4, -0.6 and 1.2, so twelve windows. A wall too low for firstFloor gets none.
    void Windows(float width, float height, float z, float firstFloor = 1.2f)
    {
        for (float y = firstFloor; y < height - 0.8f; y += 2.4f)
            for (float x = -width / 2 + 1.1f; x < width / 2 - 0.6f; x += 1.8f) {
                Slab(White, {x, y + 0.55f, z}, {1.0f, 1.3f, 0.08f});
                // The glass is set forward so that its face lies 0.02 before the frame's; level
                // with it, the two would flicker.
                Slab(Glass, {x, y + 0.55f, z + 0.03f}, {0.8f, 1.1f, 0.06f});
            }
    }

    // Splits the width into whole stripes of about 0.8 and stretches them to fill it exactly. A
    // shop 7 wide has an awning of 6.2, which gives 7 stripes of about 0.89. There are at least
    // two, so both colours show and the division below is never by zero. Each stripe falls 0.6
    // while reaching out 1.3.
    void Awning(float width, float z, float y, uint32_t color)
    {
        const int stripes = std::max(2, static_cast<int>(width / 0.8f));
        const float each = width / stripes;
        for (int stripe = 0; stripe < stripes; ++stripe)
            Paint(stripe % 2 ? White : color)
                .Quad({-width / 2 + stripe * each, y, z}, {-width / 2 + (stripe + 1) * each, y, z},
                      {-width / 2 + (stripe + 1) * each, y - 0.6f, z + 1.3f},
                      {-width / 2 + stripe * each, y - 0.6f, z + 1.3f});
    }

    // A round board over the door, framed in white, that holds the emblem of the trade.
    void Sign(float y, float z, uint32_t board, const std::function<void()>& emblem)
    {
        // The disc of the trade's colour is narrower and reaches 0.06 further out than the white
        // one, which leaves a white ring round it. The emblem's origin is set 0.06 before that
        // again, so emblems are drawn from z = 0 outwards.
        Paint(White).Cylinder({0, y, z}, {0, y, z + 0.18f}, 1.05f, 16);
        Paint(board).Cylinder({0, y, z + 0.1f}, {0, y, z + 0.24f}, 0.9f, 16);
        At({0, y, z + 0.3f}, engine::NoRotation, emblem);
    }

    // A shop of one storey or more with a glass front, an awning and a sign.
    void Shop(float width, float depth, float height, uint32_t walls, uint32_t accent,
              const std::function<void()>& emblem)
    {
        // Walls come first, then a roof slab with a small overhang, then the front's parts, each
        // set a little further out than the one it covers so that no two faces share a plane.
        Block(walls, {0, height / 2, 0}, {width, height, depth}, 0.25f);
        Slab(White, {0, height + 0.1f, 0}, {width + 0.3f, 0.25f, depth + 0.3f});
        const float front = depth / 2;
        Slab(Glass, {0, 1.4f, front + 0.02f}, {width - 1.6f, 2.2f, 0.06f});
        Slab(White, {0, 0.25f, front + 0.05f}, {width - 1.4f, 0.5f, 0.1f});
        Slab(Door, {width / 2 - 1.4f, 1.15f, front + 0.06f}, {1.1f, 2.3f, 0.08f});
        Awning(width - 0.8f, front, 3.2f, accent);
        // Upper windows start at 3.9, clear of the awning. The bank at 7.4 gets two rows, at 3.9
        // and 6.3; the gym at exactly 5.0 gets none, since the test is strict.
        if (height > 5)
            Windows(width, height, front + 0.02f, 3.9f);
        // The board has a radius of 1.05, so its lower edge is at height + 0.35, just above the
        // roof slab, whose top is at height + 0.225.
        Sign(height + 1.4f, front - 0.4f, accent, emblem);
    }

    // Paints a house with its walls, gabled roof, door, two windows and front garden. The number
    // here is how many homes the house holds and not its address, and it sets only the dots on the
    // plate. The ridge is at 3.4 + 2.2 = 5.6, the height that the map pointers of these houses are
    // given.
    void House(float width, float depth, uint32_t walls, uint32_t roof, int number)
    {
        const float height = 3.4f;
        Block(walls, {0, height / 2, 0}, {width, height, depth}, 0.2f);
        Roof(roof, {0, height, 0}, width + 0.5f, depth + 0.6f, 2.2f);
        const float front = depth / 2;
        Slab(Door, {0, 1.1f, front + 0.04f}, {1.1f, 2.2f, 0.08f});
        Ball(Gold, {0.35f, 1.1f, front + 0.1f}, 0.06f, 6);
        for (const float x : {-width / 2 + 1.2f, width / 2 - 1.2f}) {
            Slab(White, {x, 1.7f, front + 0.03f}, {1.2f, 1.2f, 0.08f});
            Slab(Glass, {x, 1.7f, front + 0.06f}, {1.0f, 1.0f, 0.06f});
        }
        // The number plate beside the door: one dot per digit's worth, on a little board.
        Slab(White, {-0.95f, 2.0f, front + 0.05f}, {0.45f, 0.3f, 0.05f});
        // At most five dots fit: the fifth is at -0.8, and the plate ends at -0.725.
        for (int dot = 0; dot < std::min(number, 5); ++dot)
            Ball(Ink, {-1.1f + dot * 0.075f, 2.0f, front + 0.09f}, 0.03f, 4);
        Drum(0xC4B8A8, {width / 2 - 0.9f, height + 0.6f, -0.4f}, 0.28f, 1.2f, 8);
        // A path, a hedge and a letterbox in the front garden.
        Slab(Pavement, {0, 0.03f, front + 2.2f}, {1.3f, 0.06f, 4.2f});
        // A hedge on either side leaves the path free: for a house 6 wide each is 1.6 wide and
        // centred 2.4 from the middle, so it begins at 1.6, while the path ends at 0.65.
        for (const float side : {-1.f, 1.f}) {
            Block(0x5BB06A, {side * (width / 2 - 0.6f), 0.45f, front + 3.2f}, {width / 2 - 1.4f, 0.9f, 0.8f}, 0.35f);
        }
        Drum(Red, {1.2f, 0, front + 3.8f}, 0.06f, 1, 6)
            .Block(Red, {1.2f, 1.05f, front + 3.8f}, {0.35f, 0.3f, 0.5f}, 0.1f);
    }

    // Paints a block of flats whose balconies follow the rows of windows. For a height of 9.6 the
    // balconies lie at 3.4, 5.8 and 8.2, each just under a window frame: the first has its top at
    // 3.46 and the frame above starts at 3.5. Both loops step by 2.4 and must keep the same step.
    void Flats(float width, float depth, float height, uint32_t walls)
    {
        Block(walls, {0, height / 2, 0}, {width, height, depth}, 0.3f);
        Slab(White, {0, height + 0.12f, 0}, {width + 0.3f, 0.25f, depth + 0.3f});
        const float front = depth / 2;
        Windows(width, height, front + 0.02f);
        for (float y = 3.4f; y < height - 1; y += 2.4f)
            Slab(White, {0, y, front + 0.45f}, {width - 1, 0.12f, 0.9f});
        Slab(Door, {0, 1.2f, front + 0.05f}, {1.6f, 2.4f, 0.08f});
        Slab(Glass, {0, 1.2f, front + 0.08f}, {1.2f, 2, 0.05f});
        // The porch roof, whose solid BuildTown adds for itself: 2.4 wide, standing out 1.4, with
        // its top at 2.675.
        Slab(White, {0, 2.6f, front + 0.7f}, {2.4f, 0.15f, 1.4f});
    }
};

// Emblems: each stands on the sign's face and is about a metre across.
void Shirt(TownPainter& paint)
{
    paint.Block(Pink, {0, 0, 0.1f}, {0.7f, 0.8f, 0.12f}, 0.06f)
        .Block(Pink, {-0.45f, 0.25f, 0.1f}, {0.35f, 0.3f, 0.12f}, 0.06f)
        .Block(Pink, {0.45f, 0.25f, 0.1f}, {0.35f, 0.3f, 0.12f}, 0.06f);
}

// The cone runs from its lower end to its upper end, with a radius for each, so the cup widens
// from 0.3 to 0.4; the thin brown disc closes its top.
void Cup(TownPainter& paint)
{
    paint.Paint(White).Cone({0, -0.35f, 0.12f}, {0, 0.3f, 0.12f}, 0.3f, 0.4f, 10);
    paint.Paint(0x8A5A3C).Cylinder({0, 0.3f, 0.12f}, {0, 0.32f, 0.12f}, 0.38f, 10);
    paint.Paint(White).Torus({0.45f, 0, 0.12f}, 0.16f, 0.05f, 8);
}

void Coin(TownPainter& paint)
{
    paint.Paint(Gold).Cylinder({0, 0, 0}, {0, 0, 0.15f}, 0.55f, 14);
    paint.Slab(0xD9A73A, {0, 0, 0.17f}, {0.12f, 0.6f, 0.04f}).Slab(0xD9A73A, {0, 0.15f, 0.17f}, {0.4f, 0.1f, 0.04f});
    paint.Slab(0xD9A73A, {0, -0.15f, 0.17f}, {0.4f, 0.1f, 0.04f});
}

void BurgerSign(TownPainter& paint)
{
    paint.Paint(0xE7A24E).Ellipsoid({0, 0.18f, 0.15f}, {0.55f, 0.22f, 0.2f}, 10);
    paint.Slab(0x7A4A2E, {0, 0, 0.15f}, {1.0f, 0.14f, 0.3f}).Slab(0x7BCB62, {0, 0.08f, 0.15f}, {1.05f, 0.05f, 0.32f});
    paint.Paint(0xE7A24E).Ellipsoid({0, -0.14f, 0.15f}, {0.5f, 0.12f, 0.2f}, 10);
}

void Cross(TownPainter& paint)
{
    paint.Slab(Red, {0, 0, 0.1f}, {0.3f, 0.95f, 0.12f}).Slab(Red, {0, 0, 0.1f}, {0.95f, 0.3f, 0.12f});
}

void Book(TownPainter& paint)
{
    paint.Slab(Blue, {-0.25f, 0, 0.1f}, {0.5f, 0.7f, 0.1f}).Slab(Teal, {0.25f, 0, 0.1f}, {0.5f, 0.7f, 0.1f});
    paint.Slab(White, {0, 0, 0.16f}, {0.06f, 0.72f, 0.04f});
}

void Scissors(TownPainter& paint)
{
    // Each blade starts on its handle's side and ends on the other, which makes the pair cross.
    for (const float side : {-1.f, 1.f}) {
        paint.Paint(Steel).Torus({side * 0.22f, -0.3f, 0.1f}, 0.16f, 0.05f, 8);
        paint.Rod(Steel, {side * 0.15f, -0.15f, 0.1f}, {-side * 0.2f, 0.45f, 0.1f}, 0.05f);
    }
}

// Serves both as the gym's emblem and as a prop before it. The weights have a radius of 0.25, so
// the prop is raised by 0.25 to rest on the ground.
void Dumbbell(TownPainter& paint)
{
    paint.Rod(Steel, {-0.45f, 0, 0.1f}, {0.45f, 0, 0.1f}, 0.05f);
    for (const float side : {-1.f, 1.f})
        paint.Paint(Ink).Cylinder({side * 0.3f, 0, 0.1f}, {side * 0.45f, 0, 0.1f}, 0.25f, 10);
}

void Mug(TownPainter& paint)
{
    paint.Paint(Gold).Cylinder({0, -0.35f, 0.12f}, {0, 0.25f, 0.12f}, 0.28f, 10);
    paint.Ball(White, {0, 0.32f, 0.12f}, 0.3f, 8);
    paint.Paint(0xE5B04A).Torus({0.35f, -0.05f, 0.12f}, 0.15f, 0.05f, 8);
}

void Cocktail(TownPainter& paint)
{
    paint.Paint(Pink).Cone({0, 0.4f, 0.12f}, {0, -0.1f, 0.12f}, 0.45f, 0.02f, 10);
    paint.Rod(White, {0, -0.1f, 0.12f}, {0, -0.45f, 0.12f}, 0.03f).Slab(White, {0, -0.45f, 0.12f}, {0.4f, 0.04f, 0.1f});
    paint.Ball(0x7BCB62, {0.25f, 0.45f, 0.12f}, 0.08f, 6);
}

void DiscoBall(TownPainter& paint)
{
    paint.Ball(0xDDE3F0, {0, 0, 0.2f}, 0.5f, 10);
    for (const uint32_t color : {Purple, Pink, Blue})
        paint.Ball(color, {(static_cast<int>(color % 3) - 1) * 0.3f, 0.2f, 0.62f}, 0.1f, 6);
}

void CarSign(TownPainter& paint)
{
    paint.Block(Red, {0, -0.05f, 0.1f}, {1.1f, 0.35f, 0.15f}, 0.1f)
        .Block(Glass, {0, 0.2f, 0.1f}, {0.6f, 0.3f, 0.14f}, 0.08f);
    for (const float x : {-0.32f, 0.32f})
        paint.Paint(Ink).Cylinder({x, -0.25f, 0.05f}, {x, -0.25f, 0.2f}, 0.14f, 8);
}

void Star(TownPainter& paint)
{
    // Five arms, turned 72 degrees apart about the axis that faces the viewer. The disc below
    // covers the middle, where the bases of the arms meet.
    for (int arm = 0; arm < 5; ++arm)
        paint.At({0, 0, 0.12f}, engine::Euler(0, 0, arm * 72.f), [&] {
            paint.Paint(Gold).Triangle({-0.18f, 0, 0}, {0.18f, 0, 0}, {0, 0.55f, 0});
        });
    paint.Paint(Gold).Cylinder({0, 0, 0.08f}, {0, 0, 0.12f}, 0.2f, 10);
}

// The trunk's foot is at the origin, so an instance of the tree can be placed by the point on the
// ground where it grows.
void Tree(TownPainter& paint, uint32_t leaves)
{
    paint.Paint(Wood).Cone(Vec3(0), {0, 2.4f, 0}, 0.25f, 0.16f, 6);
    paint.Ball(leaves, {0, 3.2f, 0}, 1.4f, 8)
        .Ball(leaves, {0.9f, 2.6f, 0.2f}, 0.9f, 7)
        .Ball(leaves, {-0.8f, 2.7f, -0.2f}, 1.0f, 7);
}

// The arm reaches out along +z, so a lamp placed on a street without a turn leans towards the side
// that the shops face.
void Lamp(TownPainter& paint)
{
    paint.Drum(0x5A6178, Vec3(0), 0.09f, 4.2f, 6).Rod(0x5A6178, {0, 4.1f, 0}, {0, 4.1f, 0.8f}, 0.06f);
    paint.Ball(0xFFF1C2, {0, 3.95f, 0.85f}, 0.22f, 6);
}

void Bench(TownPainter& paint)
{
    paint.Slab(Wood, {0, 0.45f, 0}, {1.8f, 0.08f, 0.5f}).Slab(Wood, {0, 0.85f, -0.22f}, {1.8f, 0.4f, 0.06f});
    for (const float x : {-0.75f, 0.75f})
        paint.Slab(Ink, {x, 0.22f, 0}, {0.08f, 0.45f, 0.45f});
}

// Turns what has been painted into a mesh on a new child of the holder. Painting has to be
// finished by then; the caller may still move the object that is returned.
engine::Object& Renderer(Object& holder, std::string name, TownPainter& painter)
{
    Object& object = Object::Create(std::move(name), &holder);
    object.Add<engine::MeshRenderer>(painter.FinishForDrawing());
    return object;
}

} // namespace

// A gabled roof along x, with its eaves over the walls.
TownPainter& TownPainter::Roof(uint32_t color, Vec3 centre, float width, float depth, float height)
{
    // The centre given is the middle of the roof's foot, not of its volume: the eaves lie at its
    // height and the ridge is `height` above. The corners of each face run anticlockwise as seen
    // from outside, an order to keep when a face is changed.
    const float x = width / 2, z = depth / 2;
    const Vec3 ridgeLeft = centre + Vec3(-x, height, 0), ridgeRight = centre + Vec3(x, height, 0);
    const Vec3 frontLeft = centre + Vec3(-x, 0, z), frontRight = centre + Vec3(x, 0, z);
    const Vec3 backLeft = centre + Vec3(-x, 0, -z), backRight = centre + Vec3(x, 0, -z);
    Paint(color).Quad(frontLeft, frontRight, ridgeRight, ridgeLeft).Quad(backRight, backLeft, ridgeLeft, ridgeRight);
    Paint(Cream).Triangle(backLeft, frontLeft, ridgeLeft).Triangle(frontRight, backRight, ridgeRight);
    return *this;
}

// The car stands on the ground with its middle at the origin and looks along +z: the pale lamps
// are at z = 1.95 and the red ones at -1.98. Wheel centres are at 0.38, equal to their radius, so
// the tyres touch y = 0.
engine::Mesh CarMesh(uint32_t paint)
{
    TownPainter car;
    car.Block(paint, {0, 0.62f, 0}, {1.8f, 0.7f, 4.0f}, 0.28f)
        .Block(Glass, {0, 1.15f, -0.25f}, {1.55f, 0.62f, 2.0f}, 0.25f);
    car.Block(paint, {0, 1.45f, -0.25f}, {1.45f, 0.1f, 1.7f}, 0.05f);
    for (const float x : {-1.f, 1.f}) {
        car.Ball(0xFFF3C4, {x * 0.6f, 0.7f, 1.95f}, 0.13f, 6).Ball(Red, {x * 0.6f, 0.75f, -1.98f}, 0.1f, 6);
        for (const float z : {-1.25f, 1.25f})
            car.Paint(0x3A3D4C).Cylinder({x * 0.72f, 0.38f, z}, {x * 0.95f, 0.38f, z}, 0.38f, 10);
    }
    return car.Finish();
}

// The order of the steps matters. The street and homes lambdas hang their blocks on the Buildings
// object, so it is created before them, and the homes manager is filled only after the last corner
// has entered its homes in the map.
Town BuildTown(Object& root)
{
    Town town;
    // The ground, the buildings and the park hang under this object, which carries the navigation
    // surface; the edge walls, the roads' picture and the trees hang from the root beside it.
    Object& walkable = Object::Create("Walkable", &root);
    walkable.Add<engine::NavSurface>();
    Object& ground = Object::Create("Ground", &walkable);
    ground.SetTag("Ground");
    // The box is 1 thick and sunk by half, which puts its top at y = 0, the level on which
    // buildings and markers are placed.
    ground.Add<engine::Collider>(engine::ColliderShape::Box({2 * HalfTown + 6, 1, 2 * HalfTown + 6}, {0, -0.5f, 0}));
    town.ground = ground;
    // The ground ends a little beyond the roads, where the woods begin: a car driven on past the end of a road meets
    // a wall it cannot see instead of falling out of the world.
    for (const bool alongX : {true, false})
        for (const float side : {-1.f, 1.f}) {
            // The wall's middle is at 84 and its inner face at 83, right where the ground ends.
            // Each wall is 170 long and so reaches 85 both ways, which makes neighbours overlap at
            // the corners and leaves no gap.
            constexpr float Edge = HalfTown + 3, Height = 4, Thickness = 2;
            Object& wall = Object::Create("TownEdge", &root);
            const Vec3 size = alongX ? Vec3(2 * Edge + 2 * Thickness, Height, Thickness)
                                     : Vec3(Thickness, Height, 2 * Edge + 2 * Thickness);
            const float line = side * (Edge + Thickness / 2);
            wall.Add<engine::Collider>(
                engine::ColliderShape::Box(size, alongX ? Vec3(0, Height / 2, line) : Vec3(line, Height / 2, 0)));
        }

    // The ground, the roads and the walkways: one mesh.
    Object& roads = Object::Create("Roads", &root);
    town.roads = roads;
    {
        TownPainter paint;
        paint.Slab(GrassDark, {0, -0.06f, 0}, {600, 0.1f, 600});
        paint.Slab(Pavement, {0, -0.02f, 0}, {2 * HalfTown + 6, 0.06f, 2 * HalfTown + 6});
        for (const float line : RoadLines) {
            for (const bool alongX : {true, false}) {
                const Vec3 size = alongX ? Vec3(2 * HalfTown, 0.06f, RoadWidth) : Vec3(RoadWidth, 0.06f, 2 * HalfTown);
                // The two directions differ by 0.002 in height because their slabs overlap at
                // every crossroads, and surfaces at one height would flicker there. The stripes
                // and the crossings are set apart in the same way.
                const Vec3 centre = alongX ? Vec3(0, 0.01f, line) : Vec3(line, 0.012f, 0);
                paint.Slab(Asphalt, centre, size);
                for (float at = -HalfTown + 2; at < HalfTown - 2; at += 4) {
                    // Dashes are left out near a crossroads. One list of lines serves here for
                    // both directions, since the roads along x and along z have the same offsets.
                    const bool isCrossing =
                        std::ranges::any_of(RoadLines, [&](float other) { return std::abs(at - other) < 7; });
                    if (isCrossing)
                        continue;
                    paint.Slab(Stripe, alongX ? Vec3(at, 0.05f, line) : Vec3(line, 0.052f, at),
                               alongX ? Vec3(2, 0.02f, 0.22f) : Vec3(0.22f, 0.02f, 2));
                }
            }
            // Zebra crossings beside each crossroads.
            for (const float other : RoadLines)
                for (const float side : {-1.f, 1.f})
                    for (float stripe = -4; stripe <= 4; stripe += 1.6f) {
                        paint.Slab(White, {other + stripe, 0.055f, line + side * (RoadWidth / 2 + 1.2f) * 0},
                                   {0.8f, 0.02f, 0.1f});
                        // The middle of a crossing is 7.2 from that of the crossroads and 2.2
                        // deep, so it spans 6.1 to 8.3, beyond the junction's edge at 5. The next
                        // line paints the same crossing with the axes exchanged.
                        paint.Slab(White, {other + side * 7.2f, 0.056f, line + stripe}, {2.2f, 0.02f, 0.8f});
                        paint.Slab(White, {line + stripe, 0.057f, other + side * 7.2f}, {0.8f, 0.02f, 2.2f});
                    }
        }
        // Kerbs round every block.
        for (int bx = 0; bx < 3; ++bx)
            for (int bz = 0; bz < 3; ++bz) {
                // A block lies between two neighbouring lines, less half a road at each end: from
                // -75 and -25 come -70 and -30.
                const float x0 = RoadLines[bx] + RoadWidth / 2, x1 = RoadLines[bx + 1] - RoadWidth / 2;
                const float z0 = RoadLines[bz] + RoadWidth / 2, z1 = RoadLines[bz + 1] - RoadWidth / 2;
                const Vec3 centre((x0 + x1) / 2, 0.06f, (z0 + z1) / 2);
                // Kerb, pavement and lawn are stacked, each smaller and 0.02 higher than the one
                // beneath, so the lower one shows as a border: 0.25 of kerb, then pavement up to 3
                // from the block's edge. The middle block is the park and has grass right up to
                // its kerb.
                paint.Slab(Kerb, centre, {x1 - x0, 0.12f, z1 - z0});
                paint.Slab(bx == 1 && bz == 1 ? Grass : Pavement, centre + Vec3(0, 0.02f, 0),
                           {x1 - x0 - 0.5f, 0.12f, z1 - z0 - 0.5f});
                if (!(bx == 1 && bz == 1))
                    paint.Slab(Grass, centre + Vec3(0, 0.04f, 0),
                               {x1 - x0 - 2 * WalkwayWidth, 0.12f, z1 - z0 - 2 * WalkwayWidth});
            }
        // This mesh lies flat on the ground and need not cast shadows.
        Renderer(roads, "RoadsMesh", paint).Get<engine::MeshRenderer>()->material.castsShadows = false;
    }

    Object& buildings = Object::Create("Buildings", &walkable);
    Object& active = Object::Create("ActiveBuildings", &walkable);
    town.buildings = buildings;
    town.activeBuildings = active;

    // Each side of the park holds one row of lots facing it, and the corners hold the homes.
    struct Lot {
        // The tables below fill these by position: width, depth and height, then walls and accent.
        CityPlaceKind kind;
        std::string title;
        float width, depth, height;
        uint32_t walls, accent;
        // A plain function pointer is enough, since the emblems keep no state and receive the
        // painter to draw with.
        void (*emblem)(TownPainter&);
    };
    const auto street = [&](std::string blockName, Vec3 centre, float yaw, const std::vector<Lot>& lots) {
        BlockPainter paint;
        Object& block = Object::Create(blockName, &buildings);
        // Each lot takes its width plus a gap of 1 on both sides, and the row is centred on the
        // block. MainStreet has widths 8, 7, 9 and 7, so 39 are used; it starts at -19.5 and the
        // lots' centres fall at -14.5, -5, 5 and 15. Blocks are 40 wide, so a longer row would run
        // out over the road.
        float used = 0;
        for (const Lot& lot : lots)
            used += lot.width + 2;
        float x = -used / 2;
        for (const Lot& lot : lots) {
            const float lotX = x + lot.width / 2 + 1;
            x += lot.width + 2;
            // The depth cancels out at the front: the centre is at 12 - depth / 2, so every front
            // in the row is at 12 whatever the building's depth.
            const Vec3 local(lotX, 0, 16 - WalkwayWidth - lot.depth / 2 - 1);
            // The building is placed in the town with the same turn and shift that the street's
            // shared mesh gets at the end. If the two differed, props would stand away from their
            // shops.
            const Vec3 world = centre + Yaw(yaw) * local;
            // The building itself is a mesh of its own, so that it alone can turn see-through.
            BlockPainter shell;
            // The emblem is painted on the same shell, so it fades together with the building.
            shell.Shop(lot.width, lot.depth, lot.height, lot.walls, lot.accent, [&] { lot.emblem(shell); });
            if (lot.kind == CityPlaceKind::Bank) {
                // For a width of 9 the columns stand at -3.5, -1.9, -0.3, 1.3 and 2.9. They are
                // 3.6 tall, which is where the slab above them has its underside.
                for (float column = -lot.width / 2 + 1; column <= lot.width / 2 - 1; column += 1.6f)
                    shell.Drum(White, {column, 0, lot.depth / 2 + 1.6f}, 0.3f, 3.6f, 10);
                shell.Slab(White, {0, 3.8f, lot.depth / 2 + 1.2f}, {lot.width, 0.4f, 2.4f});
            }
            // Props go into the street's mesh, while the gas station's case also paints on the
            // shell. Both use the lot's centre as origin, so the same numbers serve for either.
            // The shell must not be finished before this is done, or the canopy would be missing.
            paint.OnLot(local, 0, [&] {
                // Props on the walkway by which the trade is known.
                const float front = lot.depth / 2 + 2.4f;
                switch (lot.kind) {
                case CityPlaceKind::CoffeeShop:
                case CityPlaceKind::Pub:
                    for (const float table : {-1.8f, 1.8f}) {
                        paint.Drum(White, {table, 0, front}, 0.45f, 0.75f, 10);
                        paint.Drum(lot.accent, {table - 0.7f, 0, front}, 0.2f, 0.45f, 8)
                            .Drum(lot.accent, {table + 0.7f, 0, front}, 0.2f, 0.45f, 8);
                        paint.Rod(White, {table, 0.75f, front}, {table, 2.1f, front}, 0.04f)
                            .Paint(lot.accent)
                            .Cone({table, 2.1f, front}, {table, 2.5f, front}, 1.1f, 0.05f, 8);
                    }
                    break;
                case CityPlaceKind::ShopCars:
                    for (const float place : {-2.6f, 2.6f})
                        paint.At({place, 0, front + 0.6f}, Yaw(90),
                                 [&] { paint.Append(*CarMesh(place < 0 ? Red : Teal)); });
                    break;
                case CityPlaceKind::Doctor:
                    paint.Block(White, {-lot.width / 2 + 1.6f, 1, front}, {2.6f, 2, 1.6f}, 0.3f)
                        .Slab(Red, {-lot.width / 2 + 1.6f, 1.2f, front + 0.82f}, {0.9f, 0.3f, 0.02f})
                        .Slab(Red, {-lot.width / 2 + 1.6f, 1.2f, front + 0.82f}, {0.3f, 0.9f, 0.02f});
                    break;
                case CityPlaceKind::School:
                    paint.Drum(Steel, {lot.width / 2 - 1, 0, front}, 0.06f, 6, 6)
                        .Slab(Blue, {lot.width / 2 - 0.4f, 5.5f, front}, {1.2f, 0.8f, 0.04f});
                    paint.Slab(Gold, {0, 0.02f, front + 1}, {lot.width - 2, 0.04f, 3});
                    break;
                case CityPlaceKind::Police:
                    paint.Block(Blue, {0, lot.height + 0.6f, 0}, {1, 0.6f, 1}, 0.2f);
                    paint.Slab(Blue, {0, 0.6f, lot.depth / 2 + 0.06f}, {lot.width - 0.4f, 0.3f, 0.04f});
                    break;
                case CityPlaceKind::Gym:
                    for (const float place : {-2.f, 2.f})
                        paint.At({place, 0.25f, front}, engine::NoRotation, [&] { Dumbbell(paint); });
                    break;
                case CityPlaceKind::Library:
                    paint.Drum(Stone, {-1.5f, 0, front}, 0.4f, 0.9f, 10).Drum(Stone, {1.5f, 0, front}, 0.4f, 0.9f, 10);
                    break;
                case CityPlaceKind::NightClub:
                    paint.Slab(Purple, {0, 0.03f, front}, {3, 0.06f, 3.4f});
                    for (const float post : {-1.5f, 1.5f})
                        paint.Drum(Gold, {post, 0, front + 1.4f}, 0.08f, 1, 6);
                    paint.Rod(Red, {-1.5f, 0.9f, front + 1.4f}, {1.5f, 0.9f, front + 1.4f}, 0.05f);
                    break;
                case CityPlaceKind::GasStation:
                    for (const float pump : {-2.f, 2.f})
                        paint.Block(Red, {pump, 0.8f, front + 1}, {0.7f, 1.6f, 0.5f}, 0.12f);
                    // The canopy is the station's own, and turns see-through with it.
                    shell.Slab(White, {0, 4.2f, front + 1}, {lot.width, 0.3f, 4})
                        .Drum(White, {-lot.width / 2 + 0.6f, 0, front + 1}, 0.15f, 4.2f, 6)
                        .Drum(White, {lot.width / 2 - 0.6f, 0, front + 1}, 0.15f, 4.2f, 6);
                    break;
                default: break;
                }
            });
            Object& body = Body(block, fmt::format("{} Building", lot.title), world, {lot.width, lot.height, lot.depth},
                                yaw, lot.kind);
            body.Add<engine::MeshRenderer>(shell.FinishForDrawing());
            MapPointer(body, lot.title, lot.height, lot.kind);
            OfferForBusiness(body, lot.kind, lot.depth);
            Overhangs(body, lot.kind, lot.width, lot.depth);
        }
        // The walkway's lamps and benches before the shops.
        for (float at = -16; at <= 16; at += 8)
            paint.OnLot({at, 0, 16 - 0.8f}, 0, [&] { Lamp(paint); });
        // The bench's back is on its -z side, so a turn of 180 seats people facing the shops. At
        // -4 and 4 the benches come midway between lamps, which stand 8 apart.
        paint.OnLot({-4, 0, 16 - 1.6f}, 180, [&] { Bench(paint); });
        paint.OnLot({4, 0, 16 - 1.6f}, 180, [&] { Bench(paint); });
        // The shared mesh was painted in the street's own space and is now moved and turned as a
        // whole. The block itself stays at the origin, as the buildings in it already have town
        // coordinates.
        Object& mesh = Renderer(block, blockName + "Mesh", paint);
        mesh.SetLocalPosition(centre);
        mesh.SetLocalRotation(Yaw(yaw));
    };

    using K = CityPlaceKind;
    // Facing the park: the lots' fronts look towards the centre.
    street("MainStreet", {0, 0, 50}, 180,
           {{K::ShopClothes, "Clothes Shop", 8, 7, 4.6f, 0xF9D2E2, Pink, Shirt},
            {K::CoffeeShop, "Coffee Shop", 7, 7, 4.2f, 0xF6E2C6, 0x8A5A3C, Cup},
            {K::Bank, "Bank", 9, 8, 7.4f, 0xE9EEF7, 0x4E7BD9, Coin},
            {K::FastFood, "Fast Food", 7, 7, 4.2f, 0xFFE9A8, Red, BurgerSign}});
    street("HealthStreet", {0, 0, -50}, 0,
           {{K::Doctor, "Doctor", 9, 8, 7.4f, 0xFFFFFF, Red, Cross},
            {K::Library, "Library", 8, 7, 5.6f, 0xDCE9F9, Blue, Book},
            {K::HairDresser, "Hair Dresser", 7, 7, 4.2f, 0xE7DDFB, Purple, Scissors},
            {K::Gym, "Gym", 8, 8, 5.0f, 0xD8F0E4, Teal, Dumbbell}});
    street("LeisureStreet", {50, 0, 0}, -90,
           {{K::ShopCars, "Car Store", 10, 8, 5.0f, 0xE4F1FB, Red, CarSign},
            {K::Pub, "Pub", 7, 7, 4.4f, 0xE9CFA8, 0x3F8F5F, Mug},
            {K::Bar, "Bar", 7, 7, 4.4f, 0xF9D7C4, Pink, Cocktail},
            {K::NightClub, "Night Club", 8, 8, 5.2f, 0xD3C6F3, Purple, DiscoBall}});
    street("CivicStreet", {-50, 0, 0}, 90,
           {{K::School, "School", 10, 8, 6.2f, 0xFCE7B4, Orange, Book},
            {K::Police, "Police", 8, 8, 6.2f, 0xDCE6F7, Blue, Star},
            {K::Cinema, "Cinema", 8, 8, 6.4f, 0xF6D2D2, Red, Star},
            {K::Government, "Government", 8, 8, 7.4f, 0xF1EFE8, Gold, Coin}});
    // The corner block is turned by 45 degrees, so that its row also looks towards the middle of
    // the town.
    street("OutskirtStreet", {-50, 0, -50}, 45,
           {{K::GasStation, "Gas Station", 9, 6, 4.0f, 0xFFF3D6, Red, CarSign},
            {K::College, "College", 9, 8, 7.4f, 0xE2ECF9, Blue, Book},
            {K::Office, "Office", 8, 8, 9.8f, 0xDDE7EE, Teal, Coin}});

    // The homes, in the three other corners round a lawn: a large house, four houses let as flats and a block of
    // flats, numbered as the city numbers its homes, so that every home a life is given stands in the town.
    struct Homes {
        // The ranges include both ends. The two stairs must split the tower's range between them
        // and the first must begin with the tower's first number, which is how its side is chosen
        // below.
        const char* block;
        Vec3 centre;
        int house;
        std::pair<int, int> flats[4];
        std::pair<int, int> tower;
        std::pair<int, int> stairs[2];
    };
    // The buildings of homes by the first number each holds.
    std::map<int, Object*> homesByNumber;
    const auto numbered = [](std::pair<int, int> range) {
        std::vector<int> numbers;
        for (int number = range.first; number <= range.second; ++number)
            numbers.push_back(number);
        return numbers;
    };
    // Runs on through all three corners, so the colours do not start over at each one.
    int shade = 1;
    const auto homes = [&](const Homes& corner) {
        BlockPainter paint;
        Object& block = Object::Create(corner.block, &buildings);
        // Three houses in one row and two in the other, back to back; the gap in the middle of the
        // second row is for the tower.
        const Vec3 places[] = {{-9, 0, 9}, {0, 0, 9}, {9, 0, 9}, {-9, 0, -9}, {9, 0, -9}};
        const float yaws[] = {0, 0, 0, 180, 180};
        const std::pair<int, int>* flats = corner.flats;
        for (int place = 0; place < 5; ++place) {
            const bool isHouse = place == 1;
            // The pointer moves on only for places that hold flats, so places 0, 2, 3 and 4 take
            // the four ranges in order. A further place would need a further range, or this would
            // read past the array.
            const std::vector<int> numbers = isHouse ? std::vector<int>{corner.house} : numbered(*flats++);
            const int own = shade++;
            const uint32_t walls = HouseWalls[own % std::size(HouseWalls)];
            const uint32_t roof = RoofColours[own % std::size(RoofColours)];
            BlockPainter shell;
            // The last argument is the count of homes: 1 for a house, 5 for the flats 1 to 5.
            shell.House(6, 6, walls, roof, isHouse ? 1 : static_cast<int>(numbers.size()));
            const std::string name = isHouse ? fmt::format("House_{}", corner.house)
                                             : fmt::format("Flats_{}_{} Building", numbers.front(), numbers.back());
            Object& body =
                Body(block, name, corner.centre + places[place] + Vec3(0, 0, yaws[place] == 0 ? 1.5f : -1.5f),
                     {6, 4.5f, 6}, yaws[place], isHouse ? K::House : K::Flats, numbers);
            body.Add<engine::MeshRenderer>(shell.FinishForDrawing());
            MapPointer(body,
                       isHouse ? fmt::format("House {}", corner.house)
                               : fmt::format("Flats {}-{}", numbers.front(), numbers.back()),
                       5.6f, isHouse ? K::House : K::Flats);
            // Comes after MapPointer on purpose: the pointer is the home's first child and the
            // markers follow it. Only house 101 counts as large and gets the number plate marker.
            HomeMarkers(body, body.Position(), isHouse && corner.house == 101);
            // Keyed by the lowest number, so 6 finds the flats 6 to 10 and 7 finds nothing.
            homesByNumber[numbers.front()] = &body;
        }
        const std::vector<int> tower = numbered(corner.tower);
        BlockPainter shell;
        shell.Flats(7, 7, 9.6f, HouseWalls[(shade + 3) % std::size(HouseWalls)]);
        Object& body = Body(block, fmt::format("Flats_{}_{} Building", tower.front(), tower.back()),
                            corner.centre + Vec3(0, 0, -9.5f), {7, 9.6f, 7}, 180, K::Flats, tower);
        body.Add<engine::MeshRenderer>(shell.FinishForDrawing());
        // Repeats the measurements of the porch roof that Flats paints, with the front at half of
        // 7.
        Overhang(body, "Porch", 2.4f, 2.675f, 7 / 2.f, 7 / 2.f + 1.4f);
        MapPointer(body, fmt::format("Flats {}-{}", tower.front(), tower.back()), 9.6f, K::Flats);
        // The block's flats are reached by two stairs, each a home of the town's homes manager, behind the one door.
        const float halfWidth = 7 / 4.f;
        for (const std::pair<int, int>& stair : corner.stairs) {
            Object& flats = Object::Create(fmt::format("Flats_{}_{}", stair.first, stair.second), &body);
            // Created before the markers, so that it is the first child here as the map pointer is
            // in the other homes, and the markers begin at the same index in both.
            Object& stairwell = Object::Create("Stairwell", &flats);
            stairwell.SetLocalPosition({stair.first == tower.front() ? -halfWidth : halfWidth, 0, 0});
            // Both stairs pass the position of the one body, so their entrance and car points
            // coincide.
            HomeMarkers(flats, body.Position(), false);
            homesByNumber[stair.first] = &flats;
        }
        Object& mesh = Renderer(block, std::string(corner.block) + "Mesh", paint);
        mesh.SetLocalPosition(corner.centre);
    };
    homes({"MapleCorner", {-50, 0, 50}, 101, {{1, 5}, {6, 10}, {11, 13}, {14, 16}}, {17, 22}, {{17, 19}, {20, 22}}});
    homes({"BirchCorner", {50, 0, 50}, 102, {{23, 25}, {26, 28}, {29, 31}, {32, 36}}, {37, 46}, {{37, 41}, {42, 46}}});
    homes({"WillowCorner",
           {50, 0, -50},
           103,
           {{47, 51}, {52, 56}, {502, 503}, {504, 505}},
           {700, 703},
           {{700, 701}, {702, 703}}});
    // Each field takes the building filed under the first number in its name. `at` throws when a
    // number is absent, so a changed range in the corners above shows at once when the town is
    // built.
    auto& houses = buildings.Add<CityHousesManager>();
    houses.houseObj_101 = homesByNumber.at(101);
    houses.houseObj_102 = homesByNumber.at(102);
    houses.houseObj_103 = homesByNumber.at(103);
    houses.houseApartmentsObj_1_5 = homesByNumber.at(1);
    houses.houseApartmentsObj_6_10 = homesByNumber.at(6);
    houses.houseApartmentsObj_11_13 = homesByNumber.at(11);
    houses.houseApartmentsObj_14_16 = homesByNumber.at(14);
    houses.houseApartmentsObj_17_19 = homesByNumber.at(17);
    houses.houseApartmentsObj_20_22 = homesByNumber.at(20);
    houses.houseApartmentsObj_23_25 = homesByNumber.at(23);
    houses.houseApartmentsObj_26_28 = homesByNumber.at(26);
    houses.houseApartmentsObj_29_31 = homesByNumber.at(29);
    houses.houseApartmentsObj_32_36 = homesByNumber.at(32);
    houses.houseApartmentsObj_37_41 = homesByNumber.at(37);
    houses.houseApartmentsObj_42_46 = homesByNumber.at(42);
    houses.houseApartmentsObj_47_51 = homesByNumber.at(47);
    houses.houseApartmentsObj_52_56 = homesByNumber.at(52);
    houses.houseApartmentsObj_502_503 = homesByNumber.at(502);
    houses.houseApartmentsObj_504_505 = homesByNumber.at(504);
    houses.houseApartmentsObj_700_701 = homesByNumber.at(700);
    houses.houseApartmentsObj_702_703 = homesByNumber.at(702);

    // The park: paths, a fountain, a pond, a playground and benches under trees.
    Object& park = Object::Create("Park", &buildings);
    {
        TownPainter paint;
        // The second path is 0.001 higher than the first because the two cross in the middle,
        // where equal heights would flicker.
        paint.Slab(Pavement, {0, 0.16f, 0}, {3, 0.04f, 38}).Slab(Pavement, {0, 0.161f, 0}, {38, 0.04f, 3});
        paint.Paint(Pavement).Cylinder({0, 0.12f, 0}, {0, 0.17f, 0}, 6, 24);
        paint.Paint(Stone).Cylinder({0, 0.1f, 0}, {0, 0.7f, 0}, 3.2f, 20);
        // The water is narrower than the stone and 0.02 higher, so it shows as a surface inside a
        // rim of 0.4.
        paint.Paint(Water).Cylinder({0, 0.1f, 0}, {0, 0.72f, 0}, 2.8f, 20);
        paint.Drum(Stone, {0, 0.7f, 0}, 0.35f, 1.5f, 10).Paint(Stone).Cylinder({0, 2.2f, 0}, {0, 2.35f, 0}, 1.1f, 14);
        paint.Paint(Water).Ellipsoid({0, 2.5f, 0}, {0.5f, 0.35f, 0.5f}, 8);
        paint.Paint(Water).Ellipsoid({11, 0.16f, -11}, {5, 0.06f, 3.6f}, 16);
        paint.Paint(0xFFFFFF).Ellipsoid({12, 0.3f, -11}, {0.35f, 0.22f, 0.25f}, 6);
        paint.Ball(Gold, {12.35f, 0.42f, -11}, 0.1f, 5);
        // The playground: a slide, swings and a sandpit.
        paint.Slab(0xF3DDA0, {-11, 0.17f, -11}, {7, 0.06f, 6});
        paint.Slab(Gold, {-11, 1, -11}, {3.2f, 0.12f, 1});
        paint.At({-11, 1, -11}, engine::Euler(0, 0, -30), [&] { paint.Slab(Gold, {0, 0, 0}, {3.4f, 0.1f, 1}); });
        for (const float x : {-9.5f, -8.f}) {
            paint.Rod(Blue, {x - 0.6f, 0, -9}, {x, 2.4f, -9}, 0.06f).Rod(Blue, {x + 0.6f, 0, -9}, {x, 2.4f, -9}, 0.06f);
        }
        paint.Rod(Blue, {-10.1f, 2.4f, -9}, {-7.4f, 2.4f, -9}, 0.06f).Slab(Red, {-8.8f, 0.6f, -9}, {0.6f, 0.08f, 0.3f});
        // Benches on the +x side are turned to -x and the others to +x, so all four look in
        // towards the path along z.
        for (const Vec3 place : {Vec3(-4, 0, 6), Vec3(4, 0, -6), Vec3(6, 0, 4), Vec3(-6, 0, -4)})
            paint.At(place, Yaw(place.x > 0 ? -90.f : 90.f), [&] { Bench(paint); });
        for (const Vec3 flower : {Vec3(-14, 0, 12), Vec3(14, 0, 12), Vec3(-4, 0, 14), Vec3(5, 0, -15)})
            for (int petal = 0; petal < 9; ++petal)
                paint.Ball(petal % 3 == 0   ? Pink
                           : petal % 3 == 1 ? Gold
                                            : 0xFFFFFF,
                           flower + Vec3((petal % 3) * 0.6f - 0.6f, 0.3f, (petal / 3) * 0.6f - 0.6f), 0.22f, 5);
        Renderer(park, "ParkMesh", paint);
        // The slide's tower is tall enough to hide the player behind it: a place of its own, which the camera sees
        // through as it does a building, and a solid that nobody walks into.
        TownPainter tower;
        tower.Block(Red, {0, 1, 0}, {1.4f, 2, 1.4f}, 0.15f);
        Object& slide = Renderer(park, "PlaygroundPlace", tower);
        slide.SetLocalPosition({-13, 0, -11});
        slide.Add<engine::Collider>(engine::ColliderShape::Box({1.4f, 2, 1.4f}, {0, 1, 0}));
        Object& fountain = Object::Create("Fountain", &park);
        fountain.SetTag("Item");
        // A square box round the round basin, as wide as its diameter of 6.4; its corners reach
        // beyond the stone.
        fountain.Add<engine::Collider>(engine::ColliderShape::Box({6.4f, 1.2f, 6.4f}, {0, 0.6f, 0}));
        Object& pond = Object::Create("Pond", &park);
        pond.SetLocalPosition({11, 0, -11});
        // A little smaller than the painted water, which measures 10 by 7.2, so the solid does not
        // stop a walker before the edge that is seen.
        pond.Add<engine::Collider>(engine::ColliderShape::Box({9, 0.5f, 6}, {0, 0.25f, 0}));
    }

    // Trees and street lamps: one mesh each, drawn once per place.
    Object& trees = Object::Create("Trees", &root);
    town.trees = trees;
    {
        std::vector<engine::MeshInstance> places;
        const auto plant = [&](Vec3 at, float scale, uint32_t tint) {
            // The turn is worked out from the position, so trees look different from one another
            // yet come out the same each time the town is built.
            places.push_back({at, Yaw(at.x * 37 + at.z * 11), Vec3(scale), engine::Color::FromHex(tint)});
        };
        for (const Vec3 at : {Vec3(-15, 0, 15), Vec3(15, 0, 15), Vec3(-15, 0, -4), Vec3(15, 0, 3), Vec3(-3, 0, -15),
                              Vec3(3, 0, 15), Vec3(16, 0, -16), Vec3(-16, 0, 4), Vec3(8, 0, 9), Vec3(-8, 0, 9)})
            plant(at, 1.1f, 0xFFFFFF);
        for (const float line : RoadLines)
            for (float at = -70; at <= 70; at += 14) {
                if (std::ranges::any_of(RoadLines, [&](float other) { return std::abs(at - other) < 9; }))
                    continue;
                for (const float side : {-1.f, 1.f}) {
                    const float offset = line + side * (RoadWidth / 2 + 1.4f);
                    // The outer side of the outermost roads is left out: 75 + 6.4 = 81.4 is over
                    // 79, while the inner side at 68.6 stays.
                    if (std::abs(offset) > HalfTown - 1)
                        continue;
                    plant({at, 0, offset}, 0.8f, (static_cast<int>(at) & 8) ? 0xFFFFFF : 0xE6F5C8);
                    plant({offset, 0, at + 7}, 0.8f, (static_cast<int>(at) & 8) ? 0xE6F5C8 : 0xFFFFFF);
                }
            }
        // A ring of woods round the town, so that it never ends in bare ground.
        for (int ring = 0; ring < 3; ++ring)
            for (float along = -HalfTown - 10; along <= HalfTown + 10; along += 9) {
                // The rows stand at 86, 94 and 102, all outside the edge walls. Each is shifted by
                // 3 more than the one before, so the trees do not line up and the gaps are
                // covered.
                const float edge = HalfTown + 6 + ring * 8;
                const float shift = ring * 3.f;
                for (const Vec3 at : {Vec3(along + shift, 0, edge), Vec3(along - shift, 0, -edge),
                                      Vec3(edge, 0, along - shift), Vec3(-edge, 0, along + shift)})
                    plant(at, 1.3f + ring * 0.2f, ring % 2 ? 0xD8EFC0 : 0xFFFFFF);
            }
        TownPainter tree;
        Tree(tree, Leaves);
        tree.Ball(LeavesLight, {0.3f, 3.9f, 0.4f}, 0.7f, 6);
        auto& renderer = Object::Create("TreeInstances", &trees).Add<engine::MeshRenderer>(tree.Finish());
        // The single tree mesh is drawn once for each entry. The list is moved out, so nothing may
        // be planted after this.
        renderer.instances = std::move(places);
    }
    // On the park's path along z, clear of the fountain, whose solid ends at 3.2.
    town.playerSpawn = {0, 0, -9};
    for (const float line : RoadLines)
        for (const float side : {-1.f, 1.f}) {
            // These points lie 6.6 from the road's middle, 1.6 past its edge and so about the
            // middle of a walkway 3 wide. The outer side of the outermost roads is left out here
            // as well.
            const float offset = line + side * (RoadWidth / 2 + 1.6f);
            if (std::abs(offset) > HalfTown - 1)
                continue;
            for (float along = -HalfTown + 4; along <= HalfTown - 4; along += 8) {
                town.walkways.push_back({along, 0, offset});
                town.walkways.push_back({offset, 0, along});
            }
        }
    // Adds points on the park's two paths at -16, -8, 8 and 16. The one at 0 is passed over,
    // because the fountain stands there.
    for (float along = -16; along <= 16; along += 8)
        if (std::abs(along) > 6)
            for (const Vec3 spot : {Vec3(along, 0, 0), Vec3(0, 0, along)})
                town.walkways.push_back(spot);
    for (const float line : RoadLines) {
        // Each rectangle is a lower and an upper corner in x and z. Roads along x and along z are
        // listed separately, so a point on a crossroads lies in two of them.
        town.roadRectangles.push_back({{-HalfTown, line - RoadWidth / 2}, {HalfTown, line + RoadWidth / 2}});
        town.roadRectangles.push_back({{line - RoadWidth / 2, -HalfTown}, {line + RoadWidth / 2, HalfTown}});
    }

    // Traffic: both directions of the inner ring and of the outer ring. Cars keep to the right.
    const auto ring = [](float half, bool clockwise) {
        // The two directions of a ring share one road on opposite sides of its line: for 25 the
        // loops run at 27.4 and 22.6, both within the road's 20 to 30. The narrower loop is
        // reversed, which gives the two lanes opposite headings; changing only the sign or only
        // the order would put cars on the wrong side.
        const float lane = half + (clockwise ? 2.4f : -2.4f);
        std::vector<Vec3> points = {{-lane, 0, -lane}, {-lane, 0, lane}, {lane, 0, lane}, {lane, 0, -lane}};
        if (!clockwise)
            std::ranges::reverse(points);
        return points;
    };
    town.lanes = {ring(25, true), ring(25, false), ring(75, true), ring(75, false)};
    return town;
}

} // namespace TOVRENNA_FILES::Scripts
