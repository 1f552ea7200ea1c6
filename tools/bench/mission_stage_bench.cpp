// The warlord's missions on the stage, each of which must draw its five and five figures, tanks, shots and blasts at
// 30 frames a second or better at 390 x 844 in software, show its set's first frame within 150 ms of the start
// popup's, and leave nothing behind after fifty missions. Frames need QT_QPA_PLATFORM=xcb and a display. With
// TOVRENNA_BENCH_SHOTS naming a folder, each mission's last measured frame is written there, to be looked at.
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/record_graph.h"
#include "engine/ui/canvas.h"
#include "engine/ui/window.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/view/base_popup_view.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/records/pmc_forces.h"
#include "scripts/warlord/records/private_military_company.h"
#include "tools/bench/bench_run.h"
#include "tools/pilot/arranged_life.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;
using enum PMCActiveMissionType;

using Clock = std::chrono::steady_clock;

struct Kind {
    PMCActiveMissionType type;
    const char* scenario;
    const char* label;
    // The set that this row is played on: the scenarios draw one of theirs at random.
    const char* set;
    // Seconds from the start, and the choices pressed on the way, to the moment that is measured.
    std::vector<std::pair<float, int>> leadIn;
};

const std::vector<std::pair<float, int>> Sneaking = {{3.5f, 1}, {3, 0}};
const std::vector<std::pair<float, int>> Aiming = {{3.5f, 1}, {6, 0}};
const std::vector<std::pair<float, int>> Flying = {{3.5f, 1}, {14, 0}};
const std::vector<std::pair<float, int>> Firing = {{8, 0}};
const std::vector<std::pair<float, int>> Storming = {{3.5f, 1}, {3, 0}};

const Kind Kinds[] = {
    {HostageRescue, StageScenarios::InteractionWarlordContractHostageRescue, "hostage rescue, desert", "Desert",
     Sneaking},
    {HostageRescue, StageScenarios::InteractionWarlordContractHostageRescue, "hostage rescue, jungle", "Jungle",
     Sneaking},
    {Assassination, StageScenarios::InteractionWarlordContractAssassination, "assassination, village", "Village",
     Aiming},
    {Assassination, StageScenarios::InteractionWarlordContractAssassination, "assassination, compound", "Compound",
     Aiming},
    {HelicopterEscape, StageScenarios::InteractionWarlordContractHelicopterEscape, "helicopter escape, desert",
     "Desert", Flying},
    {HelicopterEscape, StageScenarios::InteractionWarlordContractHelicopterEscape, "helicopter escape, canyon",
     "Canyon", Flying},
    {TankBattle, StageScenarios::InteractionWarlordContractTankBattle, "tank battle, steppe", "Steppe", Firing},
    {TankBattle, StageScenarios::InteractionWarlordContractTankBattle, "tank battle, snowfield", "Snowfield", Firing},
    {RivalBattleAttack, StageScenarios::InteractionWarlordContractRivalBattleAttack, "rival battle",
     "AS_SO_InteractionWarlordContractRivalBattleAttack", Storming},
};

// The pieces of a start that are not frames of their own, such as the popup's making and the press of Start, each
// timed as one and kept on a timeline under its name.
class StartPieces {
public:
    void Begin(std::string name)
    {
        End();
        piece = {.mark = std::move(name)};
        threadBefore = MainThreadMilliseconds();
        start = Clock::now();
        piece.began = std::chrono::duration<double>(start.time_since_epoch()).count();
    }
    void End()
    {
        if (piece.mark.empty())
            return;
        piece.step = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        piece.mainThread = MainThreadMilliseconds() - threadBefore;
        pieces.push_back(std::exchange(piece, {}));
    }
    // Gives their wall time together, in ms. A suffix tells pieces that are not part of the start measured.
    double KeepOn(FrameTimeline* timeline, std::string_view suffix = {})
    {
        End();
        double total = 0;
        for (FrameTimeline::Frame& kept : pieces) {
            total += kept.step;
            kept.mark += suffix;
            if (timeline)
                timeline->Keep(std::move(kept));
        }
        pieces.clear();
        return total;
    }

private:
    std::vector<FrameTimeline::Frame> pieces;
    FrameTimeline::Frame piece;
    Clock::time_point start;
    double threadBefore = 0;
};

// A warlord of 34 whose company has five soldiers, a sniper, three tanks and a helicopter, on a scene that holds
// nothing but the stage; the bench plays the contract processor's part.
struct MissionScene {
    const fs::path folder = BenchFolder("mission");

