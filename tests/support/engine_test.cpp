/*
 * Holds the test program's entry point and the hooks that give each test its own engine run.
 * Before a test the listener sets up the folder, seed and clock; after it, the world is shut down
 * and the faults counted. The stepping helpers drive the world in between.
 */
#include "tests/support/engine_test.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/window.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace test {
namespace {

class FreshRun : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        std::filesystem::create_directories(DataFolder());
        engine::DataFolder::SetPath(DataFolder());
        engine::DataFolder::SetSyncing(false);
        engine::ClearFaults();
        // A fixed seed and date make random draws and anything dated repeat from run to run.
        engine::SeedAllRandomSources(1);
        engine::Clock::SetDate(engine::DateTime::FromCalendar(2026, 1, 1, 12));
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        engine::World::Shutdown();
        std::filesystem::remove_all(DataFolder());
        // Counted after the shutdown, so faults reported while the world is torn down fail the
        // test too.
        EXPECT_EQ(engine::FaultCount(engine::Fault::Error), 0);
        EXPECT_EQ(engine::FaultCount(engine::Fault::MissingResource), 0);
    }
};

} // namespace

void StepFrames(int count)
{
    while (count-- > 0)
        engine::World::Step(1.f / 60);
}

void StepSeconds(float seconds)
{
    // Rounds up, so a wait is never cut short: 1.5 seconds make 90 frames, 0.01 makes one.
    StepFrames(static_cast<int>(std::ceil(seconds * 60)));
}

void Restart()
{
    engine::World::Shutdown();
}

const std::filesystem::path& DataFolder()
{
    // The process id keeps test programs running side by side out of each other's folder.
    static const auto folder = std::filesystem::temp_directory_path() / ("tovrenna-test-" + std::to_string(getpid()));
    return folder;
}

} // namespace test

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new test::FreshRun);
    if (!std::getenv("TOVRENNA_LOG"))
        engine::SetLogSink([](std::string_view) {});
    const int failed = RUN_ALL_TESTS();
    engine::Window::Close();
    // As the game does: what the sound library tears down as a process ends would wait for its server.
    if (engine::Audio::IsThreadLeft()) {
        // The quick exit below flushes nothing, so test output still buffered would be lost.
        std::fflush(nullptr);
        std::_Exit(failed);
    }
    return failed;
}
