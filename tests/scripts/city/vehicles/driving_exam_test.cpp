#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city/vehicles/car_models.h"
#include "scripts/city/vehicles/driving_exam.h"
#include "scripts/city/vehicles/enter_or_exit_car.h"
#include "scripts/city/vehicles/rv_cameras.h"
#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

// Eighteen gates in a row along z, each a trigger; a car-shaped box drives through them.
struct Course {
    DrivingTestManager* manager;
    Object* car;

    Course()
    {
        Object& holder = Object::Create("Course");
        manager = &holder.Add<DrivingTestManager>();
        for (int number = 0; number < DrivingTestManager::Checkpoints; ++number) {
            Object& gate = Object::Create("Gate", &holder);
            gate.SetPosition({0, 1, number * 10.f + 10});
            gate.Add<engine::Collider>(engine::ColliderShape::Box({6, 2, 1}), true);
            gate.Add<DrivingExamWaypoint>(number);
            gate.SetActive(false);
            manager->drivingWayPoints.push_back(gate);
        }
        car = &Object::Create("ExamCar");
        car->SetTag("DriveableCar");
        car->Add<engine::Collider>(engine::ColliderShape::Box({1.8f, 1.4f, 4}));
    }

    void DriveTo(float z)
    {
        car->SetPosition({0, 1, z});
        test::StepFrames(2);
    }
};

TEST(DrivingExam, TheGatesCountOnlyInTurnAndTheLastGrantsTheLicenceWithItsStoryLine)
{
    const auto life = GivenLife(18);
    DrivingTestManager::isDrivingExam() = true;
    Course course;
    test::StepFrames(1);
    EXPECT_FALSE(DrivingTestManager::isDrivingExam());
    EXPECT_EQ(course.manager->ActiveCheckpoint(), 0);

    // A gate further on is not open yet, so driving past it counts for nothing.
    course.DriveTo(30);
    EXPECT_EQ(course.manager->ActiveCheckpoint(), 0);
    // Every gate closed, none counts until the first opens again.
    course.manager->DeactivateAllEscapeWaypoints();
    EXPECT_EQ(course.manager->ActiveCheckpoint(), -1);
    course.DriveTo(10);
    EXPECT_EQ(course.manager->ActiveCheckpoint(), -1);
    course.DriveTo(-50);
    course.manager->StartDrivingExam();
    EXPECT_EQ(course.manager->ActiveCheckpoint(), 0);
    for (int number = 0; number < DrivingTestManager::Checkpoints - 1; ++number) {
        course.DriveTo(number * 10.f + 10);
        EXPECT_EQ(course.manager->ActiveCheckpoint(), number + 1);
        course.DriveTo(-50);
    }
    EXPECT_FALSE(life->CharacterPersonalData()->HasDrivingLicense());
    course.DriveTo(DrivingTestManager::Checkpoints * 10.f);
    EXPECT_EQ(course.manager->ActiveCheckpoint(), -1);

    // The licence is the life's before "Ok" is pressed.
    EXPECT_TRUE(life->CharacterPersonalData()->HasDrivingLicense());
    EXPECT_EQ(life->CharacterStorylineLogsData().back()->Logs().back()->Text(),
              "I have passed my driving license exam. Now I have a license.");
}

// A car's driving-only parts start off and come on when it is driven; its static wheels go only when asked.
TEST(DrivingObjects, TheDrivenPartsSwitchWithTheCarAndTheWheelsOnlyWhenAsked)
{
    Object& holder = Object::Create("CarHolder");
    Object& wheels = Object::Create("Wheels", &holder);
    Object& driving = Object::Create("DrivingObjects", &holder);
    Object& lights = Object::Create("Lights", &driving);
    Object& nested = Object::Create("DrivingObjects", &driving);
    auto& parts = driving.Add<DrivingObjects>();
    EXPECT_FALSE(lights.IsActive());
    EXPECT_TRUE(nested.IsActive());

    parts.EnableObjects(true, false);
    EXPECT_TRUE(lights.IsActive());
    EXPECT_TRUE(wheels.IsActive());
    parts.EnableObjects(true, true);
    EXPECT_FALSE(wheels.IsActive());
    parts.EnableObjects(false, true);
    EXPECT_FALSE(lights.IsActive());
    EXPECT_FALSE(nested.IsActive());
    EXPECT_TRUE(wheels.IsActive());
}

