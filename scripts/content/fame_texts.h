#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// The words of the celebrity's activities. Voice placeholders ($_You_I, $_your_my...) turn into "you" in a popup
// and "I" in the story log; a title is shown as it stands. An offer begins with $_company, which the activity
// replaces with the firm it drew; the talk show also fills $_NAME with its host. An activity that can turn the
// player down has a list of refusals, and each activity has one list of offers or outcomes per option, in the
// order of its options.
struct InteractionFameDataTextsPart1 {
    struct InteractionFame {
        // The title of every refusal of an activity that can refuse.
        static const engine::TextTable DeclinedTitles;

        // A publisher wants the celebrity's book.
        struct FameWriteBook {
            static const engine::TextTable WriteBookDeclinedTexts;
            static const engine::TextTable FameWriteBookTitles;
            // One list for each genre, in the order of the options.
            static const engine::TextTable FameWriteBookTexts_Autobiography;
            static const engine::TextTable FameWriteBookTexts_ScandalMemoir;
            static const engine::TextTable FameWriteBookTexts_SelfHelp;
            static const engine::TextTable FameWriteBookTexts_ChildrensBook;
            static const engine::TextTable FameWriteBookTexts_FictionNovel;
            static const engine::TextTable FameWriteBookTexts_PoetryCollection;
            static const engine::TextTable FameWriteBookTexts_FitnessGuide;
            static const engine::TextTable FameWriteBookTexts_ControversialOpinions;
            static const engine::TextTable FameWriteBookTexts_Cookbook;
            static const engine::TextTable FameWriteBookTexts_ConspiracyTheoryBook;
        };

        // A show invites the celebrity as a guest. Offers begin with the show ($_company) or its host ($_NAME).
        struct FameTalkShow {
            static const engine::TextTable TalkShowDeclinedTexts;
            static const engine::TextTable FameTalkShowTitles;
            // One list for each format, in the order of the options.
            static const engine::TextTable FameTalkShowTexts_LateNightTalkShow;
            static const engine::TextTable FameTalkShowTexts_DaytimeGossipShow;
            static const engine::TextTable FameTalkShowTexts_PoliticalCommentaryShow;
            static const engine::TextTable FameTalkShowTexts_EmotionalTellAllInterview;
            static const engine::TextTable FameTalkShowTexts_CelebrityGameShow;
            static const engine::TextTable FameTalkShowTexts_PodcastAppearance;
            static const engine::TextTable FameTalkShowTexts_LiveDebatePanel;
            static const engine::TextTable FameTalkShowTexts_StreamingTalkShow;
            static const engine::TextTable FameTalkShowTexts_FanQASpecial;
            static const engine::TextTable FameTalkShowTexts_FashionOrLifestyleTalkShow;
        };

        // A firm wants the celebrity for its commercial. An offer begins with $_company and names the player once.
        struct FameCommercial {
            static const engine::TextTable CommercialDeclinedTexts;
            static const engine::TextTable FameCommercialTitles;
            // One list for each industry, in the order of the options.
            static const engine::TextTable FameCommercialTexts_Hotel;
            static const engine::TextTable FameCommercialTexts_Alcohol;
            static const engine::TextTable FameCommercialTexts_VideoGames;
            static const engine::TextTable FameCommercialTexts_OilAndGas;
            static const engine::TextTable FameCommercialTexts_MovieProduction;
            static const engine::TextTable FameCommercialTexts_LuxuryFashion;
            static const engine::TextTable FameCommercialTexts_Cosmetics;
            static const engine::TextTable FameCommercialTexts_Crypto;
            static const engine::TextTable FameCommercialTexts_LuxuryPerfume;
            static const engine::TextTable FameCommercialTexts_FastFood;
            static const engine::TextTable FameCommercialTexts_EnergyDrink;
            static const engine::TextTable FameCommercialTexts_DatingApp;
            static const engine::TextTable FameCommercialTexts_SkincareBrand;
            static const engine::TextTable FameCommercialTexts_AdultProduct;
            static const engine::TextTable FameCommercialTexts_CharityCampaign;
            static const engine::TextTable FameCommercialTexts_LuxuryCar;
            static const engine::TextTable FameCommercialTexts_SocialMediaPlatform;
        };

