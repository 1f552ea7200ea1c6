/*
 * Holds the wording of short texts about business, nights together, money, kisses and partings.
 * The tables are constants filled once, except for the bankruptcy warnings, which a function
 * builds anew at each call because they carry a currency symbol. In the tables of fragments the
 * entries share one grammatical shape, since a caller continues them or puts them after words of
 * its own, so one entry can stand in for another. Placeholders stay in the text unfilled: whoever
 * shows an entry has to replace them for the popup or for the story log.
 */
#include "scripts/foundation/content/general_texts_data.h"

namespace TOVRENNA_FILES::Scripts {

// "Try to find a better supplier": the advice as first written had lost its "to" and its "a". A company goes bankrupt
// when its account falls below -50,000 (business_year.cpp), which the warning as first written gave as 50,000: the
// minus is put back. The symbol is the one of the life as it is when the warning is shown: read once and kept, it
// would name the money of a country the player has since left, a plainly wrong result.
engine::TextTable GeneralTextsData::Data::BusinessWarnings(std::string_view currencySymbol)
{
    // The symbol goes straight in front of the signed number, so "$" gives "below $-50,000". The
    // view becomes a std::string first because a literal and a view cannot be joined with +. The
    // joined text owns its characters and does not depend on the caller's symbol staying alive.
    return {
        "Warning: If nothing is changed your business will go bankrupt next year. (Try cutting costs and increasing sales)",
        "Warning: If your business bank account will go below " + std::string(currencySymbol) +
            "-50,000, it will get bankrupt next year. (Try to find a better supplier for your product)",
    };
}

// Each tip stands alone and names no particular product, sum or person, so it fits whatever
// company the player runs. Mind the commas: two literals with none between them are joined by the
// language into one long tip, without an error.
const engine::TextTable GeneralTextsData::Data::BusinessAdvices = {
    "Always do the market research before creating a product.",
    "An efficient employee gets more done before lunch than a cheap one does all day.",
    "Quality is the only advertisement that customers hand out for free.",
    "Price a little below the competition and let their customers do the math.",
    "Check a building's traffic index before you move in, because nobody buys from a shop they never pass.",
    "High demand and low competition is the sweetest corner of any market.",
    "Buy ingredient stock before you open, since an empty shelf has never made a sale.",
    "A crowded market forgives nothing, so be better or be cheaper.",
    "Tired employees make slow work and long queues.",
    "If nobody wants the product, a lower price only makes it a cheaper thing nobody wants.",
    "Better ingredients cost more once and pay you back with every review.",
    "A high rent is worth it only when the street outside is full of people.",
    "Keep improving your products, because your rivals are improving theirs.",
};

// The titles name neither person and hold no pronoun to fill in, so one can head any pairing of a
// predicate and a verdict from the two tables below.
const engine::TextTable GeneralTextsData::Data::AfterSexTitles = {
    "Well, Hello",         "Worth the Wait", "Not Bad at All", "Oh My",
    "Same Time Tomorrow?", "That Was New",   "Ten out of Ten", "Room for Improvement",
};

// Each entry is a past-tense verb phrase without a subject, cut off right where the partner's name
// goes, with no trailing space of its own. Those that need a preposition end in it, as in "got
// very close to"; "seduced", "romanced" and "charmed" take the name directly. A phrase that needs
// words after the name does not fit here.
const engine::TextTable GeneralTextsData::Data::PredicateAfterSexTexts = {
    "spent the night with",
    "made love to",
    "slept with",
    "went to bed with",
    "had an early night with",
    "turned the lights down with",
    "missed the end of the movie with",
    "let dinner go cold with",
    "slipped upstairs with",
    "rumpled the sheets with",
    "lost an afternoon with",
    "stayed in bed until noon with",
    "skipped dessert with",
    "got very close to",
    "drew the curtains with",
    "ignored the doorbell with",
    "shared one pillow with",
    "saw the sunrise with",
    "left the party early with",
    "hung out the Do Not Disturb sign with",
    "paid undivided attention to",
    "canceled all plans to be alone with",
    "seduced",
    "romanced",
    "charmed",
};

const std::vector<std::pair<std::string, std::string>> GeneralTextsData::Data::AfterSexTexts = {
    {"you were worth missing the last train for", "I was worth missing the last train for"},
    {"you have the coldest feet in the country", "I have the coldest feet in the country"},
    {"you should come with a warning label", "I should come with a warning label"},
    {"you stole the blanket and his/her heart, in that order", "I stole the blanket and his/her heart, in that order"},
    {"you make him/her forget what day it is", "I make him/her forget what day it is"},
    {"you did not need to bow afterwards", "I did not need to bow afterwards"},
    {"you could have taken your socks off", "I could have taken my socks off"},
    {"you are full of surprises", "I am full of surprises"},
    {"you owe him/her a new lamp", "I owe him/her a new lamp"},
    {"you have clearly been reading something", "I have clearly been reading something"},
    {"you look lovely with your hair in that state", "I look lovely with my hair in that state"},
    {"you are in charge of breakfast", "I am in charge of breakfast"},
    {"you talk more than a sports commentator", "I talk more than a sports commentator"},
    {"you get full marks for enthusiasm", "I get full marks for enthusiasm"},
    {"you are his/her favourite way to be late", "I am his/her favourite way to be late"},
    {"you fell asleep in the middle of his/her compliment", "I fell asleep in the middle of his/her compliment"},
    {"you have very sharp elbows", "I have very sharp elbows"},
    {"you should never do that accent again", "I should never do that accent again"},
    {"you make a wonderful pillow", "I make a wonderful pillow"},
    {"you were better than the book he/she was reading", "I was better than the book he/she was reading"},
    {"you can have a drawer, if you want one", "I can have a drawer, if I want one"},
    {"you ought to stretch first next time", "I ought to stretch first next time"},
    {"you really must stop asking for a score", "I really must stop asking for a score"},
    {"you made him/her laugh at exactly the right moment", "I made him/her laugh at exactly the right moment"},
    {"you smell like home", "I smell like home"},
    {"your playlist was a brave choice", "my playlist was a brave choice"},
    {"your high five rather spoiled the mood", "my high five rather spoiled the mood"},
    {"you will be appearing in his/her diary", "I will be appearing in his/her diary"},
    {"you are lying on his/her arm", "I am lying on his/her arm"},
    {"you have ruined him/her for ordinary Tuesdays", "I have ruined him/her for ordinary Tuesdays"},
    {"you deserve a small trophy", "I deserve a small trophy"},
    {"you are even nicer up close", "I am even nicer up close"},
    {"he/she could really go for a sandwich", "he/she could really go for a sandwich"},
    {"he/she may never get up again", "he/she may never get up again"},
    {"the neighbors deserve a fruit basket", "the neighbors deserve a fruit basket"},
    {"he/she has had worse weekends", "he/she has had worse weekends"},
    {"his/her horoscope had been right for once", "his/her horoscope had been right for once"},
    {"he/she had left the oven on the whole time", "he/she had left the oven on the whole time"},
    {"the candles were a fire hazard but worth it", "the candles were a fire hazard but worth it"},
    {"he/she would be smiling all through tomorrow's meetings",
     "he/she would be smiling all through tomorrow's meetings"},
};

// Spoken by the one who receives the gift, so "I" is that person and "you" is the giver. No line
// names the gift, which lets the same dozen serve for a car as well as for a house.
const engine::TextTable GeneralTextsData::Data::ActInteraction_AskForMoney::AskForMoney_SuccessChat_MainChar_2 = {
    "Wow thanks!",        "For me? Really?",  "You shouldn't have!",   "I need to sit down!",
    "Pinch me!",          "No take-backs!",   "I only got you socks!", "Best day ever!",
    "I owe you forever!", "Is this a prank?", "You absolute legend!",  "I'm telling everyone!",
};

// Here the giver speaks: "I" and "my" mean the other person, the reverse of the success and fail
// texts below, where "I" is the player. There is no name or sum to fill in.
const engine::TextTable GeneralTextsData::Data::ActInteraction_AskForMoney::AskForMoney_SuccessTitles = {
    "Here you go",
    "Don't spend it all at once",
    "Anything for you",
    "This is the last time",
    "I'm writing this down",
    "Take it before I think",
    "Call it an early birthday",
    "There goes my weekend",
    "You only had to ask",
    "Don't tell the others",
    "I want change from that",
    "Fine. Fine!",
    "Buy something with vitamins",
    "Pay me back when you're famous",
    "Mind the moths",
};

const engine::TextTable GeneralTextsData::Data::ActInteraction_AskForMoney::AskForMoney_FailTitles = {
    "Do I look like a bank?",
    "Nice try",
    "Not a penny",
    "Have you tried working?",
    "I was about to ask you",
    "Ha! No.",
    "What happened to the last lot?",
    "My wallet is resting",
    "Ask me next century",
};

// Each opening ends on a word that a sum can follow: with $200 the first reads on as "gave me
// $200" and the last as "some peace and quiet for $200". That is why there is no full stop and no
// trailing space. The word "relationship" occurs once in each entry, with or without "my" before
// it, and stands for the person asked.
const engine::TextTable GeneralTextsData::Data::ActInteraction_AskForMoney::AskForMoney_SuccessTexts = {
    "I asked for money, and relationship gave me",
    "I asked for money, and after one very long sigh relationship counted out",
    "I asked for money, and relationship reached into a cookie tin and produced",
    "I asked for money, and a short lecture later relationship parted with",
    "I asked for money and relationship coughed up",
    "I asked for money so politely that my relationship slipped me",
    "I asked for money until my relationship bought some peace and quiet for",
};

// Nothing has to follow these, so each brings its own full stop or exclamation mark, unlike the
// openings above. Only "relationship", again once in each entry, is there to be replaced; "I" is
// part of the text and not a voice placeholder.
const engine::TextTable GeneralTextsData::Data::ActInteraction_AskForMoney::AskForMoney_FailTexts = {
    "I asked for money, but relationship laughed until it turned into a cough.",
    "I asked for money, but relationship suddenly went deaf in that ear.",
    "I asked for money, and relationship offered a book on budgeting instead.",
    "I asked for money, but relationship held an empty wallet upside down and shook it.",
    "I asked for money and my relationship asked me for some right back!",
    "I asked for money and got the story of how my relationship once lived on turnips.",
    "I asked for money just as my relationship remembered an urgent errand.",
    "I asked for money and my relationship pretended to be going through a tunnel, in person.",
    "I asked for money and my relationship handed me a coupon. It had expired!",
};

// No title holds a sum, a name or a placeholder. They are shown as they stand, so a "$_NAME" added
// here would reach the player unreplaced.
const engine::TextTable GeneralTextsData::Data::ActInteraction_GiveMoney::GiveMoneyAcceptedTitles = {
    "A Helping Hand",
    "Cash and Thanks",
    "No Strings Attached",
    "Just in Time",
    "The Fat Envelope",
    "Money Well Given",
    "A Little Something",
    "Pockets Refilled",
    "Rainy Day Rescued",
    "Good as Gold",
    "Small Fortune, Big Smile",
    "Spreading It Around",
    "Kindness in Cash",
    "Breathing Room",
    "On the House",
    "Lighter Wallet, Lighter Heart",
    "An Unexpected Windfall",
    "Much Obliged",
    "The Generous Sort",
    "Keep the Change",
};

// The capitals in a placeholder are those of the word it turns into: $_He_She opens a sentence,
// $_he_she stands inside one. For a woman the last entry reads "Your name now has a little gold
// star beside it, she tells you." in the popup and "My name now has a little gold star beside it,
// she tells me." in the story log. A verb after $_You_I has to suit both words, as "have" and
// "pretended" do and "are" or "am" would not.
const engine::TextTable GeneralTextsData::Data::ActInteraction_GiveMoney::GiveMoneyAcceptedTexts = {
    "$_He_She thanked $_you_me and promised to make the most of it.",
    "$_He_She said $_he_she couldn't possibly, while putting it away.",
    "$_He_She squeezed $_your_my hand and admitted that the timing was perfect.",
    "$_Your_My reward was a hug that lifted $_you_me off the floor.",
    "$_You_I pretended not to notice $_NAME counting it twice.",
    "$_He_She insisted on calling it a loan. $_You_I have already forgotten it.",
    "$_He_She went straight out and bought $_you_me a pastry with it.",
    "$_You_I have never seen $_NAME lost for words before. It lasted four seconds.",
    "$_He_She held it up to the light, grinned, and called $_you_me a saint.",
    "$_Your_My name now has a little gold star beside it, $_he_she tells $_you_me.",
};

// The voice placeholder depends on its place in the sentence: $_you_I for a subject, as in
// "whether $_you_I had robbed anyone", $_your_my before a noun, and $_you_me for an object, as in
// the table above. In the popup $_you_I and $_you_me both read "you", so a mix-up would show only
// in the story log. An entry can open with $_He_She because the giver's sentence before it has
// already brought up the person.
const engine::TextTable GeneralTextsData::Data::ActInteraction_GiveMoney::GiveMoneyTooMuchTexts = {
    "$_He_She counted the zeros with one finger, then started again.",
    "$_He_She sat down where there was no chair, and $_he_she stayed on the floor a while.",
    "$_He_She asked, very quietly, whether $_you_I had robbed anyone.",
    "It took a paper bag and ten minutes to get $_NAME breathing normally.",
    "$_He_She cried so hard that $_your_my shoulder had to be wrung out.",
    "$_He_She called the bank to report a mistake, and had to be told twice that there was none.",
    "$_He_She has offered to name a child, a boat or a star in $_your_my honor.",
    "$_He_She asked whether $_you_I had been to the doctor lately and had something to share.",
    "For a full minute, the only sound from $_NAME was a kind of kettle noise.",
    "$_He_She walked outside, screamed at the sky, and came back in to say thanks.",
};

// These exclamations name nobody and have no fixed speaker, so they fit whoever was kissed.
const engine::TextTable GeneralTextsData::Data::ActInteraction_Kiss::Kiss_SuccessTitles = {
    "Mwah", "Butterflies!", "Oh, Wow!", "Sweet!", "Fireworks!", "At Last!", "Walking on Air!", "Aww!", "What a Day!",
};

// Several are the words of the person who refuses, such as "Back Up, Please", while in the texts
// of a refused kiss below it is the player who speaks.
const engine::TextTable GeneralTextsData::Data::ActInteraction_Kiss::Kiss_FailTitles = {
    "Ew, No",          "Nope!",         "Um, What?",        "Not Happening", "Yikes",
    "Back Up, Please", "No, Thank You", "Was That Garlic?", "Let's Not",     "Awkward",
};

// "my relationship" reads "my classmate, Emily", or "Emily" alone for a stranger, and a leading "relationship" reads
// "Classmate, Emily," or "Emily": each entry follows it with a full stop or a comma that either reading takes.
const engine::TextTable GeneralTextsData::Data::ActInteraction_Kiss::Kiss_SuccessTexts = {
    "relationship and I kissed.",
    "I kissed my relationship, and forgot what I had been saying.",
    "I bumped noses on the way to kissing my relationship, and we got it right the second time.",
    "I gave a quick kiss to my relationship, and smiled all the way home.",
    "I walked straight into a door after a kiss on the cheek from my relationship.",
    "I kissed my relationship, just as it started to rain. Neither of us had an umbrella.",
    "I shared a kiss with my relationship, and then we both said 'thanks'.",
    "I counted to three and kissed my relationship. I got there on two.",
    "I kissed my relationship, and I have been humming ever since.",
};

// Each entry is complete, is told by the player as "I" and names the other person once, through
// "my relationship". The word does not open any entry here, so the reading with a capital letter
// that the table above allows for does not come up.
const engine::TextTable GeneralTextsData::Data::ActInteraction_Kiss::Kiss_FailTexts = {
    "I tried to kiss my relationship, and received a firm handshake.",
    "A shoelace came undone at the very moment I leaned in to kiss my relationship.",
    "I leaned in for a kiss and was offered a mint by my relationship.",
    "I closed my eyes for a kiss. When I opened them, the bus had left with my relationship.",
    "A kiss was a no from my relationship, so I studied the ceiling for a while.",
    "I went to kiss my relationship, and got a mouthful of scarf.",
    "I asked for a kiss and was given a high five by my relationship.",
    "I leaned in, and 'What?' came three times from my relationship, who thought I meant to whisper.",
    "I chose the perfect moment for a kiss. So did a sneeze, which reached my relationship first.",
    "I was turned down for a kiss so kindly that I thanked my relationship.",
};

// Each reason follows "he said that he" or "she said that she" in the popup and in the story alike, so it names the
// player neither as you nor as I: a reason that said "you" would stand in the player's own first-person story as
// "She said that she doesn't like you anymore", a slip of the shown text put right by leaving the player unnamed.
const engine::TextTable GeneralTextsData::Data::Relationship_Breakup::BreakupReasons = {
    "has stopped feeling the spark and has checked the fuse twice.",
    "has had more exciting evenings waiting for a bus.",
    "knows that nobody texts their dentist that often.",
    "has met someone else, who owns a kayak.",
    "has had to open every window after each visit, and it is winter.",
    "fell for the charming stranger from the first date, who has not been seen since.",
    "can now recite all four of the stories, including the pauses.",
    "can't face one more dinner of loud, determined chewing.",
    "made a list of pros and cons and had to buy more paper.",
};

// Each entry is the rest of a sentence: after "said that she" the first gives "said that she has
// fallen out of love, and has checked twice." It therefore opens with a verb form that suits both
// "he" and "she", and closes with a full stop. Past and present both fit, as in "found a
// restaurant receipt" and "wants to find out". The spouse's side is told without "his" or "her",
// since this table has no placeholder that could choose between them.
const engine::TextTable GeneralTextsData::Data::Relationship_Divorce::BreakupReasons = {
    "has fallen out of love, and has checked twice.",
    "has started looking forward to traffic on the way home.",
    "found a restaurant receipt for two, with two desserts on it.",
    "is in love with the marriage counselor.",
    "promised for better or worse and has decided that this is the worse.",
    "married a sweetheart and woke up next to a critic.",
    "has asked for that shelf to be fixed every week since the honeymoon.",
    "spent a week away and didn't once feel homesick.",
    "wants to find out what the middle of the bed is like.",
};

// Friendship_Unfriend, Relationship_Breakup and Relationship_Divorce each have a table of this
// name, so only the struct tells them apart where they are used. The entries keep the same shape:
// "said that he" and "shared one secret and heard it back from the bus driver." make one sentence.
// The player stays unnamed here too, and is at most a "someone", as in the entry about the fries.
const engine::TextTable GeneralTextsData::Data::Friendship_Unfriend::BreakupReasons = {
    "only ever gets a call when there is a sofa to carry.",
    "has fallen asleep standing up during the last three catch-ups.",
    "is tired of always having to find a seat upwind.",
    "has been accused of cheating at cards once too often.",
    "saw some very obvious flirting with the one person who was off limits.",
    "has not forgiven the spoiler about the ending.",
    "has lost one basket of fries too many to someone who 'wasn't hungry'.",
    "got a birthday card with the wrong name in it, and the wrong birthday.",
    "shared one secret and heard it back from the bus driver.",
};

} // namespace TOVRENNA_FILES::Scripts
