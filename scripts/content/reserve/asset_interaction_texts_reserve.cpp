/*
 * Supplies the titles and message texts for eleven situations around houses, cars, rent and
 * mortgages, from a gift to homelessness. The wording sits in constexpr arrays of string views in
 * the first half, and the second half passes each array to engine::PackedTextRows to define the
 * matching member of AssetInteractionTextsData. The arrays have internal linkage, so other source
 * files reach the wording through those members. A new situation therefore needs two arrays, two
 * definitions and two members declared in AssetInteractionTextsData.
 */
#include "scripts/property/asset_interaction_texts_data.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// The array length is taken from the rows, so a row can be added or removed without changing a
// number. Keep the comma between rows: two neighbouring literals without one join into a single
// string, which would turn these five titles into four and still compile.
constexpr std::string_view RecieveHouseAsGiftTitlesRows[] = {
    "A Roof Over My Head", "A House Of My Own", "Keys In My Hand", "Home Sweet Gift", "The Best Present Ever",
};

// The new owner speaks here. There are ten texts against five titles, so the two tables are not
// paired row by row and cannot share an index: 7 is a valid text but lies past the end of the
// titles.
constexpr std::string_view RecieveHouseAsGiftTextsRows[] = {
    "Oh my goodness, a house! Are you crazy?",
    "I’ve never been given anything bigger than a jumper. Now I have a whole house!",
    "A whole house, for me? First I want to hug you, and then I want to check the walls for damp.",
    "I promise I’ll look after it. I’ll even learn what a boiler does.",
    "A home of my own at last. I’m going to paint every room a different colour.",
    "I can’t believe it. I keep jingling the keys to make sure they’re real.",
    "No more rent! I might actually be able to save some money now.",
    "I do not deserve this, but I am never giving it back.",
    "You’ve made me the happiest person on the street. Come round for tea whenever you like.",
    "I walked through every room twice and I still can’t stop smiling.",
};

constexpr std::string_view GiveHouseAsGiftTitlesRows[] = {
    "Have A House!", "A Generous Gift", "Passing On The Keys", "Yours To Keep", "A Home For You",
};

// The giver speaks, so "you" is the new owner, while in the receiving texts "you" is the giver. A
// row moved between the two tables would swap the roles.
constexpr std::string_view GiveHouseAsGiftTextsRows[] = {
    "This was my house, but I am giving it to you.",
    "Here are the keys. Treat it well and it will treat you well.",
    "I’ve loved living here, and now it’s your turn to make memories in it.",
    "The roof is sound and the neighbours are lovely. It’s all yours.",
    "You’ve always liked this place, so I want you to have it.",
    "No need to thank me. Just promise to water the roses out the front.",
    "I don’t need all this space any more. Fill it with some life for me.",
    "The paperwork is signed. Welcome to your new home.",
    "It is no palace, but it is warm, and now it belongs to you.",
    "Mind the third step on the stairs, it creaks. Everything else is perfect.",
};

constexpr std::string_view RentOutHouseToOthersTitlesRows[] = {
    "Some New Tenants", "A Landlord At Last", "Rent Day Is Coming", "House Rules", "Letting It Go",
};

// The owner speaks to the tenants. The rows hold no placeholders for names or amounts, so the
// wording has to suit whoever moves in. The first of the month is only part of the sentence and
// sets no due date here.
constexpr std::string_view RentOutHouseToOthersTextsRows[] = {
    "I’m trusting you to take care of this place. Its really precious to me.",
    "Rent is due on the first of the month. Please don’t make me chase you.",
    "The washing machine is new, so please keep muddy trainers out of it.",
    "Welcome in! My number is on the fridge if anything breaks.",
    "No parties, no pets and no painting the walls black, please.",
    "I’ve left a folder with the bin days and the Wi-Fi password.",
    "I kept the rent fair, so I hope you’ll keep the place tidy.",
    "If you ever need anything fixed, just ask. I’m handy with a spanner.",
    "Please be kind to the neighbours. They’ve known me for twenty years.",
    "I hope you’ll be as happy here as I was.",
};

constexpr std::string_view RentingHouseFromOthersTitlesRows[] = {
    "Renting Somewhere New", "My New Landlord", "Signed The Lease", "A Place To Stay", "Moving Into A Rental",
};

