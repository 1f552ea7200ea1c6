/*
 * Checks that a home gives up its valuables only while a burglary is prepared and only to a player
 * close enough. One shared flag, isBurglaryActiveNow, decides this, so it is set before the
 * BurglaryLogic exists and put back to false afterwards. The tests then step two frames, in which
 * the logic prepares the house, and call TakeItem directly. The same rules are tried on a small
 * house made by hand and on a house prefab, and a last test looks at the burglary popup.
 */
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/burglary/burglary.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// The two items lie on either side of the two-metre reach: with the player left where he was
// created, at the origin, one is 1.5 away and the other 2.5.
struct House {
    Ref<MainCharacter> life = GivenLife(25);
    Object& player = Object::Create("PlayerMale");
    Object& sofa = Object::Create("Sofa");
    Object& near = Item("House_Item_Vase", {1.5f, 0, 0});
    Object& far = Item("House_Item_Lamp", {2.5f, 0, 0});
    BurglaryLogic* logic = nullptr;

    explicit House(bool isPrepared)
    {
        // The flag has to be set before the frames at the end run, since it decides whether the
        // house is prepared in them. The logic's player and item lists are filled before those
        // frames for the same reason.
        BurglaryLogic::isBurglaryActiveNow() = isPrepared;
        auto& house = Object::Create("House").Add<BurglaryLogic>();
        house.playerMaleObj = player;
        sofa.Add<engine::MeshRenderer>().outline = engine::Outline{.color = {1, 1, 1, 1}, .width = 0.04f};
        house.houseItemsToDisable = {sofa};
        house.houseItemsToSteal = {near, far};
        logic = &house;
        test::StepFrames(2);
    }
    // The flag is shared beyond this house, so leaving it true would prepare the homes of later
    // tests.
    ~House() { BurglaryLogic::isBurglaryActiveNow() = false; }

    static Object& Item(const char* name, Vec3 at)
    {
        Object& item = Object::Create(name);
        item.SetTag("Item");
        item.SetPosition(at);
        item.Add<engine::Collider>(engine::ColliderShape::Box(Vec3(0.4f)));
        item.Add<PickupItem>();
        // Items start out inactive, so finding one active later shows that the logic brought it
        // out.
        item.SetActive(false);
        return item;
    }
};

TEST(Burglary, APreparedHouseGivesUpWhatIsWithinTwoMetres)
{
    House house(true);
    EXPECT_TRUE(house.near.IsActive());
    EXPECT_EQ(house.sofa.Name(), "NotInUse");
    EXPECT_FALSE(house.sofa.Get<engine::MeshRenderer>()->outline);
    house.logic->TakeItem(house.far);
    EXPECT_FALSE(house.far.Get<PickupItem>()->IsPickedUp());
    house.logic->TakeItem(house.near);
    EXPECT_TRUE(house.near.Get<PickupItem>()->IsPickedUp());
}

TEST(Burglary, ATapWithNoBurglaryPreparedDoesNothing)
{
    House house(false);
    EXPECT_FALSE(house.logic->IsPrepared());
    EXPECT_EQ(house.sofa.Name(), "Sofa");
    EXPECT_TRUE(house.sofa.Get<engine::MeshRenderer>()->outline);
    // The item is made active by hand and lies within reach, so only the missing preparation can
    // be what refuses it.
    house.near.SetActive(true);
    house.logic->TakeItem(house.near);
    EXPECT_FALSE(house.near.Get<PickupItem>()->IsPickedUp());
}

// Every home is built ready for a break-in: only the flag decides whether its valuables come out and its sofa, piano
// and guitar stop answering taps.
TEST(Burglary, AHomeHoldsItsValuablesAwayUntilABreakIn)
{
    GivenLife(25);
    for (const bool isPrepared : {false, true}) {
        SCOPED_TRACE(isPrepared);
        BurglaryLogic::isBurglaryActiveNow() = isPrepared;
        Object* home = engine::Prefab::Spawn("Prefabs/Houses/House_5");
        ASSERT_TRUE(home);
        auto* burglary = home->Get<BurglaryLogic>();
        ASSERT_TRUE(burglary);
        Object& player = Object::Create("PlayerMale");
        burglary->playerMaleObj = player;
        test::StepFrames(2);

        ASSERT_EQ(burglary->houseItemsToSteal.size(), 3u);
        ASSERT_EQ(burglary->houseItemsToDisable.size(), 3u);
        for (const Handle<Object>& valuable : burglary->houseItemsToSteal) {
            EXPECT_TRUE(engine::Contains(valuable->Name(), "House_Item"));
            EXPECT_EQ(valuable->Tag(), "Item");
            EXPECT_EQ(valuable->IsActive(), isPrepared);
        }
        // Comparing with the flag checks both passes at once: the things are renamed when a
        // burglary is prepared and keep their names when it is not.
        for (const Handle<Object>& thing : burglary->houseItemsToDisable)
            EXPECT_EQ(thing->Name() == "NotInUse", isPrepared);

        Object& safe = *burglary->houseItemsToSteal.back();
        // One metre is within reach in both passes, so distance cannot explain a refusal in the
        // first.
        player.SetPosition(safe.Position() + Vec3(1, 0, 0));
        burglary->TakeItem(safe);
        EXPECT_EQ(safe.Get<PickupItem>()->IsPickedUp(), isPrepared);
        EXPECT_EQ(safe.Get<PickupItem>()->ShownText(), isPrepared ? "+50K" : "");
        home->Destroy();
        player.Destroy();
        // The old home and player are destroyed and a frame is stepped before the next pass spawns
        // its own pair.
        test::StepFrames(1);
    }
    BurglaryLogic::isBurglaryActiveNow() = false;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

TEST(Burglary, TheOfferListsNoHouseAndAsksForOne)
{
    GivenLife(25);
    UIViewService::InstantiatePopup_Burglary();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("No house is marked for a break-in yet."));
    // Nothing has been chosen at this point, so confirming asks for a house instead of going
    // ahead.
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Choose which house you want to break into."));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
