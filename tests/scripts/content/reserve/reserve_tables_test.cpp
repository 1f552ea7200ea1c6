/*
 * Keeps one table of what each reserve list must look like and walks the registry against it.
 * Expectations() builds the table once, on first use; the first tests loop over it, find a list by
 * name with FindReserveList and check order, size, characters, spacing, form, repeats,
 * near-repeats and keys. RowForm points to a small predicate such as Sentence or Label. The later
 * tests fetch single lists through RowsOf and Holds and check what no general rule covers, such as
 * rankings, groups and alphabetical runs.
 */
#include "engine/core/text.h"
#include "scripts/content/reserve/reserve_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

// What a row may be made of.
enum class Characters {
    Letters, // ASCII letters only
    Text,    // printable ASCII, typographic quotes, dashes and ellipses, accented Latin letters
};

// How distinct the rows must be: Distinct counts the texts that differ, exactly or ignoring case.
enum class Sameness { Exact, IgnoringCase };

// An expected text at a zero-based index. It serves for rows in Fixed and for keys in FixedKeys.
struct Row {
    size_t Index;
    std::string_view Text;
};

// How often a text must occur in its list, counted after folding by the list's Compare. A count of
// 1 is useful as well: {"Anchorage", 1} asks that the town is there and stands once.
struct Repeat {
    std::string_view Text;
    size_t Times;
};

// A form every row must have beyond its characters, such as title case; null for none.
using Form = bool (*)(std::string_view);

// One reserve list as it must stand; a new list adds one row to Expectations() in the registry's order. Lengths count
// code points and leave the empty rows aside; Distinct of 0 means every row differs. A row may begin or end with a
// blank only where TrailingBlanks says it ends with one, holds two blanks in a row only with LooseSpacing, and a
// placeholder ("$_") only with Placeholders. A keyed list's key may be empty only where EmptyKeys names it.
struct ListExpectation {
    // The full name in the registry. It is a view, so the characters must outlive the table:
    // either a literal or a string kept in the static deque inside Expectations(). The table uses
    // designated initialisers, which must follow the order of these fields, so moving a field
    // breaks the entries that name it.
    std::string_view Name;
    // Counts the empty rows too, unlike the two lengths below.
    size_t Count;
    // Both bounds are inclusive and apply to each non-empty row of the list.
    size_t MinLength;
    size_t MaxLength;
    Characters Set = Characters::Text;
    // Decides how texts are folded before they are counted, and so affects Distinct and Repeats.
    // Fixed rows are compared exactly whatever stands here.
    Sameness Compare = Sameness::Exact;
    // An empty text counts as one text: a list of nine empty rows has a Distinct of 1.
    size_t Distinct = 0;
    std::vector<Row> Fixed = {};
    std::vector<Repeat> Repeats = {};
    // Works both ways: the rows named here must be empty, and a row not named here must not be.
    std::vector<size_t> EmptyRows = {};
    std::vector<size_t> TrailingBlanks = {};
    // Called after the check that the row is not empty, so a form may read the first character
    // without testing for it.
    Form RowForm = nullptr;
    // Also says whether the list is keyed at all: with no entry here, the list must come without
    // keys.
    std::vector<Row> FixedKeys = {};
    bool LooseSpacing = false;
    bool Placeholders = false;
    // Rows of five words or more that differ from another row of the list by one word, where the text gives them.
    size_t Variants = 0;

    std::vector<size_t> EmptyKeys = {};
};

// Covers ASCII alone and ignores the locale. The bytes of an accented letter in UTF-8 are neither
// upper nor lower case here, so the forms below treat them as other characters.
bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// Starts with a capital, and a full stop or other mark closes it.
bool Sentence(std::string_view text)
{
    // front() needs a non-empty text. The last two endings are the ellipsis character and the
    // closing typographic quote, so a sentence that ends in quoted speech passes.
    return IsUpper(text.front()) && (text.ends_with(".") || text.ends_with("!") || text.ends_with("?") ||
                                     text.ends_with("\u2026") || text.ends_with("\u201D"));
}

// Every word of more than three letters starts with a capital.
bool TitleWords(std::string_view text)
{
    // The size test comes first, so front() is not reached for an empty word. "Kicked Out Due to
    // Lack of Rent" passes, as "to" and "of" are short, while a lower-case "with" would fail. A
    // word that starts with a digit or a quote passes.
    for (const std::string& word : engine::Split(text, " "))
        if (word.size() > 3 && IsLower(word.front()))
            return false;
    // The first character must be a capital however short its word is, which the loop above does
    // not ask.
    return IsUpper(text.front());
}

// A name that starts with a capital and holds no full stop but in an abbreviation such as "St.".
bool PlaceName(std::string_view text)
{
    // Looks at the final character alone, so "St." within a name passes and a name that closes
    // with a full stop fails.
    return IsUpper(text.front()) && !text.ends_with(".");
}

// A label without a final full stop.
bool Label(std::string_view text)
{
    return !text.ends_with(".");
}

// One capital, then lower-case letters.
bool TitleCase(std::string_view text)
{
    // Starts at 1 because the first letter is judged below. A blank, hyphen, apostrophe or second
    // capital fails, so "Liam" passes and "McDonald" does not.
    for (size_t i = 1; i < text.size(); ++i)
        if (!IsLower(text[i]))
            return false;
    return IsUpper(text.front());
}

// Title case, but a Mc or Mac name takes a second capital right after its prefix.
bool BritishSurname(std::string_view text)
{
    // The rest after the prefix must be in title case itself: "McDonald" leaves "Donald" and
    // passes, while "Mckenzie" leaves "kenzie" and fails. Neither prefix begins the other, so
    // their order does not matter. A name that takes this branch is not tried again as a plain
    // name.
    for (const std::string_view prefix : {"Mac", "Mc"})
        if (text.starts_with(prefix))
            return TitleCase(text.substr(prefix.size()));
    return TitleCase(text);
}

// Asks for ASCII capitals throughout, so "OBRIEN" passes without its apostrophe. An empty text
// would pass, but empty rows are turned away before a form is called.
bool Capitals(std::string_view text)
{
    for (const char c : text)
        if (!IsUpper(c))
            return false;
    return true;
}

