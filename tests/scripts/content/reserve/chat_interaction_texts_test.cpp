/*
 * Pins the content of the chat text tables, one per age band, so that a changed key, order or
 * count fails a test. Bands() pairs the expected topic and subtopic keys with a pointer to each
 * real table, and the tests that sweep all the content loop over it. Keys are compared with that
 * list, while lines are held to general rules, totals and a few fixed samples. LineOf walks a
 * table entry by entry, whereas the lookup test goes through the tables' own Find. The tests share
 * only constant data, so they can run in any order.
 */
#include "engine/core/text.h"
#include "scripts/content/reserve/chat_interaction_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

using DataVault::ChatInteractionTexts;

// A string's place in Subtopics is the place the table must give that key, because the ordering
// test compares the two index by index.
struct ExpectedTopic {
    std::string Key;
    std::vector<std::string> Subtopics;
};

struct ExpectedBand {
    // Labels failures through SCOPED_TRACE, and also helps pick out the one topic with nine
    // subtopics, so renaming a band here affects that count too.
    std::string Name;
    // Points at the static table without owning or copying it, so the tests read the real content.
    const ChatTable* Table;
    std::vector<ExpectedTopic> Topics;
};

// Every band's topics and subtopics in the order the table must keep them.
const std::vector<ExpectedBand>& Bands()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid for every test. A key added, removed or moved in a table needs the same edit
    // here. If the number of keys changes, the per-topic count and the totals of 499 entries and
    // 50 topics in the ordering test change with it.
    static const std::vector<ExpectedBand> bands = {
        {"Age_5_10",
         &ChatInteractionTexts::Age_5_10::ChatTexts,
         {
             {"Toys",
              {"Toy Cars", "Toy Soldiers", "Dolls", "Teddy Bears", "Building Blocks", "Tidying Up Toys",
               "Action Figures", "Hula Hoop", "Board Game", "Toy House"}},
             {"Homework",
              {"Late Homework", "Difficult Maths", "Boredom", "It's Pointless!", "PE Homework?", "Homework Is Fun",
               "Geography Homework", "Cheating on Homework", "Help Me?", "No Homework for Me!"}},
             {"Household Chores",
              {"Dinner Table", "Tidying Up", "Room Clean", "Drying Up", "Washing Up", "Toilet Scrubber",
               "Hiding From Chores", "Raking Leaves", "Car Wash", "No Chores!"}},
             {"Hygiene",
              {"Brushing Teeth", "Brushing Hair", "Shower Time", "Bath Time", "Washing Hair", "Sleepy Dust", "Flossing",
               "Deodrant", "Dirty Feet", "Using a Tissue"}},
             {"Films",
              {"Picking a Film", "Christmas Movie", "My Turn to Choose", "Action Movie", "Age Rating", "Strange Film",
               "Getting Popcorn", "Thematic Discussion", "Movie Sweets!", "Scary Film"}},
         }},
        {"Age_11_15",
         &ChatInteractionTexts::Age_11_15::ChatTexts,
         {
             {"Puberty",
              {"Strange Hairs", "New Feelings", "Mood Swings", "Independence", "The New Me", "Alone Time",
               "Girl Things", "Deep Voices", "Growing Up", "Acne!"}},
             {"Peer Pressure",
              {"Smoking", "Drinking", "Joyriding", "Looking Cool", "Not Standing Out", "Liking the Same Things",
               "Being a Jock", "Being Popular", "Being a Nerd", "Pulling Pranks"}},
             {"Parents",
              {"Embarrassing", "Controlling", "Condescending", "Parental Locks", "Parent's Evening", "School Pickup",
               "Parents Suck", "Parents at the School", "Parent's Birthday", "Grounded"}},
             {"Schoolwork",
              {"Maths", "English", "Cooking", "Computer Class", "History", "Wood Shop", "Geography", "Librarian",
               "Science", "PE"}},
             {"Schoolyard Chatter",
              {"The New Girl", "The New Boy", "Teacher's Dating", "That One Bitch", "Some Quiet Kid", "Snow Days",
               "Rumours", "Older Students", "Popular Kids", "Stupid Nerds"}},
         }},
        {"Age_16_20",
         &ChatInteractionTexts::Age_16_20::ChatTexts,
         {
             {"Driving",
              {"Tests", "New Car", "Taking to the Road", "Car Troubles", "Road Accidents", "Drink Driving",
               "Points on License", "Burst Tires", "Head-On Collision", "Designated Driver"}},
             {"Voting",
              {"Candidates", "Voter Apathy", "Best Chances", "Who To Vote For?", "Left Wing", "Right Wing",
               "Central... Wing", "American Voting System", "Useless Votes", "Rigged Election"}},
             {"Drinking",
              {"Getting Drunk", "Drinking Games", "Teetotal", "Hangovers", "Favourite Drinks", "Drunken Texts",
               "Binge Drinking", "Wine Tasting", "Drinking Too Much", "Hate the Taste"}},
             {"The Future",
              {"Careers", "Partners", "Kids", "No Kids", "Becoming Famous", "Own Home", "Global Warming",
               "Existential Dread", "Technology", "Philosophy"}},
             {"Work",
              {"The New Guy", "Worst Job", "New Job", "Trusted Colleagues", "Casual Fridays", "Hard Work", "Ideal Job",
               "Current Projects", "Bring Child to Work Day", "Stolen Lunch"}},
         }},
        {"Age_21_30",
         &ChatInteractionTexts::Age_21_30::ChatTexts,
         {
             {"Careers",
              {"Rude Customers", "Promotion", "Senior Management", "Changing Careers", "Taxes", "Zero Hours",
               "Are Degrees Useful?", "Coworkers Are Idiots", "Overhead", "Busy Times"}},
             {"College",
              {"Exam Time", "Sexy Professor", "Class Clown", "Placement", "Text Books", "Coursework",
               "Hungover During Class", "College Campus", "City or Campus College", "Halls"}},
             {"Accomplishments",
              {"New Home", "First Child", "New Career", "Turning 21", "A New Diet", "Work Output", "Getting Married",
               "Moving Out", "Confronting the Past", "Successful Life"}},
             {"Relationships",
              {"New Partner", "Wedding Day", "Proposing", "Cheating Bastard", "Having a Baby", "Future Marriage",
               "Staying Single", "First Dates", "Bit On The Side", "Dating Close Friends"}},
             {"Expectations",
              {"Future Life", "Raising Children", "Raising the Bar", "High Hopes", "A Better Life", "Twins",
               "Expecting a Baby", "Film Sequel", "That New Show", "Working Hard"}},
         }},
        {"Age_31_40",
         &ChatInteractionTexts::Age_31_40::ChatTexts,
         {
             {"Kids",
              {"New Baby", "Difficult Kids", "Having Children", "Hope for Children", "Kid's Toys", "Demanding Buggers",
               "Constant Questions", "Teenagers", "School Run", "Discipline"}},
             {"Elderly Parents",
              {"Cleaning Them", "Senile", "Money Worries", "Inheritance", "Old Fashioned", "Using Technology",
               "Ferry Them About", "Relationship with Parents", "Pension", "Their Birthday"}},
             {"Business",
              {"Going Abroad", "New Acquisition", "Doing Little", "Getting Rich", "Loosing It All", "Peace of Mind",
               "New Product", "Meetings", "Useless Employees", "Competence"}},
             {"Household",
              {"Housework", "Kids Helping", "Broken Boiler", "Dinner Time", "Living Alone", "Tidying Everything",
               "Gardening", "Working From Home", "Lazy Partner", "Difficult Winter"}},
             {"Partners",
              {"Requesting Time Off", "Going Abroad", "Cheating Partner", "Couples Counseling", "Romantic Date",
               "Arguments", "Finding A New Partner", "Still Single", "Movie Night", "Break Up"}},
         }},
        {"Age_41_50",
         &ChatInteractionTexts::Age_41_50::ChatTexts,
         {
             {"Middle Age",
              {"Back Hurts", "Arms Hurt", "Forgetting Things", "Getting Rich", "Trying Hard", "Becoming Fat",
               "Giving Up", "Past Our Prime", "Now What?", "Working Still"}},
             {"Holiday",
              {"Going Abroad", "New Places", "Familiar Hangouts", "Holiday Romance", "Different Continent",
               "Foreign Foods", "Sightseeing", "New People", "Seven Wonders", "Holiday Alone"}},
             {"Mid-Life Crisis",
              {"Going Mad", "Getting Divorced", "Getting Old", "Race Car", "Building Things", "Travelling!", "Off Grid",
               "Bank Job", "New Country", "Quit Job"}},
             {"New Things",
              {"New Job", "New Partner", "New House", "New Car", "Baby Again?", "New Adventures", "New Hope",
               "Different Dreams", "Joint Pain", "Exciting Times"}},
             {"Fears",
              {"Getting Old", "The Inevitable", "Loosing Dignity", "Failing Eyesight", "Hearing Loss", "Teenagers",
               "Independance Lost", "Paying Mortgage", "Being Stuck", "Other People"}},
         }},
        {"Age_51_60",
         &ChatInteractionTexts::Age_51_60::ChatTexts,
         {
             {"Teenagers",
              {"Teenagers in Gangs", "Their Music", "Their Clothes", "Their Hairstyles", "Their Attitude",
               "The Terrible Grammar", "Awful Slang", "Teenage Muggers", "No Respect", "Terrible Teenagers!"}},
             {"Big Plans",
              {"Fixing the Shed", "Grand Designs", "Going Shopping", "Bus Ride", "Car or Bike", "Getting Healthy",
               "Apologising", "Going to Church", "Finding Keys", "Sorting Out Life"}},
             {"Complaining",
              {"Manager", "Kids Today!", "The Good Old Days", "The Weather", "Costs", "Eveything is Different",
               "Nothing Stays Put", "Partner Woes", "Late Buses", "Youth Culture"}},
             {"Couple Activities",
              {"Book Clubs", "Sex", "Rock Climbing", "Eating Out", "Playing Chess", "Redecorating", "Baking Class",
               "Yoga", "Escape Rooms", "Dancing"}},
             {"Hobbies",
              {"Astonomy Tower", "Birding", "Foraging Around", "Restoring a Car", "Leatherwork", "Archery",
               "Karaoke Nights", "Writing A Book", "Bowling", "Homebrewing"}},
         }},
        {"Age_61_70",
         &ChatInteractionTexts::Age_61_70::ChatTexts,
         {
             {"Retirement",
              {"Retirement Party", "At Long Last", "Miss Working", "Volunteering", "Retirement Present", "Now What?",
               "Things to Do", "People to See", "Retirement Blues", "Workaholic"}},
             {"Hospital",
              {"Doctor Doctor", "Sexy Nurse", "Deathly Ill", "The ICU", "Routine Checkup", "Something's Wrong",
               "Interns Everywhere", "Finding the Cure", "Different Symptoms", "Broken Bones"}},
             {"Grandchildren",
              {"Misbehaving", "Your Favourite Grandchild", "Little Tykes", "Who Wants Sweets?",
               "Presents From the Grandchildren", "Babysitting", "Routine Visit", "Discipline",
               "Reminds Me of My Youth"}},
             {"Post Office",
              {"Pensions", "Queuing", "Sending Letters", "Posting Parcels", "Foreign Currency", "Making A Deposit",
               "Rude Person", "Rude Teller", "National Lottery", "Theft"}},
             {"Boredom",
              {"Retirement Boredom", "Watching TV", "Countdown", "Waiting for Death", "Finding a Hobby", "Elderly Sex",
               "Wasted Time", "Something to Do", "Going Drinking", "Existentialism"}},
         }},
        {"Age_71_80",
         &ChatInteractionTexts::Age_71_80::ChatTexts,
         {
             {"Painful",
              {"Limbs", "Headache", "Spine", "Ribcage", "Liver", "Legs", "Shut Up!", "Chronic Disease", "Stomach Ache",
               "Fingers"}},
             {"The Good Old Days",
              {"Old Shops", "No Internet", "Kicking Cans", "First Dance", "School Life", "Getting Married",
               "First Child", "Different Times", "Going for a Walk", "Driving"}},
             {"Routine",
              {"Morning Breakfast", "Fulfilling", "Killing Time", "Sorting Out the Will", "Spot of Lunch",
               "Greasy Spoon", "TV Guide", "Getting Ready", "Evening Routine", "Creature of Habit"}},
             {"Old Age",
              {"Werthers", "Grumbling", "Confusion", "Cataracts", "Bending Over", "Shower Seats", "Grandkids",
               "Stair Lifts", "Telling Stories", "Helpful Kids"}},
             {"Keeping Busy",
              {"Nordic Walking", "Charity Work", "Rock Climbing", "The Television", "Christmas Presents",
               "Watching Old Films", "Photography", "Tidying Up", "Bridge Club", "Chess in the Park"}},
         }},
        {"Age_81_100",
         &ChatInteractionTexts::Age_81_100::ChatTexts,
         {
             {"Retirement Home",
              {"Cheeky Diner Lunch", "Midnight Snack", "Bingo!", "New Inmate", "Family Visit", "Miss My House",
               "Power Outage!", "Newly/Oldly Weds", "Nursing Homes Suck", "Old Dog"}},
             {"Doctors and Nurses",
              {"Cheeky Nurse", "Rude Doctor", "Impatient Receptionist", "New Medicine", "Old Ailments", "Home Remedies",
               "Butt Squeeze", "Prostate Exam", "Laying Prone!", "Text Results"}},
             {"Youth",
              {"Yobos!", "Hoodies", "Young Carers", "Teenage Helpers", "Work Experience", "Remembering Youthful Times",
               "Younger Old People", "Hate Being Young", "Not Young Anymore!", "Dance Party!"}},
             {"Regrets",
              {"Regretting Decisions", "Not Doing Enough", "Cheating On Someone", "Stealing That Car",
               "Eating the Dessert", "Having Kids", "Not Living More", "Never Going to Tahiti",
               "Regrets, What Regrets?", "I Regret Nothing!"}},
             {"Great Grandchildren",
              {"Too Young", "Who Are You?", "There's More?", "Go Away!", "Cuddles", "Stop Breeding!", "Have a Watch",
               "Lovely Visit", "Here, Toys!", "Great--Great-Grandchildren?"}},
         }},
    };
    return bands;
}

