#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_tutorial.h"
#include "scripts/business/office/equipment_interaction_popup.h"
#include "scripts/business/office/office_catalogue.h"
#include "scripts/business/office/office_interiors.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/office/world_position_button.h"
#include "scripts/business/screens/business_details_actions.h"
#include "scripts/character/character_service.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/movement/city_touches.h"
#include "scripts/city_scene/movement/pan_touch_camera.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_quest_info_panel.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/main_screen/game_manager.h"
#include "tests/scripts/business/office/office_fixture.h"

#include <fmt/core.h>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

class OfficeEditor : public OfficeScene_ {
protected:
    // Takes a bought piece up in edit mode and lets the view settle on it.
    Object& TakeUp(const Ref<BusinessItemData>& item)
    {
        GridPlacerManager::Instance()->AllowMoveItemsAround();
        CubePlacer::Instance()->AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
        CloseDialogs();
        Object& piece = *CubePlacer::Instance()->GridItemInUse->ItemObj;
        test::StepFrames(30);
        return piece;
    }

    // Where a point of the room stands on the floor's touch pad.
    static std::optional<engine::Vec2> OnPad(Vec3 world)
    {
        const auto* camera = engine::World::FindByTag("MainCamera")->Get<engine::Camera>();
        const engine::ScreenRect rect = CityTouches::Instance()->PadRect();
        const auto seen = camera->WorldToPicture(world, rect.width / rect.height);
        if (!seen)
            return std::nullopt;
        return engine::Vec2(rect.x + seen->x * rect.width, rect.y + seen->y * rect.height);
    }
};

TEST_F(OfficeEditor, PiecesStandWhereTheyArePutAndComeBackOnTheNextVisit)
{
    Enter();
    ASSERT_NE(BusinessOfficeManager::Instance(), nullptr);
    const auto counter = Buy("Table_01");
    const auto till = Buy("CashRegister_01");
    const auto sign = Buy("SignOutdoor_01");
    Place(counter, {-1.9f, 0, 8.4f});
    Object* register_ = Place(till, {-1.9f, 1, 8.4f});
    Object* board = Place(sign, {1.7f, 0, 1.5f}, 200);
    CloseDialogs();
    test::StepFrames(2);
    EXPECT_TRUE(till->IsItemPlaced());
    EXPECT_TRUE(sign->IsItemPlaced());
    EXPECT_EQ(register_->FindDescendant("Cube"), nullptr) << "a piece put down keeps no plate";
    EXPECT_EQ(board->FindDescendant("Cube"), nullptr);
    EXPECT_NEAR(register_->Position().y, 0.95f, 1e-4f) << "a till stands on the counter's top";
    const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    EXPECT_EQ(office->PlacedItemsInOffice().size(), 3u);
    const Vec3 where = register_->Position();
    const Vec3 footprint = register_->Get<engine::Collider>()->Shape().size;

    engine::World::LoadScene(SharedConstants::SceneNames::ViewMainScene);
    test::StepSeconds(1);
    Enter();
    test::StepSeconds(1);
    CubePlacer& placer = *CubePlacer::Instance();
    Object* again = placer.FindItemFromSavedObjects(till);
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(glm::distance(again->Position(), where), 0, 1e-3f);
    EXPECT_EQ(again->Tag(), "Item");
    const Vec3 loaded = again->Get<engine::Collider>()->Shape().size;
    // Narrowed once as it was added, and once, afresh, as it was laid out again: the same box on each visit.
    EXPECT_NEAR(loaded.x, footprint.x, 1e-5f);
    EXPECT_NEAR(loaded.y, footprint.y, 1e-5f);
    EXPECT_NEAR(loaded.z, footprint.z, 1e-5f);
}

// A piece whose record is found only by its identity (a furnished shop's record names the piece with it) is saved as
// placed again and shows its contents, though it is paired with no further business unit.
TEST_F(OfficeEditor, APieceSavedOverItsOwnRecordCountsAsPlacedAgain)
{
    Enter();
    const auto sign = Buy("SignOutdoor_01");
    Object* board = Place(sign, {1.7f, 0, 1.5f});
    CloseDialogs();
    test::StepFrames(2);
    const auto office = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    ASSERT_EQ(office->PlacedItemsInOffice().size(), 1u);
    office->PlacedItemsInOffice()[0]->SetItemName(board->Name());
    sign->SetIsItemPlaced(false);
    const size_t units = office->BusinessUnits().size();

    CubePlacer& placer = *CubePlacer::Instance();
    GridItem item;
    placer.UpdateGridItemData(item, *board);
    ASSERT_TRUE(item.ItemID.empty());
    placer.SaveItem(item);
    EXPECT_TRUE(sign->IsItemPlaced());
    EXPECT_EQ(office->PlacedItemsInOffice().size(), 1u);
    EXPECT_EQ(office->BusinessUnits().size(), units);
}

// A piece's box narrows by 0.03 across and in depth once, as it comes into the room; taking it up again leaves it.
TEST_F(OfficeEditor, APiecesBoxNarrowsOnceWhenItComesIntoTheRoom)
{
    Enter();
    const auto table = Buy("Table_01");
    Object* fresh = engine::Prefab::Spawn(OfficeCatalogue::PathOf(table->PrefabName()));
    ASSERT_NE(fresh, nullptr);
    const Vec3 footprint = fresh->Get<engine::Collider>()->Shape().size;
    fresh->Destroy();
    Object* piece = Place(table, {0, 0, 4.5f});
    ASSERT_NE(piece, nullptr);
    CloseDialogs();
    for (int taken = 0; taken < 3; ++taken) {
        const Vec3 size = piece->Get<engine::Collider>()->Shape().size;
        EXPECT_NEAR(size.x, footprint.x - 0.03f, 1e-5f) << taken;
        EXPECT_NEAR(size.y, footprint.y, 1e-5f) << taken;
        EXPECT_NEAR(size.z, footprint.z - 0.03f, 1e-5f) << taken;
        CubePlacer::Instance()->EditItem(*piece);
        CloseDialogs();
    }
}

// Every piece of the catalogue carries on its object what its entry says of it: its title, kind, category, where it
// stands, whether something goes on top and how its staff work at it.
TEST(OfficeCataloguePieces, CarryWhatTheirEntrySays)
{
    int pieces = 0;
    using enum BusinessItemCategoryType;
    for (const auto category : {Appliance, Furniture, Decorations, Workstation})
        for (const auto& entry : LoadJsonService().LoadJSON_BusinessItems(category)) {
            const auto item = BusinessDataService().ParseJsonToBusinessItemData(entry);
            Object* object = engine::Prefab::Spawn(OfficeCatalogue::PathOf(item->PrefabName()));
            ASSERT_NE(object, nullptr) << entry.uid;
            const auto* piece = object->Get<BusinessItem>();
            ASSERT_NE(piece, nullptr) << entry.uid;
            EXPECT_EQ(piece->UID, entry.uid);
            EXPECT_EQ(piece->title, item->Title()) << entry.uid;
            EXPECT_EQ(piece->businessType, BusinessType::Any) << entry.uid;
            EXPECT_EQ(piece->businessItemCategoryType, category) << entry.uid;
            EXPECT_EQ(piece->businessItemType, item->ItemType()) << entry.uid;
            EXPECT_EQ(piece->itemPlaceYPosType, item->ItemPlaceYPosCategory()) << entry.uid;
            EXPECT_EQ(piece->canSomethingBePlacedOnTopOfIt, item->CanSomethingBePlacedOnTopOfIt()) << entry.uid;
            EXPECT_EQ(piece->itemEmployeePosType, item->ItemEmployeePosCategory()) << entry.uid;
            object->Destroy();
            ++pieces;
        }
    EXPECT_EQ(pieces, 53);
}

