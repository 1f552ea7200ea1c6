// The messages of the company's events: clients, rivals, captives, nuclear strikes and the reports of missions.
#include "scripts/warlord/content/warlord_content_data.h"

namespace TOVRENNA_FILES::Scripts {

using Texts = WarlordContentData::Texts;

// The alias above lets these definitions say Texts before the qualified name, where the members of
// WarlordContentData are not yet in scope. A table needs both its declaration in the struct and
// one definition like this one; a table that is declared and used but not defined fails only at
// link time.
const Texts WarlordContentData::ClientResponseToFailedMissionOrContractMessages{
    "We paid for results and got excuses. Do better next time.",
    "Our board is furious. Your company nearly cost us everything.",
    "Next time, send people who can read a map.",
    "That was a disaster, and our lawyers will be in touch.",
    "We expected professionals—what we got was a circus.",
    "Your failure has been noted in every boardroom we know.",
    "Perhaps we should have hired the cheaper company after all.",
    "Our patience with your unit is officially exhausted.",
    "We trusted you with our future, and you fumbled it.",
    "Do not call us. We will call you, if ever.",
    "Impressive, truly. We have never seen a plan fall apart so fast.",
    "You lost the job, our money and our goodwill in one day.",
    "Our people are asking why we hired you at all.",
    "A complete failure. At least you were punctual about it.",
    "We will think twice before signing with your company again."};

// The last entry has no comma after it. To append a sixteenth line, first put a comma after
// "Consider us a loyal client from this day on."; without it the compiler joins the two
// neighbouring literals, and the table still holds 15 entries, the last one a run-on of both. As
// with the failure messages, one table serves every kind of client, so a line should suit a
// government as well as a private individual.
const Texts WarlordContentData::ClientResponseToSuccessfulMissionOrContractMessages{
    "Flawless work. Our board is already drafting the next contract.",
    "You delivered exactly what you promised. That is rare these days.",
    "Outstanding results. Expect a glowing recommendation from us.",
    "Our people can finally sleep at night. Thank you.",
    "Quick, clean and quiet, just the way we like it.",
    "We have worked with many companies, and yours is the best.",
    "Beyond our expectations. The bonus is well deserved.",
    "Our shareholders send their warmest thanks to your team.",
    "Mission accomplished, and nobody even noticed you were there.",
    "You have earned our trust and our future business.",
    "Remarkable. We will be telling everyone about your company.",
    "That was a textbook operation from start to finish.",
    "You made a very difficult job look almost easy.",
    "Our partners are impressed, and so are we.",
    "Consider us a loyal client from this day on."};

// Two titles to a row is layout only; the list is flat and holds ten entries. A comma lost after
// the first would compile and leave nine, the first reading "You’ll Pay for This!You Just Made a
// Big Mistake!", so recount the entries after an edit.
const Texts WarlordContentData::RivalReactionToAcquiredAssetsTitles{
    "You’ll Pay for This!",  "You Just Made a Big Mistake!",
    "Hands Off Our Gear!",   "Thieves, All of You!",
    "That Was Ours!",        "Bold Move, Commander",
    "An Insult to Our Name", "This Means War!",
    "Give It Back!",         "Noted. Remembered."};

// These are fragments, not sentences: each opens in lower case with a verb and has no subject, so
// the rival’s name has to be put in front, as in "<name> is furious about the stolen vehicles...".
// A new entry must start the same way. With 10 titles and 20 texts drawn separately there are 200
// pairs, so neither half may lean on a particular partner.
const Texts WarlordContentData::RivalReactionToAcquiredAssetsTexts{
    "is furious about the stolen vehicles and promises that nothing will be forgiven.",
    "has doubled the guards on every depot and sworn to take back what you seized.",
    "calls you ‘a common thief with a logo’ in every bar across the region.",
    "considers the raid a declaration of war and is arming every last truck.",
    "doesn’t take losses lightly. Expect them at your gates soon.",
    "has put a bounty on your head. The hunt has begun.",
    "is telling clients that your company only steals what it cannot build.",
    "wants its equipment back, and says ‘by force or by bargain’.",
    "has sent you a short message: ‘Enjoy it while it lasts.’",
    "is quietly counting the cost and planning a raid of its own.",
    "laughs it off in public, but its engineers are working through the night.",
    "filed a complaint with the regional authorities. Nobody is listening.",
    "swears revenge and has hired extra mercenaries for the job.",
    "is embarrassed, angry and, for the first time, a little afraid of you.",
    "called an emergency meeting and fired its head of security.",
    "claims the seized gear was broken anyway. Nobody believes it.",
    "has started moving its remaining vehicles to a secret location.",
    "promises that your base will be next. ‘We know where you sleep.’",
    "is rallying its allies and asking them to cut all ties with you.",
    "respects the nerve of the raid, but promises it will not happen twice."};

// The first two titles also stand in the table for seized assets. That does no harm, since the
// tables are separate vectors and each draw reads one of them, but a change of wording here does
// not carry over to the other copy.
const Texts WarlordContentData::RivalReactionToCapturedPersonnelTitles{
    "You’ll Pay for This!",   "You Just Made a Big Mistake!",
    "Release Our People!",    "We Want Them Back",
    "A Line Was Crossed",     "Our People, Our Fight",
    "Brothers in Arms",       "Hostages? Really?",
    "We Will Come for Them…", "Mark Our Words"};

// Like the reactions to seized assets, these continue a sentence that begins with the rival’s
// name. Quoted speech uses ‘ and ’ because a plain double quote would end the C++ literal unless
// it were escaped. Counts in the prose, such as the three replaced commanders, are fixed words and
// follow nothing in the game.
const Texts WarlordContentData::RivalReactionToCapturedPersonnelTexts{
    "demands the immediate release of its people and warns of harsh consequences.",
    "has put a bounty on the commander who ordered the capture.",
    "says ‘no one takes our people and walks away’. It means it.",
    "is preparing a rescue team and has stopped answering your calls.",
    "has told every client in the region that you hold prisoners.",
    "calls the capture cowardly and promises an answer in kind.",
    "is negotiating with mediators in secret to free its operatives.",
    "wants to know the name of every guard at your jail.",
    "is pressuring local officials to raid your base—and some of them are listening.",
    "has sent the families of the captives a promise: they will come home.",
    "considers its captured members family and will not rest until they return.",
    "is threatening to capture two of yours for every one of theirs.",
    "has gone silent, which worries everyone more than any threat.",
    "doubts your jail can hold its people for long. ‘They are trained for this.’",
    "is offering a large reward to anyone who helps them escape.",
    "is outraged and swears that your company has made a dangerous enemy.",
    "blames its own commanders for the capture and has replaced three of them.",
    "reminds you that prisoners must be treated well, or else.",
    "is drawing up rescue plans and moving troops closer to your base.",
    "says the capture changes nothing. ‘We are still stronger than you.’"};

// The curly apostrophe is not ASCII. Encoded in UTF-8 it takes three bytes, so "Let’s Make a Deal"
// shows 17 characters while size() gives 19. Code that cuts or measures these strings by bytes can
// split a character, and the file must be saved in the encoding the compiler expects.
const Texts WarlordContentData::RivalOffersToBuyBackAcquiredAssetTitles{
    "Name Your Price",   "Let’s Make a Deal",    "A Business Offer",      "Money Talks", "Cash for Gear",
    "Buy-Back Proposal", "Everyone Has a Price", "An Offer on the Table", "Quick Sale?", "Let’s Be Reasonable"};

// Again predicates that need the rival’s name before them. No entry states a sum or the kind of
// vehicle, only phrases such as "a fair price" or "its equipment", so the wording holds for
// whatever amount and asset the offer concerns. A new line should stay as open, as there is no
// slot to fill in.
const Texts WarlordContentData::RivalOffersToBuyBackAcquiredAssetTexts{
    "would rather pay than fight. ‘Return our equipment and we will forget this ever happened.’",
    "has sent a courier with a briefcase full of cash and a polite request.",
    "is willing to buy back what you took, no questions asked, if you act quickly.",
    "admits the loss hurts and offers a fair price to get its machine back in service.",
    "prefers a deal to a war, and says the offer will not be repeated.",
    "offers a generous sum for its equipment and swears it won't retaliate this year.",
    "has run the numbers and decided that buying it back is cheaper than revenge.",
    "wants its property back before its clients notice it is missing, and will pay for it.",
    "is sending a negotiator with cash. ‘Take the money and we part as professionals.’",
    "offers to settle the matter as business people should, with money on the table instead of bullets."};

// "Name Your Price" opens this table and the one for seized assets alike, so the title alone does
// not tell the two offers apart; the text below it does. Code that needs to know which offer was
// made has to remember it itself rather than compare titles.
const Texts WarlordContentData::RivalOffersToBuyBackCapturedPersonnelTitles{
    "Name Your Price", "Ransom Offer",      "Bring Them Home",    "A Fair Exchange",     "Money for Freedom",
    "Open the Cell",   "A Price for Peace", "One Chance to Deal", "We Pay, You Release", "An Honest Offer"};

// These also follow the rival’s name, with the verb in the singular, "wants" or "offers", so the
// subject must be one company. The ransom is described but never given as a number, which keeps
// the text true for any price.
const Texts WarlordContentData::RivalOffersToBuyBackCapturedPersonnelTexts{
    "wants its operative back and is ready to pay a handsome ransom right now.",
    "has sent a message: ‘Release our people and the money is yours by tonight.’",
    "values its people more than its pride, and offers cash for a safe return.",
    "offers a ransom and promises that the exchange will be clean and quiet—over in minutes.",
    "is being pressed hard by the captive’s family and has finally raised the money for the release.",
    "proposes a simple trade: your price for their soldier, no tricks from either side.",
    "would rather pay you than risk a rescue that could cost more lives on both sides.",
    "has the ransom ready and a car waiting at the border for the handover.",
    "offers money and a promise to stay away from your contracts for a while.",
    "is willing to pay well, but warns that this offer will not come again."};

// Killing and releasing a captive have one pair of tables each, while ransom and recruitment have
// a pair for success and another for failure. If killing were to gain a failed outcome, it would
// need two new tables, because every text below takes the death as done.
const Texts WarlordContentData::CapturedHostageInteractionKillTitles{
    "Justice Served", "No Mercy",    "It Is Done.",     "A Grim Decision", "The Price of War",
    "Message Sent",   "Final Order", "No Turning Back", "Cold Command",    "Silence in the Cells"};

// From here the texts about captives are whole sentences with their own subject, so a name must
// not be put in front as it is for the rival reactions. They say "the prisoner" or "the captive"
// and avoid he and she, so one wording fits any member. With 10 titles there are 150 pairs.
const Texts WarlordContentData::CapturedHostageInteractionKillTexts{
    "The order was carried out at dawn. The jail is quieter now.",
    "You gave the order and it was done. Your rival will hear of it soon.",
    "Your guards carried out the sentence. Word of it is already spreading.",
    "The prisoner was executed. Your people look at you differently now.",
    "It was a hard order to give, and it was carried out without a word.",
    "The cell is empty. Your rival has lost one of its own for good.",
    "The captive is dead. Some of your soldiers approve, some do not.",
    "You made an example of the prisoner. Nobody will forget it.",
    "The execution is over. The base stays silent for the rest of the day.",
    "The sentence was carried out quickly. Your rivals will think twice.",
    "Your order was obeyed. The prisoner’s story ends within your walls.",
    "The captive did not survive the night. You chose fear over mercy.",
    "One fewer enemy in the world. The cost to your conscience is yours alone.",
    "Your guards followed orders. The news will reach the enemy by morning.",
    "The prisoner is gone. You tell yourself it had to be done."};

// The apostrophe in "It's Payday!" is the plain ASCII one, so its 12 characters are also 12 bytes,
// unlike titles written with the curly form. A search typed with one form does not find the other,
// which matters when looking up a line seen on screen.
const Texts WarlordContentData::CapturedHostageInteractionRansomSuccessTitles{
    "It's Payday!",      "Deal Done",        "Cash Received",     "A Profitable Prisoner", "They Paid Up",
    "Money in the Bank", "Worth Every Cent", "Business as Usual", "Ransom Collected",      "A Smooth Exchange"};

// Each line reports a finished exchange: the money is paid and the captive has left or is leaving.
// Use the table only once both have happened, because the strings are constants and change neither
// the account nor the jail. Sums stay unnamed here too, so no line can disagree with the amount
// paid.
const Texts WarlordContentData::CapturedHostageInteractionRansomSuccessTexts{
    "The rival paid in full. The prisoner was handed over at the border.",
    "The money arrived on time, and the captive walked free an hour later.",
    "Your demands were met without haggling. The exchange went smoothly.",
    "Cash for a person. Not pretty, but very profitable for your company.",
    "The rival grumbled, then paid. Your accountants are very pleased.",
    "The handover took place at an old bridge. Everyone kept their word.",
    "A courier delivered the ransom in sealed bags. The prisoner is gone.",
    "The rival valued their operative highly. So does your bank account now.",
    "You set the price and they paid it. The deal is closed.",
    "The exchange was tense but clean. Your account is heavier tonight.",
    "The ransom was transferred and the prisoner released at dawn.",
    "Your negotiator got every cent you asked for. Well played.",
    "The rival paid quietly, hoping nobody would notice. You noticed.",
    "Money changed hands in a parking lot, and the captive went home.",
    "The rival paid the ransom and asked you never to call again."};

// "No Deal" is also a title for a failed recruitment. Since title and text are drawn separately,
// both draws must use the tables of the same outcome; a title from here over a recruitment text
// could go unnoticed because some headings fit either.
const Texts WarlordContentData::CapturedHostageInteractionRansomFailTitles{
    "No Deal",      "They Refused",  "Not a Cent",    "Ransom Rejected",  "A Cold Answer",
    "Bluff Called", "Nothing Doing", "Wasted Breath", "They Walked Away", "Silence on the Line…"};

// In these ten lines no money is received and the captive is still held, or at least nothing says
// that they left. A line that ends with a release or an escape would contradict that and belongs
// in another table. The "tenth of your price" is fixed wording and is not worked out from the
// price asked.
const Texts WarlordContentData::CapturedHostageInteractionRansomFailTexts{
    "The rival refused to pay a single coin. The prisoner stays with you.",
    "Your demands were ignored, and the captive remains in your jail.",
    "The rival laughed at your price, said something rude and hung up.",
    "They said the prisoner was not worth it. Harsh, but final.",
    "No money came. The rival seems to have written off its own.",
    "Your ransom note went unanswered for a week... The cell stays occupied.",
    "The rival offered a tenth of your price. You refused, and so did they.",
    "They called your bluff and refused to negotiate. The prisoner isn't going anywhere.",
    "The deadline passed without a word. The prisoner is still yours to deal with.",
    "The rival sent back a single unsigned line: ‘Keep them. We have plenty more.’"};

// These titles are read over any of the 15 release texts, 150 pairs in all, so they name the act
// of mercy and leave out details such as the hour, the border or the gates’ guards. A title that
// mentioned night would clash with the text set in the morning light.
const Texts WarlordContentData::CapturedHostageInteractionReleaseTitles{
    "Mercy Shown", "Free to Go",    "A Gesture of Peace", "Open the Gates", "An Act of Goodwill",
    "Walk Away",   "Second Chance", "Set Free",           "A Fair Release", "The Door Swings Open"};

// Hints at later effects, such as a softer rival or a better name in the region, are prose only.
// Reading an entry changes no relation or reputation, so any such effect has to be applied by the
// code that handles the release, whichever line comes up.
const Texts WarlordContentData::CapturedHostageInteractionReleaseTexts{
    "You released the prisoner with food and water. Word of your mercy will spread.",
    "The captive was driven to the border and let go. Your people respect the choice.",
    "You opened the cell and let them walk free. Even your rival is surprised.",
    "The prisoner left without a word, but with a look of real gratitude.",
    "Mercy costs nothing today. Perhaps it will be repaid one day.",
    "You set the captive free. Some of your soldiers call it weakness, others wisdom.",
    "The prisoner was released unharmed and returned to their own people.",
    "You chose peace over profit, and your name in the region grows.",
    "The gates opened and the captive walked out into the morning light.",
    "You let the prisoner go home. It may soften the rival’s anger.",
    "A quiet release at night. Nobody will know unless the prisoner tells.",
    "The captive thanked you twice before disappearing down the road.",
    "You released them with a message for their commander: stay away.",
    "Freedom granted. The cell is empty and your conscience is clear.",
    "You let the prisoner go, and somehow the jail feels lighter."};

// As an outcome is known only by the table it is drawn from, success and failure must be decided
// before the draw. The ten titles here take the offer as accepted, and swapping this table with
// the failure one would compile without a warning, both being of type Texts.
const Texts WarlordContentData::CapturedHostageInteractionRecruitSuccessTitles{
    "Welcome Aboard", "A New Recruit",  "Switching Sides", "From Captive to Comrade", "New Blood",
    "Join the Ranks", "Loyalty Earned", "One of Us Now",   "The Offer Accepted",      "Fresh Enlistment"};

// The texts speak of one new member, as in "Your ranks grow by one", so they suit a single recruit
// and not a group. The condition about never fighting old friends is flavour inside a string;
// drawing it places no limit on the recruit.
const Texts WarlordContentData::CapturedHostageInteractionRecruitSuccessTexts{
    "The prisoner accepted your offer and swore loyalty to your company.",
    "Better pay and better treatment did the trick. You have a new member.",
    "The captive thought it over for a night, then shook your hand.",
    "Your offer was accepted. Their old company will not be pleased.",
    "A former enemy now wears your patch. Keep an eye on them at first.",
    "The prisoner said your company feels more like home than their last.",
    "They joined without hesitation. It seems their old boss was not well liked.",
    "You turned an enemy into an ally. That is a rare skill.",
    "The captive agreed to serve, on one condition: never to fight their old friends.",
    "A signed contract and a fresh uniform. Your ranks grow by one."};

// These must stay apart from the ransom failures although both say no: here the captive refuses
// the company, there the rival refuses to pay. "Loyal to the End" would make little sense over a
// text about an unanswered ransom note.
const Texts WarlordContentData::CapturedHostageInteractionRecruitFailTitles{
    "No Deal",         "Flatly Refused", "Loyal to the End",    "Not Interested", "A Firm No",
    "Never a Traitor", "Offer Declined", "Still Their Soldier", "Wrong Answer",   "Not for Sale"};

// After each of these the captive is still a prisoner, so the same person may be approached again
// and a line may come up a second time; the table keeps no record of what was shown. "Maybe never"
// is wording and blocks no later attempt.
const Texts WarlordContentData::CapturedHostageInteractionRecruitFailTexts{
    "The prisoner refused your offer and turned away without a word.",
    "The captive listened politely to every word... and then said no.",
    "Loyalty to their own company runs deeper than your money.",
    "They would rather sit in a cell than wear your colours.",
    "The prisoner laughed at the offer and faced the wall.",
    "Your best offer was not enough. The captive stays a captive.",
    "The prisoner said they'd never betray their squad, not for any amount of money.",
    "You tried kindness, then money... Neither worked, and the cell door closes again.",
    "The captive refused, and asked only for a warmer blanket.",
    "Not today, maybe never. The prisoner stays loyal to the rival."};

// A strike has four results here, each with its own titles and texts: a country hit, a rival’s
// base hit, a blast at home, and no launch at all. The result must be settled first, and then both
// draws made from that one pair.
const Texts WarlordContentData::InteractionUseNukeOnCountryResultTitles{
    "Catastrophe Strikes", "The World Holds Its Breath",
    "A Dark Day",          "Point of No Return",
    "Fire in the Sky",     "History Will Remember",
    "The Unthinkable",     "Silence After the Blast",
    "A Nation in Ruins",   "Ash and Smoke"};

// No country is named, only "the capital", "the nation" or "the country", so the lines fit any
// target and the name has to be shown elsewhere if the player is to see it. The 15 texts are whole
// sentences and carry as much as three lines of detail, longer than the mission reports, so allow
// for wrapping.
const Texts WarlordContentData::InteractionUseNukeOnCountryResultTexts{
    "The blast flattened the capital in seconds. Rescue teams from every nation are rushing to help the survivors.",
    "A blinding flash, then silence. Whole districts are gone, and the world condemns the attack.",
    "The city is in ruins and the sky is grey with ash. Millions mourn the dead.",
    "Emergency broadcasts run on every channel. The strike has left a wound that will take generations to heal.",
    "Hospitals are overwhelmed across the region. World leaders call it the darkest day of the century.",
    "Shock waves were felt hundreds of miles away. The nation’s government has gone into hiding.",
    "Where a city stood, only smoke remains. The survivors are fleeing towards the borders.",
    "The strike has changed the map forever. Every army in the world is now on high alert.",
    "Power, water and phones are gone across the country. Aid convoys are already on the way.",
    "The explosion lit the night like a second sun. The death toll rises by the hour.",
    "International courts have opened an inquiry. Your company’s name is whispered with fear.",
    "Markets crashed within minutes of the blast. The world will never look at your company the same way.",
    "A vast cloud rose over the country. Neighbouring nations have closed their airspace.",
    "The devastation is beyond words. Relief agencies speak of a loss without equal.",
    "The country lies silent under the ash. Its people will remember this day forever."};

// These titles take the rival company as destroyed, not just damaged, and so do many of the texts
// below. They suit a strike that removes the rival; a weaker result would need tables of its own.
const Texts WarlordContentData::InteractionUseNukeOnRivalPMCBaseResultTitles{
    "Base Erased",      "Rival Obliterated",  "End of a Company",  "Nothing Left Standing", "Scorched Earth",
    "A Crater Remains", "Game Over for Them", "Total Elimination", "Wiped Off the Map",     "The Rival Falls"};

// Several lines declare the company gone, such as "The rival company is finished", so the rival
// should not go on acting after one is shown. The line about contracts being up for grabs moves no
// contract by itself. Here the rival is named as "the rival" inside the sentence, so no name goes
// in front.
const Texts WarlordContentData::InteractionUseNukeOnRivalPMCBaseResultTexts{
    "The rival’s base vanished in a single flash. There is nothing left to rebuild.",
    "Their headquarters, barracks and hangars are gone. The rival company has ceased to exist.",
    "A crater now marks the spot where your rival once stood. The region is stunned.",
    "The strike wiped out the rival’s entire base. Other companies are suddenly very polite.",
    "Not a single building of the rival survived. Its name will soon be forgotten.",
    "The blast erased the rival’s compound and everyone in it. Your enemies are fewer today.",
    "Smoke rises over the ruins of the rival’s base. Their clients are already calling you.",
    "The rival company is finished. Its remaining contracts are now up for grabs.",
    "Where the rival’s base stood, the ground still glows. The message is very clear.",
    "The rival’s leadership was inside when it happened. There is nobody left to answer.",
    "Every rival in the region has gone quiet. None of them want to be next.",
    "The strike turned the rival’s base into dust and its reputation into history.",
    "Nothing moved in the rival’s compound after the flash. The war between you is over.",
    "Their fortress fell in an instant. The world will speak of this strike for years.",
    "The rival’s base is ash and rubble. The region will feel the cost for decades."};

// "Launch Failure" here and "Failed Launch" in the table for a bomb that does not start are nearly
// the same words for very different results. Only the text under the title tells the player
// whether the base was hit, so the two draws must not be mixed.
const Texts WarlordContentData::InteractionUseNukeBlowUpInPlaceResultTitles{
    "Wrong Place, Wrong Time", "It Backfired!",     "It Went Off Here", "Disaster at Home",
    "Launch Failure",          "Own Goal",          "The Base Is Gone", "Misfire Catastrophe",
    "Boom… at Home",           "What Have We Done?"};

// In each of these the bomb explodes at the player’s own base. Several give age or neglect as the
// cause, "the worn-out bomb" or "a poorly kept bomb", so the lines read best when the bomb’s poor
// state led to the result. "Half the base is gone" is fixed wording and measures no real damage.
const Texts WarlordContentData::InteractionUseNukeBlowUpInPlaceResultTexts{
    "The worn-out bomb detonated on the launch pad. Your own base took the blast.",
    "A fault in the old warhead set it off before launch. Half the base is gone.",
    "The bomb exploded in its cradle. Your engineers never had a chance to stop it.",
    "The launch went wrong at the worst moment. The explosion tore through your base.",
    "Neglect caught up with you. The bomb went off where it stood—right in the middle of your base.",
    "A spark, a flash and then nothing. Your base paid the price for a poorly kept bomb.",
    "The warhead failed at ignition and detonated on site. The damage is enormous.",
    "Your own base became the target. Survivors are digging through what's left of the barracks.",
    "The old bomb could not take the strain and exploded before leaving the ground.",
    "Instead of flying, the bomb exploded in the hangar. Your company is in shock."};

// Both forms of the ellipsis occur here. In "Click… and Silence" it is one character, in
// "Grounded... for Now" three full stops; in UTF-8 each takes three bytes, but only the first
// needs a glyph of its own in the font.
const Texts WarlordContentData::InteractionUseNukeDoesntWorkResultTitles{"What a Dud!",
                                                                         "Nothing Happened",
                                                                         "Click… and Silence",
                                                                         "Failed Launch",
                                                                         "A Very Expensive Paperweight",
                                                                         "Grounded... for Now",
                                                                         "Systems Offline",
                                                                         "Misfire on the Pad",
                                                                         "All Hype, No Boom",
                                                                         "Try Again?"};

// What sets these apart from the blast at home is that nothing explodes: the bomb stays on the pad
// or goes back to its hangar. A new line must leave the bomb whole and the base unharmed. The
// "fourth try" in one of them is part of the story and starts no further launch.
const Texts WarlordContentData::InteractionUseNukeDoesntWorkResultTexts{
    "The launch button was pressed, and nothing happened. The bomb just sat there.",
    "The bomb’s systems refused to start. Your engineers are scratching their heads and blaming the manual.",
    "A warning light, a hiss of steam, then silence... The launch failed, and the bomb never left the pad.",
    "The rocket coughed and died on the pad. The world will never know how close it came.",
    "The guidance system crashed before ignition. The bomb isn't going anywhere, and nobody knows how to restart it.",
    "Your technicians tried three times, and the bomb didn't even twitch. A fourth try is under way.",
    "The fuel line froze and the launch was aborted. Perhaps it is for the best.",
    "The bomb’s computer shows only an error code. Nobody knows what it means.",
    "The engines sputtered out in seconds. The bomb was rolled back into its hangar.",
    "Years of neglect left the bomb useless. It failed to launch at all."};

// The titles speak for those who plead and must fit an offer not yet answered, so none says
// whether the player accepts. Ten titles over ten texts give 100 pairs, drawn without regard to
// each other.
const Texts WarlordContentData::NukeAftermathOfferToStopFromCountryTitles{
    "An Offer to Stop", "Peace for a Price", "Please, No More", "The World Pleads", "A Desperate Offer",
    "Hold Your Fire",   "Money for Mercy",   "Stand Down",      "A Plea for Peace", "Ceasefire Proposal"};

// Unlike the strike results, these end without a full stop, even after a closing quote, as in
// "Just stop’". Keep new entries the same, so that whatever follows the text, or nothing, looks
// alike for all ten. The sum is never given, not even in "a figure large enough to end this".
const Texts WarlordContentData::NukeAftermathOfferToStopFromCountryTexts{
    "Their foreign minister called within the hour. ‘Whatever you want, name it. Just stop’",
    "A government envoy arrived with an offer and trembling hands. They want no second strike",
    "‘We will pay to keep our cities standing,’ said their president in a secret message",
    "Their generals fear they are next, and offer money in exchange for your promise",
    "The government has emptied an emergency fund to buy peace with your company",
    "An ambassador brought a signed offer. ‘Take it, and leave our people in peace’",
    "Their parliament met through the night and voted to pay you to stand down",
    "‘We have families too,’ wrote their defence minister. The offer is attached, with a figure large enough to end this",
    "A neighbouring country offers money for your silence and your promise to stop",
    "Their leaders beg for restraint and offer a fortune to make sure it never happens again"};

// The offer comes from a rival here and from a country in the pair before, so the caller must
// choose by who is asking. "We Surrender" is a heading only: the rival offers money in the texts,
// and drawing the title ends no conflict.
const Texts WarlordContentData::NukeAftermathOfferToStopFromRivalTitles{
    "A Rival Begs",       "Truce Money",       "Spare Us",    "We Surrender",
    "Protection Payment", "Please Stand Down", "Buying Time", "An Offer from the Shadows",
    "Terms of Survival",  "Paid Peace"};

// These too leave out the final full stop. The sender is "a rival" or "another rival company" and
// is never named, so the sentences stand alone and no name goes in front. They assume that at
// least one rival is left to make the offer, which rules them out once the last one is gone.
const Texts WarlordContentData::NukeAftermathOfferToStopFromRivalTexts{
    "Another rival company, terrified of being next, offers you money to hold your fire",
    "‘We want no war with you,’ writes a rival commander. The money is already waiting",
    "A rival sent its best negotiator with a suitcase of cash and a plea for peace",
    "Your remaining rivals have pooled money to keep their bases off your target list",
    "A rival company offers payment and promises to stay out of your contracts",
    "‘Take this and forget about us,’ says the message from a nervous rival",
    "The rival fears it will share the same fate and offers a generous peace fee",
    "A rival’s board voted to pay you rather than risk another flash in the sky",
    "One rival offers money, along with its apologies for every past insult and a promise to keep its distance",
    "A rival company calls it protection money. You call it a sensible decision on their part"};

// The mission reports from here on have texts but no table of titles, so a heading has to come
// from somewhere else. They come in pairs for success and failure, and the strings carry no mark
// of the outcome, so the table chosen is all that makes a report true.
const Texts WarlordContentData::HostageRescueSuccessTexts{
    "Hostage secured. Exfiltration complete with no civilian losses.",
    "The scientist is safe and on the way home.",
    "Captive extracted. All team members accounted for.",
    "Package recovered. The client is very relieved.",
    "Hostage freed and guards neutralised. Clean work.",
    "Rescue complete. The hostage is shaken but unharmed.",
    "Door breached, hostage out, team clear. Mission complete.",
    "The captive is back with friendly forces.",
    "Extraction successful. The hostage thanked every member of the team.",
    "Target recovered alive. The enemy never saw you coming."};

// The hostage is still held or has been moved out of reach in these lines, but none says that the
// hostage died. Keep to that when adding one, since a death would state more than a failed mission
// does.
const Texts WarlordContentData::HostageRescueFailTexts{"The hostage was moved before we arrived. Mission failed.",
                                                       "Extraction aborted. The captors kept their prisoner.",
                                                       "We were spotted at the gate. The hostage is still held.",
                                                       "The team withdrew under heavy fire without the hostage.",
                                                       "Mission compromised. The captive remains in enemy hands.",
                                                       "Too late. The hostage was already gone.",
                                                       "The rescue collapsed when the alarm went off.",
                                                       "Our team could not reach the cell. Retreat ordered.",
                                                       "The captors fled with their prisoner, and the trail went cold.",
                                                       "Failed. The captive is still behind bars."};

// Each report takes the target as dealt with and the job as done. A line such as "Clean hit from
// long range" placed in the failure table would compile and tell the player the opposite of the
// result, so check which table an entry goes into.
const Texts WarlordContentData::AssassinationSuccessTexts{
    "Target down. Shooter exfiltrated without being seen.",
    "One shot, one confirmed hit. Mission complete.",
    "The target has been eliminated. No trace left behind.",
    "Clean hit from long range. The sniper is already gone.",
    "Target neutralised. The client has been informed.",
    "The contract is fulfilled. Nobody knows where the shot came from.",
    "Confirmed kill. The marksman is on the road home.",
    "The target will trouble nobody again. Well done.",
    "A perfect shot through the wind. The job is finished.",
    "Target eliminated before the guards could react."};

// The reasons differ, from wind to a bodyguard to a changed route, but they are chosen by the draw
// and not taken from how the mission went. In none of them is the target killed. The plain
// apostrophe in "sniper's nest" needs no escape inside double quotes.
const Texts WarlordContentData::AssassinationFailTexts{"The shot missed. The target escaped into the crowd.",
                                                       "The target never showed, and the sniper withdrew.",
                                                       "Position compromised. The marksman had to abandon the shot.",
                                                       "A bodyguard stepped in the way. The target survived.",
                                                       "The wind carried the round wide. Mission failed.",
                                                       "Guards found the sniper's nest. Retreat ordered.",
                                                       "The target changed routes at the last minute.",
                                                       "No clear shot all day. The client has called the job off.",
                                                       "The target is alive and now on full alert.",
                                                       "Mission failed. The shooter barely got away."};

// The whole team gets away in these lines, "everyone" or "the whole squad", so they do not suit an
// escape in which members were lost. If losses can occur on a success, that case needs texts of
// its own.
const Texts WarlordContentData::HelicopterEscapeSuccessTexts{"Evac confirmed. Your team is airborne and safe.",
                                                             "Wheels up. Everyone made it to the chopper.",
                                                             "The helicopter cleared the border with the whole squad.",
                                                             "Rotors spinning, team aboard, enemy left behind.",
                                                             "Extraction complete. The pilot deserves a medal.",
                                                             "The squad reached the landing zone just in time.",
                                                             "All aboard and out of missile range.",
                                                             "Safe in the air. The rockets missed by a wide margin.",
                                                             "The chopper touched down, loaded up and vanished.",
                                                             "Everyone is home. The escape went like clockwork."};

// The squad is left behind or the pickup fails, yet no line says that its members were killed or
// captured. What becomes of them must be decided and shown by other code, because "stranded" or
// "pinned down" sets nothing.
const Texts WarlordContentData::HelicopterEscapeFailTexts{
    "The helicopter was forced to leave without the squad.",
    "Missile fire closed the escape route. Mission failed.",
    "The landing zone was overrun. No evacuation possible.",
    "The pilot aborted under heavy fire. The team is stranded.",
    "Rockets destroyed the pickup point before we arrived.",
    "The squad never reached the chopper. Escape failed.",
    "Air defences were too strong, and the helicopter turned back.",
    "The evacuation collapsed under enemy fire.",
    "Too slow to the pad. The bird had to go.",
    "Escape failed. The team is pinned down and waiting."};

// The spelling is British, as in "armour" and "armoured", and matches "neutralised" in the reports
// above. Surrendered vehicles appear in one line as part of the story; drawing it adds none to the
// company’s stock.
const Texts WarlordContentData::TankBattleSuccessTexts{"Enemy armour destroyed. The field is ours.",
                                                       "The last hostile tank is burning. Victory confirmed.",
                                                       "Their column broke and fled. Battle won.",
                                                       "Armoured clash won with our line intact.",
                                                       "The enemy tanks are scrap metal now.",
                                                       "Our gunners outshot them at every turn.",
                                                       "The pass is clear of enemy armour.",
                                                       "Battle over. The survivors surrendered their vehicles.",
                                                       "A decisive armoured victory. The client is delighted.",
                                                       "The plain belongs to us after a hard fight."};

// Two texts to a row save space, and the order runs along each row, ten entries in five rows. Each
// tells of a defeat but gives no number of tanks lost, so it agrees with any count shown beside
// it.
const Texts WarlordContentData::TankBattleFailTexts{
    "Our armour was outgunned. Retreat ordered.",        "The enemy column broke through our line.",
    "Too many tanks against us. The battle is lost.",    "Our tanks withdrew under heavy shelling.",
    "The enemy holds the field. Mission failed.",        "Their armour flanked us from the ridge. Defeat.",
    "We lost the duel and the ground with it.",          "The armoured assault stalled and collapsed.",
    "Outnumbered and outmanoeuvred, we lost the fight.", "The enemy tanks drove us back to the bridge."};

} // namespace TOVRENNA_FILES::Scripts
