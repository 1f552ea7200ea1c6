#include "scripts/interactions/menus/interactions_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsFameMenu()
{
    return {
        {"Get Clout", Fame_GetClout, 13, "Icons/Interactions/icon_interaction_fame_buy_clout"},
        {"Brand Collabs", Fame_BrandCollab, 13, "Icons/Interactions/icon_interaction_fame_brand_collabs"},
        {"Award Shows", Fame_AwardShows, 13, "Icons/Interactions/icon_interaction_fame_award_shows"},
        {"Commercial", Fame_Commercial, 13, "Icons/Interactions/icon_interaction_fame_commercial"},
        {"Red Carpet Events", Fame_RedCarpetEvents, 13, "Icons/Interactions/icon_interaction_fame_red_carpet"},
        {"Reality Show", Fame_RealityShow, 13, "Icons/Interactions/icon_interaction_fame_reality_show"},
        {"Talk Show", Fame_TalkShow, 13, "Icons/Interactions/icon_interaction_fame_talk_show"},
        {"Fan Meet Ups", Fame_FanMeetUps, 13, "Icons/Interactions/icon_interaction_fame_fan_meet_ups"},
        {"Write Book", Fame_WriteBook, 13, "Icons/Interactions/icon_interaction_fame_write_book"},
        {"Merch", Fame_Merch, 13, "Icons/Interactions/icon_interaction_fame_merch"},
        {"Photo Shoot", Fame_PhotoShoot, 13, "Icons/Interactions/icon_interaction_fame_photo_shoot"},
        {"Charity Events", Fame_CharityEvents, 13, "Icons/Interactions/icon_interaction_fame_charity_events"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_SocialMedia()
{
    return {
        {"Post", SocialMedia_Post, 13, "Icons/Interactions/icon_interaction_socialmedia_post"},
        {"Post Video", SocialMedia_PostVideoYouTube, 13, "Icons/Interactions/icon_interaction_socialmedia_post"},
        {"Post Video", SocialMedia_PostVideoTikTok, 13, "Icons/Interactions/icon_interaction_socialmedia_post"},
        {"Feed", SocialMedia_Feed, 13, "Icons/Interactions/icon_interaction_socialmedia_feed"},
        {"Interact With Famous", SocialMedia_Famous, 13, "Icons/Interactions/icon_interaction_fame"},
        {"Interact With YouTubers", SocialMedia_InteractWithYouTubers, 13,
         "Icons/Interactions/icon_interaction_socialmedia_youtubers"},
        {"Promotion", SocialMedia_Promotion, 13, "Icons/Interactions/icon_interaction_socialmedia_promotion"},
        {"Verification", SocialMedia_Verification, 13, "Icons/Interactions/icon_interaction_socialmedia_verified"},
        {"Monetization", SocialMedia_Monetization, 13, "Icons/QuestionIcons/027-money"},
        {"Buy Followers", SocialMedia_BuyFollowers, 13, "Icons/Interactions/icon_interaction_warlord_market_purchase"},
        {"Username", SocialMedia_Username, 13, "Icons/Interactions/icon_interaction_socialmedia_username"},
        {"Cancel Account", SocialMedia_CancelAccount, 13,
         "Icons/Interactions/icon_interaction_socialmedia_delete_account"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsSocialMedia()
{
    return {
        {"Instagram", SocialMedia_Instagram, 13, "Icons/SocialMediaIcons/iconSocialMedia_instagram"},
        {"Tik Tok", SocialMedia_Tiktok, 13, "Icons/SocialMediaIcons/iconSocialMedia_tiktok"},
        {"TwitterX", SocialMedia_TwitterX, 13, "Icons/SocialMediaIcons/iconSocialMedia_twitter"},
        {"YouTube", SocialMedia_YouTube, 13, "Icons/SocialMediaIcons/iconSocialMedia_youtube"},
        {"Facebook", SocialMedia_Facebook, 13, "Icons/SocialMediaIcons/iconSocialMedia_facebook"},
        {"Twitch", SocialMedia_Twitch, 13, "Icons/SocialMediaIcons/iconSocialMedia_twitch"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_CommunitySocial()
{
    return {
        {"Tovrenna Instagram", CommunitySocial_Instagram, 0,
         "Icons/CommunitySocialIcons/communitySocialIcon_instagram"},
        {"Tovrenna TikTok", CommunitySocial_Tiktok, 0, "Icons/CommunitySocialIcons/communitySocialIcon_tiktok"},
        {"Tovrenna Twitter", CommunitySocial_Twitter, 0, "Icons/CommunitySocialIcons/communitySocialIcon_twitter"},
        {"Tovrenna Reddit", CommunitySocial_Reddit, 0, "Icons/CommunitySocialIcons/communitySocialIcon_reddit"},
        {"Tovrenna Discord", CommunitySocial_Discord, 0, "Icons/CommunitySocialIcons/communitySocialIcon_discord"},
        {"Share Tovrenna", CommunitySocial_Share, 0, "Icons/CommunitySocialIcons/communitySocialIcon_share"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsRoyaltyMenu()
{
    return {
        {"Abdicate", Royalty_Abdicate, 18, ""},
        {"Celebrity", Royalty_Celebrity, 18, ""},
        {"Execute", Royalty_Execute, 18, ""},
        {"Honorific", Royalty_Honorific, 18, ""},
        {"Law Review", Royalty_LawReview, 18, ""},
        {"Public Disservice", Royalty_PublicDisservice, 18, ""},
        {"Public Service", Royalty_PublicService, 18, ""},
    };
}

} // namespace TOVRENNA_FILES::Scripts
