// The paragraph with which a season's result tells how the player did.
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/sports/career/sport_record_access.h"
#include "scripts/sports/career/sportsperson_system.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum SportspersonSportType;

// A number of the season line: its range, and how far the season's form lifts it, as a multiple of P plus a shift.
struct Figure {
    int low, high;
    // DrawFigure gets timesP * p + plus, where 0 aims at `low` and 1 at `high`. A negative timesP
    // turns this round: {4, 18, -1, 2.1f} gives 1.0 at p 1.1, centred on 18, but 0.6 at p 1.5,
    // centred on 12, so a better season shows fewer.
    float timesP = 1, plus = 0;
};

// The text of one sport and position. It is joined as opening, the season's word, middle, the
// remarks, then the filled-in line, so opening and middle must bring the spaces or dashes that
// stand around the word.
struct SeasonLine {
    SportspersonSportType sport;
    // The role enum's values as plain integers, so renumbering a sport's roles would pair players
    // with the wrong text. Two roles may share a line, as soccer's 3 and 4 do.
    std::vector<int> positions;
    const char* opening;
    const char* middle;
    const char* line;
    // In the order of the placeholders in `line`. The verdict takes the number after the last
    // figure: {4} where there are four figures, {3} for the kicker with three. A placeholder
    // beyond that makes the formatting throw.
    std::vector<Figure> figures;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// No pair of sport and position appears twice, so the order of the rows does not matter.
const std::vector<SeasonLine>& Lines()
{
    static const std::vector<SeasonLine> lines{
        {Soccer,
         {0},
         "Poise under pressure and ",
         " reflexes—your presence steadied the team. ",
         "Season line: {0} saves • {1} high claims • {2} punches • {3} penalties saved. {4}",
         {{60, 180}, {15, 45}, {8, 30, 0.9f}, {0, 3, 0.8f}}},
        {Soccer,
         {1},
         "Calm at the back and ",
         " in the challenge—you organized the line and won key duels. ",
         "Season line: {0} tackles • {1} interceptions • {2} clearances • {3} blocks. {4}",
         {{25, 95}, {18, 70}, {30, 110}, {10, 40, 0.9f}}},
        {Soccer,
         {2},
         "You set the tempo with ",
         " control and vision in midfield. Transitions clicked because of your awareness. ",
         "Season line: {0} assists • {1} key passes • {2} tackles • {3} interceptions. {4}",
         {{5, 22}, {20, 80}, {18, 70, 0.9f}, {12, 45}}},
        {Soccer,
         {3, 4},
         "It’s been a ",
         " season up front. Your movement and finishing kept defenses on edge. ",
         "Season line: {0} goals • {1} assists • {2} shots on target • {3} key passes. {4}",
         {{6, 30}, {3, 18, 0.85f}, {20, 85}, {12, 50, 0.95f}}},
        {Football,
         {0},
         "Command in the huddle, ",
         " reads at the line—your leadership set the tone. ",
         "Season line: {0} passing yards • {1} TD • {2} INT • {3} rushing TD. {4}",
         {{1800, 5200}, {12, 45}, {4, 18, -1, 2.1f}, {0, 7, 0.7f}}},
        {Football,
         {1},
         "Patience to the hole, ",
         " burst to daylight—you carried the load. ",
         "Season line: {0} rushing yards • {1} rushing TD • {2} receptions • {3} broken tackles. {4}",
         {{400, 1800}, {2, 18}, {10, 65, 0.85f}, {10, 55}}},
        {Football,
         {2},
         "Crisp routes, ",
         " hands—timing with your QB kept drives alive. ",
         "Season line: {0} receptions • {1} yards • {2} TD • {3} broken tackles. {4}",
         {{35, 125}, {450, 1800}, {3, 16}, {5, 30, 0.9f}}},
        {Football,
         {3},
         "Reads got quicker and hits landed heavier—",
         " downhill defense all year. ",
         "Season line: {0} tackles • {1} sacks • {2} INT • {3} forced fumbles. {4}",
         {{55, 160}, {1, 14}, {0, 6, 0.8f}, {0, 5, 0.9f}}},
        {Football,
         {4},
         "Pressure moments met with ",
         " focus—your routine never wavered. ",
         "Season line: {0}/{1} field goals • long {2} yds. {3}",
         {{12, 40}, {18, 48, 1.05f}, {42, 63}}},
        {Basketball,
         {0},
         "You steered the offense with ",
         " pace and feel—teammates played better beside you. ",
         "Season line: {0} points • {1} assists • {2} steals • {3} threes. {4}",
         {{450, 1900}, {180, 720}, {40, 160}, {60, 240}}},
        {Basketball,
         {1},
         "Scoring punch with ",
         " confidence—when the team needed buckets, you answered. ",
         "Season line: {0} points • {1} assists • {2} rebounds • {3} threes. {4}",
         {{600, 2200}, {120, 480, 0.9f}, {120, 520}, {90, 280}}},
        {Basketball,
         {2},
         "Two-way versatility and ",
         " balance—you filled gaps on both ends. ",
         "Season line: {0} points • {1} rebounds • {2} assists • {3} blocks. {4}",
         {{500, 2000}, {200, 680}, {140, 540}, {30, 120, 0.9f}}},
        {Basketball,
         {3},
         "Physicality in the lane and ",
         " work on the glass set the tone. ",
         "Season line: {0} points • {1} rebounds • {2} blocks • {3} steals. {4}",
         {{450, 1800}, {280, 820}, {40, 150}, {30, 110, 0.9f}}},
        {Basketball,
         {4},
         "Paint dominance and ",
         " rim protection anchored the defense. ",
         "Season line: {0} points • {1} rebounds ({2} offensive) • {3} blocks. {4}",
         {{420, 1700}, {320, 980}, {120, 360}, {60, 220}}},
        {Baseball,
         {0},
         "Composure on the mound and ",
         " command kept hitters guessing. ",
         "Season line: {0} K • {1} W • {2} SV • {3} quality starts. {4}",
         {{70, 240}, {3, 21}, {0, 40, 0.7f}, {4, 24}}},
        {Baseball,
         {1},
         "You framed the zone and guided pitchers with ",
         " game sense. ",
         "Season line: {0} hits • {1} RBI • {2} caught stealing • {3} assists. {4}",
         {{60, 160}, {30, 90}, {8, 30}, {20, 60}}},
        {Baseball,
         {2},
         "Quick hands and ",
         " reads turned tough plays routine. ",
         "Season line: {0} hits • {1} HR • {2} RBI • {3} putouts. {4}",
         {{70, 190}, {4, 35}, {25, 95}, {90, 280}}},
        {Baseball,
         {3},
         "Reads off the bat and ",
         " routes shut down extra bases. ",
         "Season line: {0} hits • {1} HR • {2} RBI • {3} OF assists. {4}",
         {{70, 200}, {5, 38}, {25, 100}, {6, 24}}},
        {Baseball,
         {4},
         "Calm at the plate, ",
         " contact and power made you a constant threat. ",
         "Season line: {0} hits • {1} HR • {2} RBI • {3} BB. {4}",
         {{65, 180}, {8, 48}, {30, 120}, {20, 70}}},
        {Hockey,
         {0},
         "Calm angles and ",
         " reflexes—your stops became momentum swings. ",
         "Season line: {0} saves • {1} shutouts • {2} glove saves • {3} stick saves. {4}",
         {{700, 1950}, {1, 10}, {120, 380, 0.9f}, {100, 300, 0.9f}}},
        {Hockey,
         {1},
         "Positioning, leverage, and ",
         " grit protected your zone. ",
         "Season line: {0} hits • {1} blocks • {2} takeaways • {3} points. {4}",
         {{60, 220}, {50, 180}, {20, 80}, {10, 55, 0.85f}}},
        {Hockey,
         {2},
         "Two-way purpose and ",
         " vision tied lines together. ",
         "Season line: {0} goals • {1} assists • {2} faceoffs won • {3} hits. {4}",
         {{8, 42}, {12, 56}, {250, 950}, {30, 140, 0.9f}}},
        {Hockey,
         {3},
         "Speed wide and ",
         " finishing kept pressure on the boards. ",
         "Season line: {0} goals • {1} assists • {2} shots on target • {3} hits. {4}",
         {{10, 45}, {10, 52}, {60, 240}, {25, 120}}},
        {Hockey,
         {4},
         "Backbone of the bench—presence, protection, and ",
         " resolve. ",
         "Season line: {0} hits • {1} fights • {2} blocks • {3} points. {4}",
         {{90, 260}, {2, 18}, {20, 75}, {3, 25, 0.7f}}},
    };
    return lines;
}

// Aims at low + factor * span, shifts that by up to 12% of the span either way, and clamps it to
// the range. For {60, 180} at factor 0.8 the centre is 156 and the jitter at most 14, giving 142
// to 170; at factor 1 the centre is 180 and the clamp leaves 166 to 180.
int DrawFigure(engine::Random& random, int low, int high, float factor)
{
    // An empty or reversed range is widened to two above `low`, so that the span is positive.
    if (high <= low)
        high = low + 2;
    const float span = static_cast<float>(high - low);
    // The draw from 0 to 1 is stretched to -1 to 1 before scaling. Narrow ranges get no jitter: a
    // span of 3 gives at most 0.36, which rounds to 0.
    const int jitter =
        engine::ToInt(engine::RoundHalfToEven((2 * static_cast<float>(random.NextDouble()) - 1) * span * 0.12f));
    const int centre = engine::ToInt(engine::RoundHalfToEven(static_cast<float>(low) + factor * span));
    // A figure is a count, so it does not fall below 0 even if a range were to start there.
    const int lowest = std::max(0, low);
    const int highest = std::max(low + 1, high);
    return std::max(lowest, std::min(jitter + centre, highest));
}

// Strips spaces at both ends, but not tabs or line breaks. A text of nothing but spaces comes back
// empty; once a first non-space is found, a last one exists too, so one check is enough.
std::string Trimmed(std::string text)
{
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace

// Turns skill, mastery, injury and a little luck into one form value p, which picks the word and
// the verdict and scales the figures, so that prose and numbers agree. The text comes from the row
// for the player's sport and position, with two plainer sentences to fall back on.
std::string SportspersonSystem::CalculatePersonalSeasonResult(int overallSkill, int mastery, bool wasInjured)
{
    // A fresh source for every paragraph, as each season is told once.
    engine::Random random;
    const float s = static_cast<float>(std::clamp(overallSkill, 0, 100)) / 100;
    // Skill moves the base in steps, each including its lower bound. The f suffixes matter: skill
    // 90 divides to exactly 0.9f, whereas 0.9 as a double is slightly larger and would be missed.
    const float base = s >= 0.9f ? 1.35f : s >= 0.75f ? 1.2f : s >= 0.6f ? 1.0f : s >= 0.45f ? 0.85f : 0.7f;
    const float r = static_cast<float>(random.NextDouble());
    // Mastery shifts the base by at most 0.15 either way, and 50 leaves it alone. Skill 80 with
    // mastery 70 gives 1.2 + 0.06 = 1.26.
    float b = base + (static_cast<float>(std::clamp(mastery, 0, 100)) / 100 - 0.5f) * 0.3f;
    if (wasInjured)
        b *= 0.85f;
    // Luck moves the form by up to 5% either way: 1.26 becomes about 1.20 to 1.32, so the same
    // season may be told as outstanding or phenomenal. The floor matters for a weak, injured
    // player, whose form could otherwise sink to about 0.44.
    const float p = std::max(0.5f, b * (0.95f + r * 0.1f));

    const char* word = p >= 1.25f   ? "phenomenal"
                       : p >= 1.05f ? "outstanding"
                       : p >= 0.9f  ? "solid"
                       : p >= 0.75f ? "gritty"
                                    : "tough";
    // Read from the unclamped mastery: anything above 100 gets the first remark, anything negative
    // the last.
    const char* masteryRemark = mastery > 84   ? "Your mastery over your position shows every time you play."
                                : mastery > 64 ? "You’re becoming more confident and composed in your role."
                                : mastery > 44 ? "You’re improving steadily and learning from each challenge."
                                               : "There’s still plenty to refine, but your drive is undeniable.";
    static const char* const InjuryRemarks[] = {"Despite a setback, you fought through and finished strong.",
                                                "Recovery tested you, but your resilience stood out.",
                                                "You managed the knock smartly and still delivered when it mattered."};
    // The bound passed to Next is exclusive and must match the number of injury remarks.
    const std::string injuryRemark = wasInjured                  ? InjuryRemarks[random.Next(3)]
                                     : random.NextDouble() < 0.5 ? "Your fitness and consistency were key all year."
                                                                 : "You stayed sharp and focused throughout.";
    // Uses the same steps as the word above, except that gritty and tough share the last verdict.
    // Change the steps together, or word and verdict may disagree.
    const char* verdict = p >= 1.25f   ? "A season to remember."
                          : p >= 1.05f ? "A confident step forward."
                          : p >= 0.9f  ? "Steady influence, steady growth."
                                       : "Hard lessons—fuel for what’s next.";
    const std::string remarks = std::string(masteryRemark) + " " + injuryRemark + " ";

    const auto& career = CharacterService::GET_MainCharacterData()->UniqueProfessionSportspersonData();
    // SportIcon is empty for a sport other than the five team sports, so it serves here as the
    // test for having season lines. Such a career, or none at all, gets a sentence that names no
    // sport.
    if (!career || SportIcon(career->SportType()).empty())
        return Trimmed("You completed another " + std::string(word) + " season. " + remarks + verdict);
    const SportspersonSportType sport = career->SportType();
    // Stays -1 when the sport has no player record, since the visit is told not to create one. No
    // row lists -1, so the search below then finds nothing.
    int position = -1;
    VisitSportRecord(*career, sport, false, [&](auto& record) { position = static_cast<int>(record.RoleType()); });
    for (const SeasonLine& line : Lines()) {
        if (line.sport != sport || std::ranges::find(line.positions, position) == line.positions.end())
            continue;
        // Both the format string and the number of figures are known only at run time, hence a
        // store filled in a loop.
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        int previous = 0;
        for (size_t index = 0; index < line.figures.size(); ++index) {
            const Figure& figure = line.figures[index];
            int value = DrawFigure(random, figure.low, figure.high, figure.timesP * p + figure.plus);
            // A kicker attempts more field goals than he makes.
            if (sport == Football && position == 4 && index == 1)
                value = std::max(value, previous + 1);
            args.push_back(value);
            // Kept after the adjustment above, so at index 1 it holds the field goals made. With p
            // at 0.52 a kicker can draw 30 made and 30 attempted, and the attempts become 31.
            previous = value;
        }
        // Pushed after the figures, because its placeholder carries the next number.
        args.push_back(std::string(verdict));
        // Wrapping the word in a std::string makes the plus signs join text; two plain character
        // pointers cannot be added.
        return Trimmed(line.opening + std::string(word) + line.middle + remarks + fmt::vformat(line.line, args));
    }
    // Reached by one of the five team sports whose player has no record, or a role that no row
    // lists. It names the sport but gives no figures.
    return Trimmed("You wrapped a " + std::string(word) + " " + engine::ToLower(engine::NameOf(sport)) + " season. " +
                   remarks + verdict);
}

} // namespace TOVRENNA_FILES::Scripts
