#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// The texts of the player's videos. Voice placeholders only, which the converter fills.
struct InteractionSocialMediaDataTexts2 {
    // What a YouTube video was, one table for each kind of video in the order of the video options.
    struct PostVideoYouTube {
        static const std::vector<const engine::TextTable*>& Tables();
    };
    // What a short TikTok video was, one table for each kind of video in the order of the video options.
    struct PostVideoTikTok {
        static const std::vector<const engine::TextTable*>& Tables();
    };
};

} // namespace TOVRENNA_FILES::Scripts
