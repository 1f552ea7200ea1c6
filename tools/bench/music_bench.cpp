// A musician's year on the old life with 300 releases, and its year on a show with 60 projects behind it: the careers'
// contracts and fame, every recording's sales, the box office and the award nominations; and the catalogue of those
// 300 as it opens.
#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/window.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/ui/musician_list_views.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tools/bench/bench_run.h"
#include "tools/bench/music_life.h"
#include "tools/bench/old_life.h"
#include "tools/bench/whole_life.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {

void SignSeasonedMusician()
{
    MusicianSystem musician;
    StartOnMainScreen();
    const auto label = New<MusicianRecordLabel>("Lunar Note Records");
    label->SetContractYearsTerm(1'000);
    label->SetRoyaltyRate(20);
    const auto offer = New<MusicianProfession>();
    offer->SetRouteType(MusicianRouteType::Solo);
    offer->SetGenreType(MusicGenreType::Rock);
    offer->SetRecordLabel(label);
    musician.StartMusicianProfession(offer);
    MusicianProfession& career = musician.Career();
    for (int index = 0; index < 300; ++index) {
        const int64_t copies = int64_t{1'000} << (index % 14);
        const auto recording = New<MusicRecording>(
            "Album " + std::to_string(index), "Track " + std::to_string(index),
            index % 3 == 0 ? MusicRecordingType::Album : MusicRecordingType::Single, MusicGenreType::Rock, "Metal",
            "Icons/UniqueProfession/Musician/RecordingCovers/icon_musician_recording_cover_03", 12, copies,
            musician.CalculateBuzz(copies));
        recording->SetRoyaltyRate(20);
        career.AddToReleasedMusicRecordings(recording);
    }
    // The same life has acted in 60 projects and works on a show, whose year joins the musician's.
    ActInAShow();
    Settle(2);
    ClearScreens();
    Settle(1);
}

namespace {

void YearStep(benchmark::State& state)
{
    MusicianSystem musician;
    SignSeasonedMusician();
    for (auto _ : state) {
        musician.ProcessYearlyAlgorithms_MusicianProfession();
        musician.UpdateMusicRecordings();
        musician.CheckIfNeedToNominateAwardForMusicRecording();
        ActorSystem().ProcessYearlyAlgorithms_ActorProfession();
        engine::World::Step(1.f / 60);
        state.PauseTiming();
        QueuesDispatcher::ClearMainPopupQueue();
        // A year's save waits for the one before it, which the game's frames leave the writer time to finish: here
        // the years follow at once, so the writer is let finish outside the year's time.
        engine::DataFolder::Flush();
        state.ResumeTiming();
    }
    state.counters["recordings"] = static_cast<double>(musician.Career().ReleasedMusicRecordings().size());
    engine::World::Shutdown();
}

void OpenCatalog(benchmark::State& state)
{
    SignSeasonedMusician();
    MeasureOpening(state, [] { MusicianMusicCatalogListController().SetupControllerAndSpawnView(); });
    engine::World::Shutdown();
}

BENCHMARK(YearStep)->Name("YearStep/MusicAndActing")->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCatalog)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
