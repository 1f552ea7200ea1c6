/*
 * Supplies the titles and result texts for studying or working harder. Each placeholder holds two
 * forms, the "you" form first and the "I" form second, and a capital in it marks the start of a
 * sentence. The titles carry no placeholders and are fewer than the texts, so a title and a text
 * do not pair up by position.
 */
#include "scripts/occupation/texts/occupation_interaction_texts.h"

namespace TOVRENNA_FILES::Scripts {

// The texts of work read as plain English in either voice, "how hard $_you_I’ve been working" included: so "$_are_am
// gaining knowledge" and "$_your_my mind swell", where a fixed "are" or "your" would be wrong in the story, and the
// slips "worked so had" and "Everyone in the company are" put right.

const engine::TextTable OccupationInteractionTexts::StudyMoreTitles = {
    "Study More", "Feeling Smarter", "Brain Swelling Knowledge", "Big Brain!", "Study Hard", "Learning Things",
};

const engine::TextTable OccupationInteractionTexts::StudyMoreTexts = {
    "$_You_I have studied more. $_You_I $_are_am gaining knowledge.",
    "$_You_I feel $_your_my mind swell from the knowledge $_you_I just gained.",
    "Studying never felt so good!",
    "$_You_I have studied up a storm and $_are_am ready for any exam.",
    "$_Your_My knowledge of $_your_my subjects increases and $_you_I $_are_am pleased with $_yourself_myself.",
    "$_You_I feel confident in $_your_my knowledge after studying so hard.",
    "All exams shall fall before $_your_my new-found knowledge!",
    "After a strong study session, $_you_I feel better and smarter.",
    "$_You_I have the biggest brain ever after studying for that long!",
    "$_Your_My brain throbs with knowledge of all sorts! Including weird things.",
    "$_Your_My study session has left $_you_me smarter and wiser.",
};

// These seven titles mention nothing that rules out a boss except "Pay Rise Incoming", which fits
// the employee texts, where a raise is expected.
const engine::TextTable OccupationInteractionTexts::WorkMoreTitles = {
    "Work More",          "Working Hard",    "Working Hard or Hardly Working", "Getting It Done!", "Pay Rise Incoming",
    "The Hardest Worker", "Doing Your Best",
};

const engine::TextTable OccupationInteractionTexts::WorkMoreTexts = {
    "$_You_I have worked more. $_You_I $_are_am gaining professionalism.",
    "By working hard, $_you_I completed $_your_my tasks early!",
    "$_Your_My boss is very impressed with how hard $_you_I’ve been working.",
    "$_You_I will get a raise any day now at the rate $_you_I $_are_am working.",
    "Work has been tough, but $_you_I feel good for putting the effort in.",
    "$_You_I hate working, but working hard is worth the money.",
    "$_You_I feel fulfilled with all $_your_my efforts at work.",
    "$_You_I feel happiness as $_you_I work hard and play harder.",
    "$_You_I $_are_am ecstatic with $_your_my work achievements.",
    "$_You_I just know that by working hard, $_you_I will get the recognition $_you_I crave.",
    "Having worked so hard, $_you_I feel $_your_my muscles and $_your_my mind grow.",
};

// Repeats nine of the eleven employee texts word for word, so a change to one of those belongs in
// both tables. The impressed boss becomes everyone in the company, and the line about getting a
// raise is dropped, leaving ten. Positions therefore differ after the third text: "Work has been
// tough" is fourth here and fifth above, so an index from one table does not fit the other.
const engine::TextTable OccupationInteractionTexts::WorkMoreBossTexts = {
    "$_You_I have worked more. $_You_I $_are_am gaining professionalism.",
    "By working hard, $_you_I completed $_your_my tasks early!",
    "Everyone in the company is very impressed with how hard $_you_I’ve been working.",
    "Work has been tough, but $_you_I feel good for putting the effort in.",
    "$_You_I hate working, but working hard is worth the money.",
    "$_You_I feel fulfilled with all $_your_my efforts at work.",
    "$_You_I feel happiness as $_you_I work hard and play harder.",
    "$_You_I $_are_am ecstatic with $_your_my work achievements.",
    "$_You_I just know that by working hard, $_you_I will get the recognition $_you_I crave.",
    "Having worked so hard, $_you_I feel $_your_my muscles and $_your_my mind grow.",
};

} // namespace TOVRENNA_FILES::Scripts
