#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city/vehicles/car_clips.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/home/house_manager.h"
#include "scripts/city_scene/home/interaction_house_service.h"
#include "scripts/city_scene/interaction/interaction_city_service.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/progression/skill_service.h"
#include "scripts/progression/skills_data.h"
#include "scripts/property/house/house_data_service.h"
#include "scripts/property/house/manage_garage_house_asset_popup.h"
#include "scripts/property/records/property_data.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::World;
using Mode = CityGeneralSceneManager::ActiveSceneMode;

class Home : public testing::Test {
protected:
    // As the main screen's Home does.
    static void EnterHome(int age, std::string sceneName = "House_3", int number = 4)
    {
        EnterHome(GivenLife(age), std::move(sceneName), number);
    }

    static void EnterHome(const Ref<MainCharacter>& life, std::string sceneName, int number)
    {
        Globals().HAS_FINISHED_CITY_TUTORIAL = true;
        life->CharacterPersonalData()->SetCurrentlyLivesAtHouseTypeSceneName(sceneName);
        life->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(number);
        CityGeneralSceneManager::ActiveScene() = Mode::House;
        ActiveSceneMode() = SceneMode::House;
        World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
        test::StepSeconds(2);
        if (test::Shows("Player Movement"))
            test::TapText("OK");
        test::StepSeconds(0.5f);
    }

    static Object& House() { return *World::Find<HousesSpawnsManager>()->House(); }
    static Object& Piece(std::string_view name)
    {
        for (Object* item : World::FindAllByTag("Item"))
            if (item->Name().starts_with(name))
                return *item;
        throw std::runtime_error("no such piece");
    }
    static Object& Player() { return World::Find<PlayerCharacter>()->Owner(); }
};

TEST_F(Home, TheLifesHouseIsBuiltAndThePlayerStandsInsideItsDoor)
{
    EnterHome(20, "house_7");
    EXPECT_EQ(World::SceneName(), SharedConstants::SceneNames::CityGeneralPrototypeScene);
    EXPECT_EQ(HousesSpawnsManager::houseType(), HouseType::House_7);
    EXPECT_EQ(House().Name(), "House_7");
    EXPECT_LT(glm::length(Player().Position() - House().Position()), 12);
    EXPECT_TRUE(Globals().IS_FIRST_TIME_HOUSE_SEEN);
    EXPECT_TRUE(engine::SaveStore::Exists(SharedConstants::SavedKeyString::IsFirstTimeHouseSeen));
    // The first visit records the layout under the house's own number.
    EXPECT_TRUE(engine::SaveStore::Exists(HouseDataService::KeyOf(4)));
}

TEST_F(Home, AnotherHouseShownKeepsItsFurnitureApartFromTheHome)
{
    const auto life = GivenLife(30);
    life->CharacterPersonalData()->SetCurrentlyLivesAtHouseNumber(4);
    auto other = New<HouseData>();
    other->SetHouseNumber(9);
    other->SetSceneName("House_2");
    Globals().CURRENT_VIEWED_HOUSE_DATA = other;
    CityGeneralSceneManager::ActiveScene() = Mode::House;
    World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
    test::StepSeconds(2.5f);
    EXPECT_EQ(HousesSpawnsManager::houseType(), HouseType::House_2);
    EXPECT_FALSE(Globals().CURRENT_VIEWED_HOUSE_DATA);
    EXPECT_TRUE(engine::SaveStore::Exists(HouseDataService::KeyOf(9)));
    EXPECT_FALSE(engine::SaveStore::Exists(HouseDataService::KeyOf(4)));
}

