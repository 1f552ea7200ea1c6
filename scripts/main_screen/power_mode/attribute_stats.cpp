/*
 * Supplies the rows of the attribute editor and the words for their values. AttributeStatsAt
 * copies the rows that suit an age out of a constant table, with their values at 0.
 * PowerModeController then fills the copies from a life's stats, finding each stat through StatOf,
 * and writes them back the same way on saving. A row is tied to its stat by Type and not by its
 * place: Ambition is fifth in the table but eighteenth in the enum.
 */
#include "scripts/main_screen/power_mode/attribute_stats.h"

#include "scripts/character/age_rules.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum CharPersonalityInternalStatsType;

// clang-format off
constexpr AttributeStat Attributes[] = {
    {"Health", "The overall physical and mental well-being of an individual.", "Icons/StatsIcons/health1", 0, Health,
     {"Peak Health", "Very Healthy", "Good Health", "Average Health", "Below Average Health", "Poor Health"}},
    {"Happiness", "The state of experiencing joy, satisfaction, and contentment in life.", "Icons/StatsIcons/happiness1", 0, Happiness,
     {"Blissful", "Very Happy", "Happy", "Content", "Unhappy", "Very Unhappy"}},
    {"Intellect", "The capacity for understanding, reasoning, and problem-solving.", "Icons/StatsIcons/intellect1", 0, Intellect,
     {"Genius", "Very Intelligent", "Intelligent", "Average", "Below Average", "Limited"}},
    {"Looks", "The physical appearance and attractiveness of an individual.", "Icons/StatsIcons/looks1", 0, Looks,
     {"Stunning", "Very Attractive", "Attractive", "Average", "Below Average", "Unattractive"}},
    {"Ambition", "The strong desire and determination to achieve success and goals.", "Icons/Stats/icon_stat_ambition", 0, Ambition,
     {"Unstoppable", "Very Ambitious", "Driven", "Average", "Content", "Unmotivated"}},
    {"Courage", "The ability to face fear, danger, or adversity with confidence and bravery.",
     "Icons/Stats/icon_stat_courage", 0, Courage,
     {"Heroic", "Fearless", "Brave", "Average", "Timid", "Cowardly"}},
    {"Discipline", "The capacity to maintain self-control and adhere to rules or a personal code of conduct.",
     "Icons/Stats/icon_stat_discipline", 0, Discipline,
     {"Unyielding", "Determined", "Focused", "Average", "Inconsistent", "Undisciplined"}},
    {"Loyalty", "The quality of being faithful and devoted to others.", "Icons/Stats/icon_stat_loyalty", 0, Loyalty,
     {"Devoted", "Faithful", "Dependable", "Average", "Unreliable", "Disloyal"}},
    {"Karma", "The concept of cause and effect where a person's actions influence their future experiences.",
     "Icons/Stats/icon_stat_karma", 0, Karma,
     {"Blessed", "Positive", "Favorable", "Neutral", "Unfavorable", "Negative"}},
    {"Kindness", "The quality of being friendly, generous, and considerate towards others.",
     "Icons/Stats/icon_stat_kindness", 0, Kindness,
     {"Saintly", "Compassionate", "Friendly", "Average", "Indifferent", "Unkind"}},
    {"Religiousness", "The degree of belief and involvement in religious practices and spiritual faith.",
     "Icons/Stats/icon_stat_religiousness", 0, Religiousness,
     {"Fanatic", "Zealous", "Devout", "Moderate", "Agnostic", "Non-believer"}},
    {"Willpower", "The strength to pursue goals and resist temptations and distractions.",
     "Icons/Stats/icon_stat_willpower", 0, Willpower,
     {"Indomitable", "Very Strong", "Strong", "Moderate", "Fragile", "Weak-willed"}},
    {"Generosity", "The willingness to give and share resources, time, and care with others.",
     "Icons/Stats/icon_stat_generosity", 0, Generosity,
     {"Philanthropic", "Altruistic", "Giving", "Average", "Selfish", "Stingy"}},
    {"Craziness", "The tendency to behave in unconventional, unpredictable, or eccentric ways.",
     "Icons/Stats/icon_stat_craziness", 0, Craziness,
     {"Mad", "Wild", "Unstable", "Eccentric", "Quirky", "Sane"}},
    {"Professionalism", "The standard of behavior and attitude expected in a professional setting.",
     "Icons/Stats/icon_stat_professionalism", 0, Professionalism,
     {"Exemplary", "Highly Professional", "Professional", "Average", "Inconsistent", "Unprofessional"}},
    {"Athleticism", "The ability to perform physical activities with strength, agility, and endurance.",
     "Icons/Stats/icon_stat_athleticism", 0, Athleticism,
     {"Athlete", "Fit", "Active", "Average", "Inactive", "Couch Potato"}},
    {"Integrity", "The adherence to moral and ethical principles, maintaining honesty and fairness.",
     "Icons/Stats/icon_stat_honesty", 0, Integrity,
     {"Exemplary", "Ethical", "Principled", "Average", "Questionable", "Corrupt"}},
    {"Fertility", "The natural capability to produce offspring.", "Icons/Stats/icon_stat_fertility", 0, Fertility,
     {"Extremely Fertile", "Very Fertile", "High Fertility", "Average Fertility", "Low Fertility ", "Bone Dry"}},
    {"Responsibility", "The ability to be dependable and to fulfill duties and obligations.",
     "Icons/Stats/icon_stat_responsibility", 0, Responsibility,
     {"Exemplary", "Dependable", "Reliable", "Average", "Unreliable", "Irresponsible"}},
};

