#pragma once

#include "engine/core/text_table.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The texts of the player's videos and of what the player does to video creators.
// The tables are made with the program's other statics, before the first screen, the tables of one file in their
// order there; no static of the game reads one while they are being made, so every read finds them whole and in order,
// as a holder filled on its first use would be.
struct InteractionSocialMediaDataTexts2 {
    // What a YouTube video was, one table for each kind of video in the order of the video options.
    struct PostVideoYouTube {
        static const engine::TextTable PostVideoTexts_24HourOvernight;
        static const engine::TextTable PostVideoTexts_ApologyVideo;
        static const engine::TextTable PostVideoTexts_ASMR;
        static const engine::TextTable PostVideoTexts_BeautyTutorial;
        static const engine::TextTable PostVideoTexts_Challenge;
        static const engine::TextTable PostVideoTexts_ComedySkit;
        static const engine::TextTable PostVideoTexts_ConspiracyTheory;
        static const engine::TextTable PostVideoTexts_Cooking;
        static const engine::TextTable PostVideoTexts_CursedContent;
        static const engine::TextTable PostVideoTexts_Dance;
        static const engine::TextTable PostVideoTexts_Debate;
        static const engine::TextTable PostVideoTexts_DeepDiveAnalysis;
        static const engine::TextTable PostVideoTexts_Documentary;
        static const engine::TextTable PostVideoTexts_Educational;
        static const engine::TextTable PostVideoTexts_ExposingSecrets;
        static const engine::TextTable PostVideoTexts_ExtremeChallenge;
        static const engine::TextTable PostVideoTexts_FakeDrama;
        static const engine::TextTable PostVideoTexts_FakeTutorial;
        static const engine::TextTable PostVideoTexts_FirstReaction;
        static const engine::TextTable PostVideoTexts_Fitness;
        static const engine::TextTable PostVideoTexts_Gaming;
        static const engine::TextTable PostVideoTexts_Haul;
        static const engine::TextTable PostVideoTexts_HowTo;
        static const engine::TextTable PostVideoTexts_LifeHacks;
        static const engine::TextTable PostVideoTexts_Livestream;
        static const engine::TextTable PostVideoTexts_Motivational;
        static const engine::TextTable PostVideoTexts_MusicVideo;
        static const engine::TextTable PostVideoTexts_MysteryBoxUnboxing;
        static const engine::TextTable PostVideoTexts_Political;
        static const engine::TextTable PostVideoTexts_Prank;
        static const engine::TextTable PostVideoTexts_ProductReview;
        static const engine::TextTable PostVideoTexts_Reaction;
        static const engine::TextTable PostVideoTexts_Speedrun;
        static const engine::TextTable PostVideoTexts_Storytime;
        static const engine::TextTable PostVideoTexts_TechReview;
        static const engine::TextTable PostVideoTexts_TinyMicInterview;
        static const engine::TextTable PostVideoTexts_Transformation;
        static const engine::TextTable PostVideoTexts_Unboxing;
        static const engine::TextTable PostVideoTexts_Vlog;

        static const std::vector<const engine::TextTable*>& Tables();
    };
    // What a short TikTok video was, one table for each kind of video, in the order of the video options, which is
    // the order of the kinds' names; Tables lists them in that order.
    struct PostVideoTikTok {
        static const engine::TextTable PostVideoTexts_ASMR;
        static const engine::TextTable PostVideoTexts_BeautyTutorial;
        static const engine::TextTable PostVideoTexts_Challenge;
        static const engine::TextTable PostVideoTexts_ComedySkit;
        static const engine::TextTable PostVideoTexts_ConspiracyTheoryMini;
        static const engine::TextTable PostVideoTexts_DailyRoutineParody;
        static const engine::TextTable PostVideoTexts_Dance;
        static const engine::TextTable PostVideoTexts_DanceChallenge;
        static const engine::TextTable PostVideoTexts_Educational;
        static const engine::TextTable PostVideoTexts_FakeLifeHack;
        static const engine::TextTable PostVideoTexts_Fitness;
        static const engine::TextTable PostVideoTexts_Gaming;
        static const engine::TextTable PostVideoTexts_GlitchInTheMatrix;
        static const engine::TextTable PostVideoTexts_Haul;
        static const engine::TextTable PostVideoTexts_HowTo;
        static const engine::TextTable PostVideoTexts_LifeHacks;
        static const engine::TextTable PostVideoTexts_LipSync;
        static const engine::TextTable PostVideoTexts_MemeCompilation;
        static const engine::TextTable PostVideoTexts_MemeTrendRemix;
        static const engine::TextTable PostVideoTexts_MicroPrank;
        static const engine::TextTable PostVideoTexts_MiniVlog;
        static const engine::TextTable PostVideoTexts_Motivational;
        static const engine::TextTable PostVideoTexts_MusicVideo;
        static const engine::TextTable PostVideoTexts_NPCActing;
        static const engine::TextTable PostVideoTexts_OutfitOfTheDayOOTD;
        static const engine::TextTable PostVideoTexts_OutrageBait;
        static const engine::TextTable PostVideoTexts_Political;
        static const engine::TextTable PostVideoTexts_Prank;
        static const engine::TextTable PostVideoTexts_ProductReview;
        static const engine::TextTable PostVideoTexts_PublicEmbarrassment;
        static const engine::TextTable PostVideoTexts_QuickCooking;
        static const engine::TextTable PostVideoTexts_Reaction;
        static const engine::TextTable PostVideoTexts_Storytime;
        static const engine::TextTable PostVideoTexts_Transformation;
        static const engine::TextTable PostVideoTexts_TrendParticipation;
        static const engine::TextTable PostVideoTexts_Unboxing;
        static const engine::TextTable PostVideoTexts_Vlog;

