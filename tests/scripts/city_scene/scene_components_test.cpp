/*
 * Checks the small components of the town scene by building a few objects in code, stepping the
 * engine's clock and reading the state that results. Most tests share a fixture that loads a bare
 * scene and puts a walker tagged as the player 20 metres from the origin; a test teleports the
 * walker, lets some frames run so that triggers and updates answer, then asserts. Static events
 * are listened to for the length of a local lifetime, and the log sink stands in where a component
 * tells its work only by logging. The bird's-eye and joystick tests at the end run without the
 * fixture.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_label.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city/happenings/road_crossing_cars.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/components/building_hide.h"
#include "scripts/city_scene/components/player_can_hear.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/components/speech_bubble_manager.h"
#include "scripts/city_scene/components/street_components.h"
#include "scripts/city_scene/happenings/city_happening.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/shell/pause_game_helper.h"
#include "scripts/city_scene/town/city_place.h"
#include "scripts/outlaw/area_scene_transition.h"
#include "scripts/popups/model/popups.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

// An empty scene with a walker tagged as the player, who can be put anywhere.
class SceneComponents : public testing::Test {
protected:
    // The order matters: the scene is loaded and given its frames before the walker is created, so
    // the walker goes into the loaded yard and not into the scene it replaces. The last step sends
    // it to z = -20, outside the reach of whatever a test builds around the origin, so that the
    // first walk there counts as an entry.
    void SetUp() override
    {
        GivenLife(20);
        engine::World::RegisterScene("CityYard", [] {});
        engine::World::LoadScene("CityYard");
        test::StepFrames();
        Object& walker = Object::Create("Walker");
        walker.SetTag("Player");
        // The capsule's centre is raised by 0.9, half its height of 1.8, which puts its foot at
        // the object's own position. Its radius of 0.3 adds to the reach of any trigger the walker
        // is measured against.
        walker.Add<engine::Collider>(engine::ColliderShape::Capsule(0.3f, 1.8f, {0, 0.9f, 0}));
        player = walker;
        interacter = walker.Add<Interacter>();
        WalkTo({0, 0, -20});
    }

    // This is a jump, not a walk: nothing between the two places is touched. The three frames
    // after it let the physics report entries and exits and let the components act on them; a
    // check made right after SetPosition would still see the old state.
    void WalkTo(Vec3 place)
    {
        player->SetPosition(place);
        test::StepFrames(3);
    }

    // Builds a thing with a trigger sphere of radius 2 and a child named Aura. The aura has to
    // exist before the InteractionObject is added, because the component receives it in its setup;
    // the tests find it again by that name to see which thing is marked as chosen.
    static Object& Usable(std::string name, Vec3 place, ObjectInteractionType type = ObjectInteractionType::ItemTV)
    {
        Object& thing = Object::Create(std::move(name));
        thing.SetPosition(place);
        thing.Add<engine::Collider>(engine::ColliderShape::Sphere(2), true);
        Object& aura = Object::Create("Aura", &thing);
        thing.Add<InteractionObject>(InteractionObject::Setup{.targetAura = aura, .interactionType = type});
        return thing;
    }

    // Handles and not references, because the scene owns both objects; a handle reads as empty
    // once its object is gone.
    Handle<Object> player;
    Handle<Interacter> interacter;
};

// The sofa stands at x = 0 and the television at x = 3, so their reaches of 2 overlap and the
// middle lies at x = 1.5. Moving the walker across that middle must hand the button over without
// either trigger being left.
TEST_F(SceneComponents, TheCloserOfTwoUsableThingsGetsTheButtonAndLeavingTheLastHidesIt)
{
    std::vector<std::tuple<bool, ObjectInteractionType, std::string>> offers;
    // Declared after the vector, so it is destroyed first: the event is static and would otherwise
    // still hold a callback that writes to a vector already gone.
    const engine::Lifetime listening;
    InteractionObject::OnToggleShowButtonActivateInteraction.Subscribe(
        listening, [&](bool shown, ObjectInteractionType type, Handle<Object> object) {
            // The event that hides the button carries an empty handle, so the name is read only
            // when there is an object; the hiding offer is therefore recorded with an empty
            // string.
            offers.emplace_back(shown, type, object ? object->Name() : "");
        });
    Object& sofa = Usable("Sofa", {0, 0, 0}, ObjectInteractionType::ItemSofa);
    Object& tv = Usable("TV", {3, 0, 0});

    // 1.2 from the sofa and 1.8 from the television: both are within 2, and the sofa is closer.
    WalkTo({1.2f, 0, 0});
    ASSERT_EQ(interacter->ActiveObjectsInRadius().size(), 2u);
    EXPECT_EQ(interacter->GetInteractingObject(), &sofa);
    EXPECT_EQ(interacter->interactionType, ObjectInteractionType::ItemSofa);
    EXPECT_TRUE(sofa.FindDescendant("Aura")->IsActive());
    EXPECT_FALSE(tv.FindDescendant("Aura")->IsActive());

    // The mirror of the step before, 1.8 from the sofa and 1.2 from the television. No trigger is
    // entered or left here, so the choice has to be made again from the distances as the player
    // moves.
    WalkTo({1.8f, 0, 0});
    EXPECT_EQ(interacter->GetInteractingObject(), &tv);
    EXPECT_EQ(interacter->interactionType, ObjectInteractionType::ItemTV);
    EXPECT_TRUE(tv.FindDescendant("Aura")->IsActive());
    EXPECT_FALSE(sofa.FindDescendant("Aura")->IsActive());
    // Reading the last offer of an empty vector would be undefined, so the test stops here if no
    // offer came.
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers.back(), std::make_tuple(true, ObjectInteractionType::ItemTV, std::string("TV")));

    // Out of the sofa's reach only: the button stays, for the television.
    WalkTo({4.5f, 0, 0});
    EXPECT_TRUE(std::get<0>(offers.back()));
    EXPECT_TRUE(interacter->isInsideInteractionRadius);

    // The last thing in reach is left now, and everything is taken back together: the button, the
    // type, the flag, the chosen object and the list.
    WalkTo({0, 0, -20});
    EXPECT_EQ(offers.back(), std::make_tuple(false, ObjectInteractionType::None, std::string()));
    EXPECT_FALSE(interacter->isInsideInteractionRadius);
    EXPECT_EQ(interacter->GetInteractingObject(), nullptr);
    EXPECT_FALSE(interacter->CheckIfThereIsActiveInteractionObjectInRadius());
}

// Two ways for a thing not to count: switched off before the player comes, and destroyed while the
// player stands in its reach.
TEST_F(SceneComponents, AnInactiveThingIgnoresThePlayerAndAGoneOneLeavesTheList)
{
    Object& bed = Usable("Bed", {0, 0, 0}, ObjectInteractionType::ItemBed);
    bed.Get<InteractionObject>()->SetInteractingIsActive(false);
    WalkTo({0.5f, 0, 0});
    EXPECT_FALSE(interacter->isInsideInteractionRadius);
    EXPECT_FALSE(interacter->CheckIfThereIsActiveInteractionObjectInRadius());

    // The walker goes out before the bed is switched on, so that the next walk is a fresh entry.
    // The test says nothing about a thing switched on around a player who already stands there.
    WalkTo({0, 0, -20});
    bed.Get<InteractionObject>()->SetInteractingIsActive(true);
    WalkTo({0.5f, 0, 0});
    EXPECT_EQ(interacter->GetInteractingObject(), &bed);
    // The walker has not moved, so it is the bed's going, and not a walk out of its reach, that
    // must clear the list.
    bed.Destroy();
    test::StepFrames(2);
    EXPECT_FALSE(interacter->CheckIfThereIsActiveInteractionObjectInRadius());
}

// The result popup is queued before the bar starts, and the bar's filling is what brings it on
// screen. It is queued once for both runs: stopping the first run early neither shows nor drops
// it, and the second run, left to finish, shows that same popup.
TEST_F(SceneComponents, AProgressBarFillsOverItsSecondsThenShowsTheResultAndStoppedEarlyShowsNothing)
{
    Object& holder = Object::Create("Bar", &*player);
    auto& bar = holder.Add<InteractionProgressBar>();
    SupportPopup().LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars({.title = "Feel Relieved", .text = "Done."});
    bar.ActivateProgressBar(2.5f);
    test::StepSeconds(1.25f);
    EXPECT_TRUE(bar.IsActivated());
    // 1.25 of 2.5 seconds is one half. The tolerance of 0.03 allows for 0.075 seconds of frame
    // rounding.
    EXPECT_NEAR(bar.Fill(), 0.5f, 0.03f);
    bar.DeactivateProgressBar();
    // Three seconds is longer than the whole bar, so a stopped bar that still ran on would have
    // shown its popup by now.
    test::StepSeconds(3);
    EXPECT_FALSE(test::Shows("Feel Relieved"));
    EXPECT_EQ(bar.Fill(), 0);

    bar.ActivateProgressBar(2.5f);
    test::StepSeconds(2.6f);
    EXPECT_FALSE(bar.IsActivated());
    EXPECT_TRUE(test::Shows("Feel Relieved"));
}

// A walk away in the very frame the bar would fill: the bar fills after the frame's updates, so the walk, an update of
// that frame, empties it first and no result shows.
struct WalkAwayAsTheBarFills : engine::Component {
    // The bar is kept by reference and has to outlive this component; the test puts both on the
    // same object.
    explicit WalkAwayAsTheBarFills(InteractionProgressBar& bar) : bar(bar) {}
    // After everything else, in every phase.
    int ExecutionOrder() const override { return 1000; }
    // Foretells the fill: last frame's value plus this frame's share of the 2.5 seconds. With
    // frames of 0.025 seconds each share is 0.01, so at 0.99 the sum reaches 1 and the bar is
    // stopped in this very frame. The 1e-6 takes up float rounding, without which the last frame
    // could be missed. The 2.5 must equal the length given to ActivateProgressBar.
    void Update() override
    {
        if (bar.IsActivated() && filledAtFrameEnd + engine::Clock::DeltaTime() / 2.5f >= 1 - 1e-6f) {
            bar.DeactivateProgressBar();
            walkedAway = true;
        }
    }
    // Notes the fill late in the frame, after the other components by the execution order above,
    // so that the next Update starts its sum from what the last frame left.
    void LateUpdate() override { filledAtFrameEnd = bar.Fill(); }
    InteractionProgressBar& bar;
    float filledAtFrameEnd = 0;
    bool walkedAway = false;
};

// Besides the missing popup it checks that the walk away took place. Without that, a helper that
// never fired would leave the test proving nothing about the last frame.
TEST_F(SceneComponents, AProgressBarLeftInTheFrameItWouldFillShowsNothing)
{
    Object& holder = Object::Create("Bar", &*player);
    auto& bar = holder.Add<InteractionProgressBar>();
    auto& walker = holder.Add<WalkAwayAsTheBarFills>(bar);
    SupportPopup().LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars({.title = "Feel Relieved", .text = "Done."});
    bar.ActivateProgressBar(2.5f);
    test::StepSeconds(3);
    EXPECT_TRUE(walker.walkedAway);
    EXPECT_FALSE(bar.IsActivated());
    EXPECT_FALSE(test::Shows("Feel Relieved"));
}

// Follows the speech by the clock: a line shows, the bubble goes, the icon comes. The checks fall
// inside the phases and not on their borders, so a frame more or less does not change the result.
TEST_F(SceneComponents, AFourLineSpeechShowsEachLineInTurnAndThenItsIcon)
{
    Object& speaker = Object::Create("Speaker");
    auto& speech = speaker.Add<SpeechBubbleManager>();
    test::StepFrames();
    speech.DeactiveDialog();
    speech.StartSpeech("Hello there", 1, "Icons/QuestionIcons/006-heart", 1);
    // The line of one second is over and the icon has not come yet, so the bubble is hidden; 0.6
    // seconds later, 2.1 from the start, the icon is up.
    test::StepSeconds(1.5f);
    EXPECT_FALSE(speech.IsBubbleShown());
    test::StepSeconds(0.6f);
    EXPECT_EQ(speech.Icon(), "Icons/QuestionIcons/006-heart");

    speech.StartPersonSpeech_4("One", "Two", "Three", "Four", 0.5f, "", 1);
    // The flag is set by the call itself, before any frame runs, and must stay set through the
    // gaps between lines until the icon too is done.
    EXPECT_TRUE(speech.isSpeechActive);
    // Each line takes 1.5 seconds in all, so 0.75 falls in the middle of the first and 2.25 in the
    // middle of the second. The last wait brings the total to 8.75, just past the 8.5 at which the
    // whole speech ends.
    test::StepSeconds(0.75f);
    EXPECT_EQ(speech.Text(), "One");
    test::StepSeconds(1.5f);
    EXPECT_EQ(speech.Text(), "Two");
    // Four lines of 1.5 s and the icon's 2.5 s.
    test::StepSeconds(6.5f);
    EXPECT_FALSE(speech.isSpeechActive);
    EXPECT_FALSE(speech.IsBubbleShown());
}

// Follows one icon through growing, full size and gone, and compares the manager's own scale with
// the number handed to the bubble's widget, since only the widget's is drawn. The icon's path is
// given here without its leading folder and read back with it, while the four-line test passes the
// full path; both forms must come out the same.
TEST_F(SceneComponents, TheIconAfterASpeechPopsUpAndSettles)
{
    // The page and a camera showing in it are there so that the world label has a widget on screen
    // to read from.
    engine::Canvas& page = engine::Canvas::Spawn("Kit/Samples/Parts");
    Object& eye = Object::Create("Eye");
    eye.SetPosition({0, 0, -10});
    eye.Add<engine::Camera>(engine::World::Root()).ShowIn(page.Root());
    Object& speaker = Object::Create("Speaker");
    auto& speech = speaker.Add<SpeechBubbleManager>();
    test::StepFrames();
    speech.StartSpeech("Hi", 0.5f, "QuestionIcons/006-heart", 0.5f);
    // The moment is chosen narrowly: the icon has just appeared and is still growing. Much earlier
    // there is no icon, and 0.6 seconds later its scale has already settled at 1.
    test::StepSeconds(2.05f);
    ASSERT_EQ(speech.Icon(), "Icons/QuestionIcons/006-heart");
    EXPECT_LT(speech.IconScale(), 0.9f) << "the icon grows in as it appears";
    const engine::Widget bubble = speaker.Get<engine::WorldLabel>()->Shown();
    ASSERT_TRUE(bubble);
    EXPECT_NEAR(bubble.GetNumber("iconScale"), speech.IconScale(), 0.001);
    test::StepSeconds(0.6f);
    EXPECT_NEAR(speech.IconScale(), 1, 0.001f);
    EXPECT_NEAR(bubble.GetNumber("iconScale"), 1, 0.001);
    EXPECT_EQ(speech.Icon(), "Icons/QuestionIcons/006-heart");
    test::StepSeconds(1);
    EXPECT_TRUE(speech.Icon().empty());
}

TEST_F(SceneComponents, ASoundPlaysOnlyWithinItsReachOfTheCamera)
{
    // Static because the source is given its address: the clip must outlive the radio, which stays
    // in the scene after this function returns.
    static const engine::AudioClip Hum("Audio/Test/hum",
                                       {{engine::Tone::Wave::Sine, 0, 4, 200, 200, 0.1f, 0.01f, true}});
    Object& lens = Object::Create("Lens");
    lens.SetTag("MainCamera");
    Object& radio = Object::Create("Radio");
    radio.SetPosition({10, 0, 0});
    auto& source = radio.Add<engine::AudioSource>(&Hum, true);
    source.maxDistance = 10;
    auto& hear = radio.Add<PlayerCanHear>();
    // The camera has not been moved, so the radio at x = 10 is exactly its maxDistance of 10 away;
    // the edge counts as within reach.
    test::StepFrames();
    EXPECT_GE(hear.Interval(), 0.5f);
    EXPECT_LE(hear.Interval(), 1.5f);
    EXPECT_TRUE(source.IsPlaying()) << "exactly at the edge of its reach";

    // From -5 to 10 is 15, beyond the reach, and from 5 to 10 is 5, within it.
    lens.SetPosition({-5, 0, 0});
    test::StepSeconds(1.6f);
    EXPECT_FALSE(source.IsPlaying());
    lens.SetPosition({5, 0, 0});
    test::StepSeconds(1.6f);
    EXPECT_TRUE(source.IsPlaying());
    // Stopped from outside while the camera is near: the next look starts it again, so a plain
    // Stop does not keep such a source quiet.
    source.Stop();
    test::StepSeconds(1.6f);
    EXPECT_TRUE(source.IsPlaying());
}

// The second call comes before the item is gone, as a double touch would. One child on the item
// means one reward animation, not two.
TEST_F(SceneComponents, APickUpShowsItsRewardOnceAndTheItemGoes)
{
    Object& cash = Object::Create("Cash");
    cash.Add<engine::Collider>(engine::ColliderShape::Sphere(1), true);
    auto& item = cash.Add<PickupItem>();
    item.ShowAnimationAndDestroyItem("+50K", "Icons/QuestionIcons/003-shopping-cart");
    item.ShowAnimationAndDestroyItem("+50K", "Icons/QuestionIcons/003-shopping-cart");
    EXPECT_EQ(cash.Children().size(), 1u);
    // The reference may not be used once the item has destroyed itself, so the check goes through
    // a handle.
    const Handle<Object> taken = cash;
    test::StepSeconds(1.1f);
    EXPECT_FALSE(taken);
}

// The sign turns with the camera tagged MainCamera until it is given another. Rotations are
// compared by the absolute dot product, since a quaternion and its negative are the same turn;
// above 0.9999 means they differ by less than about 1.6 degrees.
TEST_F(SceneComponents, ALabelTurnsWithItsCameraAndAPathLoops)
{
    Object& first = Object::Create("First");
    first.SetRotation(engine::Euler(30, 10, 0));
    first.SetTag("MainCamera");
    first.Add<engine::Camera>(engine::World::Root());
    Object& second = Object::Create("Second");
    second.SetRotation(engine::Euler(0, 120, 0));
    auto& other = second.Add<engine::Camera>(engine::World::Root());
    Object& sign = Object::Create("Sign");
    auto& billboard = sign.Add<BillboardCanvas>();
    test::StepFrames();
    EXPECT_GT(std::abs(glm::dot(sign.Rotation(), first.Rotation())), 0.9999f);
    billboard.SetCameraToUse(other);
    test::StepFrames();
    EXPECT_GT(std::abs(glm::dot(sign.Rotation(), second.Rotation())), 0.9999f);

    // The points are the path's children and are made before the component is added. With five of
    // them the index after 4 wraps to 0, and point 3 lies at x = 3.
    Object& path = Object::Create("Path");
    for (int point = 0; point < 5; ++point)
        Object::Create("Point", &path).SetLocalPosition({static_cast<float>(point), 0, 0});
    auto& walk = path.Add<PedestriansWalkingPaths>();
    EXPECT_EQ(walk.GetNextIndex(4), 0);
    EXPECT_EQ(walk.GetNextIndex(1), 2);
    EXPECT_EQ(walk.GetWaypoint(3), Vec3(3, 0, 0));
}

// The zone stands 20 metres from the road block, so a walk into one never touches the other.
TEST_F(SceneComponents, TheRoadBlockWarnsAtEveryEntryAndAZoneShowsItsContentOnlyWhileActive)
{
    Object& block = Object::Create("RoadBlock");
    block.SetPosition({0, 0, 0});
    block.Add<engine::Collider>(engine::ColliderShape::Box({4, 4, 4}), true);
    block.Add<MilitaryRoadBlockWarning>();
    // Each visit closes the popup and walks out again. Without the tap the second visit could find
    // the first popup still open, and without the walk out there would be no second entry.
    for (int visit = 0; visit < 2; ++visit) {
        WalkTo({0, 0, 0});
        test::StepSeconds(0.5f);
        ASSERT_TRUE(test::Shows("Road Is Blocked")) << visit;
        ASSERT_TRUE(test::TapText("OK"));
        test::StepSeconds(0.5f);
        WalkTo({0, 0, -20});
    }

    Object& zone = Object::Create("Zone");
    zone.SetPosition({20, 0, 0});
    zone.Add<engine::Collider>(engine::ColliderShape::Box({4, 4, 4}), true);
    Object& content = Object::Create("Content", &zone);
    content.SetActive(false);
    auto& activation = zone.Add<ActivationZone>();
    WalkTo({20, 0, 0});
    EXPECT_TRUE(content.IsActive());
    WalkTo({0, 0, -20});
    EXPECT_FALSE(content.IsActive());
    // Switched off while the player is outside: the entry that follows must leave the content
    // hidden.
    activation._isActive = false;
    WalkTo({20, 0, 0});
    EXPECT_FALSE(content.IsActive());
}

// The component is handed neither button, so both must be in the scene under these names before it
// starts. It starts with the zoom button hidden, and each call swaps the two, so two calls lead
// back to the start.
TEST_F(SceneComponents, TheCameraButtonSwitchesBetweenZoomAndTurn)
{
    Object& zoom = Object::Create("ViewZoomBtn");
    Object& rotate = Object::Create("ViewRotateBtn");
    auto& gimble = Object::Create("Gimble").Add<GimbleRotator>();
    test::StepFrames();
    EXPECT_FALSE(zoom.IsActive());
    gimble.RotateCamera();
    EXPECT_TRUE(zoom.IsActive());
    EXPECT_FALSE(rotate.IsActive());
    gimble.RotateCamera();
    EXPECT_FALSE(zoom.IsActive());
    EXPECT_TRUE(rotate.IsActive());
}

// The camera is not turned and looks along +z. A cube at x = 30 and 10 ahead lies some 72 degrees
// off that line and is out of view, one at x = 2 only about 11 degrees off and seen. The cube at z
// = -10 is on the line but behind.
TEST_F(SceneComponents, ABoxIsSeenWhenItCrossesTheViewAndNotBehindTheCamera)
{
    Object& lens = Object::Create("Lens");
    auto& camera = lens.Add<engine::Camera>(engine::World::Root());
    engine::MeshBuilder cube;
    cube.Box(Vec3(0), Vec3(1));
    Object& thing = Object::Create("Thing");
    auto& renderer = thing.Add<engine::MeshRenderer>(cube.Finish());
    for (const auto& [place, seen] : std::vector<std::pair<Vec3, bool>>{
             {{0, 0, 10}, true}, {{0, 0, -10}, false}, {{30, 0, 10}, false}, {{2, 0, 10}, true}}) {
        thing.SetPosition(place);
        EXPECT_EQ(CameraExtension::IsObjectVisible(camera, renderer), seen) << place.x << " " << place.z;
    }
}

// The exit asks once per entry, and only while there is a happening to execute.
TEST_F(SceneComponents, TheAreaExitEndsAHappeningInProgressOnceAnEntry)
{
    Object& edge = Object::Create("AreaExit");
    edge.Add<engine::Collider>(engine::ColliderShape::Box({4, 4, 4}), true);
    edge.Add<Outlaw::AreaSceneTransition>();
    Object::Create("Happenings").Add<CityHappeningManager>();
    int exits = 0;
    const engine::Lifetime listening;
    Outlaw::AreaSceneTransition::OnExitTriggered.Subscribe(listening, [&] { ++exits; });

    // With a manager but nothing in progress, walking in does nothing.
    WalkTo({0, 0, 0});
    EXPECT_EQ(exits, 0);
    WalkTo({0, 0, -20});
    // The happening is set while the walker is outside, so the exit has to look for it at the
    // moment of entry and cannot rely on what it found on the first visit.
    CityHappeningManager::HappeningToExecute() = New<Happening>();
    WalkTo({0, 0, 0});
    // Half a metre on is still inside the box, so the count must not grow until the walker has
    // gone out and come back.
    WalkTo({0.5f, 0, 0});
    EXPECT_EQ(exits, 1) << "standing inside asks nothing more";
    WalkTo({0, 0, -20});
    WalkTo({0, 0, 0});
    EXPECT_EQ(exits, 2);
}

// A happening that only lets its passers-by talk.
class TalkingCrowd : public CityHappening {
public:
    // Hands the base only the host component and leaves the other scene parts empty, which is
    // enough for the chat bubbles.
    explicit TalkingCrowd(engine::Component& host) { CopySceneParts(&host, {}, {}, {}, {}, {}, {}, {}, {}); }

    void Join(NPCCharacter& npc) { NPCCharacters.emplace_back(npc); }
    void FallSilent() { HasToShowNPCsChatting = false; }

private:
    // The overrides from here on are empty, and the two routines end at once, so the talk is the
    // only thing this happening does.
    void InitializeHappening() override {}
    Routine StartHappening() override { co_return; }
    void FinishHappening(bool) override {}
    bool GetStatusHappening() override { return true; }
    void DeinitializeHappening() override {}
    Routine MainScenarioHappening() override { co_return; }
};

// Each passer-by says one line, in turn. Whether they talk is settled as the talk begins: falling silent later, as a
// chase does, takes no line from those still to speak, and a crowd already silent says nothing.
TEST_F(SceneComponents, APassersByTalkIsSettledAsItBegins)
{
    // Runs the same talk twice, once with the crowd silenced before it starts and once only after.
    for (const bool silentFirst : {false, true}) {
        SCOPED_TRACE(silentFirst);
        TalkingCrowd crowd(Object::Create("Happenings").Add<CityHappeningManager>());
        for (int i = 0; i < 3; ++i)
            crowd.Join(NPCCharacter::Spawn(PersonAged(30), nullptr));
        if (silentFirst)
            crowd.FallSilent();
        int lines = 0;
        // Each bubble shown logs this exact line, and the comparison adds 1 when it matches. Three
        // people with two texts to say give three bubbles: the count follows the speakers, not the
        // texts.
        engine::SetLogSink([&](std::string_view line) { lines += line == "Showing chat bubble"; });
        crowd.StartChatBubbles({"Nice day.", "Seen the news?"});
        // A tenth of a second in, the talk has started. Silence falling now must not cut it short,
        // so all three lines are still expected once the 30 seconds are over.
        test::StepSeconds(0.1f);
        crowd.FallSilent();
        test::StepSeconds(30);
        // The counter lives only as long as this pass of the loop, so the sink that refers to it
        // has to be replaced before the pass ends.
        engine::SetLogSink([](std::string_view) {});
        EXPECT_EQ(lines, silentFirst ? 0 : 3);
    }
}

// The happenings' top camera: up over the player at the height 17, the follow camera on the player; down, hidden, the
// follow camera still on the player. While the furniture editor holds a piece, both centre on the piece; a grid item
// without a piece takes the follow camera's offset away. Each call logs the five views and pieces it works with, the
// furniture editor among them.
TEST_F(SceneComponents, TheTopCameraCentresOnThePlayerOrOnTheHeldPiece)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Counts whole lines equal to the text since the test began, so an expected 1 also shows that
    // a single call logs its line once.
    const auto logged = [&lines](std::string_view line) { return std::ranges::count(lines, line); };
    PlayerCharacter& walker = PlayerCharacter::Spawn(nullptr);
    // Standing off the origin makes the centring visible: the top camera should take x = 4 and z =
    // -6 from the player and only its height from the fixed 17.
    walker.GetPlayerObject().SetPosition({4, 0, -6});
    Object& top = Object::Create("GridTopCamera");
    Object& follow = Object::Create("FollowCamera");
    follow.SetTag("FollowCamera");
    engine::FollowCamera& rig = follow.Add<engine::FollowCamera>();
    Object& centre = Object::Create("CenterCameraPosition");
    auto& manager = Object::Create("Happenings").Add<GridTopCameraManager>(top);
    test::StepFrames(1);

    manager.UpdateCamera(true);
    EXPECT_EQ(logged("_gridTopCamera: GridTopCamera"), 1);
    EXPECT_EQ(logged("_sceneFollowCamera: FollowCamera"), 1);
    EXPECT_EQ(logged("_centerCameraPosition: CenterCameraPosition"), 1);
    EXPECT_EQ(logged("_cubePlacer: none"), 1);
    EXPECT_TRUE(top.IsActive());
    EXPECT_EQ(rig.target.Get(), &walker.GetPlayerObject());
    EXPECT_LT(glm::distance(top.Position(), Vec3(4, 17, -6)), 1e-4f);
    manager.UpdateCamera(false);
    EXPECT_FALSE(top.IsActive());
    EXPECT_EQ(rig.target.Get(), &walker.GetPlayerObject());

    // Created after the manager has already run twice, and the next call logs it by name, so the
    // placer is looked up at each call and not once at the start.
    CubePlacer& placer = Object::Create("Placer").Add<CubePlacer>();
    placer.GridItemInUse = std::make_unique<GridItem>();
    Object& piece = Object::Create("Desk");
    piece.SetPosition({-3, 0, 9});
    placer.GridItemInUse->ItemObj = piece;
    manager.UpdateCamera(true);
    EXPECT_EQ(logged("_cubePlacer: Placer"), 1);
    EXPECT_EQ(rig.target.Get(), &centre);
    EXPECT_LT(glm::distance(centre.Position(), piece.Position()), 1e-4f);
    EXPECT_LT(glm::distance(top.Position(), Vec3(-3, 17, 9)), 1e-4f);
    // Makes sure the follow camera has an offset at this point; otherwise the zero expected below
    // would prove nothing.
    EXPECT_NE(rig.offset, Vec3(0));
    // Empties the piece but leaves the grid item in place, the third case beside no item and an
    // item with its piece. The target goes back to the player and the offset is cleared.
    placer.GridItemInUse->ItemObj = {};
    manager.UpdateCamera(true);
    EXPECT_EQ(rig.target.Get(), &walker.GetPlayerObject());
    EXPECT_EQ(rig.offset, Vec3(0));
    // The sink writes into the local vector, so it has to be let go before the vector is.
    engine::SetLogSink(nullptr);
}

// Two houses of one name stand on the line and go see-through; while either is struck both stay so, and once the line
// strikes neither each gets its own look back, except the one the camera stands in.
TEST_F(SceneComponents, BuildingsOnTheLineAreReleasedByNameAndNotWhileTheCameraIsInside)
{
    Object& lens = Object::Create("Lens");
    lens.SetTag("MainCamera");
    BuildingHide& hide = lens.Add<BuildingHide>();
    // A tint of its own lets the test tell the house's look given back from the see-through
    // material.
    const engine::Material own{.tint = {0.8f, 0.4f, 0.2f}};
    const auto house = [&](Vec3 place) -> Object& {
        Object& building = Object::Create("House_7");
        building.SetPosition(place);
        building.Add<engine::Collider>(engine::ColliderShape::Box({4, 4, 4}));
        building.Add<engine::MeshRenderer>(nullptr, own);
        return building;
    };
    Object& near = house({0, 0, 10});
    Object& far = house({0, 0, 30});
    Object& fountain = Object::Create("Fountain");
    const auto hit = [](Object& struck) { return engine::RayHit{.collider = struck.Get<engine::Collider>()}; };
    fountain.Add<engine::Collider>(engine::ColliderShape::Sphere(1));
    test::StepFrames();

    hide.CheckIfNeedToHideAnyOtherBuildings({hit(near), hit(far)});
    EXPECT_EQ(hide.HiddenBuildings().size(), 2u);
    EXPECT_EQ(far.Get<engine::MeshRenderer>()->material, hide.transparentMaterial);
    EXPECT_EQ(far.Layer(), SeeThroughLayer);
    hide.CheckIfNeedToHideAnyOtherBuildings({hit(near)});
    EXPECT_EQ(hide.HiddenBuildings().size(), 2u) << "the far house shares the near one's name";

    // The camera now stands at the far house's centre and the line strikes only a fountain. The
    // near house gets its material and layer back; the far one stays see-through, since its walls
    // would otherwise close around the camera.
    lens.SetPosition({0, 1, 30});
    hide.CheckIfNeedToHideAnyOtherBuildings({hit(fountain)});
    ASSERT_EQ(hide.HiddenBuildings().size(), 1u);
    EXPECT_EQ(hide.HiddenBuildings().front().Get(), &far);
    EXPECT_EQ(near.Get<engine::MeshRenderer>()->material, own);
    EXPECT_EQ(near.Layer(), 0);

    // Clearing makes no exception for the house the camera is in: the lens has not moved, yet the
    // far house gets its look back.
    hide.ClearAllBuildings();
    EXPECT_TRUE(hide.HiddenBuildings().empty());
    EXPECT_EQ(far.Get<engine::MeshRenderer>()->material, own);
}

// The first car comes after 5 seconds and the next ones every 2, at 7, 9 and 11. The checks fall a
// tenth of a second after each, and the car's parent tells which end it came from.
TEST_F(SceneComponents, CrossingCarsComeFromEachEndInTurnAndAHitIsToldOncePerEntry)
{
    Object& left = Object::Create("Left");
    left.SetPosition({-30, 0, 40});
    Object& right = Object::Create("Right");
    right.SetPosition({30, 0, 40});
    // The spawner calls this with the end whose turn it is, so the car's parent is decided by the
    // spawner and not here.
    const auto car = [](Object& parent) -> Object& {
        Object& body = Object::Create("CrossingCar", &parent);
        body.SetTag("Car");
        return body;
    };
    auto& spawner = Object::Create("Spawner").Add<Car::CarSpawner>(car, left, right);
    test::StepSeconds(4.9f);
    EXPECT_EQ(spawner.LastCar(), nullptr);
    test::StepSeconds(0.2f);
    ASSERT_NE(spawner.LastCar(), nullptr);
    EXPECT_EQ(spawner.LastCar()->Parent(), &left);
    test::StepSeconds(2);
    EXPECT_EQ(spawner.LastCar()->Parent(), &right);
    test::StepSeconds(2);
    EXPECT_EQ(spawner.LastCar()->Parent(), &left);
    // The pace was set when the spawning began.
    spawner.timeoutDelay = 10;
    test::StepSeconds(2);
    EXPECT_EQ(spawner.LastCar()->Parent(), &right);

    // The bumper is far from both ends, and the cars made above have no collider, so only the
    // walker can set it off. The step to 10.3 stays inside and adds no hit.
    Object& bumper = Object::Create("Bumper");
    bumper.SetPosition({10, 0, 0});
    bumper.Add<engine::Collider>(engine::ColliderShape::Box({2, 2, 2}), true);
    bumper.Add<Car::CarBumperZone>();
    int hits = 0;
    const engine::Lifetime listening;
    Car::CarBumperZone::OnBumperHitTriggered.Subscribe(listening, [&] { ++hits; });
    WalkTo({10, 0, 0});
    WalkTo({10.3f, 0, 0});
    EXPECT_EQ(hits, 1);
    WalkTo({0, 0, -20});
    WalkTo({10, 0, 0});
    EXPECT_EQ(hits, 2);
}

// The distance is counted from where the player stood as the car set off, not from the world's origin; a car set off
// with no player in the scene is a fault of the scene, and fails.
TEST_F(SceneComponents, AMovingCarIsRemovedFarFromWhereThePlayerStood)
{
    PlayerCharacter& walker = PlayerCharacter::Spawn(nullptr);
    walker.GetPlayerObject().SetPosition({0, 0, 100});
    Object& car = Object::Create("CrossingCar");
    car.SetPosition({0, 1, 0});
    car.Add<engine::Collider>(engine::ColliderShape::Box({2, 1, 4}));
    // There is no ground in this scene, so without this the car would fall and its height would
    // add to the distance.
    car.Add<engine::RigidBody>(1000).SetUsesGravity(false);
    car.Add<Car::CarMovement>();
    // The car is expected to be removed, so the test keeps to the handle from here on.
    const Handle<Object> driving = car;
    test::StepSeconds(0.5f);
    ASSERT_TRUE(driving);
    EXPECT_TRUE(driving->Get<Car::CarMovement>()->IsDriving());
    walker.GetPlayerObject().SetPosition({0, 0, 500});
    driving->SetPosition({0, 1, 290});
    test::StepSeconds(0.1f);
    EXPECT_TRUE(driving) << "190 from where the player stood, whatever the player does since";
    driving->SetPosition({0, 1, 301});
    test::StepSeconds(0.1f);
    EXPECT_FALSE(driving);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// The bird's-eye view pulls the follow camera out to 130 metres and 200 of sight, stops time a tenth of a second on,
// and Return puts both back; a scene without a follow camera has no such view and keeps its time.
// Pieces a scene may carry that no scene of the town uses: a balloon bobs about its place, a light blinks now and then,
// a hand holds out the cash or the present, an obstacle falls loose only to a car, and a wheel model follows its wheel.
TEST_F(SceneComponents, SmallPiecesNoSceneUsesYetDoWhatTheyAreFor)
{
    // Placed off the origin, so that a bob about its own place can be told from one about zero. At
    // 2 seconds it is well away and at 4.05 it is back, so one whole bob takes about 4 seconds.
    Object& balloon = Object::Create("Balloon");
    balloon.SetLocalPosition({1, 2, 3});
    const auto& bobbing = balloon.Add<BalloonFloating>();
    test::StepSeconds(2);
    EXPECT_TRUE(bobbing.floatingTween.IsRunning());
    EXPECT_GT(glm::distance(balloon.LocalPosition(), Vec3(1, 2, 3)), 0.2f);
    test::StepSeconds(2.05f);
    EXPECT_LT(glm::distance(balloon.LocalPosition(), Vec3(1, 2, 3)), 0.05f) << "back where it began";

    Object& light = Object::Create("Light");
    light.SetActive(false);
    Object::Create("Blinker").Add<ToggleGameObject>(light);
    int lit = 0;
    // 360 frames of a thirtieth of a second are 12 seconds. Each frame with the light on adds 1,
    // and the total must lie above 0 and below 180, less than half the time.
    for (int frame = 0; frame < 12 * 30; ++frame) {
        engine::World::Step(1.f / 30);
        lit += light.IsActive();
    }
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, 12 * 30 / 2) << "on for a moment at a time";

    Object& cash = Object::Create("Cash");
    Object& present = Object::Create("Present");
    const auto& hand = Object::Create("Hand").Add<ToggleItemInHand>(cash, present);
    // Showing one thing must also hide the other, so both are checked after each call, in both
    // directions.
    hand.ShowItemInHand(ToggleItemInHand::ItemInHandType::Present);
    EXPECT_TRUE(present.IsActive());
    EXPECT_FALSE(cash.IsActive());
    hand.ShowItemInHand(ToggleItemInHand::ItemInHandType::Cash);
    EXPECT_TRUE(cash.IsActive());
    EXPECT_FALSE(present.IsActive());

    Object& cone = Object::Create("Cone");
    auto& body = cone.Add<engine::RigidBody>(5.f);
    body.SetKinematic(true);
    cone.Add<CityObstaclesHelper>();
    test::StepFrames();
    Object& walker = Object::Create("Passer");
    walker.SetTag("Player");
    // The collision is raised by hand, so no contact has to be staged. The walker comes first
    // because the car's hit sets the cone loose for good, after which a walker's hit would show
    // nothing.
    body.Collided.Raise(walker, Vec3(0));
    EXPECT_TRUE(body.IsKinematic()) << "a player on foot does not knock it";
    Object& car = Object::Create("Car");
    car.SetTag("DriveableCar");
    body.Collided.Raise(car, Vec3(0));
    EXPECT_FALSE(body.IsKinematic());

    // The tyre is a separate object, neither child nor sibling of the wheel, so it gets to the
    // wheel's pose only by being moved there. The last check makes sure that it has left the
    // origin, where it was created.
    Object& axle = Object::Create("Axle");
    axle.SetPosition({4, 1, 0});
    axle.Add<engine::RigidBody>(100.f);
    Object& mount = Object::Create("Mount", &axle);
    auto& wheel = mount.Add<engine::WheelCollider>();
    Object& tyre = Object::Create("Tyre");
    tyre.Add<Car::CarWheel>(wheel);
    test::StepFrames(2);
    Vec3 pose;
    engine::Quat turn;
    wheel.GetWorldPose(pose, turn);
    EXPECT_LT(glm::distance(tyre.Position(), pose), 1e-3f);
    EXPECT_GT(glm::distance(tyre.Position(), Vec3(0)), 1);
}

// The view changes three things, the distance, the far clip and the time scale, and the return
// must give back the values found and not fixed ones. The 13 and 220 set here differ from the
// view's 130 and 200 for that reason.
TEST(BirdView, PullsOutStopsTimeAndReturnPutsTheCameraBack)
{
    engine::Object& lone = engine::Object::Create("Pause");
    PauseGameHelper& bare = lone.Add<PauseGameHelper>();
    test::StepFrames(1);
    bare.BirdView();
    // Longer than the tenth of a second after which the view stops time, so a stop set off by
    // mistake would show in the time scale.
    test::StepSeconds(0.2f);
    EXPECT_FALSE(bare.IsInBirdView());
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
    lone.Destroy();
    test::StepFrames(1);

    engine::Object& follow = engine::Object::Create("Follow Camera");
    auto& rig = follow.Add<engine::FollowCamera>();
    rig.distance = 13;
    auto& lens = engine::Object::Create("Lens", &follow).Add<engine::Camera>(follow);
    lens.farClip = 220;
    PauseGameHelper& pause = engine::Object::Create("Pause").Add<PauseGameHelper>();
    test::StepFrames(1);
    pause.BirdView();
    EXPECT_FLOAT_EQ(rig.distance, 130);
    EXPECT_FLOAT_EQ(lens.farClip, 200);
    // Time still runs right after the call, since the stop comes a tenth of a second later; 0.15
    // seconds on it has come.
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
    test::StepSeconds(0.15f);
    EXPECT_EQ(engine::Clock::TimeScale(), 0);
    // No frame is stepped after this: the time scale, distance and far clip are back as soon as
    // the call returns.
    pause.NormalView();
    EXPECT_EQ(engine::Clock::TimeScale(), 1);
    EXPECT_FLOAT_EQ(rig.distance, 13);
    EXPECT_FLOAT_EQ(lens.farClip, 220);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {
namespace {

// Fingers followed by their ids: the first set down on the asked half of a 400 x 800 screen is the stick, its way
// read against a quarter of the width and half the height and held within -1 and 1 on each axis.
TEST(JoystickAppearance, TheFirstFingerOnTheAskedHalfIsTheStick)
{
    using Phase = JoystickAppearance::Phase;
    // A quarter of the width is 100 and half the height is 400, the two divisors behind the values
    // below. The halves meet at x = 200, and true asks for the left one.
    const engine::Vec2 screen(400, 800);
    JoystickAppearance fingers;
    EXPECT_EQ(fingers.GetScreenJoystick(true, screen), engine::Vec2(0));
    fingers._UpdateTouches({{1, Phase::Began, {100, 500}}, {2, Phase::Began, {300, 500}}});
    // The way is measured from where each finger was set down. The first moved by (50, -200),
    // which gives 0.5 and -0.5. The second moved by (200, 100), which gives 2, held at 1, and
    // 0.25.
    fingers._UpdateTouches({{1, Phase::Moved, {150, 300}}, {2, Phase::Moved, {500, 600}}});
    EXPECT_EQ(fingers.GetScreenJoystick(true, screen), engine::Vec2(0.5f, -0.5f));
    EXPECT_EQ(fingers.GetScreenJoystick(false, screen), engine::Vec2(1, 0.25f)) << "each axis saturates on its own";
    // A lifted finger is forgotten, so the left half has no stick again, while the second finger
    // is still tracked.
    fingers._UpdateTouches({{1, Phase::Ended, {150, 300}}});
    EXPECT_EQ(fingers.TrackedCount(), 1u);
    EXPECT_EQ(fingers.GetScreenJoystick(true, screen), engine::Vec2(0));
    // A finger set down exactly in the middle belongs to neither half.
    fingers._UpdateTouches(
        {{3, Phase::Began, {200, 400}}, {3, Phase::Moved, {260, 400}}, {2, Phase::Canceled, {0, 0}}});
    // Finger 3 was moved 60 to the right, which would read as 0.6 if either half had claimed it,
    // and the cancelled finger 2 no longer counts for the right half.
    EXPECT_EQ(fingers.GetScreenJoystick(true, screen), engine::Vec2(0));
    EXPECT_EQ(fingers.GetScreenJoystick(false, screen), engine::Vec2(0));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
