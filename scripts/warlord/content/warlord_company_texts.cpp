// The companies, clients and their everyday messages.
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/warlord/content/warlord_content_data.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Texts = WarlordContentData::Texts;

// Turns the enum's role names into words, from value 0 up to but not including Dead. The loop
// visits each value in turn, so the name at index i belongs to the role with value i. For example,
// a HeavyGunner role is listed as "Heavy Gunner".
Texts RoleNames()
{
    Texts names;
    // Dead marks the end, so a new role has to stand before it in the enum to appear here, and the
    // values below it must have no gaps, or a number without a name would be looked up. An int
    // counts because an enum class cannot be incremented.
    for (int role = 0; role < static_cast<int>(PersonnelType::Dead); ++role)
        names.push_back(TovrennaUtilities::SplitCamelCase(engine::NameOf(static_cast<PersonnelType>(role))));
    return names;
}

// Each design in silver and in bronze. The last stands the other way round, so the list ends on a silver badge.
Texts LogoPaths()
{
    // These are parts of picture names and must match the pictures' spelling exactly, down to the
    // small "and" in "SkullandCrossbones" and the small "of" in "CoatofArms". The 25 designs give
    // 50 paths.
    static constexpr const char* Designs[] = {"Wings_05",
                                              "Emblem_Wolfshead",
                                              "Emblem_Star_02",
                                              "Emblem_SnakeSkull_01",
                                              "Emblem_SkullandCrossbones_01",
                                              "Emblem_Skull_Small_01",
                                              "Emblem_Shark_01",
                                              "Emblem_Rifles_01",
                                              "Emblem_Rifle_02",
                                              "Emblem_Pistol_02",
                                              "Emblem_Machetes_01",
                                              "Emblem_Laptop_01",
                                              "Emblem_Healing_01",
                                              "Emblem_Grenade_01",
                                              "Emblem_Gem_01",
                                              "Emblem_Flag_02",
                                              "Emblem_Flag_01",
                                              "Emblem_Fist_02",
                                              "Emblem_Fist_01",
                                              "Emblem_Crossbones_01",
                                              "Emblem_CoatofArms_01",
                                              "Emblem_Anchor_01",
                                              "Dial_09",
                                              "Dial_08",
                                              "Chevron_04"};
    Texts paths;
    // Joins the fixed folder and prefix, the design, the finish and the suffix. "Wings_05" with
    // "Silver" gives "Icons/UniqueProfession/Warlord/PMCLogos/pmc_logo_Wings_05_Silver_tovrenna".
    // The path carries no file extension.
    const auto path = [](std::string_view design, std::string_view finish) {
        // Both views are made into strings first, because a std::string cannot be joined to a
        // string_view with a plus sign.
        return "Icons/UniqueProfession/Warlord/PMCLogos/pmc_logo_" + std::string(design) + "_" + std::string(finish) +
               "_tovrenna";
    };
    // Each turn adds two neighbours, so design i fills indexes 2i and 2i + 1. The first design
    // takes 0 and 1, the last, at i = 24, takes 48 and 49. Inserting a design in the middle shifts
    // every path behind it by two, which matters to code that keeps an index rather than a path.
    for (const std::string_view design : Designs) {
        // The swap hangs on the design's name, not on its place. A design added after this one
        // would come in the usual order and the list would then end on bronze, unless the name
        // tested here is changed as well. Comparing views compares the letters, not the pointers.
        const bool last = design == "Chevron_04";
        // Index 48 is therefore the bronze chevron and index 49 the silver one, while every other
        // even index is silver. Code that tells the finish from an even or odd index would get
        // this pair wrong.
        paths.push_back(path(design, last ? "Bronze" : "Silver"));
        paths.push_back(path(design, last ? "Silver" : "Bronze"));
    }
    return paths;
}

} // namespace

// Draws one entry from a list and returns it as a string of its own, so the caller may change or
// keep it without touching the list. Nothing is remembered between calls here, so this function
// does not itself stop the same text from coming twice in a row. The yearly finances popup takes
// its opening line this way.
std::string DrawWarlordText(const Texts& texts)
{
    // The empty list is dealt with first, so the shared randomizer is only asked to pick when
    // there is something to pick from. An empty list gives an empty string, which a caller can
    // place in a popup without a check.
    return texts.empty() ? std::string() : SharedRandom().Pick(texts);
}

