// The stage behind a popup, which must draw eight figures at 30 frames a second or better at 390 x 844 in software,
// show its first frame within 150 ms of the tap, and leave nothing behind after fifty scenes. Frames need
// QT_QPA_PLATFORM=xcb and a display.
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/inspector.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/view/base_popup_view.h"
#include "scripts/stage/action_studio.h"
#include "tools/bench/bench_run.h"
#include "tools/pilot/arranged_life.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <unistd.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;

// A man of 30 with seven grown relatives, on a scene that holds nothing but the stage.
struct StageScene {
    const fs::path folder = fs::temp_directory_path() / ("tovrenna-stage-bench-" + std::to_string(getpid()));

    StageScene()
    {
        engine::Window::Resize(390, 844);
        engine::DataFolder::SetPath(folder);
        SkipFirstRunScreens();
        const auto place =
            NationalityDataService().ChoiceOf(NationalityDataService().GetCountryData(CountryCodeType::US));
        LifeDataService().StartNewLife("Tom", "Hale", GenderType::Male, place, true, false);
        const auto life = CharacterService::GET_MainCharacterData();
        AgeHousehold(life, 30);
        const auto shown = [&life] {
            return std::ranges::count_if(life->RelationshipsList(), [](const auto& person) {
                return person->IsAliveAndActive() && person->Age() > 3;
            });
        };
        for (int kin = 0; shown() < 7; ++kin) {
            const auto person = LifeDataService().CreateRandomTovrennaCharacter(
                20 + kin * 7, LifeDataService().GenerateRandomGender(), CountryCodeType::US, "Hale");
            person->CharacterRelationshipsData()->SetRelationType(RelationshipType::Cousin);
            life->CharacterRelationshipsData()->AddToRelationshipsList(person);
        }
        engine::World::RegisterScene("View_MainStageBench", [] { ActionStudio::AddTo(engine::Object::Create("S")); });
        engine::World::LoadScene("View_MainStageBench");
        engine::World::Step(0);
    }
    ~StageScene()
    {
        engine::World::Shutdown();
        fs::remove_all(folder);
    }

    static void Open(ActivityInteractionSceneType scene, std::string title, const char* scenario)
    {
        MainPopup::Create({.scene = scene,
                           .title = std::move(title),
                           .text = "Something happens.",
                           .scenario = scenario,
                           .character = CharacterService::GET_MainCharacterData()},
                          {{"Ok"}})
            ->Show();
    }
    static void Open()
    {
        MainPopup::Create({.scene = ActivityInteractionSceneType::PlayerBorn,
                           .title = "Tom Hale",
                           .text = "Happy Birthday!",
                           .scenario = StageScenarios::InteractionNewBabyBorn,
                           .character = CharacterService::GET_MainCharacterData()},
                          {{"Yay!"}})
            ->Show();
    }
    static void Close()
    {
        for (BasePopupView* view : engine::World::FindAll<BasePopupView>())
            view->Owner().Destroy();
        engine::World::Step(1.f / 30);
    }
    static int Figures() { return static_cast<int>(ActionStudio::Instance()->GetNPCCharacters().size()) + 1; }
};

// A second for the set to settle, then its frames measured.
void MeasureSettled(benchmark::State& state)
{
    for (int frame = 0; frame < 30; ++frame)
        engine::World::Step(1.f / 30);
    MeasureFrames(state);
}

void StageFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    StageScene scene;
    scene.Open();
    MeasureSettled(state);
    state.counters["figures"] = StageScene::Figures();
}

// A set that a popup opens the stage to: the kind of scene, its title and its scenario.
struct SetOnStage {
    ActivityInteractionSceneType kind;
    const char* title;
    const char* scenario;
};

// A frame of one set once it has settled, and the first one, from the opening.
void MeasureSetOnStage(benchmark::State& state, const SetOnStage& set)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    StageScene scene;
    const auto opened = std::chrono::steady_clock::now();
    scene.Open(set.kind, set.title, set.scenario);
    engine::World::Step(1.f / 30);
    engine::Window::DrawFrame();
    const double first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened).count();
    MeasureSettled(state);
    state.SetLabel(set.title);
    state.counters["first_frame_ms"] = first;
    state.counters["figures"] = StageScene::Figures();
}

using enum ActivityInteractionSceneType;

// The places that scenes of a shared scenario play in: a school dance, a date, a ward and a café terrace.
constexpr SetOnStage PlaceSets[] = {
    {FirstKiss, "School Dance", StageScenarios::InteractionGeneralTwoCharactersFacingSides},
    {Dating, "Date", StageScenarios::InteractionGeneralTwoCharactersFacingSides},
    {NewIllness, "Illness", StageScenarios::InteractionMeditate},
    {AddNewFriend, "New Friend", StageScenarios::InteractionGeneralTwoCharactersFacingSides},
};

