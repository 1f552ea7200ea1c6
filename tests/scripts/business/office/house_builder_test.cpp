/*
 * Plays visits to a house and checks which furniture placements are written to the save store and
 * put back. The fixture settles a character at house 12, BuildHouse makes the scene's pieces, Load
 * runs the builder over them and Stored reads the record of house 12. A repeat visit needs
 * BuildHouse before Load, because pieces are matched to the record by their plain names. The last
 * test leaves the builder out and works through HouseDataService, where the character's house
 * number picks the record.
 */
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "scripts/business/office/house_builder.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/property/house/house_data_service.h"
#include "tests/support/life.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

class HouseFurniture : public testing::Test {
protected:
    void SetUp() override
    {
        GivenLife(30);
        LiveAt(12);
    }

    // Redirects later reads and writes of the data service to another record; Stored stays with
    // house 12 whatever is set here.
    static void LiveAt(int number)
    {
        CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(number);
    }

    // The house as its scene builds it: a sofa and a table tagged "Item", a builder and the editor's holder.
    void BuildHouse()
    {
        // The handle is empty on the first call. Later the old house has to be gone, with a frame
        // to let it go, or two pieces of the same name and tag could be found at once.
        if (house)
            house->Destroy();
        test::StepFrames();
        house = Object::Create("House");
        Piece("Sofa", {1, 0, 2});
        Piece("Table", {-2, 0, 1});
        holder = Object::Create("Holder", &*house);
        builder = house->Add<HouseBuilder>();
    }

    Object& Piece(const char* name, Vec3 position)
    {
        Object& piece = Object::Create(name, &*house);
        piece.SetTag("Item");
        piece.SetPosition(position);
        return piece;
    }

    void Load()
    {
        builder->LoadHouse(*holder);
        // The results of a load are read only after this wait.
        test::StepSeconds(0.6f);
    }

    static Ref<HouseInfoData> Stored()
    {
        return engine::SaveStore::Load<Ref<HouseInfoData>>(HouseDataService::KeyOf(12));
    }

    Handle<Object> house, holder;
    Handle<HouseBuilder> builder;
};

TEST_F(HouseFurniture, TheFirstVisitRecordsTheHouseAndLaterVisitsPutEveryPieceBack)
{
    BuildHouse();
    EXPECT_FALSE(engine::SaveStore::Exists(HouseDataService::KeyOf(12)));
    Load();
    const auto record = Stored();
    ASSERT_TRUE(record);
    ASSERT_EQ(record->HouseItems().size(), 2u);
    // This refers into the record, which the test holds to its end, so the identifier can still be
    // compared after the house is rebuilt.
    const auto& sofa = *record->HouseItems()[0];
    EXPECT_EQ(sofa.ItemName(), "Sofa");
    EXPECT_TRUE(sofa.IsStatic());
    EXPECT_EQ(sofa.Position(), Vec3(1, 0, 2));
    ASSERT_EQ(builder->Placed().size(), 2u);
    // Placing a piece renames it and moves it under the holder. Its plain name is gone then, so
    // the next visit has to start from a new house.
    EXPECT_EQ(builder->Placed()[0]->Name(), "Sofa_ID:" + sofa.SavedItemUID());
    EXPECT_EQ(builder->Placed()[0]->Parent(), &*holder);

    // The player moved the sofa; the next visit builds the house anew and finds it by its plain name.
    record->HouseItems()[0]->SetPosition({4, 0, -1});
    engine::SaveStore::Save(HouseDataService::KeyOf(12), record);
    BuildHouse();
    Load();
    ASSERT_EQ(builder->Placed().size(), 2u);
    EXPECT_EQ(builder->Placed()[0]->Name(), "Sofa_ID:" + sofa.SavedItemUID());
    EXPECT_EQ(builder->Placed()[0]->Position(), Vec3(4, 0, -1));
    EXPECT_EQ(Stored()->HouseItems().size(), 2u) << "a later visit writes nothing";
}

// A house whose scene tags no piece has nothing to record: its first visit writes nothing, so the next is a first
// visit again.
TEST_F(HouseFurniture, AHouseWithoutPiecesWritesNothingOnItsFirstVisit)
{
    // Put together by hand because BuildHouse would add the two tagged pieces.
    house = Object::Create("House");
    holder = Object::Create("Holder", &*house);
    builder = house->Add<HouseBuilder>();
    Load();
    EXPECT_TRUE(builder->Placed().empty());
    EXPECT_FALSE(engine::SaveStore::Exists(HouseDataService::KeyOf(12)));
}

TEST_F(HouseFurniture, UnusablePlacementsAreSkippedAndTheRestLoad)
{
    // Saved before the house is loaded, so the builder meets a later visit and places from this
    // record instead of making its own.
    const auto record = New<HouseInfoData>();
    const auto add = [&](const char* name, Vec3 position, Vec3 scale) {
        record->AddToHouseItems(
            New<HouseItemData>(name, std::string(name) + "-id", true, position, engine::Quat(0, 0, 0, 0), scale));
    };
    // One entry for each ground to skip: no piece of that name, a position that is not a number, a
    // scale of zero. Of the four entries just the last is placed.
    add("Ghost", {1, 0, 1}, Vec3(1));
    add("Table", {NAN, 0, 1}, Vec3(1));
    add("Table", {0, 0, 1}, Vec3(0));
    add("Sofa", {1, 0, 1}, Vec3(1));
    engine::SaveStore::Save(HouseDataService::KeyOf(12), record);
    BuildHouse();
    Load();
    ASSERT_EQ(builder->Placed().size(), 1u);
    EXPECT_EQ(builder->Placed()[0]->Name(), "Sofa_ID:Sofa-id");
    EXPECT_EQ(builder->Placed()[0]->Rotation(), engine::NoRotation) << "a rotation of zeros stands it upright";
    // Both entries for the table were refused, so it keeps its plain name and its place under the
    // house instead of the holder.
    EXPECT_EQ(house->FindDescendant("Table")->Parent(), &*house);
}

TEST_F(HouseFurniture, EachHouseNumberHasARecordOfItsOwn)
{
    // With nothing stored, each call makes a new record with its own identifier, and asking alone
    // saves nothing.
    const auto first = HouseDataService().GetCurrentHouseData(), second = HouseDataService().GetCurrentHouseData();
    EXPECT_NE(first->HouseUID(), second->HouseUID());
    EXPECT_FALSE(engine::SaveStore::Exists(HouseDataService::KeyOf(12)));

    const auto sofa = New<HouseItemData>("Sofa", "a", true, Vec3(0), engine::NoRotation, Vec3(1));
    HouseDataService().AddItemsToHouse(sofa);
    // Adding the same item again must not store it twice.
    HouseDataService().AddItemsToHouse(sofa);
    EXPECT_EQ(Stored()->HouseItems().size(), 1u);

    // The number is part of the key, so -1 has its own empty record. The bed goes there, and house
    // 12 still holds one item.
    LiveAt(-1);
    EXPECT_TRUE(HouseDataService().GetCurrentHouseData()->HouseItems().empty());
    HouseDataService().AddItemsToHouse(New<HouseItemData>("Bed", "b", true, Vec3(0), engine::NoRotation, Vec3(1)));
    EXPECT_TRUE(engine::SaveStore::Exists("GetCurrentHouseData_-1"));
    EXPECT_EQ(Stored()->HouseItems().size(), 1u);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
