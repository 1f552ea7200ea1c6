/*
 * Drives a guard's sight in a small yard scene and checks what it reports. A fixture places one
 * guard and makes people who carry the beacon at a chosen bearing and distance; the tests then let
 * scene time run and read the watcher's flag, its target, its cone and its colour. Sightings also
 * arrive through a static event, which the fixture counts from zero for each test.
 */
#include "engine/render/mesh_renderer.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/guard_field_of_view.h"
#include "tests/scripts/city_scene/scene_fixture.h"

#include <numbers>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Vec3;
using test::StepSeconds;

class GuardVision : public SceneCharacters {
protected:
    void SetUp() override
    {
        OpenScene("CityYard");
        guard = &Person({0, 0, -6});
        guard->AttachGuardFieldOfView();
        // With this flag off, the chase expected after a sighting has to come from the sighting
        // itself.
        guard->Machine().SetDoesHaveToChase(false);
        watcher = guard->Owner().Get<GuardFieldOfView>();
        spotted = 0;
        GuardFieldOfView::MissionFailedGuardSpotted.Subscribe(guard->Owner(), [this](bool) { ++spotted; });
    }

    // Someone with the beacon, at a bearing from the guard's forward and a distance.
    NPCCharacter& Bearer(float degrees, float distance)
    {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        // The offset is along world axes: bearing 0 is +z and 90 is +x. It matches the guard's
        // forward only while the guard faces +z. From z = -6, bearing 0 at 3 m lands at z = -3.
        NPCCharacter& bearer =
            Person(guard->Owner().Position() + distance * Vec3(std::sin(radians), 0, std::cos(radians)));
        bearer.AttachGuardDetectorBeacon();
        bearer.Machine().SetDoesHaveToChase(false);
        return bearer;
    }

    NPCCharacter* guard = nullptr;
    GuardFieldOfView* watcher = nullptr;
    int spotted = 0;
};

TEST_F(GuardVision, SeesOnlyABearerInsideTheConeAndWithinReach)
{
    struct Case {
        float degrees, distance;
        bool isSeen;
    };
    // The pairs bracket the limits: 29 degrees is in and 31 out on a 3 m circle, and straight
    // ahead 4.5 m is near enough while 5.6 m is not.
    for (const Case& c : {Case{0, 3, true}, Case{29, 3, true}, Case{31, 3, false}, Case{0, 5.6f, false},
                          Case{-29, 4.5f, true}, Case{180, 2, false}}) {
        NPCCharacter& bearer = Bearer(c.degrees, c.distance);
        StepSeconds(0.1f);
        watcher->FindVisibleNPCs();
        EXPECT_EQ(watcher->npcDetected, c.isSeen) << c.degrees << " degrees at " << c.distance;
        EXPECT_EQ(watcher->detectedNPC.Get() == &bearer.Owner(), c.isSeen);
        // A sighting can set the guard moving, so each case clears the bearer, the state and the
        // position before the next bearing is measured.
        bearer.Owner().Destroy();
        guard->Machine().SwitchStateToIdle();
        guard->MoveCharacterToTransformCoords(Marker({0, 0, -6}));
        StepSeconds(0.05f);
    }
}

TEST_F(GuardVision, APersonWithoutTheBeaconIsNeverSeen)
{
    Person(guard->Owner().Position() + Vec3(0, 0, 2));
    StepSeconds(0.5f);
    EXPECT_FALSE(watcher->npcDetected);
    EXPECT_EQ(spotted, 0);
}

TEST_F(GuardVision, AWallHidesTheBearerAndCutsTheConeShort)
{
    // The near face is at z = -3.2, which is 2.8 m from the guard; the bearer stands behind the
    // wall at z = -1.5.
    Block({0, 1, -3}, {3, 2, 0.4f});
    Bearer(0, 4.5f);
    StepSeconds(0.5f);
    EXPECT_FALSE(watcher->npcDetected);
    EXPECT_EQ(spotted, 0);

    // The middle ray ends at the wall, 2.8 m ahead; the outer rays pass its ends and reach the full 5 m.
    const auto& corners = watcher->ConeCorners();
    ASSERT_EQ(corners.size(), GuardFieldOfView::Rays + 1);
    // Corner 0 belongs to no ray, so ray i is at index i + 1.
    EXPECT_NEAR(glm::length(corners[1 + GuardFieldOfView::Rays / 2]), 2.8f, 0.05f);
    EXPECT_NEAR(glm::length(corners[1]), 5.f, 0.05f);
    EXPECT_NEAR(glm::length(corners.back()), 5.f, 0.05f);
    EXPECT_EQ(watcher->Cone()->Get<engine::MeshRenderer>()->mesh->TriangleCount(), GuardFieldOfView::Rays - 1);
}

TEST_F(GuardVision, ASightingSetsTheGuardOnTheBearerAndFlashesUntilTheBearerIsGone)
{
    NPCCharacter& bearer = Bearer(0, 3);
    StepSeconds(0.25f);
    EXPECT_TRUE(watcher->npcDetected);
    EXPECT_EQ(spotted, 1);
    EXPECT_EQ(guard->Machine().TargetInteractionObject.Get(), &bearer.Owner());
    EXPECT_EQ(guard->Machine().State(), NPCStateType::Chasing);
    EXPECT_TRUE(guard->Machine().IsInInteractiveMission);
    EXPECT_EQ(guard->SpeechBubble().Shows().icon, "Icons/QuestionIcons/207-exclamation");

    // Every look while the bearer stays in sight tells the mission again, and the cone turns red and back.
    bool wasRed = false, wasGrey = false;
    for (int frame = 0; frame < 60; ++frame) {
        StepSeconds(1.f / 60);
        wasRed |= watcher->CurrentColor() == watcher->alertColor;
        wasGrey |= watcher->CurrentColor() == watcher->normalColor;
    }
    EXPECT_TRUE(wasRed && wasGrey);
    // One sighting was counted before this second began, so at least four more came during it.
    EXPECT_GE(spotted, 5);

    bearer.Owner().Destroy();
    // The bearer reference is dead from here on; only the watcher may be read.
    StepSeconds(2.5f);
    EXPECT_FALSE(watcher->npcDetected);
    EXPECT_FALSE(watcher->detectedNPC);
    EXPECT_EQ(watcher->CurrentColor(), watcher->normalColor);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