        static const std::vector<const engine::TextTable*>& Tables();
    };

    // What the player does to a video creator, and how the creator takes it: per action a title, a line and a
    // reaction. $_YOUTUBER is the creator, in titles too; most reactions open with "$_YOUTUBER had no reaction.".
    struct InteractionWithYouTuber {
        static const engine::TextTable Titles_InteractionWithYouTuber_AskToPlayTovrenna;
        static const engine::TextTable Texts_InteractionWithYouTuber_AskToPlayTovrenna;
        static const engine::TextTable Texts_InteractionWithYouTuber_AskToPlayTovrenna_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Callout;
        static const engine::TextTable Texts_InteractionWithYouTuber_Callout;
        static const engine::TextTable Texts_InteractionWithYouTuber_Callout_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_CollabRequest;
        static const engine::TextTable Texts_InteractionWithYouTuber_CollabRequest;
        static const engine::TextTable Texts_InteractionWithYouTuber_CollabRequest_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Comment;
        static const engine::TextTable Texts_InteractionWithYouTuber_Comment;
        static const engine::TextTable Texts_InteractionWithYouTuber_Comment_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Compliment;
        static const engine::TextTable Texts_InteractionWithYouTuber_Compliment;
        static const engine::TextTable Texts_InteractionWithYouTuber_Compliment_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_CringeQuote;
        static const engine::TextTable Texts_InteractionWithYouTuber_CringeQuote;
        static const engine::TextTable Texts_InteractionWithYouTuber_CringeQuote_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_CringeReply;
        static const engine::TextTable Texts_InteractionWithYouTuber_CringeReply;
        static const engine::TextTable Texts_InteractionWithYouTuber_CringeReply_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Defend;
        static const engine::TextTable Texts_InteractionWithYouTuber_Defend;
        static const engine::TextTable Texts_InteractionWithYouTuber_Defend_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Expose;
        static const engine::TextTable Texts_InteractionWithYouTuber_Expose;
        static const engine::TextTable Texts_InteractionWithYouTuber_Expose_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_FanPost;
        static const engine::TextTable Texts_InteractionWithYouTuber_FanPost;
        static const engine::TextTable Texts_InteractionWithYouTuber_FanPost_Reactions;
        // Adults only, as is Simp.
        static const engine::TextTable Titles_InteractionWithYouTuber_Flirt;
        static const engine::TextTable Texts_InteractionWithYouTuber_Flirt;
        static const engine::TextTable Texts_InteractionWithYouTuber_Flirt_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Like;
        static const engine::TextTable Texts_InteractionWithYouTuber_Like;
        static const engine::TextTable Texts_InteractionWithYouTuber_Like_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_MemeThem;
        static const engine::TextTable Texts_InteractionWithYouTuber_MemeThem;
        static const engine::TextTable Texts_InteractionWithYouTuber_MemeThem_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Reconcile;
        static const engine::TextTable Texts_InteractionWithYouTuber_Reconcile;
        static const engine::TextTable Texts_InteractionWithYouTuber_Reconcile_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Roast;
        static const engine::TextTable Texts_InteractionWithYouTuber_Roast;
        static const engine::TextTable Texts_InteractionWithYouTuber_Roast_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Shoutout;
        static const engine::TextTable Texts_InteractionWithYouTuber_Shoutout;
        static const engine::TextTable Texts_InteractionWithYouTuber_Shoutout_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Stalk;
        static const engine::TextTable Texts_InteractionWithYouTuber_Stalk;
        static const engine::TextTable Texts_InteractionWithYouTuber_Stalk_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_StartBeef;
        static const engine::TextTable Texts_InteractionWithYouTuber_StartBeef;
        static const engine::TextTable Texts_InteractionWithYouTuber_StartBeef_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Troll;
        static const engine::TextTable Texts_InteractionWithYouTuber_Troll;
        static const engine::TextTable Texts_InteractionWithYouTuber_Troll_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_FanArt;
        static const engine::TextTable Texts_InteractionWithYouTuber_FanArt;
        static const engine::TextTable Texts_InteractionWithYouTuber_FanArt_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_Simp;
        static const engine::TextTable Texts_InteractionWithYouTuber_Simp;
        static const engine::TextTable Texts_InteractionWithYouTuber_Simp_Reactions;
        static const engine::TextTable Titles_InteractionWithYouTuber_SupportStatement;
        static const engine::TextTable Texts_InteractionWithYouTuber_SupportStatement;
        static const engine::TextTable Texts_InteractionWithYouTuber_SupportStatement_Reactions;
    };
};

// One action towards a video creator: the name its option shows, with its three tables, which are read together. The
// holder keeps its tables and nothing else, so the list that finds them by name stands beside it.
struct VideoCreatorAction {
    std::string_view name;
    const engine::TextTable* titles;
    const engine::TextTable* texts;
    const engine::TextTable* reactions;
};
// The twenty-two actions in the order of the options; VideoCreatorActionNamed gives null for a name that is none of
// them.
const std::vector<VideoCreatorAction>& VideoCreatorActions();
const VideoCreatorAction* VideoCreatorActionNamed(std::string_view name);

} // namespace TOVRENNA_FILES::Scripts