// Code points of a UTF-8 text; an invalid sequence yields 0xFFFD so the character check fails on it.
std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (size_t at = 0; at < text.size();) {
        // Plain char may be signed, in which case a byte such as 0xE2 would be negative and pass
        // the one-byte test below. The cast keeps it at 226.
        const auto lead = static_cast<unsigned char>(text[at]);
        // The high bits of the first byte tell how long the sequence is. 0xC3 shifted right by 5
        // is 0x6, so two bytes; 0xE2 shifted right by 4 is 0xE, so three. A continuation byte such
        // as 0x80 fits no case and gives 0.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // The second condition catches a sequence cut short by the end of the text, before the
        // inner loop could read past it. Just one byte is skipped, so the loop still advances and
        // decoding resumes at the very next byte.
        if (length == 0 || at + length > text.size()) {
            // 0xFFFD lies above 0x7F, so the caller counts it in outsideAscii, and the comparison
            // with the expected map then fails.
            points.push_back(0xFFFD);
            ++at;
            continue;
        }
        // The mask strips the length bits from the first byte, and each later byte adds six bits.
        // For E2 80 99 the mask is 0x7F >> 3 = 0x0F, leaving 2; the next byte gives 0x80, and the
        // last gives 0x2019.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i)
            point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        points.push_back(point);
        at += length;
    }
    return points;
}

