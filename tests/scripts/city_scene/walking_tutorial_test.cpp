#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "engine/ui/inspector.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/missions/target_indicator.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/tutorial/walking_tutorial.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::World;
constexpr const char* City = SharedConstants::SceneNames::CityGeneralPrototypeScene;

void EnterTheTown()
{
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
    World::LoadScene(City);
    test::StepSeconds(1.5f);
    if (test::Shows("Player Movement")) {
        ASSERT_TRUE(test::TapText("OK"));
    }
}

// The guide greets a grown-up on a first visit to town as a grown-up, and praises them as one at the end.
TEST(WalkingTutorial, AnAdultIsNotCalledAKid)
{
    GivenLife(19);
    EnterTheTown();
    test::StepSeconds(3.5f);
    ASSERT_TRUE(test::Shows("How To Move Around"));
    EXPECT_TRUE(test::Shows("Hey there, let me show you how you need to move around the city."));
    EXPECT_FALSE(test::Shows("Hey kid"));
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    Object& player = World::Find<PlayerCharacter>()->Owner();
    for (const auto& ring : World::Find<CityTutorialWaypointsController>()->wayPoints) {
        SceneCharacter::SpawnCharacterAtPosition(ring->Owner().Position(), player);
        test::StepSeconds(0.5f);
    }
    test::StepSeconds(1.5f);
    EXPECT_TRUE(test::Shows("Well done! You now know how to move around in the city!"));
    EXPECT_FALSE(test::Shows("kid"));
}

TEST(WalkingTutorial, TheGuideLeadsFromRingToRingAndTheWalkIsMadeOnceForEveryLife)
{
    const auto life = GivenLife(8);
    ASSERT_FALSE(Globals().HAS_FINISHED_CITY_TUTORIAL);
    EnterTheTown();
    // The guide is made where the scene's holder of the walk stands, and put at his start 2 s into the walk.
    const Object* holder = World::FindByName("CityTutorial");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(World::Find<CityTutorialStarter>()->Tutorial(), nullptr);
    const NPCCharacter* made = World::Find<CityTutorialStarter>()->Tutorial()->Guide();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner().Parent(), holder);
    EXPECT_LT(glm::distance(made->Owner().Position(), holder->Position()), 0.01f);
    test::StepSeconds(3.5f);
    ASSERT_TRUE(test::Shows("How To Move Around"));
    EXPECT_TRUE(test::Shows("Hey kid, let me show you how you need to move around the city as you grow up."));
    // Both popups of the walk give the same five stat changes, 10 to the first.
    const auto statsShown = [] {
        const auto* view = World::Find<MainPopupView>();
        return view ? view->GetMainPopupData()->Answer(0).stats : std::vector<int>{};
    };
    EXPECT_EQ(statsShown(), (std::vector<int>{10, 0, 0, 0, 0}));
    CH_WalkingTutorial& tutorial = *World::Find<CityTutorialStarter>()->Tutorial();
    ASSERT_NE(tutorial.Guide(), nullptr);
    // A happening of the town whose rings are its scenario: there is none to play besides.
    CityHappening& happening = tutorial;
    EXPECT_TRUE(happening.GetStatusHappening());
    EXPECT_THROW(happening.MainScenarioHappening(), std::logic_error);
    // The guide is the first living man of the family older than 3, when there is one.
    const auto& guide = tutorial.Guide()->CharacterData;
    EXPECT_TRUE(guide->IsMale());
    if (guide->RelationType() != RelationshipType::Stranger) {
        EXPECT_NE(std::ranges::find(life->RelationshipsList(), guide), life->RelationshipsList().end());
    }
    Object& player = World::Find<PlayerCharacter>()->Owner();
    EXPECT_LT(glm::distance(player.Position(), tutorial.Guide()->Owner().Position()), 3.f);

    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("FOLLOW ME"));
    auto& rings = *World::Find<CityTutorialWaypointsController>();
    ASSERT_EQ(rings.wayPoints.size(), 4u);
    // The happening manager, switched off on a walk in town, is handed the rings all the same.
    const Object* happenings = World::Root().FindDescendant("CityHappeningsScripts");
    ASSERT_TRUE(happenings && happenings->Get<CityHappeningManager>());
    EXPECT_EQ(happenings->Get<CityHappeningManager>()->_cityTutorialWaypointsController.Get(), &rings);
    const auto* arrow = player.GetInChildren<TargetIndicator>();
    for (size_t index = 0; index < rings.wayPoints.size(); ++index) {
        Object& ring = rings.wayPoints[index]->Owner();
        ASSERT_TRUE(ring.IsActive()) << index;
        EXPECT_EQ(arrow->target.Get(), &ring) << index;
        if (index + 1 < rings.wayPoints.size()) {
            EXPECT_FALSE(rings.wayPoints[index + 1]->Owner().IsActive());
        }
        SceneCharacter::SpawnCharacterAtPosition(ring.Position(), player);
        test::StepSeconds(0.5f);
        EXPECT_TRUE(rings.wayPoints[index]->HasReachedWaypoint);
        EXPECT_FALSE(ring.IsActive());
    }
    test::StepSeconds(1.5f);
    ASSERT_TRUE(test::Shows("Well done, kid! You now know how to move around in the city!"));
    EXPECT_EQ(statsShown(), (std::vector<int>{10, 0, 0, 0, 0}));
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(3);
    EXPECT_EQ(World::SceneName(), SharedConstants::SceneNames::ViewMainScene);
    EXPECT_TRUE(engine::SaveStore::Exists(SharedConstants::SavedKeyString::HasFinishedCityTutorial));

    // Another life on the device walks into town without it.
    test::Restart();
    GivenLife(30);
    EXPECT_TRUE(Globals().HAS_FINISHED_CITY_TUTORIAL);
    EnterTheTown();
    test::StepSeconds(5);
    EXPECT_FALSE(test::Shows("How To Move Around"));
    EXPECT_EQ(World::Find<CityTutorialWaypointsController>(), nullptr);
}