        // A magazine or label books the celebrity for a photo shoot.
        struct FamePhotoShoot {
            static const engine::TextTable PhotoShootDeclinedTexts;
            static const engine::TextTable FamePhotoShootTitles;
            // One list for each style, in the order of the options.
            static const engine::TextTable FamePhotoShootTexts_HighFashion;
            static const engine::TextTable FamePhotoShootTexts_Swimwear;
            static const engine::TextTable FamePhotoShootTexts_Lingerie;
            static const engine::TextTable FamePhotoShootTexts_Nude;
            static const engine::TextTable FamePhotoShootTexts_Boudoir;
            static const engine::TextTable FamePhotoShootTexts_Fitness;
            static const engine::TextTable FamePhotoShootTexts_Cosplay;
            static const engine::TextTable FamePhotoShootTexts_LuxuryLifestyle;
            static const engine::TextTable FamePhotoShootTexts_Scandalous;
        };

        // A brand wants to launch a product with the celebrity.
        struct FameBrandCollabs {
            static const engine::TextTable BrandCollabsDeclinedTexts;
            static const engine::TextTable FameBrandCollabsTitles;
            // One list for each product, in the order of the options.
            static const engine::TextTable FameBrandCollabsTexts_FashionLine;
            static const engine::TextTable FameBrandCollabsTexts_CosmeticsCollab;
            static const engine::TextTable FameBrandCollabsTexts_FragranceLaunch;
            static const engine::TextTable FameBrandCollabsTexts_TechGadgetEndorsement;
            static const engine::TextTable FameBrandCollabsTexts_FoodAndSnackBrand;
            static const engine::TextTable FameBrandCollabsTexts_LuxuryWatchCollection;
            static const engine::TextTable FameBrandCollabsTexts_FitnessApparelCollab;
            static const engine::TextTable FameBrandCollabsTexts_LimitedEditionSneakers;
            static const engine::TextTable FameBrandCollabsTexts_EcoFriendlyBrandPartner;
            static const engine::TextTable FameBrandCollabsTexts_AlcoholBrandCollab;
        };

        // A maker pitches a merchandise line; merchandise never turns anyone down.
        struct FameMerch {
            static const engine::TextTable FameMerchTitles;
            // One list for each product, in the order of the options.
            static const engine::TextTable FameMerchTexts_TShirts;
            static const engine::TextTable FameMerchTexts_Hoodies;
            static const engine::TextTable FameMerchTexts_PhoneCases;
            static const engine::TextTable FameMerchTexts_SignedPosters;
            static const engine::TextTable FameMerchTexts_StickersAndPins;
            static const engine::TextTable FameMerchTexts_LimitedEditionDrops;
            static const engine::TextTable FameMerchTexts_ActionFigures;
            static const engine::TextTable FameMerchTexts_MakeupKit;
            static const engine::TextTable FameMerchTexts_MugsAndTumblers;
            static const engine::TextTable FameMerchTexts_PerfumeCologne;
        };
    };
};

struct InteractionFameDataTextsPart2 {
    // An award night wants the celebrity in its audience, on its stage or among its nominees.
    struct FameAwardShows {
        static const engine::TextTable AwardShowsDeclinedTexts;
        static const engine::TextTable FameAwardShowsTitles;
        // One list for each kind of show, in the order of the options.
        static const engine::TextTable FameAwardShowTexts_MusicAwards;
        static const engine::TextTable FameAwardShowTexts_FilmAwards;
        static const engine::TextTable FameAwardShowTexts_FashionAwards;
        static const engine::TextTable FameAwardShowTexts_InfluencerAwards;
        static const engine::TextTable FameAwardShowTexts_HumanitarianAwards;
        static const engine::TextTable FameAwardShowTexts_ControversialIconAwards;
        static const engine::TextTable FameAwardShowTexts_RisingStarAwards;
        static const engine::TextTable FameAwardShowTexts_LifetimeAchievement;
        static const engine::TextTable FameAwardShowTexts_FanChoiceAwards;
        static const engine::TextTable FameAwardShowTexts_InternationalAwards;
    };