    MissionScene()
    {
        StartNewLifeAt(folder, 34, "Rhea", "Vance", GenderType::Female);
        company = New<PrivateMilitaryCompany>("Ironwood Group", "Ready when called", "", 1'000'000, 50'000);
        for (int index = 0; index < 6; ++index) {
            const PersonnelType role = index == 0 ? PersonnelType::Sniper : PersonnelType::Soldier;
            auto member = New<PMCPersonnel>(role, WayJoinedType::Hired);
            member->IncreaseSkill(70 - member->Skill());
            member->SetMorale(90);
            auto person = RelationshipService().CreatePersonnel(index % 2 ? GenderType::Female : GenderType::Male, 25);
            person->CharacterOccupationData()->SetOccupationTitle(std::string(engine::NameOf(role)));
            member->SetCharacter(person);
            company->Personnel().push_back(member);
        }
        for (const EquipmentType type : {EquipmentType::TankUSA, EquipmentType::TankUSA, EquipmentType::TankRussian,
                                         EquipmentType::HelicopterTransport})
            company->Equipments().push_back(New<PMCEquipment>(std::string(engine::NameOf(type)), type));
        CharacterService::GET_MainCharacterData()->SetUniqueProfessionWarlordData(company);
        // The contract processor is in the scene only while an offer opens: it starts the offer and makes the mission
        // on the set. Then it is put away, so the units are started unchecked, and the bench presses the mission's
        // answers itself.
        engine::World::RegisterScene("View_MainMissionBench", [] {
            ActionStudio::AddTo(engine::Object::Create("S"));
            engine::Object::Create("Warlord").Add<UniqueProfessionWarlordProcessorManager>().SetEnabled(false);
        });
        engine::World::LoadScene("View_MainMissionBench");
        engine::World::Step(0);
        processor = UniqueProfessionWarlordProcessorManager::Instance();
        processor->Owner().SetActive(false);
        // The main screen under the popups keeps the player's figure in a live picture, and with it all that the
        // renderer made for the window's pictures, the shaders among them.
        CharacterAvatarGeneratorPhotoBoothService::Instance().SetupCharacterVisualAvatarForDisplay(
            CharacterService::GET_MainCharacterData(), engine::Canvas::Spawn("Kit/Samples/Parts").Root());
        for (int frame = 0; frame < 20; ++frame) {
            engine::World::Step(1.f / 30);
            if (engine::Camera::CanDraw())
                engine::Window::DrawFrame();
        }
    }
    ~MissionScene()
    {
        Close();
        whileBenching.End();
        engine::World::Shutdown();
        fs::remove_all(folder);
    }

    std::vector<Ref<PMCUnit>> Units(PMCActiveMissionType type) const
    {
        std::vector<Ref<PMCUnit>> units;
        for (const auto& item : company->Equipments())
            if ((type == TankBattle && item->Type() != EquipmentType::HelicopterTransport) ||
                (type == HelicopterEscape && item->Type() == EquipmentType::HelicopterTransport))
                units.push_back(New<PMCUnit>(item));
        if (type != TankBattle && type != HelicopterEscape)
            for (const auto& member : company->Personnel())
                if (units.size() < 5)
                    units.push_back(New<PMCUnit>(member));
        return units;
    }

    // The start popup as the player sees it, whose stage picture is drawn while the units are chosen, on that row's
    // set: a popup whose stage drew another of the scenario's sets is closed unseen and opened again. When the
    // popup that stayed was opened, on the steady clock.
    std::optional<Clock::time_point> OpenPopup(const Kind& kind, bool onItsSet = true,
                                               FrameTimeline* timeline = nullptr)
    {
        for (int attempt = 0; attempt < 30; ++attempt) {
            StartPieces pieces;
            const auto contract =
                New<PMCMissionOrContract>("Bench", kind.type, PMCPassiveContractType::None, PMCLeaseContractType::None,
                                          PMCContractViewType::ActiveMission, "", "", 100'000, 5, 80.f, nullptr,
                                          PersonnelCounts{}, EquipmentCounts{}, nullptr, nullptr, 0);
            company->ActiveMissionsAvailable().assign(1, contract);
            processor->Owner().SetActive(true);
            const Clock::time_point opened = Clock::now();
            pieces.Begin("popup");
            if (kind.type == RivalBattleAttack)
                processor->InitiateRivalInteractionMission(contract, {});
            else
                processor->InitiateContract(contract->UID());
            pieces.Begin("popup_step");
            engine::World::Step(1.f / 30);
            inPlay = processor->PopupInteractiveScenarioFlowData().As<WarlordInteractiveScenario>();
            processor->Owner().SetActive(false);
            const ActionStudio* studio = ActionStudio::Instance();
            const engine::Object* set = studio ? studio->GetRootObjectOfPrefab() : nullptr;
            if (inPlay && engine::World::Find<MainPopupView>() && set && (!onItsSet || set->Name() == kind.set)) {
                pieces.KeepOn(timeline);
                return opened;
            }
            // What the first set of its kind makes once in a run may be paid here, out of the start measured.
            otherSetWorst = std::max(otherSetWorst, pieces.KeepOn(timeline, "_other_set"));
            Close();
        }
        return std::nullopt;
    }

    // The units chosen, the start pressed: the set stands and the mission has started; its first step has not been
    // taken. Gives the player's moment over the lists, which is drawn but not part of the start.
    Clock::duration ChooseAndStart(const Kind& kind, FrameTimeline* timeline = nullptr)
    {
        MainPopupView* view = engine::World::Find<MainPopupView>();
        if (!inPlay || !view)
            return {};
        StartPieces pieces;
        pieces.Begin("choices");
        std::vector<Ref<PMCPersonnel>> members;
        std::vector<Ref<PMCEquipment>> items;
        for (const Ref<PMCUnit>& unit : Units(kind.type))
            if (unit->Personnel())
                members.push_back(unit->Personnel());
            else
                items.push_back(unit->Equipment());
        view->SetScrollViewOneChoicesCharacters(members);
        for (int index = 0; index < static_cast<int>(members.size()); ++index)
            view->OneChoicesCellClicked(index);
        view->SetScrollViewTwoChoicesEquipment(items);
        for (int index = 0; index < static_cast<int>(items.size()); ++index)
            view->TwoChoicesCellClicked(index);
        pieces.KeepOn(timeline);
        // A player takes a moment over the lists, however quick, and the popup is drawn meanwhile.
        const Clock::time_point moment = Clock::now();
        for (int frame = 0; frame < 10; ++frame) {
            if (timeline && engine::Camera::CanDraw()) {
                timeline->Mark("moment");
                timeline->StepAndDraw();
                continue;
            }
            engine::World::Step(1.f / 30);
            if (engine::Camera::CanDraw())
                engine::Window::DrawFrame();
        }
        const Clock::duration taken = Clock::now() - moment;
        // The start as the player presses it: the popup makes room for the set, which it kept hidden while the
        // units were chosen, and the mission hears the start.
        pieces.Begin("start");
        view->MainButtonClicked(0);
        pieces.KeepOn(timeline);
        return taken;
    }

    bool Open(const Kind& kind, bool onItsSet = true)
    {
        if (!OpenPopup(kind, onItsSet))
            return false;
        ChooseAndStart(kind);
        return true;
    }

    // The lead-in to the moment measured, its frames on the timeline when drawn as a player sees them. The set first
    // shows in its second frame.
    void Play(const Kind& kind, FrameTimeline* timeline = nullptr, bool drawn = false)
    {
        for (const auto& [seconds, press] : kind.leadIn) {
            for (float elapsed = 0; elapsed < seconds; elapsed += 1.f / 30)
                if (timeline) {
                    timeline->StepAndDraw();
                    const ActionStudio* studio = ActionStudio::Instance();
                    if (studio && PictureHeldStillBy(studio->GetCamera()))
                        ++heldFrames;
                } else {
                    engine::World::Step(1.f / 30);
                    if (drawn)
                        engine::Window::DrawFrame();
                }
            if (press && inPlay)
                inPlay->ProgressScenario(press);
        }
    }

    void Close()
    {
        if (inPlay)
            inPlay->Dispose();
        inPlay = nullptr;
        if (processor)
            processor->ResetContractInUse();
        for (BasePopupView* view : engine::World::FindAll<BasePopupView>())
            view->Owner().Destroy();
        if (ActionStudio* studio = ActionStudio::Instance())
            studio->OnCutscenePopupCleanScene();
        engine::World::Step(1.f / 30);
        // The game draws on after a popup has gone, and the view that it let go of is kept for the next picture once
        // the window has drawn without it; a popup opened before that would make a view of its own.
        if (engine::Camera::CanDraw())
            engine::Window::DrawFrame();
        // The game's event loop deletes the popups and their lists' rows once the tap that closed them is over; the
        // bench has none, and would count them among what the missions leave behind.
        engine::Window::DeleteWhatScreensLetGo();
    }

    Ref<PrivateMilitaryCompany> company;
    UniqueProfessionWarlordProcessorManager* processor = nullptr;
    Ref<WarlordInteractiveScenario> inPlay;
    // Frames of the lead-in on its timeline that a screen over the mission held still.
    int heldFrames = 0;
    // The slowest opening of a popup whose stage drew another set, closed unseen: its making and first step, in ms.
    double otherSetWorst = 0;
    engine::Lifetime whileBenching;
};

// A mission in the thick of it: soldiers on the move, tanks firing, missiles in the air. Refused when a screen over the
// mission, such as its result, holds the picture still, since its frames would then draw nothing.
void StageMissionFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    const Kind& kind = Kinds[state.range(0)];
    MissionScene scene;
    if (!scene.Open(kind))
        return state.SkipWithError(fmt::format("the set \"{}\" never came up", kind.set).c_str());
    FrameTimeline leadIn(fmt::format("mission_lead_in_{}", state.range(0)));
    scene.Play(kind, &leadIn);
    const engine::Camera& camera = ActionStudio::Instance()->GetCamera();
    if (const auto screen = PictureHeldStillBy(camera))
        return state.SkipWithError((*screen + " holds the mission still").c_str());
    MeasureFrames(state);
    if (const auto screen = PictureHeldStillBy(camera))
        return state.SkipWithError((*screen + " held the mission still by the last frame").c_str());
    if (camera.LastDrawn().drawCalls == 0)
        return state.SkipWithError("the set was not drawn");
    state.SetLabel(kind.label);
    state.counters["mission_draw_calls"] = camera.LastDrawn().drawCalls;
    state.counters["mission_triangles"] = camera.LastDrawn().triangles;
    // The slowest frame from the set's first on, as the set appears and a shot, a blast or a fallen soldier first
    // shows.
    state.counters["worst_lead_in_ms"] = leadIn.Worst(1);
    state.counters["worst_lead_in_main_thread_ms"] = leadIn.WorstMainThread(1);
    state.counters["lead_in_frames_held"] = scene.heldFrames;
    state.counters["objects"] = engine::World::ObjectCount();
    if (const char* shots = std::getenv("TOVRENNA_BENCH_SHOTS"))
        engine::Window::Capture(fs::path(shots) / fmt::format("mission_frame_{}.png", state.range(0)));
}