// The house view lets go of the house handed over for a visit as it starts; its garage door still opens that house's
// garage, and the home's own garage when no house was handed over.
TEST_F(Home, TheGarageDoorOpensTheGarageOfTheHouseOnShow)
{
    const auto life = GivenLife(30);
    const auto house = [&](const char* title, int number) {
        auto held = New<HouseData>();
        held->SetTitle(title);
        held->SetHouseNumber(number);
        held->SetSceneName("House_7");
        life->CharacterPropertyData()->AddToHousesDataList(held);
        return held;
    };
    const auto visited = house("Hill Manor", 9);
    house("Old Mill", 4);
    for (const auto& [handed, shown] :
         {std::pair<Ref<HouseData>, const char*>{visited, "Hill Manor, house # 9"}, {nullptr, "Old Mill, house # 4"}}) {
        Globals().CURRENT_VIEWED_HOUSE_DATA = handed;
        EnterHome(life, "House_7", 4);
        ASSERT_FALSE(Globals().CURRENT_VIEWED_HOUSE_DATA);
        InteractionHouseService().InteractWith_ExitToGarage(Player());
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Shows(shown)) << shown;
        // The window took the controller made at the door: from inside the home.
        ASSERT_TRUE(Property::House::ManageGarageHouseAssetPopupView::_viewController);
        EXPECT_TRUE(Property::House::ManageGarageHouseAssetPopupView::_viewController->Model.IsGarageFromHomeAccess);
    }
}

