/*
 * Supplies the headlines and sentences that tell how an interaction between a narrator and a
 * person called $_NAME turned out, from a chat or a gift to a refused proposal. It is data only:
 * each table defines a name already declared in a scope inside InteractionDataTexts, so a new
 * table needs a matching declaration there. Headlines are plain text, while sentences carry
 * placeholders starting with $_ that nothing here replaces, so they must be filled in before
 * display. Headline and sentence tables often differ in length, so a position in one says nothing
 * about the other.
 */
#include "scripts/content/interaction_data_texts.h"

namespace TOVRENNA_FILES::Scripts {

// No title names a subject, so the same one can stand over a line about money or a line about
// family. Keep the comma after every entry: C++ joins neighbouring string literals, so losing the
// first comma would give 'Heart-to-HeartWhere Did the Time Go?' and leave nine titles, with no
// syntax error to show it.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatFeatureTitles = {
    "Heart-to-Heart",
    "Where Did the Time Go?",
    "Putting the World Right",
    "A Good Long Talk",
    "Kettle On",
    "Same Wavelength",
    "Catching Up",
    "One More Thing",
    "Food for Thought",
    "Well Said",
};

// None of the refusals mentions a topic, so they fit whatever the chat was going to be about.
// Pronouns inside quoted speech are plain words, not placeholders: in 'Is this going to be about
// you?' it is $_NAME who speaks, so 'you' stays 'you' however the narrator is written. Speech uses
// single quotes, which need no escaping inside a C++ string.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatDeclinedTexts = {
    "$_NAME refused to talk to $_you_me.",
    "$_NAME looked at $_you_me and slowly put in $_his_her earphones. They were not connected to anything.",
    "$_NAME said $_he_she would love to chat, in the tone of someone declining a rash.",
    "$_NAME told $_you_me, 'I'm busy,' and went on staring at the wall.",
    "$_NAME checked $_his_her wrist, where there was no watch, and left.",
    "$_NAME answered a phone that had not rung as soon as $_you_I said hello.",
    "$_NAME asked $_you_me to put it in writing so that $_he_she could ignore it properly.",
    "$_NAME said, 'Is this going to be about you?' and did not wait to find out.",
    "$_NAME raised $_his_her book until it covered $_you_me completely.",
    "$_NAME informed $_you_me that $_you_I had used up all $_his_her patience for the year.",
    "$_NAME pretended to be asleep, though $_you_I had just seen $_him_her standing up.",
    "$_NAME said, 'Let's not spoil a lovely silence.'",
    "$_NAME let $_you_me get as far as 'So,' and shook $_his_her head.",
};

const engine::TextTable InteractionDataTexts::InteractionChat::ChatLifeTexts = {
    "$_You_I asked $_NAME what it is all for. The best answer on offer was breakfast.",
    "$_NAME reminded $_you_me of what $_you_I used to worry about, and $_you_I could barely remember why.",
    "$_You_I told $_NAME where $_you_I hope to be in ten years. Out loud, it sounded almost possible.",
    "$_NAME confessed to having no idea how to be a grown-up either. $_You_I felt lighter all day.",
    "$_You_I talked with $_NAME about the roads not taken. Most of them had terrible parking.",
    "$_NAME asked $_you_me if $_you_I felt happy, and then actually waited for the answer.",
    "$_You_I compared regrets with $_NAME and found that haircuts made up most of them.",
    "$_NAME pointed out how far $_you_I have come. $_You_I had been too busy walking to look back.",
    "$_You_I started on the weather with $_NAME and somehow ended up at mortality.",
    "$_NAME helped $_you_me write a list of things to do before dying. Item one is to buy a better pen.",
};

const engine::TextTable InteractionDataTexts::InteractionChat::ChatFamilyTexts = {
    "$_NAME told $_you_me a family story that gains a wolf every time $_you_I hear it.",
    "$_You_I asked $_NAME whether every family is this strange. Apparently some are just quieter about it.",
    "$_NAME listened to $_you_me do impressions of $_your_my relatives and asked for the aunt again.",
    "$_You_I admitted to $_NAME that $_you_I have started making $_your_my parents' noises when $_you_I sit down.",
    "$_NAME wanted to know what $_you_I $_were_was like as a baby. The word most witnesses use is loud.",
    "$_You_I tried to draw $_your_my family tree for $_NAME and ended up with more of a hedge.",
    "$_NAME shared a secret family recipe with $_you_me. The secret is that it comes from a packet.",
    "$_You_I debated with $_NAME whether the eldest or the youngest has it worse. Nobody thought of the middle one.",
    "$_NAME got $_you_me talking about holiday traditions, including the annual argument.",
    "$_You_I went through old photos with $_NAME and found $_your_my own nose on someone born a century ago.",
};

const engine::TextTable InteractionDataTexts::InteractionChat::ChatFinanceTexts = {
    "$_You_I and $_NAME talked about saving strategies - it was surprisingly insightful.",
    "$_NAME went through $_your_my spending with $_you_me and went very quiet at the snacks.",
    "$_You_I explained $_your_my budget to $_NAME and learned that hoping is not a category.",
    "$_NAME showed $_you_me compound interest on a napkin. $_You_I have kept the napkin as an asset.",
    "$_You_I discussed investing with $_NAME at length. The plan is to have started ten years ago.",
    "$_NAME helped $_you_me find three subscriptions that $_you_I had been sponsoring out of pure loyalty.",
    "$_You_I asked $_NAME how big a rainy day fund should be. So far $_you_I can cover a light mist.",
    "$_NAME advised $_you_me to wait a week before buying anything. $_You_I have ordered a calendar for the purpose.",
    "$_You_I spent an imaginary lottery win with $_NAME and still somehow went over.",
    "$_NAME traded money-saving tips with $_you_me over two extremely expensive coffees.",
};