// A plate keeps 0.33 up to a side of 0.33, and beyond it grows to the first (0.02 + 0.2 k) x 0.33 that covers it.
TEST(OfficePlates, GrowInStepsUntilTheyCoverTheFootprint)
{
    const struct {
        float side, plate;
    } cases[] = {{0.2f, 0.33f}, {0.33f, 0.33f}, {0.5f, 0.5346f}, {1, 1.0626f}, {1.0626f, 1.0626f}};
    for (const auto& [side, plate] : cases) {
        Object& cube = Object::Create("Cube");
        CubePlacer::AddCubeScaleToFitGridPlacement(cube, side, 0.1f);
        EXPECT_NEAR(cube.LocalScale().x, plate, 1e-4f) << side;
        EXPECT_NEAR(cube.LocalScale().y, 0.05f, 1e-6f) << side;
        EXPECT_NEAR(cube.LocalScale().z, 0.33f, 1e-4f) << side;
        cube.Destroy();
    }
}

// Pieces may stand face to face; only one that reaches into another is refused.
TEST_F(OfficeEditor, PiecesSideBySideStandAndOneReachingIntoAnotherIsRefused)
{
    Enter();
    const auto left = Buy("Table_01");
    const auto right = Buy("Table_01");
    const auto between = Buy("Table_01");
    const auto held = [] { return CubePlacer::Instance()->GridItemInUse->ItemObj.Get(); };
    Place(left, {-0.6f, 0, 4.5f});
    EXPECT_EQ(held(), nullptr) << "put down";
    Place(right, {0.6f, 0, 4.5f});
    EXPECT_EQ(held(), nullptr) << "put down face to face with the first";
    const Object* third = Place(between, {0.1f, 0, 4.5f});
    EXPECT_EQ(held(), third) << "still held, on its red plate";
    EXPECT_FALSE(CubePlacer::Instance()->GridItemInUse->ItemCanBePlaceDown);
    CloseDialogs();
}

// A new counter goes a metre right of one that stands, or left of it when the right is taken; with no counter in
// the room it stays where it came out.
TEST_F(OfficeEditor, ACounterInHandGoesBesideOneThatStands)
{
    Enter();
    CubePlacer& placer = *CubePlacer::Instance();
    const auto lookFor = [&](std::string_view uid) {
        const auto item = Buy(uid);
        placer.AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
        return placer.GridItemInUse->ItemObj.Get();
    };

    Object* alone = lookFor("Table_01");
    const Vec3 cameOut = alone->Position();
    placer.FindAndSetTablePosition(*placer.GridItemInUse);
    EXPECT_NEAR(glm::distance(alone->Position(), cameOut), 0, 1e-4f) << "no counter to stand beside";
    EXPECT_TRUE(placer.GridItemInUse->ItemCanBePlaceDown);
    placer.DeleteItem();
    CloseDialogs();

    const Object* standing = Place(Buy("Table_01"), {0, 0, 4.5f}, 90);
    Object* second = lookFor("Table_01");
    placer.FindAndSetTablePosition(*placer.GridItemInUse);
    Vec3 apart = second->Position() - standing->Position();
    EXPECT_NEAR(apart.x, 1, 0.05f);
    EXPECT_NEAR(apart.z, 0, 0.05f);
    EXPECT_TRUE(placer.GridItemInUse->ItemCanBePlaceDown);
    placer.PlaceItemDown(true);
    CloseDialogs();

    Object* third = lookFor("Table_01");
    placer.FindAndSetTablePosition(*placer.GridItemInUse);
    apart = third->Position() - standing->Position();
    EXPECT_NEAR(apart.x, -1, 0.05f) << "the right is taken by the second";
    EXPECT_TRUE(placer.GridItemInUse->ItemCanBePlaceDown);
    CloseDialogs();
}

// The arrows lie at the middles of the piece's four sides, pointing out, and go with the piece's plate when it is
// put down.
TEST_F(OfficeEditor, ArrowsLieAtTheSidesOfAPieceAndGoWhenItIsPutDown)
{
    Enter();
    CubePlacer& placer = *CubePlacer::Instance();
    const auto item = Buy("Table_01");
    placer.AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
    Object& piece = *placer.GridItemInUse->ItemObj;
    CubePlacer::AddArrowToGameObject(piece);
    CubePlacer::AddArrowToGameObject(piece);
    std::vector<const Object*> arrows;
    for (const Object* child : piece.Children())
        if (child->Name() == "ArrowPrefab")
            arrows.push_back(child);
    ASSERT_EQ(arrows.size(), 4u) << "a second call adds none";
    const auto& box = piece.Get<engine::Collider>()->Shape();
    for (const Object* arrow : arrows) {
        const Vec3 at = arrow->LocalPosition() - Vec3(box.centre.x, 0, box.centre.z);
        EXPECT_NEAR(at.y, 0.07f, 1e-4f);
        const bool onX = std::abs(std::abs(at.x) - box.size.x / 2) < 1e-3f && std::abs(at.z) < 1e-3f;
        const bool onZ = std::abs(std::abs(at.z) - box.size.z / 2) < 1e-3f && std::abs(at.x) < 1e-3f;
        EXPECT_TRUE(onX || onZ) << at.x << " " << at.z;
        // Pointing away from the middle of the piece.
        const Vec3 points = arrow->LocalRotation() * engine::Axis::Forward;
        EXPECT_GT(glm::dot(points, at), 0.f);
    }
    placer.PlaceItemDown(true);
    test::StepFrames(2);
    for (const Object* child : piece.Children())
        EXPECT_EQ(child->Name().find("ArrowPrefab"), std::string::npos);
    CloseDialogs();
}