// Without a man of the family to show the way the guide wears the plain look of a man; and at the last ring he says
// nothing besides his "FOLLOW ME", which stays up till the walk is over.
TEST(WalkingTutorial, AGuideFromOutsideTheFamilyWearsThePlainLookAndSaysNoMoreThanFollowMe)
{
    const auto life = GivenLife(8);
    for (const Ref<TovrennaCharacter>& relative : life->RelationshipsList())
        relative->CharacterPersonalData()->SetIsHiddenCharacter(true);
    EnterTheTown();
    test::StepSeconds(3.5f);
    CH_WalkingTutorial& tutorial = *World::Find<CityTutorialStarter>()->Tutorial();
    ASSERT_NE(tutorial.Guide(), nullptr);
    EXPECT_EQ(tutorial.Guide()->Customization->Setup(), engine::FigureSetup::Default(engine::BodyType::Male));
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    Object& player = World::Find<PlayerCharacter>()->Owner();
    for (const auto& ring : World::Find<CityTutorialWaypointsController>()->wayPoints) {
        SceneCharacter::SpawnCharacterAtPosition(ring->Owner().Position(), player);
        test::StepSeconds(0.5f);
    }
    EXPECT_EQ(tutorial.Guide()->SpeechBubble().Shows().text, "FOLLOW ME");
    test::StepSeconds(1.5f);
    EXPECT_TRUE(test::Shows("Well done, kid! You now know how to move around in the city!"));
}

Ref<MainPopup> QueuedTutorialPopup(std::string_view title)
{
    for (const Ref<BasePopup>& queued : QueuesDispatcher::GetMainPopupQueue())
        if (queued->MainTitle() == title)
            return queued.As<MainPopup>();
    return {};
}