// Two people's friends appear here, so the possessive decides whose they are: '$_his_her oldest
// friend' belongs to $_NAME, while '$_your_my true friends' belong to the narrator. Swapping one
// for the other still gives correct grammar but a different story.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatFriendsTexts = {
    "$_NAME told $_you_me about $_his_her oldest friend, who knows too much to ever be let go.",
    "$_You_I tried to tell $_NAME an old story about $_your_my friends and laughed too hard to reach the end.",
    "$_NAME said a real friend is one who helps with moving house, then mentioned $_his_her new sofa.",
    "$_You_I wondered aloud with $_NAME what became of everyone. One of them, it turns out, has alpacas.",
    "$_NAME scrolled to the oldest photo on $_his_her phone and introduced $_you_me to the whole gang.",
    "$_You_I agreed with $_NAME that making friends was easier when all it took was the same lunchbox.",
    "$_NAME talked $_you_me into messaging someone $_you_I had been meaning to message for years.",
    "$_You_I counted $_your_my true friends for $_NAME on one hand and felt rich.",
    "$_NAME revealed $_his_her old nickname to $_you_me, on terms of strict secrecy.",
    "$_You_I explained an inside joke to $_NAME for ten minutes. It did not survive the operation.",
};

// There is no placeholder for the pair together, neither 'we' nor 'you two', so lines about both
// people are worded around it: the argument ends with noticing 'that it was the same side'.
// 'Provided that $_you_I never run' works untouched because 'run' has the same form after 'you'
// and 'I'.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatPoliticsTexts = {
    "$_You_I argued politics with $_NAME for an hour before noticing that it was the same side.",
    "$_NAME changed $_your_my mind on one small point. $_You_I have asked for this to stay private.",
    "$_You_I fixed the tax system with $_NAME using a salt shaker and two spoons.",
    "$_NAME asked where $_you_I had read that, and $_you_I had to admit it was a headline.",
    "$_You_I disagreed with $_NAME about everything except the potholes.",
    "$_NAME offered to vote for $_you_me, provided that $_you_I never run.",
    "$_You_I laid out $_your_my plan for the country, and $_NAME found the flaw before $_you_I had finished inhaling.",
    "$_NAME debated $_you_me so politely that $_you_I only realized at bedtime that $_you_I had lost.",
    "$_You_I played devil's advocate with $_NAME and the devil would have wanted a refund.",
    "$_NAME called a truce with $_you_me when the biscuits ran out. Parliaments could learn from it.",
};

// Lines in the present tense need more care than those in the past. '$_you_I $_are_am allowed to
// change $_your_my mind, and that $_he_she does it hourly' uses $_are_am for the narrator, but the
// plain singular 'does' for $_NAME. Replacing $_he_she with 'they' would therefore break the
// agreement.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatAdviceTexts = {
    "$_NAME told $_you_me never to trust anything $_you_I think after midnight.",
    "$_You_I laid out $_your_my whole problem, and $_NAME asked whether $_you_I had eaten. Annoyingly, that was it.",
    "$_NAME said that $_you_I $_are_am allowed to change $_your_my mind, and that $_he_she does it hourly.",
    "$_NAME had $_you_me flip a coin and notice which side $_you_I hoped for.",
    "$_You_I asked $_NAME for advice, and $_he_she just listened until $_you_I heard $_your_my own answer.",
    "$_NAME told $_you_me to write the angry letter, enjoy it, and lose it.",
    "$_NAME assured $_you_me that nobody remembers $_your_my worst moment, though $_he_she did laugh when reminded.",
    "$_NAME said, 'Do the scary bit first, then have a sandwich.' It has not failed $_you_me yet.",
    "$_NAME described the time $_he_she made $_your_my exact mistake, only bigger and on a boat.",
    "$_NAME thinks $_you_I $_are_am closer than $_you_I feel, and $_he_she is not one to be nice for free.",
};

// The counterpart of ChatFeatureTitles for younger characters, again free of any topic. The
// columns are only layout: the elements run left to right and then down, so 'Big Questions' is at
// index 3 and 'Chatterboxes' at index 4. Adding a title in the middle of a row shifts the index of
// all that follow.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatFeatureTitlesForYoungerNPCs = {
    "Chit-Chat and Giggles", "Guess What!",       "Top Secret", "Big Questions",
    "Chatterboxes",          "No Way!",           "Silly Talk", "And Then, and Then",
    "Pinky Promise",         "Snack-Time Summit",
};

// Shares its topic with ChatLifeTexts but keeps to matters such as dinosaurs, puddles and
// pancakes, so the two tables should not be merged. $_are_am has no capital form and needs none,
// because it follows the pronoun, as in '$_You_I $_are_am honestly a bit jealous'.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatLifeTextsForYoungerNPCs = {
    "$_You_I ranked all the dinosaurs with $_NAME and there was only a little shouting.",
    "$_NAME asked $_you_me to name the best smell in the world. $_You_I said toast, and $_you_I stand by it.",
    "$_You_I planned the perfect day with $_NAME from start to finish. It has three breakfasts.",
    "$_NAME wondered whether fish get thirsty, and now $_you_I $_are_am wondering too.",
    "$_You_I told $_NAME about an excellent puddle $_you_I know.",
    "$_NAME agreed with $_you_me that the cold side of the pillow is one of life's great prizes.",
    "$_You_I asked $_NAME for the best thing about today. It was a dog in a raincoat.",
    "$_NAME showed $_you_me a very good stick. $_You_I $_are_am honestly a bit jealous.",
    "$_You_I discussed favourite colours with $_NAME and had to make room for a second and third favourite.",
    "$_NAME made $_you_me choose between pancakes and waffles forever. $_You_I $_are_am still not over it.",
};

// Each family has to be tied to the right person. In the line about the birthday cake, '$_his_her
// family' did it first and '$_your_my family' is then admitted to have done it too, so the joke
// needs one possessive of each kind. 'Have had $_your_my suspicions' fits both narrators without a
// verb placeholder.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatFamilyTextsForYoungerNPCs = {
    "$_NAME did an impression of $_his_her family looking for the car keys. $_You_I got hiccups.",
    "$_You_I agreed with $_NAME that when parents say 'Maybe,' they mean no.",
    "$_NAME told $_you_me who is really in charge at $_his_her house. It is whoever has the remote.",
    "$_You_I asked $_NAME whether brothers and sisters are worth it. The jury is out.",
    "$_NAME helped $_you_me work out the best way to ask $_your_my family for a pony.",
    "$_NAME said $_his_her family once ate a birthday cake off the floor, and $_you_I admitted $_your_my family had too.",
    "$_NAME drew $_you_me a picture of $_his_her family, with everybody sized by importance.",
    "$_You_I compared bedtimes with $_NAME and uncovered a serious injustice.",
    "$_NAME is sure that pets hold meetings when the family is out. $_You_I have had $_your_my suspicions.",
    "$_You_I swapped grandparent facts with $_NAME until it came to removable teeth.",
};

