/*
 * Exercises the small helpers that other scripts lean on: searching an object's children, copying
 * components, lazy values, the sample installer and list shuffling. Each test builds the objects
 * or values it needs, calls the helper and compares the outcome with one worked out by hand. Two
 * pieces of state reach beyond a single test, the log sink and the shared random source, so the
 * installer test takes its sink out again and the shuffle test seeds the source afresh on every
 * round.
 */
#include "scripts/foundation/object_helpers.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "scripts/foundation/lazy_value.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sample_installer.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using engine::AudioSource;
using engine::Object;

TEST(ObjectHelpers, SearchDepthFirstAndSkipWhatIsInactive)
{
    Object& root = Object::Create("Root");
    Object& body = Object::Create("Body", &root);
    Object& deep = Object::Create("male_head", &body);
    Object& shallow = Object::Create("male_head", &root);
    // Body was created before the shallow head, so a depth-first walk goes down through Body and
    // meets the deep head first. The lookup by name answers with the head directly under the root
    // instead.
    EXPECT_EQ(ObjectHelperService::FindChildRecursive(&root, "male_head"), &deep);
    EXPECT_EQ(ObjectHelperService::GetChildWithName(root, "male_head"), &shallow);

    // Switching Body off takes the deep head out of the search, so the male head is now the
    // shallow one at height 2. No female head exists yet, and the answer for that is height 0.
    body.SetActive(false);
    shallow.SetPosition({0, 2, 0});
    EXPECT_EQ(ObjectHelperService::GetHeadPositionOfCharacter(root, GenderType::Male).y, 2);
    EXPECT_EQ(ObjectHelperService::GetHeadPositionOfCharacter(root, GenderType::Female).y, 0);
    // A gender that is neither of the two has no head of either kind to look for.
    Object::Create("female_head", &root).SetPosition({0, 3, 0});
    EXPECT_EQ(ObjectHelperService::GetHeadPositionOfCharacter(root, GenderType::Female).y, 3);
    EXPECT_EQ(ObjectHelperService::GetHeadPositionOfCharacter(root, static_cast<GenderType>(2)).y, 0);

    // With its face drawn, the head is where the middle of the face mesh is.
    engine::MeshData face;
    face.vertices = {{.position = {-0.1f, 0, 0}}, {.position = {0.1f, 0.3f, 0}}, {.position = {0, 0.1f, 0.2f}}};
    face.indices = {0, 1, 2};
    shallow.Add<engine::MeshRenderer>(engine::ShareMesh(std::move(face)));
    // The middle is that of the mesh's bounding box, not the average of its vertices: y runs from
    // 0 to 0.3, which gives 0.15 on top of the object's own 2. The average would have given about
    // 2.13.
    const engine::Vec3 middle = ObjectHelperService::GetHeadPositionOfCharacter(root, GenderType::Male);
    EXPECT_NEAR(middle.x, 0, 1e-5f);
    EXPECT_NEAR(middle.y, 2.15f, 1e-5f);
    EXPECT_NEAR(middle.z, 0.1f, 1e-5f);
}

// Only the first child with the tag is asked, even when a later one has the component.
TEST(ObjectHelpers, AComponentIsLookedForOnTheFirstChildWithTheTagAlone)
{
    Object& root = Object::Create("Root");
    Object& bare = Object::Create("Bare", &root);
    bare.SetTag("Speaker");
    Object& loud = Object::Create("Loud", &root);
    loud.SetTag("Speaker");
    loud.Add<AudioSource>();
    EXPECT_EQ(HelperFindComponent::FindComponentInChildWithTag<AudioSource>(root, "Speaker"), nullptr);
    bare.SetTag("Untagged");
    EXPECT_EQ(HelperFindComponent::FindComponentInChildWithTag<AudioSource>(root, "Speaker"), loud.Get<AudioSource>());
}

TEST(ObjectHelpers, CopyOnlyBetweenComponentsOfOneType)
{
    Object& object = Object::Create("Radio");
    AudioSource& original = object.Add<AudioSource>();
    original.SetVolume(0.25f);
    EXPECT_EQ(RuntimeComponentCopier::AddComponent(object, original)->Volume(), 0.25f);
    // The target is a plain component and the source an audio source, so nothing is copied and the
    // answer is null.
    EXPECT_EQ(RuntimeComponentCopier::GetCopyOf(original, object.Add<engine::Component>()), nullptr);
}

// A rigid body's copy carries its settings; the spread of its mass is left to the colliders of the copy.
TEST(ObjectHelpers, ARigidBodysCopyCarriesItsSettings)
{
    Object& crate = Object::Create("Crate");
    auto& original = crate.Add<engine::RigidBody>(12.5f, true);
    original.SetUsesGravity(false);
    original.SetLinearDamping(0.4f);
    original.SetCentreOfMassOffset({0, -0.5f, 0.2f});
    original.SetSolverIterations(6);
    Object& copy = Object::Create("Copy");
    const engine::RigidBody* made = RuntimeComponentCopier::AddComponent(copy, original);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Mass(), 12.5f);
    EXPECT_TRUE(made->IsKinematic());
    EXPECT_FALSE(made->UsesGravity());
    EXPECT_EQ(made->LinearDamping(), 0.4f);
    EXPECT_EQ(made->CentreOfMassOffset(), engine::Vec3(0, -0.5f, 0.2f));
    EXPECT_EQ(made->SolverIterations(), 6);
}

TEST(LazyValue, IsComputedAtMostOnceAndNeverAfterAWrite)
{
    int calls = 0;
    // Both values count on the same counter, so a computation by either one shows in it.
    LazyValue<int> read([&] { return ++calls; }), written([&] { return ++calls; });
    written.SetValue(7);
    // The first read computes 1 and the second reuses it, while the written value gives its 7
    // without computing: 1 + 1 + 7 = 9, with one call counted.
    EXPECT_EQ(read.Value() + read.Value() + written.Value(), 9);
    EXPECT_EQ(calls, 1);
}

TEST(SampleInstaller, BindsTheTextAndMakesTheGreeterThatSaysIt)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    SampleInstaller installer;
    EXPECT_EQ(installer.BoundGreeter(), nullptr);
    installer.InstallBindings();
    // The sink writes into a local list, so it has to be gone before that list is.
    engine::SetLogSink(nullptr);
    EXPECT_EQ(installer.BoundText(), "Hello World!");
    ASSERT_NE(installer.BoundGreeter(), nullptr);
    EXPECT_EQ(installer.BoundGreeter()->Text(), "Hello World!");
    EXPECT_EQ(lines, std::vector<std::string>{"Hello World!"});
}

// A shuffle on the shared source draws once for each element after the first: a pair is swapped when its draw is 0.
TEST(ListExtensions, ShuffleDrawsOnceForEachElementAfterTheFirst)
{
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SharedRandom() = engine::Random(seed);
        // Seeded alike, the twin foretells what the shared source will draw, so the expected order
        // needs no fixed numbers.
        engine::Random twin(seed);
        std::vector<int> pair{1, 2}, single{1}, none;
        ListExtensions::Shuffle(single);
        ListExtensions::Shuffle(none);
        ListExtensions::Shuffle(pair);
        const std::vector<int> expected = twin.Next(2) == 0 ? std::vector<int>{2, 1} : std::vector<int>{1, 2};
        EXPECT_EQ(pair, expected);
        EXPECT_EQ(single, std::vector<int>{1});
        // Both sources agree here only if the three shuffles took one draw between them. A draw
        // spent on the single or the empty list would leave the shared source ahead of its twin.
        EXPECT_EQ(SharedRandom().Next(), twin.Next());
    }
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
