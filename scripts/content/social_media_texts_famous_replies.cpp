#include "scripts/content/social_media_texts.h"

namespace TOVRENNA_FILES::Scripts {

using Famous = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionFamous;

const engine::TextTable Famous::SocialMediaCelebrityNoResponseShort = {
    "Left on read.",       "No reply.",
    "Crickets.",           "Total silence.",
    "Seen, not answered.", "Ghosted.",
    "Nothing came back.",  "Not even a like.",
    "Radio silence.",      "Ignored.",
    "Muted, probably.",    "Still waiting.",
    "Zero response.",      "Inbox stayed quiet.",
    "Not a word.",         "Lost in the replies.",
    "Unanswered.",         "No notification.",
    "Scrolled past.",      "Tumbleweeds.",
};

} // namespace TOVRENNA_FILES::Scripts
