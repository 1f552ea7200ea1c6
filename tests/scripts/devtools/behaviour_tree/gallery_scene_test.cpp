/*
 * Builds the whole gallery scene and lets its agents live in it, checking what comes about over
 * many days and not single steps. WatchDaysAndNights samples the scene and gathers what it saw
 * into a Watch, which the day test and the night test judge differently according to the opening
 * hour. The other tests cover the path to a shut door and the clean-up after leaving the scene.
 * The log sink is global, so each test replaces it and sets it back to null before its final
 * checks.
 */
#include "scripts/devtools/behaviour_tree/gallery_scene.h"

#include "engine/navigation/nav_surface.h"
#include "engine/scene/world.h"
#include "scripts/devtools/behaviour_tree/gallery_agents.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts::GalleryScene {
namespace {

using namespace BehaviourTreeAI;

// Ten days and nights in the gallery, watched a tenth of a second at a time. The doors keep the locks the scene gave
// them, and a door once passed stays open.
struct Watch {
    // Each flag starts false and is only ever raised, so one sample is enough to set it for the
    // whole watch.
    bool lookedAtArt = false, servedByDay = false, lockChanged = false, shutAgain = false;
    bool frontOpenAtNight = false, backOpenAtNight = false;
};

Watch WatchDaysAndNights(const Gallery& gallery)
{
    Watch watch;
    // The reference is the state at the start of the watch, so the caller must step a frame first
    // to let the scene set its locks.
    const bool frontLocked = gallery.frontDoor->Get<Lock>()->isLocked;
    const bool backLocked = gallery.backDoor->Get<Lock>()->isLocked;
    bool frontOpened = false, backOpened = false;
    // 2400 steps of 0.1 seconds are 240 seconds, so ten days means 24 seconds a day, one gallery
    // hour each second.
    for (int step = 0; step < 2400; ++step) {
        test::StepSeconds(0.1f);
        const float hour = gallery.blackboard->timeOfDay;
        // Both ends count as open: 6 and 20 are day, anything outside is night.
        const bool open = hour >= 6 && hour <= 20;
        for (const auto& patron : gallery.patrons) {
            watch.servedByDay |= open && patron->ticket;
            for (const auto& piece : gallery.art)
                watch.lookedAtArt |= open && glm::distance(patron->Owner().Position(), piece->Position()) < 2;
        }
        watch.lockChanged |= gallery.frontDoor->Get<Lock>()->isLocked != frontLocked ||
                             gallery.backDoor->Get<Lock>()->isLocked != backLocked;
        const bool frontOpen = !gallery.frontDoor->Get<engine::NavObstacle>()->IsEnabled();
        const bool backOpen = !gallery.backDoor->Get<engine::NavObstacle>()->IsEnabled();
        // frontOpened and backOpened remember earlier samples, so a door that has never been open
        // does not count as shut again.
        watch.shutAgain |= (frontOpened && !frontOpen) || (backOpened && !backOpen);
        frontOpened |= frontOpen;
        backOpened |= backOpen;
        // A door opened by day also raises this after closing time, because it stays open; nobody
        // has to pass it at night.
        watch.frontOpenAtNight |= !open && frontOpen;
        watch.backOpenAtNight |= !open && backOpen;
    }
    return watch;
}

TEST(GalleryScene, ByDayPatronsGetTicketsAndLookAtArtThroughTheUnlockedFrontDoor)
{
    Utils::SetLogSink([](std::string_view) {});
    engine::Object& root = engine::Object::Create("Root");
    const Gallery gallery = BuildGallery(root, 5);
    test::StepFrames();
    // Built with hour 5, the scene reads 6 after one frame, which is opening time and finds the
    // front door unlocked.
    EXPECT_EQ(gallery.blackboard->timeOfDay, 6);
    EXPECT_FALSE(gallery.frontDoor->Get<Lock>()->isLocked);

    const Watch watch = WatchDaysAndNights(gallery);
    Utils::SetLogSink(nullptr);
    EXPECT_TRUE(watch.servedByDay);
    EXPECT_TRUE(watch.lookedAtArt);
    EXPECT_FALSE(watch.lockChanged);
    EXPECT_FALSE(watch.shutAgain);
    EXPECT_TRUE(watch.frontOpenAtNight);
    // Lower bounds, as the exact number of thefts and chases is not fixed by this test.
    EXPECT_GE(gallery.PiecesStolen(), 1);
    EXPECT_GE(gallery.cop->Chases(), 1);
}

// A gallery opened at night has its front door locked, and it stays locked: the robber fails there and turns to the
// back door.
TEST(GalleryScene, AtNightTheRobberFailsAtTheLockedFrontDoorAndTurnsToTheBack)
{
    std::vector<std::string> log;
    // Keeps only the results of the two door leaves, in the order they were logged, which the
    // search at the end relies on.
    Utils::SetLogSink([&log](std::string_view line) {
        if (line.starts_with("Go To Frontdoor") || line.starts_with("Go To Backdoor"))
            log.emplace_back(line);
    });
    const Gallery gallery = BuildGallery(engine::Object::Create("Root"), 21);
    test::StepFrames();
    EXPECT_TRUE(gallery.frontDoor->Get<Lock>()->isLocked);

    const Watch watch = WatchDaysAndNights(gallery);
    // The sink refers to the local log, so it must be removed before the test can return,
    // including an early return from ASSERT_NE.
    Utils::SetLogSink(nullptr);
    EXPECT_FALSE(watch.lockChanged);
    EXPECT_FALSE(watch.shutAgain);
    EXPECT_FALSE(watch.frontOpenAtNight);
    const auto failed = std::ranges::find(log, "Go To Frontdoor FAILURE");
    ASSERT_NE(failed, log.end());
    // The search begins at the first front door failure, so an earlier try at the back door does
    // not count. Matching the start of the line accepts any status.
    EXPECT_NE(
        std::find_if(failed, log.end(), [](const std::string& line) { return line.starts_with("Go To Backdoor"); }),
        log.end());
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
        // Checked with ASSERT because back() on an empty path would be undefined.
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
        // The count is taken in the other scene, after a few frames for the change to settle.
        test::StepFrames(3);
        objects.push_back(engine::World::ObjectCount());
    }
    Utils::SetLogSink(nullptr);
    // Every visit must end with the same count as the first. One object left over per visit would
    // give n, n + 1, n + 2, n + 3.
    EXPECT_THAT(objects, testing::Each(objects.front()));
    EXPECT_EQ(engine::World::FindByName("Blackboard"), nullptr);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts::GalleryScene