// The walk's popups answer into the walk, which goes with the town: one still waiting when the player leaves is
// dropped, and one held elsewhere answers nothing.
TEST(WalkingTutorial, APopupOfTheWalkLeftWaitingWhenThePlayerLeavesTheTownAnswersNothing)
{
    GivenLife(8);
    EnterTheTown();
    // Something of the town is still to be read when the walk's first popup comes, so that one waits behind it.
    const auto ahead =
        MainPopup::Create({.type = PopupType::SimplePopup, .title = "Ahead", .text = "First."}, {{.label = "Fine"}});
    QueuesDispatcher::EnqueueMainPopupQueue(ahead);
    test::StepSeconds(3.5f);
    ASSERT_TRUE(test::Shows("First."));
    const Ref<MainPopup> start = QueuedTutorialPopup("How To Move Around");
    ASSERT_TRUE(start);

    HUDScript::Instance()->StartReturnToMainScene(0);
    test::StepSeconds(2);
    ASSERT_EQ(World::SceneName(), SharedConstants::SceneNames::ViewMainScene);
    EXPECT_FALSE(QueuedTutorialPopup("How To Move Around"));
    PopupQuestionService().ShowPopupFromQueue();
    test::StepSeconds(0.5f);
    EXPECT_FALSE(test::Shows("Hey kid, let me show you how you need to move around the city as you grow up."));
    // Answered from wherever it was kept, it reaches no walk.
    start->ExecuteActionButton(0);
    test::StepSeconds(1);
    EXPECT_EQ(World::SceneName(), SharedConstants::SceneNames::ViewMainScene);
    EXPECT_FALSE(Globals().HAS_FINISHED_CITY_TUTORIAL);
}

// The walk begun: a child of the given age in town with the guide's first popup answered, and where the view shows him.
struct TheWalk {
    Object* guide = nullptr;
    const engine::Camera* camera = nullptr;

    auto GuideShown() const
    {
        const engine::ScreenRect picture = camera->PictureRect();
        return camera->WorldToPicture(guide->Position(), picture.width / picture.height);
    }
};

void BeginTheWalk(int age, TheWalk& walk)
{
    GivenLife(age);
    EnterTheTown();
    test::StepSeconds(3.5f);
    ASSERT_TRUE(test::TapText("Ok"));
    walk.guide = &World::Find<CityTutorialStarter>()->Tutorial()->Guide()->Owner();
    walk.camera = World::FindByTag("MainCamera")->Get<engine::Camera>();
}

// Head to feet in the picture, and under none of the HUD's cards and buttons.
bool IsInSight(const engine::Camera& camera, const Object& figure)
{
    const engine::ScreenRect picture = camera.PictureRect();
    for (const float height : {0.f, 1.8f}) {
        const auto shown =
            camera.WorldToPicture(figure.Position() + engine::Vec3(0, height, 0), picture.width / picture.height);
        if (!shown || shown->x < 0 || shown->x > 1 || shown->y < 0 || shown->y > 1)
            return false;
        const engine::Vec2 at(shown->x * picture.width, shown->y * picture.height);
        for (const engine::ScreenRect& control : camera.ControlsOverPicture())
            if (at.x >= control.x && at.x <= control.x + control.width && at.y >= control.y &&
                at.y <= control.y + control.height)
                return false;
    }
    return true;
}

// A child who walks off up, across, down or aslant the picture with the keys and stops, away from where the guide
// leads or waits, has him back in the picture once the view has settled on the child: he comes back well into sight,
// clear of the HUD, and waits there.
TEST(WalkingTutorial, TheGuideComesBackIntoThePictureOnceTheChildStopsWhereverTheChildWalked)
{
    const std::vector<std::vector<const char*>> walks = {{"W"}, {"A"}, {"D"}, {"S"}, {"S", "D"}, {"S", "A"}};
    for (const std::vector<const char*>& keys : walks)
        for (const float held : {0.6f, 2.5f}) {
            const std::string walk = fmt::format("{} for {} s", fmt::join(keys, "+"), held);
            TheWalk begun;
            ASSERT_NO_FATAL_FAILURE(BeginTheWalk(6, begun));
            test::StepSeconds(0.3f);
            for (const char* key : keys)
                engine::Inspector::PressKey(key, true);
            test::StepSeconds(held);
            for (const char* key : keys)
                engine::Inspector::PressKey(key, false);
            test::StepSeconds(4);
            for (int step = 0; step < 8; ++step) {
                test::StepSeconds(0.25f);
                const auto shown = begun.GuideShown();
                ASSERT_TRUE(shown && shown->x > 0.1f && shown->x < 0.9f && shown->y > 0.15f && shown->y < 0.9f)
                    << "the guide is out of the picture " << 4 + step * 0.25f << " s after the child walked " << walk
                    << " and stopped";
                ASSERT_TRUE(IsInSight(*begun.camera, *begun.guide))
                    << "the guide is under the HUD " << 4 + step * 0.25f << " s after the child walked " << walk
                    << " and stopped";
            }
        }
}

