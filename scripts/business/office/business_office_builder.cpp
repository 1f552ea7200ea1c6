#include "scripts/business/office/business_office_builder.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/office_catalogue.h"
#include "scripts/business/office/office_interiors.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// The layouts' nine pieces, named as the shop plans name them, and the catalogue template that stands for each.
// The office's pieces are builder code registered under the catalogue's paths, not model files in folders of their own
// (Appliances, Furniture, Decorations), so a plan's piece is spawned from the one template that builds it for the
// editor as well: a prebuilt coffee machine is the same equipment, with the same unit and stock, as one bought and
// placed, and a saved placement names that path.
enum class Piece { Machine, Register, Display, Grill, Counter, Shelf, Flowers, Sofas1, Sofas2 };

struct Template {
    const char* planName;
    const char* path;
};

constexpr std::array<Template, 9> Templates{{
    {"BusinessItem_CoffeeMachine", "Prefabs/BusinessItems/Item_CoffeeMachine_01"},
    {"BusinessItem_CashRegister", "Prefabs/BusinessItems/Item_CashRegister_01"},
    {"BusinessItem_FoodDisplay_01", "Prefabs/BusinessItems/Item_FoodDisplayFridge_01"},
    {"BusinessItem_KitchenGrill_01", "Prefabs/BusinessItems/Item_KitchenGrill_01"},
    {"BusinessItem_TableCounter_01", OfficeCatalogue::TableCounterPath},
    {"BusinessItem_Shelve_01", "Prefabs/BusinessItems/Item_DisplayShelves_01"},
    {"BusinessItem_Flowers_01", "Prefabs/BusinessItems/Item_DecorationFlowers_01"},
    {"BusinessItem_TableAndSofas_01", "Prefabs/BusinessItems/Item_TableAndChairs_03"},
    {"BusinessItem_TableAndSofas_02", "Prefabs/BusinessItems/Item_TableAndChairs_02"},
}};

enum class Group { CoffeeShop, Restaurants, Bakery, OtherShops };

struct Run {
    Piece piece;
    int count = 1;
};
using Plan = std::vector<Run>;

using P = Piece;
const Plan CoffeeSmall{{P::Machine}, {P::Register}, {P::Display}};
const Plan Coffee2{{P::Machine}, {P::Register}, {P::Display, 2}};
const Plan Coffee4{{P::Machine}, {P::Register}, {P::Display, 4}};
const Plan Coffee9{{P::Machine}, {P::Register}, {P::Display, 9}, {P::Sofas2}};
const Plan Coffee9Twice{{P::Machine}, {P::Register}, {P::Display, 9}, {P::Sofas2, 2}};
const Plan DinerSmall{{P::Grill}, {P::Register}, {P::Display}, {P::Counter, 3}};
const Plan Diner{{P::Grill}, {P::Register}, {P::Display}, {P::Counter, 3}, {P::Flowers}, {P::Sofas1}};
const Plan Diner2{{P::Grill}, {P::Register}, {P::Display, 2}, {P::Counter, 3}, {P::Flowers}, {P::Sofas1}};
const Plan BakerySmall{{P::Shelf}, {P::Register}, {P::Shelf}, {P::Counter}};
const Plan BakeryShelves{{P::Shelf}, {P::Register}, {P::Shelf}};
const Plan Bakery2{{P::Counter}, {P::Register}, {P::Display, 2}};
const Plan Bakery4{{P::Counter}, {P::Register}, {P::Display, 4}};
const Plan Bakery9{{P::Counter}, {P::Register}, {P::Display, 9}, {P::Sofas2}};
const Plan Bakery9Twice{{P::Counter}, {P::Register}, {P::Display, 9}, {P::Sofas2, 2}};
const Plan ShopSmall{{P::Shelf}, {P::Register}, {P::Shelf}};
const Plan ShopTill{{P::Register}, {P::Shelf, 2}};
const Plan Shop2{{P::Counter}, {P::Register}, {P::Shelf, 2}};
const Plan Shop4{{P::Counter}, {P::Register}, {P::Shelf, 4}};

// Rows are the shop interiors 1 to 7, columns the groups of kinds.
const std::array<std::array<const Plan*, 4>, 7> Plans{{
    {&CoffeeSmall, &DinerSmall, &BakerySmall, &ShopSmall},
    {&Coffee2, &Diner, &BakeryShelves, &ShopTill},
    {&Coffee2, &Diner, &Bakery2, &Shop2},
    {&Coffee2, &Diner, &Bakery2, &Shop2},
    {&Coffee4, &Diner, &Bakery4, &Shop4},
    {&Coffee9, &Diner2, &Bakery9, &Shop4},
    {&Coffee9Twice, &Diner, &Bakery9Twice, &Shop4},
}};

