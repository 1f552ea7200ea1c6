/*
 * Defines the headlines for bought followers, a constant table filled during static initialisation
 * and read through the declaring struct.
 */
#include "scripts/content/social_media_texts.h"

namespace TOVRENNA_FILES::Scripts {

// The twenty titles carry no placeholders, because a title is shown as it stands and a $_ token
// would reach the screen unreplaced.
const engine::TextTable
    InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionBuyFollowers::BuyFollowersTitles = {
        "Bought Instant Clout",     "Engagement? Optional.",      "Popularity, Shipped Overnight",
        "Your Fans Came in a Box",  "A Crowd for Hire",           "You Bought a Following",
        "Fresh Batch of Followers", "You Paid for Applause",      "Clout on Clearance",
        "Totally Real Fans",        "Your New Best Strangers",    "Followers by the Kilo",
        "The Bots Have Arrived",    "Influence, Sort Of",         "Instant Audience (Just Add Cash)",
        "Your Count, Now Larger",   "Nobody Will Notice. Right?", "Vanity Upgrade Complete",
        "Your Popularity, Prepaid", "Silent Supporters Acquired",
};

} // namespace TOVRENNA_FILES::Scripts