// Dreams, like school and hobbies, is a topic found here only in the younger set, so it has no
// adult table of the same name to fall back on. In 'what $_you_I would do if $_you_I $_were_was
// invisible' the narrator comes up twice before the verb, and all three placeholders must resolve
// to the same half.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatDreamsTextsForYoungerNPCs = {
    "$_NAME told $_you_me $_he_she wants to be an astronaut, but only on weekdays.",
    "$_You_I asked $_NAME to pick a superpower, and $_he_she chose talking to ducks.",
    "$_NAME said that if $_he_she ever gets famous, $_you_I can use the side door of the castle.",
    "$_You_I designed a dream house with $_NAME in crayon. It is mostly slide.",
    "$_NAME asked what $_you_I would do if $_you_I $_were_was invisible. $_You_I said $_you_I would hear what the cat gets up to.",
    "$_NAME plans to invent a vegetable that tastes of chocolate, and $_he_she has offered $_you_me shares.",
    "$_You_I practiced signing autographs with $_NAME so as to be ready.",
    "$_NAME promised $_you_me the job of sidekick as soon as $_he_she finds a cape.",
    "$_You_I told $_NAME $_you_I might run the world one day, and $_he_she asked for longer weekends.",
    "$_NAME cannot decide between vet and dragon, so $_you_I suggested doing one in the evenings.",
};

// No line here uses a pronoun for $_NAME, so the table reads the same whatever that person's
// gender. The narrator still varies: '$_NAME asked after $_your_my imaginary friend' becomes 'your
// imaginary friend' or 'my imaginary friend'. A new line with $_he_she would end that
// independence.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatFriendsTextsForYoungerNPCs = {
    "$_NAME told $_you_me that a true friend gives away the bigger half.",
    "$_You_I invented a secret handshake with $_NAME that takes most of a minute.",
    "$_NAME explained to $_you_me the difference between a best friend and a very best friend.",
    "$_You_I asked $_NAME how to make up after a fight. The answer involves stickers.",
    "$_NAME let $_you_me into a secret club, where $_your_my first duty is to think of what it is for.",
    "$_You_I agreed with $_NAME that anyone sitting alone should get asked to play.",
    "$_NAME asked after $_your_my imaginary friend, who was touched.",
    "$_You_I told $_NAME about a friend who laughed so hard that milk came out.",
    "$_NAME says friends are people who save a seat without being told. That sounded right to $_you_me.",
    "$_You_I made a friendship bracelet while talking with $_NAME and tied it to $_your_my own sleeve.",
};

// Several lines put placeholders side by side, as in '$_NAME told $_you_me $_he_she once saw a
// teacher'. The single space between them is part of the text and not of either placeholder, so
// substitution has to leave it alone, or the words run together as 'mehe' or 'youshe'.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatSchoolTextsForYoungerNPCs = {
    "$_You_I and $_NAME talked about favorite subjects at school - it was surprisingly fun.",
    "$_NAME told $_you_me $_he_she once saw a teacher in a supermarket, buying food like a person.",
    "$_You_I tried to work out with $_NAME what the school lunch had been before it was lunch.",
    "$_NAME says the best subject is recess, and $_he_she has done the research.",
    "$_NAME taught $_you_me a rhyme for the planets, and now $_you_I cannot get it to stop.",
    "$_You_I asked $_NAME why the classroom clock goes slower after lunch. Science has no answer.",
    "$_NAME admitted to $_you_me that $_he_she once called the teacher Mom.",
    "$_You_I went through homework excuses with $_NAME and retired the one about the dog.",
    "$_NAME gave $_you_me a study tip: one page, one cookie. $_You_I expect to read a great deal.",
    "$_You_I shared theories with $_NAME about what goes on in the staff room.",
};

// $_his_her marks ownership and $_him_her marks the object, yet their feminine halves are both
// 'her'. Using the wrong one goes unnoticed for a woman and shows only for a man: 'The rules seem
// to favour $_him_her' would turn into 'seem to favour his'. Read new lines with the masculine
// half to catch this.
const engine::TextTable InteractionDataTexts::InteractionChat::ChatHobbiesTextsForYoungerNPCs = {
    "$_NAME showed $_you_me $_his_her drawing of a horse. $_You_I guessed it on the fourth try.",
    "$_You_I asked $_NAME about $_his_her bike and got the history of every scratch.",
    "$_NAME told $_you_me about the cookies that came out as one big cookie. $_You_I call that a success.",
    "$_NAME played $_you_me $_his_her one song on the recorder, twice, with no warning.",
    "$_You_I let $_NAME explain $_his_her favourite game to $_you_me. The rules seem to favour $_him_her.",
    "$_NAME took $_you_me through $_his_her rock collection by name.",
    "$_You_I told $_NAME about the week $_you_I took up juggling, and about the lamp.",
    "$_NAME tried $_his_her new card trick on $_you_me, and $_you_I helped $_him_her pick up the cards.",
    "$_You_I planned a blanket fort with $_NAME and put $_him_her in charge of the west wing.",
    "$_NAME is knitting $_his_her first scarf. So far $_you_I would call it a triangle.",
};

// Titles for a gift that pleased. There are twenty of them against ten sentences in
// GivePresentLikedTexts, so a title index from 10 to 19 has no sentence at the same place and the
// two need separate picks. None of the titles names the gift, so each goes with whichever sentence
// is chosen.
const engine::TextTable InteractionDataTexts::InteractionPresent::GiftAcceptedTitles = {
    "Gift Accepted!",  "Just the Thing",      "How Did You Know?", "Paper Everywhere",
    "A Perfect Fit",   "Wish Granted",        "Nailed It!",        "Straight to the Heart",
    "Pride of Place",  "All Smiles",          "Best Present Ever", "A Keeper",
    "Tied with a Bow", "The Thought Counted", "Squeals of Joy",    "No Receipt Needed",
    "Well Chosen",     "Surprise!",           "Treasured Already", "Better Than a Birthday",
};