// Expectations in registry order: the order of the names is the order of the lists, so a keyed table's outer keys
// are checked here and its inner keys by FixedKeys and the key rules below.
const std::vector<ListExpectation>& Expectations()
{
    // The lambda runs once, on the first call, and later calls return the same vector. The tests
    // can therefore call Expectations() in a loop and index it without building it again.
    static const std::vector<ListExpectation> lists = [] {
        // The entries must stay in registry order, because the registry test compares names index
        // by index. In CitiesAmerica, 1961 rows with 1682 distinct names leave 279 rows that
        // repeat an earlier one. ThingsPeopleDo has a single row, which is empty, so its length
        // bounds of 0 are not consulted.
        std::vector<ListExpectation> all = {
            {.Name = "TextsDataFile.Data.ThingsPeopleDo", .Count = 1, .MinLength = 0, .MaxLength = 0, .EmptyRows = {0}},
            {.Name = "TextsDataFile.Data.ThingsToBreak",
             .Count = 21,
             .MinLength = 5,
             .MaxLength = 30,
             .Fixed = {{0, "the TV"}, {1, "someone's trust"}, {2, "ligament"}},
             .RowForm = Label},
            {.Name = "TextsDataFile.Data.CitiesAmerica",
             .Count = 1961,
             .MinLength = 3,
             .MaxLength = 40,
             .Distinct = 1682,
             .Fixed = {{0, "Alexander City"}},
             .Repeats = {{"Salem", 7}, {"Greenville", 6}, {"Columbia", 6}, {"Anchorage", 1}, {"Springfield", 5}},
             .RowForm = PlaceName},
            {.Name = "TextsDataFile.Data.Pets",
             .Count = 83,
             .MinLength = 3,
             .MaxLength = 30,
             .Fixed = {{0, "Dogs"}, {1, "Cats"}},
             .RowForm = Label},
            {.Name = "TextsDataFile.Data.Crimes",
             .Count = 268,
             .MinLength = 4,
             .MaxLength = 107,
             .Fixed = {{7, "Affray"}, {8, "Aggravated Burglary"}, {257, "Violent Disorder"}},
             .RowForm = Label},
            {.Name = "TextsDataFile.Data.DeathReasonsDogs",
             .Count = 8,
             .MinLength = 7,
             .MaxLength = 20,
             .Fixed = {{0, "Food Poisoning"}, {1, "Drowning"}, {2, "Struck by Car"}},
             .RowForm = Label},
            {.Name = "TextsDataFile.Data.Illnesses",
             .Count = 1163,
             .MinLength = 3,
             .MaxLength = 60,
             .Fixed = {{9, "Acid and chemical burns"}, {1161, "Yellow fever"}, {1162, "Zika virus"}},
             .RowForm = Label},
            {.Name = "OccupationInteractionTexts.SkipClassesTitles",
             .Count = 6,
             .MinLength = 10,
             .MaxLength = 20,
             .Fixed = {{0, "Skipping Class"}, {5, "Skipping Class Today"}},
             .RowForm = TitleWords},
            {.Name = "OccupationInteractionTexts.SkipClassesTexts",
             .Count = 10,
             .MinLength = 45,
             .MaxLength = 70,
             .Fixed = {{0, "You have skipped class for the day to get drunk!"},
                       {9, "Thankfully, your teacher doesn\u2019t care about you skipping class."}},
             .RowForm = Sentence},
            {.Name = "OccupationInteractionTexts.NeedBreakTitles",
             .Count = 6,
             .MinLength = 8,
             .MaxLength = 20,
             .Fixed = {{0, "Need a Break"}, {5, "Exhausted Now"}},
             .RowForm = TitleWords},
            {.Name = "OccupationInteractionTexts.NeedBreakTexts",
             .Count = 10,
             .MinLength = 40,
             .MaxLength = 62,
             .Fixed = {{0, "You are exhausted after working so hard."},
                       {9, "With so much work done, you take a well deserved rest."}},
             .RowForm = Sentence},
            {.Name = "BusinessInteractionTexts.CloseBusinessTitles",
             .Count = 7,
             .MinLength = 8,
             .MaxLength = 30,
             .Fixed = {{0, "Closing Business"}, {4, "All That Work Gone\u2026"}, {6, "Brighter Pastures"}},
             .RowForm = TitleWords},
            {.Name = "BusinessInteractionTexts.CloseBusinessTexts",
             .Count = 11,
             .MinLength = 25,
             .MaxLength = 130,
             .Fixed = {{0, "You have closed your business."}},
             .RowForm = Sentence},
            {.Name = "BusinessInteractionTexts.ChangeSalaryEmployeeTitles",
             .Count = 6,
             .MinLength = 8,
             .MaxLength = 30,
             .Fixed = {{0, "Salary Changed"}, {5, "Here Have Some More"}},
             .RowForm = TitleWords},
            {.Name = "BusinessInteractionTexts.ChangeSalaryEmployeeTexts",
             .Count = 10,
             .MinLength = 40,
             .MaxLength = 130,
             .Fixed =
                 {{0,
                   "You have changed the salary of an employee and they don\u2019t know yet. What a surprise that\u2019ll be."}},
             .RowForm = Sentence},
            {.Name = "BusinessInteractionTexts.ResignEmployeeTitles",
             .Count = 6,
             .MinLength = 8,
             .MaxLength = 30,
             .Fixed = {{0, "I'm Done With You"}, {4, "Thank Goodness They\u2019re Gone"}, {5, "Alas Another One Gone"}},
             .RowForm = TitleWords},
            {.Name = "BusinessInteractionTexts.ResignEmployeeTexts",
             .Count = 10,
             .MinLength = 40,
             .MaxLength = 130,
             .Fixed = {{1, "Thankfully, that employee decided to take another job! You couldn\u2019t be happier."}},
             .RowForm = Sentence},
            {.Name = "BusinessInteractionTexts.PromoteProductTitles",
             .Count = 6,
             .MinLength = 8,
             .MaxLength = 30,
             .Fixed = {{0, "Marketing Promotion Success"}, {5, "Promotions For Days"}},
             .RowForm = TitleWords},
            {.Name = "BusinessInteractionTexts.PromoteProductTexts",
             .Count = 10,
             .MinLength = 40,
             .MaxLength = 130,
             .Fixed = {{0, "Your users are extremely happy with your deal. They are buying loads now!"}},
             .RowForm = Sentence},
            {.Name = "BusinessInteractionTexts.EmployeeStartWorkOnFeatureTexts",
             .Count = 15,
             .MinLength = 20,
             .MaxLength = 90,
             .Fixed = {{0, "I\u2019ll get right on it! I\u2019ll make it work."},
                       {2, "Seems easy enough. Give me an hour or two."}},
             .RowForm = Sentence},
            {.Name = "BusinessInteractionTexts.EmployeeDidntFinishWorkOnFeatureTexts",
             .Count = 15,
             .MinLength = 20,
             .MaxLength = 90,
             .Fixed = {{1, "It might have exploded\u2026 please don\u2019t fire me?"}},
             .RowForm = Sentence},
            {.Name = "BusinessInteractionTexts.EmployeeTiredTexts",
             .Count = 15,
             .MinLength = 20,
             .MaxLength = 90,
             .Fixed = {{0, "I\u2019m so freaking exhausted. Can I get a break?"}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.RecieveHouseAsGiftTitles",
             .Count = 5,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "A Roof Over My Head"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.RecieveHouseAsGiftTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "Oh my goodness, a house! Are you crazy?"}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.GiveHouseAsGiftTitles",
             .Count = 5,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "Have A House!"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.GiveHouseAsGiftTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "This was my house, but I am giving it to you."}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.RentOutHouseToOthersTitles",
             .Count = 5,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "Some New Tenants"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.RentOutHouseToOthersTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "I\u2019m trusting you to take care of this place. Its really precious to me."}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.RentingHouseFromOthersTitles",
             .Count = 5,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "Renting Somewhere New"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.RentingHouseFromOthersTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "Renting isn\u2019t my first choice, but here I can save for my own place."}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.GiveCarAsGiftTitles",
             .Count = 5,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "Free Car Day"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.GiveCarAsGiftTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "There\u2019s a bit of mileage, but its served me well. Its all yours!"}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.RecieveCarAsGiftTitles",
             .Count = 5,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "A Car For Me"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.RecieveCarAsGiftTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "This was so thoughtful, now I can visit my parents whenever I want."}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.BankWarningAboutMortgateTitles",
             .Count = 6,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "Bank's Warning About Mortgage"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.BankWarningAboutMortgateTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "I need to find some cash and quickly! I cannot lose my house..."}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.BankKickOutNotPaidMortgateTitles",
             .Count = 6,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "Kicked Out For Not Paying Mortgage"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.BankKickOutNotPaidMortgateTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "Kicked out for not paying the mortgage... not my greatest moment."}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.LandlordWarningForNotPayingRentTitles",
             .Count = 6,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "Landlord Warning For Lacking Rent"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.LandlordWarningForNotPayingRentTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "I need to pay my landlord soon, they are getting angry."}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.LandlordKickOutForNotPayingRentTitles",
             .Count = 6,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "Kicked Out Due to Lack of Rent"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.LandlordKickOutForNotPayingRentTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "Next time, I am definitely paying rent to my landlord."}},
             .RowForm = Sentence},
            {.Name = "AssetInteractionTextsData.CharacterIsHomelessTitles",
             .Count = 7,
             .MinLength = 6,
             .MaxLength = 40,
             .Fixed = {{0, "Homeless and Unhealthy"}},
             .RowForm = TitleWords},
            {.Name = "AssetInteractionTextsData.CharacterIsHomelessTexts",
             .Count = 10,
             .MinLength = 30,
             .MaxLength = 100,
             .Fixed = {{0, "I\u2019d better find somewhere to stay or I\u2019m going to get sick!"}},
             .RowForm = Sentence},
            {.Name = "InteractionDataTexts.CompanyNames",
             .Count = 39,
             .MinLength = 5,
             .MaxLength = 30,
             .RowForm = Label},
            {.Name = "InteractionDataTexts.RegularPeopleMusicians",
             .Count = 50,
             .MinLength = 7,
             .MaxLength = 24,
             .RowForm = TitleWords},
        };

        // The chat texts: ten bands of five topics, each topic a list of lines keyed by subtopic. Their full keys
        // are checked by the chat texts' own test; here each topic's first and last key pin the inner order.
        struct Topic {
            // Four views in a row: the band and the topic's key make up the list's name, and the
            // other two are its first and last subtopic.
            std::string_view Band, Key, FirstKey, LastKey;
        };
        // Ten bands of five topics give fifty lists, in registry order. Keys are compared byte for
        // byte, so spelling, hyphens and exclamation marks here have to match the stored keys
        // exactly.
        const Topic topics[] = {
            {"Age_5_10", "Toys", "Toy Cars", "Toy House"},
            {"Age_5_10", "Homework", "Late Homework", "No Homework for Me!"},
            {"Age_5_10", "Household Chores", "Dinner Table", "No Chores!"},
            {"Age_5_10", "Hygiene", "Brushing Teeth", "Using a Tissue"},
            {"Age_5_10", "Films", "Picking a Film", "Scary Film"},
            {"Age_11_15", "Puberty", "Strange Hairs", "Acne!"},
            {"Age_11_15", "Peer Pressure", "Smoking", "Pulling Pranks"},
            {"Age_11_15", "Parents", "Embarrassing", "Grounded"},
            {"Age_11_15", "Schoolwork", "Maths", "PE"},
            {"Age_11_15", "Schoolyard Chatter", "The New Girl", "Stupid Nerds"},
            {"Age_16_20", "Driving", "Tests", "Designated Driver"},
            {"Age_16_20", "Voting", "Candidates", "Rigged Election"},
            {"Age_16_20", "Drinking", "Getting Drunk", "Hate the Taste"},
            {"Age_16_20", "The Future", "Careers", "Philosophy"},
            {"Age_16_20", "Work", "The New Guy", "Stolen Lunch"},
            {"Age_21_30", "Careers", "Rude Customers", "Busy Times"},
            {"Age_21_30", "College", "Exam Time", "Halls"},
            {"Age_21_30", "Accomplishments", "New Home", "Successful Life"},
            {"Age_21_30", "Relationships", "New Partner", "Dating Close Friends"},
            {"Age_21_30", "Expectations", "Future Life", "Working Hard"},
            {"Age_31_40", "Kids", "New Baby", "Discipline"},
            {"Age_31_40", "Elderly Parents", "Cleaning Them", "Their Birthday"},
            {"Age_31_40", "Business", "Going Abroad", "Competence"},
            {"Age_31_40", "Household", "Housework", "Difficult Winter"},
            {"Age_31_40", "Partners", "Requesting Time Off", "Break Up"},
            {"Age_41_50", "Middle Age", "Back Hurts", "Working Still"},
            {"Age_41_50", "Holiday", "Going Abroad", "Holiday Alone"},
            {"Age_41_50", "Mid-Life Crisis", "Going Mad", "Quit Job"},
            {"Age_41_50", "New Things", "New Job", "Exciting Times"},
            {"Age_41_50", "Fears", "Getting Old", "Other People"},
            {"Age_51_60", "Teenagers", "Teenagers in Gangs", "Terrible Teenagers!"},
            {"Age_51_60", "Big Plans", "Fixing the Shed", "Sorting Out Life"},
            {"Age_51_60", "Complaining", "Manager", "Youth Culture"},
            {"Age_51_60", "Couple Activities", "Book Clubs", "Dancing"},
            {"Age_51_60", "Hobbies", "Astonomy Tower", "Homebrewing"},
            {"Age_61_70", "Retirement", "Retirement Party", "Workaholic"},
            {"Age_61_70", "Hospital", "Doctor Doctor", "Broken Bones"},
            {"Age_61_70", "Grandchildren", "Misbehaving", "Reminds Me of My Youth"},
            {"Age_61_70", "Post Office", "Pensions", "Theft"},
            {"Age_61_70", "Boredom", "Retirement Boredom", "Existentialism"},
            {"Age_71_80", "Painful", "Limbs", "Fingers"},
            {"Age_71_80", "The Good Old Days", "Old Shops", "Driving"},
            {"Age_71_80", "Routine", "Morning Breakfast", "Creature of Habit"},
            {"Age_71_80", "Old Age", "Werthers", "Helpful Kids"},
            {"Age_71_80", "Keeping Busy", "Nordic Walking", "Chess in the Park"},
            {"Age_81_100", "Retirement Home", "Cheeky Diner Lunch", "Old Dog"},
            {"Age_81_100", "Doctors and Nurses", "Cheeky Nurse", "Text Results"},
            {"Age_81_100", "Youth", "Yobos!", "Dance Party!"},
            {"Age_81_100", "Regrets", "Regretting Decisions", "I Regret Nothing!"},
            {"Age_81_100", "Great Grandchildren", "Too Young", "Great--Great-Grandchildren?"},
        };
        // The table keeps views of these names, so the strings must stay where they are. Adding to
        // the end of a deque does not move its elements, whereas a growing vector could move short
        // strings and leave the views dangling. Being static, the deque also outlives the lambda
        // that fills it.
        static std::deque<std::string> names;
        for (const Topic& topic : topics) {
            // The first topic gives "ChatInteractionTexts.Age_5_10.ChatTexts.Toys".
            const std::string& name = names.emplace_back("ChatInteractionTexts." + std::string(topic.Band) +
                                                         ".ChatTexts." + std::string(topic.Key));
            // One topic has nine lines instead of ten. The last key's index is count - 1, so it
            // moves along: 8 for this topic and 9 for the others.
            const size_t count = topic.Band == "Age_61_70" && topic.Key == "Grandchildren" ? 9 : 10;
            // The length bounds are shared by all fifty topics, so they bracket the shortest and
            // longest line of the whole group and say little about a single topic.
            all.push_back({.Name = name,
                           .Count = count,
                           .MinLength = 47,
                           .MaxLength = 204,
                           .RowForm = Sentence,
                           .FixedKeys = {{0, topic.FirstKey}, {count - 1, topic.LastKey}}});
        }

        // The name lists: ASCII letters, no name twice even ignoring case.
        const auto addNames = [&](std::string_view name, size_t count, Form form, std::vector<Row> fixed) {
            // Sets what the four name lists share: two to eleven ASCII letters, compared without
            // case. Distinct stays 0, so each name must be unique within its list. Letter case
            // differs between the lists, so the form is passed in.
            all.push_back({.Name = name,
                           .Count = count,
                           .MinLength = 2,
                           .MaxLength = 11,
                           .Set = Characters::Letters,
                           .Compare = Sameness::IgnoringCase,
                           .Fixed = std::move(fixed),
                           .RowForm = form});
        };
        // Rows 15 and 550 pin two spellings of one name far apart, which would not happen in an
        // alphabetical list.
        addNames("FirstNamesUKUSAData.Male.FirstNamesArray", 1000, TitleCase,
                 {{0, "Liam"},
                  {1, "Noah"},
                  {2, "William"},
                  {3, "James"},
                  {4, "Logan"},
                  {15, "Matthew"},
                  {550, "Mathew"},
                  {999, "Jaxx"}});
        addNames("FirstNamesUKUSAData.Female.FirstNamesArray", 1000, TitleCase,
                 {{0, "Emma"}, {1, "Olivia"}, {2, "Ava"}, {3, "Isabella"}, {4, "Sophia"}, {999, "Alora"}});
        // The fixed rows begin at 1. Row 0 stands ahead of the ranking and is checked by the test
        // on shared names instead.
        addNames("LastNamesUKData.LastNamesArray", 1000, BritishSurname,
                 {{1, "Smith"}, {2, "Jones"}, {3, "Williams"}, {4, "Brown"}, {999, "Simms"}});
        // This list has 999 names, one fewer than the others, so its last index is 998.
        addNames("LastNamesUSAData.LastNamesArray", 999, Capitals,
                 {{0, "SMITH"}, {1, "JOHNSON"}, {2, "WILLIAMS"}, {3, "BROWN"}, {4, "JONES"}, {998, "TANG"}});

        // The extended text tables: names and kinds, stored exactly as written.
        std::vector<ListExpectation> extended = {
            {.Name = "TextsDataFileExtended.CollegeUK",
             .Count = 276,
             .MinLength = 6,
             .MaxLength = 80,
             .Distinct = 274,
             .Fixed = {{0, "Abingdon and Witney College"},
                       {113, "Hull College (Hull, Goole,"},
                       {114, "Harrogate)"},
                       {134, "London Electronics College"},
                       {138, "London Electronics College"},
                       {241, "Stockport College"},
                       {244, "Stockport College"}},
             .Repeats = {{"London Electronics College", 2},
                         {"Stockport College", 2},
                         {"Barony College", 1},
                         {"Cornwall College", 1},
                         {"Albion College \u2013 London", 1}}},
            {.Name = "TextsDataFileExtended.UniversityUK",
             .Count = 166,
             .MinLength = 14,
             .MaxLength = 80,
             .Fixed = {{0, "University of Aberdeen"},
                       {5, "Aston University"},
                       {6, "Bangor University (Prifysgol Bangor)"}},
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.UniversityUSA",
             .Count = 1088,
             .MinLength = 11,
             .MaxLength = 70,
             .Distinct = 1087,
             .Fixed = {{0, "Abilene Christian University"}, {6, "Alabama State University"}},
             .Repeats = {{"California State University, Los Angeles (calstatela.example)", 2}},
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.Jobs",
             .Count = 130,
             .MinLength = 9,
             .MaxLength = 44,
             .Distinct = 129,
             .Fixed = {{0, "Duck master \u2013 quack up"},
                       {1, "Bike courier \u2013 cycologist"},
                       {24, "Lifeguard"},
                       {72, "Sushi chef \u2013 roll model"},
                       {99, "Sushi chef \u2013 roll model"},
                       {107, "Economist"}},
             .Repeats = {{"Sushi chef \u2013 roll model", 2}},
             .EmptyRows = {120}},
            {.Name = "TextsDataFileExtended.CoffeShopNames",
             .Count = 99,
             .MinLength = 5,
             .MaxLength = 30,
             .Compare = Sameness::IgnoringCase,
             .Fixed = {{0, "The Village Cafe"}, {1, "Sweetbrew"}, {2, "The Daily Grind"}},
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.CinemasNames",
             .Count = 155,
             .MinLength = 5,
             .MaxLength = 30,
             .Compare = Sameness::IgnoringCase,
             .Distinct = 154,
             .Fixed = {{0, "Big Screen Theatres"}, {1, "Popcorn Cinemas"}, {8, "Film Fans"}, {45, "Film Fans"}},
             .Repeats = {{"Film Fans", 2}},
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.NightClubNames",
             .Count = 70,
             .MinLength = 5,
             .MaxLength = 20,
             .Compare = Sameness::IgnoringCase,
             .Fixed = {{0, "Night club names"}, {1, "Clubable"}, {2, "Cyber Night"}},
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.RestaurantNames",
             .Count = 70,
             .MinLength = 12,
             .MaxLength = 30,
             .Compare = Sameness::IgnoringCase,
             .Fixed = {{0, "Sumo Restaurant"}, {1, "Restaurantomatic"}},
             .TrailingBlanks = {69},
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.FrenchSurnames",
             .Count = 100,
             .MinLength = 3,
             .MaxLength = 12,
             .Set = Characters::Letters,
             .Compare = Sameness::IgnoringCase,
             .Fixed = {{0, "Martin"}, {1, "Bernard"}, {2, "Dubois"}}},
            {.Name = "TextsDataFileExtended.PubNames",
             .Count = 97,
             .MinLength = 3,
             .MaxLength = 25,
             .Compare = Sameness::IgnoringCase,
             .Fixed = {{0, "Red lion"}, {1, "Royal oak"}, {2, "Rose and crown"}, {96, "Holly bush "}},
             .TrailingBlanks = {96},
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.Concerts",
             .Count = 50,
             .MinLength = 5,
             .MaxLength = 30,
             .Compare = Sameness::IgnoringCase,
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.Theatre",
             .Count = 15,
             .MinLength = 5,
             .MaxLength = 40,
             .Distinct = 14,
             .Fixed = {{0, "Les Miserables"}, {2, "Waitress"}, {9, "Waitress"}},
             .Repeats = {{"Waitress", 2}}},
            {.Name = "TextsDataFileExtended.Movies",
             .Count = 22,
             .MinLength = 4,
             .MaxLength = 40,
             .Fixed = {{2, "1917"}},
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.PrisonerName",
             .Count = 47,
             .MinLength = 4,
             .MaxLength = 20,
             .Compare = Sameness::IgnoringCase,
             .Fixed = {{0, "Chatty clown"}, {1, "Fierce blast"}, {2, "Thrifty icebox"}},
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.Cars",
             .Count = 187,
             .MinLength = 5,
             .MaxLength = 60,
             .Fixed = {{0, "Arden"}}},
            {.Name = "TextsDataFileExtended.PlacesToLive",
             .Count = 54,
             .MinLength = 3,
             .MaxLength = 20,
             .Distinct = 52,
             .Fixed = {{0, "Condo"},
                       {1, "Bungalow"},
                       {2, "Yurt"},
                       {22, "Palace"},
                       {25, "Manor"},
                       {42, "Manor"},
                       {44, "Palace"}},
             .Repeats = {{"Palace", 2}, {"Manor", 2}},
             .RowForm = Label},
            {.Name = "TextsDataFileExtended.Education",
             .Count = 11,
             .MinLength = 6,
             .MaxLength = 17,
             .Fixed = {{0, "School"},
                       {1, "College"},
                       {2, "University"},
                       {3, "Graduate school"},
                       {4, "Business school"},
                       {5, "Dental school"},
                       {6, "Law school"},
                       {7, "Medical school"},
                       {8, "Nursing school"},
                       {9, "Drama school"},
                       {10, "Vetinatian school"}}},
            {.Name = "TextsDataFileExtended.Freelance_Work",
             .Count = 10,
             .MinLength = 8,
             .MaxLength = 18,
             .Fixed = {{0, "Dog walking"},
                       {1, "Tutoring"},
                       {2, "Writing letters"},
                       {3, "Comic book drawing"},
                       {4, "Cat sitting"},
                       {5, "News paper round"},
                       {6, "Lemonade stand"},
                       {7, "Baby sitter"},
                       {8, "Clipcaster"},
                       {9, "FLIKFLAKer"}}},
            {.Name = "TextsDataFileExtended.CitiesUK",
             .Count = 1718,
             .MinLength = 3,
             .MaxLength = 30,
             .Distinct = 1674,
             .Fixed = {{0, "Ampthill"}, {1717, "Wrexham"}},
             .Repeats = {{"Newport", 4},   {"Blackburn", 3},  {"Hatfield", 3},   {"Acton", 2},     {"Alford", 2},
                         {"Ashford", 2},   {"Bangor", 2},     {"Beeston", 2},    {"Bradwell", 2},  {"Bramley", 2},
                         {"Brampton", 2},  {"Brandon", 2},    {"Broughton", 2},  {"Castleton", 2}, {"Coleford", 2},
                         {"Cranbrook", 2}, {"Gillingham", 2}, {"Hadleigh", 2},   {"Holt", 2},      {"Hythe", 2},
                         {"Marden", 2},    {"Milton", 2},     {"Moreton", 2},    {"Rainham", 2},   {"Ramsey", 2},
                         {"Richmond", 2},  {"Ripley", 2},     {"Rothwell", 2},   {"Royston", 2},   {"Sherborne", 2},
                         {"Shirley", 2},   {"St Ives", 2},    {"Stanley", 2},    {"Stone", 2},     {"Sutton", 2},
                         {"Tarbert", 2},   {"Washington", 2}, {"Wellington", 2}, {"Whitburn", 2},  {"Whitchurch", 2}},
             .RowForm = Label},
        };
        // Appends the extended tables after the name lists, as the registry has them. In CitiesUK
        // the repeats account for the whole gap between rows and distinct names: Newport adds 3,
        // Blackburn and Hatfield 2 each and the 37 pairs 1 each, together 44, and 1718 - 44 =
        // 1674. In Jobs, the 129 distinct texts include the empty row.
        all.insert(all.end(), extended.begin(), extended.end());

        // The yearly story lines: short sentences, none of them twice in a list.
        struct StoryList {
            // The last part of the list's name; the loop below puts the common prefix in front of
            // it.
            std::string_view Field;
            size_t Count;
        };
        // Fields are spelled as the registry spells them: the Brother lists have an underscore
        // after Age that the other relatives' lists lack. A mismatch fails the name check and
        // leaves the later tests without a list to look up.
        const StoryList story[] = {
            {"MainStoryEveryYearMyHappenings", 86},
            {"MainStoryEveryYearThoughts", 65},
            {"MainStoryEveryYearHappeningsFriends_Age0_3", 31},
            {"MainStoryEveryYearHappeningsFriends_Age4_15", 30},
            {"MainStoryEveryYearHappeningsFriends_Age16_30", 30},
            {"MainStoryEveryYearHappeningsFriends_Age31_60", 61},
            {"MainStoryEveryYearHappeningsFriends_Age61_100", 33},
            {"MainStoryEveryYearHappeningsFather_Age0_3", 36},
            {"MainStoryEveryYearHappeningsFather_Age4_15", 42},
            {"MainStoryEveryYearHappeningsFather_Age16_30", 38},
            {"MainStoryEveryYearHappeningsFather_Age31_60", 53},
            {"MainStoryEveryYearHappeningsFather_Age61_100", 44},
            {"MainStoryEveryYearHappeningsMother_Age0_3", 28},
            {"MainStoryEveryYearHappeningsMother_Age4_15", 29},
            {"MainStoryEveryYearHappeningsMother_Age16_30", 31},
            {"MainStoryEveryYearHappeningsMother_Age31_60", 51},
            {"MainStoryEveryYearHappeningsMother_Age61_100", 52},
            {"MainStoryEveryYearHappeningsSister_Age0_3", 37},
            {"MainStoryEveryYearHappeningsSister_Age4_15", 39},
            {"MainStoryEveryYearHappeningsSister_Age16_30", 40},
            {"MainStoryEveryYearHappeningsSister_Age31_60", 38},
            {"MainStoryEveryYearHappeningsSister_Age61_100", 44},
            {"MainStoryEveryYearHappeningsBrother_Age_0_3", 46},
            {"MainStoryEveryYearHappeningsBrother_Age_4_15", 44},
            {"MainStoryEveryYearHappeningsBrother_Age_16_30", 45},
            {"MainStoryEveryYearHappeningsBrother_Age_31_60", 45},
            {"MainStoryEveryYearHappeningsBrother_Age_61_100", 46},
        };
        for (const StoryList& list : story) {
            const std::string& name = names.emplace_back("StoryYearlyHappenings." + std::string(list.Field));
            // One pair of bounds serves the whole group, so a line of 9 to 116 code points passes
            // in each of these lists. Distinct stays 0, which rules out a repeated line.
            all.push_back({.Name = name, .Count = list.Count, .MinLength = 9, .MaxLength = 116, .RowForm = Sentence});
        }

        // The character model's general lists, in their holder's order. Lengths in code points, as their texts read.
        const auto add = [&](ListExpectation list) {
            // Completes an entry given with its short name. The order matters: the short name is
            // appended to the stored prefix first, and Name is pointed at the stored string after
            // that. A view taken before the append could dangle, because append may move the
            // characters.
            std::string& name = names.emplace_back("GeneralModelData.Data.");
            name.append(list.Name);
            list.Name = name;
            // The entry was taken by value, so its vectors can be moved into the table instead of
            // copied.
            all.push_back(std::move(list));
        };
        // All three rows are fixed, so the list is pinned completely and a new topic has to be
        // added here as well.
        add({.Name = "Chat_topics",
             .Count = 3,
             .MinLength = 4,
             .MaxLength = 8,
             .Fixed = {{0, "Cars"}, {1, "Personal"}, {2, "Toys"}}});
        // Both rows have exactly 16 characters, hence the equal bounds.
        add({.Name = "BusinessEmployee",
             .Count = 2,
             .MinLength = 16,
             .MaxLength = 16,
             .Fixed = {{0, "Yeah It was good"}, {1, "UI looks perfect"}}});
        // Count, lengths and three rows are checked here; the general model data test matches the
        // addresses against a pattern.
        add({.Name = "BusinessPlaces",
             .Count = 22,
             .MinLength = 12,
             .MaxLength = 24,
             .Fixed = {{0, "501 Pennyhill Park"}, {1, "19 Sparrow Row"}, {2, "14 Bladon Way"}}});
        // The lead title plus seventeen shared ones. "Principal" gives the lower bound of 9, and
        // "Elementary School Teacher" the upper bound of 25.
        add({.Name = "ElementarySchoolTeachersTypes",
             .Count = 18,
             .MinLength = 9,
             .MaxLength = 25,
             .Fixed = {{0, "Elementary School Teacher"}, {17, "Principal"}}});
        // The lead title plus all twenty shared ones, which puts "Principal" at index 20, three
        // places later than in the elementary list. The high school list below has the same shape.
        add({.Name = "MiddleSchoolTeachersTypes",
             .Count = 21,
             .MinLength = 9,
             .MaxLength = 25,
             .Fixed = {{0, "Middle School Teacher"}, {20, "Principal"}}});
        add({.Name = "HighSchoolTeachersTypes",
             .Count = 21,
             .MinLength = 9,
             .MaxLength = 25,
             .Fixed = {{0, "High School Teacher"}, {20, "Principal"}}});
        add({.Name = "JobsName",
             .Count = 122,
             .MinLength = 2,
             .MaxLength = 23,
             .Compare = Sameness::IgnoringCase,
             .Fixed = {{0, "Gum Chewer"}, {1, "Professional Sleeper"}},
             .RowForm = TitleWords});
        // No form is set, because capital and lower-case rows stand side by side: "Careless" at 0
        // and "fruitful" at 12.
        add({.Name = "Ribbons",
             .Count = 31,
             .MinLength = 3,
             .MaxLength = 11,
             .Compare = Sameness::IgnoringCase,
             .Fixed = {{0, "Careless"}, {12, "fruitful"}, {13, "scholarly"}, {30, "Womaniser"}}});
        // Fixed refers to the explanations and FixedKeys to the titles at the same indexes, so row
        // 0 pairs "Retiree" with "you reached retirement age". The entries of FixedKeys need not
        // be in index order; each is looked up by its own index. A Distinct equal to Count asks
        // the same as 0.
        add({.Name = "Achievements",
             .Count = 43,
             .MinLength = 13,
             .MaxLength = 56,
             .Distinct = 43,
             .Fixed = {{0, "you reached retirement age"},
                       {42, "you said no to doing exciting things more than 20 times"}},
             .FixedKeys = {{0, "Retiree"}, {13, "Impish."}, {19, "Hero"}, {18, "Heroic"}, {42, "Coward"}}});
        // One word stands twice, so 595 rows give 594 distinct texts. Comparing without case means
        // that a second copy in other letter case would lower the count too.
        add({.Name = "Insults",
             .Count = 595,
             .MinLength = 2,
             .MaxLength = 26,
             .Compare = Sameness::IgnoringCase,
             .Distinct = 594,
             .Repeats = {{"Plonker", 2}},
             .RowForm = Label});
        // The length bounds describe the value, "Gum And Chew" with 12 characters, and not the
        // longer-lived key beside it.
        add({.Name = "JobsPromotion",
             .Count = 1,
             .MinLength = 12,
             .MaxLength = 12,
             .Fixed = {{0, "Gum And Chew"}},
             .FixedKeys = {{0, "Gum buster"}}});
        // The values are all empty, so the nine rows fold to a single text that occurs nine times.
        // EmptyRows has to name each of them, or the row would fail as unexpectedly empty. The
        // keys carry the content here, and the last of them, at index 8, is itself empty.
        add({.Name = "FreelanceGigs",
             .Count = 9,
             .MinLength = 0,
             .MaxLength = 0,
             .Distinct = 1,
             .Repeats = {{"", 9}},
             .EmptyRows = {0, 1, 2, 3, 4, 5, 6, 7, 8},
             .FixedKeys = {{0, "Handyman"}, {1, "Tutor"}, {7, "Dog Walker"}, {8, ""}},
             .EmptyKeys = {8}});

        // Situation sayings: count and the shortest and longest row.
        struct Sayings {
            // Count, MinLength and MaxLength are of one type and are given by position below, so
            // two swapped numbers still compile and show up only when the test runs.
            std::string_view Name;
            size_t Count, MinLength, MaxLength;
        };
        // Each list gets its count, its bounds and, by default, the rule that no row repeats
        // exactly. No form is set, because the sayings may be closed by a mark or not. In
        // {"General", 184, 2, 32} there are 184 rows of 2 to 32 code points.
        for (const Sayings& list : std::initializer_list<Sayings>{{"At_the_Bar", 52, 6, 26},
                                                                  {"Work", 48, 3, 25},
                                                                  {"Movies_Sayings", 34, 6, 48},
                                                                  {"General", 184, 2, 32},
                                                                  {"Gym", 66, 9, 31},
                                                                  {"Prison", 83, 8, 45},
                                                                  {"Sex", 45, 7, 50},
                                                                  {"Food", 37, 11, 54},
                                                                  {"Fight", 41, 11, 46},
                                                                  {"Murder_Victim", 21, 10, 52},
                                                                  {"Hitman_Victim", 16, 15, 42},
                                                                  {"Hitman_if_shot_missed", 17, 20, 43},
                                                                  {"Drag_Race", 28, 17, 54},
                                                                  {"First_Kiss", 27, 15, 42},
                                                                  {"Youtube", 25, 7, 56},
                                                                  {"Social_media", 30, 22, 75},
                                                                  {"Dog_walking", 19, 3, 17},
                                                                  {"Person_walking", 27, 4, 42},
                                                                  {"Robbing_bank", 21, 4, 67},
                                                                  {"Book_Sayings", 25, 11, 40},
                                                                  {"Fast_food", 28, 9, 75},
                                                                  {"Night_club", 30, 15, 76},
                                                                  {"Hacking", 22, 18, 66},
                                                                  {"Coffee_shop", 29, 11, 94},
                                                                  {"Restaurant", 31, 14, 78},
                                                                  {"Meditation", 19, 6, 43},
                                                                  {"Toilet_thoughts", 30, 35, 80},
                                                                  {"Pickpocket", 17, 15, 60},
                                                                  {"Home", 37, 13, 54},
                                                                  {"Court", 23, 11, 60},
                                                                  {"Lock_picking", 16, 7, 46},
                                                                  {"Digital_lock", 19, 13, 65},
                                                                  {"Politics", 30, 23, 77},
                                                                  {"Excuses_for_speeding", 36, 8, 73},
                                                                  {"Police", 28, 19, 76},
                                                                  {"School_sayings", 69, 6, 50}})
            add({.Name = list.Name, .Count = list.Count, .MinLength = list.MinLength, .MaxLength = list.MaxLength});
        // Row 9 divides the list into acceptances before it and reasons for refusal after it, so
        // it is pinned along with the first row.
        add({.Name = "Job_Acceptance",
             .Count = 31,
             .MinLength = 18,
             .MaxLength = 76,
             .Fixed = {{0, "Congratulations on your new role"}, {9, "sorry you have not been offered the job,"}}});
        add({.Name = "College_school_university_acceptance",
             .Count = 9,
             .MinLength = 27,
             .MaxLength = 96,
             .Fixed = {{0, "Congratulations you have been accepted into"}}});
        add({.Name = "Adoption",
             .Count = 11,
             .MinLength = 3,
             .MaxLength = 67,
             .Fixed = {{0, "You have successfully adopted a child"}}});
        // Compared without case, so the same pet name in other letter case counts as a repeat. The
        // alphabetical order is tested with the general model data.
        add({.Name = "PetName",
             .Count = 245,
             .MinLength = 2,
             .MaxLength = 11,
             .Compare = Sameness::IgnoringCase,
             .Fixed = {{0, "Acorn"}}});

        // What a character says by age.
        add({.Name = "MainStoryCharacterTalks_Age03",
             .Count = 24,
             .MinLength = 3,
             .MaxLength = 28,
             .Fixed = {{0, "gaga gugu"}, {10, "*asking for milk*"}, {20, "Bring me milk, mother!"}}});
        // 595 rows with 579 distinct texts leave 16 surplus rows. The three lines named here
        // explain 1 + 2 + 2 = 5 of them; the others are not listed one by one but are held by the
        // total.
        add({.Name = "MainStoryCharacterTalks_Age414",
             .Count = 595,
             .MinLength = 2,
             .MaxLength = 80,
             .Distinct = 579,
             .Repeats = {{"Can I go to the bathroom?", 2}, {"He started it", 3}, {"I finished first", 3}}});
        // The one named line explains the whole gap between 213 rows and 212 distinct texts, so a
        // further repeat fails.
        add({.Name = "MainStoryCharacterTalks_Age1530",
             .Count = 213,
             .MinLength = 7,
             .MaxLength = 92,
             .Distinct = 212,
             .Repeats = {{"Hey look a squirrel!", 2}}});
        // No Distinct is given here or for the oldest age, so no line may occur twice in these two
        // lists.
        add({.Name = "MainStoryCharacterTalks_Age3150", .Count = 185, .MinLength = 6, .MaxLength = 74});
        add({.Name = "MainStoryCharacterTalks_Age51plus", .Count = 157, .MinLength = 12, .MaxLength = 94});
        return all;
    }();
    return lists;
}

