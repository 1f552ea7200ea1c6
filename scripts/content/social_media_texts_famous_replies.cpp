/*
 * Holds what comes back from a famous person, silence or an answer, and the list that ties each
 * action's option name to its title and text tables. A caller passes an option's name to Find,
 * which walks the list from Actions and hands back one row, whose two pointers lead to tables
 * declared in the same struct. The two reply tables are not part of any row, so they serve
 * whichever action was chosen. The list is built on the first call and stays unchanged for the
 * rest of the run.
 */
#include "scripts/content/social_media_texts.h"

namespace TOVRENNA_FILES::Scripts {

using Famous = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionFamous;

// These lines name nobody and hold no placeholders, which lets the same table serve a celebrity
// and a video creator alike. A line added here has to read well for either.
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

// The star's answer; a few are warm.
const engine::TextTable Famous::SocialMediaCelebrityReplies = {
    "$_NAME replied 'hard pass.'",
    "$_NAME replied 'who is this?'",
    "$_NAME said 'thanks, I guess.'",
    "$_NAME commented 'appreciate you!'",
    "$_NAME replied 'lol, absolutely not.'",
    "$_NAME actually followed $_you_me back after.",
    "$_NAME left a single heart on it and moved on.",
    "$_NAME replied 'I don't know you, but okay.'",
    "$_NAME said 'my team will look into it.'",
    "$_NAME reposted it with 'this made my day.'",
    "$_NAME replied 'please stop tagging me.'",
    "$_NAME commented 'interesting choice of words.'",
    "$_NAME replied with a laughing emoji and nothing else.",
    "$_NAME said 'noted, and respectfully, no.'",
    "$_NAME replied 'I'll think about it.' and never did.",
    "$_NAME sent a thumbs-up, which meant nothing.",
    "$_NAME replied 'we'll see, I suppose.'",
    "$_NAME commented 'you're sweet, thank you!'",
    "$_NAME pinned $_your_my comment to the top.",
    "$_NAME replied 'not today, friend.'",
    "$_NAME said 'okay, that's enough internet for me.'",
    "$_NAME replied 'this is why I log off.'",
    "$_NAME wrote 'sure, why not' and vanished.",
    "$_NAME replied 'I've been told worse.'",
    "$_NAME commented 'bold move. respect.'",
    "$_NAME replied 'my publicist says no comment.'",
    "$_NAME shared $_your_my post in their story.",
    "$_NAME said 'haha, sure, whatever you say.'",
    "$_NAME replied 'did my mum put you up to this?'",
    "$_NAME commented 'the internet is a strange place.'",
    "$_NAME replied 'I see you. Now please stop.'",
    "$_NAME said 'love the energy, not the timing.'",
    "$_NAME replied 'thank you, truly.'",
    "$_NAME replied 'interesting. anyway.'",
    "$_NAME wrote 'hi!' and nothing more.",
    "$_NAME replied 'you need a hobby, friend.'",
    "$_NAME commented 'okay, this made me laugh.'",
    "$_NAME said 'I'm going to pretend I didn't see this.'",
    "$_NAME replied 'my lawyer is typing…'",
    "$_NAME blocked $_you_me without a word.",
    "$_NAME replied 'cute, but no.'",
    "$_NAME commented 'saw this, still processing.'",
    "$_NAME said 'I appreciate the support, really.'",
    "$_NAME replied 'whatever this is, I'm out.'",
    "$_NAME replied 'ask my manager.'",
    "$_NAME commented 'the algorithm brought me here.'",
    "$_NAME said 'one day, maybe.'",
    "$_NAME replied 'I'm framing this, thank you.'",
    "$_NAME replied 'sending good vibes back.'",
};

// Returns a reference to the one shared list, so callers copy nothing and may keep pointers to its
// rows.
const std::vector<Famous::Action>& Famous::Actions()
{
    // Built once, on the first call. The rows store only the addresses of the tables, so building
    // the list reads none of them. Each row is name, titles, texts: both pointers have the same
    // type, so swapping them would still compile and show a text where the title belongs. The rows
    // follow the options' order, which is alphabetical by name, so a new action goes in its place
    // and not at the end.
    static const std::vector<Action> actions = {
        {"Callout", &FamousPersonTitles_Callout, &PostThemeTexts_InteractionFamousPerson_Callout},
        {"Collab Request", &FamousPersonTitles_CollabRequest, &PostThemeTexts_InteractionFamousPerson_CollabRequest},
        {"Comment", &FamousPersonTitles_Comment, &PostThemeTexts_InteractionFamousPerson_Comment},
        {"Compliment", &FamousPersonTitles_Compliment, &PostThemeTexts_InteractionFamousPerson_Compliment},
        {"Cringe Quote", &FamousPersonTitles_CringeQuote, &PostThemeTexts_InteractionFamousPerson_CringeQuote},
        {"Cringe Reply", &FamousPersonTitles_CringeReply, &PostThemeTexts_InteractionFamousPerson_CringeReply},
        {"Defend", &FamousPersonTitles_Defend, &PostThemeTexts_InteractionFamousPerson_Defend},
        {"Expose", &FamousPersonTitles_Expose, &PostThemeTexts_InteractionFamousPerson_Expose},
        {"Fan Post", &FamousPersonTitles_FanPost, &PostThemeTexts_InteractionFamousPerson_FanPost},
        {"Flirt", &FamousPersonTitles_Flirt, &PostThemeTexts_InteractionFamousPerson_Flirt},
        {"Like", &FamousPersonTitles_Like, &PostThemeTexts_InteractionFamousPerson_Like},
        {"Meme Them", &FamousPersonTitles_MemeThem, &PostThemeTexts_InteractionFamousPerson_MemeThem},
        {"Post", &FamousPersonTitles_Post, &PostThemeTexts_InteractionFamousPerson_Post},
        {"Reconcile", &FamousPersonTitles_Reconcile, &PostThemeTexts_InteractionFamousPerson_Reconcile},
        {"Repost", &FamousPersonTitles_Repost, &PostThemeTexts_InteractionFamousPerson_Repost},
        {"Roast", &FamousPersonTitles_Roast, &PostThemeTexts_InteractionFamousPerson_Roast},
        {"Shoutout", &FamousPersonTitles_Shoutout, &PostThemeTexts_InteractionFamousPerson_Shoutout},
        {"Stalk", &FamousPersonTitles_Stalk, &PostThemeTexts_InteractionFamousPerson_Stalk},
        {"Start Beef", &FamousPersonTitles_StartBeef, &PostThemeTexts_InteractionFamousPerson_StartBeef},
        {"Troll", &FamousPersonTitles_Troll, &PostThemeTexts_InteractionFamousPerson_Troll},
    };
    return actions;
}

// The match is exact, including case and spaces: "Start Beef" finds its row, while "StartBeef" and
// "start beef" do not. The result points into the shared list, so the caller must not delete it.
const Famous::Action* Famous::Find(std::string_view name)
{
    // The loop variable has to be a reference, since the address of a copy would dangle once the
    // function returns. For "Roast" the loop passes fifteen rows and returns the sixteenth. Were a
    // name listed twice, the earlier row would win.
    for (const Action& action : Actions())
        if (action.name == name)
            return &action;
    // An empty name also ends here, as no row has one. Callers need to check for null before using
    // titles or texts.
    return nullptr;
}

} // namespace TOVRENNA_FILES::Scripts