    // A host invites the celebrity onto its red carpet.
    struct FameRedCarpetEvents {
        static const engine::TextTable RedCarpetEventsDeclinedTexts;
        static const engine::TextTable FameRedCarpetEventsTitles;
        // One list for each kind of event, in the order of the options.
        static const engine::TextTable FameRedCarpetTexts_MoviePremiere;
        static const engine::TextTable FameRedCarpetTexts_AwardShowArrival;
        static const engine::TextTable FameRedCarpetTexts_FashionGala;
        static const engine::TextTable FameRedCarpetTexts_CharityFundraiserBall;
        static const engine::TextTable FameRedCarpetTexts_LuxuryBrandLaunch;
        static const engine::TextTable FameRedCarpetTexts_StreamingPlatformDebut;
        static const engine::TextTable FameRedCarpetTexts_NightclubGrandOpening;
        static const engine::TextTable FameRedCarpetTexts_PaparazziTrapEvent;
        static const engine::TextTable FameRedCarpetTexts_CelebrityWedding;
        static const engine::TextTable FameRedCarpetTexts_MetropolitanArtGala;
    };

    // A production company casts the celebrity in its reality show.
    struct FameRealityShow {
        static const engine::TextTable RealityShowDeclinedTexts;
        static const engine::TextTable FameRealityShowTitles;
        // One list for each format, in the order of the options.
        static const engine::TextTable FameRealityShowTexts_DatingRealityShow;
        static const engine::TextTable FameRealityShowTexts_SurvivalChallengeShow;
        static const engine::TextTable FameRealityShowTexts_CelebrityHouseShow;
        static const engine::TextTable FameRealityShowTexts_MakeoverTransformationShow;
        static const engine::TextTable FameRealityShowTexts_DanceCompetition;
        static const engine::TextTable FameRealityShowTexts_CookingBattleShow;
        static const engine::TextTable FameRealityShowTexts_TalkTrashTournament;
        static const engine::TextTable FameRealityShowTexts_TalentShowJudge;
        static const engine::TextTable FameRealityShowTexts_DocuDramaSeries;
        static const engine::TextTable FameRealityShowTexts_CelebrityDatingGame;
    };

    // A charity invites the celebrity to give time and money; charities never turn anyone down.
    struct FameCharityEvents {
        static const engine::TextTable FameCharityEventsTitles;
        // One list for each kind of event, in the order of the options.
        static const engine::TextTable FameCharityEventTexts_GalaDinnerFundraiser;
        static const engine::TextTable FameCharityEventTexts_CharityAuction;
        static const engine::TextTable FameCharityEventTexts_VolunteerDayAtShelter;
        static const engine::TextTable FameCharityEventTexts_TelethonAppearance;
        static const engine::TextTable FameCharityEventTexts_CharityConcert;
        static const engine::TextTable FameCharityEventTexts_SocialMediaDonationCampaign;
        static const engine::TextTable FameCharityEventTexts_BuildAHomeProject;
        static const engine::TextTable FameCharityEventTexts_AnimalRescueEvent;
        static const engine::TextTable FameCharityEventTexts_EnvironmentalCleanUp;
        static const engine::TextTable FameCharityEventTexts_RunForACause;
    };

    // What a paid publicity move did, one list for each move in the order of the options, and one that no option
    // reaches.
    struct FameGetClout {
        static const engine::TextTable FameGetCloutTitles;
        static const engine::TextTable InteractionGetClout_FakeRelationship;
        static const engine::TextTable InteractionGetClout_PayForBlogCoverage;
        static const engine::TextTable InteractionGetClout_StagePaparazziPhotos;
        static const engine::TextTable InteractionGetClout_BribeForAwardNomination;
        static const engine::TextTable InteractionGetClout_HireViralMarketingTeam;
        static const engine::TextTable InteractionGetClout_BuyTrendingHashtags;
        static const engine::TextTable InteractionGetClout_LeakOwnNudes;
        static const engine::TextTable InteractionGetClout_FakeCharityDonation;
        static const engine::TextTable InteractionGetClout_BotEngagementFarm;
    };

    // The celebrity reaches out to another famous person ($_NAME), who may snub them. An outcome begins with
    // $_You_I.
    struct FameCelebs {
        static const engine::TextTable DeclinedTitles_CelebrityInteraction;
        static const engine::TextTable DeclinedTexts_CelebrityInteraction;
        static const engine::TextTable InteractionCelebs_CollaborateOnAProject;
        static const engine::TextTable InteractionCelebs_StartPublicFeud;
        static const engine::TextTable InteractionCelebs_GetPhotographedTogether;
        static const engine::TextTable InteractionCelebs_FlirtySocialMediaExchange;
        static const engine::TextTable InteractionCelebs_AttendEventTogether;
        static const engine::TextTable InteractionCelebs_StealTheirPartner;
        static const engine::TextTable InteractionCelebs_ExposeTheirSecret;
        static const engine::TextTable InteractionCelebs_FakeFriendshipForPR;
        static const engine::TextTable InteractionCelebs_BeMentoredByThem;
        static const engine::TextTable InteractionCelebs_LeakPrivateConversation;
    };

