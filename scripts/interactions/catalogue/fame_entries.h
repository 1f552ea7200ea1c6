// The menu entries of fame and social media.
#pragma once

#include "scripts/fame/records/social_media_data.h"
#include "scripts/interactions/catalogue/catalogue_entry.h"

namespace TOVRENNA_FILES::Scripts {

// clang-format off
struct InteractionsConstantDataFame : Catalogue {
    // Every entry of this struct carries 13, so a character of 12 meets none of the numbers and
    // one of 13 meets them all. What else fame demands is not part of an entry.
    static constexpr Entry InteractionWriteBook{
        "Write Book", InteractionType::Fame_WriteBook, "Icons/Interactions/icon_interaction_fame_write_book", 13};
    static constexpr Entry InteractionCommercial{
        "Commercial", InteractionType::Fame_Commercial, "Icons/Interactions/icon_interaction_fame_commercial", 13};
    static constexpr Entry InteractionPhotoShoot{
        "Photo Shoot", InteractionType::Fame_PhotoShoot, "Icons/Interactions/icon_interaction_fame_photo_shoot", 13};
    static constexpr Entry InteractionTalkShow{
        "Talk Show", InteractionType::Fame_TalkShow, "Icons/Interactions/icon_interaction_fame_talk_show", 13};
    static constexpr Entry InteractionBrandCollab{
        "Brand Collabs", InteractionType::Fame_BrandCollab, "Icons/Interactions/icon_interaction_fame_brand_collabs", 13};
    static constexpr Entry InteractionMerch{
        "Merch", InteractionType::Fame_Merch, "Icons/Interactions/icon_interaction_fame_merch", 13};
    // This is a different action from the "Awards" of the actor and the musician: it has the type
    // Fame_AwardShows and its own icon, so the three look up their options separately.
    static constexpr Entry InteractionAwardShows{
        "Award Shows", InteractionType::Fame_AwardShows, "Icons/Interactions/icon_interaction_fame_award_shows", 13};
    static constexpr Entry InteractionRedCarpetEvents{
        "Red Carpet Events", InteractionType::Fame_RedCarpetEvents, "Icons/Interactions/icon_interaction_fame_red_carpet", 13};
    // The image is named after buying clout while title and type say getting it. Image names are
    // free text to the compiler, so a mistyped path is not caught when building.
    static constexpr Entry InteractionGetClout{
        "Get Clout", InteractionType::Fame_GetClout, "Icons/Interactions/icon_interaction_fame_buy_clout", 13};
    static constexpr Entry InteractionFanMeetUps{
        "Fan Meet Ups", InteractionType::Fame_FanMeetUps, "Icons/Interactions/icon_interaction_fame_fan_meet_ups", 13};
    static constexpr Entry InteractionCelebs{
        "Celebs", InteractionType::Fame_Celebs, "Icons/Interactions/icon_interaction_fame_celebs", 13};
    static constexpr Entry InteractionDramaAndScandals{
        "Drama & Scandals", InteractionType::Fame_DramaAndScandals, "Icons/Interactions/icon_interaction_fame_drama_and_scandals", 13};
    static constexpr Entry InteractionRealityShow{
        "Reality Show", InteractionType::Fame_RealityShow, "Icons/Interactions/icon_interaction_fame_reality_show", 13};
    static constexpr Entry InteractionCharityEvents{
        "Charity Events", InteractionType::Fame_CharityEvents, "Icons/Interactions/icon_interaction_fame_charity_events", 13};
};

// These are actions on social media; the sites themselves are entries of the next struct. An
// action's type mostly names no site, so code that needs to know which account is meant has to
// carry that alongside the entry.
struct InteractionsConstantDataSocialMedia : Catalogue {
    static constexpr Entry InteractionFamous{
        "Interact With Famous", InteractionType::SocialMedia_Famous, "Icons/Interactions/icon_interaction_fame", 13};
    // The video site is the game's own, so its creators are its stars, not a real site's.
    static constexpr Entry InteractionInteractWithYouTubers{
        "Interact With Vidora Stars", InteractionType::SocialMedia_InteractWithYouTubers, "Icons/Interactions/icon_interaction_socialmedia_youtubers", 13};
    static constexpr Entry InteractionCancelAccount{
        "Cancel Account", InteractionType::SocialMedia_CancelAccount, "Icons/Interactions/icon_interaction_socialmedia_delete_account", 13};
    // The two "Post Video" entries below use this same image, so the picture does not tell a plain
    // post from a video. Their types do.
    static constexpr Entry InteractionPost{
        "Post", InteractionType::SocialMedia_Post, "Icons/Interactions/icon_interaction_socialmedia_post", 13};
    // This and the next entry are alike in title, icon and age and differ in type alone. Swapping
    // them would show nothing odd in the menu, yet the options of the other site would be looked
    // up.
    static constexpr Entry InteractionPostVideoYouTube{
        "Post Video", InteractionType::SocialMedia_PostVideoYouTube, "Icons/Interactions/icon_interaction_socialmedia_post", 13};
    static constexpr Entry InteractionPostVideoTikTok{
        "Post Video", InteractionType::SocialMedia_PostVideoTikTok, "Icons/Interactions/icon_interaction_socialmedia_post", 13};
    static constexpr Entry InteractionPromotion{
        "Promotion", InteractionType::SocialMedia_Promotion, "Icons/Interactions/icon_interaction_socialmedia_promotion", 13};
    static constexpr Entry InteractionFollowers{
        "Followers", InteractionType::SocialMedia_Followers, "Icons/Interactions/icon_interaction_socialmedia_followers", 13};
    static constexpr Entry InteractionInteractWithOthers{
        "Interact With Others", InteractionType::SocialMedia_InteractWithOthers, "Icons/Interactions/icon_interaction_socialmedia_troll", 13};
    static constexpr Entry InteractionVerification{
        "Verification", InteractionType::SocialMedia_Verification, "Icons/Interactions/icon_interaction_socialmedia_verified", 13};
    static constexpr Entry InteractionMonetization{
        "Monetization", InteractionType::SocialMedia_Monetization, "Icons/QuestionIcons/027-money", 13};
    // The icon is borrowed from the warlord market's purchase image, so a change made to that
    // image for the market shows here too.
    static constexpr Entry InteractionBuyFollowers{
        "Buy Followers", InteractionType::SocialMedia_BuyFollowers, "Icons/Interactions/icon_interaction_warlord_market_purchase", 13};
    static constexpr Entry InteractionFeed{
        "Feed", InteractionType::SocialMedia_Feed, "Icons/Interactions/icon_interaction_socialmedia_feed", 13};
    static constexpr Entry InteractionUsername{
        "Username", InteractionType::SocialMedia_Username, "Icons/Interactions/icon_interaction_socialmedia_username", 13};
    // The member is plural, the enumerator and the title singular. Copying the member's spelling
    // into the type would not compile.
    static constexpr Entry InteractionDirectMessages{
        "Direct Message", InteractionType::SocialMedia_DirectMessage, "Icons/Interactions/icon_interaction_socialmedia_direct_messages", 13};
};

// The titles come from ShownName, so the name of a site is written in one place and a change there
// reaches these entries. Since the entries are constexpr, ShownName must be usable at compile time
// and its result must convert to const char*.
struct InteractionsConstantDataSocialMediaMenu : Catalogue {
    // Each row pairs a SocialMediaType with an InteractionType by hand. The compiler cannot check
    // that they match: a crossed pair would show one site's name and act for another.
    static constexpr Entry InteractionInstagram{
        ShownName(SocialMediaType::Instagram), InteractionType::SocialMedia_Instagram, "Icons/SocialMediaIcons/iconSocialMedia_instagram", 13};
    static constexpr Entry InteractionTwitterX{
        ShownName(SocialMediaType::TwitterX), InteractionType::SocialMedia_TwitterX, "Icons/SocialMediaIcons/iconSocialMedia_twitter", 13};
    static constexpr Entry InteractionFacebook{
        ShownName(SocialMediaType::Facebook), InteractionType::SocialMedia_Facebook, "Icons/SocialMediaIcons/iconSocialMedia_facebook", 13};
    // The two enums spell this site differently, TikTok in SocialMediaType and Tiktok in
    // InteractionType, so neither name can be copied from the other.
    static constexpr Entry InteractionTiktok{
        ShownName(SocialMediaType::TikTok), InteractionType::SocialMedia_Tiktok, "Icons/SocialMediaIcons/iconSocialMedia_tiktok", 13};
    static constexpr Entry InteractionYouTube{
        ShownName(SocialMediaType::YouTube), InteractionType::SocialMedia_YouTube, "Icons/SocialMediaIcons/iconSocialMedia_youtube", 13};
    static constexpr Entry InteractionTwitch{
        ShownName(SocialMediaType::Twitch), InteractionType::SocialMedia_Twitch, "Icons/SocialMediaIcons/iconSocialMedia_twitch", 13};
    // This is the one entry of the struct with 18; the others carry 13. A character of 15 meets
    // the number for six of the seven sites, so a list of sites has to look at each entry's own
    // age and not at one for the whole family.
    static constexpr Entry InteractionOnlyFans{
        ShownName(SocialMediaType::OnlyFans), InteractionType::SocialMedia_OnlyFans, "Icons/SocialMediaIcons/iconSocialMedia_onlyfans", 18};
};
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