// A placement is shown as the first owned piece of its identifier, even when a later one shares it.
TEST_F(OfficeEditor, APlacementComesBackAsTheFirstPieceOfItsIdentifier)
{
    Enter();
    const auto counter = Buy("Table_01");
    Place(counter, {-1.9f, 0, 8.4f});
    CloseDialogs();
    test::StepFrames(2);
    const auto twin = Buy("SignOutdoor_01");
    twin->SetSavedItemUID(counter->SavedItemUID());
    twin->SetPrefabName("Item_NoSuchPiece_01");
    CharacterService().SaveMainCharacterDataToFile();

    engine::World::LoadScene(SharedConstants::SceneNames::ViewMainScene);
    test::StepSeconds(1);
    Enter();
    test::StepSeconds(1);
    EXPECT_NE(CubePlacer::Instance()->FindItemFromSavedObjects(counter), nullptr);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// A piece for a counter's top that comes out on the floor says where it belongs, over the editor's bar, and the
// words go once it has been put down.
TEST_F(OfficeEditor, APieceForTheCounterSaysWhereItGoes)
{
    SellsCoffee();
    Enter();
    CubePlacer& placer = *CubePlacer::Instance();
    ASSERT_NE(placer._editButtonsParent.Get(), nullptr);
    const auto sign = Buy("SignOutdoor_01");
    placer.AddItem(sign->PrefabName(), sign->Title(), sign->SavedItemUID());
    test::StepFrames(2);
    EXPECT_EQ(placer._editButtonsParent->Text(), "") << "a piece for the floor needs no word";
    placer.PlaceItemDown(true);
    CloseDialogs();

    const auto till = Buy("CashRegister_01");
    placer.AddItem(till->PrefabName(), till->Title(), till->SavedItemUID());
    test::StepFrames(2);
    EXPECT_EQ(placer._editButtonsParent->Text(), "Needs to be placed on counter table.");
    CloseDialogs();
    if (test::Shows("Player Movement"))
        test::TapText("OK");
    test::StepSeconds(1.2f);
    EXPECT_TRUE(test::Shows("Needs to be placed on counter table."));
    // Taking up another piece puts the words away.
    const auto board = Buy("SignOutdoor_01");
    placer.AddItem(board->PrefabName(), board->Title(), board->SavedItemUID());
    test::StepFrames(2);
    EXPECT_EQ(placer._editButtonsParent->Text(), "");
    // So does removing the piece that is told where it goes.
    placer.PlaceItemDown(true);
    const auto machine = Buy("CoffeeMachine_01");
    placer.AddItem(machine->PrefabName(), machine->Title(), machine->SavedItemUID());
    test::StepFrames(2);
    ASSERT_EQ(placer._editButtonsParent->Text(), "Needs to be placed on counter table.");
    placer.DeleteItem();
    CloseDialogs();
    test::StepFrames(2);
    EXPECT_EQ(placer._editButtonsParent->Text(), "");
}

// A piece refused where it stands stays in hand on its red plate, and that is all the answer Place gives: the banner
// keeps what it said. A machine beside the till on one counter fits once the till stands at an end.
TEST_F(OfficeEditor, ARefusedPieceStaysInHandWithItsRedPlateAlone)
{
    Enter();
    CubePlacer& placer = *CubePlacer::Instance();
    const Vec3 counterAt{-1.9f, 0, 8.4f};
    Place(Buy("Table_01"), counterAt);
    Object* till = Place(Buy("CashRegister_01"), counterAt + Vec3(0, 1, 0));
    CloseDialogs();
    ASSERT_EQ(placer.GridItemInUse->ItemObj.Get(), nullptr) << "the till stands in the counter's middle";

    // What a press of Place leaves: "put down", or the piece in hand with the colour of its plate and whether the
    // banner was written.
    const auto tryAt = [&](const Ref<BusinessItemData>& item, Vec3 local) {
        if (!placer.GridItemInUse || !placer.GridItemInUse->ItemObj)
            placer.AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
        CloseDialogs();
        placer.GridItemInUse->ItemObj->SetPosition(Interior().ToWorld(local));
        const std::string before = placer._editButtonsParent->Text();
        placer.PlaceItemDown(false);
        test::StepFrames(2);
        const GridItem* held = placer.GridItemInUse.get();
        if (!held || !held->ItemObj)
            return std::string("put down");
        const auto* plate = held->ItemUnderCube ? held->ItemUnderCube->Get<engine::MeshRenderer>() : nullptr;
        const bool isRed = plate && plate->material.tint.r > 0.9f && plate->material.tint.g < 0.1f;
        return std::string(isRed ? "red" : "not red") +
               (placer._editButtonsParent->Text() == before ? "" : ", banner: " + placer._editButtonsParent->Text());
    };
    const auto machine = Buy("CoffeeMachine_01");
    for (const Vec3 at : {counterAt + Vec3(0.33f, 1, 0), counterAt + Vec3(0, 1, -2), Vec3(40, 1, 8.4f)})
        EXPECT_EQ(tryAt(machine, at), "red") << at.x << ", " << at.z;
    placer.DeleteItem();
    CloseDialogs();

    EXPECT_EQ(tryAt(Buy("SignOutdoor_01"), counterAt), "red");
    placer.DeleteItem();
    CloseDialogs();

    // With the till at one end, the machine goes on at the other.
    till->SetPosition(Interior().ToWorld(counterAt + Vec3(-0.33f, 0.95f, 0)));
    EXPECT_EQ(tryAt(machine, counterAt + Vec3(0.33f, 1, 0)), "put down");
    CloseDialogs();
}

// A piece for the counter passes only the counters; a piece for the floor passes only the till and the coffee
// machine. So a grinder or a till reaching over the counter's end into a fridge is refused, and so is a fridge pushed
// under a grinder that reaches over the end.
TEST_F(OfficeEditor, AMachineReachingOverTheCounterMeetsWhatStandsBeside)
{
    SellsCoffee();
    Enter();
    CubePlacer& placer = *CubePlacer::Instance();
    const Vec3 counterAt{-1.9f, 0, 8.4f};
    const Vec3 overTheEnd = counterAt + Vec3(0.58f, 1, 0);
    const Vec3 besideTheEnd = counterAt + Vec3(1.2f, 0, 0);
    Place(Buy("Table_01"), counterAt);
    CloseDialogs();
    const auto putDownAt = [&](const Ref<BusinessItemData>& item, Vec3 local) {
        placer.AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
        CloseDialogs();
        placer.GridItemInUse->ItemObj->SetPosition(Interior().ToWorld(local));
        placer.GridItemInUse->ItemObj->SetRotation(engine::Euler(0, 180, 0));
        placer.PlaceItemDown(false);
        test::StepFrames(2);
        const bool isHeld = placer.GridItemInUse && placer.GridItemInUse->ItemObj;
        if (isHeld) {
            placer.DeleteItem();
            CloseDialogs();
        }
        return isHeld ? "refused" : "put down";
    };

    Object* fridge = Place(Buy("FoodDisplayFridge_01"), besideTheEnd);
    CloseDialogs();
    ASSERT_EQ(placer.GridItemInUse->ItemObj.Get(), nullptr) << "the fridge stands face to face with the counter";
    EXPECT_STREQ(putDownAt(Buy("CoffeeGrinder_01"), overTheEnd), "refused");
    EXPECT_STREQ(putDownAt(Buy("CashRegister_01"), overTheEnd), "refused") << "the till is passed by the floor only";

    fridge->SetPosition(Interior().ToWorld(besideTheEnd + Vec3(3, 0, 0)));
    EXPECT_STREQ(putDownAt(Buy("CoffeeGrinder_01"), overTheEnd), "put down");
    EXPECT_STREQ(putDownAt(Buy("FoodDisplayFridge_01"), besideTheEnd), "refused") << "under the grinder";
}

// A wall stops a piece only where the piece's box reaches into the wall's, wherever the grid's edge lies; the piece's
// detector tells each change of its verdict once, and nothing while a second thing is met.
TEST_F(OfficeEditor, AWallCountsWhereThePieceReachesIntoItAndEachChangeIsToldOnce)
{
    Enter();
    const Grid& grid = *GridPlacerManager::Instance()->GridOfOffice();
    const float side = grid.high.x + 0.3f, middle = (grid.low.y + grid.high.y) / 2; // the side walls' inner face
    Object& fridge = TakeUp(Buy("FoodDisplayFridge_01"));                           // 1.2 wide, 0.7 deep
    fridge.SetRotation(engine::Euler(0, 0, 0));
    TouchDetector& detector = *fridge.Get<TouchDetector>();
    const auto touchingAt = [&](Vec3 local) {
        fridge.SetPosition(Interior().ToWorld(local));
        detector.FollowContacts();
        return detector.IsBeingTouched();
    };
    ASSERT_FALSE(touchingAt({-side / 2, 0, middle}));
    std::vector<bool> told;
    detector.OnTouchStateChanged.Subscribe(detector, [&](bool touching) { told.push_back(touching); });
    const struct {
        Vec3 at;
        bool isTouching;
        const char* where;
    } cases[] = {
        {{side - 0.7f, 0, middle}, false, "a hand's width from the side wall"},
        {{side - 0.5f, 0, middle}, true, "reaching into the side wall"},
        {{side - 1.f, 0, 0.5f}, false, "off the grid before the front sill"},
        {{side - 1.f, 0, 0.2f}, true, "reaching into the front sill"},
        {{side - 0.5f, 0, 0.2f}, true, "into the sill and the side wall at once"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(touchingAt(each.at), each.isTouching) << each.where;
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
}

// A button that follows a point of the room stands where the camera sees its point over the piece being edited, fades
// a short message in, and does what its name says, "Place" before "Delete".
TEST_F(OfficeEditor, AButtonThatFollowsTheRoomStandsOverThePieceAndActsByItsName)
{
    Enter();
    const Grid& grid = *GridPlacerManager::Instance()->GridOfOffice();
    const engine::Widget banner =
        engine::World::Find<HUDQuestInfoPanel>()->Owner().Get<engine::Canvas>()->Find("InfoBanner");
    Object& buttons = Object::Create("HoverButtons", &Interior());
    WorldPositionButton& button = Object::Create("Button", &buttons).Add<WorldPositionButton>(banner);
    EXPECT_FLOAT_EQ(button.GetItemHeight(), 1.22f) << "nothing in hand";
    Object& fridge = TakeUp(Buy("FoodDisplayFridge_01"));
    fridge.SetPosition(Interior().ToWorld({grid.low.x + 1.5f, 0, (grid.low.y + grid.high.y) / 2}));
    EXPECT_FLOAT_EQ(button.GetItemHeight(), 1.3f + 0.5f);

    button.UpdateButtonPosition();
    ASSERT_TRUE(button.targetTransform);
    const Object& point = *button.targetTransform;
    EXPECT_EQ(point.Name(), "HoverButtonsTargetPosition");
    EXPECT_EQ(point.Parent(), &Interior());
    EXPECT_EQ(point.LocalPosition(), Vec3(fridge.LocalPosition().x, 1.8f, fridge.LocalPosition().z));
    test::StepFrames(3);
    const auto* camera = engine::World::FindByTag("MainCamera")->Get<engine::Camera>();
    const engine::ScreenRect picture = camera->PictureRect();
    const auto seen = camera->WorldToPicture(point.Position(), picture.width / picture.height);
    ASSERT_TRUE(seen);
    EXPECT_NEAR(banner.Rect().Center().x, picture.x + seen->x * picture.width, 1);
    EXPECT_NEAR(banner.Rect().Center().y, picture.y + seen->y * picture.height, 1);

    button.AddDisappearingText("Needs to be placed on counter table.");
    test::StepFrames(2);
    EXPECT_EQ(banner.Find("InfoText").Text(), "Needs to be placed on counter table.");

    CubePlacer& placer = *CubePlacer::Instance();
    const Vec3 facing = fridge.Forward();
    banner.SetName("EditItemBtn");
    button.ButtonClicked();
    EXPECT_LT(glm::distance(fridge.Forward(), facing), 1e-4f) << "an edit button only answers the finger";
    banner.SetName("RotateItemBtn");
    button.ButtonClicked();
    EXPECT_NEAR(glm::dot(fridge.Forward(), facing), std::cos(glm::radians(45.f)), 1e-3f);
    const auto sounds = [&placer](const Handle<Object>& holder) {
        const auto* source = holder ? holder->Get<engine::AudioSource>() : nullptr;
        return source && source->IsPlaying();
    };
    ASSERT_FALSE(sounds(placer.equipmentPlaceSoundObj));
    banner.SetName("PlaceOrDeleteItemBtn");
    button.ButtonClicked();
    EXPECT_TRUE(sounds(placer.equipmentPlaceSoundObj)) << "the place button sounds as it is tapped";
    EXPECT_FALSE(sounds(placer.equipmentDeleteSoundObj)) << "a name with both words is a place button";
    CloseDialogs();
    test::StepFrames(2);
    EXPECT_FALSE(placer.GridItemInUse->ItemObj) << "put down";
    EXPECT_TRUE(fridge.IsActiveInScene()) << "and not taken away";

    TakeUp(Buy("CashRegister_01"));
    test::StepSeconds(1);
    ASSERT_FALSE(sounds(placer.equipmentDeleteSoundObj));
    banner.SetName("DeleteItemBtn");
    button.ButtonClicked();
    EXPECT_TRUE(sounds(placer.equipmentDeleteSoundObj)) << "the delete button sounds as it is tapped";
    CloseDialogs();
}

// The move handle among the piece's buttons says when it is held, and while it is held the piece goes to the tile
// under the finger; letting go keeps it there.
TEST_F(OfficeEditor, ThePieceFollowsTheFingerWhileItsMoveHandleIsHeld)
{
    SellsCoffee();
    engine::Preferences::SetInt(BusinessTutorial::PreferenceKey, 1);
    Enter();
    for (int wait = 0; wait < 30 && !test::Shows("Player Movement"); ++wait)
        test::StepSeconds(0.1f);
    ASSERT_TRUE(test::TapText("OK"));
    test::StepSeconds(1.2f);
    GridPlacerManager::Instance()->AllowMoveItemsAround();
    test::StepSeconds(0.5f);
    CubePlacer& placer = *CubePlacer::Instance();
    const auto sign = Buy("SignOutdoor_01");
    placer.AddItem(sign->PrefabName(), sign->Title(), sign->SavedItemUID());
    test::StepSeconds(0.5f);
    CloseDialogs();
    Object& piece = *placer.GridItemInUse->ItemObj;
    std::vector<bool> held;
    engine::Lifetime listening;
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Subscribe(listening, [&](bool isHeld) { held.push_back(isHeld); });
    const engine::Widget handle =
        engine::World::Find<HUDQuestInfoPanel>()->Owner().Get<engine::Canvas>()->Find("MoveItemPad");
    ASSERT_TRUE(handle.IsVisible());
    const auto control = engine::Inspector::FindByName("MoveItemPad");
    ASSERT_TRUE(control && control->reach == engine::Control::Reach::Reachable);
    const engine::ScreenRect pad = CityTouches::Instance()->PadRect();
    const engine::Vec2 to{pad.x + pad.width * 0.3f, pad.y + pad.height * 0.7f};
    const auto tile = placer.TileUnder(to);
    ASSERT_TRUE(tile.has_value());

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    engine::Inspector::PressAt(handle.Rect().Center());
    engine::Inspector::MoveTo(handle.Rect().Center() + engine::Vec2(0, 10));
    engine::Inspector::MoveTo(to);
    test::StepFrames(2);
    EXPECT_NEAR(piece.Position().x, tile->x, 1e-3f);
    EXPECT_NEAR(piece.Position().z, tile->z, 1e-3f);
    EXPECT_TRUE(GridPlacerManager::Instance()->IsUserTouchHoldingDown);
    engine::Inspector::ReleaseAt(to);
    test::StepFrames(2);
    EXPECT_EQ(held, (std::vector<bool>{true, false}));
    EXPECT_FALSE(GridPlacerManager::Instance()->IsUserTouchHoldingDown);
    EXPECT_NEAR(piece.Position().x, tile->x, 1e-3f) << "stays where it was let go";
    // Let go over the handle, the press is a tap of the move button, which only says so in the log; a drag that ends
    // away from it is not.
    engine::Inspector::TapAt(handle.Rect().Center());
    test::StepFrames(2);
    engine::SetLogSink(nullptr);
    EXPECT_EQ(std::ranges::count(lines, "MOVE BTN CLICKED"), 1);
    EXPECT_NEAR(piece.Position().x, tile->x, 1e-3f) << "a tap moves nothing";
    CloseDialogs();
}

// While the room is furnished no sign hangs over a machine, in hand or put down, where it would catch the finger
// meant for the piece beside it; the signs come back when the editor closes.
TEST_F(OfficeEditor, TheSignsStayAwayWhileTheRoomIsFurnished)
{
    Enter();
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager::Instance()->AllowMoveItemsAround();
    CubePlacer& placer = *CubePlacer::Instance();
    const Vec3 counterAt{-1.9f, 0, 8.4f};
    Place(Buy("Table_01"), counterAt);
    Place(Buy("CashRegister_01"), counterAt + Vec3(-0.33f, 1, 0));
    const auto machine = Buy("CoffeeMachine_01");
    placer.AddItem(machine->PrefabName(), machine->Title(), machine->SavedItemUID());
    CloseDialogs();
    Object& piece = *placer.GridItemInUse->ItemObj;
    const auto* stock = ChildNamed(piece, "BusinessItemDisplay")->Get<BusinessItemProductStock>();
    test::StepFrames(2);
    EXPECT_FALSE(stock->IsShown()) << "in hand";
    piece.SetPosition(Interior().ToWorld(counterAt + Vec3(0.33f, 1, 0)));
    placer.PlaceItemDown(false);
    CloseDialogs();
    ASSERT_EQ(placer.GridItemInUse->ItemObj.Get(), nullptr);
    test::StepFrames(2);
    EXPECT_FALSE(stock->IsShown()) << "put down, the editor still open";

    if (test::Shows("Place Furniture"))
        test::TapText("Close");
    test::StepFrames(20);
    placer.CloseEditModeBtnClicked();
    test::StepFrames(2);
    EXPECT_TRUE(stock->IsShown());
    EXPECT_FALSE(stock->IsLoaded()) << "it asks for stock";
}

// A finger that picks up a piece standing on a counter and holds still leaves it where it stands: it is met at the
// height the piece is carried at, not on the floor a tile behind it, so the one row of the counter it fits on is kept.
TEST_F(OfficeEditor, APieceOnACounterStaysUnderTheFingerThatPicksItUp)
{
    Enter();
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager::Instance()->AllowMoveItemsAround();
    CubePlacer& placer = *CubePlacer::Instance();
    const Vec3 counterAt{-1.9f, 0, 8.4f};
    Place(Buy("Table_01"), counterAt);
    const auto till = Buy("CashRegister_01");
    placer.AddItem(till->PrefabName(), till->Title(), till->SavedItemUID());
    CloseDialogs();
    Object& piece = *placer.GridItemInUse->ItemObj;
    const auto tile = GridPlacerManager::Instance()->GridOfOffice()->TileUnder(Interior().ToWorld(counterAt));
    ASSERT_TRUE(tile);
    piece.SetPosition(*tile + Vec3(0, 1, 0));
    test::StepFrames(30);

    const auto* camera = engine::World::FindByTag("MainCamera")->Get<engine::Camera>();
    const engine::ScreenRect rect = CityTouches::Instance()->PadRect();
    const Vec3 stands = piece.Position();
    const auto seen = camera->WorldToPicture(stands, rect.width / rect.height);
    ASSERT_TRUE(seen);
    const engine::Vec2 finger(rect.x + seen->x * rect.width, rect.y + seen->y * rect.height);
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(true);
    placer.PointerMoved(finger + engine::Vec2(0, 2));
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(false);
    EXPECT_NEAR(glm::distance(piece.Position(), stands), 0, 1e-3f);

    // Dragged a tile's breadth to the side, it follows the finger along the counter.
    const auto beside = camera->WorldToPicture(stands + Vec3(0.33f, 0, 0), rect.width / rect.height);
    ASSERT_TRUE(beside);
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(true);
    placer.PointerMoved({rect.x + beside->x * rect.width, rect.y + beside->y * rect.height});
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(false);
    EXPECT_NEAR(glm::distance(piece.Position(), stands + Vec3(0.33f, 0, 0)), 0, 0.05f);
    placer.PlaceItemDown(true);
    EXPECT_EQ(placer.GridItemInUse->ItemObj.Get(), nullptr) << "put down on the counter";
    CloseDialogs();
}

// The business menu stops the floor's touches while it covers the office. Hiring closes it without its close button,
// and the piece bought next must still follow the finger in the editor.
TEST_F(OfficeEditor, AMenuClosedByAHireGivesTheFloorItsTouchesBack)
{
    SellsCoffee();
    Enter();
    ASSERT_TRUE(test::TapText("OK")) << "the walking tip over the office";
    test::StepSeconds(1.5f);
    CloseDialogs();
    ASSERT_TRUE(test::Tap("MenuBtn"));
    test::StepFrames(5);
    ASSERT_TRUE(engine::World::Find<BusinessDetailsActionsView>());
    EXPECT_TRUE(GridPlacerManager::Instance()->stopTouches);
    TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose.Raise();
    test::StepFrames(5);
    EXPECT_FALSE(engine::World::Find<BusinessDetailsActionsView>());
    EXPECT_FALSE(GridPlacerManager::Instance()->stopTouches);

    CubePlacer& placer = *CubePlacer::Instance();
    Object& piece = TakeUp(Buy("Table_01"));
    const Vec3 stands = piece.Position();
    const auto beside = OnPad(stands + Vec3(1, 0, 0));
    ASSERT_TRUE(OnPad(stands) && beside);
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(true);
    placer.PointerMoved(*beside);
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(false);
    EXPECT_GT(glm::distance(piece.Position(), stands), 0.5f) << "the piece stayed under a finger that moved";
}

// While the business menu covers the room, the floor takes no finger: a drag with the handle held moves nothing.
TEST_F(OfficeEditor, APieceInHandStaysWhileTheBusinessMenuCoversTheRoom)
{
    SellsCoffee();
    Enter();
    ASSERT_TRUE(test::TapText("OK")) << "the walking tip over the office";
    test::StepSeconds(1.5f);
    CloseDialogs();
    CubePlacer& placer = *CubePlacer::Instance();
    Object& piece = TakeUp(Buy("Table_01"));
    const Vec3 stands = piece.Position();
    const auto beside = OnPad(stands + Vec3(1, 0, 0));
    ASSERT_TRUE(beside);
    // The menu's view over the room, and the touches stopped as the menu stops them on opening.
    BusinessDetailsActionsController().SetupControllerAndSpawnView();
    test::StepFrames(5);
    ASSERT_TRUE(engine::World::Find<BusinessDetailsActionsView>());
    GridPlacerManager::Instance()->stopTouches = true;
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(true);
    placer.PointerMoved(*beside);
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(false);
    EXPECT_NEAR(glm::distance(piece.Position(), stands), 0, 1e-4f) << "the piece moved under the menu";
    TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose.Raise();
    test::StepFrames(5);
}

// The piece in hand follows the finger only while the move handle is held: a finger pressed on the piece itself
// slides the view instead. Let go after a move, the pose is written; outside edit mode the handle moves nothing.
TEST_F(OfficeEditor, APieceInHandMovesOnlyWhileItsHandleIsHeld)
{
    Enter();
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager& manager = *GridPlacerManager::Instance();
    CubePlacer& placer = *CubePlacer::Instance();
    const auto counter = Buy("Table_01");
    Object& piece = TakeUp(counter);
    const auto inWindow = [&](Vec3 world) {
        const auto seen = OnPad(world);
        EXPECT_TRUE(seen);
        return seen.value_or(engine::Vec2(0));
    };
    const Vec3 stands = piece.Position();
    const engine::Vec2 there = inWindow(stands + Vec3(1, 0, 0));
    placer.PointerPressed(inWindow(stands));
    placer.PointerMoved(there);
    EXPECT_NEAR(glm::distance(piece.Position(), stands), 0, 1e-4f) << "dragged without the handle";
    EXPECT_EQ(placer.GridItemInUse->ItemObj.Get(), &piece);

    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(true);
    EXPECT_TRUE(manager.IsUserTouchHoldingDown);
    placer.PointerMoved(there);
    const Vec3 moved = piece.Position();
    EXPECT_GT(glm::distance(moved, stands), 0.5f) << "the handle held, the piece stayed";
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(false);
    EXPECT_FALSE(manager.IsUserTouchHoldingDown);
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    const auto record = std::ranges::find_if(building->PlacedItemsInOffice(), [&](const auto& placed) {
        return placed->itemID() == counter->SavedItemUID();
    });
    ASSERT_NE(record, building->PlacedItemsInOffice().end());
    EXPECT_NEAR(glm::distance((*record)->position(), moved), 0, 1e-4f) << "written on letting go";
    placer.PointerMoved(inWindow(stands));
    EXPECT_NEAR(glm::distance(piece.Position(), moved), 0, 1e-4f) << "moved after letting go";

    placer.PlaceItemDown(true);
    CloseDialogs();
    ASSERT_TRUE(placer.CancelEditMode());
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(true);
    EXPECT_FALSE(manager.IsUserTouchHoldingDown) << "the editor still hears the handle outside edit mode";
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(false);
}

// The editor's sounds are objects of their own, found by their names: the drag plays as a piece reaches a new tile,
// and a rotation gives the button's click with it.
TEST_F(OfficeEditor, ADragAndATurnSoundFromTheEditorsNamedSounds)
{
    Enter();
    test::StepSeconds(1.5f);
    CloseDialogs();
    CubePlacer& placer = *CubePlacer::Instance();
    Object& piece = TakeUp(Buy("Table_01"));
    const auto sounding = [&](std::string_view name) {
        Object* sound = placer.Owner().FindDescendant(name);
        EXPECT_NE(sound, nullptr) << name;
        return sound && sound->Get<engine::AudioSource>() && sound->Get<engine::AudioSource>()->IsPlaying();
    };
    test::StepSeconds(1);
    ASSERT_FALSE(sounding("DragItemSound"));
    const auto seen = OnPad(piece.Position() + Vec3(1, 0, 0));
    ASSERT_TRUE(seen);
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(true);
    placer.PointerMoved(*seen);
    EXPECT_TRUE(sounding("DragItemSound")) << "a tile reached without a sound";
    ItemEditMoveButton::OnEditItemMoveButtonPressed.Raise(false);
    test::StepSeconds(1);
    ASSERT_FALSE(sounding("ButtonSound"));
    placer.RotateItem();
    EXPECT_TRUE(sounding("ButtonSound"));
    EXPECT_TRUE(sounding("DragItemSound"));
    EXPECT_FALSE(sounding("PlaceItemSound"));
}

// A new piece comes out unturned a metre to the player's right, or to the left where the right is off the grid; a
// piece for a counter top comes out a metre up.
TEST_F(OfficeEditor, ANewPieceComesOutBesideThePlayer)
{
    Enter();
    CubePlacer& placer = *CubePlacer::Instance();
    Object& player = engine::World::Find<PlayerCharacter>()->GetPlayerObject();
    const Grid& grid = *GridPlacerManager::Instance()->GridOfOffice();
    const float floor = grid.Owner().Position().y;
    struct Case {
        const char* uid;
        float standX;
        float expectX, expectLift;
    };
    const Case cases[] = {
        {"Table_01", 0, 1, 0}, {"Table_01", grid.high.x - 0.5f, -1, 0}, {"CashRegister_01", grid.low.x + 0.5f, 1, 1}};
    for (const auto& [uid, standX, expectX, expectLift] : cases) {
        SCOPED_TRACE(fmt::format("{} with the player at {}", uid, standX));
        player.SetPosition(grid.Owner().ToWorld({standX, 0, 4}));
        const Vec3 at = player.Position();
        const auto item = Buy(uid);
        placer.AddItem(item->PrefabName(), item->Title(), item->SavedItemUID());
        CloseDialogs();
        const Object& piece = *placer.GridItemInUse->ItemObj;
        EXPECT_NEAR(glm::distance(piece.Position(), Vec3(at.x + expectX, floor + expectLift, at.z)), 0, 1e-4f);
        EXPECT_NEAR(glm::length(glm::eulerAngles(piece.Rotation())), 0, 1e-4f) << "unturned";
        placer.DeleteItem();
        CloseDialogs();
    }
}

// The lights of an interior are the lamps named "Light" of its ceiling groups; a group without one adds none.
TEST_F(OfficeEditor, TheCeilingLightsAreTheLampsOfTheCeilingGroups)
{
    Enter();
    BusinessOfficeManager& office = *BusinessOfficeManager::Instance();
    const size_t before = office.GetCeilingLights().size();
    Object& lit = Object::Create("CeilingLights", &Interior());
    Object& lamp = Object::Create("Light", &lit);
    Object::Create("Light", &Object::Create("CeilingLightsSpare", &Interior()));
    Object::Create("Shade", &Object::Create("CeilingLights", &Interior()));
    const auto lights = office.GetCeilingLights();
    ASSERT_EQ(lights.size(), before + 1);
    EXPECT_EQ(lights.back(), &lamp);
}

// The interior is laid out a moment after the scene comes.
TEST_F(OfficeEditor, TheInteriorComesAMomentAfterTheScene)
{
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::Business;
    engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
    test::StepSeconds(0.2f);
    ASSERT_TRUE(BusinessOfficeManager::Instance());
    EXPECT_FALSE(BusinessOfficeManager::Instance()->officeObjects);
    test::StepSeconds(0.2f);
    EXPECT_TRUE(BusinessOfficeManager::Instance()->officeObjects);
}

// The editor's way out is the town's Return button: it shows a second after the design button opens the editor, while
// the editor holds the day still, closes the editor, and goes at once as the editor closes.
TEST_F(OfficeEditor, TheWayOutOfTheEditorShowsASecondAfterTheWayIn)
{
    SellsCoffee();
    Enter();
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager& editor = *GridPlacerManager::Instance();
    // What the design button does.
    editor.AllowMoveItemsAround();
    CityGeneralSceneManager::ToggleShowMainUIOffice(false);
    editor.PauseGame(true);
    const engine::Widget back = HUDScript::Instance()->Find("ReturnBtn");
    test::StepSeconds(0.5f);
    EXPECT_FALSE(back.IsVisible());
    test::StepSeconds(0.7f);
    ASSERT_TRUE(back.IsVisible());
    EXPECT_FALSE(test::Shows("Done"));
    if (test::Shows("Player Movement")) {
        ASSERT_TRUE(test::TapText("OK"));
        test::StepSeconds(0.5f);
    }
    ASSERT_TRUE(test::Tap("ReturnBtn"));
    test::StepFrames(2);
    EXPECT_FALSE(editor.IsEditMode());
    EXPECT_FALSE(back.IsVisible());
    EXPECT_FALSE(HUDScript::Instance()->Find("PausedLabel").IsVisible());
}

// In the editor's view from above, a finger dragged over the empty floor slides the view with it, a finger on the
// piece in hand does not, and however far it is dragged the middle of the view stays over the room.
TEST_F(OfficeEditor, ADragOverTheEmptyFloorSlidesTheViewWithinTheRoom)
{
    Enter();
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager& editor = *GridPlacerManager::Instance();
    editor.AllowMoveItemsAround();
    test::StepSeconds(0.5f);
    PanTouchCamera& pan = *PanTouchCamera::Instance();
    const Object& lookedAt = *pan.Owner().Get<engine::FollowCamera>()->target;
    const engine::ScreenRect area = CityTouches::Instance()->PadRect();
    const auto at = [&](float x, float y) { return engine::Vec2(area.x + area.width * x, area.y + area.height * y); };
    const auto drag = [&](engine::Vec2 from, engine::Vec2 to) {
        pan.PointerPressed(from);
        for (int step = 1; step <= 10; ++step)
            pan.PointerMoved(glm::mix(from, to, step / 10.f));
        pan.PointerReleased();
    };

    const Vec3 before = lookedAt.Position();
    editor.IsUserTouchHoldingDown = true;
    drag(at(0.5f, 0.5f), at(0.6f, 0.5f));
    EXPECT_EQ(lookedAt.Position(), before) << "a finger that holds a piece moves the piece, not the view";
    editor.IsUserTouchHoldingDown = false;

    drag(at(0.5f, 0.5f), at(0.6f, 0.5f));
    EXPECT_LT(lookedAt.Position().x, before.x - 0.5f) << "the floor follows the finger to the right";
    EXPECT_FALSE(PanTouchCamera::IsPanTouchMovingCamera);

    for (int time = 0; time < 6; ++time)
        drag(at(0.1f, 0.2f), at(0.9f, 0.9f));
    const Vec3 centre = pan.BoundsCentre(), extents = pan.BoundsExtents();
    ASSERT_GT(extents.x, 1);
    EXPECT_NEAR(lookedAt.Position().x, centre.x - extents.x, 1e-3f);
    EXPECT_NEAR(lookedAt.Position().z, centre.z + extents.z, 1e-3f);
}

// A piece taken up in the editor is what the view from above looks down on, however near the middle of the view it
// already stood, and the view gets there while the day stands still.
TEST_F(OfficeEditor, APieceTakenUpIsInTheMiddleOfTheView)
{
    Enter();
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager& editor = *GridPlacerManager::Instance();
    editor.AllowMoveItemsAround();
    test::StepSeconds(0.5f);
    const engine::FollowCamera& rig = *PanTouchCamera::Instance()->Owner().Get<engine::FollowCamera>();
    const Object& lookedAt = *rig.target;
    const Vec3 middle = Interior().ToLocal(lookedAt.Position());
    Object& table = *Place(Buy("Table_01"), middle + Vec3(1, 0, 0.5f));
    CloseDialogs();
    test::StepSeconds(1.5f);
    ASSERT_EQ(engine::Clock::TimeScale(), 0);

    CubePlacer::Instance()->EditItem(table);
    test::StepSeconds(1);
    EXPECT_NEAR(lookedAt.Position().x, table.Position().x, 1e-3f);
    EXPECT_NEAR(lookedAt.Position().z, table.Position().z, 1e-3f);
    const auto* camera = engine::World::FindByTag("MainCamera")->Get<engine::Camera>();
    const engine::ScreenRect rect = CityTouches::Instance()->PadRect();
    const auto seen = camera->WorldToPicture(table.Position(), rect.width / rect.height);
    ASSERT_TRUE(seen);
    EXPECT_NEAR(seen->x, 0.5f, 0.01f) << "the picture itself comes over the piece";
    // Just below the middle, as the view looks down at a slant from over the piece.
    EXPECT_GT(seen->y, 0.5f);
    EXPECT_LT(seen->y, 0.8f);
}

// The grid's tiles stand at the points a piece snaps to, the middle ones collected first, and its lines are drawn
// at every tile, only while the grid is shown.
TEST_F(OfficeEditor, TheTilesStandWhereAPieceSnapsAndAreDrawnThere)
{
    Enter();
    test::StepFrames(2);
    GridPlacerManager& editor = *GridPlacerManager::Instance();
    const Grid& grid = *editor.GridOfOffice();
    editor.GetAllTilesIfNeeded();
    const auto& tiles = editor.TilesTransformArray();
    const auto& layout = *grid.Owner().GetInChildren<GridManager>();
    ASSERT_EQ(std::ssize(tiles), layout.rows * layout.cols);
    // Over the whole floor, from the near corner to within a step of the far one.
    Vec3 lowest(1e9f), highest(-1e9f);
    for (const auto& tile : tiles) {
        lowest = glm::min(lowest, grid.Owner().ToLocal(tile->Position()));
        highest = glm::max(highest, grid.Owner().ToLocal(tile->Position()));
    }
    EXPECT_NEAR(lowest.x, grid.low.x, 1e-3f);
    EXPECT_NEAR(lowest.z, grid.low.y, 1e-3f);
    EXPECT_NEAR(highest.x, grid.high.x, layout._gap);
    EXPECT_NEAR(highest.z, grid.high.y, layout._gap);
    EXPECT_LE(highest.x, grid.high.x + 1e-3f);
    EXPECT_LE(highest.z, grid.high.y + 1e-3f);
    EXPECT_EQ(tiles.front()->Name(), "CenterTile");
    EXPECT_EQ(tiles.back()->Name(), "Tile");
    const auto* drawing = grid.Owner().FindDescendant("Tiles")->FindDescendant("Glow");
    const auto& copies = *drawing->Get<engine::MeshRenderer>()->instances;
    ASSERT_EQ(copies.size(), tiles.size());
    std::vector<Vec3> drawn;
    for (const engine::MeshInstance& copy : copies)
        drawn.push_back(drawing->ToWorld(copy.position));
    for (const auto& tile : tiles) {
        const auto snapped = grid.TileUnder(tile->Position());
        ASSERT_TRUE(snapped) << tile->LocalPosition().x << ", " << tile->LocalPosition().y;
        EXPECT_LT(glm::distance(*snapped, tile->Position()), 1e-3f);
        EXPECT_TRUE(std::ranges::any_of(drawn, [&](Vec3 at) { return glm::distance(at, tile->Position()) < 1e-3f; }));
    }
    EXPECT_FALSE(drawing->IsActiveInScene());
    editor.ShowGrid(true);
    EXPECT_TRUE(drawing->IsActiveInScene());
    editor.ShowGrid(false);
    EXPECT_FALSE(drawing->IsActiveInScene());
}

// The top-down camera is live with the grid: the picture looks down from 17 m over the point that the view follows,
// and goes back to the follow rig once editing ends.
TEST_F(OfficeEditor, TheTopCameraIsLiveWithTheGridAndLooksDownFromAbove)
{
    Enter();
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager& editor = *GridPlacerManager::Instance();
    ASSERT_TRUE(editor.MainPlayerObj);
    EXPECT_EQ(editor.MainPlayerObj.Get(), &engine::World::Find<PlayerCharacter>()->GetPlayerObject());
    Object* top = Interior().FindDescendant("GridTopCamera");
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->IsActive());
    Object& lens = *engine::World::FindByTag("MainCamera");
    const Vec3 onTheRig = lens.LocalPosition();

    editor.AllowMoveItemsAround();
    test::StepFrames(2);
    EXPECT_TRUE(top->IsActive());
    const Object& followed = *PanTouchCamera::Instance()->Owner().Get<engine::FollowCamera>()->target;
    EXPECT_NEAR(lens.Position().y, 17, 1e-3f);
    EXPECT_NEAR(lens.Position().x, followed.Position().x, 1e-3f);
    EXPECT_NEAR(lens.Position().z, followed.Position().z, 1e-3f);
    EXPECT_NEAR(lens.Forward().y, -std::sin(glm::radians(GridPlacerManager::TopCameraPitch)), 1e-4f);

    CubePlacer::Instance()->CloseEditModeBtnClicked();
    test::StepFrames(2);
    EXPECT_FALSE(top->IsActive());
    EXPECT_EQ(lens.LocalPosition(), onTheRig);
}

// With a piece put down and nothing in hand the view drops its framing offset and looks at the point it follows.
TEST_F(OfficeEditor, WithNothingInHandTheViewLooksAtThePointItFollows)
{
    Enter();
    const auto counter = Buy("Table_01");
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager& editor = *GridPlacerManager::Instance();
    const engine::FollowCamera& rig = *PanTouchCamera::Instance()->Owner().Get<engine::FollowCamera>();
    Object& piece = TakeUp(counter);
    piece.SetPosition(Interior().ToWorld({-1.9f, 0, 8.4f}));
    editor.UpdateCamera();
    ASSERT_NE(rig.offset, Vec3(0)) << "a piece in hand keeps the office's framing";
    CubePlacer& placer = *CubePlacer::Instance();
    placer.PlaceItemDown(true);
    ASSERT_TRUE(placer.GridItemInUse);
    ASSERT_FALSE(placer.GridItemInUse->ItemObj);
    editor.UpdateCamera();
    EXPECT_EQ(rig.offset, Vec3(0));
}

// The buttons that turn, put down and take back the piece in hand stand over it, clear of the piece's own sign and
// whole within the picture, wherever on the floor it is.
// The editor's bar, with its "Add Item", stands clear of the town's Return button, which is the editor's way out.
TEST_F(OfficeEditor, TheEditorsBarStandsClearOfTheReturnButton)
{
    Enter();
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager::Instance()->AllowMoveItemsAround();
    CityGeneralSceneManager::ToggleShowMainUIOffice(false);
    test::StepSeconds(2);
    engine::Canvas& office = *engine::World::Find<HUDQuestInfoPanel>()->Owner().Get<engine::Canvas>();
    const engine::Widget add = office.Find("AddItem");
    const engine::Widget back = HUDScript::Instance()->Find("ReturnBtn");
    ASSERT_TRUE(add.IsVisible());
    ASSERT_TRUE(back.IsVisible());
    const engine::ScreenRect a = add.Rect();
    const engine::ScreenRect b = back.Rect();
    EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height);
}

TEST_F(OfficeEditor, ThePiecesButtonsLeaveItsSignAndThePictureWhole)
{
    Enter();
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager::Instance()->AllowMoveItemsAround();
    test::StepSeconds(0.5f);
    const auto machine = Buy("CoffeeMachine_01");
    CubePlacer& placer = *CubePlacer::Instance();
    placer.AddItem(machine->PrefabName(), machine->Title(), machine->SavedItemUID());
    Object& piece = *placer.GridItemInUse->ItemObj;
    // A machine moved again after it was put down wears its sign, which asks for stock.
    BusinessItemProductStock* stock = nullptr;
    for (Object* child : piece.Children())
        if (child->Get<BusinessItemProductStock>())
            stock = child->Get<BusinessItemProductStock>();
    ASSERT_NE(stock, nullptr);
    stock->ShowNoStockProductIngredient();
    const engine::Widget buttons =
        engine::World::Find<HUDQuestInfoPanel>()->Owner().Get<engine::Canvas>()->Find("EditButtons");
    const engine::ScreenRect picture = CityTouches::Instance()->PadRect();
    const auto overlaps = [](const engine::ScreenRect& a, const engine::ScreenRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    int signsSeen = 0;
    for (const float across : {0.f, 2.f, 3.5f, -3.5f}) {
        SCOPED_TRACE(across);
        piece.SetPosition(Interior().ToWorld({across, 0, 4}));
        test::StepFrames(3);
        ASSERT_TRUE(buttons.IsVisible());
        const engine::ScreenRect at = buttons.Rect();
        EXPECT_GE(at.x, picture.x);
        EXPECT_LE(at.x + at.width, picture.x + picture.width);
        // A sign whose point has left the picture goes with it.
        if (const engine::Widget sign = stock->Sign(); sign && sign.IsVisible()) {
            EXPECT_FALSE(overlaps(at, sign.Rect()));
            ++signsSeen;
        }
    }
    EXPECT_GE(signsSeen, 2);

    // Nor do they sit on the "Paused" pill at the top of the picture, however far back the piece stands. The design
    // button shows the pill as it opens the editor.
    CityGeneralSceneManager::ToggleShowMainUIOffice(false);
    const engine::Widget paused = HUDScript::Instance()->Find("PausedLabel");
    ASSERT_TRUE(paused.IsVisible());
    for (const float back : {4.f, 6.f, 8.f, 10.f}) {
        SCOPED_TRACE(back);
        piece.SetPosition(Interior().ToWorld({0, 0, back}));
        test::StepFrames(3);
        EXPECT_FALSE(overlaps(buttons.Rect(), paused.Rect()));
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// The editor holds the sales day still, as its sign says, also while the list of pieces to put down is open: the day
// ran out there while the player chose and placed the first pieces.
TEST_F(OfficeEditor, TheDayStandsStillWhileAPieceIsChosen)
{
    Enter();
    Buy("Table_01");
    test::StepSeconds(1.5f);
    CloseDialogs();
    // What the design button does.
    GridPlacerManager::Instance()->AllowMoveItemsAround();
    BusinessItemSelectionPopupController().SetupControllerAndSpawnView();
    test::StepSeconds(1.5f);
    ASSERT_TRUE(test::Shows("Place Furniture"));
    ASSERT_TRUE(BusinessManager::Instance()->isBusinessDayTimerRunning);
    const float left = BusinessManager::businessDayTimeRemaining();
    test::StepSeconds(3);
    EXPECT_EQ(engine::Clock::TimeScale(), 0);
    EXPECT_EQ(BusinessManager::businessDayTimeRemaining(), left);
    ASSERT_TRUE(test::Tap("Close"));
    test::StepSeconds(1);
    EXPECT_FALSE(test::Shows("Place Furniture"));
    EXPECT_EQ(engine::Clock::TimeScale(), 0) << "the editor itself still holds time";
}

// Time is held for a piece in hand only, and the office's own interface comes back only outside edit mode.
TEST_F(OfficeEditor, APieceInHandHoldsTimeAndTheInterfaceReturnsOutsideEditMode)
{
    Enter();
    const auto counter = Buy("Table_01");
    test::StepSeconds(1.5f);
    CloseDialogs();
    GridPlacerManager& editor = *GridPlacerManager::Instance();
    const auto shown = [] { return HUDScript::Instance()->Find("PlayerCard").IsVisible(); };

    editor.PauseGameIfNeeded();
    EXPECT_EQ(engine::Clock::TimeScale(), 1) << "nothing in hand";
    // What the design button does.
    editor.AllowMoveItemsAround();
    CityGeneralSceneManager::ToggleShowMainUIOffice(false);
    test::StepFrames(2);
    ASSERT_FALSE(shown());
    editor.ShowOverlayUIIfNeeded();
    EXPECT_FALSE(shown()) << "still editing";
    CubePlacer& placer = *CubePlacer::Instance();
    placer.AddItem(counter->PrefabName(), counter->Title(), counter->SavedItemUID());
    placer.GridItemInUse->ItemObj->SetPosition(Interior().ToWorld({-1.9f, 0, 8.4f}));
    editor.PauseGame(false);
    editor.PauseGameIfNeeded();
    EXPECT_EQ(engine::Clock::TimeScale(), 0);
    editor.UnpauseGameIfNeeded();
    EXPECT_EQ(engine::Clock::TimeScale(), 1);

    placer.PlaceItemDown(true);
    placer.CloseEditModeBtnClicked();
    test::StepFrames(2);
    CityGeneralSceneManager::ToggleShowMainUIOffice(false);
    ASSERT_FALSE(shown());
    editor.ShowOverlayUIIfNeeded();
    EXPECT_TRUE(shown());
}

// The editor's pause stops the bodies with the clock and says so in the log, and its resume starts both again.
TEST_F(OfficeEditor, ThePauseStopsThePhysicsAndIsLogged)
{
    Enter();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    GridPlacerManager& editor = *GridPlacerManager::Instance();
    editor.AllowMoveItemsAround();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(engine::World::AutoSimulation());
    test::StepSeconds(1);
    EXPECT_EQ(engine::Clock::TimeScale(), 0);
    EXPECT_FALSE(engine::World::AutoSimulation());
    editor.PauseGame(false);
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
    EXPECT_TRUE(engine::World::AutoSimulation());
    engine::SetLogSink(nullptr);
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("GAME "); });
    EXPECT_EQ(lines, (std::vector<std::string>{"GAME PAUSED", "GAME RESUMED"}));
}

// Touches stopped by a menu come back only when the view registry says no view is open; with no registry in the
// scene they wait for the menu to give them back.
TEST(OfficeTouches, ComeBackOnlyOnceNoViewIsOpen)
{
    GridPlacerManager& editor = engine::Object::Create("Editor").Add<GridPlacerManager>();
    editor.stopTouches = true;
    editor.CheckIfNeedToEnableTouches();
    EXPECT_TRUE(editor.stopTouches) << "no registry";
    engine::Object::Create("GameManager").Add<GameManager>();
    test::StepFrames(1);
    const auto view = New<BaseViewModel>("Menu", engine::Object::Create("Menu"));
    BaseView::OnAddToActiveViewsDisplayed.Raise(view);
    editor.CheckIfNeedToEnableTouches();
    EXPECT_TRUE(editor.stopTouches) << "a view is open";
    BaseView::OnRemoveFromActiveViewsDisplayed.Raise(view);
    editor.CheckIfNeedToEnableTouches();
    EXPECT_FALSE(editor.stopTouches);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// The list of pieces to put down and a piece's sheet are plain views: neither counts among the open popups, and the
// list offers no way to the shop of its own.
TEST_F(OfficeEditor, ThePiecesToPlaceAndAPiecesSheetArePlainViews)
{
    Enter();
    const auto counter = Buy("Table_01");
    test::StepSeconds(1.5f);
    CloseDialogs();
    test::StepFrames(2);
    ASSERT_FALSE(GameManager::HasActivePopupsDisplayed());

    GridPlacerManager::Instance()->AllowMoveItemsAround();
    BusinessItemSelectionPopupController().SetupControllerAndSpawnView();
    test::StepFrames(2);
    ASSERT_TRUE(test::Shows("Place Furniture"));
    EXPECT_FALSE(GameManager::HasActivePopupsDisplayed());
    EXPECT_FALSE(test::Shows("Purchase Equipment"));
    ASSERT_TRUE(test::Tap("Close"));
    test::StepFrames(2);

    BusinessItemEquipmentDetailsActionsController(counter).SetupControllerAndSpawnView();
    test::StepFrames(2);
    ASSERT_TRUE(test::Shows("Sell Item"));
    EXPECT_FALSE(GameManager::HasActivePopupsDisplayed());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