    // Gossip about a scandal around the celebrity, one list for each of the first fifteen kinds of scandal. Every
    // line begins with $_You_I; the feud names the other celebrity with $_NAME.
    struct FameDramaAndScandals {
        static const engine::TextTable DramaScandal_CheatingRumor;
        static const engine::TextTable DramaScandal_LeakedPrivatePhotos;
        static const engine::TextTable DramaScandal_AccusedOfLying;
        static const engine::TextTable DramaScandal_CaughtInALieOnCamera;
        static const engine::TextTable DramaScandal_FakedACharityDonation;
        static const engine::TextTable DramaScandal_OffensiveCommentResurfaces;
        static const engine::TextTable DramaScandal_PublicMeltdown;
        static const engine::TextTable DramaScandal_FeudWithAnotherCelebrity;
        static const engine::TextTable DramaScandal_ArrestedForMisconduct;
        static const engine::TextTable DramaScandal_ExposeByFormerFriend;
        static const engine::TextTable DramaScandal_CaughtPartyingTooHard;
        static const engine::TextTable DramaScandal_RelationshipHoaxExposed;
        static const engine::TextTable DramaScandal_InsultedAFan;
        static const engine::TextTable DramaScandal_FakeApologyBackfires;
        static const engine::TextTable DramaScandal_AccusedOfCulturalAppropriation;
    };

    // What the celebrity did when meeting the fans, one list for each kind of meeting in the order of the options.
    struct FameFanMeetUps {
        static const engine::TextTable FameFanMeetUpsTitles;
        static const engine::TextTable FameFanMeetUp_BookSigning;
        static const engine::TextTable FameFanMeetUp_MerchPopUp;
        static const engine::TextTable FameFanMeetUp_VIPPartyMeetAndGreet;
        static const engine::TextTable FameFanMeetUp_LiveQandASession;
        static const engine::TextTable FameFanMeetUp_FanConventionPanel;
        static const engine::TextTable FameFanMeetUp_VirtualFanChat;
        static const engine::TextTable FameFanMeetUp_CharityFanEvent;
        static const engine::TextTable FameFanMeetUp_FitnessMeetup;
        static const engine::TextTable FameFanMeetUp_SurprisePopUpAppearance;
        static const engine::TextTable FameFanMeetUp_PrivateFanDinner;
    };
};

// The holders keep their lists and nothing else. The activities reach a kind's list by its option's index, so each
// holder's kind lists stand beside it in the order of the options.
const std::vector<const engine::TextTable*>& FameWriteBookOffers();
const std::vector<const engine::TextTable*>& FameTalkShowOffers();
const std::vector<const engine::TextTable*>& FameCommercialOffers();
const std::vector<const engine::TextTable*>& FamePhotoShootOffers();
const std::vector<const engine::TextTable*>& FameBrandCollabsOffers();
const std::vector<const engine::TextTable*>& FameMerchOffers();
const std::vector<const engine::TextTable*>& FameAwardShowsOffers();
const std::vector<const engine::TextTable*>& FameRedCarpetEventsOffers();
const std::vector<const engine::TextTable*>& FameRealityShowOffers();
const std::vector<const engine::TextTable*>& FameCharityEventsOffers();
// The moves by option; the bot farm comes ninth, after the last move the options offer.
const std::vector<const engine::TextTable*>& FameGetCloutMoves();
// The outcomes of the nine interactions with a celebrity, by option; stealing a partner is not among the options.
const std::vector<const engine::TextTable*>& FameCelebsOutcomes();
// The fifteen scandals' gossip, by kind.
const std::vector<const engine::TextTable*>& FameScandalLists();
// The meetings with the fans, by option.
const std::vector<const engine::TextTable*>& FameFanMeetUpLists();

} // namespace TOVRENNA_FILES::Scripts
