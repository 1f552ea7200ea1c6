#pragma once

#include "scripts/fame/records/social_media_data.h"
#include "scripts/interactions/model/interaction_type.h"

#include <map>
#include <optional>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The person and the approach last chosen in a people popup. They live for the run, unsaved, and each "Ok" of such a
// popup overwrites them; the interaction that the popup started reads them when its cutscene ends. They are the
// manager's static fields held as the engine holds run-wide state, made on first use and reset with the run, so that a
// test can restart the game within one process: Target() is the one place they are kept.
struct SocialMediaChosenTarget {
    std::string NPCTargetName;
    std::string NPCTargetUID;
    std::string NPCTargetType;
    std::string InteractionTargetName;
    int InteractionTargetIndex = 0;
};

// The life of the player's accounts: signing up, and the year that passes over them. A manager is made where it is
// needed and keeps nothing of the accounts; an instance also holds the two pick lists of one people popup, whose
// entries read "Name IDENTITY:id".
class SocialMediaManager {
public:
    static SocialMediaChosenTarget& Target();

    // Pick lists. Each entry gets a fresh id, but a relation's is the person's identity.
    std::vector<std::string> GenerateFamousPeople();
    std::vector<std::string> GenerateTopYouTubers();
    // The player's people of 14 and over, alive and present, then the online users; all in alphabetical order.
    std::vector<std::string> GenerateRelativesPeople();
    std::vector<std::string> GeneratePeopleInteractions(std::vector<std::string> names);
    // Five celebrities in a random order.
    std::vector<std::string> GenerateRegularPeopleAndRelations();

    // The approaches that a people popup offers from the catalogue's table of that interaction, in alphabetical order;
    // a minor is offered none for adults. The table is kept for the age marks of what is then chosen.
    std::vector<std::string> GeneratePeopleInteractionsOf(InteractionType source);

    // Why "Ok" may not go on with these two entries, or nothing when it may: an approach for adults by a minor, or a
    // flirt at a relative or at anyone under 18. The first two keep the age rule over every text of the game. A flirt
    // at the player's own parent, child or sibling would have the flirting texts address "your mother" as a date: a
    // plainly wrong result, which this refusal mends.
    std::optional<std::string> RefusalOf(std::string_view personId, std::string_view interactionId) const;

    // Stores the chosen target and saves the life. An id that the lists do not know leaves its fields as they were.
    void ProcessFamousPersonInteraction(const std::string& personId, const std::string& interactionId, int index);

    // Whether the approach is a flirt, which needs an adult player and an adult stranger to the family.
    static bool IsFlirt(std::string_view interaction);

    // Every active account ages and grows. One of 50,000 followers, or any with the Superstar switch on, makes a
    // player who is not famous a new star: once a year at most, however many qualify.
    void ProcessYearlyAlgorithms_SocialMedia();

    // Opens an account with its starting followers, says so, writes it in the story and saves the life. An adult
    // platform is refused to a minor.
    void SignUpForPlatform(SocialMediaType platform, std::string uid);

    // The player's account whose key holds the id; empty when there is none, or no record at all.
    static Ref<SocialMediaPlatform> AccountOf(std::string_view id);

    // The popularity that posts and growth feed on: a whole number when famous, else 0.
    static int PopularityLevel();

    static bool IsAdultsOnly(SocialMediaType platform) { return platform == SocialMediaType::OnlyFans; }
    static std::string_view DescriptionOf(SocialMediaType platform);
    static std::string_view IconOf(SocialMediaType platform);
    static std::string_view AudienceOf(SocialMediaType platform);

    // A finer simulation beside the year's, by the accounts' own rates, which nothing in play raises: a day of viral
    // posts and brand offers for every active account that is not banned; tags that trend on every account; and now
    // and then a scandal for an account of poor reputation. Drawn from the engine's random source.
    void SimulateDay();
    void TryTriggerViralEvent(SocialMediaPlatform& account);
    void TryGenerateSponsorshipOffer(SocialMediaPlatform& account);
    void SetGlobalTrendingTag(const std::string& tag);
    void TriggerTrendingTag(const std::string& tag);
    void MaybeTriggerScandal(SocialMediaPlatform& account);

    // Gives the player an empty record if there is none.
    static SocialMediaData& Record();

    // A mend of an obvious fault, run first in the yearly step and as a life is loaded: what a damaged save may leave
    // is put right where it is found, each with a line in the log, and the rest kept:
    // an account without one takes its platform's key and a repeated key a key of its own; a platform that its key
    // contradicts is the key's; a count below 0 or beyond any audience is 0; an empty post goes; a popularity that is
    // no number or is outside 0 to 100 is 0. Cheap, and true at once for a whole record. The life is mended as it is
    // loaded; a post is looked at once, as those that the game adds are whole.
    static void MendDamagedRecords();

private:
    std::vector<std::string> Tag(std::vector<std::string> names, std::map<std::string, std::string>& into) const;

    std::map<std::string, std::string> _famousPeopleDic;
    std::map<std::string, std::string> _npcInteractionsDic;
    // Where the approaches came from, for their age marks.
    InteractionType interactionsSource = InteractionType::None;
};

} // namespace TOVRENNA_FILES::Scripts
