#pragma once

#include "engine/core/text_table.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The texts of the player's videos and of what the player does to video creators.
struct InteractionSocialMediaDataTexts2 {
    // What a YouTube video was, one table for each kind of video in the order of the video options.
    struct PostVideoYouTube {
        static const std::vector<const engine::TextTable*>& Tables();
    };
    // What a short TikTok video was, one table for each kind of video in the order of the video options.
    struct PostVideoTikTok {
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

        struct Action {
            std::string_view name;
            const engine::TextTable* titles;
            const engine::TextTable* texts;
            const engine::TextTable* reactions;
        };
        // The twenty-two actions in the order of the options; Find gives null for a name that is none of them.
        static const std::vector<Action>& Actions();
        static const Action* Find(std::string_view name);
    };
};

} // namespace TOVRENNA_FILES::Scripts