// Driving a car switches on every "DrivingObjects" under its body, however deep, and driving it no more switches them
// off; a part of another name is left alone.
TEST(DrivingObjects, DrivingACarReachesItsDrivenPartsAtAnyDepth)
{
    Object& car = Object::Create("Car");
    Object& body = Object::Create("Body", &Object::Create("CarHolder", &car));
    Object& deep = Object::Create("DrivingObjects", &body);
    Object& lights = Object::Create("Lights", &deep);
    deep.Add<DrivingObjects>();
    Object& other = Object::Create("Extras", &body);
    Object& horn = Object::Create("Horn", &other);
    other.Add<DrivingObjects>();
    EXPECT_FALSE(lights.IsActive());
    SetCarDriven(car, true);
    EXPECT_TRUE(lights.IsActive());
    EXPECT_FALSE(horn.IsActive());
    SetCarDriven(car, false);
    EXPECT_FALSE(lights.IsActive());
}

TEST(DrivingExam, PracticeOpensNoGate)
{
    GivenLife(18);
    DrivingTestManager::isDrivingExam() = false;
    Course course;
    test::StepFrames(1);
    EXPECT_EQ(course.manager->ActiveCheckpoint(), -1);
}

// The exam is driven with the pedals and the stick, whatever the joystick setting, which the driving test leaves as it
// is from then on; the town's record of the stick as shown is not touched by getting into the exam car.
TEST(DrivingExam, TheExamCarIsSteeredWithTheStick)
{
    GivenLife(18);
    CitySceneManager::isJoystickShown = false;
    Globals().HAS_FINISHED_CITY_TUTORIAL = true;
    DrivingTestManager::isDrivingExam() = true;
    CitySceneManager::activeSceneMode() = SceneMode::DrivingTest;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::DrivingTest;
    engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
    test::StepSeconds(3);
    if (test::Shows("Player Movement"))
        test::TapText("OK");
    test::StepSeconds(2.5f);
    for (const char* control : {"GasBtn", "JoystickPad"}) {
        const auto found = engine::Inspector::FindByName(control);
        ASSERT_TRUE(found) << control;
        EXPECT_EQ(found->reach, engine::Control::Reach::Reachable) << control;
    }
    EXPECT_FALSE(CitySceneManager::isJoystickShown);
    // The exam's entry leaves the from-home flag it was given set: no door plays and no driver is thrown out.
    const EnterOrExitCar* cars = EnterOrExitCar::Instance();
    ASSERT_NE(cars, nullptr);
    EXPECT_TRUE(cars->isComingFromHouse);
}

