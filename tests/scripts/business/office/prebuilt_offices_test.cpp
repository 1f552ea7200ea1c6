/*
 * Checks the ready-made furniture layouts at three levels: the plan lists by themselves, the
 * geometry of the pieces built from them, and the records that outlive a restart. The plan checks
 * need no scene, while the rest run in the office fixture. The builder takes the interior and the
 * kind of shop from the current building and business, so these are set before
 * ExecutePrebuildOffice is called. That call makes the pieces under a holder, fills the list
 * passed to it and appends records to the building, and the tests compare those results with each
 * other and with the layout.
 */
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "scripts/business/office/business_office_builder.h"
#include "scripts/business/office/office_catalogue.h"
#include "scripts/business/office/office_interiors.h"
#include "scripts/character/character_service.h"
#include "tests/scripts/business/office/office_fixture.h"

#include <cmath>
#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using InteriorType = BusinessOfficeInteriorType;

// Cuts each name down to what follows its last slash, so "a/b/Item_X" gives "Item_X". A name
// without a slash stays whole: rfind then returns npos, and adding 1 wraps it to 0.
std::vector<std::string> Names(const std::vector<Ref<SavedItemModel>>& items)
{
    std::vector<std::string> names;
    for (const auto& item : items)
        names.push_back(item->itemName().substr(item->itemName().rfind('/') + 1));
    return names;
}