// Emptiness has to be tested first, since front() and back() are undefined on an empty view. Only
// the plain space counts here; a tab at either end is rejected by the character checks of the
// calling test.
bool Trimmed(std::string_view text)
{
    return !text.empty() && text.front() != ' ' && text.back() != ' ';
}

// Walks the expected list and the table side by side. The ASSERT checks on sizes come before any
// indexing, because a shorter table or list would otherwise be read out of range; a failed one
// ends the whole test, while a wrong key is reported and the walk goes on.
TEST(ChatInteractionTexts, EveryBandKeepsItsTopicsAndSubtopicsInOrder)
{
    size_t entries = 0;
    // Lives outside the band loop, so a topic key must be unique across all bands. A topic may
    // still share its name with a subtopic elsewhere: "Careers" is a topic of Age_21_30 and a
    // subtopic in Age_16_20.
    std::set<std::string> topicKeys;
    for (const ExpectedBand& band : Bands()) {
        SCOPED_TRACE(band.Name);
        const ChatTable& table = *band.Table;
        ASSERT_EQ(table.size(), 5u);
        ASSERT_EQ(band.Topics.size(), 5u);
        for (size_t t = 0; t < table.size(); ++t) {
            const ChatTopic& topic = table.EntryAt(t);
            const ExpectedTopic& expected = band.Topics[t];
            EXPECT_EQ(topic.Key, expected.Key);
            // insert() returns false in second when the key is already in the set, which is how a
            // repeated topic shows up.
            EXPECT_TRUE(topicKeys.insert(std::string(topic.Key)).second) << topic.Key;
            // Ten subtopics is the rule and this topic the one exception. The count is required of
            // both the table and the expected list, so neither can drift without a failure.
            const size_t count = band.Name == "Age_61_70" && expected.Key == "Grandchildren" ? 9 : 10;
            ASSERT_EQ(topic.Subtopics.size(), count) << topic.Key;
            ASSERT_EQ(expected.Subtopics.size(), count) << topic.Key;
            // Starts afresh for each topic, so a key may return under another topic of the same
            // band, as "Going Abroad" does under "Business" and "Partners", but not twice under
            // one.
            std::set<std::string_view> subtopicKeys;
            for (size_t s = 0; s < count; ++s) {
                EXPECT_EQ(topic.Subtopics[s].Key, expected.Subtopics[s]) << topic.Key;
                EXPECT_TRUE(subtopicKeys.insert(topic.Subtopics[s].Key).second) << topic.Subtopics[s].Key;
            }
            entries += count;
        }
    }
    // Ten bands of five topics make 50, and 50 times 10 less the one short topic makes 499.
    EXPECT_EQ(entries, 499u);
    EXPECT_EQ(topicKeys.size(), 50u);
}