std::optional<Group> GroupOf(BusinessType type)
{
    switch (type) {
    case BusinessType::CoffeeShop: return Group::CoffeeShop;
    case BusinessType::FastFoodRestaurant:
    case BusinessType::Restaurant: return Group::Restaurants;
    case BusinessType::Bakery: return Group::Bakery;
    case BusinessType::GiftShop:
    case BusinessType::LiquorStore:
    case BusinessType::JewelryStore:
    case BusinessType::Supermarket: return Group::OtherShops;
    default: return std::nullopt;
    }
}

struct Spot {
    float x, z, yaw;
};

// Where the n-th piece of a kind stands in a room of that floor. The serving line runs along the back wall with the
// staff behind it; further displays and shelves line the side walls facing in, the seats keep the middle, and every
// walking point stays clear of the other footprints.
class Room {
public:
    Room(engine::Vec2 floor, Group group, bool hasShelvesAtBack)
        : width(floor.x), depth(floor.y), group(group), hasShelvesAtBack(hasShelvesAtBack)
    {}

    Spot Place(Piece piece, int n) const
    {
        switch (piece) {
        case Piece::Machine: return Back(-1.2f);
        case Piece::Register: return Back(0);
        case Piece::Grill: return Back(-1.45f);
        case Piece::Display:
            if (n == 0)
                return Back(1.35f);
            // A restaurant's counters take the left wall.
            return group == Group::Restaurants ? Side(2 * (n - 1) + 1) : Side(n - 1);
        case Piece::Counter:
            if (group == Group::Restaurants)
                return Side(2 * n);
            return hasShelvesAtBack ? Side(0) : Back(-1.2f);
        case Piece::Shelf:
            if (group == Group::Bakery)
                return Back(n == 0 ? -1.6f : 1.6f);
            return Side(n);
        case Piece::Flowers: return {width / 2 - 0.8f, 1.7f, 0};
        case Piece::Sofas1: return {0.5f, depth * 0.45f, 0};
        case Piece::Sofas2: return {0, depth * 0.45f + (sofas2 == 1 ? 0 : -1.15f + 2.3f * n), 0};
        }
        return {0, depth / 2, 0};
    }

    int sofas2 = 1;

private:
    Spot Back(float x) const { return {x, depth - 1.45f, 180}; }

    // Even slots on the left wall, odd ones on the right, from the back towards the door.
    Spot Side(int slot) const
    {
        const float side = slot % 2 == 0 ? -1.f : 1.f;
        return {side * (width / 2 - 1.25f), depth - 3.0f - 1.5f * static_cast<float>(slot / 2), -90 * side};
    }

    float width, depth;
    Group group;
    bool hasShelvesAtBack;
};

} // namespace

std::vector<Ref<SavedItemModel>>
PrebuiltOfficesItemSpawnerHelper::GetAllItems(BusinessOfficeInteriorType businessOfficeInteriorType,
                                              BusinessType businessType) const
{
    const int shop = static_cast<int>(businessOfficeInteriorType) -
                     static_cast<int>(BusinessOfficeInteriorType::Interior_RetailShop_1);
    const auto group = GroupOf(businessType);
    const auto floor = OfficeInteriors::FloorSize(businessOfficeInteriorType);
    if (shop < 0 || shop >= static_cast<int>(Plans.size()) || !group || !floor)
        return {};
    const Plan& plan = *Plans[shop][static_cast<size_t>(*group)];
    const auto counts = [&](Piece piece) {
        int count = 0;
        for (const Run& run : plan)
            count += run.piece == piece ? run.count : 0;
        return count;
    };
    Room room(*floor, *group, *group == Group::Bakery && counts(Piece::Shelf) > 0);
    room.sofas2 = counts(Piece::Sofas2);
    std::array<int, Templates.size()> placed{};
    std::vector<Ref<SavedItemModel>> items;
    for (const Run& run : plan)
        for (int copy = 0; copy < run.count; ++copy) {
            int& n = placed[static_cast<size_t>(run.piece)];
            const Spot spot = room.Place(run.piece, n++);
            auto item = New<SavedItemModel>();
            item->SetItemName(Templates[static_cast<size_t>(run.piece)].path);
            item->SetPosition({spot.x, 0, spot.z});
            item->SetRotation(engine::Euler(0, spot.yaw, 0));
            items.push_back(std::move(item));
        }
    return items;
}

