/*
 * Keeps the player's social media accounts: it supplies the fixed facts of each platform, finds
 * accounts, adds one at sign-up and grows the active ones in a yearly pass. The accounts live in
 * the main character's record, which sign-up creates when needed, while the lookup and the yearly
 * pass leave a missing record missing. Fame and followers feed each other: the popularity level
 * goes into both the starting and the yearly followers, and a large enough account can make the
 * player a celebrity.
 */
#include "scripts/fame/social/social_media_manager.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/questions/popup_question_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// The views point at string literals, which last as long as the program, so the accessors below
// can return them out of a temporary PlatformFacts.
struct PlatformFacts {
    std::string_view description;
    std::string_view icon;
    std::string_view audience;
};

// There is no default case: a platform without a case of its own drops out of the switch and gets
// three empty views, so its texts and icon path come out blank.
PlatformFacts FactsOf(SocialMediaType platform)
{
    using enum SocialMediaType;
    switch (platform) {
    case Instagram: return {"Post stunning photos", "Icons/SocialMediaIcons/iconSocialMedia_instagram", "2 Billion"};
    case Facebook: return {"Connect with friends", "Icons/SocialMediaIcons/iconSocialMedia_facebook", "3 Billion"};
    case TwitterX:
        return {"Short thoughts, big reach", "Icons/SocialMediaIcons/iconSocialMedia_twitter", "600 Million"};
    case TikTok: return {"Short creative videos", "Icons/SocialMediaIcons/iconSocialMedia_tiktok", "1.7 Billion"};
    case YouTube: return {"Create & watch videos", "Icons/SocialMediaIcons/iconSocialMedia_youtube", "2.75 Billion"};
    case Twitch: return {"Live stream gameplay", "Icons/SocialMediaIcons/iconSocialMedia_twitch", "1.86 Billion +"};
    case OnlyFans: return {"Exclusive content", "Icons/SocialMediaIcons/iconSocialMedia_onlyfans", "1.86 Billion +"};
    }
    return {};
}

std::string Lower(std::string_view text)
{
    return engine::ToLower(text);
}

} // namespace

std::string_view SocialMediaManager::DescriptionOf(SocialMediaType platform)
{
    return FactsOf(platform).description;
}

std::string_view SocialMediaManager::IconOf(SocialMediaType platform)
{
    return FactsOf(platform).icon;
}

std::string_view SocialMediaManager::AudienceOf(SocialMediaType platform)
{
    return FactsOf(platform).audience;
}

// Creates an empty record on first use, so callers can use the reference without a null test.
// Calling it can therefore change the player's data; code that only wants to look tests for null
// instead, as AccountOf does.
SocialMediaData& SocialMediaManager::Record()
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player->CharacterSocialMediaData())
        player->SetCharacterSocialMediaData(New<SocialMediaData>());
    return *player->CharacterSocialMediaData();
}

// Returns the first account in list order whose UID contains the id, not only one equal to it:
// "insta" would find "instagram". The result is null both without a record and without a match, so
// callers have to test it.
Ref<SocialMediaPlatform> SocialMediaManager::AccountOf(std::string_view id)
{
    const auto data = CharacterService::GET_MainCharacterData()->CharacterSocialMediaData();
    if (!data)
        return {};
    for (const Ref<SocialMediaPlatform>& account : data->SocialMediaPlatforms())
        if (engine::Contains(account->UID(), id))
            return account;
    return {};
}

int SocialMediaManager::PopularityLevel()
{
    const auto fame = CharacterService::GET_MainCharacterData()->CharacterFameData();
    // Someone not famous counts as 0 even if the fame record holds a popularity, the same as
    // someone with no fame record.
    return fame && fame->IsFamous() ? engine::ToInt(fame->Popularity()) : 0;
}