// 51 names, each complete with its kind of unit, so nothing is to be added in front or behind. Two
// of them use the curly apostrophe and two the straight one; a search or comparison has to use the
// same sign as the entry. In UTF-8 the curly one takes three bytes, so byte length is not the
// number of letters.
const Texts WarlordContentData::NamesOfPMC{
    "Iron Tide",           "Ironclad Guard",       "Iron Veil Guard",     "Crimson Vanguard",    "Steel Meridian Corps",
    "Black Harbor Legion", "Grey Wolf Brigade",    "Storm Anvil Command", "Cobalt Viper Squad",  "Silver Talon Force",
    "Thunder Ridge Guard", "Obsidian Company",     "Copper Fang Unit",    "Ember Hawk Division", "Frost Bastion",
    "Nightjar Operatives", "Titan Forge Corps",    "Hydra Shield Legion", "Onyx Spear Command",  "Cyclone Brigade",
    "Gold Lion Guard",     "Azure Kestrel Force",  "Granite Bear Squad",  "Tempest Arrow Corps", "Jackal Division",
    "Bronze Griffin Unit", "Scarlet Lance",        "Midnight Warhound",   "Tungsten Company",    "Sable Mamba Force",
    "Hailstone Legion",    "Phoenix Rampart",      "White Lynx Command",  "Basilisk Operatives", "Monsoon Battalion",
    "Cinder Falcon Squad", "Chrome Rhino Brigade", "Valkyrie Watch",      "Kraken Deep Force",   "Gale Sabre Company",
    "Quartz Owl Division", "Rust Coyote Squad",    "Javelin Crest Guard", "Thornback Legion",    "Mistral Corps",
    "Pale Horse Command",  "Alliance 13",          "Reaper’s Contract",   "Falconer’s Watch",    "Raven's Hollow Corps",
    "Hunter's Division"};

// 50 mottos against 51 company names, so the two lists cannot be walked with one index. Many hold
// a comma inside the quotes that belongs to the text. Take care with the commas between entries:
// C++ joins two neighbouring literals without a word, so one left out would turn two mottos into a
// single long one.
const Texts WarlordContentData::MottosOfPMC{"Hold The Line, Always",
                                            "Steel Before Dawn",
                                            "First In, Last Out",
                                            "Silent, Swift, Certain",
                                            "Paid To Prevail",
                                            "No Ground Surrendered",
                                            "We Hold What We Take",
                                            "Strength Through Discipline",
                                            "Rain Or Fire, We March",
                                            "Eyes Open, Heads Down",
                                            "Contract Kept, Mission Done",
                                            "Where Others Falter",
                                            "Guard, Strike, Return",
                                            "Loyal To The Last",
                                            "Iron Will, Steady Hand",
                                            "The Storm Answers",
                                            "Duty Has A Price",
                                            "Every Border, Every Hour",
                                            "Calm Under Fire",
                                            "We Never Miss",
                                            "Forward Without Fear",
                                            "Trained, Tested, Trusted",
                                            "Nothing Left To Chance",
                                            "Our Word Is Armor",
                                            "Rise, Regroup, Reclaim",
                                            "Brave The Breach",
                                            "No One Left Behind",
                                            "Swift As The North Wind",
                                            "The Wall Does Not Bend",
                                            "Outnumbered, Never Outmatched",
                                            "We Finish What We Start",
                                            "Quiet Until Needed",
                                            "Faith In The Squad",
                                            "Defend, Protect, Prevail",
                                            "When War Calls, We Answer",
                                            "Shields Up, Spirits High",
                                            "Grit Beats Gold",
                                            "Earned In The Field",
                                            "One Unit, One Purpose",
                                            "Fortune Favors The Prepared",
                                            "The Night Is Ours",
                                            "Hard Roads, Steady Boots",
                                            "Never Second, Never Late",
                                            "Strike Clean, Walk Away",
                                            "Discipline Wins Wars",
                                            "Stand Where Others Run",
                                            "Honor In Every Contract",
                                            "Cold Mind, Warm Heart",
                                            "Beyond The Last Ridge",
                                            "Watch, Wait, Win"};

// Filled at start-up by running RoleNames, so it follows the enum and needs no editing when a role
// is added before Dead. As with every list here, code that runs in another file's static
// initialisers cannot count on it being filled yet, since C++ does not fix the order between
// files.
const Texts WarlordContentData::PersonnelTypes = RoleNames();

// Also computed at start-up, in the order described at the designs: silver before bronze, apart
// from the last pair. Add a logo to the designs and not here, and have both finishes of its
// picture ready, because two paths are made for every design.
const Texts WarlordContentData::WarlordIconsData = LogoPaths();

// One defence body for each of ten nations, each opening with its nation's name. The bodies themselves are the
// game's own, not the offices that these nations really keep.
const Texts WarlordContentData::NamesOfClientGovernment{"US Joint Expeditionary Contracts Command",
                                                        "British Defence Support Directorate",
                                                        "Russian Frontier Forces Command",
                                                        "Chinese Overseas Security Council",
                                                        "Indian Northern Defence Headquarters",
                                                        "French Ministry of Overseas Defence",
                                                        "German Department of Defence Logistics",
                                                        "Japanese Coastal Self-Defence Forces",
                                                        "Australian Defence Intelligence Directorate",
                                                        "Canadian National Army Reserve Command"};

