#pragma once

#include "scripts/foundation/records/person_types.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

// One row of the attribute editor. It names its stat as the records do, by CharacterStatsDataType, rather than by the
// number of another order (CharPersonalityInternalStatsType); the row is never saved.
struct AttributeStat {
    CharacterStatsDataType Type;
    const char* Description;
    const char* IconPath;

    // For values from 90, 70, 50, 30, 10 and 0.
    std::array<const char*, 6> LevelWords;
    double Value = 0;

    std::string_view Title() const { return engine::NameOf(Type); }
    const char* LevelWord() const;
};

// The rows in the editor's order. Nothing about a child is told in terms of fertility or attractiveness: a minor has no
// fertility row, and their looks are ranked in plain words ("Excellent" to "Scruffy") instead of "Stunning" to
// "Unattractive". A new life's stats are chosen before birth, so its editor has the child's rows.
std::vector<AttributeStat> AttributeStatsAt(int age);

} // namespace TOVRENNA_FILES::Scripts