TEST_F(Home, TheFridgeAsksThenFeedsAndTheBarShowsTheResult)
{
    EnterHome(20);
    const auto stats = CharacterService::GET_MainCharacterData()->CharacterStatsData();
    stats->SetHealth(50);
    InteractionHouseService().InteractWith_Fridge(Player(), Piece("Fridge"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Do you want to eat some food from the fridge?"));
    ASSERT_TRUE(test::TapText("Yes"));
    EXPECT_GE(stats->Health(), 51);
    EXPECT_LE(stats->Health(), 52);
    EXPECT_TRUE(Player().GetInChildren<InteractionProgressBar>()->IsActivated());
    test::StepSeconds(1.5f);
    EXPECT_TRUE(test::Shows("Yummy"));
    EXPECT_TRUE(test::Shows("I ate some food from the fridge."));
}

// Watching television: the raise of happiness is drawn first, then the line's opening, an adult's show and its
// closing; the popup and the story tell the same line.
TEST_F(Home, TheTelevisionRaisesHappinessThenTellsTheShowInOneLine)
{
    EnterHome(30);
    const auto life = CharacterService::GET_MainCharacterData();
    life->CharacterStatsData()->SetHappiness(50);
    InteractionHouseService().InteractWith_TV(Player(), Piece("TV"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Do you want to watch TV?"));
    using Texts = TextsDataFile::Data;
    engine::Random expected = SharedRandom();
    const int raise = expected.Next(1, 5);
    const std::string opening = expected.Pick(Texts::WatchTV_preffix);
    const std::string show = expected.Pick(Texts::WatchTV_adultShows);
    const std::string line = opening + show + expected.Pick(Texts::WatchTV_suffix);
    ASSERT_TRUE(test::TapText("Yes"));
    EXPECT_EQ(life->CharacterStatsData()->Happiness(), 50 + raise);
    EXPECT_EQ(life->CharacterStorylineLogsData().back()->Logs().back()->Text(), line);
    test::StepSeconds(1.5f);
    EXPECT_TRUE(test::Shows("TV & Chill"));
    EXPECT_TRUE(test::Shows(line));
}

// The bookshelf offers three books; the one ticked is read when the bar is full: intellect and that skill rise.
TEST_F(Home, TheBookshelfReadsTheTickedBookIntoIntellectAndItsSkill)
{
    EnterHome(20);
    const auto life = CharacterService::GET_MainCharacterData();
    life->CharacterStatsData()->SetIntellect(40);
    const double before = life->CharacterSkillsData()->Get(SkillType::Programming);
    InteractionHouseService().InteractWith_Bookshelf(Player(), Piece("BookShelf"));
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Do you want to read a book?"));
    for (const char* book : {"Programming", "Cooking", "Writing"})
        EXPECT_TRUE(test::Shows(book)) << book;
    ASSERT_TRUE(test::TapText("Programming"));
    ASSERT_TRUE(test::TapText("Yes"));
    EXPECT_EQ(Globals().CHOSEN_SCROLLVIEW_TYPE, ChosenScrollViewType::Skill);
    EXPECT_GE(life->CharacterStatsData()->Intellect(), 45);
    EXPECT_LE(life->CharacterStatsData()->Intellect(), 49);
    const double gained = life->CharacterSkillsData()->Get(SkillType::Programming) - before;
    EXPECT_GE(gained, 3);
    EXPECT_LE(gained, 6);
    EXPECT_TRUE(Player().GetInChildren<InteractionProgressBar>()->IsActivated());
    test::StepSeconds(3);
    EXPECT_TRUE(test::Shows("Smart"));
    EXPECT_TRUE(test::Shows("You have read a book and developed a skill."));
    EXPECT_FALSE(engine::World::FindByTag("SkillServiceObj"));
}

// Declining the books learns nothing. The reading's object is removed as the dialog hides once the list is known
// as the books' (after a first reading); before that it stays, and the next reading takes it up.
TEST_F(Home, DecliningTheBooksRemovesTheReadingOnceTheListIsKnownAsTheBooks)
{
    EnterHome(20);
    const auto life = CharacterService::GET_MainCharacterData();
    life->CharacterStatsData()->SetIntellect(40);
    for (const ChosenScrollViewType kind : {ChosenScrollViewType::None, ChosenScrollViewType::Skill}) {
        Globals().CHOSEN_SCROLLVIEW_TYPE = kind;
        InteractionHouseService().InteractWith_Bookshelf(Player(), Piece("BookShelf"));
        test::StepSeconds(0.5f);
        ASSERT_EQ(engine::World::FindAll<SkillService>().size(), 1u);
        ASSERT_TRUE(test::TapText("No"));
        test::StepFrames(2);
        EXPECT_EQ(static_cast<bool>(engine::World::FindByTag("SkillServiceObj")), kind == ChosenScrollViewType::None)
            << engine::NameOf(kind);
        EXPECT_EQ(life->CharacterStatsData()->Intellect(), 40);
        EXPECT_FALSE(test::Shows("Smart"));
    }
}

TEST_F(Home, TheYoungAreToldTheirAgeAtTheThingsThatNeedIt)
{
    EnterHome(6);
    const std::vector<std::pair<std::function<void()>, const char*>> cases = {
        {[] { InteractionHouseService().InteractWith_TV(Player(), Piece("TV")); }, "Age 7 Required"},
        {[] { InteractionHouseService().InteractWith_Guitar(Player(), Piece("Guitar")); }, "Too young to play."},
        {[] { InteractionHouseService().InteractWith_Computer(Piece("ComputerDesk"), nullptr, Player()); },
         "Age 7 Required"},
        {[] { InteractionHouseService().InteractWith_ExitToGarage(Player()); }, "Age 16 Required"},
        {[] { InteractionHouseService().InteractWith_ExitToCityWithCar(Player(), nullptr, "Car"); },
         "Too young to drive."},
    };
    for (const auto& [use, refusal] : cases) {
        use();
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Shows(refusal)) << refusal;
        test::TapText("OK");
        test::StepSeconds(0.5f);
    }
    // A tap on the guitar goes the same way, and says so in the log.
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    engine::RayHit hit;
    hit.collider = Piece("Guitar").Get<engine::Collider>();
    ASSERT_NE(hit.collider, nullptr);
    World::Find<ItemInteraction>()->InteractWithItem(hit);
    engine::SetLogSink(nullptr);
    test::StepSeconds(0.5f);
    EXPECT_NE(std::ranges::find(lines, "GUITAR"), lines.end());
    EXPECT_TRUE(test::Shows("Too young to play."));
    test::TapText("OK");
    test::StepSeconds(0.5f);

    InteractionHouseService().InteractWith_ExitToCity(Player());
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Do you want to go to the city?"));
}

TEST_F(Home, TheWallsNearestTheCameraGoButTheirBottomStays)
{
    EnterHome(20);
    const auto* hiding = House().Get<HouseWallHiding>();
    ASSERT_NE(hiding, nullptr);
    Object* nearest = hiding->CurrentWallToHide();
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->Parent()->Name(), "SouthWalls");
    EXPECT_FALSE(nearest->FindDescendant("Wall_Top")->IsActive());
    EXPECT_TRUE(nearest->FindDescendant("Wall_Bottom")->IsActive());
    EXPECT_NE(hiding->SecondCurrentWallToHide()->Parent(), nearest->Parent());
    for (Object* wall : World::FindByName("NorthWalls")->Children())
        EXPECT_TRUE(wall->FindDescendant("Wall_Top")->IsActive());
}

// The furniture editor can put every wall back on the drawn layer; the walls' pieces stay as they were, and the next
// check takes the nearest two off it again.
TEST_F(Home, EveryWallIsDrawnAgainUntilTheNextCheck)
{
    EnterHome(20);
    auto* hiding = House().Get<HouseWallHiding>();
    ASSERT_NE(hiding, nullptr);
    Object* nearest = hiding->CurrentWallToHide();
    ASSERT_NE(nearest, nullptr);
    const int hidden = nearest->Layer();
    ASSERT_NE(hidden, 0);
    hiding->UpdateAllWallsLayer();
    for (const char* side : {"SouthWalls", "NorthWalls"})
        for (const Object* wall : World::FindByName(side)->Children())
            EXPECT_EQ(wall->Layer(), 0) << wall->Name();
    EXPECT_FALSE(nearest->FindDescendant("Wall_Top")->IsActive());
    EXPECT_EQ(hiding->CurrentWallToHide(), nearest);
    test::StepSeconds(0.3f);
    EXPECT_EQ(hiding->CurrentWallToHide()->Layer(), hidden);
}

// A wall can name others that go and come back with it, whichever side they stand on.
TEST_F(Home, AWallTakesTheWallsItNamesWithIt)
{
    EnterHome(20);
    Object* nearest = House().Get<HouseWallHiding>()->CurrentWallToHide();
    ASSERT_NE(nearest, nullptr);
    Object& across = *World::FindByName("NorthWalls")->Children().front();
    nearest->Add<WallHidingHelper>().relatedWallsToHide = {across};
    test::StepSeconds(0.5f);
    EXPECT_FALSE(across.FindDescendant("Wall_Top")->IsActive());
    EXPECT_TRUE(across.FindDescendant("Wall_Bottom")->IsActive());
}

// A tap on the sofa seats the player on it; a radio that carries an errand's talk switches its sphere on instead of
// lighting up.
TEST_F(Home, ATapOnTheSofaSeatsThePlayerAndOneOnARadioOpensItsTalk)
{
    EnterHome(20);
    engine::RayHit hit;
    hit.collider = Piece("Sofa").Get<engine::Collider>();
    World::Find<ItemInteraction>()->InteractWithItem(hit);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(World::Find<PlayerCharacter>()->CharacterAnimation->IsSittingNow());

    Object& radio = Object::Create("Item_Radio_MoneyStack");
    radio.SetTag("Item");
    auto& sphere = radio.Add<engine::Collider>(engine::ColliderShape::Sphere(1.5f), true);
    sphere.SetEnabled(false);
    hit.collider = &sphere;
    World::Find<ItemInteraction>()->InteractWithItem(hit);
    EXPECT_TRUE(sphere.IsEnabled());
    EXPECT_EQ(World::Find<ItemInteraction>()->interactibleObject.Get(), &radio);
}

// A door answers a tap with its question alone: unlike the things of the home, it does not light up.
TEST_F(Home, ATapOnADoorAsksWithoutLightingItUp)
{
    EnterHome(20);
    for (const char* tag : {"ExitToCity", "ExitToGarage"}) {
        Object& door = *World::FindAllByTag(tag).at(0);
        engine::RayHit hit;
        hit.collider = door.Get<engine::Collider>();
        ASSERT_NE(hit.collider, nullptr) << tag;
        World::Find<ItemInteraction>()->InteractWithItem(hit);
        EXPECT_FALSE(door.Get<engine::MeshRenderer>()->outline) << tag;
        test::StepSeconds(0.5f);
        if (std::string_view(tag) == "ExitToCity") {
            EXPECT_TRUE(test::Shows("Do you want to go to the city?"));
            test::TapText("No");
            test::StepSeconds(0.5f);
        }
    }
}

// Driving a car from the home is known by the scene's mode, the house: the car is handed to the town, which loads.
TEST_F(Home, ACarDrivenFromTheHomeIsHandedToTheTown)
{
    EnterHome(30);
    InteractionCityService().InteractWith_DriveCar(Player(), nullptr, "Car3_tovrenna");
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Do you want to drive this car?"));
    ASSERT_TRUE(test::TapText("Yes"));
    EXPECT_EQ(Globals().HOUSE_CAR_PREFAB_NAME, "Car3_tovrenna");
    EXPECT_TRUE(Globals().IS_DRIVING_CAR_FROM_HOUSE);
    test::StepSeconds(2.5f);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), Mode::City);
    EXPECT_EQ(World::Find<HousesSpawnsManager>(), nullptr);
}