// Ten names, as many as in each of the other four client lists. Popups print a client's name in
// the middle of a sentence, followed by its faction in brackets, so an entry should read well
// there and not end in a full stop that closes the sentence too early; "Co." is an abbreviation.
const Texts WarlordContentData::NamesOfClientCorporation{
    "Halvard Defense Systems", "Brightline Aerospace Co.", "Corvane Arms Industries", "Meridian Logistics Group",
    "Tessaly Armor Solutions", "Quillon Technologies",     "Stratavolt Corporation",  "Rookwell Forge Industries",
    "Pinecrest Drone Systems", "Ardent Freight Co."};

// The names vary between army, militia, movement and syndicate, so they do not tell code that a
// client is a rebel group; the client's faction does, and the rivalry check goes by that. In a
// popup such a client reads as "Red Delta Militia (Rebel Group)".
const Texts WarlordContentData::NamesOfClientRebelGroup{
    "Free Highlands Army",      "Red Delta Militia",          "Southern Liberation Force", "Ashen Valley Resistance",
    "People's Dawn Movement",   "Mountain Fighters Alliance", "Riverland Brigade",         "Salt Coast Syndicate",
    "Northern Volunteer Corps", "Crescent Hill Fighters"};

// Titles and callings are part of the name, often behind a comma, so an entry must not be split at
// the comma or taken apart into first and last name. The one that ends in "(Ret.)" brings its own
// brackets, and a popup that adds the faction shows two pairs in a row.
const Texts WarlordContentData::NamesOfClientPrivateIndividual{"Baron Aurelio Vance",
                                                               "Captain Marguerite Solberg",
                                                               "Dr. Ilyas Fennimore",
                                                               "Colonel Rutger Haldane (Ret.)",
                                                               "Celestine Vey, Heiress of Vey Shipping",
                                                               "Tobias Quarrington, Merchant Prince",
                                                               "Anika Lothbrook, Philanthropist",
                                                               "Desmond Achterberg, Investor",
                                                               "Leopold von Arden, Exiled Noble",
                                                               "Yvette Caldwell, Art Collector"};

// These are bodies rather than people, so sentences written around a client have to suit both this
// list and the one of individuals above. The popups manage it by writing "they" for the client in
// either case.
const Texts WarlordContentData::NamesOfClientNGO{"Open Roads Relief Initiative",  "Clearwater Aid Organization",
                                                 "Safe Harbor Refugee Society",   "Second Spring Foundation",
                                                 "Field Medics Relief Network",   "Rebuild Together Trust",
                                                 "Lantern Shelter Project",       "Bridgewell Medical Relief",
                                                 "Children's Safe Passage Trust", "Demining Volunteers Program"};

// 18 headings for the popup text of a contract lost to a rival. There are twice as many as
// messages below, and the two lists are not pairs: a heading has to make sense above any message,
// so none of them refers to a particular cause.
const Texts WarlordContentData::RivalSnatchMissionOrContractTitles{"Beaten to It!",
                                                                   "Not This Time!",
                                                                   "Oh No!",
                                                                   "Not Again!",
                                                                   "Wait, What?!",
                                                                   "Who Took It?!",
                                                                   "Too Late, Commander!",
                                                                   "Outbid and Outpaced!",
                                                                   "They Got There First!",
                                                                   "Too Slow! Your Rival Strikes Again!",
                                                                   "Blink and It's Gone!",
                                                                   "Contract Lost!",
                                                                   "So Close! So Very Close!",
                                                                   "Rivals Strike First!",
                                                                   "Snatched From Under Your Nose!",
                                                                   "Missed It by a Minute!",
                                                                   "A Rival Steps In",
                                                                   "The Client Went Elsewhere"};

// Nine explanations, each complete in itself and each blaming the rival or the client's whim. An
// index drawn for a heading can go up to 17 while the last one here is 8, so a message needs a
// draw of its own. The texts have no placeholders: the rival is always "your rival", never a name.
const Texts WarlordContentData::RivalSnatchMissionOrContractMessages{
    "Your rival promised the client a free helicopter ride, and somehow that sealed the deal.",
    "While you were reading the briefing, your rival signed the contract on a napkin.",
    "The client chose your rival because their logo looked scarier on a business card.",
    "Mission unavailable! Your rival took it while you were stuck in traffic.",
    "Apparently your rival offered a loyalty discount, and the client could not resist a bargain.",
    "The client flipped a coin between you and your rival. You lost the toss.",
    "Your rival showed up with coffee and pastries. Never underestimate a good breakfast.",
    "The contract went to your rival, who swore they could do it in half the time.",
    "Your rival bribed the client's assistant with concert tickets. Dirty, but effective."};