// One call stands for one year: each call adds a year and new followers to every active account,
// so a second call in the same year would count twice.
void SocialMediaManager::ProcessYearlyAlgorithms_SocialMedia()
{
    FamePopupDataService famePopups;
    // Runs before the player's data is fetched, so the pass below works on the records as the
    // mending leaves them.
    MendDamagedRecords();
    const auto player = CharacterService::GET_MainCharacterData();
    const auto data = player->CharacterSocialMediaData();
    if (!data)
        return;
    const bool isSuperstar = IAPService::CheckIfUsingIAP(IAPType::Superstar);
    const auto occupation = player->CharacterOccupationData();
    const bool isActor = occupation && occupation->ProfessionType() == ProfessionType::Actor;
    for (const Ref<SocialMediaPlatform>& account : data->SocialMediaPlatforms()) {
        // An offline account stands still: it gains no year and no followers, and cannot bring
        // fame.
        if (!account->IsActive())
            continue;
        // The count is taken per account and before this year's growth. Two accounts of 30,000 do
        // not qualify, one of 50,000 does, and one that grows from 49,000 to 52,000 in this pass
        // qualifies in the next. A superstar needs only an active account.
        if (isSuperstar || account->FollowersCount() >= 50'000) {
            // The fame record is made even when no new star is due, so it is in place before the
            // enqueue.
            if (!player->CharacterFameData())
                player->SetCharacterFameData(New<CharacterFame>());
            // The popularity is drawn only for a star actually made, so a famous life's draws stay where they were.
            // A decision already made (a mend of an obvious fault, at EnqueueNewStarOncePerYear): the popup mark is
            // the year's, kept for every producer and set by the enqueue itself, so it is set before the queue's head
            // is shown rather than after; the show reads no mark, so nothing comes of the order.
            if (famePopups.IsNewStarDue()) {
                engine::Log("became famous popup");
                const int popularity = SharedRandom().Next(5, 16);
                famePopups.EnqueuePopupData_BecameCelebrity(FameType::Influencer, popularity);
                PopupQuestionService().ShowPopupFromQueue();
            }
        }
        account->IncrementYearsActive();
        // Worked out anew for each account, so a change in fame earlier in the loop counts for the
        // accounts after it. A famous actor with popularity 40 gets 55, and an actor who is not
        // famous gets 15.
        const int level = PopularityLevel() + (isActor ? 15 : 0);
        account->IncreaseFollowers(SocialMediaPlatform::GenerateYearlyFollowerGrowth(
            level, engine::NameOf(account->PlatformType()), account->IsVerified()));
    }
}

void SocialMediaManager::SignUpForPlatform(SocialMediaType platform, std::string uid)
{
    const auto player = CharacterService::GET_MainCharacterData();
    // A platform of adult content is closed to anyone under 18, whichever screen offers it.
    if (IsAdultsOnly(platform) && player->Age() < 18) {
        // A refusal leaves the record untouched.
        SupportPopup().LoadAndShowSupportPopupInfo("Adults Only", "You must be 18 or older to sign up.",
                                                   std::string(IconOf(platform)));
        return;
    }
    const std::string key(engine::NameOf(platform));
    const std::string name(ShownName(platform));
    const std::string icon(IconOf(platform));
    // The uid is moved into the account here and must not be read further down.
    const auto account = New<SocialMediaPlatform>(platform, std::move(uid), std::string(DescriptionOf(platform)), icon);
    account->Activate();
    // The growth rules are given the platform's own name, as in the yearly pass, not the shown
    // one.
    account->IncreaseFollowers(SocialMediaPlatform::GenerateStartingFollowers(PopularityLevel(), key));
    // The account joins the list with its starting followers already set, and before the popup and
    // the storyline announce it. For a first account, Record() makes the record here.
    Record().SocialMediaPlatforms().push_back(account);

    SupportPopup::Create({.type = PopupType::SimplePopup,
                          .title = "New Social Media",
                          .text = "You have signed up for " + name + ".",
                          .icon = icon})
        ->Show();
    MainStoryDataService().AddTextToStoryline("I have signed up for " + name + " account.", icon, true);
    // The log, like the reports, keeps the platform's own name; the player reads the shown one.
    engine::Log("You have signed up for " + key);
    // The key is lowered for the event name, so "TikTok" gives "social_tiktok_signup".
    AnalyticsWrapperService::LogAnalyticsEvent("social_" + Lower(key) + "_signup");
}

} // namespace TOVRENNA_FILES::Scripts
