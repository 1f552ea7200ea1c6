#include "scripts/foundation/object_helpers.h"

#include "engine/audio/audio_source.h"
#include "scripts/foundation/lazy_value.h"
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
    EXPECT_EQ(ObjectHelperService::FindChildRecursive(&root, "male_head"), &deep);
    EXPECT_EQ(ObjectHelperService::GetChildWithName(root, "male_head"), &shallow);

    body.SetActive(false);
    shallow.SetPosition({0, 2, 0});
    EXPECT_EQ(ObjectHelperService::GetHeadPositionOfCharacter(root, GenderType::Male).y, 2);
    EXPECT_EQ(ObjectHelperService::GetHeadPositionOfCharacter(root, GenderType::Female).y, 0);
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
    EXPECT_EQ(RuntimeComponentCopier::GetCopyOf(original, object.Add<engine::Component>()), nullptr);
}

TEST(LazyValue, IsComputedAtMostOnceAndNeverAfterAWrite)
{
    int calls = 0;
    LazyValue<int> read([&] { return ++calls; }), written([&] { return ++calls; });
    written.SetValue(7);
    EXPECT_EQ(read.Value() + read.Value() + written.Value(), 9);
    EXPECT_EQ(calls, 1);
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
