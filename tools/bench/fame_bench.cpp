// A celebrity's year on the old life with five accounts of ten million followers and 5,000 posts each: the yearly
// social-media and fame steps; and the accounts screen and a feed of 5,000 posts as they open.
#include "app/game.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/screens/social_media_list.h"
#include "scripts/fame/screens/social_media_posts_feed.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/foundation/queues_dispatcher.h"
#include "scripts/main_screen/game_manager.h"
#include "tools/bench/old_life.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

void Settle(float seconds)
{
    for (; seconds > 0; seconds -= 1.f / 30)
        engine::World::Step(1.f / 30);
}

void BeginCelebrity()
{
    engine::Window::Resize(390, 844);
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
    CharacterService::SaveMainCharacterDataToFile();
    SkipFirstRunScreens();
    StartGame();
    Settle(3);
    GameManager::CloseAllViews();
    GameManager::CloseAllPopups();
    QueuesDispatcher::ClearMainPopupQueue();
    Settle(1);
}

void YearStep(benchmark::State& state)
{
    BeginCelebrity();
    for (auto _ : state) {
        SocialMediaManager::ProcessYearlyAlgorithms_SocialMedia();
        FameSystem::ProcessYearlyAlgorithms_Fame();
        state.PauseTiming();
        CharacterService::GET_MainCharacterData()->CharacterFameData()->SetPopularity(50);
        QueuesDispatcher::ClearMainPopupQueue();
        state.ResumeTiming();
    }
    engine::World::Shutdown();
}

template <class Open>
void OpenScreen(benchmark::State& state, Open open)
{
    BeginCelebrity();
    for (auto _ : state) {
        open();
        engine::World::Step(1.f / 60);
        engine::Window::DrawFrame();
        state.PauseTiming();
        GameManager::CloseAllViews();
        Settle(1);
        state.ResumeTiming();
    }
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
BENCHMARK(OpenAccounts)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFeed)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
