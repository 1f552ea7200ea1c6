#include "engine/core/text.h"
#include "scripts/character/records/main_character.h"
#include "scripts/fame/celebrity/celebrity_encounters.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <gmock/gmock.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::HasSubstr;
using testing::Not;

class CelebrityEncounters : public testing::Test {
protected:
    void Begin(float popularity)
    {
        test::Restart();
        life = GivenLife(30);
        life->SetCharacterFameData(New<CharacterFame>());
        life->CharacterFameData()->SetIsFamous(true);
        life->CharacterFameData()->SetPopularity(popularity);
        SocialMediaManager::Target() = {.NPCTargetName = "Nova Vale",
                                        .NPCTargetUID = "nova",
                                        .NPCTargetType = "celebrity",
                                        .InteractionTargetName = "Be Mentored by Them",
                                        .InteractionTargetIndex = 7};
        before = Lines().size();
    }

    std::vector<Ref<StorylineLogsData>>& Lines() const { return life->CharacterStorylineLogsData().back()->Logs(); }
    std::vector<Ref<StorylineLogsData>> NewLines() const { return {Lines().begin() + before, Lines().end()}; }

    void AddAccount(SocialMediaType platform) const
    {
        if (!life->CharacterSocialMediaData())
            life->SetCharacterSocialMediaData(New<SocialMediaData>());
        const auto account = New<SocialMediaPlatform>();
        account->SetPlatformType(platform);
        life->CharacterSocialMediaData()->SocialMediaPlatforms().push_back(account);
    }

    Ref<MainCharacter> life;
    size_t before = 0;
};

TEST_F(CelebrityEncounters, AMeetingNamesTheCelebrityAndAlwaysGainsALittle)
{
    Begin(100);
    New<InteractionFameCelebs>()->CheckIfNeedToDeclineBeforeProceed();
    test::StepFrames(2);
    const auto lines = NewLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0]->Text(), HasSubstr("Nova Vale"));
    EXPECT_THAT(lines[0]->Text(), Not(HasSubstr("$_")));
    EXPECT_EQ(life->CharacterFameData()->Popularity(), 100);
    // The result waits in the queue for the main screen's next showing of it; the story log has the line already.
    EXPECT_FALSE(test::Shows("Reaction"));
    ASSERT_FALSE(QueuesDispatcher::GetSupportPopupQueue().empty());
    SupportingMainPopupController().SetupControllerAndSpawnView();
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("Reaction"));
}

// At popularity 0 about one meeting in three is snubbed, by name; the others gain 1 to 3 points.
TEST_F(CelebrityEncounters, AWeakNameIsSometimesSnubbedByTheCelebrityItChose)
{
    Begin(0);
    int snubbed = 0;
    for (int attempt = 0; attempt < 30; ++attempt) {
        const float popularity = life->CharacterFameData()->Popularity();
        before = Lines().size();
        life->CharacterFameData()->SetPopularity(0);
        New<InteractionFameCelebs>()->CheckIfNeedToDeclineBeforeProceed();
        ASSERT_EQ(NewLines().size(), 1u);
        EXPECT_THAT(NewLines()[0]->Text(), HasSubstr("Nova Vale"));
        const float gained = life->CharacterFameData()->Popularity();
        snubbed += gained == 0 ? 1 : 0;
        EXPECT_TRUE(gained == 0 || (gained >= 1 && gained <= 3)) << popularity;
    }
    EXPECT_GT(snubbed, 2);
    EXPECT_LT(snubbed, 20);
}