// Holds every key and line to the same rules of form. These are EXPECT checks throughout, so one
// run reports all the offending texts instead of stopping at the first.
TEST(ChatInteractionTexts, KeysAndLinesAreCleanDistinctFirstPersonText)
{
    // Shared by all bands, so no line may be used twice anywhere, even under different keys.
    std::set<std::string_view> lines;
    // Counts each character above the ASCII range over all lines, to be compared as a whole at the
    // end.
    std::map<char32_t, int> outsideAscii;
    for (const ExpectedBand& band : Bands()) {
        SCOPED_TRACE(band.Name);
        for (const ChatTopic& topic : *band.Table) {
            // Gathers the topic's own key and then those of its subtopics, so that both levels go
            // through the same key checks after the loop.
            std::vector<std::string_view> keys = {topic.Key};
            for (const ChatSubtopic& subtopic : topic.Subtopics) {
                keys.push_back(subtopic.Key);
                const std::string_view line = subtopic.Line;
                SCOPED_TRACE(std::string(subtopic.Key));
                EXPECT_TRUE(lines.insert(line).second) << line;
                EXPECT_TRUE(Trimmed(line)) << line;
                // Counts characters and not bytes, so a typographic apostrophe, three bytes in
                // UTF-8, adds one to the length.
                const size_t length = CodePoints(line).size();
                EXPECT_GE(length, 47u) << line;
                EXPECT_LE(length, 204u) << line;
                EXPECT_TRUE(line.starts_with("We ") || line.starts_with("They ") || line.starts_with("I ") ||
                            line.starts_with("I'm "))
                    << line;
                EXPECT_TRUE(line.ends_with(".") || line.ends_with("!") || line.ends_with("?")) << line;
                EXPECT_EQ(line.find('$'), std::string_view::npos) << line;
                EXPECT_EQ(line.find('<'), std::string_view::npos) << line;
                for (const char32_t point : CodePoints(line)) {
                    // Refuses control characters, including tabs and line breaks, as well as DEL.
                    // Characters above ASCII pass here and are settled by the count below.
                    EXPECT_TRUE(point >= 0x20 && point != 0x7F) << line;
                    if (point >= 0x80)
                        ++outsideAscii[point];
                }
            }
            for (const std::string_view key : keys) {
                EXPECT_TRUE(Trimmed(key)) << key;
                // Both bounds are reached: "PE" has 2 characters and "Presents From the
                // Grandchildren" has 31. size() counts bytes, which equals characters here because
                // the next check admits printable ASCII only.
                EXPECT_GE(key.size(), 2u) << key;
                EXPECT_LE(key.size(), 31u) << key;
                // Holds whether char is signed or not: a byte of 0x80 or more is either negative
                // and fails the lower bound, or large and fails the upper one.
                for (const char c : key)
                    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << key;
            }
        }
    }
    // Map equality covers both characters and counts, so a third kind of character fails, and so
    // does a second use of either of these two. The samples in the next test show where they
    // stand: U+2019 in the "Dolls" line and U+00C6 in the "First Child" line.
    EXPECT_EQ(outsideAscii, (std::map<char32_t, int>{{U'\u00C6', 1}, {U'\u2019', 1}}));
}