// 'Denied' here means unwelcome and not handed back: 'Soon to Be Regifted' and 'Bound for the
// Closet' only make sense if the gift was taken. The matching sentences are in
// GivePresentDislikedTexts, which uses a different word for the same outcome. Keep new titles
// clear of an outright refusal.
const engine::TextTable InteractionDataTexts::InteractionPresent::GiftDeniedTitles = {
    "Oh. Thanks.", "You Really Shouldn't Have", "Got the Receipt?",    "Bound for the Closet",  "A Brave Smile",
    "How Unusual", "Wide of the Mark",          "Soon to Be Regifted", "Nice Wrapping, Though", "What Is It?",
};

// $_item always follows 'the' in this table, so the name put in must come without an article:
// 'teapot' gives 'loved the teapot', whereas 'a teapot' would give 'loved the a teapot'. The last
// line, about the small dance, does not mention the gift at all, so code must not count on finding
// $_item in every sentence.
const engine::TextTable InteractionDataTexts::InteractionPresent::GivePresentLikedTexts = {
    "$_NAME loved the $_item and thanked $_you_me warmly.",
    "$_NAME saw the $_item and made a noise that set off a car alarm.",
    "$_NAME asked how long $_he_she had been hinting about the $_item, and hugged $_you_me before the answer.",
    "$_NAME showed the $_item to everyone in the street, including a pigeon.",
    "$_NAME unwrapped the $_item, went quiet, and said $_he_she had something in both eyes.",
    "$_NAME has cleared a whole shelf for the $_item and sent $_you_me a photo of the shelf.",
    "$_NAME accused $_you_me of reading minds, then would not let go of the $_item all day.",
    "$_NAME thanked $_you_me for the $_item three times in person and once more by mail.",
    "$_NAME said $_he_she would rescue the $_item first in a fire, and then come back for $_you_me.",
    "$_NAME tore off the paper and did a small dance that $_he_she has asked $_you_me to forget.",
};

// The wording around $_item works for one thing or several, because past forms such as 'had made'
// don't change and no later pronoun points back to the gift: both 'the mug had made' and 'the
// socks had made' are correct. The last line speaks only of 'the present' and has no $_item.
const engine::TextTable InteractionDataTexts::InteractionPresent::GivePresentDislikedTexts = {
    "$_NAME looked at the $_item, then checked the wrapping for the real present.",
    "$_NAME thanked $_you_me for the $_item with only the bottom half of $_his_her face.",
    "$_NAME called the $_item 'so interesting' and asked $_you_me which shop, exactly.",
    "$_NAME promised to keep the $_item somewhere very safe and very high up.",
    "$_NAME stared at the $_item and praised the ribbon at some length.",
    "$_NAME held the $_item away from $_his_her body like a wet cat.",
    "$_NAME asked whether the $_item had made $_you_me think of anyone else first.",
    "$_NAME left the $_item on the bus, on $_his_her second attempt.",
    "$_NAME said, 'Well, there's no mistaking that,' and put $_his_her coat over the $_item.",
    "$_NAME opened the present, closed it again, and offered $_you_me some tea.",
};

// None of these titles says what was done, so they suit an outing of any kind; the activity
// appears only in the sentence, through $_item. Twenty titles stand against ten sentences, which
// means that titles and sentences can't be matched by position.
const engine::TextTable InteractionDataTexts::InteractionSpendTime::SpendTimeSuccessTitles = {
    "Quality Time",        "A Day to Keep",          "Good Company",       "Time Flew",        "Two of a Kind",
    "Let's Do That Again", "One for the Album",      "Sore from Laughing", "The Scenic Route", "Partners in Fun",
    "No Phones Needed",    "Just Like Old Times",    "Better Together",    "A New Tradition",  "Worth Getting Up For",
    "Home Late",           "An Inside Joke Is Born", "Easy Hours",         "Thick as Thieves", "Perfectly Unplanned",
};

// These assume that the outing took place and went badly, as 'A Quiet Ride Home' and 'Politely
// Endured' show. Someone who would not come at all belongs under SpendTimeDeclinedTitles. Sorting
// a refusal in here would produce a headline about an event that never happened.
const engine::TextTable InteractionDataTexts::InteractionSpendTime::SpendTimeFailTitles = {
    "Well, That Happened",
    "Long Silences",
    "Is That the Time?",
    "Out of Step",
    "Better on Paper",
    "An Early Finish",
    "Crickets",
    "Never Again, Probably",
    "Off Day",
    "Two's a Crowd",
    "Small Talk, Smaller",
    "Fizzled Out",
    "A Quiet Ride Home",
    "Not Our Thing",
    "Clock Watching",
    "Crossed Wires",
    "Should Have Stayed In",
    "Rain Would Have Helped",
    "Politely Endured",
    "No Photos Were Taken",
};

// Here $_item is an activity and mostly stands in single quotes, so it can be a label of any
// shape: 'The plan was '$_item'.' works for 'Picnic' and for 'Go Fishing'. The first line is
// different, as it has the bare words 'enjoying the $_item', which call for a noun, as in
// 'enjoying the picnic'. Weigh both patterns when adding an activity.
const engine::TextTable InteractionDataTexts::InteractionSpendTime::SpendTimeSuccessTexts = {
    "$_You_I felt a great connection with $_NAME while enjoying the $_item.",
    "$_You_I suggested '$_item' and $_NAME had $_his_her shoes on before the end of the sentence.",
    "$_NAME has crossed '$_item' off $_his_her list and written it back on at the bottom.",
    "The plan was '$_item'. Nearly everything went wrong, and $_NAME has never laughed so hard with $_you_me.",
    "$_You_I picked '$_item' out of a hat, and $_NAME now thinks the hat is a genius.",
    "$_NAME spent the whole '$_item' day telling $_you_me stories that not even $_his_her diary has heard.",
    "$_You_I put '$_item' in the calendar for one hour. It took $_NAME and $_you_me until dark to notice the time.",
    "$_NAME came home from the '$_item' outing with a new favourite photo of $_you_me.",
    "$_You_I only have to say '$_item' now, and $_NAME loses $_his_her composure entirely.",
    "$_NAME had $_his_her doubts about '$_item' and ended up begging $_you_me for five more minutes.",
};

