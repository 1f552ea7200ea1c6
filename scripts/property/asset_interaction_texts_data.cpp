/*
 * Holds the words with which the player's parents send a grown child out of the house: one pair of
 * tables for the early notice, one pair for the eviction itself. HomelessService draws a text and
 * then a title from a pair, each on its own, so a row has no tie to the row beside it in the other
 * table.
 */
#include "scripts/property/asset_interaction_texts_data.h"

namespace TOVRENNA_FILES::Scripts {

// Seven titles stand against nine texts, so one index must not be used for both tables.
const engine::TextTable AssetInteractionTextsData::ParentsKickOutHouseSoonWarningTitles = {
    "Parents Kicking You Out Soon", "Time To Move Out",        "You Should Go",
    "A Talk At The Kitchen Table",  "Outstaying Your Welcome", "The Nest Is Getting Crowded",
    "Start Flat Hunting",
};

// The drawn line is also written unchanged into the life's story, so it has to read well there as
// well as in the popup.
const engine::TextTable AssetInteractionTextsData::ParentsKickOutHouseSoonWarningTexts = {
    "Sorry kiddo, but we are going to need you to move out soon…",
    "Please leave our house. We need our own space back!",
    "You’ve mentioned you want your own place? How about moving now?",
    "We circled a few flats in the paper for you. Have a look, and soon.",
    "We love you dearly, but we’d love you even more as a visitor.",
    "At your age we were paying our own rent. It’s time you found out what that’s like.",
    "Don’t mind the tape measure. We’re only seeing whether a treadmill fits where your bed is.",
    "We can’t keep filling the fridge for you forever. Start saving for a deposit.",
    "This isn’t a hotel, and if it were, checkout would be coming up.",
};

// Six titles and ten texts give sixty pairings, and a new title has to suit all ten texts.
const engine::TextTable AssetInteractionTextsData::ParentsKickOutHouseNowTitles = {
    "Parents Kick You Out", "My Own Place",           "They Took My Room",
    "Bags On The Doorstep", "The Locks Have Changed", "Out Of The Nest",
};

const engine::TextTable AssetInteractionTextsData::ParentsKickOutHouseNowTexts = {
    "You have reached adulthood. Get out now.",
    "Righto, its time to move out like you promised. Out you go!",
    "We can’t take it anymore! Get out of our house!",
    "We asked nicely and you didn’t listen. Leave your key on the table.",
    "Your things are in boxes on the porch. Hurry, it looks like rain.",
    "We’ve let your room to a student. She moves in this afternoon.",
    "One day you’ll thank us for this. Today you can just pack.",
    "No more extensions and no more excuses. You’re leaving tonight.",
    "There’s nothing wrong with your key. We had the locks changed.",
    "We’ve done our part raising you. The rest you’ll have to do somewhere else.",
};

} // namespace TOVRENNA_FILES::Scripts