// Finds a line by plain comparison of both keys, without using Find, so the samples do not depend
// on the lookup code. The first match in table order wins.
std::string_view LineOf(const ChatTable& table, std::string_view topicKey, std::string_view subtopicKey)
{
    for (const ChatTopic& topic : table)
        if (topic.Key == topicKey)
            for (const ChatSubtopic& subtopic : topic.Subtopics)
                if (subtopic.Key == subtopicKey)
                    return subtopic.Line;
    // An empty view means that no such pair exists. It can't be confused with a real line, because
    // the form test requires every line to be non-empty.
    return {};
}

// Compares sample lines from each band, then checks that near misses of a key find nothing.
TEST(ChatInteractionTexts, FixedLinesStandAsWrittenAndKeysMatchOnlyExactly)
{
    using Texts = ChatInteractionTexts;
    // The apostrophe in this line is U+2019, not the ASCII one the other samples use, so retyping
    // it with a plain apostrophe breaks the match.
    EXPECT_EQ(LineOf(Texts::Age_5_10::ChatTexts, "Toys", "Dolls"),
              "We talked about their new doll, but they didn\u2019t seem impressed I took it.");
    EXPECT_EQ(LineOf(Texts::Age_5_10::ChatTexts, "Toys", "Building Blocks"),
              "We talked as we tried to build a tower out of building blocks, but it fell over!");
    EXPECT_EQ(LineOf(Texts::Age_11_15::ChatTexts, "Schoolwork", "Cooking"),
              "We talked as we made a cake for cooking class. Talked too much, because it burned!");
    EXPECT_EQ(LineOf(Texts::Age_16_20::ChatTexts, "Driving", "Tests"),
              "They mentioned they had their test coming up for their driving school and I wished them good luck.");
    EXPECT_EQ(
        LineOf(Texts::Age_21_30::ChatTexts, "Relationships", "Future Marriage"),
        "They asked me about my plans for getting married, but I responded I needed a partner for that. Awkward.");
    // Looks just for the one character, whose encoded bytes must occur in the line; find() gives
    // npos when they don't.
    EXPECT_NE(LineOf(Texts::Age_21_30::ChatTexts, "Accomplishments", "First Child").find("\u00C6"),
              std::string_view::npos);
    EXPECT_EQ(LineOf(Texts::Age_31_40::ChatTexts, "Kids", "Difficult Kids"),
              "They talked about how difficult their kids could be. I'm glad I don't have to worry about that.");
    EXPECT_EQ(LineOf(Texts::Age_41_50::ChatTexts, "Fears", "Failing Eyesight"),
              "They told me they were afraid of losing their eyesight, but I couldn't see them!");
    EXPECT_EQ(
        LineOf(Texts::Age_51_60::ChatTexts, "Complaining", "Late Buses"),
        "We complained about how the buses were always late, even though it had only been a minute since the last one.");
    EXPECT_EQ(LineOf(Texts::Age_61_70::ChatTexts, "Post Office", "Queuing"),
              "We discussed whether we should have to queue at the post office. We shouldn't, we are old!");
    EXPECT_EQ(LineOf(Texts::Age_71_80::ChatTexts, "Old Age", "Telling Stories"),
              "They kept telling me stories of their youth, so I had a little nap.");
    EXPECT_EQ(LineOf(Texts::Age_81_100::ChatTexts, "Regrets", "Having Kids"),
              "They told me they regretted not having children. I told them I regretted having them!");

    // One key under two topics of a band keeps a line of its own under each.
    EXPECT_NE(LineOf(Texts::Age_31_40::ChatTexts, "Business", "Going Abroad"),
              LineOf(Texts::Age_31_40::ChatTexts, "Partners", "Going Abroad"));
    // The ordering test already requires both keys to exist, so this compares two real lines and
    // not a line with an empty view.
    EXPECT_NE(LineOf(Texts::Age_41_50::ChatTexts, "Mid-Life Crisis", "Getting Old"),
              LineOf(Texts::Age_41_50::ChatTexts, "Fears", "Getting Old"));
    // Exact matching: case, punctuation and hyphens belong to the key.
    EXPECT_TRUE(LineOf(Texts::Age_81_100::ChatTexts, "Great Grandchildren", "Great-Great-Grandchildren?").empty());
    // The key has two hyphens after the first word and one after the second. Together with the
    // check above, this shows that the spelling with single hyphens is a different key.
    EXPECT_FALSE(LineOf(Texts::Age_81_100::ChatTexts, "Great Grandchildren", "Great--Great-Grandchildren?").empty());
    // Two dots instead of the three in the key, so nothing is found.
    EXPECT_TRUE(LineOf(Texts::Age_16_20::ChatTexts, "Voting", "Central.. Wing").empty());
    EXPECT_TRUE(LineOf(Texts::Age_5_10::ChatTexts, "toys", "Dolls").empty());
    EXPECT_TRUE(LineOf(Texts::Age_81_100::ChatTexts, "Youth", "Yobos").empty());
}