// All ten lines quote $_item, so a label that is a verb phrase reads as well as a noun. Some use
// it to describe another word, as in 'the '$_item' outing', where the noun after it carries the
// grammar. The quotes must stay, since without them 'the Go Fishing outing' would no longer read
// as a name.
const engine::TextTable InteractionDataTexts::InteractionSpendTime::SpendTimeFailTexts = {
    "The plan was '$_item'. $_You_I ran out of things to say to $_NAME on the way there.",
    "$_NAME spent the whole '$_item' outing texting somebody funnier than $_you_me.",
    "$_You_I suggested '$_item' and $_NAME came along the way people come along to the dentist.",
    "$_NAME lasted twenty minutes of '$_item' before remembering an urgent houseplant.",
    "$_You_I told $_your_my best story during the '$_item' outing, and $_NAME asked when the funny part was.",
    "$_NAME has asked $_you_me never to say the words '$_item' again.",
    "$_You_I thought '$_item' was a safe choice, until $_NAME found a way to argue about it.",
    "$_NAME yawned so widely during the '$_item' outing that it set $_you_me off too.",
    "$_You_I chose '$_item' and $_NAME spent the time describing better ideas.",
    "$_NAME rated the '$_item' experience two stars and $_your_my company 'also present'.",
};

// Titles for an invitation that was turned down, a third result beside success and failure. There
// are ten, one fewer than the refusal sentences, so the last sentence, at index 10, has no title
// in the same position.
const engine::TextTable InteractionDataTexts::InteractionSpendTime::SpendTimeDeclinedTitles = {
    "Not Interested", "No, Thanks",        "Maybe Never", "Hard Pass", "Turned Down",
    "Not Today",      "The Cold Shoulder", "That's a No", "Ouch",      "Some Other Time",
};

const engine::TextTable InteractionDataTexts::InteractionSpendTime::SpendTimeDeclinedTexts = {
    "$_NAME refused to spend time with $_you_me.",
    "$_NAME told $_you_me $_he_she was busy that day, before $_you_I had named one.",
    "$_NAME would rather stay home and sort $_his_her socks by mood.",
    "$_NAME said, 'I'd love to, but I don't want to.'",
    "$_NAME showed $_you_me $_his_her calendar, which was empty, and said $_he_she liked it that way.",
    "$_NAME offered to pencil $_you_me in for a leap year of $_his_her choosing.",
    "$_NAME asked who else was coming, and $_you_I watched the hope leave $_him_her.",
    "$_NAME said $_he_she had only just recovered from the last time with $_you_me.",
    "$_NAME told $_you_me, 'Start without me. Finish without me, too.'",
    "$_NAME has to stay in and wait for a parcel that $_he_she has not ordered yet.",
    "$_NAME said $_you_I should ask $_him_her again when $_he_she is somebody else.",
};

// Success is seen from the narrator's side: the other person gave way. 'They Backed Down' says
// 'They' in plain text, since titles hold no placeholders, and so it fits $_NAME of either gender.
const engine::TextTable InteractionDataTexts::InteractionBeAggressive::BeAggressiveSuccessTitles = {
    "They Backed Down", "Message Received", "The Look",          "No Further Questions", "Loud and Clear",
    "Top Dog",          "Sudden Manners",   "Who Blinked First", "A Hasty Retreat",      "Point Made",
};

// The narrator is the one who loses face here. 'Egg on Your Face' keeps its literal 'Your',
// because titles are not built from placeholders, so it stays in the second person even when the
// sentence below it is told with 'I' and 'my'.
const engine::TextTable InteractionDataTexts::InteractionBeAggressive::BeAggressiveFailTitles = {
    "That Backfired",  "All Bark",    "Nobody Flinched", "Are You Finished?", "Wrong Target",
    "A Mighty Squeak", "Laughed Off", "Out-Stared",      "Egg on Your Face",  "Tantrum Denied",
};

// Lines that open with the narrator's possessive use the capitalised $_Your_My, as in '$_Your_My
// glare', while $_your_my serves inside a sentence. The two differ only in case, so replacement
// has to be case-sensitive; otherwise a line might begin with 'your glare' or hold 'saw Your face'
// in the middle.
const engine::TextTable InteractionDataTexts::InteractionBeAggressive::BeAggressiveSuccessTexts = {
    "$_You_I took one step toward $_NAME and $_he_she took three back.",
    "$_Your_My glare made $_NAME apologize for things $_you_I had not even known about.",
    "$_You_I lowered $_your_my voice to a whisper, and $_NAME turned the color of skimmed milk.",
    "$_NAME started to answer back, saw $_your_my face, and turned it into a cough.",
    "$_You_I slammed the table, and $_NAME agreed with $_you_me before the spoons had landed.",
    "$_You_I began counting to three. By two, $_NAME had come around to $_your_my view.",
    "$_NAME backed away from $_you_me until $_he_she was in a different room.",
    "$_Your_My shouting sent $_NAME and several nearby birds looking for somewhere else to be.",
    "$_You_I asked $_NAME to repeat that, and $_he_she found $_he_she had forgotten it.",
    "$_NAME gave $_you_me $_your_my way, and a look that $_you_I did not enjoy remembering later.",
};

// In each line $_NAME stays unmoved or comes out on top, so none fits a threat that worked. The
// line about looming needs three roles at once: 'and $_he_she asked $_you_me to get out of
// $_his_her light' gives 'he asked me to get out of his light'. Change one role and the joke has
// the wrong person in the way.
const engine::TextTable InteractionDataTexts::InteractionBeAggressive::BeAggressiveFailTexts = {
    "$_NAME scoffed at $_your_my attempt to intimidate and walked away unfazed.",
    "$_Your_My voice cracked in the middle of the threat, and $_NAME offered $_you_me a lozenge.",
    "$_You_I loomed over $_NAME as hard as possible, and $_he_she asked $_you_me to get out of $_his_her light.",
    "$_NAME let $_you_me finish shouting and then corrected $_your_my grammar.",
    "$_You_I stormed at $_NAME and caught $_your_my sleeve on the door handle.",
    "$_NAME folded $_his_her arms and stared until $_your_my feet took $_you_me home.",
    "$_You_I kicked a chair to impress $_NAME and had to be helped into it.",
    "$_NAME roared back so loudly that $_your_my hair changed its parting.",
    "$_Your_My most frightening face made $_NAME ask if $_he_she should fetch a doctor.",
    "$_NAME patted $_you_me on the head and went on with $_his_her lunch.",
};

