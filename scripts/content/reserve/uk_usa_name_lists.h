#pragma once

#include "engine/core/text_rows.h"

namespace TOVRENNA_FILES::Scripts {

// Given names and surnames of Britain and the United States, kept in reserve: people are named from the nations'
// own name files instead. Each list is ranked, the commonest first, and holds ASCII letters only.

// Given names in title case, one list for both countries.
struct FirstNamesUKUSAData {
    struct Male {
        static const engine::TextRows FirstNamesArray;
    };
    struct Female {
        static const engine::TextRows FirstNamesArray;
    };
};

// British surnames in title case, a Mc or Mac name with a second capital after the prefix. Element 0 stands ahead
// of the ranking, which starts at element 1.
struct LastNamesUKData {
    static const engine::TextRows LastNamesArray; // 1,000 rows
};

// American surnames in capitals.
struct LastNamesUSAData {
    static const engine::TextRows LastNamesArray; // 999 rows
};

} // namespace TOVRENNA_FILES::Scripts