// 20 reasons a seller may give. They are only words: a line about a lost client or a need for cash
// changes nothing in the company's figures, and a new one should not promise a number or a state
// that the company on sale might contradict. Four of them contain a long dash, which is not an
// ASCII character, so the font and any text handling must cope with it.
const Texts WarlordContentData::PrivateMilitaryCompanySaleReasons{
    "The founder is retiring to a quiet vineyard and wants a clean exit.",
    "The owner lost interest after a failed venture into private aviation.",
    "The board voted to sell and return the capital to investors.",
    "The founder's health is failing, and there is no heir to take over.",
    "The company outgrew its owner — he prefers small jobs and short weeks.",
    "The owner is moving abroad and cannot run operations from afar.",
    "The team wants new leadership after years of flat growth.",
    "The owner needs cash fast to settle an unrelated legal dispute.",
    "The founders fell out and neither will buy the other's share.",
    "The company is solvent, but the owner is simply tired of the stress.",
    "The seller is pivoting into security consulting and wants no field assets.",
    "The board would rather sell than face another hard audit.",
    "The owner inherited the company and never wanted to run it.",
    "The founder is running for local office — the business had to go.",
    "The team lost its biggest client, and the owner wants a fresh start.",
    "The founder is retiring and looking to pass the torch.",
    "The company was built to be sold, and the time has come.",
    "The seller wants to focus on a family bakery back home.",
    "The owner took a government post — conflicts of interest forced a sale.",
    "The founder plans to sail around the world — the company stays behind."};

// One of these 20 is drawn for the finances popup and stands in its own paragraph under "Yearly
// Update:", with the figures listed below it. It is drawn without regard to those figures, so each
// line has to fit a good year and a bad one alike. That is why none of them mentions a profit, a
// loss or an amount; keep to this when adding one.
const Texts WarlordContentData::PMCYearlyUpdates{"The fiscal year has closed. All ledgers are reconciled.",
                                                 "Year-end review complete. Accounts are ready for inspection.",
                                                 "The annual audit is finished and filed with the board.",
                                                 "Another operational year has concluded. Records updated.",
                                                 "The company's yearly accounts have been closed and signed.",
                                                 "Payroll, income and expenses are logged for the year.",
                                                 "The finance office has wrapped up the yearly statement.",
                                                 "A year of contracts and payroll is now on record.",
                                                 "The treasury report for this year has been submitted.",
                                                 "Yearly books closed. The command staff has been briefed.",
                                                 "An end-of-year summary is waiting on the commander's desk.",
                                                 "All yearly transactions are verified and securely stored.",
                                                 "The accountants have closed the year without discrepancies.",
                                                 "This year's figures are final and entered into the archive.",
                                                 "Operations paused briefly while the year's books were closed.",
                                                 "The annual financial cycle is complete. New ledgers are open.",
                                                 "The year is logged, stamped and filed with headquarters.",
                                                 "Finance has signed off on the accounts for the year.",
                                                 "Quarterly reports are merged into the yearly summary.",
                                                 "The yearly statement is done and ready for your review."};

// 20 reports, and all of them good news: no line tells of damage, losses or an unhappy client.
// They suit a lease that is going well and would mislead about one in trouble. Some speak of
// vehicles, a fleet or squads whatever was really deployed, since the texts know nothing of the
// units on the lease. Lines that need a particular kind of unit would call for a list of their
// own.
const Texts WarlordContentData::ContractLeaseStatusReports{"Leased units are in good working order.",
                                                           "All deployed personnel report for duty on time.",
                                                           "Equipment on lease is serviced and fully fueled.",
                                                           "The client reports no complaints about our service.",
                                                           "Deployed squads are holding their assigned positions.",
                                                           "Patrol schedules are running exactly as agreed.",
                                                           "No incidents logged since the last report.",
                                                           "Supply lines to the leased units remain open.",
                                                           "Vehicles on site pass their weekly inspections.",
                                                           "The detachment's morale is steady and high.",
                                                           "Communications with the leased team are clear.",
                                                           "Service levels meet every term of the contract.",
                                                           "Our people on site are rested and alert.",
                                                           "The client's facility remains secure and quiet.",
                                                           "All units under normal condition.",
                                                           "All units accounted for. Nothing to report.",
                                                           "The contract is running smoothly on schedule.",
                                                           "Rotations on the lease are proceeding normally.",
                                                           "Every post of the lease is fully staffed.",
                                                           "Maintenance crews keep the leased fleet ready."};

} // namespace TOVRENNA_FILES::Scripts
