/*
 * Builds the menus for fame, social media and royalty, plus a separate list of community links. As
 * in the activity menus, entries are copied from catalogue classes and nothing about the player is
 * read. The social media lists form two levels, one for picking a platform and one for acting on
 * an account, but no code here connects them.
 */
#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include "scripts/interactions/catalogue/fame_entries.h"
#include "scripts/interactions/catalogue/occupation_entries.h"
#include "scripts/interactions/catalogue/town_entries.h"

namespace TOVRENNA_FILES::Scripts {

using CommunitySocialEntries = InteractionsConstantDataCommunitySocial;
using FameEntries = InteractionsConstantDataFame;
using RoyaltyEntries = InteractionsConstantDataRoyalty;
using SocialMediaEntries = InteractionsConstantDataSocialMedia;
using SocialMediaMenuEntries = InteractionsConstantDataSocialMediaMenu;

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsFameMenu() const
{
    return {
        FameEntries::InteractionGetClout,        FameEntries::InteractionBrandCollab,
        FameEntries::InteractionAwardShows,      FameEntries::InteractionCommercial,
        FameEntries::InteractionRedCarpetEvents, FameEntries::InteractionRealityShow,
        FameEntries::InteractionTalkShow,        FameEntries::InteractionFanMeetUps,
        FameEntries::InteractionWriteBook,       FameEntries::InteractionMerch,
        FameEntries::InteractionPhotoShoot,      FameEntries::InteractionCharityEvents,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_SocialMedia() const
{
    // The method is not told which platform is open, so the list mixes general rows with ones for
    // YouTube and TikTok. A caller that wants only one platform's rows has to remove the others
    // from its copy.
    return {
        SocialMediaEntries::InteractionPost,
        SocialMediaEntries::InteractionPostVideoYouTube,
        SocialMediaEntries::InteractionPostVideoTikTok,
        SocialMediaEntries::InteractionFeed,
        SocialMediaEntries::InteractionFamous,
        SocialMediaEntries::InteractionInteractWithYouTubers,
        SocialMediaEntries::InteractionPromotion,
        SocialMediaEntries::InteractionVerification,
        SocialMediaEntries::InteractionMonetization,
        SocialMediaEntries::InteractionBuyFollowers,
        SocialMediaEntries::InteractionUsername,
        SocialMediaEntries::InteractionCancelAccount,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsSocialMedia() const
{
    // These six entries are the platforms to choose from; what can be done on one is in
    // GetInteractions_SocialMedia.
    return {
        SocialMediaMenuEntries::InteractionInstagram, SocialMediaMenuEntries::InteractionTiktok,
        SocialMediaMenuEntries::InteractionTwitterX,  SocialMediaMenuEntries::InteractionYouTube,
        SocialMediaMenuEntries::InteractionFacebook,  SocialMediaMenuEntries::InteractionTwitch,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_CommunitySocial() const
{
    // Some entry names also exist in SocialMediaMenuEntries, as with InteractionInstagram. The two
    // classes are different, so the alias in front decides which entry is used, and swapping it
    // can still compile.
    return {
        CommunitySocialEntries::InteractionInstagram, CommunitySocialEntries::InteractionTiktok,
        CommunitySocialEntries::InteractionTwitter,   CommunitySocialEntries::InteractionReddit,
        CommunitySocialEntries::InteractionDiscord,   CommunitySocialEntries::InteractionShare,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsRoyaltyMenu() const
{
    // The seven entries stand in alphabetical order of their names, so a new one has a natural
    // place.
    return {
        RoyaltyEntries::InteractionAbdicate,      RoyaltyEntries::InteractionCelebrity,
        RoyaltyEntries::InteractionExecute,       RoyaltyEntries::InteractionHonorific,
        RoyaltyEntries::InteractionLawReview,     RoyaltyEntries::InteractionPublicDisservice,
        RoyaltyEntries::InteractionPublicService,
    };
}

} // namespace TOVRENNA_FILES::Scripts