// Tells whether one code point may stand in a row. Letters takes A to Z in both cases and nothing
// else, so a blank, hyphen or apostrophe in a name fails.
bool Allowed(char32_t point, Characters set)
{
    const bool letter = (point >= U'A' && point <= U'Z') || (point >= U'a' && point <= U'z');
    if (set == Characters::Letters)
        return letter;
    // From the blank up to the tilde. Tabs, line breaks and the delete character lie outside, so a
    // stray control character in a row is caught.
    if (point >= 0x20 && point < 0x7F)
        return true;
    // The accented Latin letters. The two code points left out lie inside the range but are the
    // multiplication and division signs. The no-break space, at 0xA0, lies below the range and is
    // refused.
    if ((point >= 0xC0 && point <= 0x17F && point != 0xD7 && point != 0xF7))
        return true;
    // The typographic marks a text may hold: single and double quotes, en and em dash, and the
    // ellipsis.
    return point == U'\u2019' || point == U'\u2018' || point == U'\u201C' || point == U'\u201D' || point == U'\u2013' ||
           point == U'\u2014' || point == U'\u2026';
}

// Gives the key under which a text is counted. Counting and looking up must both go through it, or
// a list compared without case would miss its own repeats.
std::string Folded(std::string_view text, Sameness compare)
{
    return compare == Sameness::IgnoringCase ? engine::ToLower(text) : std::string(text);
}