// From the start popup's opening, through the units chosen and the start pressed, to the first frame with the set
// in it, leaving out the player's moment over the lists; frames without the set are counted, and a set not drawn
// within a second fails the benchmark.
void StageMissionFirstFrame(benchmark::State& state)
{
    if (!engine::Camera::CanDraw())
        return state.SkipWithError("no display");
    const Kind& kind = Kinds[state.range(0)];
    MissionScene scene;
    int frames = 0;
    engine::DrawCounts first;
    // Each start's pieces and frames up to the set's first: the popup's making and first step, the choices, the
    // moment over the lists, the press of Start, and the frames that answer it.
    FrameTimeline answers(fmt::format("mission_first_frame_{}", state.range(0)));
    // The main thread's time in the first start's first answering frame, and the worst in the later starts'.
    std::optional<double> firstAnswer;
    double laterWorstAnswer = 0;
    double worst = 0;
    int starts = 0;
    for (auto _ : state) {
        const std::optional<Clock::time_point> opened = scene.OpenPopup(kind, true, &answers);
        if (!opened)
            return state.SkipWithError(fmt::format("the set \"{}\" never came up", kind.set).c_str());
        const Clock::duration moment = scene.ChooseAndStart(kind, &answers);
        answers.Mark("answer");
        for (frames = 1;; ++frames) {
            answers.StepAndDraw();
            const double mainThread = answers.Frames().back().mainThread;
            if (starts == 0 && frames == 1)
                firstAnswer = mainThread;
            else if (starts > 0)
                laterWorstAnswer = std::max(laterWorstAnswer, mainThread);
            first = ActionStudio::Instance()->GetCamera().LastDrawn();
            if (first.drawCalls > 0 || frames == 30)
                break;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - *opened - moment).count();
        answers.Note(fmt::format("start={:.1f}ms", seconds * 1e3));
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds * 1e3);
        scene.Close();
        ++starts;
    }
    if (first.drawCalls == 0)
        return state.SkipWithError("the set was never drawn");
    state.SetLabel(kind.label);
    state.counters["frames"] = frames;
    state.counters["worst_ms"] = worst;
    state.counters["worst_other_set_opening_ms"] = scene.otherSetWorst;
    state.counters["draw_calls"] = first.drawCalls;
    state.counters["triangles"] = first.triangles;
    // The first start of the run makes what the later ones find made.
    state.counters["first_start_main_thread_ms"] = firstAnswer.value_or(0);
    state.counters["later_worst_main_thread_ms"] = laterWorstAnswer;
}