// A tap on a car of the home asks to drive it to town, and a yes turns the key: the ignition sounds, not the car's own
// engine note.
TEST_F(Home, DrivingACarOfTheHomeToTownSoundsTheIgnition)
{
    EnterHome(30);
    Object& car = Object::Create("Car3_tovrenna");
    car.SetTag("ItemCar");
    auto& engineNote = car.Add<engine::AudioSource>(engine::AudioClip::Find(CarClips::EngineIdle), true);
    engine::RayHit hit;
    hit.collider = &car.Add<engine::Collider>(engine::ColliderShape::Box({2, 1.5f, 4}));
    ItemInteraction& dispatch = *World::Find<ItemInteraction>();
    dispatch.InteractWithItem(hit);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Shows("Do you want to drive to the city?"));
    ASSERT_TRUE(test::TapText("Yes"));
    ASSERT_TRUE(dispatch.carIginitionSoundObj);
    const auto* ignition = dispatch.carIginitionSoundObj->Get<engine::AudioSource>();
    ASSERT_NE(ignition, nullptr);
    EXPECT_EQ(ignition->Clip(), engine::AudioClip::Find(CarClips::Ignition));
    EXPECT_TRUE(ignition->IsPlaying());
    EXPECT_FALSE(engineNote.IsPlaying());
    EXPECT_EQ(Globals().HOUSE_CAR_PREFAB_NAME, "Car3_tovrenna");
}