TEST(ReserveTables, TheRegistryHoldsEveryListOnceInOrder)
{
    const auto lists = AllReserveLists();
    // Has to stop the test when the sizes differ, because the loop uses the same index for both
    // sequences.
    ASSERT_EQ(lists.size(), Expectations().size());
    std::set<std::string_view> names;
    for (size_t i = 0; i < lists.size(); ++i) {
        // Comparing index by index checks the order as well as the names. One list inserted in the
        // wrong place shows up as a run of mismatches from that index on.
        EXPECT_EQ(lists[i].Name, Expectations()[i].Name) << "list " << i;
        EXPECT_TRUE(names.insert(lists[i].Name).second) << lists[i].Name;
        // Compares addresses, so the lookup must return the registry's own entry and not a copy or
        // a second list of the same name.
        EXPECT_EQ(FindReserveList(lists[i].Name), &lists[i]);
    }
    // A second call must give the same storage, which lets a pointer to a list be kept between
    // calls.
    EXPECT_EQ(AllReserveLists().data(), lists.data());
    // A name that is not registered gives null instead of failing, and RowsOf below relies on
    // that.
    EXPECT_EQ(FindReserveList("TextsDataFile.Data.Nothing"), nullptr);
}

TEST(ReserveTables, EveryListHasItsCountFixedRowsAndForm)
{
    for (const ListExpectation& expected : Expectations()) {
        // Adds the list's name to each failure in this pass. The messages below give just a row or
        // a text, which would not tell the lists apart.
        SCOPED_TRACE(std::string(expected.Name));
        const ReserveList* list = FindReserveList(expected.Name);
        // ASSERT leaves the whole test, not just this pass, so the lists after a missing one are
        // not checked until it is found.
        ASSERT_NE(list, nullptr);
        const auto rows = list->Rows;
        ASSERT_EQ(rows.size(), expected.Count);
        for (const Row& row : expected.Fixed) {
            // Keeps a wrong index in the table from reading past the list, and reports it as a
            // failure instead.
            ASSERT_LT(row.Index, rows.size());
            EXPECT_EQ(rows[row.Index], row.Text) << "row " << row.Index;
        }

        // Indexes are looked up once per row, so they are put into sets first. An index beyond the
        // list would go unnoticed in either set, as the loop stops at the last row.
        const std::set<size_t> empty(expected.EmptyRows.begin(), expected.EmptyRows.end());
        const std::set<size_t> trailing(expected.TrailingBlanks.begin(), expected.TrailingBlanks.end());
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string_view text = rows[i];
            if (empty.contains(i)) {
                EXPECT_TRUE(text.empty()) << "row " << i;
                // The checks below read the first and last character and measure the length, none
                // of which suits an empty row.
                continue;
            }
            ASSERT_FALSE(text.empty()) << "row " << i;
            const std::u32string points = engine::DecodeUtf8(text);
            EXPECT_GE(points.size(), expected.MinLength) << text;
            EXPECT_LE(points.size(), expected.MaxLength) << text;
            // Tests each code point by itself, so a row with several foreign characters reports
            // each of them with its hexadecimal number.
            for (const char32_t point : points)
                EXPECT_TRUE(Allowed(point, expected.Set)) << text << " holds U+" << std::hex << uint32_t(point);
            // There is no exception for a blank at the start, unlike one at the end.
            EXPECT_NE(text.front(), ' ') << text;
            // An equality, so it works both ways: an unlisted row must not end with a blank, and a
            // listed one must. In PubNames row 96 is "Holly bush " with its blank, and trimming
            // the data would fail here.
            EXPECT_EQ(text.back() == ' ', trailing.contains(i)) << '"' << text << '"';
            if (!expected.LooseSpacing) {
                EXPECT_EQ(text.find("  "), std::string_view::npos) << text;
            }
            if (!expected.Placeholders) {
                EXPECT_EQ(text.find("$_"), std::string_view::npos) << text;
            }
            // A null form means that the list asks nothing beyond characters, lengths and spacing.
            if (expected.RowForm) {
                EXPECT_TRUE(expected.RowForm(text)) << text;
            }
        }
    }
}