// Fifty missions, or a hundred, every kind in turn, half cancelled at once and half played a while: what is left
// behind. With a display every frame of the played ones is drawn, as a player sees them.
void StageFiftyMissions(benchmark::State& state)
{
    MissionScene scene;
    const bool drawn = engine::Camera::CanDraw();
    for (auto _ : state) {
        for (const Kind& kind : Kinds) {
            scene.Open(kind, false);
            scene.Play(kind, nullptr, drawn);
            scene.Close();
        }
        const int objects = engine::World::ObjectCount();
        engine::CycleCollector::Collect();
        const size_t records = engine::Record::AllRecords().size();
        const long memory = ResidentKilobytes();
        const long heap = HeapKilobytes();
        const int missions = static_cast<int>(state.range(0));
        long heapAtHalf = 0;
        // The least heap after a mission in each half: what the renderer and the script engine hold for a moment
        // comes and goes by megabytes from one mission to the next, and what is kept raises the least.
        std::array<long, 2> least = {LONG_MAX, LONG_MAX};
        // With TOVRENNA_BENCH_TIMELINE, what is held after each mission is written there, a line a mission.
        std::ofstream afterEach;
        if (const char* folder = std::getenv("TOVRENNA_BENCH_TIMELINE")) {
            afterEach.open(fs::path(folder) / fmt::format("missions_{}.txt", missions));
            afterEach << "# mission kind played heap_kb resident_kb objects\n";
        }
        for (int again = 0; again < missions; ++again) {
            const Kind& kind = Kinds[again % std::size(Kinds)];
            scene.Open(kind, false);
            if (again % 2)
                scene.Play(kind, nullptr, drawn);
            scene.Close();
            const long now = HeapKilobytes();
            if (afterEach.is_open())
                afterEach << fmt::format("{} \"{}\" {} {} {} {}\n", again, kind.label, again % 2, now,
                                         ResidentKilobytes(), engine::World::ObjectCount());
            long& half = least[again < missions / 2 ? 0 : 1];
            half = std::min(half, now);
            if (again + 1 == missions / 2)
                heapAtHalf = now;
        }
        state.counters["objects_gained"] = engine::World::ObjectCount() - objects;
        engine::CycleCollector::Collect();
        state.counters["records_gained"] =
            static_cast<double>(engine::Record::AllRecords().size()) - static_cast<double>(records);
        state.counters["kb_gained"] = static_cast<double>(ResidentKilobytes() - memory);
        state.counters["heap_kb_gained"] = static_cast<double>(HeapKilobytes() - heap);
        // A cache that fills up gains its all in the first half; what is left behind gains in both.
        state.counters["heap_kb_gained_in_second_half"] = static_cast<double>(HeapKilobytes() - heapAtHalf);
        state.counters["least_heap_kb_gained_from_first_half_to_second"] = static_cast<double>(least[1] - least[0]);
        state.counters["views_held"] = engine::Camera::ViewsHeld();
        // Hidden models kept for the next missions' pictures, up to a number for each spare view.
        state.counters["spare_models"] = engine::Camera::SpareModels().first;
        state.counters["spare_joints"] = engine::Camera::SpareModels().second;
    }
}

// Three seconds of each, as a fixed count keeps the mission from being played again from the start for each guess at
// how many frames fill a given time.
BENCHMARK(StageMissionFrame)
    ->DenseRange(0, std::size(Kinds) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(90);
BENCHMARK(StageMissionFirstFrame)
    ->DenseRange(0, std::size(Kinds) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(StageFiftyMissions)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace TOVRENNA_FILES::Scripts
