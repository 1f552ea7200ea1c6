/*
 * Holds the stock customer reviews for a product, in five tables of ten, one for each star rating.
 * The texts are plain, with no placeholders, and the tone climbs from angry to delighted as the
 * stars rise.
 */
#include "scripts/occupation/texts/business_product_reviews_data.h"

namespace TOVRENNA_FILES::Scripts {

// Every entry needs its comma: C++ joins neighbouring string literals, so a missing one would
// silently merge two reviews and leave nine.
const engine::TextTable BusinessProductReviewsData::Review_Star_1_MockData = {
    "Bad product!",
    "Not recommend!",
    "Nothing to be of interest for me",
    "not good at all!",
    "I want my money back",
    "Too many bugs!!!!",
    "Not many things to do... i wish they could do better",
    "Why so many bugs",
    "Hate this product!",
    "Will never use again",
};

// "2 star for you" names its own rating, as do lines in the three-star and five-star tables, so
// such a text cannot move to another table unedited.
const engine::TextTable BusinessProductReviewsData::Review_Star_2_MockData = {
    "Could do better",
    "Too many bugs and not many features",
    "It sucks",
    "Please make more features",
    "Fix those bugs!",
    "Other products are better than yours",
    "Improve your quality",
    "Not good not good",
    "It's trash",
    "2 star for you",
};

const engine::TextTable BusinessProductReviewsData::Review_Star_3_MockData = {
    "Good product but could be better",
    "Please make more good features",
    "Meh.. could be better",
    "Has potential",
    "Keep up the good work",
    "Well it could be much better",
    "3 star not more",
    "It improves",
    "Please make it good",
    "Something is still not right",
};

// Several reviews share a row here, but each literal is still its own entry.
const engine::TextTable BusinessProductReviewsData::Review_Star_4_MockData = {
    "Good product!",         "I like it! recommend",   "wow its really interesting", "I start to like it more",
    "It has big potential",  "Please please do more",  "More features please",       "wow getting there",
    "So many good features", "Good product for sure!",
};

const engine::TextTable BusinessProductReviewsData::Review_Star_5_MockData = {
    "I love it!!",        "I LOVE this product!",
    "You made me happy",  "5 star for great quality",
    "Amazing product!!!", "I will recommend this to anyone",
    "WOW! just wow",      "Super quality!",
    "Good job!",          "Thank you for this product!",
};

} // namespace TOVRENNA_FILES::Scripts