// A child who holds a key and walks on and on, whichever way, still has the guide in the picture all the while: he
// goes at the child's own pace, ahead of her or after her, and is never left behind with his words at its edge.
TEST(WalkingTutorial, TheGuideKeepsUpWithAChildWhoHoldsAKeyDown)
{
    for (const char* key : {"W", "A", "D", "S"}) {
        TheWalk walk;
        ASSERT_NO_FATAL_FAILURE(BeginTheWalk(9, walk));
        test::StepSeconds(0.3f);
        engine::Inspector::PressKey(key, true);
        for (int step = 1; step <= 24; ++step) {
            test::StepSeconds(0.25f);
            const auto shown = walk.GuideShown();
            ASSERT_TRUE(shown && shown->x > 0.05f && shown->x < 0.95f && shown->y > 0.05f && shown->y < 0.95f)
                << "the guide is out of the picture " << step * 0.25f << " s into a walk held on " << key;
        }
        engine::Inspector::PressKey(key, false);
        test::StepSeconds(0.5f);
    }
}

// The park's paths and lawns are drawn a little above the ground that the figures walk on. The arrow floats over them:
// sunk into them, only the back of its head would show, a bar across the way it points.
TEST(WalkingTutorial, TheArrowFloatsClearOfTheParksPathsAndLawnsWhereverTheChildWalks)
{
    constexpr float PathTop = 0.18f, ShaftHalfThickness = 0.06f;
    GivenLife(7);
    EnterTheTown();
    test::StepSeconds(3.5f);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.3f);
    const Object& player = World::Find<PlayerCharacter>()->Owner();
    for (const char* key : {"W", "A", "S", "D"}) {
        engine::Inspector::PressKey(key, true);
        test::StepSeconds(0.8f);
        engine::Inspector::PressKey(key, false);
        test::StepSeconds(0.5f);
        const Object* arrow = World::FindByName("TargetArrow");
        ASSERT_TRUE(arrow && arrow->IsActiveInScene()) << key;
        EXPECT_GT(arrow->Position().y - ShaftHalfThickness, PathTop)
            << "after " << key << ", with the child's feet at " << player.Position().y;
    }
}