TEST(ReserveTables, RowsRepeatOnlyWhereAllowed)
{
    for (const ListExpectation& expected : Expectations()) {
        SCOPED_TRACE(std::string(expected.Name));
        const ReserveList* list = FindReserveList(expected.Name);
        ASSERT_NE(list, nullptr);
        std::map<std::string, size_t> times;
        // Empty rows are counted too, under the empty text.
        for (const std::string_view text : list->Rows)
            ++times[Folded(text, expected.Compare)];
        // With Distinct at 0 there must be as many texts as rows. CinemasNames has 155 rows and
        // one name twice, so it expects 154.
        EXPECT_EQ(times.size(), expected.Distinct ? expected.Distinct : expected.Count);
        // Must come after the size check: operator[] adds an entry with a count of 0 for a text
        // that is missing, which would make the map larger than the number of texts in the list.
        for (const Repeat& repeat : expected.Repeats)
            EXPECT_EQ(times[Folded(repeat.Text, expected.Compare)], repeat.Times) << repeat.Text;
    }
}

// The lower-case words of a row, its punctuation dropped.
std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : engine::ToLower(text)) {
        // Letters, digits and the ASCII apostrophe make up a word; other bytes end one. "don't"
        // stays whole, while the same word with a typographic apostrophe splits into "don" and
        // "t".
        if (IsLower(c) || c == '\'' || (c >= '0' && c <= '9')) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string is valid but its content is unspecified, so it is cleared before
            // the next word is gathered.
            word.clear();
        }
    }
    // A text that ends in a letter or digit has no closing mark to push its last word, so that is
    // done here.
    if (!word.empty())
        words.push_back(word);
    return words;
}

