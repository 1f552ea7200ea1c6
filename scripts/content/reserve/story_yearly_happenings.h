#pragma once

#include "engine/core/text_rows.h"

#include <cstddef>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// Short first-person lines for a life's yearly story, kept in reserve: the game does not read them yet.
// Lines about a relation are split by the player's age. The first read of any list fills them all at once, and
// the one line that quotes the life's currency keeps the symbol of the life current at that moment.
class StoryYearlyHappenings {
public:
    using Lines = engine::TextRows;

    // One list of the table, kept as a field: reading it in any way fills the whole table first if it is not yet
    // filled. A plain constant could not wait for that first read, and the currency line must quote the life current
    // then, not the default life of the program's start.
    class List {
    public:
        constexpr explicit List(Lines (*read)()) : read_(read) {}

        Lines operator()() const { return read_(); }
        operator Lines() const { return read_(); }
        std::size_t size() const { return read_().size(); }
        std::string_view operator[](std::size_t row) const { return read_()[row]; }
        Lines::Iterator begin() const { return read_().begin(); }
        Lines::Iterator end() const { return read_().end(); }

    private:
        Lines (*read_)();
    };

    // What happened to the player lately, and what the player is thinking.
    static const List MainStoryEveryYearMyHappenings;
    static const List MainStoryEveryYearThoughts;

    // A relation's lists are named MainStoryEveryYearHappenings, the relation, "_Age" and the band of the player's age.
    static const List MainStoryEveryYearHappeningsFriends_Age0_3;
    static const List MainStoryEveryYearHappeningsFriends_Age4_15;
    static const List MainStoryEveryYearHappeningsFriends_Age16_30;
    static const List MainStoryEveryYearHappeningsFriends_Age31_60;
    static const List MainStoryEveryYearHappeningsFriends_Age61_100;

    static const List MainStoryEveryYearHappeningsFather_Age0_3;
    static const List MainStoryEveryYearHappeningsFather_Age4_15;
    static const List MainStoryEveryYearHappeningsFather_Age16_30;
    static const List MainStoryEveryYearHappeningsFather_Age31_60;
    static const List MainStoryEveryYearHappeningsFather_Age61_100;

    static const List MainStoryEveryYearHappeningsMother_Age0_3;
    static const List MainStoryEveryYearHappeningsMother_Age4_15;
    static const List MainStoryEveryYearHappeningsMother_Age16_30;
    static const List MainStoryEveryYearHappeningsMother_Age31_60;
    static const List MainStoryEveryYearHappeningsMother_Age61_100;

    static const List MainStoryEveryYearHappeningsSister_Age0_3;
    static const List MainStoryEveryYearHappeningsSister_Age4_15;
    static const List MainStoryEveryYearHappeningsSister_Age16_30;
    static const List MainStoryEveryYearHappeningsSister_Age31_60;
    static const List MainStoryEveryYearHappeningsSister_Age61_100;

    // The brother's bands keep an underscore after "Age". Row 43 of the 16-30 band quotes the currency.
    static const List MainStoryEveryYearHappeningsBrother_Age_0_3;
    static const List MainStoryEveryYearHappeningsBrother_Age_4_15;
    static const List MainStoryEveryYearHappeningsBrother_Age_16_30;
    static const List MainStoryEveryYearHappeningsBrother_Age_31_60;
    static const List MainStoryEveryYearHappeningsBrother_Age_61_100;
};

} // namespace TOVRENNA_FILES::Scripts
