#pragma once

#include "scripts/foundation/records/person_types.h"

#include <array>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

// The stats as the attribute editor numbers them. Each stands for the record's stat of the same name, both ways.
NAMED_ENUM(CharPersonalityInternalStatsType, Health, Happiness, Intellect, Looks, Athleticism, Discipline, Fertility,
           Karma, Willpower, Religiousness, Generosity, Craziness, Kindness, Professionalism, Courage, Loyalty,
           Integrity, Ambition, Responsibility);

// None for a value that is none of the nineteen.
std::optional<CharacterStatsDataType> StatOf(CharPersonalityInternalStatsType type);
CharPersonalityInternalStatsType PersonalityStatOf(CharacterStatsDataType stat);

// One row of the attribute editor; the row is never saved.
struct AttributeStat {
    // The words that tell the value's level, for values from 90, 70, 50, 30, 10 and 0.
    using LevelWordList = std::array<const char*, 6>;

    constexpr AttributeStat(const char* title, const char* description, const char* iconPath, double value,
                            CharPersonalityInternalStatsType type, LevelWordList levelWords)
        : Title(title), Description(description), IconPath(iconPath), Value(value), Type(type), LevelWords(levelWords)
    {}

    void SetValue(double value) { Value = value; }
    const char* LevelWord() const;

    const char* Title;
    const char* Description;
    const char* IconPath;
    double Value;
    CharPersonalityInternalStatsType Type;
    LevelWordList LevelWords;
};

// The rows in the editor's order. Nothing about a child is told in terms of fertility or attractiveness: a minor has no
// fertility row, and their looks are ranked in plain words ("Excellent" to "Scruffy") instead of "Stunning" to
// "Unattractive". A new life's stats are chosen before birth, so its editor has the child's rows.
std::vector<AttributeStat> AttributeStatsAt(int age);

} // namespace TOVRENNA_FILES::Scripts