TEST(ReserveTables, NoSentenceIsAnotherWithOneWordChanged)
{
    for (const ListExpectation& expected : Expectations()) {
        SCOPED_TRACE(std::string(expected.Name));
        const ReserveList* list = FindReserveList(expected.Name);
        ASSERT_NE(list, nullptr);
        // Each sentence under every pattern it makes with one word blanked out; two sentences on one pattern are
        // variants. Names, such as those of colleges, may differ by a word as real ones do; a repeat is no variant.
        std::map<std::string, std::set<std::string_view>> patterns;
        for (const std::string_view row : list->Rows) {
            const std::vector<std::string> words = Words(row);
            // Only the closing mark is asked for here. Sentence() also wants a capital, which
            // would leave out lines that start in lower case.
            const bool sentence = row.ends_with(".") || row.ends_with("!") || row.ends_with("?") ||
                                  row.ends_with("\u2026") || row.ends_with("\u201D");
            // In a very short line one changed word is a large part of it, and many unrelated
            // lines would match. Rows without a closing mark, such as names and labels, are
            // skipped as well.
            if (words.size() < 5 || !sentence)
                continue;
            // A row of n words is filed n times, once for each word blanked, so five words give
            // five patterns.
            for (size_t blank = 0; blank < words.size(); ++blank) {
                std::string pattern;
                // The blank after each word keeps word borders in the pattern. The asterisk cannot
                // be mistaken for a word, because Words() drops that character.
                for (size_t i = 0; i < words.size(); ++i)
                    pattern += (i == blank ? std::string("*") : words[i]) + " ";
                // The set compares by text, so an exact repeat adds nothing and is not a variant.
                // Two rows that differ in punctuation or letter case alone are different texts
                // with the same patterns, and these do count.
                patterns[pattern].insert(row);
            }
        }
        // Joins the rows of all shared patterns in one set, so a row that matches several others
        // is counted once. Two sentences that differ by a word give 2, not 1.
        std::set<std::string_view> variants;
        for (const auto& [pattern, rows] : patterns)
            if (rows.size() > 1)
                variants.insert(rows.begin(), rows.end());
        // No entry in the table sets Variants, so the expected number is 0 for each list. On
        // failure the message shows the first of the rows found.
        EXPECT_EQ(variants.size(), expected.Variants) << (variants.empty() ? "" : *variants.begin());
    }
}