namespace {

// A piece of the layout. One for a counter top gets a table counter under it and stands on it: `at` is the floor under
// it, or, with `onCounter`, the point on the counter where it stood before. The engine layer: a layout's piece is the
// editor's own template (see Templates), and the editor's coffee machine and till are counter-top pieces made to stand
// on a counter, so each is given the counter it stands on, which the layout does not list; without it the piece would
// stand off any counter, where the editor never puts one.
Object* SpawnOnCounter(const std::string& path, Vec3 at, engine::Quat turn, Object& businessObjectsHolder,
                       bool onCounter = false)
{
    Object* object = engine::Prefab::Spawn(path, &businessObjectsHolder);
    if (!object)
        return nullptr;
    object->SetPosition(at);
    object->SetRotation(turn);
    const auto* piece = object->Get<BusinessItem>();
    if (piece && piece->itemPlaceYPosType == ItemPlaceYPosType::TableTop) {
        const float floor = onCounter ? at.y - OfficeCatalogue::CounterTop : at.y;
        if (Object* counter = engine::Prefab::Spawn(OfficeCatalogue::TableCounterPath, &businessObjectsHolder)) {
            counter->SetPosition({at.x, floor, at.z});
            counter->SetRotation(turn);
        }
        object->SetPosition({at.x, floor + OfficeCatalogue::CounterTop, at.z});
    }
    return object;
}

} // namespace

BusinessOfficeBuilder* BusinessOfficeBuilder::Instance()
{
    return engine::World::Find<BusinessOfficeBuilder>();
}

// The layout's points are the interior's own; the holder stands on the interior's origin, so they are taken through
// it into the world. A counter-top piece is lifted to the top of the counter built under it, 0.95 above the floor,
// where the editor also puts such a piece down: at a height of 1 it hung 5 cm over its counter, a plainly wrong
// picture mended.
void BusinessOfficeBuilder::ExecutePrebuildOffice(PlacedObjects& savedObjects, Object& businessObjectsHolder)
{
    BusinessDataService businessDataService;
    savedObjects.clear();
    BusinessActiveInteractions::ClearAvailableEmployeeObjs();
    BusinessActiveInteractions::ClearAvailableProductObjs();
    BusinessActiveInteractions::ClearAvailableSeatsObjs();
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    const auto building = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData();
    if (!business || !building)
        return;
    const auto layout = PrebuiltOfficesItemSpawnerHelper{}.GetAllItems(building->BusinessOfficeInteriorType(),
                                                                       business->BusinessCategory());
    for (const auto& record : layout) {
        if (!engine::Prefab::Exists(record->itemName()))
            continue;
        const Vec3 at = businessObjectsHolder.ToWorld(record->position());
        const engine::Quat turn = businessObjectsHolder.Rotation() * record->rotation();
        Object* object = SpawnOnCounter(record->itemName(), at, turn, businessObjectsHolder);
        if (!object)
            continue;
        const std::string id = engine::NewGuid();
        object->SetName(record->itemName() + "_ID:" + id);
        object->SetTag("Item");
        savedObjects.emplace_back(*object);
        auto placement = New<SavedItemModel>();
        placement->SetItemName(object->Name());
        placement->SetItemID(id);
        placement->SetIsStatic(false);
        placement->SetPosition(object->Position());
        placement->SetRotation(object->Rotation());
        placement->SetScale(object->LocalScale());
        building->AddToPlacedItemsInOffice(placement);
        CharacterService().SaveMainCharacterDataToFile();
    }
    if (auto* surface = businessObjectsHolder.GetInParents<engine::NavSurface>())
        surface->Invalidate();
}

Object* BusinessOfficeBuilder::RestorePrebuiltPiece(const SavedItemModel& placement, Object& businessObjectsHolder)
{
    const std::string& name = placement.itemName();
    const std::string suffix = "_ID:" + placement.itemID();
    if (placement.isStatic() || placement.itemID().empty() || !name.ends_with(suffix))
        return nullptr;
    const std::string_view objectName = std::string_view(name).substr(0, name.size() - suffix.size());
    // A piece is named by its template's path; lives saved before were named by the template's last part alone.
    const auto found = std::ranges::find_if(Templates, [&](const Template& piece) {
        const std::string_view path = piece.path;
        return path == objectName || path.substr(path.rfind('/') + 1) == objectName;
    });
    if (found == Templates.end())
        return nullptr;
    Object* object =
        SpawnOnCounter(found->path, placement.position(), placement.rotation(), businessObjectsHolder, true);
    if (!object)
        return nullptr;
    object->SetName(name);
    object->SetTag("Item");
    return object;
}

} // namespace TOVRENNA_FILES::Scripts