// Checks each rename from both sides: the new key must have a line at its place, and the old key
// must be gone.
TEST(ChatInteractionTexts, KeysThatInviteAdultTalkAmongTheYoungAreRenamed)
{
    struct Renamed {
        const ChatTable* Table;
        // Topic and Key say where the new name stands in Table. OldKey is tied to no place, since
        // it is searched for in every band.
        std::string_view Topic, Key, OldKey;
    };
    const Renamed renamed[] = {
        {&ChatInteractionTexts::Age_11_15::ChatTexts, "Schoolyard Chatter", "Rumours", "Sexual Acts"},
        {&ChatInteractionTexts::Age_16_20::ChatTexts, "Drinking", "Drunken Texts", "Drunken Sex"},
        {&ChatInteractionTexts::Age_71_80::ChatTexts, "The Good Old Days", "First Dance", "Teenage Sex"},
        {&ChatInteractionTexts::Age_11_15::ChatTexts, "Puberty", "Mood Swings", "Odd Urges"},
    };
    for (const Renamed& row : renamed) {
        // A non-empty result proves that the new key exists under that very topic. The loops below
        // then compare the old key with every subtopic of all bands, so moving it elsewhere would
        // fail as well.
        EXPECT_FALSE(LineOf(*row.Table, row.Topic, row.Key).empty()) << row.Key;
        for (const ExpectedBand& band : Bands())
            for (const ChatTopic& topic : *band.Table)
                for (const ChatSubtopic& subtopic : topic.Subtopics)
                    EXPECT_NE(subtopic.Key, row.OldKey) << band.Name;
    }
    // The two youngest teen bands hold no word of sex in any key or line.
    for (const ChatTable* table :
         {&ChatInteractionTexts::Age_11_15::ChatTexts, &ChatInteractionTexts::Age_16_20::ChatTexts})
        for (const ChatTopic& topic : *table)
            for (const ChatSubtopic& subtopic : topic.Subtopics) {
                // Key and line are searched as one text, lowered first because the words below are
                // in lower case and find() is case-sensitive. The space keeps the end of the key
                // from running into the start of the line.
                const std::string text = engine::ToLower(std::string(subtopic.Key) + " " + std::string(subtopic.Line));
                // This is a substring search, so longer forms count too: "kiss" also refuses
                // "kissed". A new line with an innocent word that contains one of these fails as
                // well and has to be reworded.
                for (const std::string_view word : {"sex", "naked", "bed with", "kiss", "sleep with", "horny"})
                    EXPECT_EQ(text.find(word), std::string::npos) << subtopic.Line;
            }
}