// Keeps the type Looks, so a minor's value is read from and saved to the same stat as an adult's;
// only the description and the level words differ.
constexpr AttributeStat LooksOfMinor =
    {"Looks", "The physical appearance of an individual.", "Icons/StatsIcons/looks1", 0, Looks,
     {"Excellent", "Very Good", "Good", "Average", "Below Average", "Scruffy"}};
// clang-format on

} // namespace

// The two enums are matched by the enumerators' names and not by their numbers, so their orders
// may differ. A name changed in one enum must be changed in the other, or the stat is no longer
// found and the controller passes over its row.
std::optional<CharacterStatsDataType> StatOf(CharPersonalityInternalStatsType type)
{
    return engine::ParseEnum<CharacterStatsDataType>(engine::NameOf(type));
}

// The result is used unchecked, so each stat passed in must have a namesake in
// CharPersonalityInternalStatsType.
CharPersonalityInternalStatsType PersonalityStatOf(CharacterStatsDataType stat)
{
    return *engine::ParseEnum<CharPersonalityInternalStatsType>(engine::NameOf(stat));
}

// Takes the word of the first floor that the value reaches, from the top. A Health of 75 misses 90
// and reaches 70, the second floor, which gives "Very Healthy"; 9.5 reaches only 0 and gives "Poor
// Health". The value is compared unrounded, so 89.6 still belongs to the second word.
const char* AttributeStat::LevelWord() const
{
    // Must have as many floors as LevelWordList has words, because the loop counts the words and
    // uses the same index here.
    constexpr double BandFloors[] = {90, 70, 50, 30, 10, 0};
    for (size_t band = 0; band < LevelWords.size(); ++band)
        if (Value >= BandFloors[band] && Value <= 100)
            return LevelWords[band];
    // Reached only by values outside the scale: one below 0 meets no floor, and one above 100
    // fails the upper limit in each band.
    return "Normal";
}

// An adult gets all nineteen rows, a minor eighteen. The controller saves only the rows it was
// given, so a minor's stored fertility stays untouched by the editor.
std::vector<AttributeStat> AttributeStatsAt(int age)
{
    std::vector<AttributeStat> rows;
    for (const AttributeStat& row : Attributes) {
        // Adults take the table as it stands. For a minor the fertility row is passed over and the
        // looks row is swapped in place, so the other rows keep their order.
        if (AgeRules::IsAdult(age))
            rows.push_back(row);
        else if (row.Type != Fertility)
            rows.push_back(row.Type == Looks ? LooksOfMinor : row);
    }
    // The rows are copies, so values set on them never reach the table, and the next call starts
    // from 0 again.
    return rows;
}

} // namespace TOVRENNA_FILES::Scripts