TEST_F(Home, TheHouseholdIsAtHomeSomeSeated)
{
    EnterHome(8);
    test::StepSeconds(2);
    const size_t expected = Household(true).size() + Household(false).size();
    ASSERT_GT(expected, 0u);
    EXPECT_EQ(World::FindAll<HouseMemberScript>().size(), expected);
    // Each goes about under a plain label with their first name.
    for (const bool men : {true, false})
        for (const Ref<TovrennaCharacter>& person : Household(men))
            EXPECT_TRUE(test::Shows(person->FirstName())) << person->FirstName();
    EXPECT_EQ(World::FindAll<CharacterNameDisplayer>().size(), expected);
}

// A member switched off is struck from its spawner's list; the others stay on it.
TEST_F(Home, AMemberSwitchedOffLeavesItsSpawnersList)
{
    EnterHome(8);
    test::StepSeconds(2);
    HouseSpawner* spawner = nullptr;
    for (HouseSpawner* each : World::FindAll<HouseSpawner>())
        if (!each->Spawned().empty())
            spawner = each;
    ASSERT_NE(spawner, nullptr);
    const size_t count = spawner->Spawned().size();
    Object* member = spawner->Spawned().front().Get();
    ASSERT_NE(member, nullptr);
    member->SetActive(false);
    test::StepFrames();
    EXPECT_EQ(spawner->Spawned().size(), count - 1);
    EXPECT_TRUE(std::ranges::none_of(spawner->Spawned(), [&](const auto& each) { return each.Get() == member; }));
}