// A child who stands still, or dawdles, keeps the guide in sight: he stops a few steps ahead and waits, and walks on
// once the child comes up to him.
TEST(WalkingTutorial, TheGuideWaitsInSightForAChildWhoFallsBehind)
{
    GivenLife(8);
    EnterTheTown();
    test::StepSeconds(3.5f);
    ASSERT_TRUE(test::TapText("Ok"));
    CH_WalkingTutorial& tutorial = *World::Find<CityTutorialStarter>()->Tutorial();
    Object& player = World::Find<PlayerCharacter>()->Owner();
    Object& guide = tutorial.Guide()->Owner();
    const auto apart = [&] {
        return glm::distance(player.Position() * engine::Vec3(1, 0, 1), guide.Position() * engine::Vec3(1, 0, 1));
    };
    const auto* camera = World::FindByTag("MainCamera")->Get<engine::Camera>();
    const engine::ScreenRect picture = camera->PictureRect();
    for (int step = 0; step < 24; ++step) {
        test::StepSeconds(0.25f);
        ASSERT_LT(apart(), CH_WalkingTutorial::GuideWaitsBeyond + 1)
            << "the guide walks off at " << step * 0.25f << " s";
        const auto shown = camera->WorldToPicture(guide.Position(), picture.width / picture.height);
        ASSERT_TRUE(shown && shown->x > 0.15f && shown->x < 0.85f && shown->y > 0.15f && shown->y < 0.9f)
            << "the guide leaves the picture at " << step * 0.25f << " s";
    }
    ASSERT_TRUE(tutorial.IsGuideWaiting());
    const engine::Vec3 waited = guide.Position();
    test::StepSeconds(1);
    EXPECT_LT(glm::distance(waited, guide.Position()), 0.3f) << "he waits where he stopped";
    // He walks on towards the ring, to stop again a little short of it: a step or two on, wherever the ring lies.
    const engine::Vec3 ring = World::Find<CityTutorialWaypointsController>()->GetWaypoint()->Owner().Position();
    const auto toRing = [&] {
        return glm::distance(guide.Position() * engine::Vec3(1, 0, 1), ring * engine::Vec3(1, 0, 1));
    };
    const float waitedFromRing = toRing();
    SceneCharacter::SpawnCharacterAtPosition(guide.Position() + engine::Vec3(0.8f, 0, 0), player);
    test::StepSeconds(1.5f);
    EXPECT_FALSE(tutorial.IsGuideWaiting());
    EXPECT_GT(glm::distance(waited, guide.Position()), 0.6f) << "he walks on with the child beside him";
    EXPECT_LT(toRing(), waitedFromRing - 0.6f) << "he walks on towards the ring";
}

// A child who holds Up where the walk starts walks into the first ring, and one who keeps a finger on the ground
// towards the lit ring reaches each in turn, with nothing of the park in the way. Walking on a few steps past any ring
// she is still in the park, clear of the road round it and its cars.
TEST(WalkingTutorial, AHeldWayReachesEveryRingAndWalkingOnPastOneKeepsTheChildOffTheRoad)
{
    // The park's block ends at the kerb of the road round it, this far from the fountain each way.
    constexpr float Kerb = 20, Clearance = 1.5f, WalkedOn = 4;
    GivenLife(7);
    EnterTheTown();
    test::StepSeconds(3.5f);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.3f);
    Object& player = World::Find<PlayerCharacter>()->Owner();
    auto& rings = *World::Find<CityTutorialWaypointsController>();
    const auto* camera = World::FindByTag("MainCamera")->Get<engine::Camera>();
    const auto where = [&] { return fmt::format("({:.1f}, {:.1f})", player.Position().x, player.Position().z); };
    // Walks on the way it goes now for that many metres over the ground, and says where it left the park.
    const auto walkOn = [&](const std::function<void(bool)>& hold) -> std::string {
        hold(true);
        float walked = 0;
        engine::Vec3 last = player.Position();
        std::string left;
        for (int step = 0; step < 60 && walked < WalkedOn && left.empty(); ++step) {
            test::StepSeconds(0.05f);
            walked += glm::distance(last * engine::Vec3(1, 0, 1), player.Position() * engine::Vec3(1, 0, 1));
            last = player.Position();
            if (std::abs(last.x) > Kerb - Clearance || std::abs(last.z) > Kerb - Clearance)
                left = where();
        }
        hold(false);
        test::StepSeconds(0.5f);
        return left;
    };

    const auto up = [](bool down) { engine::Inspector::PressKey("W", down); };
    up(true);
    for (int step = 0; step < 40 && !rings.wayPoints[0]->HasReachedWaypoint; ++step)
        test::StepSeconds(0.1f);
    up(false);
    ASSERT_TRUE(rings.wayPoints[0]->HasReachedWaypoint) << "Up held from the start ends at " << where();
    EXPECT_EQ(walkOn(up), "") << "walking on past the first ring";

    for (size_t index = 1; index < rings.wayPoints.size(); ++index) {
        const Object& from = rings.wayPoints[index - 1]->Owner();
        SceneCharacter::SpawnCharacterAtPosition(from.Position(), player);
        test::StepSeconds(0.5f);
        const CityTutorialWaypoint& ring = *rings.wayPoints[index];
        // The finger rests on the ground a little way from the child towards the ring, and follows the ring as the
        // view moves; walking on, it stays where it was last put.
        const engine::ScreenRect picture = camera->PictureRect();
        const float aspect = picture.width / picture.height;
        const auto finger = [&]() -> std::optional<engine::Vec2> {
            const auto child = camera->WorldToPicture(player.Position(), aspect);
            const auto goal = camera->WorldToPicture(ring.Owner().Position(), aspect);
            if (!child || !goal)
                return std::nullopt;
            const engine::Vec2 at(picture.x + child->x * picture.width, picture.y + child->y * picture.height);
            const engine::Vec2 way((goal->x - child->x) * picture.width, (goal->y - child->y) * picture.height);
            return at + glm::normalize(way) * std::min(glm::length(way), picture.width / 3);
        };
        engine::Vec2 pushed = finger().value_or(picture.Center());
        const auto hold = [&](bool down) {
            if (down)
                engine::Inspector::PressAt(pushed);
            else
                engine::Inspector::ReleaseAt(pushed);
        };
        hold(true);
        for (int step = 0; step < 120 && !ring.HasReachedWaypoint; ++step) {
            const auto now = finger();
            ASSERT_TRUE(now) << "the ring is behind the view";
            pushed = *now;
            engine::Inspector::MoveTo(pushed);
            test::StepSeconds(0.1f);
        }
        hold(false);
        ASSERT_TRUE(ring.HasReachedWaypoint)
            << "ring " << index + 1 << " is not reached: the child stopped at " << where();
        EXPECT_EQ(walkOn(hold), "") << "walking on past ring " << index + 1;
    }
}

