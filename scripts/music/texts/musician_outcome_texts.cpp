// What the musician's actions come to: the label's answer to a royalty request, a practice, an audition, a music
// video, a concert or festival set, and the invitations of famous musicians.
#include "scripts/music/texts/musician_data_texts.h"

namespace TOVRENNA_FILES::Scripts {

// Twenty headlines for a raise that the label has granted. None holds a placeholder, so each can
// be shown as it stands. Their order does not follow that of the texts below: the eighth,
// "Percentage Up", stands level with a line about a past hit, so a new title should suit every
// text in the list.
const engine::TextTable InteractionDataTexts::InteractionMusicianRenegotiateContract::TitlesSuccess = {
    "Royalties Raised", "Better Deal Signed", "Bigger Slice!",       "The Label Blinked",  "Worth Every Note",
    "Pay Rise Secured", "Hard Bargain Won",   "Percentage Up",       "Fair Share at Last", "Terms Sweetened",
    "Deal of the Year", "Negotiator Supreme", "Points on the Board", "Contract Upgraded",  "They Said Yes!",
    "A Richer Chorus",  "Cash in the Riff",   "Royalty Victory",     "Leverage Pays Off",  "Who Runs This Label?",
};

// Each line holds a perspective placeholder, but $_RECORD_LABEL is absent from the sixteenth,
// nineteenth and twentieth, so whatever fills it must accept a line without it. The capital form
// $_You_I opens a sentence and $_you_I stands inside one. No line gives the new rate as a figure,
// so the same words stay true for a small raise and a large one. The list is const, so the
// placeholders have to be filled in a copy.
const engine::TextTable InteractionDataTexts::InteractionMusicianRenegotiateContract::TextsSuccess = {
    "$_You_I secured more money from $_RECORD_LABEL, proving that persistence pays.",
    "After three hours of hard talks, $_RECORD_LABEL finally raised $_your_my royalty share.",
    "$_RECORD_LABEL looked at $_your_my streaming numbers and stopped arguing.",
    "$_You_I walked into the boardroom with a spreadsheet, and $_RECORD_LABEL walked out with a smaller cut.",
    "The executives at $_RECORD_LABEL grumbled, but $_you_I walked out with the better terms signed.",
    "$_You_I barely let $_your_my lawyer speak; $_RECORD_LABEL knew what $_you_I bring to the table.",
    "A single phone call was enough: $_RECORD_LABEL agreed that $_you_I deserved a fairer share.",
    "$_You_I reminded $_RECORD_LABEL how much $_your_my last hit earned them, and the offer improved at once.",
    "$_RECORD_LABEL tried to stall, but $_you_I held firm until they raised the rate.",
    "The new clause in $_your_my contract with $_RECORD_LABEL puts a little more in $_your_my pocket.",
    "$_You_I hinted that other labels were calling, and $_RECORD_LABEL suddenly found extra money.",
    "Over a long lunch, $_RECORD_LABEL conceded that $_your_my royalty was overdue for a raise.",
    "$_You_I brought cupcakes and a calculator, and $_RECORD_LABEL caved before dessert.",
    "$_RECORD_LABEL finally admitted that $_your_my fans keep the lights on in their offices.",
    "The head of $_RECORD_LABEL shook $_your_my hand and agreed to a bigger slice of every sale.",
    "$_You_I refused to leave the meeting room until the numbers looked right, and they did.",
    "$_RECORD_LABEL worked out that meeting $_your_my price was cheaper than losing $_your_my next record to a rival.",
    "Calm, polite and utterly stubborn, $_you_I talked $_RECORD_LABEL into better terms.",
    "$_You_I played the executives a demo of the next single, and the raise followed the chorus.",
    "Every percentage point was a fight, but $_you_I won the round.",
};

// A refusal leaves the contract as it was, and no title here speaks of a cut or of an ended
// career. Each title needs its comma: the language joins neighbouring string literals, so a comma
// lost after "Label Says No" would give one title, "Label Says NoRequest Denied", and a list of
// nineteen, without any compile error. The same holds for every list below.
const engine::TextTable InteractionDataTexts::InteractionMusicianRenegotiateContract::TitlesFail = {
    "Label Says No",  "Request Denied",    "Not This Time",      "A Wall of No",      "Same Old Rate",
    "Door Closed",    "No Budge",          "Tough Crowd",        "Talks Collapsed",   "Nice Try",
    "Deal Unchanged", "The Label Laughed", "Back to the Studio", "Wallet Stays Shut", "Maybe Next Year",
    "Cold Shoulder",  "Offer Rejected",    "Flat Refusal",       "Bargain Busted",    "Numbers Don’t Lie",
};

// The last four lines do without $_RECORD_LABEL, and the eighteenth has no placeholder at all, so
// it reads the same from every perspective. Several others name the label but not the player. The
// line in which the label holds the door open does not say that the contract ended, and a new line
// should keep to that, since the end of a contract has a popup of its own.
const engine::TextTable InteractionDataTexts::InteractionMusicianRenegotiateContract::TextsFail = {
    "$_RECORD_LABEL refused to budge and left $_you_me on the old rate.",
    "$_RECORD_LABEL reminded $_you_me that the contract was signed for a reason.",
    "The executives at $_RECORD_LABEL nodded politely and then changed nothing.",
    "$_You_I argued for an hour, but $_RECORD_LABEL pointed at the sales charts and said no.",
    "$_RECORD_LABEL claimed the budget was already spent on someone else’s music video.",
    "The accountants at $_RECORD_LABEL filed $_your_my demands under 'later'.",
    "The meeting with $_RECORD_LABEL ended before the coffee had even cooled.",
    "$_You_I pushed too hard, and $_RECORD_LABEL pushed back harder.",
    "$_RECORD_LABEL offered a branded hoodie instead of a raise.",
    "$_You_I hinted at leaving, and $_RECORD_LABEL simply held the door open.",
    "$_RECORD_LABEL wants to see another hit from $_you_me before they talk money again.",
    "The lawyers at $_RECORD_LABEL read $_your_my request aloud and laughed.",
    "$_RECORD_LABEL said the market is tough this year and $_your_my rate stays where it is.",
    "It went wrong when $_your_my manager admitted the figures were still at home, and $_RECORD_LABEL noticed.",
    "$_RECORD_LABEL promised to think about it, which everyone knows means no.",
    "$_RECORD_LABEL answered with a short email and a long silence.",
    "$_You_I left the boardroom with nothing but a free pen.",
    "The label’s chief executive was on holiday, and nobody else could say yes.",
    "$_You_I rehearsed the speech all week, but it fell flat in the room.",
    "They listened, smiled, and gave $_you_me exactly the same terms.",
};

// Titles and texts of a practice stand in step, entry for entry: the first, "Late Night Chords",
// belongs to the chord progressions played past midnight, and the tenth, "Metronome Duel", to the
// metronome that won ten rounds. A title added, removed or moved here needs the same change at the
// same place in Texts, or every pair after it slips by one. Both lists hold twenty entries.
const engine::TextTable InteractionDataTexts::InteractionMusicianPracticeSession::Titles = {
    "Late Night Chords",  "Scale Marathon",    "Lyric Rewrite",    "Rhythm Drill",     "Vocal Warm-Up",
    "Free Improvisation", "Group Jam",         "Unplugged Hour",   "Ear Training",     "Metronome Duel",
    "Sight Reading",      "Breath Control",    "Finger Exercises", "Song Dissection",  "Tempo Challenge",
    "Harmony Practice",   "Stage Run-Through", "Recording Review", "Cover Song Study", "Songwriting Sprint",
};

// There is no list for a failed practice, so each line ends in something gained, even the one that
// leaves the player sore. Perspective placeholders are the only ones used, and every line has at
// least one. The eighth needs two forms of the same word: $_you_me as the object of "showed" and
// $_you_I as the subject of "smoothed". Swapping them would break the grammar.
const engine::TextTable InteractionDataTexts::InteractionMusicianPracticeSession::Texts = {
    "$_You_I worked through chord progressions until well past midnight, and they finally flowed.",
    "$_You_I ran every scale up and down until $_your_my fingers knew the way without looking.",
    "$_You_I rewrote a tricky verse three times until the lyrics finally clicked.",
    "$_You_I drilled one stubborn rhythm over and over, and now it swings.",
    "A long vocal warm-up left $_your_my voice clear, warm and ready for anything.",
    "$_You_I improvised for an hour and stumbled on a melody worth keeping.",
    "A loose jam with friends in a garage taught $_you_me more than a week alone.",
    "Playing unplugged showed $_you_me every rough edge, and $_you_I smoothed them out.",
    "$_You_I named intervals by ear until the notes started to sound like words.",
    "The metronome won the first ten rounds, but $_you_I won the last one.",
    "$_You_I read through a stack of unfamiliar sheet music without stopping once.",
    "Slow breathing exercises gave $_you_me the stamina to hold the longest note in the set.",
    "Endless finger drills left $_you_me sore but noticeably faster.",
    "$_You_I pulled apart a favourite song bar by bar and learned how it was built.",
    "$_You_I pushed the tempo up a notch every ten minutes and kept up all the way.",
    "$_You_I sang harmony lines over old recordings until they sat perfectly.",
    "$_You_I played the whole show from start to finish as if the crowd were already there.",
    "Listening back to yesterday’s takes showed $_you_me exactly what to fix.",
    "$_You_I learned a classic cover note for note and then made it $_your_my own.",
    "In one frantic hour $_you_I wrote a whole new song, hook and all.",
};

// These titles praise the audition but stop short of a contract: "Signed on the Spot?" keeps its
// question mark, because an offer is shown by a popup of its own and the player may still decline
// it. A title that states a signature as a fact could contradict that choice. Like the other
// titles here, they hold no placeholder.
const engine::TextTable InteractionDataTexts::InteractionMusicianAudition::TitlesSuccess = {
    "Star Material",    "Nailed It!",         "The Panel Loved It",    "A Voice Like That", "Signed on the Spot?",
    "Room Fell Silent", "Born for the Stage", "Hook, Line and Sinker", "Standing Ovation",  "Pure Charisma",
    "One to Watch",     "Golden Audition",    "They Want More",        "Original Sound",    "A Showstopper",
    "Label Buzzing",    "Instant Chemistry",  "Flawless Take",         "The Real Deal",     "Future Headliner",
};

// The label is called only "the label" here: no line holds $_RECORD_LABEL, so a text can be shown
// without the name of a label at hand. Perspective is all there is to fill, and the eighth, ninth,
// fifteenth and twentieth lines lack even that. The scout who hints that a contract is "being
// drafted" leaves the outcome open, in keeping with the titles. Words such as "his" refer to
// people on the panel and not to the player, whose gender no line gives away.
const engine::TextTable InteractionDataTexts::InteractionMusicianAudition::TextsSuccess = {
    "The audition was flawless, leaving no doubt about $_your_my talent.",
    "The panel whispered to one another the moment $_you_I hit the first chorus.",
    "The label’s scouts put down their phones the moment they heard $_your_my original sound.",
    "After hearing how confident $_your_my delivery was, the producer asked for a second song.",
    "$_You_I owned the little stage as if it were a sold-out arena.",
    "The representatives could not stop smiling as $_your_my charisma filled the room.",
    "The hook of $_your_my song stuck in everyone’s head before $_you_I even finished.",
    "One of the scouts winked and hinted that a contract was already being drafted.",
    "When the last note faded, the panel applauded, which they almost never do.",
    "$_You_I stayed calm, sang true and looked every judge in the eye.",
    "The label’s representatives asked where $_you_I had been hiding all this time.",
    "The head of A&R took notes, because $_your_my lyrics were that fresh.",
    "The room went quiet, then loud, after $_your_my final high note.",
    "$_You_I turned a nervous start into a thunderous finish.",
    "The producer tapped his foot through the whole song, a very good sign.",
    "With $_your_my stage presence in the room, the panel forgot they had ten more auditions.",
    "A judge hummed $_your_my melody on the way out of the room.",
    "$_You_I played with such feeling that one scout quietly wiped an eye.",
    "The label saw a star in $_you_me and said so out loud.",
    "Every note landed, and the representatives traded excited glances.",
};

// Some of these titles name a particular mishap, yet they do not stand in step with the texts:
// "Forgotten Lyrics" is the thirteenth title, while the forgotten verse is the third text. Reading
// both lists at one index would not bring the two together, as it does for a practice session.
const engine::TextTable InteractionDataTexts::InteractionMusicianAudition::TitlesFail = {
    "Stage Freeze",     "Not Quite There",    "Tough Panel",      "Wrong Note",      "Better Luck Next Time",
    "Nerves Took Over", "Cold Reception",     "Flat Delivery",    "Awkward Silence", "Thanks, but No",
    "Lost the Room",    "Missed Cue",         "Forgotten Lyrics", "Generic Sound",   "Only Crickets",
    "Off Key",          "The Frowning Panel", "Back to Practice", "A Rough Day",     "Sent Home",
};

// Each line gives one reason for the failure, and the reasons range from the player's nerves to a
// label that wanted another sound, so none of them proves a lack of skill. As with the successes,
// perspective is the only thing to fill; the sixth and twentieth lines have no placeholder. No
// line says that the player may not try again, which a new one should not claim either.
const engine::TextTable InteractionDataTexts::InteractionMusicianAudition::TextsFail = {
    "The first chord came out as a rattle, because $_your_my hands would not stop shaking.",
    "The panel said $_your_my sound was pleasant but far too generic.",
    "$_You_I forgot the second verse and hummed the rest with a brave smile.",
    "The scouts went back to their phones halfway through $_your_my flat delivery.",
    "An awkward silence followed $_your_my last note, broken only by a cough.",
    "The label’s representatives frowned through the whole performance.",
    "$_You_I started in the wrong key and never quite found the way back.",
    "A judge asked $_you_me to stop halfway through the chorus.",
    "Nerves got the better of $_you_me before the song even began.",
    "The panel thanked $_you_me politely and called the next name very quickly.",
    "$_You_I tripped over a cable on the way in, and the mood never recovered.",
    "On the high note that mattered most, $_your_my voice cracked.",
    "The producer yawned, and $_you_I saw it.",
    "$_You_I rushed the tempo until the song sounded like a race.",
    "The scouts wanted something new, and $_you_I gave them something they had heard before.",
    "A broken string in the middle of the bridge ended $_your_my hopes.",
    "$_You_I played well, but the label was looking for a different sound.",
    "The panel spent the audition arguing about lunch instead of listening to $_you_me.",
    "$_You_I froze under the bright lights and lost the words completely.",
    "One judge simply shook his head, and the others followed.",
};

// Every line opens with $_MUSICIAN, so the name put there starts the sentence and needs its
// capital letter. The musician is spoken of as "they" and "their", which spares a second wording
// by gender. These are invitations and nothing more: no line says that the player agreed or that a
// song came of it. Two lines, the surprise collaboration and the swapped verses, hold no
// perspective placeholder.
const engine::TextTable
    InteractionDataTexts::InteractionMusicianCollaboration::MusicianCollaborationInvitationSongTexts = {
        "$_MUSICIAN reached out to collaborate on a new track with $_you_me.",
        "$_MUSICIAN wants $_you_me to feature on the lead single of their next album.",
        "$_MUSICIAN heard $_your_my latest release and asked to write a song together.",
        "$_MUSICIAN invited $_you_me to a studio session to record a duet.",
        "$_MUSICIAN asked whether $_you_I would remix their biggest hit.",
        "$_MUSICIAN sent a demo with a note: the second verse is waiting for $_you_me.",
        "$_MUSICIAN wants $_your_my voice on the bridge of a brand-new ballad.",
        "$_MUSICIAN proposed a summer anthem written by the two of $_you_me together.",
        "$_MUSICIAN asked $_you_me to co-produce three tracks of their new record.",
        "$_MUSICIAN called at midnight with an idea that only $_you_I could finish.",
        "$_MUSICIAN offered $_you_me a guest spot on a charity single.",
        "$_MUSICIAN wants to turn one of $_your_my songs into a duet.",
        "$_MUSICIAN invited $_you_me to a writing retreat by the sea for their next album.",
        "$_MUSICIAN asked $_you_me to add a solo to the closing track of their album.",
        "$_MUSICIAN suggested a surprise collaboration to be released without warning.",
        "$_MUSICIAN loves $_your_my style and wants it all over their new single.",
        "$_MUSICIAN proposed swapping verses on each other’s next release.",
        "$_MUSICIAN wants $_you_me on a remix that will premiere at a big festival.",
        "$_MUSICIAN asked $_you_me to write the hook for a song they have been stuck on.",
        "$_MUSICIAN invited $_you_me to record a live acoustic version of their hit.",
};

// Here the player appears in another musician's video, so the lines use $_MUSICIAN and a
// perspective, and none of the placeholders for the player's own video. $_MUSICIAN and
// $_MUSIC_VIDEO_TYPE share their first letters, but neither is the beginning of the other, so a
// plain text replacement cannot cut one into the other. A new placeholder named $_MUSIC would
// break this, as it begins both.
const engine::TextTable
    InteractionDataTexts::InteractionMusicianCollaboration::MusicianCollaborationInvitationMusicVideoTexts = {
        "$_MUSICIAN invited $_you_me to appear in their next music video.",
        "$_MUSICIAN wants $_you_me to play the mysterious stranger in their new video.",
        "$_MUSICIAN asked $_you_me for a cameo in a video shot on a rooftop.",
        "$_MUSICIAN wants $_your_my face on screen for the final scene of their video.",
        "$_MUSICIAN offered $_you_me a dancing role in a video full of neon lights.",
        "$_MUSICIAN would love $_you_me to drive the vintage car in their next clip.",
        "$_MUSICIAN invited $_you_me to a desert shoot for an ambitious music video.",
        "$_MUSICIAN asked $_you_me to star beside them in a black-and-white video.",
        "$_MUSICIAN wants $_you_me to sing one line in the middle of their video.",
        "$_MUSICIAN offered $_you_me the role of the rival band in a comic video.",
        "$_MUSICIAN asked if $_you_I would appear as a ghost in their spooky new clip.",
        "$_MUSICIAN wants $_you_me in the crowd scene of a video filmed at a stadium.",
        "$_MUSICIAN invited $_you_me to an underwater shoot for their next single.",
        "$_MUSICIAN asked $_you_me to play the wedding guest in their romantic video.",
        "$_MUSICIAN wants $_you_me to lead a flash mob in their video.",
        "$_MUSICIAN offered $_you_me a walk-on part in a video directed by a famous filmmaker.",
        "$_MUSICIAN asked $_you_me to be the animated sidekick in their cartoon video.",
        "$_MUSICIAN invited $_you_me to a midnight shoot in an empty shopping mall.",
        "$_MUSICIAN wants $_you_me to appear on a giant screen behind them in their video.",
        "$_MUSICIAN asked $_you_me to share the spotlight in a one-take video.",
};

// Static members are filled in the order of their definitions within one source file, not in the
// order in which the class declares them; for this struct the two agree, and moving a list here
// would make the note on its declaration untrue. The order against statics of other source files
// is not fixed, so no initializer elsewhere should read these lists. "Video of the Year?" is a
// question, not a won award, which has its own popup.
const engine::TextTable InteractionDataTexts::InteractionMusicVideo::TitlesSuccess = {
    "Viral Sensation!",        "Instant Classic",          "Millions of Views",       "The Video Everyone Shares",
    "Trending Worldwide",      "Fans Can’t Stop Watching", "A Visual Masterpiece",    "Comment Section Ablaze",
    "Hit on Every Screen",     "Replay Button Broken",     "Cinema in Three Minutes", "Critics Applaud",
    "Overnight Phenomenon",    "Video of the Year?",       "Shared a Million Times",  "Iconic Moment",
    "Music Channel Favourite", "Number One Clip",          "The Internet Approves",   "Pure Gold on Screen",
};

// "Budget Down the Drain" and "A Costly Mistake" take it that the video cost something, and
// "Quietly Deleted?" leaves open whether it is still to be seen. The titles name neither the
// recording nor the scenario; those come only with the text beneath, so a title needs nothing
// filled in.
const engine::TextTable InteractionDataTexts::InteractionMusicVideo::TitlesFail = {
    "Flop of the Year", "Fans Confused",    "Mocked Online",         "Cringe Alert",         "Dislike Avalanche",
    "What Was That?",   "Memes, Not Views", "Cancelled by Comments", "Nobody Watched",       "Budget Down the Drain",
    "Awkward Viewing",  "Video Backfired",  "The Joke of the Week",  "Skip Button Champion", "Lost in Translation",
    "Audience Baffled", "Critics Wince",    "A Costly Mistake",      "Quietly Deleted?",     "Epic Misfire",
};

// Each line holds all three of the type, the recording and the scenario, but their order changes:
// the first has type, recording, scenario, the fourth scenario, type, recording. They must
// therefore be filled by name and not by position. For example, type "Lyric Video", recording
// "Home" and scenario "Space Walk" turn the first line into: The Lyric Video for 'Home' with a
// 'Space Walk' theme went viral overnight. The quotes around recording and scenario are part of
// the line, so the values should come without their own.
const engine::TextTable InteractionDataTexts::InteractionMusicVideo::TextsSuccess = {
    "The $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' with a '$_MUSIC_VIDEO_SCENARIO' theme went viral overnight.",
    "$_You_I created a $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' — the '$_MUSIC_VIDEO_SCENARIO' concept amazed everyone.",
    "$_Your_My $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' played on repeat all summer, and '$_MUSIC_VIDEO_SCENARIO' was the scene everyone talked about.",
    "'$_MUSIC_VIDEO_SCENARIO' turned out to be genius: the $_MUSIC_VIDEO_TYPE pushed '$_MUSIC_RECORDING_NAME' back up the charts.",
    "Critics called the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' bold, and the '$_MUSIC_VIDEO_SCENARIO' idea unforgettable.",
    "$_Your_My $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' hit a million views in a day thanks to '$_MUSIC_VIDEO_SCENARIO'.",
    "Everyone is copying the '$_MUSIC_VIDEO_SCENARIO' moment from the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME'.",
    "The $_MUSIC_VIDEO_TYPE gave '$_MUSIC_RECORDING_NAME' a second life, and '$_MUSIC_VIDEO_SCENARIO' is now a meme in the best way.",
    "$_You_I took a wild risk with '$_MUSIC_VIDEO_SCENARIO', and the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' paid off handsomely.",
    "Music channels play the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' every hour, '$_MUSIC_VIDEO_SCENARIO' and all.",
    "A famous director praised the '$_MUSIC_VIDEO_SCENARIO' shot in the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME'.",
    "'$_MUSIC_RECORDING_NAME' is streaming everywhere again after the $_MUSIC_VIDEO_TYPE with '$_MUSIC_VIDEO_SCENARIO' came out.",
    "Fans dressed up as the '$_MUSIC_VIDEO_SCENARIO' scene within a week of the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' coming out.",
    "The $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' was an instant classic, and '$_MUSIC_VIDEO_SCENARIO' stole the show.",
    "$_You_I watched the view counter spin as '$_MUSIC_VIDEO_SCENARIO' made the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' explode.",
    "Talk shows replayed the '$_MUSIC_VIDEO_SCENARIO' clip from the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' all week.",
    "The $_MUSIC_VIDEO_TYPE with '$_MUSIC_VIDEO_SCENARIO' made '$_MUSIC_RECORDING_NAME' the song every party plays.",
    "$_Your_My daring $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' turned '$_MUSIC_VIDEO_SCENARIO' into a pop-culture moment.",
    "Even people who never heard '$_MUSIC_RECORDING_NAME' shared the $_MUSIC_VIDEO_TYPE because of '$_MUSIC_VIDEO_SCENARIO'.",
    "A sea of delighted comments greeted the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' and its '$_MUSIC_VIDEO_SCENARIO' finale.",
};

// As in the successes, every line needs all three values, and only a few also hold a perspective.
// The type has to read as a singular noun, since it follows "the", "a" or a possessive, and in the
// thirteenth line it comes directly after the quoted scenario. The scenario is quoted because it
// may be a whole phrase: the quotes keep its words apart from the sentence around it.
const engine::TextTable InteractionDataTexts::InteractionMusicVideo::TextsFail = {
    "The $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' confused fans, and '$_MUSIC_VIDEO_SCENARIO' made it worse.",
    "$_You_I made a $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME', but the '$_MUSIC_VIDEO_SCENARIO' idea was mocked online.",
    "Nobody understood why the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' needed '$_MUSIC_VIDEO_SCENARIO'.",
    "'$_MUSIC_VIDEO_SCENARIO' looked great on paper, but the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' fell flat.",
    "The internet turned the '$_MUSIC_VIDEO_SCENARIO' scene of the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' into a joke.",
    "$_Your_My $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' collected more dislikes than views, all because of '$_MUSIC_VIDEO_SCENARIO'.",
    "Critics called the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' a mess and '$_MUSIC_VIDEO_SCENARIO' a low point.",
    "The $_MUSIC_VIDEO_TYPE with '$_MUSIC_VIDEO_SCENARIO' embarrassed even the most loyal fans of '$_MUSIC_RECORDING_NAME'.",
    "$_You_I hoped '$_MUSIC_VIDEO_SCENARIO' would be funny; the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' proved it was not.",
    "The $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' vanished from the charts in days, and '$_MUSIC_VIDEO_SCENARIO' with it.",
    "Fans asked who approved '$_MUSIC_VIDEO_SCENARIO' for the $_MUSIC_VIDEO_TYPE of '$_MUSIC_RECORDING_NAME'.",
    "'$_MUSIC_RECORDING_NAME' deserved better than a $_MUSIC_VIDEO_TYPE built around '$_MUSIC_VIDEO_SCENARIO'.",
    "A late-night host read the plot of the '$_MUSIC_VIDEO_SCENARIO' $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' to a laughing studio.",
    "$_Your_My $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' was so strange that '$_MUSIC_VIDEO_SCENARIO' trended for the wrong reasons.",
    "The special effects of the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' broke down halfway through '$_MUSIC_VIDEO_SCENARIO'.",
    "Parodies of the '$_MUSIC_VIDEO_SCENARIO' scene got more views than the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' itself.",
    "The $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' was skipped by most viewers before '$_MUSIC_VIDEO_SCENARIO' even started.",
    "$_You_I spent a fortune on '$_MUSIC_VIDEO_SCENARIO', and the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' earned nothing back.",
    "Even the crew looked puzzled by the '$_MUSIC_VIDEO_SCENARIO' ending of the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME'.",
    "The comments under the $_MUSIC_VIDEO_TYPE for '$_MUSIC_RECORDING_NAME' were one long roast of '$_MUSIC_VIDEO_SCENARIO'.",
};

// One list of titles serves both concerts and festivals, so none of them names the kind of event
// or the place. There is no list for a bad night: titles and texts alike tell of a triumph, and a
// new title should be as true of a field as of a hall.
const engine::TextTable InteractionDataTexts::InteractionConcertsAndFestivals::Titles = {
    "Standing Ovation",  "Encore! Encore!",  "Crowd Went Wild",     "Night to Remember", "Sold-Out Magic",
    "Rocking the House", "Hands in the Air", "Electric Atmosphere", "Roof Raised",       "Showtime Triumph",
    "Legendary Set",     "Voices in Unison", "Lighters Up",         "Stage on Fire",     "Unforgettable Show",
    "A Sea of Fans",     "Pure Euphoria",    "Mic Drop Moment",     "Screaming Fans",    "Best Gig Ever",
};

// $_LOCATION is in every line, but $_MUSIC_RECORDING_NAME only in the third, eighth, fourteenth
// and nineteenth. Those four need a recording to name: with an empty one, the eighth would begin
// "When '' started at". The place follows "in", "at", "through", "outside" and "over", and once
// "The whole of", so it has to be a name that reads well without an article. Rooms, floors and
// barriers set these lines indoors or at a single venue, which is why festivals have their own.
const engine::TextTable InteractionDataTexts::InteractionConcertsAndFestivals::TextsConcert = {
    "The concert in $_LOCATION sold out, and fans screamed every lyric with $_you_me.",
    "At $_LOCATION the crowd refused to let $_you_me go without a second encore.",
    "$_You_I closed the night at $_LOCATION with '$_MUSIC_RECORDING_NAME', and the whole room sang along.",
    "Clips of the show at $_LOCATION went viral before the lights even came up.",
    "$_Your_My voice echoed through $_LOCATION as thousands of phone lights swayed.",
    "The sound engineers at $_LOCATION said they had never heard a crowd that loud.",
    "$_You_I dived into the front row at $_LOCATION and the fans carried $_you_me back to the stage.",
    "When '$_MUSIC_RECORDING_NAME' started at $_LOCATION, the floor literally shook.",
    "$_You_I told a story between songs at $_LOCATION and the audience hung on every word.",
    "The show at $_LOCATION ended with confetti, tears and a standing ovation.",
    "$_Your_My band played like never before at $_LOCATION, and the reviews glowed.",
    "Fans queued since dawn outside $_LOCATION to get close to $_you_me.",
    "$_You_I slowed things down with an acoustic set at $_LOCATION and the room fell silent in awe.",
    "The whole of $_LOCATION clapped in time to '$_MUSIC_RECORDING_NAME' and sang it back to $_you_me.",
    "Security at $_LOCATION struggled to hold back the excited crowd at the barrier.",
    "$_You_I thanked the fans at $_LOCATION, and they answered with a roar that lasted a full minute.",
    "$_Your_My light show turned $_LOCATION into a galaxy of colour.",
    "A surprise guest joined $_you_me on stage at $_LOCATION, and the crowd lost its mind.",
    "The last note of '$_MUSIC_RECORDING_NAME' rang out over $_LOCATION and nobody moved.",
    "$_You_I left $_LOCATION hoarse, soaked and happier than ever.",
};

// The place is here the festival itself: it has organisers, a line-up and campers, and in two
// lines it dances or answers like a crowd, so a name has to work both as a place and as its
// people. The third, fourteenth and nineteenth lines also need a recording, and the fourteenth is
// the only one without a perspective. Fields, rain and campsites would be out of place at a
// concert, so a line should not be moved between the two lists unread.
const engine::TextTable InteractionDataTexts::InteractionConcertsAndFestivals::TextsFestival = {
    "$_Your_My set at $_LOCATION drew a bigger crowd than the headliner.",
    "Festival-goers at $_LOCATION ran from the other stages when $_you_I started playing.",
    "$_You_I played '$_MUSIC_RECORDING_NAME' at sunset at $_LOCATION, and the field glowed gold.",
    "Between muddy boots and flower crowns, $_LOCATION danced to $_your_my every beat.",
    "$_You_I stood out in the line-up at $_LOCATION, and the festival press could not stop writing about it.",
    "Drones filmed the sea of fans jumping to $_your_my music at $_LOCATION.",
    "The organisers of $_LOCATION asked $_you_me back for next year before $_you_I had left the stage.",
    "A thousand flags waved in front of $_you_me at $_LOCATION.",
    "The rain poured down at $_LOCATION, but nobody left $_your_my set.",
    "$_You_I crowd-surfed across the front field of $_LOCATION without missing a line.",
    "Campers at $_LOCATION were still singing $_your_my chorus at three in the morning.",
    "$_Your_My surprise cover at $_LOCATION became the most shared moment of the weekend.",
    "The bass of $_your_my set at $_LOCATION could be felt at the far end of the campsite.",
    "At $_LOCATION, '$_MUSIC_RECORDING_NAME' turned into a sing-along for the whole valley.",
    "The festival sky at $_LOCATION lit up with fireworks right on $_your_my final beat.",
    "Other artists at $_LOCATION watched $_your_my set from the side of the stage, cheering.",
    "$_You_I climbed the stage scaffold at $_LOCATION, and the crowd roared even louder.",
    "Fans at $_LOCATION chanted $_your_my name long after the next act began.",
    "The closing song of $_your_my set was '$_MUSIC_RECORDING_NAME', and $_LOCATION answered with one voice.",
    "$_You_I made new fans by the thousand at $_LOCATION in a single hour.",
};

} // namespace TOVRENNA_FILES::Scripts
