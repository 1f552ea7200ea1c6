#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// Schools, degrees, and the words around a birth. None holds a placeholder.
struct GeneralModelData {
    struct Data {
        // A teacher's job title.
        static const engine::TextTable SchoolTeachersTypes;
        // A professor's job title.
        static const engine::TextTable CollegeProfessorsTypes;
        // The kinds of school, spelled and ordered as SchoolType.
        static const engine::TextTable SchoolTypes;
        // Degree subjects. Saved lives and job requirements hold them by exact spelling.
        static const engine::TextTable CollegeAndUniversityDegrees;
        // How a life began: 21 unusual births, then 10 ordinary ones.
        static const engine::TextTable MainStoryHowWasBornTexts;
        // What a grudging relative says to the newborn.
        static const engine::TextTable PlayerBornGreetings_Bad;
        // What a relative with no strong feelings says to the newborn.
        static const engine::TextTable PlayerBornGreetings_Normal;
        // What a delighted relative says to the newborn.
        static const engine::TextTable PlayerBornGreetings_Good;
    };
};

} // namespace TOVRENNA_FILES::Scripts
