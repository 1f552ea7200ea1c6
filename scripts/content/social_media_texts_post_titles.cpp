/*
 * Holds the ready-made titles for social media posts, one constant table per platform. The tables
 * are static members of a nested class, so other code reads them by name and nothing in them
 * changes while the program runs. Each title is finished text without a $_ token, so it can be
 * shown as it stands. The tables differ in length, 21 titles in the first and 20 in each of the
 * rest, so a random pick has to use the size of the table at hand.
 */
#include "scripts/content/social_media_texts.h"

namespace TOVRENNA_FILES::Scripts {

using Texts = InteractionSocialMediaDataTexts::InteractionSocialMedia;

// No title borrows a real platform's own verb for posting: "Boom. Blurted." stands where such a verb would.
const engine::TextTable Texts::TwitterPostTitles = {
    "Hot Take Dropped",
    "Boom. Blurted.",
    "Thought of the Hour",
    "Thread Incoming",
    "Fingers Faster Than Brain",
    "Just Had to Say It",
    "Ratio Me, I Dare You",
    "Quick Question?",
    "Poll Is Live",
    "Sent Into the Void",
    "Unpopular Opinion",
    "No Context Needed",
    "Posted and Logged Off",
    "Character Limit Reached",
    "Respectfully, No.",
    "Typed It, Meant It",
    "Certified Hot Take™",
    "Trending in My Head",
    "Drafts Emptied",
    "Say Less. Posted More.",
    "Notifications Are Melting",
};

// Four titles to a line is layout only. The sparkle in the last title takes three bytes in UTF-8,
// so its byte count is higher than its visible length.
const engine::TextTable Texts::InstagramPostTitles = {
    "Fresh Drop on the Grid", "Golden Hour Strikes Again", "Filter: Just Vibes",    "Swipe for More",
    "Carousel Season",        "Posed to Perfection",       "Aesthetic Unlocked",    "New Post Alert",
    "Caption Took Longer",    "The Grid Is Balanced",      "Soft Launch Energy",    "Lighting Did Its Job",
    "Photo Dump Time",        "Double Tap Worthy",         "Main Character Moment", "Candid (Took 40 Tries)",
    "Feed Refresh",           "Tagged and Posted",         "Serving Looks Today",   "Pinned to the Profile ✨",
};

// The ellipsis in "Just Wanted to Say…" is one character, not three dots, so a search for "..."
// does not find it.
const engine::TextTable Texts::FacebookPostTitles = {
    "Life Update",
    "Sharing Some News",
    "Long Post, Bear With Me",
    "Memories From Years Ago",
    "Big Family Energy",
    "Feeling Grateful",
    "A Little Overshare",
    "Check In Complete",
    "Status Updated",
    "Throwback Thursday, Kind Of",
    "For the Cousins Who Asked",
    "Proud Moment",
    "Just Wanted to Say…",
    "Reunion Photos Are Up",
    "Words From the Heart",
    "The Group Chat Can Wait",
    "Milestone Reached",
    "Everyone Commented",
    "Posted From the Kitchen",
    "Shared With Friends Only",
};

// Some titles end in their own "!" or "?", so a caller that adds end punctuation would double it.
const engine::TextTable Texts::TikTokPostTitles = {
    "Clip Went Up",
    "For the Algorithm",
    "Loop It Again",
    "Trend Caught",
    "Fifteen Seconds of Fame",
    "Sound On!",
    "Duet Me If You Dare",
    "Filmed in One Take",
    "Scroll Stopper",
    "Stitch This",
    "Transition Nailed",
    "The Feed Decides",
    "Caught the Wave",
    "Vertical and Proud",
    "Posted at Peak Hour",
    "Chaos in Portrait Mode",
    "Blink and You Miss It",
    "Audio Is Trending",
    "Watch Till the End",
    "New Upload. Who Dis?",
};

// Commas inside a title, as in "Cut, Cut, Upload", are part of the text. Joining the table into a
// comma-separated string would lose the borders between titles.
const engine::TextTable Texts::YouTubePostTitles = {
    "New Video Is Live",     "Fresh Upload",          "Edited Until Sunrise",    "Thumbnail Face Activated",
    "Like and Subscribe",    "Read the Comments",     "Premiere Countdown Over", "Longest Render Ever",
    "Chapter Markers Added", "Smash That Button",     "Back With Another One",   "Upload Complete",
    "Worth the Wait?",       "Subscribers, Assemble", "Cut, Cut, Upload",        "Finally Finished Editing",
    "A Video Happened",      "Drop a Comment Below",  "Hit the Bell (Please)",   "Out Now on the Channel",
};

// Titles speak of the start, the middle and the end of a stream alike, so a title says nothing
// reliable about whether one is running.
const engine::TextTable Texts::TwitchPostTitles = {
    "Going Live Now",
    "Stream Is Up",
    "Chat, We Are Back",
    "Lag Is My Nemesis",
    "Rage Quit Incoming",
    "Emotes Only Mode",
    "One More Round",
    "Starting Soon…",
    "Raid Incoming!",
    "Stream Snipers Beware",
    "Mic Check, Chat Check",
    "Ten-Hour Stream",
    "The Chat Has Spoken",
    "Frame Drops and Heart Drops",
    "Back After a Break",
    "Controller Survived. Barely.",
    "Live and Losing",
    "Chaos Stream Tonight",
    "Clip It!",
    "Ending the Stream on a Win",
};

// The wording hints at exclusive content and describes none. The love letter emoji needs four
// bytes in UTF-8 and a surrogate pair in UTF-16, so cutting this title by code units can split it.
const engine::TextTable Texts::OnlyFansPostTitles = {
    "Exclusive Drop Tonight", "For My Loyal Subscribers",   "Behind the Velvet Rope",     "Members Only Mood",
    "A Little Daring",        "Subscribers Get First Look", "Private Set Unlocked",       "Just for You ✨",
    "Late Night Exclusive",   "VIP Content Is Up",          "Wink. Subscribe.",           "Not for the Timeline",
    "Special Delivery 💌",     "The Bold Edition",           "Inner Circle Update",        "Premium Mood Tonight",
    "A Tease for the Loyal",  "Unlocked for Supporters",    "Some Things Stay Exclusive", "Curtain Slightly Open",
};

} // namespace TOVRENNA_FILES::Scripts
