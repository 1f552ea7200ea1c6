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

        struct InteractionBuyFollowers {
            static const engine::TextTable BuyFollowersTitles;
        };
    };
};

} // namespace TOVRENNA_FILES::Scripts
