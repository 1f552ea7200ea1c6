/*
 * Supplies the options offered under an interaction, each with a name, a price where it has one
 * and a mark for adults only. OptionsOf looks in the tables written out here and falls back on
 * prices drawn at random; IndependentOptionsOf tries the drawn prices first. Drawn prices are kept
 * in run-wide state, so later reads give the same figures. Sports drills are built apart, from the
 * skill enums. PositionsOpenAt then filters a table by age, and the positions it returns make
 * sense only with the table it was given.
 */
#include "scripts/interactions/catalogue/option_tables.h"

#include "scripts/interactions/catalogue/catalogue_entry.h"

#include "engine/core/run_wide.h"
#include "scripts/character/age_rules.h"
#include "scripts/foundation/tovrenna_utilities.h"

#include <algorithm>
#include <array>
#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Tables = std::map<InteractionType, OptionTable>;

// The age rule: an option for adults only is neither listed for a minor nor accepted from one: swimwear, lingerie and
// the like, the dating and adult brands. So are the drinks commercial and the spirit brand deal, an obvious fault
// mended: their offers have the celebrity raise a glass, pour and mix the drink on camera, and a famous
// thirteen-year-old hired to drink in an advert is a plainly wrong result.
constexpr bool AdultsOnly = true;

// Built on the first call and constant from then on, so references into it stay good for later
// callers. Row values are positional: name, price, adults-only mark. A free option for adults
// therefore has to write its 0, as in {"Alcohol", 0, AdultsOnly}, while {"Library"} leaves both
// later values to their defaults. Row order matters, because PositionsOpenAt hands out positions:
// a row put in front moves all that follow by one. A map holds one table per type, so listing a
// type twice would silently lose one of the two.
const Tables& FixedTables()
{
    // clang-format off
    static const Tables tables = {
        // Activities.
        {Leisure_Nightclub, {{"Local Nightclub", 25}, {"High End Nightclub", 225}}},
        {Leisure_CoffeeShop, {
            {"Latte", 5}, {"Cappuccino", 5}, {"Flat White", 3}, {"Americano", 3}, {"Tea", 3}, {"Espresso", 2}}},
        {Leisure_Restaurant, {{"Steak", 35}, {"Fish", 25}, {"Salad", 15}, {"Chicken", 20}}},
        {Leisure_Cinema, {{"Comedy", 15}, {"Drama", 15}, {"Horror", 15}, {"Action", 15}, {"Cartoon", 15}}},
        {Leisure_Theater, {{"Comedy", 35}, {"Drama", 35}, {"Opera", 35}}},
        {Leisure_Bar, {{"Whiskey", 15}, {"Beer", 5}, {"Wine", 10}, {"Tequila", 5}, {"Vodka", 5}}},
        {Leisure_FastFood, {{"Burger", 7}, {"French Fries", 5}, {"Soda", 3}, {"Taco", 2}}},
        {SalonAndWellness_Haircut, {{"Haircut", 25}}},
        {SalonAndWellness_SaunaAndSpa, {
            {"Spa", 25}, {"Russian Banya", 55}, {"Steam Sauna", 25}, {"Turkish Sauna", 25}}},
        {SalonAndWellness_SwimmingPool, {{"Regular Pool", 15}, {"Professional Pool", 25}}},
        {SalonAndWellness_ColorHair, {{"Hair Dye", 75}}},
        {SalonAndWellness_Massage, {{"Deep Tissue", 125}, {"Shiatsu", 125}, {"Swedish", 125}, {"Thai", 125}}},
        {SalonAndWellness_NailsSalon, {{"Manicure", 30}, {"Pedicure", 50}, {"Manicure & Pedicure", 70}}},
        {SalonAndWellness_FacialHairTrim, {{"Trim", 15}}},
        {SalonAndWellness_TanningSalon, {{"Spray Tan", 30}, {"Tanning Bed", 15}}},
        {SalonAndWellness_WaxingSalon, {
            {"Full Back", 30}, {"Chest and Back", 40}, {"Brazilian Package", 45, AdultsOnly}, {"Face Wax", 35}}},
        {Healthcare_VisitDoctor, {{"General Practitioner Doctor", 250}}},
        {Healthcare_CureAddiction, {{"Rehab", 550}}},
        {Healthcare_PlasticSurgery, {{"High Skill Plastic Surgeon Doctor", 10000}}},
        {SelfDevelopment_Gym, {{"Local Gym", 25}, {"High End Gym", 125}}},
        {SelfDevelopment_ActingLessons, {
            {"Scene Study", 300}, {"Improvisation", 250}, {"On-Camera Acting", 400}, {"Voice & Diction", 200},
            {"Movement & Stage Presence", 220}}},
        {SelfDevelopment_MusicLessons, {
            {"Vocal", 150}, {"DJing", 175}, {"Guitar", 225}, {"Piano", 250}, {"Drums", 275}, {"Cello", 300},
            {"Saxophone", 325}}},
        {SelfDevelopment_ReadBook, {{"Library"}, {"Novel", 10}, {"Romance", 10}, {"Sci-Fi", 10}, {"Detective", 10}}},
        {SelfDevelopment_Meditate, {{"Quick"}, {"Deep"}}},
        {SelfDevelopment_ExerciseRun, {{"Walk"}, {"Sprint"}, {"Jog"}, {"Marathon"}}},
        {SelfDevelopment_Dance, {{"Salsa", 25}, {"Disco", 25}, {"Modern", 25}, {"Hip Hop", 25}}},
        {SelfDevelopment_DrawArt, {{"Modern"}, {"Florence Style"}}},
        {SelfDevelopment_Sing, {{"Pop"}, {"Hip Hop"}, {"Jazz"}, {"Opera"}}},
        {Travel_Camping, {{"Long Way", 125}, {"Short Way", 55}}},
        {SportClub_Soccer, {{"Local Soccer Club", 5000}}},
        {SportClub_AmericanFootball, {{"Local Football Club", 5000}}},
        {SportClub_Basketball, {{"Local Basketball Club", 5000}}},
        {SportClub_Baseball, {{"Local Baseball Club", 5000}}},
        {SportClub_Hockey, {{"Local Hockey Club", 5000}}},

        // With another person.
        {NPC_Chat, {{"Life"}, {"Family"}, {"Finance"}, {"Friends"}, {"Politics"}, {"Ask Advice"}}},
        {NPC_SpendTime, {
            {"Go for Coffee", 15}, {"Have a Picnic", 25}, {"Visit the Cinema", 20}, {"Play Board Games", 10},
            {"Go Hiking"}, {"Attend a Concert", 75}, {"Go Shopping", 100}, {"Visit a Museum", 30},
            {"Grab Ice Cream", 10}, {"Play Sports Together", 5}, {"Visit an Amusement Park", 150},
            {"Take a Cooking Class", 50}, {"Visit the Zoo", 40}, {"Go Bowling", 20},
            {"Have Dinner at a Restaurant", 60}, {"Attend a Festival", 50}, {"Go Fishing", 10},
            {"Take a Scenic Drive", 15}, {"Go Stargazing"}, {"Relax at the Beach"}, {"Volunteer Together"},
            {"Play Video Games"}, {"Take a Painting Class", 45}, {"Do a Fitness Class Together", 20},
            {"Visit a Local Market", 10}, {"Go Dancing", 30}, {"Visit a Spa", 150}, {"Have a Movie Marathon"},
            {"Visit an Aquarium", 35}}},
        {NPC_Present, {
            {"PC Computer", 1500}, {"Smartphone", 1000}, {"Toy Car", 10}, {"Doll", 15}, {"Theater Ticket", 35},
            {"Cinema Ticket", 15}, {"Gaming Console", 500}, {"Luxury Watch", 2000}, {"Handmade Bracelet", 25},
            {"Sports Jersey", 60}, {"Box of Chocolates", 20}, {"Designer Handbag", 2500}, {"Flower Bouquet", 30},
            {"Customized Mug", 15}, {"Book", 20}, {"Puzzle Set", 10}, {"Board Game", 40}, {"Sketchbook", 15},
            {"Art Supplies", 50}, {"Pair of Sneakers", 100}, {"Wireless Headphones", 150}, {"Gift Card", 50},
            {"Tablet", 300}, {"Necklace", 80}, {"RC Helicopter", 100}, {"Video Game", 60}, {"Fitness Tracker", 150},
            {"Perfume Bottle", 90}, {"Designer Sunglasses", 200}, {"Set of Candles", 30}, {"Leather Wallet", 75},
            {"Guitar", 400}, {"Premium Coffee Beans", 25}, {"Movie Poster", 10}, {"Fancy Pen Set", 50},
            {"Drone", 800}, {"Smart Speaker", 120}}},
        // A visit is offered as the gym's two sessions at their prices. Its own two rows were named "1" and "2", which
        // the result then printed ("I went to 1."): a slip in shown text, put right by naming the session chosen.
        {NPC_TravelVisit, {{"Local Gym", 25}, {"High End Gym", 125}}},

        // Fame and social media.
        {Fame_WriteBook, {
            {"Autobiography"}, {"Scandal Memoir"}, {"Self-Help Book"}, {"Children's Book"}, {"Fiction Novel"},
            {"Poetry Collection"}, {"Fitness Guide"}, {"Controversial Opinions"}, {"Cookbook"},
            {"Conspiracy Theory Book"}}},
        {Fame_Commercial, {
            {"Hotel"}, {"Alcohol", 0, AdultsOnly}, {"Video Games"}, {"Oil & Gas"}, {"Movie Production"}, {"Luxury Fashion"},
            {"Cosmetics"}, {"Crypto"}, {"Luxury Perfume"}, {"Fast Food"}, {"Energy Drink"},
            {"Dating App", 0, AdultsOnly}, {"Skincare Brand"}, {"Adult Product", 0, AdultsOnly}, {"Charity Campaign"},
            {"Luxury Car"}, {"Social Media Platform"}}},
        {Fame_PhotoShoot, {
            {"High Fashion"}, {"Swimwear", 0, AdultsOnly}, {"Lingerie", 0, AdultsOnly}, {"Nude", 0, AdultsOnly},
            {"Boudoir", 0, AdultsOnly}, {"Fitness"}, {"Cosplay"}, {"Luxury Lifestyle"}, {"Scandalous", 0, AdultsOnly}}},
        {Fame_TalkShow, {
            {"Late Night Talk Show"}, {"Daytime Gossip Show"}, {"Political Commentary Show"},
            {"Emotional Tell-All Interview"}, {"Celebrity Game Show"}, {"Podcast Appearance"}, {"Live Debate Panel"},
            {"Streaming Talk Show"}, {"Fan Q&A Special"}, {"Fashion or Lifestyle Talk Show"}}},
        {Fame_BrandCollab, {
            {"Fashion Line"}, {"Cosmetics Collab"}, {"Fragrance Launch"}, {"Tech Gadget Endorsement"},
            {"Food & Snack Brand"}, {"Luxury Watch Collection"}, {"Fitness Apparel Collab"},
            {"Limited Edition Sneakers"}, {"Eco-Friendly Brand Partner"}, {"Alcohol Brand Collab", 0, AdultsOnly}}},
        {Fame_Merch, {
            {"T-Shirts"}, {"Hoodies"}, {"Phone Cases"}, {"Signed Posters"}, {"Stickers & Pins"},
            {"Limited Edition Drops"}, {"Action Figures"}, {"Makeup Kit"}, {"Mugs & Tumblers"}, {"Perfume/Cologne"}}},
        {Fame_AwardShows, {
            {"Music Awards"}, {"Film Awards"}, {"Fashion Awards"}, {"Influencer Awards"}, {"Humanitarian Awards"},
            {"Controversial Icon Awards"}, {"Rising Star Awards"}, {"Lifetime Achievement"}, {"Fan Choice Awards"},
            {"International Awards"}}},
        {Fame_RedCarpetEvents, {
            {"Movie Premiere"}, {"Award Show Arrival"}, {"Fashion Gala"}, {"Charity Fundraiser Ball"},
            {"Luxury Brand Launch"}, {"Streaming Platform Debut"}, {"Nightclub Grand Opening"},
            {"Paparazzi Trap Event"}, {"Celebrity Wedding"}, {"Metropolitan Art Gala"}}},
        {Fame_GetClout, {
            {"Fake Relationship", 1000, AdultsOnly}, {"Pay for Blog Coverage", 5000},
            {"Stage Paparazzi Photos", 2500}, {"Bribe for Award Nomination", 50000},
            {"Hire Viral Marketing Team", 25000}, {"Buy Trending Hashtags", 1000}, {"Leak Own Nudes", 0, AdultsOnly},
            {"Fake Charity Donation", 10000}}},
        {Fame_FanMeetUps, {
            {"Book Signing", 8000}, {"Merch Pop-Up", 6000}, {"VIP Party Meet & Greet", 15000},
            {"Live Q&A Session", 5000}, {"Fan Convention Panel", 10000}, {"Virtual Fan Chat", 2000},
            {"Charity Fan Event", 7000}, {"Fitness Meetup", 4000}, {"Surprise Pop-Up Appearance", 3000},
            {"Private Fan Dinner", 9000}}},
        {Fame_Celebs, {
            {"Collaborate on a Project"}, {"Start a Public Feud"}, {"Get Photographed Together"},
            {"Flirty Social Media Exchange", 0, AdultsOnly}, {"Attend Event Together"}, {"Expose Their Secret"},
            {"Fake Friendship for PR"}, {"Be Mentored by Them"}, {"Leak Private Conversation"}}},
        {Fame_DramaAndScandals, {
            {"Cheating Rumor", 0, AdultsOnly}, {"Leaked Private Photos", 0, AdultsOnly}, {"Accused of Lying"},
            {"Caught in a Lie on Camera"}, {"Faked a Charity Donation"}, {"Offensive Comment Resurfaces"},
            {"Public Meltdown"}, {"Feud with Another Celebrity"}, {"Arrested for Misconduct"},
            {"Exposé by Former Friend"}, {"Caught Partying Too Hard"}, {"Relationship Hoax Exposed", 0, AdultsOnly},
            {"Insulted a Fan"}, {"Fake Apology Backfires"}, {"Accused of Cultural Appropriation"},
            {"Plagiarism Scandal"}, {"Ghosted a Collaboration"}, {"Exposed by a Paparazzi Video"}}},
        {Fame_RealityShow, {
            {"Dating Reality Show", 0, AdultsOnly}, {"Survival Challenge Show"}, {"Celebrity House Show"},
            {"Makeover Transformation Show"}, {"Dance Competition"}, {"Cooking Battle Show"},
            {"Talk Trash Tournament"}, {"Talent Show Judge"}, {"Docu-Drama Series"},
            {"Celebrity Dating Game", 0, AdultsOnly}}},
        {Fame_CharityEvents, {
            {"Gala Dinner Fundraiser"}, {"Charity Auction"}, {"Volunteer Day at Shelter"}, {"Telethon Appearance"},
            {"Charity Concert"}, {"Social Media Donation Campaign"}, {"Build-a-Home Project"},
            {"Animal Rescue Event"}, {"Environmental Clean-Up"}, {"Run for a Cause"}}},
        {SocialMedia_Famous, {
            {"Callout"}, {"Collab Request"}, {"Comment"}, {"Compliment"}, {"Cringe Quote"}, {"Cringe Reply"},
            {"Defend"}, {"Expose"}, {"Fan Post"}, {"Flirt", 0, AdultsOnly}, {"Like"}, {"Meme Them"}, {"Post"},
            {"Reconcile"}, {"Repost"}, {"Roast"}, {"Shoutout"}, {"Stalk"}, {"Start Beef"}, {"Troll"}}},
        {SocialMedia_InteractWithYouTubers, {
            {"Ask To Play Tovrenna"}, {"Callout"}, {"Collab Request"}, {"Comment"}, {"Compliment"}, {"Cringe Quote"},
            {"Cringe Reply"}, {"Defend"}, {"Expose"}, {"Fan Post"}, {"Flirt", 0, AdultsOnly}, {"Like"}, {"Meme Them"},
            {"Reconcile"}, {"Roast"}, {"Shoutout"}, {"Stalk"}, {"Start Beef"}, {"Troll"}, {"Fan Art"},
            {"Simp", 0, AdultsOnly}, {"Support Statement"}}},
        {SocialMedia_Post, {
            {"Apology Screenshot"}, {"Challenge Video"}, {"Cheat Meal Brag"}, {"Crying Selfie"}, {"Dance Video"},
            {"Fake Candid"}, {"Family Photo"}, {"Food Photo"}, {"Giveaway Announcement"}, {"Glow-Up Comparison"},
            {"Gym Mirror Selfie"}, {"Humblebrag"}, {"Late Night Thoughts"}, {"Meme"}, {"Mirror Pic"},
            {"Motivational Quote"}, {"Notes App Rant"}, {"Outfit of the Day (OOTD)"}, {"Pet Post"},
            {"Political Video"}, {"Poll"}, {"Random Video"}, {"Repost Friend"}, {"Selfie"},
            {"Sexy Pic", 0, AdultsOnly}, {"Shower Thought"}, {"Skit Video"}, {"Social Justice"}, {"Story"},
            {"Thirst Trap", 0, AdultsOnly}, {"Throwback Post"}, {"Travel Photo"}, {"Trend Jump"}, {"Vlog"},
            {"Weird Food Combo"}}},
        {SocialMedia_PostVideoYouTube, {
            {"24-Hour Overnight"}, {"Apology Video"}, {"ASMR"}, {"Beauty Tutorial"}, {"Challenge"}, {"Comedy Skit"},
            {"Conspiracy Theory"}, {"Cooking"}, {"Cursed Content"}, {"Dance"}, {"Debate"}, {"Deep Dive Analysis"},
            {"Documentary"}, {"Educational"}, {"Exposing Secrets"}, {"Extreme Challenge"}, {"Fake Drama"},
            {"Fake Tutorial"}, {"First Reaction"}, {"Fitness"}, {"Gaming"}, {"Haul"}, {"How-To"}, {"Life Hacks"},
            {"Livestream"}, {"Motivational"}, {"Music Video"}, {"Mystery Box Unboxing"}, {"Political"}, {"Prank"},
            {"Product Review"}, {"Reaction"}, {"Speedrun"}, {"Storytime"}, {"Tech Review"}, {"Tiny Mic Interview"},
            {"Transformation"}, {"Unboxing"}, {"Vlog"}}},
        {SocialMedia_PostVideoTikTok, {
            {"ASMR"}, {"Beauty Tutorial"}, {"Challenge"}, {"Comedy Skit"}, {"Conspiracy Theory Mini"},
            {"Daily Routine Parody"}, {"Dance"}, {"Dance Challenge"}, {"Educational"}, {"Fake Life Hack"},
            {"Fitness"}, {"Gaming"}, {"Glitch in the Matrix"}, {"Haul"}, {"How-To"}, {"Life Hacks"}, {"Lip Sync"},
            {"Meme Compilation"}, {"Meme Trend Remix"}, {"Micro Prank"}, {"Mini Vlog"}, {"Motivational"},
            {"Music Video"}, {"NPC Acting"}, {"Outfit of the Day (OOTD)"}, {"Outrage Bait"}, {"Political"}, {"Prank"},
            {"Product Review"}, {"Public Embarrassment"}, {"Quick Cooking"}, {"Reaction"}, {"Storytime"},
            {"Transformation"}, {"Trend Participation"}, {"Unboxing"}, {"Vlog"}}},
        {SocialMedia_Promotion, {
            {"Luxury Product"}, {"Finance Product"}, {"Fitness"}, {"Fashion & Style"}, {"Cosmetics & Beauty"},
            {"Tech Gadgets"}, {"Food & Drinks"}, {"Travel & Hotels"}, {"Streaming & Entertainment"}, {"Music Promo"},
            {"Controversial Product"}, {"Charity Campaign"}, {"Lifestyle & Wellness"}, {"Perfume/Fragrance"},
            {"Luxury Vehicles"}, {"Video Games"}, {"Crypto"}, {"Dating App", 0, AdultsOnly}}},
        {SocialMedia_InteractWithOthers, {
            {"Callout"}, {"Comment"}, {"Compliment"}, {"Cringe Quote"}, {"Cringe Reply"}, {"Defend"}, {"Expose"},
            {"Fan Post"}, {"Flirt", 0, AdultsOnly}, {"Like"}, {"Meme Them"}, {"Post"}, {"Reconcile"}, {"Repost"},
            {"Roast"}, {"Shoutout"}, {"Stalk"}, {"Start Beef"}, {"Troll"}}},
        {SocialMedia_BuyFollowers, {
            {"+500 Followers", 50}, {"+1,000 Followers", 100}, {"+5,000 Followers", 500}, {"+10,000 Followers", 1000}}},
        {SocialMedia_DirectMessage, {
            {"Accidentally Heart Old Post"}, {"Beg for a Shoutout"}, {"Casual Conversation"},
            {"Flirt", 0, AdultsOnly}, {"Praise Their Work"}, {"Say Hi"}, {"Send a Meme"}, {"Send Apology"},
            {"Send Cryptic Message"}, {"Send Fan-Style Message"}, {"Slide Into DMs", 0, AdultsOnly}, {"Start Beef"},
            {"Threaten to Expose Them"}}},

        // Careers. A musician under contract pays for nothing.
        {UniqueProfession_Actor_Extra, {
            {"Casting Agency", 50}, {"Online Casting Platform", 20}, {"Travel to Set", 10}}},
        {UniqueProfession_Musician_MusicBand, {{"Join Band"}, {"Create Band"}}},
        {UniqueProfession_Musician_Collaboration, {{"Music Video"}, {"Single"}}},
        {UniqueProfession_Musician_RenegotiateContract, {{"Royalty"}, {"Music Genre"}}},
        {UniqueProfession_Musician_ConcertsAndFestivals, {{"Concert"}, {"Festival"}}},
        {UniqueProfession_Musician_RecordingStudio, {{"Single"}, {"Studio Album"}}},
        {UniqueProfession_Musician_Tour, {{"Country"}, {"Worldwide"}}},
    };
    // clang-format on
    return tables;
}