// The member names in this group repeat the whole scope name, InteractionCallSuccessTitles,
// whereas other groups drop the first word, as in BeAggressiveSuccessTitles. Code written by
// analogy with those groups has to use the longer form. The titles suit a call that was answered
// and enjoyed.
const engine::TextTable InteractionDataTexts::InteractionCall::InteractionCallSuccessTitles = {
    "Good to Hear You",        "First Ring",      "Still on the Line", "Warm Ear",
    "A Quick Call, Allegedly", "You Hang Up",     "All the News",      "Long Distance, Short Gap",
    "Down to One Percent",     "Glad You Called",
};

const engine::TextTable InteractionDataTexts::InteractionCall::InteractionCallSuccessTexts = {
    "$_You_I called $_NAME with one quick question and hung up two hours later without asking it.",
    "$_NAME picked up on the first ring and said $_he_she had just been reaching for $_his_her phone.",
    "$_You_I talked with $_NAME for so long that $_you_I had to change ears twice.",
    "$_You_I called $_NAME and could hear $_him_her smiling.",
    "$_NAME said goodbye five times, and each time $_he_she remembered something else.",
    "$_You_I told $_NAME $_you_I felt fine, and $_he_she said, 'And really?' So $_you_I told $_him_her really.",
    "$_You_I phoned $_NAME and kept $_him_her company through $_his_her entire grocery run.",
    "$_NAME laughed so hard on the phone that $_he_she dropped it in $_his_her laundry.",
    "$_You_I walked about three miles around one table while catching up with $_NAME by phone.",
    "$_You_I rang $_NAME for no reason, which $_he_she said was $_his_her favourite reason.",
};

// Failure covers more than an unanswered phone: 'Click' and 'Can't Talk' also fit a call that was
// picked up and cut short. As the titles don't depend on a particular sentence, keep new ones
// loose enough to stand above either kind.
const engine::TextTable InteractionDataTexts::InteractionCall::InteractionCallFailTitles = {
    "Straight to Voicemail", "Ring, Ring, Nothing", "Call Declined", "After the Beep", "Click",
    "Nobody Home",           "Left Hanging",        "Can't Talk",    "Screened",       "Dead Air",
};

// In some lines nobody answers, and in others $_NAME picks up only to get away, so don't read this
// result as proof that the call never connected. This is the one table that uses the capitalised
// $_He_She, for second sentences such as '$_He_She knows.' A substitution that handles only
// $_he_she would leave that placeholder visible to the reader.
const engine::TextTable InteractionDataTexts::InteractionCall::InteractionCallFailTexts = {
    "$_You_I called $_NAME and it went straight to voicemail.",
    "$_You_I called $_NAME and got exactly one and a half rings.",
    "$_You_I rang $_NAME twice. $_He_She texted back a single question mark.",
    "$_NAME picked up, said, 'Oh, it's you,' and discovered a tunnel.",
    "$_You_I called $_NAME from across the street and watched as $_he_she put the phone back in a pocket.",
    "$_You_I phoned $_NAME and listened to it ring until it began to sound like a song.",
    "$_NAME answered the call and pretended to be a recording. $_He_She sneezed halfway through.",
    "$_You_I tried calling $_NAME and received the message 'Can't talk, busy.' $_He_She then posted a photo of a sandwich.",
    "$_You_I called $_NAME with news. $_He_She hung up somewhere in the middle of hello.",
    "$_NAME let the call ring out, then texted, 'Who is this?' $_He_She knows.",
};

// Compliments, insults and hugs each have one title table and one sentence table, with no split
// into success and failure. The reaction is therefore written into the sentence itself, and these
// titles must stay true for every compliment in the next table.
const engine::TextTable InteractionDataTexts::InteractionCompliment::ComplimentFeatureTitles = {
    "Words of Gold",   "Day Made",   "Credit Where It's Due", "A Kind Word",   "Well Noticed",
    "Standing Taller", "Aw, Shucks", "Said and Meant",        "Free Sunshine", "Praise Delivered",
};

