#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// The words of the celebrity's activities. Voice placeholders ($_You_I, $_your_my...) turn into "you" in a popup
// and "I" in the story log; a title is shown as it stands.
struct InteractionFameDataTextsPart2 {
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

        // The lists of the moves, by option.
        static const std::vector<const engine::TextTable*>& Moves();
    };

    // What the celebrity did when meeting the fans, one list for each kind of meeting in the order of the options.
    struct FameFanMeetUps {
        static const engine::TextTable FameFanMeetUpsTitles;
        static const std::vector<const engine::TextTable*>& Meetings();
    };
};

} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {

struct InteractionFameDataTextsPart1 {
    struct InteractionFame {
        // The title of every refusal of an activity that can refuse.
        static const engine::TextTable DeclinedTitles;

        // A firm wants the celebrity for its commercial. An offer begins with $_company and names the player once.
        struct FameCommercial {
            static const engine::TextTable CommercialDeclinedTexts;
            static const engine::TextTable FameCommercialTitles;
            // One list for each industry, in the order of the options.
            static const std::vector<const engine::TextTable*>& Offers();
        };
    };
};

} // namespace TOVRENNA_FILES::Scripts