// Both ends can be drawn.
struct PriceRange {
    // Points at string literals, which live as long as the program, so copying a range is cheap
    // and the pointer stays good.
    const char* name;
    // Must not be greater than highest, or the range holds no price to draw.
    int lowest;
    // Has to stay below the largest int, because QuotedOptionsOf adds 1 before drawing. The
    // greatest value in use, 10'000'000, is far from that limit.
    int highest;
};

// Gives the limits only; the drawing is done in QuotedOptionsOf. Where a type also has a fixed
// table, names and order match it: Concert is row 0 and Festival row 1 in both. Keep them in step,
// or one position would mean different options in the two tables.
std::vector<PriceRange> PriceRangesOf(InteractionType type)
{
    switch (type) {
    case UniqueProfession_Musician_ConcertsAndFestivals:
        // The ranges meet at 5'000, so a concert can be quoted as much as a festival but not more.
        return {{"Concert", 1'000, 5'000}, {"Festival", 5'000, 10'000}};
    // A gap lies between the ranges: the dearest single is 4'999 and the cheapest album 8'000, so
    // an album always costs more.
    case UniqueProfession_Musician_RecordingStudio: return {{"Single", 1'000, 4'999}, {"Studio Album", 8'000, 19'999}};
    case UniqueProfession_Musician_Tour: return {{"Country", 100'000, 1'000'000}, {"Worldwide", 1'000'000, 10'000'000}};
    case UniqueProfession_Musician_Marketing:
        // Ranges overlap here, so the order of prices changes from run to run: Social Ads may come
        // out at 1'900 and Blog Review at 1'200. This menu has no fixed table, which makes these
        // ten rows its only source.
        return {{"Social Ads", 500, 1'999},      {"Blog Review", 1'000, 3'999},  {"Playlist Pitch", 1'500, 4'999},
                {"Local Posters", 300, 1'499},   {"Radio Plug", 2'000, 5'999},   {"Billboard Ads", 10'000, 49'999},
                {"TV Spots", 20'000, 79'999},    {"Press Tour", 15'000, 59'999}, {"Major Playlist", 8'000, 29'999},
                {"Global Radio", 25'000, 99'999}};
    // An empty list means the type has no drawn prices. It is a normal answer, not an error.
    default: return {};
    }
}

// The music business quotes a menu's prices once in a run, the first time that menu is read.
struct QuotedPrices : Tables {};

// Works as the gate to PriceRangesOf and has to name the same types as its switch. A case missing
// here would never be priced; a type named here without a case would get an empty table, stored
// for the rest of the run.
constexpr std::array QuotedMenus = {UniqueProfession_Musician_ConcertsAndFestivals,
                                    UniqueProfession_Musician_RecordingStudio, UniqueProfession_Musician_Tour,
                                    UniqueProfession_Musician_Marketing};

// Returns the drawn prices of a menu, drawing them if this is the first read. That first read
// therefore uses up numbers from the shared random source, two for a tour and ten for marketing,
// and so affects what later draws give. Later reads draw nothing.
const OptionTable& QuotedOptionsOf(InteractionType type)
{
    // Static because a reference to it is returned; a plain local would be gone by the time the
    // caller used it.
    static const OptionTable unpriced;
    // Leaving before the run-wide map is touched keeps it free of empty entries for the many types
    // that have no drawn prices.
    if (std::ranges::find(QuotedMenus, type) == QuotedMenus.end())
        return unpriced;
    // QuotedPrices is a type of its own so that this state is asked for by a name no other map
    // shares. It derives from Tables, which lets the result bind to a Tables reference.
    Tables& quoted = engine::RunWide<QuotedPrices>();
    // Uses find and not the index operator, since indexing would create an entry and make an
    // unpriced menu look priced.
    if (const auto priced = quoted.find(type); priced != quoted.end())
        return priced->second;
    // Creates the empty entry and fills it in place. References to std::map elements survive later
    // insertions, so a caller holding the concert prices keeps them when the tour menu is priced.
    OptionTable& prices = quoted[type];
    // Adding 1 to highest lets the top price be drawn, as Next leaves out its upper bound. For
    // Concert the call is Next(1000, 5001), which gives 1000 to 5000. Rows are drawn in the order
    // of PriceRangesOf, so reordering them there changes which random number goes to which option.
    for (const PriceRange& range : PriceRangesOf(type))
        prices.push_back({range.name, SharedRandom().Next(range.lowest, range.highest + 1)});
    return prices;
}

// Makes a table from an enum: one row per value, with a name but no price or adults-only mark.
// Adding a skill to the enum adds its drill with no change here. The constraint turns away types
// that don't meet engine::NamedEnum at compile time.
template <engine::NamedEnum Skill>
OptionTable DrillsOf()
{
    OptionTable drills;
    // Row order follows EnumValues, so a change in that order moves the positions of the drills.
    // The text comes from the enumerator's name, so renaming a skill also changes what is shown.
    for (const Skill skill : engine::EnumValues<Skill>())
        drills.push_back({TovrennaUtilities::SplitCamelCase(engine::NameOf(skill))});
    return drills;
}

} // namespace

// For the three musician menus that have both kinds of table, this gives the unpriced fixed one;
// IndependentOptionsOf gives the drawn one. Marketing has no fixed table, so both functions return
// the same drawn prices for it.
const OptionTable& OptionsOf(InteractionType type)
{
    const auto table = FixedTables().find(type);
    // A type found in neither place ends at the empty table in QuotedOptionsOf. Callers get a
    // valid reference in each case and have to check for emptiness, not for null.
    return table != FixedTables().end() ? table->second : QuotedOptionsOf(type);
}

// Turns the order of OptionsOf round. For a recording studio it finds drawn prices, say 3'200 for
// Single, where OptionsOf lists Single without a price. For a coffee shop nothing is drawn, and
// the fixed table comes back with Latte at 5.
const OptionTable& IndependentOptionsOf(InteractionType type)
{
    const OptionTable& quoted = QuotedOptionsOf(type);
    // Emptiness is the sign that the menu has no drawn prices, which is why QuotedOptionsOf
    // returns an empty table for such types.
    return quoted.empty() ? OptionsOf(type) : quoted;
}

// A sport's drills are its skills, one row each, so these tables are made from the skill types rather than written
// out.
const OptionTable& DrillEntry::ContentDicSoccer()
{
    // Built on the first call and then kept, so the names are split once and each later call
    // returns the same object. The four functions below work in the same way, each from its own
    // skill enum.
    static const OptionTable drills = DrillsOf<SportSoccerSkillType>();
    return drills;
}

const OptionTable& DrillEntry::ContentDicFootball()
{
    static const OptionTable drills = DrillsOf<SportFootballSkillType>();
    return drills;
}

const OptionTable& DrillEntry::ContentDicBasketball()
{
    static const OptionTable drills = DrillsOf<SportBasketballSkillType>();
    return drills;
}

const OptionTable& DrillEntry::ContentDicBaseball()
{
    static const OptionTable drills = DrillsOf<SportBaseballSkillType>();
    return drills;
}

const OptionTable& DrillEntry::ContentDicHockey()
{
    static const OptionTable drills = DrillsOf<SportHockeySkillType>();
    return drills;
}

// Chooses among the five drill tables and builds none but the one asked for, since each is made
// inside its own function.
const OptionTable& DrillOptionsOf(SportspersonSportType sport)
{
    switch (sport) {
    case SportspersonSportType::Football: return DrillEntry::ContentDicFootball();
    case SportspersonSportType::Basketball: return DrillEntry::ContentDicBasketball();
    case SportspersonSportType::Baseball: return DrillEntry::ContentDicBaseball();
    case SportspersonSportType::Hockey: return DrillEntry::ContentDicHockey();
    // Soccer has no case of its own and is served here, along with any value not listed above. A
    // sport added to the enum would show soccer drills until it got a case.
    default: return DrillEntry::ContentDicSoccer();
    }
}

// Gives the positions of the options open at an age, counted in the full table and not renumbered.
// For a minor looking at Fame_Commercial, Alcohol at 1 is left out, yet Hotel stays 0 and Video
// Games stays 2. A caller must use each value as an index into the same table, not as a place in
// the shortened list.
std::vector<int> PositionsOpenAt(int age, const OptionTable& options)
{
    std::vector<int> positions;
    // std::ssize gives a signed length, so the comparison with an int doesn't mix signs. The age
    // is tested only for rows marked for adults, and the order of the table is kept. An empty
    // table skips the loop and gives an empty result.
    for (int position = 0; position < std::ssize(options); ++position)
        if (!options[position].adultsOnly || AgeRules::IsAdult(age))
            positions.push_back(position);
    return positions;
}

} // namespace TOVRENNA_FILES::Scripts
