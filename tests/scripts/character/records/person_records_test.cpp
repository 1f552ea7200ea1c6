/*
 * Checks the records that make up a person, partly while compiling and partly by running them. The
 * compile-time part asserts which setters outside code can reach, so adding or removing a public
 * one breaks the build. The tests then cover limits and overflow, the handling of duplicates, and
 * what the save file holds, with care for the difference between a value that is absent (null) and
 * one that is given but empty. Many tests first call PlayerAged, because records such as houses,
 * vehicles and the action log read their place or age from the current player. Tests that save
 * write to a named file in the data folder and often read or edit its text before loading it
 * again.
 */
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_status_trait.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/character_medical.h"
#include "scripts/character/records/fears_and_wants_data.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/property/records/vehicles.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

#include <cstring>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <regex>

namespace TOVRENNA_FILES::Scripts {

namespace {

// After loading, a want changes only by being completed or given a kind, and an owned item only by its identity and
// its condition; the rest of either is what its constructor or its file gave it. Each check names a writer that a
// caller could reach, tried on a type given late so that a missing one reads as false.
#define WRITER_CHECK(Name, Call)                                                                                       \
    template <class T>                                                                                                 \
    constexpr bool Name = requires(T & record)                                                                         \
    {                                                                                                                  \
        record.Call;                                                                                                   \
    }
// A check is true only if the call compiles from outside the class, so a private setter counts as
// missing just like one that does not exist. An argument that does not convert to the setter's
// parameter also gives false, so the argument has to follow when a parameter changes type, or a
// negative assertion would hold for the wrong reason.
WRITER_CHECK(CompletesAWant, SetIsComplete(true));
WRITER_CHECK(GivesAWantItsKind, SetType(WantsAndFearsData::Wants::WantType::Car));
WRITER_CHECK(RenamesAWant, SetWantFinalName(std::string()));
WRITER_CHECK(RekeysAWant, SetWantOriginalName(std::string()));
// The argument is taken from the record itself, which avoids naming the list type; a record
// without WantGoalMonies() reads as false as well.
WRITER_CHECK(ReplacesTheGoals, SetWantGoalMonies(record.WantGoalMonies()));
WRITER_CHECK(AimsAWantAtSomeone, SetPersonChararacter(Ref<TovrennaCharacter>()));
WRITER_CHECK(AimsAWantAtAnItem, SetItemObject(Ref<InventoryData>()));
WRITER_CHECK(GivesAnIdentity, SetUID(std::string()));
WRITER_CHECK(SetsACondition, SetCondition(50.0));
WRITER_CHECK(RetitlesAnItem, SetTitle(std::string()));
WRITER_CHECK(RecategorisesAnItem, SetCategoryItem(std::string()));
WRITER_CHECK(RepaintsAnItem, SetImagePath(std::string()));
WRITER_CHECK(RemodelsAnItem, SetPrefabName(std::string()));
WRITER_CHECK(RenumbersAnItem, SetInternalItemIndex(1));
WRITER_CHECK(RedescribesAnItem, SetDescription(std::string()));
WRITER_CHECK(RenamesTheMaker, SetMake(std::string()));
WRITER_CHECK(RenamesTheModel, SetModel(std::string()));
WRITER_CHECK(RetypesAnItem, SetType(std::string()));
WRITER_CHECK(ReseatsAVehicle, SetPassengerCapacity(1));
WRITER_CHECK(ChangesTheUpkeep, SetMaintenanceCost(1));
WRITER_CHECK(SetsAnAge, SetAge(1));
WRITER_CHECK(RepaintsAVehicle, SetIconPath(std::string()));
WRITER_CHECK(RetunesABoat, SetMaxSpeedKnots(1));
WRITER_CHECK(LengthensABoat, SetLengthFeet(1));
WRITER_CHECK(RaisesTheCeiling, SetMaxAltitude(1));
WRITER_CHECK(RetunesAnEngine, SetTopSpeed(1));
WRITER_CHECK(ExtendsTheRange, SetRange(1));
WRITER_CHECK(RepaintsTheFront, SetImageNameFront(std::string()));
WRITER_CHECK(RepaintsTheRear, SetImageNameRead(std::string()));
// Tries the same setter name as SetsACondition but with a whole number; this one is used for
// vehicles and houses, the other for inventory items.
WRITER_CHECK(WearsOrMends, SetCondition(50));
WRITER_CHECK(MovesAnAsset, SetLocation(std::string()));
WRITER_CHECK(Reprices, SetPrice(1));
WRITER_CHECK(RecordsWhatWasPaid, SetOriginalPurchasePrice(1));
WRITER_CHECK(ParksACar, SetParkedAtHouseNumber(1));
WRITER_CHECK(RepaintsAHouse, SetImageName(std::string()));
WRITER_CHECK(RevaluesAHouse, SetValuePrice(1));
WRITER_CHECK(CountsTheYearsHeld, SetYearsAtProperty(1));
// The empty braces take on whatever list type the setter's parameter has, so the check does not
// need to name it.
WRITER_CHECK(ReplacesTheHouses, SetHousesDataList({}));
WRITER_CHECK(ReplacesTheCars, SetCarsDataList({}));
#undef WRITER_CHECK

// The positive assertions also show that the checks can come out true, which gives weight to the
// negated ones that follow.
static_assert(CompletesAWant<WantsData> && GivesAWantItsKind<WantsData>);
static_assert(!RenamesAWant<WantsData> && !RekeysAWant<WantsData> && !ReplacesTheGoals<WantsData> &&
              !AimsAWantAtSomeone<WantsData> && !AimsAWantAtAnItem<WantsData> && !GivesAnIdentity<WantsData>);
static_assert(GivesAnIdentity<InventoryItemData> && SetsACondition<InventoryItemData>);
static_assert(!RetitlesAnItem<InventoryItemData> && !RecategorisesAnItem<InventoryItemData> &&
              !RepaintsAnItem<InventoryItemData> && !RemodelsAnItem<InventoryItemData> &&
              !RenumbersAnItem<InventoryItemData> && !RedescribesAnItem<InventoryItemData>);

// A vehicle is given its identity, place, price, price paid, condition and (a car) its garage place; the rest is
// what the catalogue gave its constructor.
template <class T>
constexpr bool KeepsTheVehiclesOwnWriters =
    GivesAnIdentity<T>&& MovesAnAsset<T>&& Reprices<T>&& RecordsWhatWasPaid<T>&& WearsOrMends<T>;
// True as soon as one of these setters can be reached, so its negation demands that all of them
// are absent. The list mixes car, boat and aircraft fields, and each type is held against the
// whole of it.
template <class T>
constexpr bool WritesACatalogueField =
    RetitlesAnItem<T> || RecategorisesAnItem<T> || RetypesAnItem<T> || ChangesTheUpkeep<T> || SetsAnAge<T> ||
    RemodelsAnItem<T> || RedescribesAnItem<T> || RenamesTheMaker<T> || RenamesTheModel<T> || ReseatsAVehicle<T> ||
    RepaintsAVehicle<T> || RetunesABoat<T> || LengthensABoat<T> || RaisesTheCeiling<T> || RetunesAnEngine<T> ||
    ExtendsTheRange<T> || RepaintsTheFront<T> || RepaintsTheRear<T>;
static_assert(KeepsTheVehiclesOwnWriters<VehicleCar> && ParksACar<VehicleCar>);
// A garage place belongs to cars, so a boat must not offer the setter.
static_assert(KeepsTheVehiclesOwnWriters<Boat> && KeepsTheVehiclesOwnWriters<Aircraft> && !ParksACar<Boat>);
static_assert(!WritesACatalogueField<VehicleCar> && !WritesACatalogueField<Boat> && !WritesACatalogueField<Aircraft>);

// A house is renamed, renumbered, priced, held and let through its own writers; what the catalogue gave it, its value
// and its years held change only by its constructor and its own steps. A holding's lists change entry by entry.
static_assert(RetitlesAnItem<HouseData> && GivesAnIdentity<HouseData> && MovesAnAsset<HouseData> &&
              RecordsWhatWasPaid<HouseData> && WearsOrMends<HouseData>);
// Without a setter, a house's value is moved by steps such as IncreaseValuePrice, which stops at
// the largest int; a plain setter would go round that limit.
static_assert(!RedescribesAnItem<HouseData> && !RepaintsAHouse<HouseData> && !RevaluesAHouse<HouseData> &&
              !SetsAnAge<HouseData> && !ChangesTheUpkeep<HouseData> && !CountsTheYearsHeld<HouseData>);
static_assert(!ReplacesTheHouses<PropertyData> && !ReplacesTheCars<PropertyData>);

// The lists and a pet's fixed traits are written only through the records' own methods, or by the save store as it
// reads a life: none has a public writer of its own.
#define HAS_WRITER(Record, Call)                                                                                       \
    []<class R = Record>()                                                                                             \
    {                                                                                                                  \
        return requires(R & r)                                                                                         \
        {                                                                                                              \
            r.Call;                                                                                                    \
        };                                                                                                             \
    }                                                                                                                  \
    ()
// The macro calls a lambda template whose type parameter defaults to the record. That makes the
// call depend on a template parameter, so a missing setter yields false; written directly outside
// a template, it would be a compile error.
static_assert(!HAS_WRITER(CharacterRelationshipsData, SetSimpleRelationshipsList({})));
static_assert(!HAS_WRITER(CharacterRelationshipsData, SetRelationshipsList({})));
static_assert(!HAS_WRITER(CharacterLoveData, SetImpregnatedWomen({})));
static_assert(!HAS_WRITER(CharacterLoveData, SetConceivedBabiesQueue({})));
static_assert(!HAS_WRITER(PetData, SetPetCharacters({})));
static_assert(!HAS_WRITER(PetCharacter, SetBreed("")));
static_assert(!HAS_WRITER(PetCharacter, SetImageIcon("")));
static_assert(!HAS_WRITER(PetCharacter, SetPrefabName("")));
static_assert(!HAS_WRITER(PetCharacter, SetGenderType(GenderType::Male)));
static_assert(!HAS_WRITER(PetCharacter, SetAge(1)));
static_assert(!HAS_WRITER(PetCharacter, SetPetType(PetType::Dog)));
static_assert(!HAS_WRITER(InventoryData, SetInventoryItemsData({})));
static_assert(!HAS_WRITER(FearsAndWantsData, SetWants({})));
static_assert(!HAS_WRITER(FearsAndWantsData, SetFears({})));
static_assert(!HAS_WRITER(CharacterActionDone, SetActionsDone({})));
// A pet can be renamed. This also proves that the macro can answer true for the same type whose
// other setters were just found missing.
static_assert(HAS_WRITER(PetCharacter, SetName("")));
#undef HAS_WRITER

// Walks through each stat with negative amounts, which turn an increase into a drop and a decrease
// into a rise, to reach both ends of the 0 to 100 scale.
TEST(PersonRecords, EachStatIsItsOwnAndStaysOnTheScale)
{
    CharacterStatsData stats;
    for (auto stat : engine::EnumValues<CharacterStatsDataType>()) {
        // By this point the stats visited earlier stand at 100, so a stat that shared storage with
        // one of them would not read 0 here.
        EXPECT_EQ(stats.Get(stat), 0) << engine::NameOf(stat);
        stats.Increase(stat, -5);
        EXPECT_EQ(stats.Get(stat), 0);
        // Decreasing by -150 from 0 would give 150, and the upper limit brings it to 100.
        stats.Decrease(stat, -150);
        EXPECT_EQ(stats.Get(stat), 100);
    }
    // Happiness goes from 100 to 69.5, while health keeps its 100, so the named method touches
    // just its own stat.
    stats.DecreaseHappiness(30.5);
    EXPECT_EQ(stats.Get(CharacterStatsDataType::Happiness), 69.5);
    EXPECT_EQ(stats.Health(), 100);
}

TEST(PersonRecords, BabiesComeInOrderAndAnEmptyQueueGivesNone)
{
    CharacterLoveData love;
    const auto first = PersonAged(0), second = PersonAged(0);
    love.EnqueueToConceivedBabiesQueue(first);
    love.EnqueueToConceivedBabiesQueue(second);
    EXPECT_TRUE(love.DequeueFromConceivedBabiesQueue() == first);
    EXPECT_TRUE(love.DequeueFromConceivedBabiesQueue() == second);
    // With both babies taken out, looking and taking each give a null reference, so callers have
    // to test the result before using it.
    EXPECT_FALSE(love.PeekFromConceivedBabiesQueue());
    EXPECT_FALSE(love.DequeueFromConceivedBabiesQueue());
}

// Sums that would pass the largest value of their type stay at that value and do not wrap round to
// a negative one.
TEST(PersonRecords, MoneyNeverChangesSignByOverflow)
{
    CharacterFinances finances;
    // One below the maximum plus 10 would overshoot by 9, so the balance stops at the maximum.
    finances.SetBankBalance(std::numeric_limits<int64_t>::max() - 1);
    finances.IncreaseBankBalance(10);
    EXPECT_EQ(finances.BankBalance(), std::numeric_limits<int64_t>::max());

    // An amount with its symbol says in the log what it holds and what comes and goes, and takes another currency's
    // value as its own.
    std::vector<std::string> lines;
    // The sink holds a reference to the local list of lines, so it has to be replaced before the
    // test ends, which happens right after the amount is read.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    finances.IncreaseAssetsWorthMoney(New<Money>(250, "€"));
    // Taking 400 from 250 leaves -150: removal has no floor at zero.
    finances.AssetsWorthMoney()->RemoveResource(400);
    // Reading the amount writes a log line of its own, the third one expected below. It is
    // therefore read once, while the sink is collecting, and kept in a variable for the check.
    const int64_t worth = finances.AssetsWorthMoney()->GetResource();
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(worth, -150);
    EXPECT_EQ(finances.AssetsWorthMoney()->Currency(), "$");
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Added Resource: 0+250", "Removed Resource: 250-400", "Resource: -150"}));

    HouseData house;
    // Two billion fits in an int but the sum of three billion does not, as the limit is
    // 2,147,483,647, so the value ends at that limit.
    house.IncreaseValuePrice(2'000'000'000);
    house.IncreaseValuePrice(1'000'000'000);
    EXPECT_EQ(house.ValuePrice(), std::numeric_limits<int>::max());
}

TEST(PersonRecords, AHouseStandsWhereThePlayerLivesAndItsLayoutDecidesItsGarage)
{
    const auto country = PlayerAged(30)->CharacterCountryData();
    country->SetCity("Lyon");
    country->SetCountry("France");
    // Each row gives a scene, its number of garage places and the length of the identity. The
    // first row spells out the tuple type and the rest convert to it; the unsigned numbers match
    // what size() returns.
    for (auto [scene, places, uidLength] :
         {std::tuple{"House_2", 2u, 36u}, {"House_4", 3, 36}, {"House_8", 16, 8}, {"Shed", 0, 0}}) {
        HouseData house("Home", 4, "", scene, "", 1000, 0, 100, 10, PropertyOwnerType::Own);
        // The scene decides the outcome: House_2 gets a 36-character identity and two places,
        // House_8 an 8-character identity and sixteen places, and Shed gets neither, so both of
        // its Has checks stay false.
        AssignIdentityAndGarage(house);
        EXPECT_EQ(house.Location(), "Lyon, France");
        EXPECT_EQ(house.GarageCarsUIDs().size(), places) << scene;
        EXPECT_EQ(house.UID().size(), uidLength) << scene;
        EXPECT_EQ(house.HasUID(), uidLength > 0) << scene;
        EXPECT_EQ(house.HasGarageCarsUIDs(), places > 0) << scene;
    }
}

// A house that has not been acquired has neither identity nor garage, and its file says so with null; a file that
// wrote them as an empty text and an empty list loads them as given and empty.
TEST(PersonRecords, AHouseNotYetAcquiredSavesNoIdentityAndNoGarage)
{
    // The returned player is not needed here; the call is made so that there is a current player
    // while the house is built.
    PlayerAged(30);
    const auto house = New<HouseData>("Home", 4, "", "House_2", "", 1000, 0, 100, 10, PropertyOwnerType::Own);
    EXPECT_FALSE(house->HasUID() || house->HasGarageCarsUIDs());
    // With no garage, the accessor still hands out a list, but what is pushed into it is lost, as
    // the next line confirms by asking again.
    house->GarageCarsUIDs().push_back("lost");
    EXPECT_TRUE(house->GarageCarsUIDs().empty()) << "an absent garage keeps nothing";
    ASSERT_TRUE(engine::SaveStore::Save("house", house));
    const std::string text = engine::DataFolder::Read("house").value();
    EXPECT_NE(text.find(R"("UID":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("GarageCarsUIDs":null)"), std::string::npos) << text;

    // Overwrites the saved file with the given text and loads that. The lambda returns a value, so
    // it cannot stop the test itself; it may return null, which is why each result is asserted
    // before use.
    const auto read = [](const std::string& file) {
        engine::DataFolder::Write("house", file);
        Ref<HouseData> loaded;
        EXPECT_EQ(engine::SaveStore::TryLoad("house", loaded), engine::SaveStore::Outcome::Loaded) << file;
        return loaded;
    };
    const auto absent = read(text);
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->HasUID() || absent->HasGarageCarsUIDs());
    // An absent identity reads as an empty text, the same as a given but empty one, so HasUID is
    // the way to tell them apart.
    EXPECT_EQ(absent->UID(), "");

    std::string older = text;
    // The counts are the lengths of the replaced text: "UID":null has 10 characters with its
    // quotes, and "GarageCarsUIDs":null has 21. If a text were not found, replace would throw.
    older.replace(older.find(R"("UID":null)"), 10, R"("UID":"")");
    older.replace(older.find(R"("GarageCarsUIDs":null)"), 21, R"("GarageCarsUIDs":[])");
    const auto empty = read(older);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->HasUID() && empty->HasGarageCarsUIDs());
    EXPECT_EQ(empty->UID(), "");
    EXPECT_TRUE(empty->GarageCarsUIDs().empty());

    // An identity that is given but empty is still filled in, and the House_2 scene again brings
    // two garage places, each holding an empty text until a car is parked.
    AssignIdentityAndGarage(*empty);
    ASSERT_TRUE(engine::SaveStore::Save("house", empty));
    const auto acquired = read(engine::DataFolder::Read("house").value());
    ASSERT_TRUE(acquired);
    EXPECT_EQ(acquired->UID().size(), 36u);
    EXPECT_THAT(acquired->GarageCarsUIDs(), testing::ElementsAre("", ""));
}

// A car, a boat or an aircraft that has not been acquired has no identity, and its file says so with null; once
// acquired it keeps the one it was given.
TEST(PersonRecords, AVehicleNotYetAcquiredSavesNoIdentity)
{
    const auto country = PlayerAged(30)->CharacterCountryData();
    country->SetCity("Lyon");
    country->SetCountry("France");
    // Runs the same steps for each kind of vehicle: no identity at first, null in the file, then
    // an identity that has to survive a save and a load.
    const auto idOf = [](const auto& vehicle) {
        EXPECT_FALSE(vehicle->HasUID());
        // The place is already set although nothing but the constructor has run, so the player's
        // city and country must be given before a vehicle is made.
        EXPECT_EQ(vehicle->Location(), "Lyon, France");
        EXPECT_TRUE(engine::SaveStore::Save("vehicle", vehicle));
        const std::string text = engine::DataFolder::Read("vehicle").value();
        EXPECT_NE(text.find(R"("UID":null)"), std::string::npos) << text;
        vehicle->SetUID("abc");
        EXPECT_TRUE(engine::SaveStore::Save("vehicle", vehicle));
        // Stripping const and the reference from the parameter's type leaves a plain reference
        // holder that the load can fill.
        std::decay_t<decltype(vehicle)> loaded;
        EXPECT_EQ(engine::SaveStore::TryLoad("vehicle", loaded), engine::SaveStore::Outcome::Loaded);
        // A failed load returns a text that cannot equal "abc", so the caller's check fails
        // cleanly where a null dereference would crash.
        return loaded ? loaded->UID() : std::string("none");
    };
    // The constructor takes neither a garage place nor a price paid, and both begin at 0.
    const auto car = New<VehicleCar>("Pip", "Economy", "Hatchback", 82, 40, 1000, 3, 70, "front", "rear", "Car1");
    EXPECT_EQ(car->ParkedAtHouseNumber(), 0);
    EXPECT_EQ(car->OriginalPurchasePrice(), 0);
    EXPECT_EQ(idOf(car), "abc");
    EXPECT_EQ(idOf(New<Boat>("Skiff", "", "Marlo", "S1", "Small", "Dinghy", 2, 20, 12, 50, 5000, 1, 90, "boat", "B1")),
              "abc");
    EXPECT_EQ(idOf(New<Aircraft>("Hopper", "", "Aeris", "A1", "Light", "Prop", 4, 500, 40000, 3000, 900, 250000, 1, 90,
                                 "aircraft", "P1")),
              "abc");
}

// Saves a player with a father, an expense, a profession, an aircraft and a want through the
// character service, then loads the file and follows the same links again.
TEST(PersonRecords, ALifeComesBackWholeFromItsFile)
{
    const auto player = PlayerAged(40);
    const auto father = RelationAged(70, RelationshipType::Father, GenderType::Male);
    player->CharacterParentsData()->SetFatherCharacter(father);
    // The expense is keyed by the father's identity text. The check after loading looks it up with
    // the loaded father's identity, so it passes only if the key and the identity both survive
    // unchanged.
    player->CharacterFinancesData()->OtherCharacterRelatedExpenses()[father->IdentityString()] = 250;
    player->CharacterOccupationData()->SetUniqueProfession(New<UniqueProfessionActor>("Actor", 9, "", "", "Lead"));
    // The price of five billion needs more than 32 bits.
    player->CharacterPropertyData()->AddToAircraftsDataList(
        New<Aircraft>("Jet", "", "", "", "", "", 4, 500, 40000, 3000, 1, 5'000'000'000, 0, 100, "", ""));
    const auto want = New<WantsData>();
    want->WantGoalMonies().push_back(New<WantsAndFearsData::Wants::WantGoalMoney>("Want $1,000", 1000, 7));
    father->CharacterFearsAndWantsData()->Wants().push_back(want);

    CharacterService().SaveMainCharacterDataToFileFirstTime();
    CharacterService().LoadMainCharacterDataFromFile(true);

    const auto loaded = CharacterService::GET_MainCharacterData();
    // Had the service kept the old object as the current one, the checks below would prove nothing
    // about the file, so the test stops if the two are the same.
    ASSERT_FALSE(loaded == player);
    const auto loadedFather = loaded->CharacterParentsData()->FatherCharacter();
    // The father is held both by the parents' record and by the relationships list, and has to
    // come back as one object.
    EXPECT_TRUE(loadedFather == loaded->RelationshipsList().at(0));
    EXPECT_EQ(
        loaded->CharacterFinancesData()->OtherCharacterRelatedExpenses().at(loadedFather->IdentityString()).ToInt64(),
        250);
    EXPECT_EQ(loadedFather->CharacterFearsAndWantsData()->Wants().at(0)->WantGoalMonies().at(0)->DesireLevel(), 7);
    // The profession must keep its concrete kind through the file: the cast gives null if it came
    // back as something else.
    EXPECT_TRUE(loaded->CharacterOccupationData()->UniqueProfession().As<UniqueProfessionActor>());
    const auto jet = loaded->CharacterPropertyData()->AircraftsDataList().at(0);
    EXPECT_EQ(std::tuple(jet->TopSpeed(), jet->MaxAltitude(), jet->Price()), std::tuple(500, 40000, 5'000'000'000));
    // A part the player did not have stays null after loading; it is not replaced by an empty
    // record.
    EXPECT_FALSE(loaded->CharacterPetData());
}

// Each writer of a relation, a partner's or a pet's value watches only the bound the record gives it.
TEST(PersonRecords, EachValueWriterWatchesOnlyItsOwnBound)
{
    CharacterRelationshipsData relation;
    const auto value = [&] { return relation.RelationshipWithMainCharacterStat(); };
    // The setter limits at both ends: 150 becomes 100, -3 becomes 0, and 42.5 is kept.
    for (auto [set, expected] : {std::pair{150.0, 100.0}, {-3.0, 0.0}, {42.5, 42.5}}) {
        relation.SetRelationshipWithMainCharacterStat(set);
        EXPECT_EQ(value(), expected) << set;
    }
    // Increase watches only the top, so 95 plus 10 stops at 100 while 5 plus -10 ends at -5.
    // Decrease watches only the bottom, so 5 minus 10 stops at 0 while 0 minus -150 reaches 150.
    relation.SetRelationshipWithMainCharacterStat(95);
    relation.IncreaseRelationshipWithMainCharacter(10);
    EXPECT_EQ(value(), 100);
    relation.SetRelationshipWithMainCharacterStat(5);
    relation.IncreaseRelationshipWithMainCharacter(-10);
    EXPECT_EQ(value(), -5) << "a raise has no floor";
    relation.SetRelationshipWithMainCharacterStat(5);
    relation.DecreaseRelationshipWithMainCharacter(10);
    EXPECT_EQ(value(), 0);
    relation.DecreaseRelationshipWithMainCharacter(-150);
    EXPECT_EQ(value(), 150) << "a drop has no ceiling";

    CharacterLoveData love;
    love.SetRelationshipWithPartnerStat(150);
    EXPECT_EQ(love.RelationshipWithPartnerStat(), 150) << "stored unchanged";
    // The limit is applied by the increase and not by the setter, so adding 1 to a stored 150
    // lowers the value to 100.
    love.IncreaseRelationshipWithPartnerStat(1);
    EXPECT_EQ(love.RelationshipWithPartnerStat(), 100);

    PetCharacter pet;
    pet.SetHealth(80);
    pet.IncreaseHealth(30);
    EXPECT_EQ(pet.Health(), 100);
    pet.SetHappiness(20);
    pet.DecreaseHappiness(50);
    EXPECT_EQ(pet.Happiness(), 0);
    // A pet's setter stores what it is given; the limits at 100 and 0 belong to the increase and
    // decrease methods above.
    pet.SetHealth(150);
    EXPECT_EQ(pet.Health(), 150);
    // The monthly expense has no floor, so taking 40 from a new pet's 0 gives -40.
    pet.DecreaseMonthlyExpense(40);
    EXPECT_EQ(pet.MonthlyExpense(), -40);
}

// A dependant's expense and the loans taken change only through the dictionary itself and the count's increment, and
// illnesses and addictions only one at a time: the records offer no writer that replaces the whole.
template <class Record, class Value>
concept ReplacesDependants = requires(Record& record, Value value)
{
    // The value type is a parameter so that the test can try the real container type; the concept
    // is false if the setter is missing or does not accept that type.
    record.SetOtherCharacterRelatedExpenses(value);
};
template <class Record>
concept ReplacesLoanCount = requires(Record& record)
{
    record.SetTimesBankLoanTakeCount(1);
};
template <class Record, class Value>
concept ReplacesIllnesses = requires(Record& record, Value value)
{
    record.SetIllnessesList(value);
};
template <class Record, class Value>
concept ReplacesAddictions = requires(Record& record, Value value)
{
    record.SetAddictionsList(value);
};

TEST(PersonRecords, MoneyAndHealthAreChangedOnlyThroughTheirOwnWriters)
{
    // The second pair of parentheses keeps the comma between the template arguments from splitting
    // the macro's argument in two.
    EXPECT_FALSE((ReplacesDependants<CharacterFinances, DependantExpenses>));
    EXPECT_FALSE(ReplacesLoanCount<CharacterFinances>);
    EXPECT_FALSE((ReplacesIllnesses<CharacterMedical, std::vector<Ref<CharacterIllness>>>));
    EXPECT_FALSE((ReplacesAddictions<CharacterMedical, std::vector<Ref<CharacterAddiction>>>));
    CharacterFinances finances;
    finances.IncrementTimesBankLoanTakeCount();
    EXPECT_EQ(finances.TimesBankLoanTakeCount(), 1);
}

TEST(PersonRecords, ListsKeepOnePersonOnceButAPregnancyEachTime)
{
    const auto mia = PersonAged(30);
    CharacterRelationshipsData relation;
    relation.AddToRelationshipsList(mia);
    // Adding the same person again is ignored, so the list still holds one entry.
    relation.AddToRelationshipsList(mia);
    EXPECT_EQ(relation.RelationshipsList().size(), 1u);

    CharacterLoveData love;
    love.AddToImpregnatedWomen(mia);
    love.AddToImpregnatedWomen(mia);
    // The two additions left two entries, and the removal takes out just one. Had the second
    // addition been ignored, the list would now be empty.
    love.RemoveFromImpregnatedWomen(mia);
    EXPECT_EQ(love.ImpregnatedWomen().size(), 1u);

    PetData pets;
    pets.AddToPetCharacters(New<PetCharacter>());
    // The pet to remove is a new object with the same default values as the one in the list, and
    // the list keeps its entry, so equal contents are not enough to match.
    pets.RemoveFromPetCharacters(New<PetCharacter>());
    EXPECT_EQ(pets.PetCharacters().size(), 1u);
}

// A new person's part as it is saved: texts, flags and conditions by name in the order added, and identities that
// are new for every record.
TEST(PersonRecords, ANewPersonalPartSavesItsDefaultsAndItsConditionsByName)
{
    const auto person = New<CharacterPersonalData>();
    EXPECT_TRUE(person->IsAlive() && person->IsVirgin());
    EXPECT_EQ(person->GenderString(), "Male");
    EXPECT_EQ(person->Gender(), GenderType::Male);
    EXPECT_EQ(person->SocietyClass(), SocietyClassType::None);
    // The two conditions are expected in the file in the order of these calls, and under their
    // enum names.
    person->AddToMyPreconditionsTypeList(PreconditionRequiredType::Cond_havePartner);
    person->AddToMyPreconditionsTypeList(PreconditionRequiredType::Cond_default);
    ASSERT_TRUE(engine::SaveStore::Save("personal", person));
    const std::string text = engine::DataFolder::Read("personal").value();
    EXPECT_NE(text.find(R"("MyPreconditionsTypeList":["Cond_havePartner","Cond_default"])"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("SocietyClass":"None")"), std::string::npos) << text;
    // The names, the birth date and the address are absent until given, and read as empty meanwhile; the other texts
    // start empty.
    for (const char* absent : {"FirstName", "LastName", "BirthDate", "HomeAddress"})
        EXPECT_NE(text.find(fmt::format(R"("{}":null)", absent)), std::string::npos) << absent << " in " << text;
    // This text is saved as empty, unlike the four above, so a reader of the file has to expect
    // both forms for texts that hold nothing.
    EXPECT_NE(text.find(R"("ZodiacSign":"")"), std::string::npos) << text;
    EXPECT_FALSE(person->HasFirstName());
    EXPECT_EQ(person->FirstName(), "");

    // Read back: absent stays absent, and a name that an earlier save wrote as an empty text stays given and empty.
    const auto read = [](const std::string& file) {
        engine::DataFolder::Write("personal", file);
        Ref<CharacterPersonalData> loaded;
        EXPECT_EQ(engine::SaveStore::TryLoad("personal", loaded), engine::SaveStore::Outcome::Loaded) << file;
        return loaded;
    };
    const auto absent = read(text);
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->HasFirstName() || absent->HasLastName() || absent->HasBirthDate() || absent->HasHomeAddress());
    EXPECT_EQ(absent->LastName() + absent->BirthDate() + absent->HomeAddress(), "");
    std::string older = text;
    // The 7 counts the two quotes, the colon and the four letters of null, so FirstName replaces 9
    // + 7 = 16 characters. The position is looked up anew for each name because the text gets
    // shorter with each replacement.
    for (const char* given : {"FirstName", "LastName", "BirthDate", "HomeAddress"})
        older.replace(older.find(fmt::format(R"("{}":null)", given)), std::strlen(given) + 7,
                      fmt::format(R"("{}":"")", given));
    const auto empty = read(older);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->HasFirstName() && empty->HasHomeAddress());
    EXPECT_EQ(empty->FirstName(), "");
    empty->SetFirstName("Ada");
    EXPECT_EQ(empty->FirstName(), "Ada");

    EXPECT_NE(New<CharacterPersonalData>()->IdentityString(), person->IdentityString());
    using WantsAndFearsData::Wants::WantGoalMoney;
    // Two records built from equal arguments still get different identities, so an identity cannot
    // be used to tell whether the contents match.
    EXPECT_NE(WantGoalMoney("Want $10,000", 10'000, 5).UID(), WantGoalMoney("Want $10,000", 10'000, 5).UID());
    EXPECT_NE(InventoryItemData("Hat", "Hats", "", "", 1).UID(), InventoryItemData("Hat", "Hats", "", "", 1).UID());
    // A pet made with no arguments has no kind and is not alive, whereas a new person starts out
    // alive.
    EXPECT_EQ(PetCharacter().PetType(), PetType::None);
    EXPECT_FALSE(PetCharacter().IsAlive());
}

// A person met in passing starts alive, unnamed and male, with an identity of the GUID's form and no relation; the
// names stay absent, saved as null, and the record comes back from its file as it went.
TEST(PersonRecords, APersonMetInPassingSavesItsDefaultsWithItsNamesAbsent)
{
    const auto person = New<SimpleCharacter>();
    // This is a reference into the person, which stays valid because the person is held until the
    // test ends.
    const std::string& identity = person->IdentityString();
    // Stops on a wrong length, since the loop below indexes up to position 23.
    ASSERT_EQ(identity.size(), 36u);
    for (const size_t hyphen : {8u, 13u, 18u, 23u})
        EXPECT_EQ(identity[hyphen], '-') << identity;
    EXPECT_NE(New<SimpleCharacter>()->IdentityString(), identity);

    ASSERT_TRUE(engine::SaveStore::Save("passing", person));
    const std::string text = engine::DataFolder::Read("passing").value();
    // The doubled braces stand for single ones in the format string. The expected text runs from
    // the opening to the closing brace, so it fixes the order of the fields and leaves no room for
    // another one in between.
    EXPECT_NE(text.find(fmt::format(R"({{"IdentityString":"{}","IsAlive":true,"Age":0,"FirstName":null,)"
                                    R"("LastName":null,"Gender":"Male","RelationType":"Other",)"
                                    R"("RelationshipWithCharacterStat":0.0}})",
                                    identity)),
              std::string::npos)
        << text;
    Ref<SimpleCharacter> loaded;
    ASSERT_EQ(engine::SaveStore::TryLoad("passing", loaded), engine::SaveStore::Outcome::Loaded);
    EXPECT_EQ(loaded->IdentityString(), identity);
    // Saving the loaded copy under a second key keeps the first file apart, and the two texts must
    // be identical.
    ASSERT_TRUE(engine::SaveStore::Save("again", loaded));
    EXPECT_EQ(engine::DataFolder::Read("again").value(), text);

    const auto full = New<TovrennaCharacter>();
    // These parts are null on a new character, so code has to check them before use, while the
    // three on the next check exist from the start.
    EXPECT_FALSE(full->CharacterExtendedFamilyData() || full->CharacterPetData() || full->CharacterLocationData() ||
                 full->BusinessEmployeeData() || full->CharacterFightData());
    EXPECT_TRUE(full->CharacterFearsAndWantsData() && full->CharacterMedicalData() && full->CharacterCrimeData());
}

// The log of actions keeps each entry with the player's age and the day, and an entry's own list stays empty.
TEST(PersonRecords, AnActionIsSavedWithItsYearItsDayAndAnEmptyListOfItsOwn)
{
    // The 30 given here is the number expected in YearItHappened, which therefore holds the
    // player's age and not a calendar year.
    PlayerAged(30);
    const auto done = New<CharacterActionDone>();
    done->SaveCharacterActionDone(InteractionType{}, InteractWithType::OtherCharacter, InteractionOutcomeType::Success,
                                  "friend-1", false);
    ASSERT_EQ(done->ActionsDone().size(), 1u);
    ASSERT_TRUE(engine::SaveStore::Save("actions", done));
    const std::string text = engine::DataFolder::Read("actions").value();
    // Cuts the text at the start of the filled list. What follows holds the entry, so the later
    // search for an empty ActionsDone list can match only inside it; if the filled list were
    // missing, substr would throw.
    const std::string entry = text.substr(text.find(R"("ActionsDone":[{)"));
    EXPECT_NE(entry.find(R"("ActionWith":"OtherCharacter","ActionOutcome":"Success","InteractingObjectUID":"friend-1",)"
                         R"("YearItHappened":30,"Date":")"),
              std::string::npos)
        << text;
    EXPECT_NE(entry.find(R"("ActionsDone":[])"), std::string::npos) << text;
    // The day itself is not fixed by the test, so just the form is checked: a date followed by
    // midnight.
    EXPECT_TRUE(std::regex_search(entry, std::regex(R"re("Date":"\d{4}-\d\d-\d\dT00:00:00)re"))) << text;
}

// An item made by its wardrobe index is saved with no description; one made with a description keeps it. Each item
// has its own identity.
TEST(PersonRecords, AnItemMadeByItsIndexSavesNoDescription)
{
    // Five arguments ending in a number make an item by its index, and the sixth, a text before
    // the number, is the description.
    const auto shirt = New<InventoryItemData>("Shirt", "Tops", "shirt", "", 3);
    const auto rifle = New<InventoryItemData>("Shirt", "Rifles", "rifle", "", "Well oiled", 35);
    EXPECT_NE(shirt->UID(), rifle->UID());
    EXPECT_EQ(shirt->Description(), "");
    // Each call overwrites the same file, so the file holds the item that was saved last.
    const auto saved = [](const Ref<InventoryItemData>& item) {
        EXPECT_TRUE(engine::SaveStore::Save("item", item));
        return engine::DataFolder::Read("item").value();
    };
    EXPECT_NE(saved(shirt).find(R"("Description":null)"), std::string::npos) << saved(shirt);
    EXPECT_NE(saved(rifle).find(R"("Description":"Well oiled")"), std::string::npos) << saved(rifle);
    Ref<InventoryItemData> loaded;
    // The rifle was saved last, so it is the item loaded here; changing the order of the two
    // checks above would load the shirt.
    ASSERT_EQ(engine::SaveStore::TryLoad("item", loaded), engine::SaveStore::Outcome::Loaded);
    EXPECT_EQ(loaded->Description(), "Well oiled");
}

// The timed trait lasts 5: after 4 it still runs, and one more ends it. The other was built with 0
// and has not expired even after 100.
TEST(CharacterStatusTrait, RunsOutUnlessPermanent)
{
    CharacterStatusTrait timed(StatusTraitType::Sick, 5, 1, "flu"), permanent(StatusTraitType::Celebrity, 0, 1, "film");
    timed.Tick(4);
    EXPECT_FALSE(timed.IsExpired());
    timed.Tick(1);
    permanent.Tick(100);
    EXPECT_TRUE(timed.IsExpired());
    EXPECT_FALSE(permanent.IsExpired());
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
