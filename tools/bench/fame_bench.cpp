// A celebrity's year on the old life with five accounts of ten million followers and 5,000 posts each: the yearly
// social-media and fame steps; a tap of Live, a load and a save of that life, the save beside its floor, what RapidJSON
// alone needs for the same document; and the accounts screen and a feed of 5,000 posts as they open.
#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/record_graph.h"
#include "engine/storage/save_form.h"
#include "engine/storage/save_store.h"
#include "engine/ui/inspector.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/screens/social_media_list.h"
#include "scripts/fame/screens/social_media_posts_feed.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/life_events/player_born.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/achievements_service.h"
#include "tools/bench/bench_run.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;
using SharedConstants::SavedKeyString::MainCharacterKey;

// The old life, famous and with its five big accounts, saved.
Ref<MainCharacter> MakeCelebrityLife()
{
    const auto life = BeginOldLife();
    for (const SocialMediaType platform :
         {SocialMediaType::Instagram, SocialMediaType::Facebook, SocialMediaType::TwitterX, SocialMediaType::TikTok,
          SocialMediaType::YouTube}) {
        const auto account = New<SocialMediaPlatform>(platform, std::string(engine::NameOf(platform)), "", "");
        account->Activate();
        account->SetFollowersCount(10'000'000);
        for (int post = 0; post < 5'000; ++post)
            account->Posts().push_back(New<SMPost>(
                "I posted a meme of a cat staring at a cucumber, captioned: 'Me seeing Monday.' Likes 250,000, "
                "followers +80,000.",
                "Meme", std::string(engine::NameOf(platform)), 250'000, 80'000, "+"));
        SocialMediaManager::Record().SocialMediaPlatforms().push_back(account);
    }
    life->SetCharacterFameData(New<CharacterFame>());
    life->CharacterFameData()->SetIsFamous(true);
    life->CharacterFameData()->SetPopularity(50);
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    return life;
}

void BeginCelebrity()
{
    engine::Window::Resize(390, 844);
    MakeCelebrityLife();
    SkipFirstRunScreens();
    StartGame();
    Settle(3);
    ClearScreens();
    Settle(1);
}

void YearStep(benchmark::State& state)
{
    BeginCelebrity();
    for (auto _ : state) {
        SocialMediaManager().ProcessYearlyAlgorithms_SocialMedia();
        FameSystem().ProcessYearlyAlgorithms_Fame();
        state.PauseTiming();
        CharacterService::GET_MainCharacterData()->CharacterFameData()->SetPopularity(50);
        QueuesDispatcher::ClearMainPopupQueue();
        state.ResumeTiming();
    }
    engine::World::Shutdown();
}

void SaveLifeFloor(benchmark::State& state)
{
    MakeCelebrityLife();
    const std::string file = engine::DataFolder::Read(MainCharacterKey).value();
    rapidjson::Document tree;
    if (tree.Parse(file.c_str() + engine::ByteOrderMark.size()).HasParseError())
        throw std::runtime_error("this life is not plain JSON");
    rapidjson::StringBuffer text;
    for (auto _ : state) {
        text.Clear();
        rapidjson::Writer writer(text);
        tree.Accept(writer);
        engine::DataFolder::Write(MainCharacterKey, {text.GetString(), text.GetSize()});
    }
    state.counters["kB"] = static_cast<double>(text.GetSize()) / 1000.0;
    engine::World::Shutdown();
}

// Composed as the frame ends and written on the writer thread, which is waited for, as the floor waits for the disk.
void SaveLife(benchmark::State& state)
{
    const auto life = MakeCelebrityLife();
    for (auto _ : state) {
        life->CharacterFinancesData()->IncreaseBankBalance(1);
        CharacterService().SaveMainCharacterDataToFile();
        engine::World::Step(1.f / 60);
        engine::SaveStore::Flush();
    }
    engine::World::Shutdown();
}

// The celebrity's life loaded as the game starts, its posts mended and ready to be saved again; the life that each load
// replaces is freed between loads.
void LoadLife(benchmark::State& state)
{
    MakeCelebrityLife();
    for (auto _ : state) {
        CharacterService().LoadMainCharacterDataFromFile(true);
        SocialMediaManager::MendDamagedRecords();
        state.PauseTiming();
        engine::CycleCollector::Collect();
        state.ResumeTiming();
    }
    engine::World::Shutdown();
}

// Each tap starts from the same saved year, on an open main screen.
void LiveTap(benchmark::State& state)
{
    engine::Window::Resize(390, 844);
    MakeCelebrityLife();
    SkipFirstRunScreens();
    PlayerBorn::MarkGreeted();
    AchievementsService().CheckIfCompletedAnyAchievements();
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    engine::World::Shutdown();
    const fs::path year = ScratchPath().string() + "-fame-year";
    fs::remove_all(year);
    fs::copy(ScratchPath(), year, fs::copy_options::recursive);
    for (auto _ : state) {
        state.PauseTiming();
        engine::World::Shutdown();
        fs::remove_all(ScratchPath());
        fs::copy(year, ScratchPath(), fs::copy_options::recursive);
        StartGame();
        Settle(5);
        QueuesDispatcher::ClearMainPopupQueue();
        GameManager::CloseAllPopups();
        Settle(1);
        engine::Window::Settle();
        const auto live = MainScreenView::Instance() ? engine::Inspector::FindByName("Live") : std::nullopt;
        if (!live || !live->IsUsable()) {
            state.SkipWithError("the main screen did not open on the life");
            break;
        }
        // The finger lands on the button as a player's does: finding it in the window is the benchmark's work.
        const engine::Vec2 finger = live->rect.Center();
        state.ResumeTiming();
        engine::Inspector::TapAt(finger);
        engine::World::Step(1.f / 60);
        engine::Window::Settle();
        state.PauseTiming();
        if (CharacterService::GET_MainCharacterData()->Age() != 81) {
            state.SkipWithError("the tap did not live the year");
            break;
        }
        state.ResumeTiming();
    }
    engine::World::Shutdown();
    fs::remove_all(year);
}

template <class Open>
void OpenScreen(benchmark::State& state, Open open)
{
    BeginCelebrity();
    MeasureOpening(state, open);
    engine::World::Shutdown();
}

void OpenAccounts(benchmark::State& state)
{
    OpenScreen(state, [] { SocialMediaListController().SetupControllerAndSpawnView(); });
}

void OpenFeed(benchmark::State& state)
{
    OpenScreen(state, [] { SocialMediaPostsFeedListController("TikTok").SetupControllerAndSpawnView(); });
}

BENCHMARK(YearStep)->Name("YearStep/Fame")->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLifeFloor)->Name("SaveLifeFloor/Fame")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLife)->Name("SaveLife/Fame")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLife)->Name("LoadLife/Fame")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LiveTap)->Name("LiveTap/80/Fame")->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAccounts)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFeed)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