// A ring walked into is out and marked reached by the time it tells which it was, and says so in the log after.
TEST(WalkingTutorial, AReachedRingGoesOutAndIsMarkedBeforeItTells)
{
    GivenLife(8);
    EnterTheTown();
    test::StepSeconds(3.5f);
    ASSERT_TRUE(test::TapText("Ok"));
    test::StepSeconds(0.5f);
    const auto& ring = World::Find<CityTutorialWaypointsController>()->wayPoints.at(0);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const engine::Lifetime hearing;
    bool wasOut = false, wasMarked = false, wasLogged = true;
    CityTutorialWaypoint::OnActivateNextCityTutorialWaypoint.Subscribe(hearing, [&](int number) {
        EXPECT_EQ(number, 0);
        wasOut = !ring->Owner().IsActive();
        wasMarked = ring->HasReachedWaypoint;
        wasLogged = std::ranges::find(lines, "DO SOMETHING") != lines.end();
    });
    SceneCharacter::SpawnCharacterAtPosition(ring->Owner().Position(), World::Find<PlayerCharacter>()->Owner());
    test::StepSeconds(0.5f);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_TRUE(wasOut && wasMarked);
    EXPECT_FALSE(wasLogged);
    EXPECT_NE(std::ranges::find(lines, "DO SOMETHING"), lines.end());
}

TEST(WalkingTutorial, ARingReachedOutOfOrderLightsTheOneAfterItAndTheLastLightsNothing)
{
    GivenLife(10);
    EXPECT_TRUE(CH_WalkingTutorial::CheckIfNeedsToShowTutorial());
    PlayerAged(3);
    EXPECT_FALSE(CH_WalkingTutorial::CheckIfNeedsToShowTutorial());

    Object& root = Object::Create("Root");
    auto& rings = CityTutorialWaypointsController::Build(root, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    test::StepFrames();
    rings.ActivateNextEscapeWaypoint(1);
    EXPECT_TRUE(rings.wayPoints[2]->Owner().IsActive());
    EXPECT_FALSE(rings.wayPoints[1]->Owner().IsActive());
    rings.ActivateNextEscapeWaypoint(2);
    rings.ActivateNextEscapeWaypoint(-1);
    EXPECT_EQ(rings.GetWaypoint(), rings.wayPoints[0].Get());
    EXPECT_EQ(rings.GetAllWaypoints().size(), 3u);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