// The tenant speaks. Some rows address the landlord, such as the one about the dripping tap, while
// others only remark on the move.
constexpr std::string_view RentingHouseFromOthersTextsRows[] = {
    "Renting isn’t my first choice, but here I can save for my own place.",
    "Thanks for letting me rent this place. I’ll treat it like it’s my own.",
    "I promise to pay on time every month. Well, nearly every month.",
    "The deposit nearly wiped me out, but it’s worth it for this view.",
    "Could you fix the dripping tap before I move in? It kept me up all night.",
    "I love the place already. Is it alright if I put up a few pictures?",
    "I’ve never rented before. Is there anything I should know about the boiler?",
    "It’s smaller than I hoped, but it’s close to work and the rent is fair.",
    "I’ll look after it, I swear. I’m the quietest tenant you’ll ever have.",
    "Finally somewhere with a proper kitchen. I might even learn to cook.",
};

constexpr std::string_view GiveCarAsGiftTitlesRows[] = {
    "Free Car Day", "A Set Of Wheels", "Keys To The Car", "Drive Safely!", "My Old Motor",
};

// The curly apostrophe is not an ASCII character and takes three bytes in UTF-8. "It’s" is then
// four characters but counts as six in string_view::size(), so a length limit or a cut based on
// size() has to allow for that.
constexpr std::string_view GiveCarAsGiftTextsRows[] = {
    "There’s a bit of mileage, but its served me well. Its all yours!",
    "Here are the keys. Please drive it as if your grandmother were watching.",
    "I want you to have my car. Just remember to check the oil now and then.",
    "It’s been a faithful car. I hope it takes you lots of good places.",
    "The tank is full and the tax is paid. Off you go!",
    "I’m giving you the car so you don’t have to catch the bus in the rain any more.",
    "The radio only gets one station, but it’s a good one.",
    "Look after it and it will take you anywhere you like, within reason.",
    "It’s yours now. Please stop adjusting my seat when you borrow it.",
    "I know it’s not brand new, but it starts every morning, which is more than I do.",
};

constexpr std::string_view RecieveCarAsGiftTitlesRows[] = {
    "A Car For Me", "New Wheels!", "I Can Drive Anywhere", "No More Buses", "Keys Of My Own",
};

// The car is a used one in both gift tables: the giver mentions its mileage and this side the
// smell of old coffee. A row about a car fresh from the factory would contradict the giver's
// texts.
constexpr std::string_view RecieveCarAsGiftTextsRows[] = {
    "This was so thoughtful, now I can visit my parents whenever I want.",
    "A car? For me? I’m never taking the bus again!",
    "I am going to wash it every Sunday and give it a proper name.",
    "I can finally go on road trips. Where shall we go first?",
    "Thank you so much. I promise I’ll drive carefully and keep it clean.",
    "I sat in the driver’s seat for an hour without going anywhere. I just loved it.",
    "It smells like old coffee and freedom. I love it.",
    "No more waiting in the cold at the bus stop. You’ve changed my life.",
    "I can’t believe you’d give me your car. I’ll look after it like a baby.",
    "I’ve already planned a drive to the seaside. You’re coming too.",
};

// The columns are only layout. Rows count from left to right and then down, so "Mortgage Payment
// Overdue" is index 3, not 1.
constexpr std::string_view BankWarningAboutMortgateTitlesRows[] = {
    "Bank's Warning About Mortgage", "I Need More Time",    "A Letter From The Bank",
    "Mortgage Payment Overdue",      "The Bank Is Calling", "Final Reminder",
};

// The owner who has fallen behind speaks, not the bank. The house is still theirs at this stage,
// so losing it stays a threat; a row that says it is gone belongs in the next pair of tables.
constexpr std::string_view BankWarningAboutMortgateTextsRows[] = {
    "I need to find some cash and quickly! I cannot lose my house...",
    "The bank sent another letter. This one was printed in red.",
    "I’ve missed a mortgage payment and the bank has noticed. I need a plan.",
    "If I don’t pay the bank soon, I’ll be sleeping in my car. If I still have a car.",
    "The bank manager was polite on the phone, which made it even scarier.",
    "Every little extra has to go until the mortgage is paid.",
    "How did I fall behind on the mortgage? I need to sort my money out now.",
    "I can't keep ignoring the bank's letters. They're piling up by the door.",
    "One more missed payment and they could take the house. I won’t let that happen.",
    "I’ve asked the bank for more time. They said they’d think about it.",
};

constexpr std::string_view BankKickOutNotPaidMortgateTitlesRows[] = {
    "Kicked Out For Not Paying Mortgage",
    "The House Is Gone",
    "Repossessed",
    "The Bank Took My Home",
    "Locked Out For Good",
    "Packing My Life Into Boxes",
};

