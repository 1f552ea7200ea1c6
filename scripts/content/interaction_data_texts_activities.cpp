/*
 * Supplies the wording for solo pastimes, lessons and outings, from the bar to the boat: each
 * activity gets a table of popup titles and one or more tables of closing texts. It is all
 * constant data, with no function and no state that changes while the game runs. The titles hold
 * no placeholders, while the texts are templates that must read as good English in two voices,
 * once about "you" and once about "I". A comma between two strings is what separates two entries;
 * leave one out and C++ silently joins the neighbours into a single long entry.
 */
#include "scripts/content/interaction_data_texts.h"

namespace TOVRENNA_FILES::Scripts {

// Entries run across each row and then down, so "A Stool of Your Own" is the fourth and "On the
// Tab" the sixth. Nothing ties a title to the text at the same place: "Cheers to That" comes
// fifth, while the toast to good times is the first text. Keep each title loose enough to stand
// over any of the texts.
const engine::TextTable InteractionDataTexts::InteractionBar::BarFeatureTitles = {
    "Bottoms Up!", "Just the One", "Last Orders",           "A Stool of Your Own", "Cheers to That",
    "On the Tab",  "Happy Hour",   "Friends Until Closing", "Liquid Courage",      "Same Again, Please",
};

const engine::TextTable InteractionDataTexts::InteractionBar::BarFeatureTexts = {
    "$_You_I went to the bar and raised a toast to good times.",
    "The bartender listened to $_your_my whole life story and polished the same glass throughout.",
    "$_You_I swore $_you_I would not do karaoke. $_You_I did both halves of a duet.",
    "$_You_I told a stranger $_your_my deepest secret and got a plumber's number in return.",
    "$_Your_My first dart hit the bullseye, so $_you_I retired on the spot.",
    "$_You_I joined a quiz team by sitting down in the wrong place and knew the winning answer.",
    "Tomorrow's headache waved at $_you_me from across the room, and $_you_I waved back.",
    "$_You_I toasted the bartender, the jukebox and a coat that $_you_I had taken for a person.",
    "An old regular moved over one stool for $_you_me. Apparently that has never happened before.",
    "$_You_I solved the economy on a coaster and then left it under $_your_my glass.",
};

// "What Did You Say?" is plain wording, not a placeholder. A title heads the popup, which speaks
// to "you", so it needs no second voice. These tables have static storage duration, so a global
// object in another source file must not rely on them while it is itself being constructed, unless
// their initialization is constant.
const engine::TextTable InteractionDataTexts::InteractionNightclub::NightclubFeatureTitles = {
    "Party Central",
    "Feel the Bass",
    "On the List",
    "Neon Nights",
    "One More Song",
    "Past the Rope",
    "Until the Lights Come On",
    "What Did You Say?",
    "Sticky Floor Fever",
    "Home by Sunrise",
};

const engine::TextTable InteractionDataTexts::InteractionNightclub::NightclubFeatureTexts = {
    "The DJ played $_your_my song, and $_you_I informed everyone nearby that it was $_your_my song.",
    "$_You_I danced until $_your_my legs filed a complaint.",
    "$_You_I wandered into the VIP section and wandered out again when $_you_I saw the price of water.",
    "The neon lights revealed every speck of lint $_you_I have ever owned.",
    "$_You_I had a long, moving conversation and did not hear a word of it.",
    "The bass rearranged $_your_my organs into a better order.",
    "A circle opened on the dance floor with $_you_me inside it. $_You_I did what had to be done.",
    "$_You_I made four best friends in the cloakroom queue and will never see them again.",
    "$_You_I $_were_was still dancing when the lights came on and a man began to mop around $_you_me.",
    "The stamp on $_your_my hand has outlasted three showers and most of $_your_my memories.",
};

// "Bean There" and "Foam Sweet Foam" are puns, so their spelling is meant and a spelling pass
// should leave them alone. The qualified name must match the nested struct in the header exactly;
// renaming a table means changing the declaration, this definition and whatever reads it.
const engine::TextTable InteractionDataTexts::InteractionCoffeeShop::CoffeeShopFeatureTitles = {
    "Latte Love",      "The Usual", "Window Seat", "Freshly Ground",     "A Warm Cup",
    "Foam Sweet Foam", "Slow Sips", "Bean There",  "Crumbs and Comfort", "Refill for the Soul",
};

// The reflexive has its own placeholder: "did not know what to do with $_yourself_myself" gives
// "yourself" in the popup and "myself" in the log. Using $_you_me there would give "You ... did
// not know what to do with you". Phrases such as "the cup" lean on the opening sentence that comes
// before the text to set the scene.
const engine::TextTable InteractionDataTexts::InteractionCoffeeShop::CoffeeShopFeatureTexts = {
    "The barista remembered $_your_my order, and $_you_I felt like minor royalty.",
    "$_Your_My name came back on the cup with two new letters and a hyphen.",
    "The first sip was so good that $_you_I forgave several people.",
    "$_You_I took the window seat and invented a scandal for everyone who walked past.",
    "A pastry looked at $_you_me through the glass. $_You_I gave it a good home.",
    "$_You_I got the armchair by the radiator and defended it for two hours.",
    "The foam was meant to be a swan. $_You_I told the barista it was a lovely walrus.",
    "$_You_I overheard half of a family feud and nearly asked them to speak up.",
    "$_You_I filled $_your_my loyalty card at last and did not know what to do with $_yourself_myself.",
    "Rain ran down the window, the cup warmed $_your_my hands, and nobody needed $_you_me for anything.",
};

// None of these titles names a dish or a kind of kitchen, so they suit any meal. Keep that when
// adding one, since the table knows nothing about which restaurant was visited.
const engine::TextTable InteractionDataTexts::InteractionRestaurant::RestaurantFeatureTitles = {
    "Savor the Flavor",      "Compliments to the Chef", "Clean Plate Club", "Room for Dessert",
    "A Table by the Window", "Today's Special",         "Fork in Hand",     "Second Helpings",
    "Worth the Wait",        "Napkin on Lap",
};

const engine::TextTable InteractionDataTexts::InteractionRestaurant::RestaurantFeatureTexts = {
    "The waiter asked how everything was just as $_your_my mouth was fullest. $_You_I gave a thumbs-up.",
    "$_You_I wiped the plate so clean with bread that it could have gone back on the shelf.",
    "$_You_I have a new favourite dish, and the old one will have to hear it from somebody else.",
    "$_You_I $_were_was much too full for dessert, so $_you_I ordered only one.",
    "The chef peeked out of the kitchen and caught $_you_me applauding quietly.",
    "$_You_I mispronounced $_your_my order with such confidence that the waiter now says it $_your_my way.",
    "The candlelight was so low that $_you_I buttered $_your_my napkin. It was still a wonderful meal.",
    "One bite took $_you_me back to a childhood $_you_I never even had.",
    "$_You_I forgot to say when, and the pepper grinder went on for some time.",
    "The next table pointed at $_your_my plate and ordered the same. $_You_I have never felt so influential.",
};

// The exclamation mark in "No Spoilers!" is part of the string and is the title's own punctuation;
// the other titles here carry none.
const engine::TextTable InteractionDataTexts::InteractionCinema::CinemaFeatureTitles = {
    "Popcorn and Chill", "Lights Down",        "The Big Screen",   "No Spoilers!",  "Best Seat in the House",
    "Roll Credits",      "Coming Attractions", "Edge of the Seat", "Matinee Magic", "Surround Sound",
};

// A verb agrees with its real subject, not with the nearest placeholder. In "$_Your_My favourite
// actor was in it for six minutes" the subject is the actor, so a plain "was" is right in both
// voices, and $_were_was would give "Your favourite actor were" in the popup.
const engine::TextTable InteractionDataTexts::InteractionCinema::CinemaFeatureTexts = {
    "$_You_I finished $_your_my popcorn before the trailers did.",
    "The twist made $_you_me gasp so loudly that the row in front gasped too.",
    "$_Your_My favourite actor was in it for six minutes, and $_you_I treasured all of them.",
    "$_You_I sat through eleven minutes of credits for four seconds of a door opening.",
    "The soundtrack followed $_you_me home and made the bus ride feel heroic.",
    "$_You_I won the armrest in the first act and held it to the end.",
    "$_You_I did not cry. It was the salt from the popcorn, on both cheeks.",
    "The effects were so real that $_you_I ducked and apologized to $_your_my drink.",
    "$_You_I spent the quietest scene opening a bag of sweets one millimeter at a time.",
    "$_You_I came out into the daylight walking exactly like the main character.",
};

// The comma-separated strings fall into a row of six and a row of four, ten in all, the same
// number as the texts below. The uneven rows are only layout and carry no grouping.
const engine::TextTable InteractionDataTexts::InteractionTheater::TheaterFeatureTitles = {
    "Curtains Up!",      "Bravo!",       "A Night in the Stalls", "Standing Ovation", "Act Two", "The Play's the Thing",
    "Hush in the House", "Center Stage", "Interval Ice Cream",    "Take a Bow",
};

// In the interval line the verb stands far from its subject: "$_You_I thought it had ended at the
// interval and $_were_was delighted" still needs the placeholder, because "you" or "I" is the
// subject of both verbs. A plain "was" would read well in the log and give "You thought ... and
// was delighted" in the popup.
const engine::TextTable InteractionDataTexts::InteractionTheater::TheaterFeatureTexts = {
    "$_You_I clapped until $_your_my hands buzzed, and then the cast came out again.",
    "The lead delivered a whole speech straight at $_you_me. $_You_I nearly answered.",
    "The set was one chair and a ladder, and $_you_I could have sworn $_you_I saw the sea.",
    "$_You_I understood the message of the play two days later, while brushing $_your_my teeth.",
    "A door stuck, an actor came in through the fireplace, and $_you_I loved it all the more.",
    "$_You_I held in a cough for the entire second act, the finest performance of the night.",
    "The costumes were so splendid that $_you_I felt rude for having come in $_your_my own clothes.",
    "$_You_I stood up to find $_your_my coat and accidentally started an ovation.",
    "The villain was so good that $_you_I glared at him at the stage door.",
    "$_You_I thought it had ended at the interval and $_were_was delighted to get more.",
};

// "Tray Chic" is a play on words and is spelled as intended. "Nine Napkins" and "Make It a Large"
// describe no particular order, so they hold whatever was eaten.
const engine::TextTable InteractionDataTexts::InteractionFastFood::FastFoodFeatureTitles = {
    "Snack Attack",    "Extra Sauce", "Order Up!", "Fries with That", "Greasy Bliss",
    "Make It a Large", "Cheat Day",   "Tray Chic", "Nine Napkins",    "Gone in Minutes",
};

const engine::TextTable InteractionDataTexts::InteractionFastFood::FastFoodFeatureTexts = {
    "$_You_I found a bonus fry at the bottom of the bag and felt chosen.",
    "It looked nothing like the picture, but then neither do $_you_I.",
    "There was a pickle involved, so $_you_I $_are_am counting it as a salad.",
    "The cashier slipped $_you_me an extra nugget. $_You_I will remember this kindness all $_your_my life.",
    "$_You_I chased the last of $_your_my soda around the ice until people turned to look.",
    "$_Your_My diet and $_you_I agreed never to speak of this.",
    "The sauce went down $_your_my sleeve as far as the elbow. $_You_I regret nothing.",
    "They called $_your_my number, and $_you_I walked up as if collecting an award.",
    "$_You_I meant to save half for later. Later came in about forty seconds.",
    "A seagull watched $_you_me through the window with what $_you_I took for respect.",
};

// "No Pain, No Stairs" is one title, as its comma sits inside the quotes; only commas outside them
// divide entries.
const engine::TextTable InteractionDataTexts::InteractionGym::GymFeatureTitles = {
    "Feel the Burn", "One More Rep",       "Leg Day",   "Sweat Equity", "Heavy Lifting",
    "Personal Best", "No Pain, No Stairs", "Pumped Up", "Iron Will",    "Towel Required",
};

const engine::TextTable InteractionDataTexts::InteractionGym::GymFeatureTexts = {
    "$_You_I crushed a workout and left the gym feeling invincible.",
    "$_You_I trained $_your_my legs so well that $_you_I had to take the stairs sitting down.",
    "$_Your_My playlist hit the chorus at just the right moment, and the weight went up by itself.",
    "$_You_I used a machine backwards for ten minutes, and two people copied $_you_me.",
    "The rowing machine says $_you_I crossed a small lake. $_You_I saw none of it.",
    "$_You_I added the tiniest plate in the building to the bar. A record is a record.",
    "A grandmother asked if $_you_I $_were_was done warming up with her weights.",
    "$_You_I held a plank for one minute and lived several lifetimes in it.",
    "The biggest person in the room nodded at $_you_me. $_You_I $_are_am thinking of having it engraved.",
    "$_You_I left a sweat mark on the bench in the shape of a champion.",
};

// Twenty titles here, twice as many as for the outings above, matched by twenty texts. The two
// lists are not in step: "Mirror Work" is the first title, but the faces in the mirror come sixth
// among the texts.
const engine::TextTable InteractionDataTexts::InteractionActingLessons::ActingLessonsTitles = {
    "Mirror Work",
    "From the Top",
    "Yes, And",
    "Finding the Light",
    "Off Book",
    "To the Back Row",
    "The Long Pause",
    "Tears on Cue",
    "In Character",
    "What's My Motivation?",
    "Cold Reading",
    "Stage Whisper",
    "Hit Your Mark",
    "Be the Tree",
    "Notes from the Coach",
    "Once More, with Feeling",
    "Tongue Twisters",
    "Scene Partners",
    "A Small Breakthrough",
    "And Scene!",
};

// Many of these drop their subject, in the manner of a diary: "Spent an hour being a melting
// candle." Such a sentence reads the same in both voices, and only the words around it change, as
// in "Coach believed your wick" or "Coach believed my wick". Once a new sentence names its
// subject, it needs a placeholder again, as in "$_You_I needed it." The coach has no name or
// pronoun, so no person placeholder is called for.
const engine::TextTable InteractionDataTexts::InteractionActingLessons::ActingLessonsTexts = {
    "Coach gave harsh feedback. $_You_I needed it.",
    "Spent an hour being a melting candle. Coach believed $_your_my wick.",
    "Cried on cue for the first time. Then $_you_I couldn't find the off switch.",
    "Improvised a scene about a dentist on the Moon. $_Your_My best work so far.",
    "Forgot the monologue halfway and just stared. Coach called $_your_my pause devastating.",
    "Made faces in the mirror until $_you_I no longer recognized the owner.",
    "Projected $_your_my voice to the back row. The class next door answered.",
    "Stayed in character all through lunch. Nobody would sit with $_you_me.",
    "Practiced dying six ways. $_You_I $_are_am best at poison.",
    "Learned what to do with $_your_my hands. The answer is less.",
    "Said one line forty different ways. On the last, $_you_I meant it.",
    "Tried an accent. It visited three countries before $_you_I reached the full stop.",
    "Did the trust fall. $_Your_My partner was looking for a pen.",
    "Walked across the room as a person with a secret. Coach guessed $_your_my secret.",
    "Tongue twisters for half an hour. $_Your_My lips have resigned.",
    "Played a villain and scared $_yourself_myself a little.",
    "Took a stage slap from a foot away. $_You_I sold it so well that someone fetched ice.",
    "Drank from an empty cup until it looked hot. $_You_I even burned $_your_my tongue.",
    "Listened to $_your_my scene partner instead of waiting to talk. Apparently that was the trick all along.",
    "Coach watched $_your_my whole scene and wrote nothing down. Highest praise there is.",
};

// One list serves all seven kinds of lesson below, so no title names an instrument. A new one has
// to suit a singer, a DJ and a cellist alike; anything about strings or keys belongs in the texts
// of that instrument.
const engine::TextTable InteractionDataTexts::InteractionMusicLessons::Titles = {
    "Weekend Workshop", "Practice Makes Progress", "Count Yourself In", "Slowly, Then Faster", "Sorry, Neighbors",
    "In Tune at Last",  "The Tricky Bar",          "Keeping Time",      "Ear Training",        "Almost Music",
};

const engine::TextTable InteractionDataTexts::InteractionMusicLessons::VocalTexts = {
    "$_Your_My teacher showed $_you_me how to breathe. It seems $_you_I had been guessing until now.",
    "$_You_I reached a note that $_you_I had only ever seen from below.",
    "$_You_I spent twenty minutes trilling $_your_my lips like a contented horse.",
    "$_You_I held one note for so long that the teacher watered a plant.",
    "$_You_I sang scales on the word 'noodle' until it became quite moving.",
    "The crack in the middle of $_your_my range is now more of a speed bump.",
    "$_You_I heard a recording of $_yourself_myself and, after a short walk, carried on.",
    "$_You_I kept $_your_my harmony even with the teacher singing the tune right at $_you_me.",
    "$_You_I learned to sing quietly, which turns out to be the hard way.",
    "$_Your_My vibrato showed up unannounced in the last five minutes.",
};

// "Caught $_yourself_myself counting" refers back to the "$_You_I" that opens the sentence, which
// is why the reflexive is right even after a second verb. The instructor is never called "he" or
// "she", so these lines hold for any teacher.
const engine::TextTable InteractionDataTexts::InteractionMusicLessons::DJingTexts = {
    "$_You_I matched two beats by ear, and they stopped sounding like shoes in a dryer.",
    "$_Your_My crossfade was so smooth that the instructor missed it.",
    "$_You_I learned to scratch, on purpose this time.",
    "$_You_I held back the drop for so long that the instructor begged.",
    "$_You_I found out what a third of the knobs do.",
    "$_You_I practiced holding one headphone to $_your_my ear and looking concerned.",
    "$_You_I mixed a polka into a house track, and the janitor stopped to nod.",
    "The instructor took away $_your_my air horn button until further notice.",
    "$_You_I got stuck in $_your_my own loop for four minutes and called it a style.",
    "$_You_I counted bars all lesson and then caught $_yourself_myself counting the dishwasher's.",
};

// Both forms of the possessive occur in one line: "$_Your_My first clean barre chord rang out, and
// $_your_my hand stayed that shape". The capital one starts the sentence, giving "Your ... and
// your hand" or "My ... and my hand".
const engine::TextTable InteractionDataTexts::InteractionMusicLessons::GuitarTexts = {
    "$_You_I worked on strumming patterns to keep a steady rhythm.",
    "$_You_I learned a fourth chord, which $_your_my teacher says is one more than a career needs.",
    "$_Your_My first clean barre chord rang out, and $_your_my hand stayed that shape until dinner.",
    "$_You_I spent half the lesson shaking $_your_my pick out of the guitar.",
    "$_Your_My fingertips have finally stopped taking it personally.",
    "$_You_I changed chords without stopping to look, like someone in a film.",
    "$_You_I tuned by ear, and the teacher winced at only one string.",
    "$_You_I bent a note and $_your_my face bent with it.",
    "$_You_I picked $_your_my way through a whole folk song at the speed of a glacier.",
    "The teacher showed $_you_me a riff that is banned in most guitar shops.",
};

// In "The teacher handed $_you_me brushes" the pronoun is the one who receives, so it takes the
// object form: "handed you brushes" and "handed me brushes". Past-tense verbs such as "played" and
// "twirled" are the same in both voices, which spares them a placeholder.
const engine::TextTable InteractionDataTexts::InteractionMusicLessons::DrumsTexts = {
    "$_You_I played paradiddles until $_you_I could no longer say the word.",
    "$_Your_My hands and feet did four different things, three of them intended.",
    "$_You_I came out of a fill and found the beat still there, waiting for $_you_me.",
    "$_You_I accused the metronome of slowing down. The teacher took its side.",
    "$_You_I twirled a stick and then went to fetch it from the corridor.",
    "$_Your_My drumroll has gone from falling potatoes to steady rain.",
    "The teacher handed $_you_me brushes and explained the idea of quiet.",
    "$_You_I worked the bass pedal so hard that $_you_I walked home with a limp in time.",
    "$_You_I waited thirty-two bars to hit one cymbal, and it was glorious.",
    "$_You_I held a groove for five minutes, and the teacher's foot joined in.",
};

// "Everything $_you_I play happens in a cathedral" mixes two subjects: "play" goes with the
// pronoun and fits both voices, while "happens" goes with "everything" and stays fixed. In the
// line about the hard bar, "$_were_was so surprised" belongs to the opening "$_You_I", so it
// changes with it.
const engine::TextTable InteractionDataTexts::InteractionMusicLessons::PianoTexts = {
    "$_Your_My left hand and $_your_my right hand were introduced, and they were civil.",
    "$_You_I ran up a scale and had exactly enough fingers.",
    "$_You_I read a whole line of music without muttering the alphabet.",
    "$_You_I discovered the sustain pedal, and now everything $_you_I play happens in a cathedral.",
    "The teacher penciled so many notes on $_your_my music that it is mostly pencil.",
    "$_You_I played the hard bar perfectly and $_were_was so surprised that $_you_I missed the easy one.",
    "$_Your_My little finger was finally made to do its share.",
    "$_You_I got through a minuet written by a five-year-old and tried not to dwell on that.",
    "$_You_I ventured onto the black keys and came back unharmed.",
    "$_You_I let the last chord fade and found $_yourself_myself not wanting to move.",
};

const engine::TextTable InteractionDataTexts::InteractionMusicLessons::CelloTexts = {
    "$_You_I drew one long bow, and for the first time it did not sound like a gate.",
    "$_Your_My teacher moved $_your_my finger a hair's width, and the note came into focus.",
    "The low string hummed right through $_your_my ribs.",
    "$_You_I $_were_was told to hold the bow like a ripe peach. $_You_I had been making jam.",
    "$_You_I shifted up the neck and landed on the very note $_you_I $_were_was aiming for.",
    "$_Your_My vibrato has advanced from shivering to sorrow.",
    "$_You_I plucked $_your_my way through a whole page and felt like a cartoon burglar.",
    "The spike slipped, and $_you_I followed $_your_my cello slowly across the floor, still playing.",
    "$_You_I played a cheerful tune, and it still made the teacher think of autumn.",
    "$_You_I crossed strings without visiting the ones in between.",
};

const engine::TextTable InteractionDataTexts::InteractionMusicLessons::SaxophoneTexts = {
    "$_You_I got through the lesson with only two squeaks, and one was the chair.",
    "$_Your_My teacher showed $_you_me how to treat a reed. It has a better routine than $_you_I do.",
    "$_You_I held long tones until the room sparkled at the edges.",
    "$_You_I improvised eight bars and meant at least five of them.",
    "$_Your_My low note no longer sounds like a ferry leaving.",
    "$_You_I learned the blues scale and at once had troubles to go with it.",
    "$_You_I played a wrong note twice, and the teacher said that made it jazz.",
    "$_You_I finally stopped puffing $_your_my cheeks like a hamster.",
    "$_You_I learned to swing, and now $_you_I cannot walk in straight time.",
    "$_You_I played a slow ballad by the window, and it obligingly began to rain.",
};

// No title or author is named, so these can head the popup for any book. "Do Not Disturb" and
// "Plot Twist!" work for a novel and a manual alike.
const engine::TextTable InteractionDataTexts::InteractionReadBook::ReadBookTitles = {
    "Page Turner",       "One More Chapter", "Lost in a Book", "Dog-Eared", "Plot Twist!",
    "Between the Lines", "Cover to Cover",   "Do Not Disturb", "Well Read", "The Last Page",
};

const engine::TextTable InteractionDataTexts::InteractionReadBook::ReadBookTexts = {
    "Each chapter felt like an adventure, and $_you_I $_are_am already craving more.",
    "$_You_I promised $_yourself_myself one more chapter, and then the birds started singing.",
    "The twist made $_you_me shut the book and stare at it like a traitor.",
    "$_You_I learned a splendid new word and have no idea how to say it.",
    "$_Your_My tea went cold three separate times.",
    "$_You_I slowed down for the last ten pages because $_you_I $_were_was not ready to leave.",
    "$_You_I picked up a fact so good that everyone $_you_I know is about to hear it.",
    "One sentence described $_you_me so exactly that $_you_I looked over $_your_my shoulder.",
    "$_You_I dozed off with the book on $_your_my face and dreamed a better ending.",
    "Somebody had penciled 'No!' in the margin, and a page later $_you_I agreed.",
};

// The imperatives here, such as "Breathe In" and "Let It Go", address the player directly, which
// suits a popup heading and would sit oddly in a log written as "I".
const engine::TextTable InteractionDataTexts::InteractionMeditation::MeditationTitles = {
    "Zen Mode",     "Breathe In", "Still Waters", "Nothing, Done Well", "Inner Quiet",
    "Here and Now", "Let It Go",  "A Clear Sky",  "Cushion Time",       "And Breathe Out",
};

// After "of" comes the object form: "the rest of $_you_me" gives "the rest of you" and "the rest
// of me". "Outlasted" and "fear" share one subject across a change of tense, and both forms fit
// either voice.
const engine::TextTable InteractionDataTexts::InteractionMeditation::MeditationTexts = {
    "$_You_I thought about nothing for six whole seconds, then spoiled it by being proud.",
    "$_Your_My shoulders came down from around $_your_my ears for the first time in months.",
    "$_You_I watched $_your_my worries drift by like clouds. One was shaped like lunch.",
    "$_You_I outlasted an itch on $_your_my nose and now fear nothing.",
    "$_Your_My left foot reached enlightenment well before the rest of $_you_me.",
    "$_You_I followed $_your_my breath in and out. It seemed to know the way.",
    "In the deepest stillness, $_you_I remembered where $_you_I had left $_your_my keys.",
    "$_You_I forgave an old enemy, provisionally.",
    "The dripping tap annoyed $_you_me, then taught $_you_me, then was just a tap.",
    "$_You_I opened $_your_my eyes, and the same room looked freshly washed.",
};

// "Finding Your Pace" has "Your" written out, since the heading always speaks to the player. A
// $_your_my in its place would be the first placeholder in a table of titles, which the header
// describes as holding them only in texts.
const engine::TextTable InteractionDataTexts::InteractionExerciseRun::ExerciseRunTitles = {
    "Step by Step", "Second Wind",    "Laces Tied",    "Up the Hill",  "Finding Your Pace",
    "Fresh Air",    "The Extra Mile", "Out of Breath", "Home Stretch", "Happy Feet, Mostly",
};

// In "The hill and $_you_I had words" the pronoun is half of the subject, so it takes the subject
// form: "The hill and you" and "The hill and I". The dog line changes form midway, from "joined
// $_you_me" to "thought $_you_I could do better", as the pronoun turns from object into subject.
const engine::TextTable InteractionDataTexts::InteractionExerciseRun::ExerciseRunTexts = {
    "The run left $_you_me sweaty, tired, and oddly satisfied.",
    "$_You_I won a race against someone who did not know about it.",
    "$_Your_My second wind arrived just as $_you_I reached $_your_my own front door.",
    "$_You_I sped up to pass a bus stop full of people and paid for it around the corner.",
    "The hill and $_you_I had words. $_You_I had the last one.",
    "A dog joined $_you_me for half a mile and clearly thought $_you_I could do better.",
    "$_You_I bargained with $_yourself_myself one lamppost at a time and got a very good deal.",
    "The morning air tasted so fresh that $_you_I swallowed a fly with it.",
    "Another runner gave $_you_me the nod. $_You_I $_are_am one of them now.",
    "$_You_I crossed an imaginary finish line with $_your_my arms up, in full view of the neighbors.",
};

// "Five, Six, Seven, Eight" is a single entry with three commas inside its quotes, so the table
// holds ten titles, not thirteen.
const engine::TextTable InteractionDataTexts::InteractionDance::DanceTitles = {
    "Groove Mode",    "Five, Six, Seven, Eight", "Light on Your Feet", "Spin Cycle", "In Step",
    "Fancy Footwork", "Nobody's Watching",       "Catch the Beat",     "Twirl Time", "The Big Finish",
};

// "Asked $_you_me to teach it" keeps the object form although the pronoun is the one who would
// teach: "asked you to teach it" and "asked me to teach it". The possessive can stand alone too,
// as in "it was $_your_my own".
const engine::TextTable InteractionDataTexts::InteractionDance::DanceTexts = {
    "$_You_I went left when everyone went right and called it a solo.",
    "$_Your_My feet learned the steps and asked $_your_my brain to stay out of it.",
    "$_You_I landed a double spin, and the room caught up a moment later.",
    "$_You_I tripped so gracefully that somebody asked $_you_me to teach it.",
    "Halfway through the song, $_you_I noticed $_you_I had stopped counting.",
    "$_You_I invented a move that looks like changing a light bulb in a gale.",
    "The rhythm stayed with $_you_me all the way down the cereal aisle.",
    "$_You_I stepped on only one foot today, and it was $_your_my own.",
    "$_You_I hit the final pose exactly on the beat and held it for an imaginary crowd.",
    "$_You_I danced until $_your_my socks wore thin and $_your_my face hurt from grinning.",
};

// Paint, pencil and paper are all hinted at and none is fixed, so the titles suit whichever medium
// a text mentions, be it the brush in the tea or the smudge that became a cloud.
const engine::TextTable InteractionDataTexts::InteractionDrawArt::DrawArtTitles = {
    "Canvas Bliss", "Happy Accident", "Outside the Lines", "A Fresh Page",       "Smudged and Proud",
    "True Colors",  "Fridge Worthy",  "Light and Shade",   "The Artist at Work", "Sign Here",
};

// "$_You_I knew when to stop, which was only ten minutes after $_you_I should have" ends on an
// auxiliary that is the same in both voices. A rewrite with "was supposed to" would need
// $_were_was there, or the popup would say "you was supposed to".
const engine::TextTable InteractionDataTexts::InteractionDrawArt::DrawArtTexts = {
    "$_Your_My horse came out as a very convincing sofa.",
    "$_You_I drew one perfect eye and then had to face the other one.",
    "$_You_I mixed a blue so lovely that $_you_I will never find it again.",
    "$_You_I looked up after five minutes, and three hours had gone.",
    "A smudge became a cloud, and $_you_I took full credit.",
    "$_You_I gave everyone in the picture pockets so that $_you_I would not have to draw hands.",
    "$_You_I rinsed $_your_my brush in $_your_my tea and very nearly did the reverse.",
    "There is more color on $_you_me than on the paper, but both look good.",
    "$_You_I knew when to stop, which was only ten minutes after $_you_I should have.",
    "$_You_I signed it in the corner, to save the museums some trouble.",
};

// "Key Change!" and "Encore!" are shouts and keep their marks. None of the titles names a song or
// a style, so they fit every text below, from the shower to the solo.
const engine::TextTable InteractionDataTexts::InteractionSing::SingTitles = {
    "Mic Drop",         "Hitting the High Note", "From the Heart", "Shower Superstar", "Key Change!",
    "All Together Now", "In Full Voice",         "Encore!",        "La La Something",  "Pitch Nearly Perfect",
};

const engine::TextTable InteractionDataTexts::InteractionSing::SingTexts = {
    "$_You_I went for the high note, and a dog two streets away backed $_you_me up.",
    "$_You_I forgot the second verse and wrote a better one on the spot.",
    "$_Your_My voice cracked in the chorus, and $_you_I laughed so hard that it cracked again.",
    "$_You_I gave $_yourself_myself goosebumps, which felt a little vain.",
    "The neighbor knocked on the wall, but in time, so $_you_I took it as percussion.",
    "$_You_I sang the lead, the backing vocals and the guitar solo.",
    "$_You_I survived the key change with only minor injuries.",
    "$_You_I began in a bad mood and could not find it afterwards.",
    "It turns out $_you_I have had the words wrong for years. $_You_I $_are_am keeping $_your_my version.",
    "$_You_I thanked the audience, and the hairbrush went back in the drawer.",
};

// Weather, fire and forest appear side by side, so a title may well stand over a text about
// something else. Avoid one that states an outcome a text could contradict, such as a dry night
// above the beans eaten in the drizzle.
const engine::TextTable InteractionDataTexts::InteractionCamping::CampingTitles = {
    "Tent Life",           "Under the Stars", "Around the Fire",      "Into the Woods", "Roughing It",
    "Marshmallow Weather", "No Signal",       "What Was That Noise?", "Pine and Smoke", "Happy Camper",
};

const engine::TextTable InteractionDataTexts::InteractionCamping::CampingTexts = {
    "$_You_I set up a cozy tent and fell asleep under a blanket of stars.",
    "$_You_I lit the fire with one match, not counting the other nineteen.",
    "$_Your_My marshmallow went from raw to comet with nothing in between.",
    "The bear that kept $_you_me awake all night was a hedgehog.",
    "The mosquitoes gave $_you_me five stars and told their friends.",
    "$_You_I saw so many stars that $_you_I felt $_you_I had been shortchanged at home.",
    "The smoke followed $_you_me around the fire like a loyal pet.",
    "$_You_I found the only rock in the meadow by sleeping on it.",
    "A deer looked in on $_your_my breakfast, and for a minute the whole forest held still.",
    "$_You_I ate beans from the pan in the drizzle, and no restaurant will ever come close.",
};

// "Gently Poached" and "Full Steam" lean on heat, "The Cold Plunge" on cold and "Slipper Pace" on
// neither; the list covers sauna and spa together because the two share one activity and one pair
// of tables.
const engine::TextTable InteractionDataTexts::InteractionSaunaAndSpa::SaunaSpaTitles = {
    "Heat Therapy", "Full Steam",   "Gently Poached", "Cucumber Vision", "The Cold Plunge",
    "Slipper Pace", "Melting Away", "Mud and Quiet",  "Fresh as New",    "Letting Off Steam",
};

const engine::TextTable InteractionDataTexts::InteractionSaunaAndSpa::SaunaSpaTexts = {
    "$_You_I sweated out a worry that $_you_I had been carrying since last spring.",
    "$_You_I now understand what a dumpling goes through, and $_you_I envy it.",
    "The cold plunge got a note out of $_you_me that only bats could hear.",
    "$_You_I ate the cucumber slices before learning that they were for $_your_my eyes.",
    "$_You_I said good afternoon to a shape in the steam. It was a stack of towels.",
    "The mud mask set while $_you_I $_were_was smiling, so $_you_I stayed happy for twenty minutes.",
    "$_You_I tried to outlast an old man on the top bench. He may still be there.",
    "The eucalyptus cleared parts of $_your_my head that $_you_I had never used.",
    "$_You_I shuffled about in free slippers like a retired emperor.",
    "$_You_I $_were_was so relaxed afterwards that the automatic door did not detect $_you_me.",
};

// The mark in "Cannonball!" belongs to the title. "Prune Fingers" and "A Whiff of Chlorine" assume
// a treated pool rather than open water, as the lifeguard and the locker key in the texts do.
const engine::TextTable InteractionDataTexts::InteractionSwimmingPool::SwimmingPoolTitles = {
    "Making a Splash", "The Deep End", "Just Keep Floating", "Lap After Lap", "Cannonball!",
    "Goggles On",      "Come On In",   "Prune Fingers",      "Poolside",      "A Whiff of Chlorine",
};

// "$_You_I took a little of the pool home with $_you_me" uses the object form, not the reflexive,
// although it points back to the subject: English says "with you" and "with me" here. Compare
// "named it after $_yourself_myself" in the boat texts, where the reflexive is the right one.
const engine::TextTable InteractionDataTexts::InteractionSwimmingPool::SwimmingPoolTexts = {
    "$_You_I dove into the cool water and felt instantly refreshed.",
    "$_You_I lost count of $_your_my laps and rounded up generously.",
    "$_You_I floated on $_your_my back until the world was just a ceiling and a hum.",
    "$_Your_My cannonball reached the lifeguard's sandwich.",
    "A lady with perfectly dry hair overtook $_you_me twice.",
    "$_You_I climbed to the high board for the view and came down the quick way.",
    "$_You_I got in one inch at a time, then told everyone else it was lovely.",
    "$_You_I touched the bottom of the deep end and came up with somebody's locker key.",
    "$_You_I dried off in the sun with goggle marks that made $_you_me look like a wise owl.",
    "$_You_I took a little of the pool home with $_you_me in $_your_my left ear.",
};

// "Knot Anymore" and "Kneaded That" depend on their odd spelling for the joke. Corrected to "Not"
// and "Needed", they would lose it.
const engine::TextTable InteractionDataTexts::InteractionMassage::MassageTitles = {
    "Zen Touch",        "Knot Anymore", "Shoulders Down",  "Kneaded That",     "Loose Ends",
    "Out Like a Light", "Good as New",  "Whale Song Hour", "Back in Business", "An Inch Taller",
};

const engine::TextTable InteractionDataTexts::InteractionMassage::MassageTexts = {
    "The therapist found a knot in $_your_my shoulder old enough to have a name.",
    "$_You_I dozed off and $_were_was woken by $_your_my own snore.",
    "Something in $_your_my neck went click, and $_you_I can now look left.",
    "$_You_I said the pressure was fine while seeing several new colors.",
    "$_You_I left smelling of lavender, and a bee walked $_you_me home.",
    "$_Your_My back made a noise like bubble wrap, and the therapist said 'There it is.'",
    "$_You_I came out an inch taller and had to duck out of habit.",
    "The whale music started to make sense to $_you_me.",
    "The headrest left a ring on $_your_my face, and $_you_I wore it proudly through town.",
    "$_You_I $_were_was asked where $_you_I keep $_your_my tension. It turned out to be a long list.",
};

// "Done on Both Sides" and "Lightly Toasted" are jokes about cooking, in step with the croissant
// and the biscuit in the texts. None of the titles gives a number of minutes or a price.
const engine::TextTable InteractionDataTexts::InteractionTanningSalon::TanningSalonTitles = {
    "Golden Glow",        "Instant Summer", "Lightly Toasted",    "Bottled Sunshine", "Bronze Medal",
    "No Passport Needed", "A Shade Warmer", "Done on Both Sides", "Weatherproof",     "Rise and Shine",
};

const engine::TextTable InteractionDataTexts::InteractionTanningSalon::TanningSalonTexts = {
    "Three people asked where $_you_I had been on holiday. $_You_I said it was a small place nearby.",
    "$_You_I came out the exact color of a good croissant.",
    "The little goggles left $_you_me looking like a raccoon in reverse.",
    "$_You_I walked through the drizzle feeling like the only sunny spell in town.",
    "$_Your_My teeth suddenly look as if they have been plugged in.",
    "$_You_I forgot to take off $_your_my watch and now own a spare.",
    "$_You_I picked a shade from the chart called Confident Biscuit.",
    "A sunflower on the way home turned slightly toward $_you_me.",
    "$_You_I smell faintly of coconut and toast, and $_you_I $_are_am at peace with it.",
    "$_You_I caught $_your_my reflection in a shop window and assumed it owned a yacht.",
};

// Twenty titles for twenty texts, in rows of five. They name no type of aircraft and no
// destination, and a new one should stay as open, since the texts range from a loop over a traffic
// jam to a landing.
const engine::TextTable InteractionDataTexts::InteractionAircraftFly::FlyTitles = {
    "Cloud Chaser",   "Cleared for Takeoff", "Wheels Up",          "Above the Weather", "Blue All Around",
    "A Few Bumps",    "Captain Speaking",    "Tailwind",           "The Long Way Home", "Lights Below",
    "Holding Steady", "Bird's-Eye View",     "Chasing the Sunset", "Smooth Landing",    "Head in the Clouds",
    "Roger That",     "Room to Climb",       "Toy Town",           "Sky to Yourself",   "Another Line in the Logbook",
};

// These assume that the player is at the controls, with "$_You_I took off" and "$_Your_My
// landing". "From up there" relies on earlier words having put the player in the air, so the line
// would hang loose without the activity's opening sentence. Directly quoted words, such as the
// tower's 'Nicely done,' are fixed text and do not change with the voice.
const engine::TextTable InteractionDataTexts::InteractionAircraftFly::FlyTexts = {
    "$_You_I took off and danced between the clouds like it was second nature.",
    "The ground let go of $_you_me, and so did everything on $_your_my list.",
    "$_You_I climbed through gray drizzle and found where they keep the sunshine.",
    "$_You_I spotted a traffic jam far below and circled it once for pleasure.",
    "Turbulence served $_your_my coffee to the ceiling.",
    "$_You_I made a full passenger announcement to $_your_my sandwich.",
    "The city lights came on beneath $_you_me like a spilled jewelry box.",
    "$_You_I tapped a gauge until it told $_you_me something nicer.",
    "A line of geese let $_you_me join for a mile, at the back.",
    "$_Your_My landing was so soft that $_you_I applauded $_yourself_myself.",
    "$_You_I followed a river just to see where it had been going all these years.",
    "$_You_I chased the sunset west and made it last an extra ten minutes.",
    "The tower said 'Nicely done,' and $_you_I have replayed it ever since.",
    "$_You_I watched $_your_my own tiny shadow hurdle the hedges.",
    "$_You_I hung over one field for so long that the cows lost interest.",
    "From up there $_you_I could cover $_your_my whole neighborhood with a thumb, so $_you_I did.",
    "$_You_I saw a rainbow from above and can report that it is a circle.",
    "$_You_I landed three times, all on the same approach.",
    "$_Your_My radio voice came out an octave deeper than the one $_you_I use on the ground.",
    "$_You_I flew around a thundercloud the size of a mountain and $_were_was very polite to it.",
};

// "Salt in Your Hair" and "In Your Wake" speak to the player as they stand. Sail and engine are
// both allowed for, with "Fair Winds" next to "Full Throttle", because the texts set sail in one
// line and open the throttle in another.
const engine::TextTable InteractionDataTexts::InteractionBoatSail::SailTitles = {
    "Sea Breeze",         "Anchors Aweigh!",    "Open Water",   "Making Waves",      "Salt in Your Hair",
    "Full Throttle",      "A Quiet Cove",       "Aye, Captain", "Horizon Ahead",     "Sea Legs",
    "Gone with the Tide", "In Your Wake",       "Fair Winds",   "Adrift on Purpose", "Harbor Lights",
    "Spray and Sunshine", "Port or Starboard?", "Shipshape",    "The Big Blue",      "Back by Dusk",
};

// After an opening phrase and a comma the small form is needed, as in "Hours later, $_your_my bed
// was still gently rising and falling": "your bed" or "my bed", with "was" agreeing with the bed.
// In "at the marina $_you_I had left an hour before" the pronoun opens a clause with no "that"
// before it, and is a subject, not the object of "at".
const engine::TextTable InteractionDataTexts::InteractionBoatSail::SailTexts = {
    "$_You_I set sail and let the ocean breeze do all the thinking.",
    "$_You_I aimed for the horizon. It kept its distance, but $_you_I enjoyed the chase.",
    "Dolphins rode $_your_my wake until they found someone faster.",
    "$_You_I opened the throttle and left $_your_my hat to start a new life.",
    "$_You_I anchored off an empty beach and named it after $_yourself_myself.",
    "$_You_I waved at every other boat, as the law of the sea demands.",
    "A gull rode along with $_you_me all afternoon and contributed nothing.",
    "One wave out of thousands had $_your_my name on it.",
    "$_You_I cut the engine and listened to the water pat the hull.",
    "$_You_I docked perfectly on the one day when nobody was watching.",
    "$_You_I tied a knot of $_your_my own invention. It may never come undone.",
    "A seal surfaced, looked over $_your_my vessel, and sank without comment.",
    "$_You_I wrote $_your_my initials in the wake, and the sea filed them away.",
    "The shore shrank until $_your_my problems were too small to make out.",
    "$_You_I shouted 'Land ho!' at the marina $_you_I had left an hour before.",
    "$_Your_My lunch tasted of salt, sunscreen and freedom.",
    "$_You_I bounced across the chop until $_your_my teeth had all met each other.",
    "Fog rolled in, and $_you_I found $_your_my way home by the smell of fried fish.",
    "$_You_I stayed out until the sun melted into the water and the harbor lit up for $_you_me.",
    "Hours later, $_your_my bed was still gently rising and falling.",
};

} // namespace TOVRENNA_FILES::Scripts
