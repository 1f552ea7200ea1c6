#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// The texts of the player's posts and of what is done on an account. Voice placeholders ($_You_I, $_your_my...)
// turn into "you" in a popup and "I" in the story log; a title is shown as it stands.
struct InteractionSocialMediaDataTexts {
    struct InteractionSocialMedia {
        // Headlines of a post, one table a platform.
        static const engine::TextTable TwitterPostTitles;
        static const engine::TextTable InstagramPostTitles;
        static const engine::TextTable FacebookPostTitles;
        static const engine::TextTable TikTokPostTitles;
        static const engine::TextTable YouTubePostTitles;
        static const engine::TextTable TwitchPostTitles;
        static const engine::TextTable OnlyFansPostTitles;

        // What was posted, one table for each kind of post in the order of the post options. Voice placeholders;
        // a repost of a friend names the friend with $_NAME.
        static const std::vector<const engine::TextTable*>& PostThemeTexts();
        static const engine::TextTable PostThemeTexts_ApologyScreenshot_1;
        static const engine::TextTable PostThemeTexts_ChallengeVideo_3;
        static const engine::TextTable PostThemeTexts_CheatMealBrag_4;
        static const engine::TextTable PostThemeTexts_CryingSelfie_5;
        static const engine::TextTable PostThemeTexts_DanceVideo_6;
        static const engine::TextTable PostThemeTexts_FakeCandid_7;
        static const engine::TextTable PostThemeTexts_FamilyPhoto_8;
        static const engine::TextTable PostThemeTexts_FoodPhoto_9;
        static const engine::TextTable PostThemeTexts_GiveawayAnnouncement_10;
        static const engine::TextTable PostThemeTexts_GlowUpComparison_11;
        static const engine::TextTable PostThemeTexts_GymMirrorSelfie_12;
        static const engine::TextTable PostThemeTexts_Humblebrag_13;
        static const engine::TextTable PostThemeTexts_LateNightThoughts_14;
        static const engine::TextTable PostThemeTexts_Meme_15;
        static const engine::TextTable PostThemeTexts_MirrorPic_16;
        static const engine::TextTable PostThemeTexts_MotivationalQuote_17;
        static const engine::TextTable PostThemeTexts_NotesAppRant_18;
        static const engine::TextTable PostThemeTexts_OutfitOfTheDay_OOTD_19;
        static const engine::TextTable PostThemeTexts_PetPost_20;
        static const engine::TextTable PostThemeTexts_PoliticalVideo_21;
        static const engine::TextTable PostThemeTexts_Poll_22;
        static const engine::TextTable PostThemeTexts_RandomVideo_23;
        static const engine::TextTable PostThemeTexts_ReshareFriend_25;
        static const engine::TextTable PostThemeTexts_Selfie_26;
        static const engine::TextTable PostThemeTexts_SexyPic_27;
        static const engine::TextTable PostThemeTexts_ShowerThought_28;
        static const engine::TextTable PostThemeTexts_SkitVideo_29;
        static const engine::TextTable PostThemeTexts_SocialJustice_30;
        static const engine::TextTable PostThemeTexts_Story_31;
        static const engine::TextTable PostThemeTexts_ThirstTrap_32;
        static const engine::TextTable PostThemeTexts_ThrowbackPost_33;
        static const engine::TextTable PostThemeTexts_TravelPhoto_34;
        static const engine::TextTable PostThemeTexts_TrendJump_35;
        static const engine::TextTable PostThemeTexts_Vlog_36;
        static const engine::TextTable PostThemeTexts_WeirdFoodCombo_37;

        struct InteractionBuyFollowers {
            static const engine::TextTable BuyFollowersTitles;
        };
    };
};

} // namespace TOVRENNA_FILES::Scripts
