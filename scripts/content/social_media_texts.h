#pragma once

#include "engine/core/text_table.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The texts of the player's posts and of what is done on an account. Voice placeholders ($_You_I, $_your_my...)
// turn into "you" in a popup and "I" in the story log; a title is shown as it stands.
// The tables are made with the program's other statics, before the first screen, the tables of one file in their
// order there; no static of the game reads one while they are being made, so every read finds them whole and in order,
// as a holder filled on its first use would be.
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

        // What the player does to a famous person, what comes back, and what is said when nothing does. Titles
        // are shown as they stand; a text names the person with $_celebrity, a reply with $_NAME.
        struct InteractionFamous {
            static const engine::TextTable FamousPersonTitles_Callout;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Callout;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Repost;
            static const engine::TextTable FamousPersonTitles_Repost;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Like;
            static const engine::TextTable FamousPersonTitles_Like;
            static const engine::TextTable FamousPersonTitles_CollabRequest;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_CollabRequest;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Comment;
            static const engine::TextTable FamousPersonTitles_Comment;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Compliment;
            static const engine::TextTable FamousPersonTitles_Compliment;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_CringeQuote;
            static const engine::TextTable FamousPersonTitles_CringeQuote;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_CringeReply;
            static const engine::TextTable FamousPersonTitles_CringeReply;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Defend;
            static const engine::TextTable FamousPersonTitles_Defend;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Expose;
            static const engine::TextTable FamousPersonTitles_Expose;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_FanPost;
            static const engine::TextTable FamousPersonTitles_FanPost;
            // Adults only.
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Flirt;
            static const engine::TextTable FamousPersonTitles_Flirt;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_MemeThem;
            static const engine::TextTable FamousPersonTitles_MemeThem;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Post;
            static const engine::TextTable FamousPersonTitles_Post;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Reconcile;
            static const engine::TextTable FamousPersonTitles_Reconcile;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Roast;
            static const engine::TextTable FamousPersonTitles_Roast;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Shoutout;
            static const engine::TextTable FamousPersonTitles_Shoutout;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Stalk;
            static const engine::TextTable FamousPersonTitles_Stalk;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_StartBeef;
            static const engine::TextTable FamousPersonTitles_StartBeef;
            static const engine::TextTable PostThemeTexts_InteractionFamousPerson_Troll;
            static const engine::TextTable FamousPersonTitles_Troll;
            // Shown as they stand, also when a video creator keeps quiet.
            static const engine::TextTable SocialMediaCelebrityNoResponseShort;
            static const engine::TextTable SocialMediaCelebrityReplies;

            // One action's title and text tables, found by the option's name.
            struct Action {
                std::string_view name;
                const engine::TextTable* titles;
                const engine::TextTable* texts;
            };
            // The twenty actions in the order of the options; Find gives null for a name that is none of them.
            static const std::vector<Action>& Actions();
            static const Action* Find(std::string_view name);
        };

        // A direct message: a title and a line per kind, and the other side's reply, which every line ends
        // with in place of $_REPLY_DM. $_NAME is the person written to.
        struct InteractionDirectMessages {
            static const engine::TextTable DirectMessagesTitles_AccidentallyHeartOldPost;
            static const engine::TextTable PostThemeTexts_DirectMessages_AccidentallyHeartOldPost;
            static const engine::TextTable DirectMessagesTitles_BegForAShoutout;
            static const engine::TextTable PostThemeTexts_DirectMessages_BegForAShoutout;
            static const engine::TextTable PostThemeTexts_DirectMessages_CasualConversation;
            static const engine::TextTable DirectMessagesTitles_CasualConversation;
            static const engine::TextTable PostThemeTexts_DirectMessages_SayHi;
            static const engine::TextTable DirectMessagesTitles_SayHi;
            // Adults only, as is Slide Into DMs.
            static const engine::TextTable PostThemeTexts_DirectMessages_Flirt;
            static const engine::TextTable DirectMessagesTitles_Flirt;
            static const engine::TextTable PostThemeTexts_DirectMessages_PraiseTheirWork;
            static const engine::TextTable DirectMessagesTitles_PraiseTheirWork;
            static const engine::TextTable PostThemeTexts_DirectMessages_SendAMeme;
            static const engine::TextTable DirectMessagesTitles_SendAMeme;
            static const engine::TextTable PostThemeTexts_DirectMessages_SendApology;
            static const engine::TextTable DirectMessagesTitles_SendApology;
            static const engine::TextTable PostThemeTexts_DirectMessages_SendCrypticMessage;
            static const engine::TextTable DirectMessagesTitles_SendCrypticMessage;
            static const engine::TextTable PostThemeTexts_DirectMessages_SendFanStyleMessage;
            static const engine::TextTable DirectMessagesTitles_SendFanStyleMessage;
            static const engine::TextTable PostThemeTexts_DirectMessages_SlideIntoDMs;
            static const engine::TextTable DirectMessagesTitles_SlideIntoDMs;
            static const engine::TextTable PostThemeTexts_DirectMessages_StartBeef;
            static const engine::TextTable DirectMessagesTitles_StartBeef;
            static const engine::TextTable PostThemeTexts_DirectMessages_ThreatenToExposeThem;
            static const engine::TextTable DirectMessagesTitles_ThreatenToExposeThem;
            static const engine::TextTable DirectMessagesReplies;

            struct Kind {
                std::string_view name;
                const engine::TextTable* titles;
                const engine::TextTable* texts;
            };
            // The thirteen kinds in the order of the options; Find gives null for a name that is none of them.
            static const std::vector<Kind>& Kinds();
            static const Kind* Find(std::string_view name);
        };

        // A brand's paid offer: result titles, and per category its products and the offer line, which names
        // the product with $_PRODUCT. The offer is only ever shown in a popup.
        struct InteractionPromotion {
            static const engine::TextTable PromotionTitles;
            static const engine::TextTable Product_LuxuryProduct;
            static const engine::TextTable PromotionTexts_LuxuryProduct;
            static const engine::TextTable Product_FinanceProduct;
            static const engine::TextTable PromotionTexts_FinanceProduct;
            static const engine::TextTable Product_Fitness;
            static const engine::TextTable PromotionTexts_Fitness;
            static const engine::TextTable Product_FashionAndStyle;
            static const engine::TextTable PromotionTexts_FashionAndStyle;
            static const engine::TextTable Product_CosmeticsAndBeauty;
            static const engine::TextTable PromotionTexts_CosmeticsAndBeauty;
            static const engine::TextTable Product_TechGadgets;
            static const engine::TextTable PromotionTexts_TechGadgets;
            static const engine::TextTable Product_FoodAndDrinks;
            static const engine::TextTable PromotionTexts_FoodAndDrinks;
            static const engine::TextTable Product_TravelAndHotels;
            static const engine::TextTable PromotionTexts_TravelAndHotels;
            static const engine::TextTable Product_StreamingAndEntertainment;
            static const engine::TextTable PromotionTexts_StreamingAndEntertainment;
            static const engine::TextTable Product_MusicPromo;
            static const engine::TextTable PromotionTexts_MusicPromo;
            static const engine::TextTable Product_ControversialProduct;
            static const engine::TextTable PromotionTexts_ControversialProduct;
            static const engine::TextTable Product_CharityCampaign;
            static const engine::TextTable PromotionTexts_CharityCampaign;
            static const engine::TextTable Product_LifestyleAndWellness;
            static const engine::TextTable PromotionTexts_LifestyleAndWellness;
            static const engine::TextTable Product_PerfumeFragrance;
            static const engine::TextTable PromotionTexts_PerfumeFragrance;
            static const engine::TextTable Product_LuxuryVehicles;
            static const engine::TextTable PromotionTexts_LuxuryVehicles;
            static const engine::TextTable Product_VideoGames;
            static const engine::TextTable PromotionTexts_VideoGames;
            static const engine::TextTable Product_Crypto;
            static const engine::TextTable PromotionTexts_Crypto;
            // Adults only.
            static const engine::TextTable Product_DatingApp;
            static const engine::TextTable PromotionTexts_DatingApp;
        };
    };
};

// A promotion's category: the label its option shows, with its products and its offer lines, which are read together.
struct PromotionTexts {
    std::string_view label;
    const engine::TextTable* products;
    const engine::TextTable* texts;
};
// The eighteen categories in the order of the options. PromotionTextsAt takes an index as it comes: one outside the
// list gives the last category.
const std::vector<PromotionTexts>& PromotionTextsByCategory();
const PromotionTexts& PromotionTextsAt(long long index);

} // namespace TOVRENNA_FILES::Scripts