TEST(ReserveTables, KeyedListsKeepTheirInnerKeysInOrder)
{
    for (const ListExpectation& expected : Expectations()) {
        SCOPED_TRACE(std::string(expected.Name));
        const ReserveList* list = FindReserveList(expected.Name);
        ASSERT_NE(list, nullptr);
        // A list without expected keys must really be unkeyed, so a table that gains keys fails
        // until FixedKeys is filled in.
        if (expected.FixedKeys.empty()) {
            EXPECT_TRUE(list->Keys.empty());
            continue;
        }
        // Keys and rows run in parallel, with the key at index i belonging to the row at i.
        // Different sizes would break that pairing, so the test stops here.
        ASSERT_EQ(list->Keys.size(), list->Rows.size());
        for (const Row& key : expected.FixedKeys) {
            ASSERT_LT(key.Index, list->Keys.size());
            EXPECT_EQ(list->Keys[key.Index], key.Text);
        }
        std::set<std::string_view> keys;
        const std::set<size_t> empty(expected.EmptyKeys.begin(), expected.EmptyKeys.end());
        for (size_t i = 0; i < list->Keys.size(); ++i) {
            const std::string_view key = list->Keys[i];
            // Keys are compared exactly, so two that differ in letter case may stand side by side.
            EXPECT_TRUE(keys.insert(key).second) << key;
            // A blank at either end would make a key that cannot be found by its visible text, so
            // trimming must change nothing.
            EXPECT_EQ(engine::TrimView(key), key);
            // An equality again: the key at a listed index must be empty, and one at another index
            // must not be.
            EXPECT_EQ(key.empty(), empty.contains(i)) << "key " << i;
        }
    }
}

// Gives no rows for an unknown name. A loop over the result then does nothing, but a caller that
// indexes it must know that the list is registered and long enough.
engine::TextRows RowsOf(std::string_view name)
{
    const ReserveList* list = FindReserveList(name);
    return list ? list->Rows : engine::TextRows{};
}

// Exact comparison, letter case included. An unknown list name gives false, the same answer as a
// missing text.
bool Holds(std::string_view name, std::string_view text)
{
    for (const std::string_view row : RowsOf(name))
        if (row == text)
            return true;
    return false;
}