// The loss has already happened, so the rows look back on it or turn to what comes next. They
// blame the bank and missed payments; losing a rented home has its own tables further down.
constexpr std::string_view BankKickOutNotPaidMortgateTextsRows[] = {
    "Kicked out for not paying the mortgage... not my greatest moment.",
    "The bank has taken my house. I should have paid when I had the chance.",
    "They changed the locks while I was at work. Everything I own is in bin bags.",
    "I lost the house because I couldn’t keep up with the payments. It hurts.",
    "The bailiffs were very polite about throwing me out. That almost made it worse.",
    "I watched them put a repossessed sign on my front door. I’ve never felt so small.",
    "My home belongs to the bank now. I need somewhere to sleep tonight.",
    "I really thought I’d have more time. The bank didn’t agree.",
    "All those years of payments and I still lost the house.",
    "I never want to open another letter from a bank again.",
};

constexpr std::string_view LandlordWarningForNotPayingRentTitlesRows[] = {
    "Landlord Warning For Lacking Rent",
    "Rent Is Overdue",
    "An Angry Note On The Door",
    "Pay Up Or Else",
    "Behind On The Rent",
    "Last Chance To Pay",
};

// The quotation marks around RENT are curly characters, so they need no escaping. Straight ones
// would end the literal early unless each had a backslash before it.
constexpr std::string_view LandlordWarningForNotPayingRentTextsRows[] = {
    "I need to pay my landlord soon, they are getting angry.",
    "My landlord left a note under the door. It just says “RENT” in capitals.",
    "I’ve been avoiding my landlord on the stairs for a week. I need to pay up.",
    "If I don’t find the rent money soon, I’ll be out on the street.",
    "My landlord says I have until Friday. I’d better start selling things.",
    "I promised my landlord the money last month, and the month before.",
    "I hear knocking on the door and I hide behind the sofa. This has to stop.",
    "The rent is late again. I really need to sort my spending out.",
    "My landlord’s patience is running out, and so is my luck.",
    "This month the rent comes first, before anything else. It has to.",
};

constexpr std::string_view LandlordKickOutForNotPayingRentTitlesRows[] = {
    "Kicked Out Due to Lack of Rent", "Evicted",       "My Things On The Pavement",
    "The Landlord Had Enough",        "Nowhere To Go", "Out On My Ear",
};

// The tenant's counterpart to the repossession texts. One row in each table begins "They changed
// the locks", so telling the two apart takes the whole row, not its opening words.
constexpr std::string_view LandlordKickOutForNotPayingRentTextsRows[] = {
    "Next time, I am definitely paying rent to my landlord.",
    "My landlord threw me out for not paying the rent. I can’t even blame them.",
    "All my belongings are in a pile on the pavement. The neighbours are watching.",
    "I’ve been evicted. I knew it was coming, but it still hurts.",
    "The landlord gave me one hour to pack. I forgot my toothbrush.",
    "I’m out of the flat for not paying the rent. Lesson learned the hard way.",
    "They changed the locks and kept my deposit. I have nowhere to go.",
    "I spent the rent money on other things, and now I don’t have a home.",
    "I begged my landlord for one more week, but the answer was no.",
    "Evicted again. I need to find a job that pays the rent.",
};

constexpr std::string_view CharacterIsHomelessTitlesRows[] = {
    "Homeless and Unhealthy", "I’m Homeless Now",      "Sleeping Rough",      "No Place To Call Home",
    "Cold Nights Ahead",      "Living On The Streets", "A Doorway For A Bed",
};

// The rows tie having no home to failing health, and none of them says how the home was lost. That
// lets them follow a repossession as well as an eviction, which a mention of the bank or the
// landlord would spoil.
constexpr std::string_view CharacterIsHomelessTextsRows[] = {
    "I’d better find somewhere to stay or I’m going to get sick!",
    "Sleeping outside is making me ill. I need a roof over my head.",
    "I’ve got a cough that won’t go away. The cold nights are getting to me.",
    "I need a shelter before winter, or I won’t make it through.",
    "Every night I look for a dry doorway. My back hurts and my chest is tight.",
    "I haven’t had a warm meal in days. My body is starting to give up on me.",
    "I need to find a home soon. I’m scared of how sick I’m getting.",
    "The rain soaked through my blanket again. I don’t feel well at all.",
    "I keep telling myself it’s only for a little while. My health says otherwise.",
    "If I can just get a bed in a hostel, maybe I can get better.",
};

} // namespace