// A band is a map of topics, and a topic a map of subtopics: a key is found only as written, and only at its level.
TEST(ChatInteractionTexts, KeysAreLookedUpExactlyAtTheirOwnLevel)
{
    using Texts = ChatInteractionTexts;
    // Find on a band yields a pointer to the topic's subtopics, null when there is no such topic,
    // so the ASSERT must come before the pointer is used.
    const ChatSubtopics* toys = Texts::Age_5_10::ChatTexts.Find("Toys");
    ASSERT_NE(toys, nullptr);
    EXPECT_EQ(toys->size(), 10u);
    // Find on a topic yields an optional line, so the expected text is wrapped in an optional too.
    // A missing key compares as nullopt and not as an empty string.
    EXPECT_EQ(toys->Find("Dolls"),
              std::optional<std::string_view>(
                  "We talked about their new doll, but they didn\u2019t seem impressed I took it."));
    EXPECT_EQ(toys->Find("dolls"), std::nullopt);
    EXPECT_EQ(Texts::Age_5_10::ChatTexts.Find("toys"), nullptr);
    EXPECT_EQ(Texts::Age_5_10::ChatTexts.size(), 5u);
    // A subtopic of one band is no topic of it, though another band may hold it as a topic.
    EXPECT_EQ(Texts::Age_71_80::ChatTexts.Find("Driving"), nullptr);
    // The same key is a topic in this band, while in Age_71_80 it stands only under "The Good Old
    // Days". That is why the band-level lookup above gives null.
    EXPECT_NE(Texts::Age_16_20::ChatTexts.Find("Driving"), nullptr);
    const ChatSubtopics* great = Texts::Age_81_100::ChatTexts.Find("Great Grandchildren");
    ASSERT_NE(great, nullptr);
    EXPECT_TRUE(great->Find("Great--Great-Grandchildren?").has_value());
    EXPECT_FALSE(great->Find("Great-Great-Grandchildren?").has_value());
    EXPECT_TRUE(Texts::Age_16_20::ChatTexts.Find("Voting")->Find("Central... Wing").has_value());
    // One subtopic key under two topics of a band keeps a line under each.
    const auto business = Texts::Age_31_40::ChatTexts.Find("Business")->Find("Going Abroad");
    const auto partners = Texts::Age_31_40::ChatTexts.Find("Partners")->Find("Going Abroad");
    // Dereferencing an empty optional is undefined, so both must hold a value before the lines are
    // compared.
    ASSERT_TRUE(business && partners);
    EXPECT_NE(*business, *partners);
    EXPECT_EQ(Texts::Age_61_70::ChatTexts.Find("Grandchildren")->size(), 9u);
}