// The ten sets of a celebrity's activities, with the crowd of five and the player.
constexpr SetOnStage FameSets[] = {
    {FameBG, "Award Shows", StageScenarios::InteractionFameAwardShows},
    {FameBG, "Brand Collabs", StageScenarios::InteractionFameBrandCollabs},
    {FameBG, "Charity Events", StageScenarios::InteractionFameCharityEvents},
    {FameBG, "Commercial", StageScenarios::InteractionFameCommercial},
    {FameBG, "Merch", StageScenarios::InteractionFameMerch},
    {FameBG, "Photo Shoot", StageScenarios::InteractionFamePhotoShoot},
    {FameBG, "Reality Show", StageScenarios::InteractionFameRealityShow},
    {FameBG, "Red Carpet Event", StageScenarios::InteractionFameRedCarpetEvents},
    {FameBG, "Talk Show", StageScenarios::InteractionFameTalkShow},
    {FameBG, "Write Book", StageScenarios::InteractionFameWriteBook},
};

// The sports' sets: the eight grounds that a drill plays on and the five of a season's final game.
constexpr ActivityInteractionSceneType Game = InteractiveScenarioSportspersonGameSimulation;
constexpr SetOnStage SportSets[] = {
    {FameBG, "Soccer Drill", StageScenarios::InteractionSportspersonSoccerBG},
    {FameBG, "Football Drill", StageScenarios::InteractionSportspersonFootballBG},
    {FameBG, "Basketball Drill", StageScenarios::InteractionSportspersonBasketballBG},
    {FameBG, "Baseball Drill", StageScenarios::InteractionSportspersonBaseballBG},
    {FameBG, "Hockey Drill", StageScenarios::InteractionSportspersonHockeyBG},
    {FameBG, "Tennis Drill", StageScenarios::InteractionSportspersonTennisBG},
    {FameBG, "Volleyball Drill", StageScenarios::InteractionSportspersonVolleyballBG},
    {FameBG, "Golf Drill", StageScenarios::InteractionSportspersonGolfBG},
    {Game, "Soccer Game", StageScenarios::InteractionSportspersonSoccerGameSet},
    {Game, "Football Game", StageScenarios::InteractionSportspersonFootballGameSet},
    {Game, "Basketball Game", StageScenarios::InteractionSportspersonBasketballGameSet},
    {Game, "Baseball Game", StageScenarios::InteractionSportspersonBaseballGameSet},
    {Game, "Hockey Game", StageScenarios::InteractionSportspersonHockeyGameSet},
};

// The musician's and the actor's sets with their people: the concert before its front row, the three film sets with
// the co-star and the director, and the studio, the offices and the award night.
constexpr ActivityInteractionSceneType Acting = InteractiveScenarioActorActing;
constexpr SetOnStage CareerSets[] = {
    {FameBG, "Concert", StageScenarios::InteractionMusicianConcertAndFestival},
    {Acting, "Street Set", StageScenarios::InteractionActorActingSet1},
    {Acting, "Drawing Room Set", StageScenarios::InteractionActorActingSet2},
    {Acting, "Starship Set", StageScenarios::InteractionActorActingSet3},
    {FameBG, "Recording Studio", StageScenarios::InteractionMusicianBG},
    {FameBG, "Audition", StageScenarios::InteractionMusicianAudition},
    {FameBG, "Casting", StageScenarios::InteractionActorCasting},
    {FameBG, "Producers", StageScenarios::InteractionActorProducers},
    {FameBG, "Award Night", StageScenarios::InteractionActorAward},
};

void StagePlaceFrame(benchmark::State& state)
{
    MeasureSetOnStage(state, PlaceSets[state.range(0)]);
}

void StageFameFrame(benchmark::State& state)
{
    MeasureSetOnStage(state, FameSets[state.range(0)]);
}

void StageSportFrame(benchmark::State& state)
{
    MeasureSetOnStage(state, SportSets[state.range(0)]);
}

void StageCareerFrame(benchmark::State& state)
{
    MeasureSetOnStage(state, CareerSets[state.range(0)]);
}

// From the popup's opening to its first frame with the stage in it.
void StageFirstFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    StageScene scene;
    for (auto _ : state) {
        scene.Open();
        engine::World::Step(1.f / 30);
        engine::Window::DrawFrame();
        state.PauseTiming();
        scene.Close();
        state.ResumeTiming();
    }
}

// Fifty scenes opened and closed: what the process and the scene hold afterwards, beyond what they held after one.
void StageFiftyScenes(benchmark::State& state)
{
    StageScene scene;
    for (auto _ : state) {
        scene.Open();
        engine::World::Step(1.f / 30);
        scene.Close();
        const int objects = engine::World::ObjectCount();
        const long memory = ResidentKilobytes();
        const long heap = HeapKilobytes();
        for (int again = 0; again < 50; ++again) {
            scene.Open();
            engine::World::Step(1.f / 30);
            scene.Close();
        }
        state.counters["objects_gained"] = engine::World::ObjectCount() - objects;
        state.counters["kb_gained"] = static_cast<double>(ResidentKilobytes() - memory);
        state.counters["heap_kb_gained"] = static_cast<double>(HeapKilobytes() - heap);
    }
}

BENCHMARK(StageFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(StagePlaceFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(StageFameFrame)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(StageSportFrame)->DenseRange(0, 12)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(StageCareerFrame)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(StageFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(StageFiftyScenes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