TEST(PrebuiltLayouts, FollowTheShopPlansAndLeaveOfficesAndOtherKindsBare)
{
    const PrebuiltOfficesItemSpawnerHelper helper;
    const std::string till = "Item_CashRegister_01", shelf = "Item_DisplayShelves_01",
                      sofas2 = "Item_TableAndChairs_02";
    // The vectors are compared element by element, so the order of the plan counts as well as its
    // content.
    EXPECT_EQ(Names(helper.GetAllItems(InteriorType::Interior_RetailShop_2, BusinessType::GiftShop)),
              (std::vector{till, shelf, shelf}));
    const auto large = Names(helper.GetAllItems(InteriorType::Interior_RetailShop_7, BusinessType::CoffeeShop));
    // Stops the test here on a shorter list, since the next lines index entries 11 and 12
    // directly.
    ASSERT_EQ(large.size(), 13u);
    EXPECT_EQ(large[11], sofas2);
    EXPECT_EQ(large[12], sofas2);
    EXPECT_EQ(std::ranges::count(large, "Item_FoodDisplayFridge_01"), 9);

    // The zero rows are an office interior, kinds without a shop plan, and two numbers outside the
    // shop interiors, which run up to 13 in the loop further down. Those numbers must give an
    // empty list too.
    const struct {
        InteriorType interior;
        BusinessType type;
        size_t count;
    } cases[] = {
        {InteriorType::Interior_Office_3, BusinessType::CoffeeShop, 0},
        {InteriorType::Interior_RetailShop_1, BusinessType::SoftwareCompany, 0},
        {InteriorType::Interior_RetailShop_1, BusinessType::Any, 0},
        {static_cast<InteriorType>(14), BusinessType::Bakery, 0},
        {static_cast<InteriorType>(-1), BusinessType::Bakery, 0},
        {InteriorType::Interior_RetailShop_1, BusinessType::Restaurant, 6},
        {InteriorType::Interior_RetailShop_6, BusinessType::FastFoodRestaurant, 9},
        {InteriorType::Interior_RetailShop_1, BusinessType::Bakery, 4},
        {InteriorType::Interior_RetailShop_7, BusinessType::Bakery, 13},
        {InteriorType::Interior_RetailShop_5, BusinessType::Supermarket, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(helper.GetAllItems(c.interior, c.type).size(), c.count)
            << engine::NameOf(c.interior) << " " << engine::NameOf(c.type);
    // Plan records lie on the floor and carry no ID. The ID belongs to a placed piece, and a
    // counter-top piece gets its height when it is built.
    for (const auto& item : helper.GetAllItems(InteriorType::Interior_RetailShop_4, BusinessType::JewelryStore)) {
        EXPECT_EQ(item->position().y, 0);
        EXPECT_TRUE(item->itemID().empty());
    }
}

// A footprint on the floor, from the piece's box; the layouts turn pieces by right angles only.
struct Box {
    // The y of these vectors is the world's z, as the box is seen from above.
    Vec2 low, high;
    // The comparisons are strict, so a point exactly on an edge counts as outside.
    bool Holds(Vec2 p) const { return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y; }
};

// Takes the collider's centre into world space but only swaps its width and depth for a turned
// piece. A 2 by 1 box turned by a right angle gets half extents of 0.5 and 1. A piece at any other
// angle would get a wrong footprint. The object must have a collider.
Box BoxOf(const Object& object)
{
    const auto& shape = object.Get<engine::Collider>()->Shape();
    const Vec3 centre = object.ToWorld(shape.centre);
    // With right angles only, the forward x is near 0 or near 1 in size, so 0.5 parts the two
    // cases whatever the rounding.
    const bool turned = std::abs(object.Forward().x) > 0.5f;
    const Vec2 half = turned ? Vec2(shape.size.z, shape.size.x) / 2.f : Vec2(shape.size.x, shape.size.z) / 2.f;
    return {Vec2(centre.x, centre.z) - half, Vec2(centre.x, centre.z) + half};
}

// Boxes overlap only if their ranges cross on both axes.
bool Overlap(const Box& a, const Box& b)
{
    // Pieces may stand flush. If one ends at x 1.005 and the next begins at 1.0, the test is 1.0 <
    // 0.995, which fails, so they do not count as overlapping.
    constexpr float Touch = 0.01f;
    return a.low.x < b.high.x - Touch && b.low.x < a.high.x - Touch && a.low.y < b.high.y - Touch &&
           b.low.y < a.high.y - Touch;
}

class PrebuiltOffice : public OfficeScene_ {};

// Every shop interior with every kind that has a plan: the pieces stand inside the walls without overlapping, a
// counter-top appliance stands on a counter of its own, and the points where staff and customers stand are free.
TEST_F(PrebuiltOffice, EveryLayoutFitsItsRoomWithRoomToWalkAndServe)
{
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    Object& host = Object::Create("Host");
    auto& builder = host.Add<BusinessOfficeBuilder>();
    const BusinessType kinds[] = {BusinessType::CoffeeShop, BusinessType::Restaurant, BusinessType::Bakery,
                                  BusinessType::GiftShop};
    // Seven interiors with four kinds make 28 rooms, all built by the same builder.
    for (int shop = 7; shop <= 13; ++shop)
        for (const BusinessType kind : kinds) {
            const auto interior = static_cast<InteriorType>(shop);
            const Vec2 floor = *OfficeInteriors::FloorSize(interior);
            building->SetBusinessOfficeInteriorType(interior);
            business->SetBusinessCategory(kind);
            // A fresh holder for each room, so its children are the pieces of this layout alone.
            Object& holder = Object::Create("Holder", &host);
            PlacedObjects saved;
            builder.ExecutePrebuildOffice(saved, holder);
            const std::string where = std::string(engine::NameOf(interior)) + " " + std::string(engine::NameOf(kind));
            // The saved list matches the plan one for one. Counters added under appliances are
            // children of the holder but are not counted here.
            ASSERT_EQ(saved.size(), PrebuiltOfficesItemSpawnerHelper{}.GetAllItems(interior, kind).size()) << where;

            // Everything that does not stand on a counter, the added counters included.
            // Counter-top pieces are left out because they would overlap the counter below them.
            std::vector<std::pair<Object*, Box>> floorPieces;
            for (Object* child : holder.Children())
                if (child->Get<BusinessItem>()->itemPlaceYPosType != ItemPlaceYPosType::TableTop)
                    floorPieces.emplace_back(child, BoxOf(*child));
            for (size_t a = 0; a < floorPieces.size(); ++a) {
                const Box& box = floorPieces[a].second;
                // The room is centred on x and runs from 0 at the door to floor.y at the back. The
                // first 1.0 of depth stays clear of furniture.
                EXPECT_TRUE(box.low.x >= -floor.x / 2 && box.high.x <= floor.x / 2 && box.low.y >= 1.0f &&
                            box.high.y <= floor.y)
                    << where << ": " << floorPieces[a].first->Name() << " crosses a wall or the door's mat";
                // Starting at a + 1 compares each pair once and never a piece with itself.
                for (size_t b = a + 1; b < floorPieces.size(); ++b)
                    EXPECT_FALSE(Overlap(box, floorPieces[b].second))
                        << where << ": " << floorPieces[a].first->Name() << " and " << floorPieces[b].first->Name();
            }
            for (Object* child : holder.Children()) {
                if (child->Get<BusinessItem>()->itemPlaceYPosType == ItemPlaceYPosType::TableTop) {
                    EXPECT_NEAR(child->Position().y, OfficeCatalogue::CounterTop, 1e-4f) << where;
                    const Vec2 centre(child->Position().x, child->Position().z);
                    EXPECT_TRUE(std::ranges::any_of(floorPieces,
                                                    [&](const auto& piece) {
                                                        return engine::Contains(piece.first->Name(), "TableCounter") &&
                                                               piece.second.Holds(centre);
                                                    }))
                        << where << ": " << child->Name() << " has no counter under it";
                }
                // A piece without such a point is passed over.
                for (const char* role : {"EmployeePos", "PositionForCustomer"})
                    if (Object* point = child->FindDescendant(role)) {
                        const Vec2 p(point->Position().x, point->Position().z);
                        // People need some distance from the walls but, unlike furniture, may
                        // stand near the door. In a room 6 wide, x must stay within 2.75 of the
                        // middle.
                        EXPECT_TRUE(std::abs(p.x) < floor.x / 2 - 0.25f && p.y > 0.3f && p.y < floor.y - 0.25f)
                            << where << ": " << child->Name() << "'s " << role << " is in a wall";
                        // The piece's own box is among these, so a point inside the very piece it
                        // belongs to fails as well.
                        for (const auto& [other, box] : floorPieces)
                            EXPECT_FALSE(box.Holds(p))
                                << where << ": " << child->Name() << "'s " << role << " is inside " << other->Name();
                    }
            }
            holder.Destroy();
            test::StepFrames();
        }
    host.Destroy();
}

// The builder in the office on show: one named, listed and recorded piece per layout record, and a second run appends a
// second set.
TEST_F(PrebuiltOffice, FurnishesTheShopOnShowAndRecordsEveryPiece)
{
    BusinessDataService businessDataService;
    // The instances below are fetched once the office has been entered.
    Enter();
    auto* editor = GridPlacerManager::Instance();
    auto* builder = BusinessOfficeBuilder::Instance();
    ASSERT_TRUE(editor && builder && editor->businessObjectsHolder);
    const auto building = businessDataService.GetCurrentAccessingBusiness_BuildingOfficeData();
    const auto layout = PrebuiltOfficesItemSpawnerHelper{}.GetAllItems(
        building->BusinessOfficeInteriorType(),
        businessDataService.GetCurrentAccessingBusinessData()->BusinessCategory());
    builder->ExecutePrebuildOffice(editor->SavedItemObjectsOnScene, *editor->businessObjectsHolder);
    const auto& placed = building->PlacedItemsInOffice();
    ASSERT_EQ(layout.size(), 4u);
    ASSERT_EQ(placed.size(), 4u) << "a coffee shop in the second shop interior: machine, till and two fridges";
    ASSERT_EQ(editor->SavedItemObjectsOnScene.size(), 4u);
    EXPECT_EQ(editor->businessObjectsHolder->Children().size(), 6u) << "and a counter under each of machine and till";
    // Layout, records and scene list share one order, so index n is the same piece in all three.
    for (size_t n = 0; n < placed.size(); ++n) {
        const Object& object = *editor->SavedItemObjectsOnScene[n];
        EXPECT_EQ(object.Tag(), "Item");
        EXPECT_EQ(placed[n]->itemName(), object.Name());
        EXPECT_EQ(object.Name(), layout[n]->itemName() + "_ID:" + placed[n]->itemID());
        EXPECT_FALSE(placed[n]->isStatic());
        EXPECT_NEAR(glm::distance(placed[n]->position(), object.Position()), 0, 1e-4f);
    }
    // The building's records grow from 4 to 8, while the list passed in is emptied and refilled
    // with the new 4.
    builder->ExecutePrebuildOffice(editor->SavedItemObjectsOnScene, *editor->businessObjectsHolder);
    EXPECT_EQ(building->PlacedItemsInOffice().size(), 8u);
    EXPECT_EQ(editor->SavedItemObjectsOnScene.size(), 4u);

    businessDataService.SetCurrentAccessingBusinessData(nullptr);
    // The list goes in with entries, so finding it empty afterwards shows that the call cleared
    // it.
    editor->SavedItemObjectsOnScene.emplace_back(*editor->businessObjectsHolder);
    builder->ExecutePrebuildOffice(editor->SavedItemObjectsOnScene, *editor->businessObjectsHolder);
    EXPECT_TRUE(editor->SavedItemObjectsOnScene.empty())
        << "without a company in play the list is emptied all the same";
    EXPECT_EQ(building->PlacedItemsInOffice().size(), 8u);
}

// A shop furnished in one step is the same shop after a restart: every recorded piece stands where it stood, named
// as before, and each counter-top piece is back on a counter of its own.
TEST_F(PrebuiltOffice, ComesBackWholeOnALaterVisit)
{
    BusinessDataService businessDataService;
    Enter();
    auto* editor = GridPlacerManager::Instance();
    BusinessOfficeBuilder::Instance()->ExecutePrebuildOffice(editor->SavedItemObjectsOnScene,
                                                             *editor->businessObjectsHolder);
    // The named pieces by name, and the counters under them.
    std::map<std::string, Vec3> before;
    std::vector<Vec3> counters;
    // Only pieces from the layout have an ID in their name, which tells them from the counters.
    const auto isNamed = [](const Object& child) { return engine::Contains(child.Name(), "_ID:"); };
    for (Object* child : editor->businessObjectsHolder->Children())
        if (isNamed(*child))
            before.emplace(child->Name(), child->Position());
        else
            counters.push_back(child->Position());
    // The map drops a repeated name, so a count of 4 also shows that the names are unique.
    ASSERT_EQ(before.size(), 4u);
    ASSERT_EQ(counters.size(), 2u);
    engine::World::LoadScene(SharedConstants::SceneNames::ViewMainScene);
    test::StepSeconds(1);
    test::Restart();
    StartGame();
    test::StepSeconds(4.2f);
    // The company is fetched again from the service after the restart, and it and its office are
    // made current before entering.
    const auto company = businessDataService.PlayerBusinesses().front();
    businessDataService.SetCurrentAccessingBusinessData(company);
    businessDataService.SetCurrentAccessingBusiness_BuildingOfficeData(company->Offices().front());
    Enter();
    test::StepSeconds(1);

    // The editor is fetched anew, as the earlier pointer dates from before the restart.
    editor = GridPlacerManager::Instance();
    ASSERT_FALSE(editor->isPrebuiltOffice) << "a later visit loads the saved placements";
    EXPECT_EQ(editor->SavedItemObjectsOnScene.size(), 4u);
    std::vector<Vec3> afterCounters;
    for (Object* child : editor->businessObjectsHolder->Children()) {
        if (!isNamed(*child)) {
            afterCounters.push_back(child->Position());
            continue;
        }
        // Must come before the lookup by name below, which would insert a zero position for an
        // unknown name.
        ASSERT_TRUE(before.contains(child->Name())) << child->Name();
        EXPECT_EQ(child->Tag(), "Item");
        EXPECT_NEAR(glm::distance(before[child->Name()], child->Position()), 0, 1e-3f) << child->Name();
    }
    ASSERT_EQ(afterCounters.size(), counters.size()) << "machine and till each stand on a counter again";
    // Counters have no ID to match by, so each is looked for by position, in any order.
    for (const Vec3 at : counters)
        EXPECT_TRUE(std::ranges::any_of(afterCounters, [&](Vec3 other) { return glm::distance(at, other) < 1e-3f; }));
    EXPECT_EQ(company->Offices().front()->PlacedItemsInOffice().size(), 4u) << "and nothing is recorded twice";
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