// Names may recur from list to list, but each list keeps its own way of writing them: title case
// for first names, a second capital after Mc or Mac for British surnames, and capitals throughout
// for American ones.
TEST(ReserveTables, NameListsShareNamesOnlyInTheirOwnLetterCase)
{
    constexpr std::string_view Male = "FirstNamesUKUSAData.Male.FirstNamesArray";
    constexpr std::string_view Female = "FirstNamesUKUSAData.Female.FirstNamesArray";
    constexpr std::string_view British = "LastNamesUKData.LastNamesArray";
    constexpr std::string_view American = "LastNamesUSAData.LastNamesArray";
    struct Case {
        std::string_view List, Name;
    };
    // Lists the pairs that show the difference, such as "Mckenzie" as a first name, "McKenzie" as
    // a British surname and "MCKENZIE" as an American one. The comparison is exact, so a list
    // converted to another letter case fails here.
    for (const Case& row : std::initializer_list<Case>{
             {Male, "Taylor"},         {Female, "Taylor"},     {British, "Taylor"},    {American, "TAYLOR"},
             {Female, "Mckenzie"},     {Female, "Mackenzie"},  {British, "McKenzie"},  {American, "MCKENZIE"},
             {British, "McDonald"},    {British, "MacDonald"}, {American, "MCDONALD"}, {British, "Fitzpatrick"},
             {British, "Clarke"},      {British, "Clark"},     {American, "OBRIEN"},   {American, "OCONNELL"},
             {American, "DELAROSA"},   {American, "MUNOZ"},    {Male, "Ty"},           {Male, "Bo"},
             {British, "Bi"},          {American, "LI"},       {American, "WU"},       {Male, "Christopher"},
             {American, "CHRISTENSEN"}})
        EXPECT_TRUE(Holds(row.List, row.Name)) << row.List << " " << row.Name;

    // Variants stand apart: "Elliott" and "Elliot" side by side, and the rare "Mathew" far behind "Matthew".
    const auto male = RowsOf(Male);
    const auto elliott = std::find(male.begin(), male.end(), "Elliott");
    // Without this check the next line would read beyond the end of the list when the name is
    // missing.
    ASSERT_NE(elliott, male.end());
    EXPECT_EQ(*(elliott + 1), "Elliot");

    // The British list's first name stands ahead of the ranking, which Smith heads as in the American list, and it
    // stands in no other list.
    const std::string first = engine::ToLower(RowsOf(British)[0]);
    EXPECT_NE(first, "smith");
    for (const std::string_view other : {Male, Female, American})
        for (const std::string_view name : RowsOf(other))
            EXPECT_NE(engine::ToLower(name), first) << other;
    // Skips row 0, which would otherwise be compared with itself and fail.
    for (const std::string_view name : std::views::drop(RowsOf(British), 1))
        EXPECT_NE(engine::ToLower(name), first);
    // Row 1 on the British side meets row 0 on the American side, because the British ranking
    // starts one row later.
    EXPECT_EQ(engine::ToLower(RowsOf(British)[1]), engine::ToLower(RowsOf(American)[0]));

    // A ranking, not an alphabet: no list runs in alphabetical order for long, as sections by initial would.
    for (const std::string_view list : {Male, Female, British, American}) {
        const auto names = RowsOf(list);
        // run is the length of the ascending stretch that ends at the current name, and longest is
        // the best so far. Both start at 1, as a single name is a stretch by itself.
        size_t run = 1, longest = 1;
        for (size_t i = 1; i < names.size(); ++i) {
            // An equal or earlier name starts a new stretch. The male list opens Liam, Noah,
            // William, James, Logan: run goes 1, 2, 3, falls back to 1 at James and reaches 2 at
            // Logan, so longest is 3.
            run = engine::ToLower(names[i - 1]) < engine::ToLower(names[i]) ? run + 1 : 1;
            longest = std::max(longest, run);
        }
        // A ranking can rise by chance for a few names, so stretches of up to ten are accepted. An
        // alphabetical section would soon exceed that.
        EXPECT_LE(longest, 10u) << list;
    }
}

// Reads the list as an outline marked by its punctuation. A row ending in a colon opens a group,
// rows ending in a comma are its items, and the first row without either mark is the group's last
// item. Outside a group, a row without a mark stands for itself.
TEST(ReserveTables, PetsFormAnOutlineOfGroups)
{
    const auto pets = RowsOf("TextsDataFile.Data.Pets");
    size_t headings = 0, commas = 0;
    bool inGroup = false;
    for (size_t i = 0; i < pets.size(); ++i) {
        const std::string_view row = pets[i];
        if (row.ends_with(":")) {
            ++headings;
            // The group before must have been closed by an item without a comma; otherwise its end
            // could not be told from the next heading.
            EXPECT_FALSE(inGroup) << "a heading inside the group before it: " << row;
            inGroup = true;
            // A heading cannot be the last row, and the next line reads the row after it.
            ASSERT_LT(i + 1, pets.size());
            EXPECT_TRUE(pets[i + 1].ends_with(",")) << "a group opens with a listed item: " << row;
        } else if (row.ends_with(",")) {
            ++commas;
            // A comma promises a further item, which makes sense only after a heading.
            EXPECT_TRUE(inGroup) << row;
        } else {
            // Closes the open group, or leaves things as they are for a row that stands alone.
            inGroup = false;
        }
    }
    EXPECT_TRUE(Holds("TextsDataFile.Data.Pets", "Small parrots:"));
    EXPECT_EQ(headings, 6u);
    // Of the 83 rows, 6 are headings and 31 end in a comma, which leaves 46 unmarked. Six of those
    // close a group, so 40 stand alone.
    EXPECT_EQ(commas, 31u);
    // The list must not end in the middle of a group, with an item still promised by a comma.
    EXPECT_FALSE(inGroup);
}

TEST(ReserveTables, TownsRunAlphabeticallyWithinEachOfTheFiftyStates)
{
    // Each state's towns are alphabetical, so the order can fall back only where a new state begins.
    const auto towns = RowsOf("TextsDataFile.Data.CitiesAmerica");
    size_t fallsBack = 0;
    for (size_t i = 1; i < towns.size(); ++i)
        if (engine::ToLower(towns[i]) < engine::ToLower(towns[i - 1]))
            ++fallsBack;
    // Fifty states have 49 borders between them, so a further fall means a town out of order
    // within its state.
    EXPECT_LE(fallsBack, 49u);
    // A border shows no fall when the next state's first town sorts after the last town before it,
    // so fewer than 49 is normal. The lower limit catches a list that was sorted as a whole, which
    // would have no falls at all.
    EXPECT_GE(fallsBack, 40u);
}

TEST(ReserveTables, IllnessesAreAlphabeticalAndStartWithACapital)
{
    const auto illnesses = RowsOf("TextsDataFile.Data.Illnesses");
    // Equal neighbours pass the order check; that no illness is listed twice is left to the test
    // on repeats. Starting at 1 keeps i - 1 in range.
    for (size_t i = 1; i < illnesses.size(); ++i)
        EXPECT_LE(engine::ToLower(illnesses[i - 1]), engine::ToLower(illnesses[i])) << illnesses[i];
    // Refuses an ASCII lower-case letter instead of asking for a capital, so an accented capital
    // or a digit may start a name.
    for (const std::string_view illness : illnesses)
        EXPECT_FALSE(IsLower(illness.front())) << illness;
}

TEST(ReserveTables, CrimesAreAlphabeticalAndQualifiedAfterAnEnDash)
{
    const auto crimes = RowsOf("TextsDataFile.Data.Crimes");
    // Rows out of order are counted instead of failed one by one, because a few are tolerated at
    // the end.
    size_t qualified = 0, outOfOrder = 0;
    for (size_t i = 0; i < crimes.size(); ++i) {
        const std::string_view row = crimes[i];
        // Counts rows with an en dash, once per row however many dashes it holds. The dash needs a
        // blank on both sides, which is how a qualifier is set off from the crime.
        if (row.find("\u2013") != std::string_view::npos) {
            ++qualified;
            EXPECT_NE(row.find(" \u2013 "), std::string_view::npos) << row;
        }
        // Capital initials, but for short joining words.
        for (const std::string& word : engine::Split(row, " "))
            if (!word.empty() && IsLower(word.front())) {
                // Words such as "of" or "with" may start in lower case; a longer one may not. The
                // size guard before front() matters for an empty word, which two blanks in a row
                // could yield.
                EXPECT_LE(word.size(), 4u) << row;
            }
        // The test on i comes first, since i - 1 would wrap around at 0. A row is compared with
        // its direct neighbour, so one misplaced entry usually adds one to the count.
        if (i > 0 && engine::ToLower(crimes[i - 1]) > engine::ToLower(row))
            ++outOfOrder;
    }
    EXPECT_EQ(qualified, 22u);
    // Leaves room for a handful of rows that do not follow the plain lower-case order, while a
    // shuffled list would far exceed it.
    EXPECT_LE(outOfOrder, 5u);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