// The exam car stands at its spawn point turned to 90 degrees, facing along the road to the first gate, under the
// town's car camera, which the exam takes from the town and cuts to the car.
TEST(DrivingExam, TheExamCarStandsAtItsSpawnPointUnderTheTownsCarCamera)
{
    GivenLife(18);
    Globals().HAS_FINISHED_CITY_TUTORIAL = true;
    DrivingTestManager::isDrivingExam() = true;
    CitySceneManager::activeSceneMode() = SceneMode::DrivingTest;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::DrivingTest;
    engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
    test::StepFrames(3);
    DrivingTestManager* exam = engine::World::Find<DrivingTestManager>();
    ASSERT_TRUE(exam && exam->car && exam->carSpawnPos);
    EXPECT_LT(glm::distance(exam->car->Position(), exam->carSpawnPos->Position()), 0.3f);
    EXPECT_NEAR(engine::YawOf(exam->car->Rotation()), 90, 1);
    const engine::Vec3 toFirstGate = exam->drivingWayPoints.front()->Position() - exam->car->Position();
    EXPECT_GT(glm::dot(glm::normalize(engine::Vec3(toFirstGate.x, 0, toFirstGate.z)), engine::Vec3(1, 0, 0)), 0.9f);
    ASSERT_TRUE(exam->virtualCam);
    EXPECT_EQ(exam->virtualCam.Get(), engine::World::Find<CityHappeningManager>()->GetCarCameraObj());
    EXPECT_TRUE(exam->virtualCam->IsActive());
    test::StepSeconds(0.3f);
    const auto* chase = exam->virtualCam->Get<RVThirdPersonCarmera>();
    ASSERT_TRUE(chase);
    EXPECT_TRUE(chase->IsEnabled());
    EXPECT_EQ(chase->Target.Get(), exam->car.Get());
}

// The driving school's two questions, reached through its menu and the legal list: a licence holder is only told so;
// "No" closes the action and leaves the town as it was; "Yes" to the exam asks for the town in its driving-test mode
// with the exam set, and "Yes" to practice the same mode without it.
TEST(DrivingExam, TheSchoolAsksFirstAndOnlyYesSendsThePlayerToTheCourse)
{
    using enum InteractionType;
    struct Case {
        const char* name;
        void (InteractionsService::*open)(InteractionType);
        InteractionType type;
        bool hasLicence;
        const char* question; // empty when none is asked
        const char* answer;
        bool isLoaded, isExam;
    };
    const auto school = &InteractionsService::ExecuteInteractionActivity_DrivingSchool;
    const auto legal = &InteractionsService::ExecuteInteractionActivity_LegalAndGovernmentMenu;
    for (const Case& one : {
             Case{"licence held", school, DrivingSchool_DrivingExam, true, "", "", false, false},
             Case{"exam declined", legal, DrivingSchool_DrivingExam, false, "Do you want to take your driving exam?",
                  "No", false, false},
             Case{"exam taken", school, DrivingSchool_DrivingExam, false, "Do you want to take your driving exam?",
                  "Yes", true, true},
             Case{"practice declined", school, DrivingSchool_DrivingPractice, false,
                  "Do you want to practice driving a car?", "No", false, false},
             Case{"practice taken", school, DrivingSchool_DrivingPractice, false,
                  "Do you want to practice driving a car?", "Yes", true, false},
         }) {
        SCOPED_TRACE(one.name);
        GivenLife(18);
        CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetHasDrivingLicense(one.hasLicence);
        DrivingTestManager::isDrivingExam() = false;
        CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
        bool townBuilt = false;
        engine::World::RegisterScene(SharedConstants::SceneNames::CityGeneralPrototypeScene, [&] { townBuilt = true; });
        int closed = 0;
        const engine::Lifetime hearing;
        TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, [&] { ++closed; });

        (InteractionsService::Instance().*one.open)(one.type);
        test::StepFrames(30);
        if (!*one.question) {
            EXPECT_TRUE(test::Shows("You've already got a car driving license."));
            EXPECT_FALSE(test::Shows("Do you want to take your driving exam?"));
        } else {
            EXPECT_TRUE(test::Shows(one.question));
            ASSERT_TRUE(test::TapText(one.answer));
        }
        test::StepSeconds(3);
        EXPECT_EQ(townBuilt, one.isLoaded);
        EXPECT_EQ(DrivingTestManager::isDrivingExam(), one.isExam);
        EXPECT_EQ(CityGeneralSceneManager::ActiveScene(),
                  one.isLoaded ? CityActiveSceneMode::DrivingTest : CityActiveSceneMode::City);
        EXPECT_EQ(closed, std::string_view(one.answer) == "No" ? 1 : 0);
        DrivingTestManager::isDrivingExam() = false;
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