// "Ok" starts the meeting, and only then does the popup store whom it was with: the meeting waits half a second
// before it reads the celebrity, also where no main screen is open to hold the wait.
TEST_F(CelebrityEncounters, TheMeetingReadsTheCelebrityOnlyAfterThePopupHasStoredIt)
{
    for (const bool withMainScreen : {true, false}) {
        SCOPED_TRACE(withMainScreen ? "on the main screen" : "without it");
        Begin(100);
        if (!withMainScreen && MainScreenView::Instance()) {
            MainScreenView::Instance()->Owner().Destroy();
            test::StepFrames(1);
        }
        ASSERT_EQ(static_cast<bool>(MainScreenView::Instance()), withMainScreen);
        auto& queue = QueuesDispatcher::GetMainPopupQueue();
        queue.clear();
        // A notice ahead of it keeps the encounter's popup in the queue, where its button can be pressed.
        QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(PopupType::InfoPopup, "", "Ahead", "Ahead"));
        New<InteractionFameCelebs>()->ExecuteInteractionWith(nullptr);
        const auto popup = queue.back().As<MainPopup>();
        ASSERT_TRUE(popup);
        queue.clear();
        popup->ExecuteActionButton(0);
        SocialMediaManager::Target().NPCTargetName = "Iris Quill";
        SocialMediaManager::Target().InteractionTargetName = "Collaborate on a Project";
        EXPECT_TRUE(NewLines().empty()) << "nothing is read before the wait";
        test::StepSeconds(0.25f);
        EXPECT_TRUE(NewLines().empty());
        test::StepSeconds(0.5f);
        ASSERT_EQ(NewLines().size(), 1u);
        EXPECT_THAT(NewLines()[0]->Text(), HasSubstr("Iris Quill"));
        EXPECT_THAT(NewLines()[0]->Text(), Not(HasSubstr("Nova Vale")));
        queue.clear();
    }
}

// Whatever the scandal and whoever was picked, it is told on the first account with that platform's look and draws
// no response; without an account nothing at all happens, not even the close of the menu.
TEST_F(CelebrityEncounters, AScandalIsToldOnTheFirstAccountOrNotAtAll)
{
    Begin(50);
    int closes = 0;
    const engine::Lifetime listening;
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening, [&] { ++closes; });
    New<InteractionFameDramaAndScandals>()->CompleteAndResultInteraction();
    EXPECT_TRUE(NewLines().empty());
    EXPECT_EQ(closes, 0);

    AddAccount(SocialMediaType::TikTok);
    AddAccount(SocialMediaType::Instagram);
    for (const char* scandal : {"Feud with Another Celebrity", "Plagiarism Scandal"}) {
        before = Lines().size();
        SocialMediaManager::Target().InteractionTargetName = scandal;
        New<InteractionFameDramaAndScandals>()->CompleteAndResultInteraction();
        ASSERT_EQ(NewLines().size(), 1u);
        EXPECT_EQ(NewLines()[0]->IconImgPath(), "Icons/SocialMediaIcons/iconSocialMedia_tiktok");
        EXPECT_EQ(NewLines()[0]->Text(), " No response.");
    }
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(life->CharacterFameData()->Popularity(), 50);
}

// A like, a repost or a callout left in the target by another picker changes nothing: the scandal draws the
// platform's title and the shrug alone.
TEST_F(CelebrityEncounters, AScandalHandedALikeStillOnlyShrugs)
{
    Begin(50);
    AddAccount(SocialMediaType::Instagram);
    SocialMediaManager::Target().NPCTargetName = "Nova Vale";
    for (const char* approach : {"Like", "Repost", "Callout"}) {
        before = Lines().size();
        SocialMediaManager::Target().InteractionTargetName = approach;
        New<InteractionFameDramaAndScandals>()->CompleteAndResultInteraction();
        ASSERT_EQ(NewLines().size(), 1u);
        EXPECT_EQ(NewLines()[0]->Text(), " No response.") << approach;
    }
}

// A kind picked from an option list costs its price, nothing here, and plays the same moment on the phone.
TEST_F(CelebrityEncounters, AScandalPickedFromAListPlaysTheSameMoment)
{
    Begin(50);
    AddAccount(SocialMediaType::YouTube);
    New<InteractionFameDramaAndScandals>()->ContinueWith({.index = 3});
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("Drama & Scandals"));
    test::StepSeconds(4);
    ASSERT_EQ(NewLines().size(), 1u);
    EXPECT_EQ(NewLines()[0]->Text(), " No response.");
    EXPECT_EQ(NewLines()[0]->IconImgPath(), "Icons/SocialMediaIcons/iconSocialMedia_youtube");
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