// Each line opens with $_You_I and names $_NAME, so it is clear without context who praised whom.
// Many then speak of $_NAME in the present tense, as in '$_he_she is braver than $_he_she thinks',
// where the verbs are fixed in the singular. There are thirty-five lines against ten titles, so
// from index 10 on no title shares the position.
const engine::TextTable InteractionDataTexts::InteractionCompliment::ComplimentTexts = {
    "$_You_I told $_NAME $_his_her smile could light up an entire room.",
    "$_You_I praised $_NAME for $_his_her laugh, which set it off.",
    "$_You_I told $_NAME $_he_she is the first person $_you_I would pick for a quiz team.",
    "$_You_I admired the jacket that $_NAME had on, and $_he_she showed $_you_me every pocket.",
    "$_You_I told $_NAME $_he_she makes hard days shorter, and $_he_she had to look out of the window for a bit.",
    "$_You_I called $_NAME the kindest person $_you_I know, and $_he_she tried to give the title to someone else.",
    "$_You_I said that $_NAME has wonderful ideas. It gave $_him_her another one.",
    "$_You_I told $_NAME $_you_I have never once seen $_him_her give up, not even on a jar.",
    "$_You_I complimented $_NAME on $_his_her handwriting and received a thank-you note.",
    "$_You_I told $_NAME that dogs are right about $_him_her.",
    "$_You_I said $_NAME tells a story better than anyone, and $_he_she told $_you_me how $_he_she got so good.",
    "$_You_I thanked $_NAME for being such a good listener. For once $_he_she interrupted.",
    "$_You_I told $_NAME $_his_her taste in music had improved $_your_my life.",
    "$_You_I let $_NAME know that $_you_I quote $_him_her all the time, sometimes with credit.",
    "$_You_I told $_NAME $_he_she is braver than $_he_she thinks, and $_he_she stood up a little straighter.",
    "$_You_I praised the sandwiches that $_NAME makes, and $_he_she went pink with pride.",
    "$_You_I told $_NAME $_you_I would trust $_him_her with $_your_my last cookie.",
    "$_You_I said $_NAME has the patience of a lighthouse. It took $_him_her a moment, but $_he_she liked it.",
    "$_You_I told $_NAME $_his_her new haircut was a triumph. It is three weeks old, but $_he_she took it.",
    "$_You_I mentioned to $_NAME that everyone relaxes when $_he_she walks in.",
    "$_You_I told $_NAME $_he_she explains things so well that $_you_I feel clever.",
    "$_You_I called $_NAME the funniest person $_you_I know, and $_he_she could not think of a thing to say.",
    "$_You_I praised $_NAME for always remembering the small things. Naturally, $_he_she will remember that.",
    "$_You_I told $_NAME nobody else could get away with those socks, and $_he_she thanked $_you_me from the ankles up.",
    "$_You_I said $_you_I admire how $_NAME owns up to $_his_her mistakes. At once $_he_she offered $_you_me two more.",
    "$_You_I told $_NAME the world could use about six more of $_him_her.",
    "$_You_I complimented $_NAME on $_his_her sense of direction, and $_he_she led $_you_me proudly the wrong way.",
    "$_You_I told $_NAME $_you_I had noticed how hard $_he_she has been trying. It turned out nobody else had said so.",
    "$_You_I said $_NAME could make a waiting room fun, and $_he_she promised to prove it someday.",
    "$_You_I told $_NAME $_he_she has a mind like a fireworks factory, and $_he_she took it the right way.",
    "$_You_I praised $_NAME behind $_his_her back, loudly, while $_he_she stood there.",
    "$_You_I told $_NAME $_his_her honesty is rare. In return $_he_she told $_you_me about the spinach in $_your_my teeth.",
    "$_You_I said that $_NAME gives the best advice, and $_he_she advised $_you_me to keep saying so.",
    "$_You_I told $_NAME $_you_I hope to be more like $_him_her, and $_he_she hummed for the rest of the day.",
    "$_You_I thanked $_NAME just for being around, and $_he_she asked $_you_me to say it again, slower.",
};

// Laid out two to a row, which makes thirty titles and not fifteen. They are phrased as comments
// on the scene and give no hint of what was said, so any of them can head any insult, including
// those at indexes 30 to 49, which have no title in the same position.
const engine::TextTable InteractionDataTexts::InteractionInsult::InsultFeatureTitles = {
    "Verbal Sparring",  "Shots Fired",
    "That Stung",       "Sharp Tongue",
    "No Filter",        "Low Blow",
    "Roasted",          "Said It Anyway",
    "A Cutting Remark", "Gloves Off",
    "Salt, Meet Wound", "Too Far?",
    "Ice Cold",         "Barbed Wire",
    "The Gasp",         "Bridge on Fire",
    "Poison Dart",      "Zinger",
    "Can't Unsay That", "A Piece of Your Mind",
    "Direct Hit",       "Manners Optional",
    "Served Cold",      "Sticks and Stones",
    "Rude Awakening",   "The Room Went Quiet",
    "Backhanded",       "Scorched Earth",
    "Uncalled For",     "The Last Word",
};

// Fifty lines, the longest table here. The last three contain no $_NAME, for example '$_You_I
// yawned, apologized, and explained that it had been deliberate', so the reader learns who was
// insulted only if something beside the sentence says so. Inside the narrator's quoted speech,
// words such as 'me' and 'my' are fixed, because a speaker says 'my dream' in either reading.
const engine::TextTable InteractionDataTexts::InteractionInsult::InsultTexts = {
    "$_You_I told $_NAME to work on $_his_her social skills.",
    "$_You_I told $_NAME $_he_she has the charisma of a damp receipt.",
    "$_You_I asked $_NAME whether $_his_her outfit had been a dare.",
    "$_You_I told $_NAME $_he_she brings joy to every room, on the way out.",
    "$_You_I said $_NAME is the reason shampoo has instructions.",
    "$_You_I told $_NAME $_his_her jokes should come with a map to the funny part.",
    "$_You_I informed $_NAME that $_his_her train of thought is a replacement bus.",
    "$_You_I told $_NAME $_he_she is like a software update: never now.",
    "$_You_I asked $_NAME if $_his_her barber had been interrupted.",
    "$_You_I told $_NAME $_his_her ideas are safe from thieves.",
    "$_You_I said that talking to $_NAME makes $_you_me miss hold music.",
    "$_You_I told $_NAME $_he_she could get lost in an elevator.",
    "$_You_I called $_NAME the human form of a wet sock.",
    "$_You_I told $_NAME $_his_her cooking explains a lot about $_his_her mood.",
    "$_You_I assured $_NAME that nobody could ever accuse $_him_her of overthinking.",
    "$_You_I told $_NAME $_he_she dances like a deck chair in a gale.",
    "$_You_I said $_NAME has delusions of adequacy.",
    "$_You_I told $_NAME $_his_her stories have a beginning and a middle and a middle.",
    "$_You_I asked $_NAME to save some of $_his_her opinions for people who had wronged $_you_me.",
    "$_You_I told $_NAME that $_his_her houseplants are dying on purpose.",
    "$_You_I said $_NAME would come second in a contest with only $_him_her in it.",
    "$_You_I told $_NAME $_his_her singing had settled an argument about whether things could get worse.",
    "$_You_I compared $_NAME to a participation trophy, and apologized to the trophy.",
    "$_You_I told $_NAME $_he_she dresses like the lost property box.",
    "$_You_I said, 'I'd agree with you, but then there would be two of us,' and watched $_NAME work it out.",
    "$_You_I told $_NAME $_his_her secrets are safe with $_you_me, since they are too dull to repeat.",
    "$_You_I described $_NAME as a cloudy day with shoes on.",
    "$_You_I told $_NAME $_he_she has the depth of a baking tray.",
    "$_You_I asked $_NAME who had been encouraging $_him_her, and whether they could be stopped.",
    "$_You_I told $_NAME $_his_her laugh sounds like a goose in a filing cabinet.",
    "$_You_I said $_NAME is proof that confidence needs no cause.",
    "$_You_I told $_NAME even $_his_her shadow keeps its distance.",
    "$_You_I offered to explain it to $_NAME again, this time with puppets.",
    "$_You_I told $_NAME $_he_she is the crust end of the loaf.",
    "$_You_I congratulated $_NAME on reaching $_his_her full potential so early, and so low.",
    "$_You_I told $_NAME $_his_her autobiography would be a leaflet.",
    "$_You_I said $_NAME has all the warmth of a parking meter.",
    "$_You_I told $_NAME that mosquitoes only bite $_him_her out of duty.",
    "$_You_I asked $_NAME whether $_he_she had ever considered having a second thought, or a first.",
    "$_You_I told $_NAME $_his_her handshake feels like being passed a fish.",
    "$_You_I said $_NAME could make a roller coaster feel like a tax seminar.",
    "$_You_I told $_NAME $_his_her common sense must be in mint condition.",
    "$_You_I rated $_NAME one star and said it was for the parking.",
    "$_You_I told $_NAME $_he_she is about as useful as a lid with no pot.",
    "$_You_I said the best thing about $_NAME is how much $_he_she makes $_you_me appreciate other people.",
    "$_You_I told $_NAME $_his_her imaginary friend had asked for a transfer.",
    "$_You_I told $_NAME $_he_she has a great future behind $_him_her.",
    "$_You_I said, 'Please, keep talking. It saves me counting sheep.'",
    "$_You_I yawned, apologized, and explained that it had been deliberate.",
    "$_You_I said, 'You were in my dream last night. Even there, people left early.'",
};