// A member the spawner seats is put on the seat itself, turned as it is, and each seating takes the first seat of
// both spawners' lists; about half of the members are seated while seats remain.
TEST_F(Home, ASeatedMemberIsPutOnTheFirstSeatAndTakesItFromBothLists)
{
    GivenLife(8);
    constexpr int Members = 40;
    Object& men = Object::Create("MaleFamilyMemberSpawner");
    Object& women = Object::Create("FemaleFamilyMemberSpawner");
    Object& point = Object::Create("SpawnPoint", &men);
    point.SetPosition({-5, 0, -5});
    std::vector<Handle<Object>> seats;
    for (int index = 0; index < Members; ++index) {
        Object& seat = Object::Create(fmt::format("Seat{}", index), &men);
        seat.SetPosition({static_cast<float>(index), 0, 3});
        seat.SetRotation(engine::Euler(0, static_cast<float>(index), 0));
        seats.emplace_back(seat);
    }
    const auto make = [](Object& parent, int index) -> Object* {
        Object& member = Object::Create(fmt::format("Member{}", index), &parent);
        member.Add<HouseMemberScript>();
        return &member;
    };
    auto& spawner = men.Add<HouseSpawner>(make, Members, std::vector<Handle<Object>>{point});
    spawner.isHouseFamilyMemberPrefab = true;
    spawner.sittingSpawnpoints = seats;
    auto& womens = women.Add<HouseSpawner>(make, 0, std::vector<Handle<Object>>{point});
    womens.isHouseFamilyMemberPrefab = true;
    womens.sittingSpawnpoints = seats;
    int seated = 0;
    for (int index = 0; index < Members; ++index) {
        const Handle<Object> first =
            spawner.sittingSpawnpoints.empty() ? Handle<Object>() : spawner.sittingSpawnpoints.front();
        spawner.SpawnAndPlaceEntity();
        Object& member = *spawner.Spawned().back();
        if (!member.Get<HouseMemberScript>()->_activateSittingPose) {
            EXPECT_EQ(member.Position(), point.Position());
            continue;
        }
        ++seated;
        ASSERT_TRUE(first);
        EXPECT_EQ(member.Position(), first->Position()) << member.Name();
        EXPECT_EQ(member.Rotation(), first->Rotation()) << member.Name();
        EXPECT_EQ(spawner.sittingSpawnpoints.size(), static_cast<size_t>(Members - seated));
        EXPECT_EQ(women.Get<HouseSpawner>()->sittingSpawnpoints.size(), static_cast<size_t>(Members - seated));
    }
    EXPECT_GT(seated, Members / 5);
    EXPECT_LT(seated, Members * 4 / 5);
}

// Until it is time to stand, a seated member who is knocked out of the seat sits down again within a second.
TEST_F(Home, ASeatedMemberKeepsToTheSeatUntilItIsTimeToStand)
{
    EnterHome(8);
    test::StepSeconds(2);
    Object& seat = Object::Create("Seat", &House());
    seat.SetPosition(House().Position() + engine::Vec3(1, 0, 1));
    const std::vector<HouseMemberScript*> members = World::FindAll<HouseMemberScript>();
    ASSERT_FALSE(members.empty());
    // Each stands up after 0 to 19 seconds: those drawn to stand at once are seated again.
    const auto anySeated = [&] { return std::ranges::any_of(members, &HouseMemberScript::_activateSittingPose); };
    for (int round = 0; round < 5 && !anySeated(); ++round) {
        for (HouseMemberScript* member : members) {
            // The seat taken is the first of the family spawners' seats.
            for (const char* name : {"MaleFamilyMemberSpawner", "FemaleFamilyMemberSpawner"})
                if (Object* holder = World::FindByName(name))
                    if (auto* spawner = holder->Get<HouseSpawner>())
                        spawner->sittingSpawnpoints.insert(spawner->sittingSpawnpoints.begin(), seat);
            member->StopWalking();
            member->MakeCharacterSit();
        }
        test::StepSeconds(0.5f);
    }
    for (HouseMemberScript* member : members)
        if (member->_activateSittingPose)
            member->Owner().Get<SceneCharacter>()->CharacterAnimation->MakeImmediateStandUp();
    test::StepSeconds(1.2f);
    int stillSeated = 0;
    for (HouseMemberScript* member : members)
        if (member->_activateSittingPose) {
            ++stillSeated;
            EXPECT_TRUE(member->IsSitting());
        }
    ASSERT_GT(stillSeated, 0);
}

TEST_F(Home, ComingOutOfTheFrontDoorIsTheTown)
{
    EnterHome(5);
    InteractionHouseService().InteractWith_ExitToCity(Player());
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::TapText("Yes"));
    test::StepSeconds(2.5f);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), Mode::City);
    EXPECT_EQ(ActiveSceneMode(), SceneMode::City);
    EXPECT_EQ(World::Find<HousesSpawnsManager>(), nullptr);
}

