#include "scripts/devtools/behaviour_tree/gallery_scene.h"

#include "engine/navigation/nav_surface.h"
#include "engine/scene/world.h"
#include "scripts/devtools/behaviour_tree/gallery_agents.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts::GalleryScene {
namespace {

using namespace BehaviourTreeAI;

// Ten days and nights in the gallery, watched a tenth of a second at a time.
TEST(GalleryScene, PatronsGetTicketsByDayAndTheRobberStealsThroughTheBackDoorAtNight)
{
    std::vector<std::string> log;
    Utils::SetLogSink([&log](std::string_view line) { log.emplace_back(line); });
    engine::Object& root = engine::Object::Create("Root");
    const Gallery gallery = BuildGallery(root, 5);
    test::StepFrames();
    EXPECT_EQ(gallery.blackboard->timeOfDay, 6);
    EXPECT_FALSE(gallery.frontDoor->Get<Lock>()->isLocked);

    bool lookedAtArt = false, servedByDay = false, lockedAtNight = false, inAtTheBackAtNight = false;
    for (int step = 0; step < 2400; ++step) {
        test::StepSeconds(0.1f);
        const float hour = gallery.blackboard->timeOfDay;
        const bool open = hour >= 6 && hour <= 20;
        for (const auto& patron : gallery.patrons) {
            servedByDay |= open && patron->ticket;
            for (const auto& piece : gallery.art)
                lookedAtArt |= open && glm::distance(patron->Owner().Position(), piece->Position()) < 2;
        }
        lockedAtNight |= !open && gallery.frontDoor->Get<Lock>()->isLocked;
        inAtTheBackAtNight |= !open && !gallery.backDoor->Get<engine::NavObstacle>()->IsEnabled();
    }
    Utils::SetLogSink(nullptr);

    EXPECT_TRUE(servedByDay);
    EXPECT_TRUE(lookedAtArt);
    EXPECT_TRUE(lockedAtNight);
    EXPECT_THAT(log, testing::Contains("Go To Frontdoor FAILURE")) << "the front door is locked at night";
    EXPECT_EQ(gallery.robber->FrontDoorLeaf()->sortOrder, 10);
    EXPECT_TRUE(inAtTheBackAtNight);
    EXPECT_GE(gallery.PiecesStolen(), 1);
    EXPECT_GE(gallery.cop->Chases(), 1);
    EXPECT_GE(gallery.robber->Escapes(), 1);
}

// From the street, the way to the shut back door ends at its step: a cut-off way ends as near as it can get.
TEST(GalleryScene, TheWayToAShutDoorEndsAtItsStep)
{
    Utils::SetLogSink([](std::string_view) {});
    const Gallery gallery = BuildGallery(engine::Object::Create("Root"), 12);
    test::StepFrames();
    Utils::SetLogSink(nullptr);
    for (const Vec3 from : {Vec3(1.6f, 0, -9.5f), Vec3(-5, 0, -10), Vec3(5.2f, 0, 2)}) {
        const std::vector<Vec3> way = engine::NavSurface::CalculatePath(from, gallery.backDoor->Position());
        ASSERT_FALSE(way.empty());
        EXPECT_LT(glm::distance(way.back(), gallery.backDoor->Position()), 1) << from.x << ", " << from.z;
    }
}

TEST(GalleryScene, VisitsLeaveNothingBehind)
{
    Utils::SetLogSink([](std::string_view) {});
    engine::World::RegisterScene(SceneName, [] { BuildGallery(engine::Object::Create("Root"), 12); });
    engine::World::RegisterScene("Elsewhere", [] { engine::Object::Create("Nothing"); });
    std::vector<int> objects;
    for (int visit = 0; visit < 4; ++visit) {
        engine::World::LoadScene(SceneName);
        test::StepSeconds(1.5f);
        engine::World::LoadScene("Elsewhere");
        test::StepFrames(3);
        objects.push_back(engine::World::ObjectCount());
    }
    Utils::SetLogSink(nullptr);
    EXPECT_THAT(objects, testing::Each(objects.front()));
    EXPECT_EQ(engine::World::FindByName("Blackboard"), nullptr);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts::GalleryScene