// Lines run from 47 to 204 characters; a few tell four sentences. Most lines tell what we did together, fewer what
// they did, fewest what I did alone: 259 open with "We", 180 with "They" and 60 with "I", one of them as "I'm".
TEST(ChatInteractionTexts, LinesSpanTheirLengthsAndSentences)
{
    // Keyed by the first word of each line. A word outside the three expected ones would add an
    // entry and fail the final comparison.
    std::map<std::string, size_t> openings;
    // Starts at the largest value so that the first line always replaces it. With no lines at all
    // it would stay there and fail the check for 47.
    size_t shortest = SIZE_MAX;
    size_t longest = 0;
    size_t fourSentences = 0;
    size_t openingImAm = 0;
    for (const ExpectedBand& band : Bands())
        for (const ChatTopic& topic : *band.Table)
            for (const ChatSubtopic& subtopic : topic.Subtopics) {
                const std::string_view line = subtopic.Line;
                // These lengths are in bytes, whereas the form test counts characters. The two
                // differ only for lines with a character outside ASCII.
                shortest = std::min(shortest, line.size());
                longest = std::max(longest, line.size());
                // A sentence ends at a mark followed by a space or by the end of the line, so
                // "..." before a space counts once, for its last dot. "We discussed whether we
                // should have to queue at the post office. We shouldn't, we are old!" gives 2. The
                // end is tested first, which keeps line[at + 1] within the text.
                size_t sentences = 0;
                for (size_t at = 0; at < line.size(); ++at)
                    if ((line[at] == '.' || line[at] == '!' || line[at] == '?') &&
                        (at + 1 == line.size() || line[at + 1] == ' '))
                        ++sentences;
                // The comparison adds 1 or 0. Only lines with exactly four sentences count, not
                // longer ones.
                fourSentences += sentences == 4;
                openingImAm += line.starts_with("I'm ");
                ++openings[std::string(line.substr(0, line.find_first_of(" '")))];
            }
    EXPECT_EQ(shortest, 47u);
    EXPECT_EQ(longest, 204u);
    EXPECT_GE(fourSentences, 3u);
    EXPECT_EQ(openingImAm, 1u);
    // The three counts add up to 499, the number of entries the ordering test finds, so every line
    // is accounted for. Rewording the start of a single line can shift two of them.
    EXPECT_EQ(openings, (std::map<std::string, size_t>{{"I", 60}, {"They", 180}, {"We", 259}}));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