// The titles speak of a hug that was given and welcome, so they don't suit one that was turned
// away. Ten titles go with eighteen sentences, which again calls for two separate picks.
const engine::TextTable InteractionDataTexts::InteractionHug::HugFeatureTitles = {
    "Warm Embrace", "Big Squeeze",      "Bring It In", "Bear Hug",     "No Words Needed",
    "Open Arms",    "Hold On a Moment", "Wrapped Up",  "Just Because", "All Better",
};

// The hug happens in every line, even where $_NAME claims not to be a hugger, so the table can't
// double as a set of refusals. The narrator may open a line as the subject, '$_You_I hugged', or
// as the owner, '$_Your_My hug squeezed', and each form needs its own capitalised placeholder.
const engine::TextTable InteractionDataTexts::InteractionHug::HugTexts = {
    "$_You_I gave $_NAME a warm hug, making $_him_her smile.",
    "$_You_I hugged $_NAME and felt a whole bad week go out of $_his_her shoulders.",
    "$_NAME said $_he_she was not a hugger, and then would not let $_you_me go.",
    "$_You_I went left, $_NAME went the same way, and the hug got there in the end.",
    "$_Your_My hug squeezed a small squeak out of $_NAME like a bath toy.",
    "$_You_I hugged $_NAME for no reason, and $_he_she asked what $_you_I had broken.",
    "$_NAME patted $_you_me on the back as though $_you_I might burp. It was oddly comforting.",
    "$_You_I gave $_NAME such a bear hug that the crackers in $_his_her pocket did not make it.",
    "$_You_I held out both arms, and $_NAME walked straight in without a word.",
    "$_NAME hugged $_you_me back and said $_he_she had needed that since Tuesday.",
    "$_You_I caught $_NAME with a surprise hug, and $_he_she kept hold of $_his_her toast throughout.",
    "$_Your_My hug fixed nothing, but $_NAME said it all seemed more fixable.",
    "$_You_I hugged $_NAME and got a static shock that made $_him_her laugh until $_he_she wheezed.",
    "$_NAME hugged $_you_me and swayed from side to side like a happy penguin.",
    "$_You_I hugged $_NAME goodbye, then found $_he_she was walking the same way.",
    "$_You_I let $_NAME decide when the hug was over. It took $_him_her a good while.",
    "$_NAME came in from the cold, and $_you_I hugged $_him_her until $_he_she had thawed.",
    "$_You_I hugged $_NAME and a button snagged on $_his_her sleeve, so $_he_she got a second one free.",
};

// Only refusals are kept for dates, and there is no title to go with them. The verbs 'doesn't' and
// 'is' are fixed in the singular to agree with $_NAME and $_he_she. With two entries, valid
// indexes are just 0 and 1, so a pick must be bounded by this table's own size and not by that of
// a longer one.
const engine::TextTable InteractionDataTexts::InteractionDate::DateDeclinedTexts = {
    "$_NAME doesn't want to date $_you_me.",
    "$_NAME said $_he_she is not ready to date $_you_me.",
};

// Built on the same two patterns as the date refusals, a flat no at index 0 and a 'not ready' at
// index 1, with only the verb changed. The narrator is the object of 'marry', hence $_you_me:
// '$_NAME doesn't want to marry me' or 'marry you'.
const engine::TextTable InteractionDataTexts::InteractionGetMarried::GetMarriedDeclinedTexts = {
    "$_NAME doesn't want to marry $_you_me.",
    "$_NAME said $_he_she is not ready to marry $_you_me.",
};

// The sentences say 'sleep with' where the name of the table is blunter, so a search for the
// displayed words won't lead to the identifier, nor the other way round. After 'with' the narrator
// needs the object form, so $_you_me is right and $_you_I would give 'sleep with I'.
const engine::TextTable InteractionDataTexts::InteractionHaveSex::HaveSexDeclinedTexts = {
    "$_NAME doesn't want to sleep with $_you_me.",
    "$_NAME said $_he_she is not ready to sleep with $_you_me.",
};

// The last of four refusal tables that share one pair of sentences. A change to the pattern, such
// as a third degree of refusal, has to be made in each of them by hand, since the text is repeated
// and not built from a common template.
const engine::TextTable InteractionDataTexts::InteractionKiss::KissDeclinedTexts = {
    "$_NAME doesn't want to kiss $_you_me.",
    "$_NAME said $_he_she is not ready to kiss $_you_me.",
};

} // namespace TOVRENNA_FILES::Scripts