// A touched thing swells, then settles back while it shakes in a few wide swings that die away, and ends as it began.
TEST_F(Home, ATouchedThingSwellsThenShakesInEightSwingsAndSettlesBack)
{
    Object& vase = Object::Create("Vase");
    vase.SetLocalScale(engine::Vec3(2));
    vase.SetLocalPosition({1, 0, 1});
    InteractionHouseService().AnimateTouchFeedback(vase);
    test::StepSeconds(0.3f);
    EXPECT_NEAR(vase.LocalScale().x, 2.2f, 0.02f);
    // The swings' turns, counted on either axis: eight swings turn seven times, where a jitter turns far more often.
    int turnsX = 0, turnsY = 0;
    float widest = 0, lastX = 0, lastY = 0, stepX = 0, stepY = 0;
    const auto turned = [](float before, float now) { return before * now < 0; };
    for (int frame = 0; frame < 42; ++frame) {
        test::StepFrames(1);
        const engine::Vec3 offset = vase.LocalPosition() - engine::Vec3(1, 0, 1);
        EXPECT_FLOAT_EQ(offset.z, 0);
        widest = std::max(widest, glm::length(offset));
        const float dx = offset.x - lastX, dy = offset.y - lastY;
        turnsX += turned(stepX, dx) ? 1 : 0;
        turnsY += turned(stepY, dy) ? 1 : 0;
        stepX = dx != 0 ? dx : stepX;
        stepY = dy != 0 ? dy : stepY;
        lastX = offset.x;
        lastY = offset.y;
    }
    EXPECT_GT(widest, 0.02f);
    EXPECT_LE(turnsX, 7);
    EXPECT_LE(turnsY, 7);
    EXPECT_EQ(vase.LocalPosition(), engine::Vec3(1, 0, 1));
    EXPECT_EQ(vase.LocalScale(), engine::Vec3(2));
}

// One service pulses one thing at a time: its second pulse ends the first and puts that thing back as the first
// found it, shaken nowhere, whether the second touches the same thing or another. Each use of the home makes a
// service of its own, so pulses of separate uses run to their end side by side.
TEST_F(Home, ASecondPulseOfOneServiceEndsItsFirstButSeparateUsesEachFinish)
{
    Object& lamp = Object::Create("Lamp");
    Object& vase = Object::Create("Vase");
    lamp.SetLocalPosition({2, 0, 0});
    InteractionHouseService service;
    service.AnimateTouchFeedback(lamp);
    test::StepSeconds(0.35f);
    EXPECT_GT(lamp.LocalScale().x, 1.f);
    EXPECT_NE(lamp.LocalPosition(), engine::Vec3(2, 0, 0));
    service.AnimateTouchFeedback(vase);
    EXPECT_EQ(lamp.LocalScale(), engine::Vec3(1));
    EXPECT_EQ(lamp.LocalPosition(), engine::Vec3(2, 0, 0));
    test::StepSeconds(0.1f);
    EXPECT_GT(vase.LocalScale().x, 1.f);
    service.AnimateTouchFeedback(vase);
    EXPECT_EQ(service.interactionObjectOriginalScale, engine::Vec3(1));
    test::StepSeconds(1.5f);
    EXPECT_EQ(lamp.LocalScale(), engine::Vec3(1));
    EXPECT_EQ(vase.LocalScale(), engine::Vec3(1));
    EXPECT_EQ(vase.LocalPosition(), engine::Vec3(0));

    InteractionHouseService().AnimateTouchFeedback(lamp);
    test::StepSeconds(0.1f);
    InteractionHouseService().AnimateTouchFeedback(vase);
    test::StepSeconds(0.1f);
    EXPECT_GT(lamp.LocalScale().x, 1.05f);
    test::StepSeconds(1.5f);
    EXPECT_EQ(lamp.LocalScale(), engine::Vec3(1));
    EXPECT_EQ(vase.LocalScale(), engine::Vec3(1));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
