#pragma once

#include <array>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// Given names and surnames of Britain and the United States, kept in reserve: people are named from the nations'
// own name files instead. Each list is ranked, the commonest first, and holds ASCII letters only.

// Given names in title case, one list for both countries.
struct FirstNamesUKUSAData {
    struct Male {
        static const std::array<std::string_view, 1000> FirstNamesArray;
    };
    struct Female {
        static const std::array<std::string_view, 1000> FirstNamesArray;
    };
};

// British surnames in title case, a Mc or Mac name with a second capital after the prefix. Element 0 stands ahead
// of the ranking, which starts at element 1.
struct LastNamesUKData {
    static const std::array<std::string_view, 1000> LastNamesArray;
};

// American surnames in capitals.
struct LastNamesUSAData {
    static const std::array<std::string_view, 999> LastNamesArray;
};

} // namespace TOVRENNA_FILES::Scripts