// The definitions from here on share one type, so a member given the wrong array still compiles
// and shows up only as wrong wording. To check a pair, add "Rows" to the member's name:
// RecieveHouseAsGiftTitles takes RecieveHouseAsGiftTitlesRows.
const engine::TextRows AssetInteractionTextsData::RecieveHouseAsGiftTitles =
    engine::PackedTextRows<RecieveHouseAsGiftTitlesRows>;
// The array is a template argument, so it must be an object with static storage that is declared
// before this point. The constexpr arrays above meet that; an ordinary local array inside a
// function would not.
const engine::TextRows AssetInteractionTextsData::RecieveHouseAsGiftTexts =
    engine::PackedTextRows<RecieveHouseAsGiftTextsRows>;
const engine::TextRows AssetInteractionTextsData::GiveHouseAsGiftTitles =
    engine::PackedTextRows<GiveHouseAsGiftTitlesRows>;
const engine::TextRows AssetInteractionTextsData::GiveHouseAsGiftTexts =
    engine::PackedTextRows<GiveHouseAsGiftTextsRows>;
// The views point at string literals, which last for the whole run of the program, so the
// characters need no owner and are never freed.
const engine::TextRows AssetInteractionTextsData::RentOutHouseToOthersTitles =
    engine::PackedTextRows<RentOutHouseToOthersTitlesRows>;
const engine::TextRows AssetInteractionTextsData::RentOutHouseToOthersTexts =
    engine::PackedTextRows<RentOutHouseToOthersTextsRows>;
const engine::TextRows AssetInteractionTextsData::RentingHouseFromOthersTitles =
    engine::PackedTextRows<RentingHouseFromOthersTitlesRows>;
const engine::TextRows AssetInteractionTextsData::RentingHouseFromOthersTexts =
    engine::PackedTextRows<RentingHouseFromOthersTextsRows>;
const engine::TextRows AssetInteractionTextsData::GiveCarAsGiftTitles = engine::PackedTextRows<GiveCarAsGiftTitlesRows>;
const engine::TextRows AssetInteractionTextsData::GiveCarAsGiftTexts = engine::PackedTextRows<GiveCarAsGiftTextsRows>;
const engine::TextRows AssetInteractionTextsData::RecieveCarAsGiftTitles =
    engine::PackedTextRows<RecieveCarAsGiftTitlesRows>;
const engine::TextRows AssetInteractionTextsData::RecieveCarAsGiftTexts =
    engine::PackedTextRows<RecieveCarAsGiftTextsRows>;
// The member's name has to match its declaration letter for letter, Mortgate included. Identifiers
// and displayed wording are independent, so renaming a member leaves the rows as they are.
const engine::TextRows AssetInteractionTextsData::BankWarningAboutMortgateTitles =
    engine::PackedTextRows<BankWarningAboutMortgateTitlesRows>;
const engine::TextRows AssetInteractionTextsData::BankWarningAboutMortgateTexts =
    engine::PackedTextRows<BankWarningAboutMortgateTextsRows>;
const engine::TextRows AssetInteractionTextsData::BankKickOutNotPaidMortgateTitles =
    engine::PackedTextRows<BankKickOutNotPaidMortgateTitlesRows>;
const engine::TextRows AssetInteractionTextsData::BankKickOutNotPaidMortgateTexts =
    engine::PackedTextRows<BankKickOutNotPaidMortgateTextsRows>;
const engine::TextRows AssetInteractionTextsData::LandlordWarningForNotPayingRentTitles =
    engine::PackedTextRows<LandlordWarningForNotPayingRentTitlesRows>;
const engine::TextRows AssetInteractionTextsData::LandlordWarningForNotPayingRentTexts =
    engine::PackedTextRows<LandlordWarningForNotPayingRentTextsRows>;
const engine::TextRows AssetInteractionTextsData::LandlordKickOutForNotPayingRentTitles =
    engine::PackedTextRows<LandlordKickOutForNotPayingRentTitlesRows>;
const engine::TextRows AssetInteractionTextsData::LandlordKickOutForNotPayingRentTexts =
    engine::PackedTextRows<LandlordKickOutForNotPayingRentTextsRows>;
const engine::TextRows AssetInteractionTextsData::CharacterIsHomelessTitles =
    engine::PackedTextRows<CharacterIsHomelessTitlesRows>;
// Each of these members may be defined only once in the program. Linking a second source file that
// defines the same members would fail with duplicate symbols.
const engine::TextRows AssetInteractionTextsData::CharacterIsHomelessTexts =
    engine::PackedTextRows<CharacterIsHomelessTextsRows>;

} // namespace TOVRENNA_FILES::Scripts
