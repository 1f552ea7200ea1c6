#pragma once

#include "engine/core/text_rows.h"

#include <string>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// Short first-person lines for a life's yearly story, kept in reserve: the game does not read them yet.
// Lines about a relation are split by the player's age. The first read of any list fills them all at once, and
// the one line that quotes the life's currency keeps the symbol of the life current at that moment.
class StoryYearlyHappenings {
public:
    using Lines = engine::TextRows;

    // What happened to the player lately, and what the player is thinking.
    static Lines MainStoryEveryYearMyHappenings();
    static Lines MainStoryEveryYearThoughts();

    // A relation's lists are named MainStoryEveryYearHappenings, the relation, "_Age" and the band of the player's age.
    static Lines MainStoryEveryYearHappeningsFriends_Age0_3();
    static Lines MainStoryEveryYearHappeningsFriends_Age4_15();
    static Lines MainStoryEveryYearHappeningsFriends_Age16_30();
    static Lines MainStoryEveryYearHappeningsFriends_Age31_60();
    static Lines MainStoryEveryYearHappeningsFriends_Age61_100();

    static Lines MainStoryEveryYearHappeningsFather_Age0_3();
    static Lines MainStoryEveryYearHappeningsFather_Age4_15();
    static Lines MainStoryEveryYearHappeningsFather_Age16_30();
    static Lines MainStoryEveryYearHappeningsFather_Age31_60();
    static Lines MainStoryEveryYearHappeningsFather_Age61_100();

    static Lines MainStoryEveryYearHappeningsMother_Age0_3();
    static Lines MainStoryEveryYearHappeningsMother_Age4_15();
    static Lines MainStoryEveryYearHappeningsMother_Age16_30();
    static Lines MainStoryEveryYearHappeningsMother_Age31_60();
    static Lines MainStoryEveryYearHappeningsMother_Age61_100();

    static Lines MainStoryEveryYearHappeningsSister_Age0_3();
    static Lines MainStoryEveryYearHappeningsSister_Age4_15();
    static Lines MainStoryEveryYearHappeningsSister_Age16_30();
    static Lines MainStoryEveryYearHappeningsSister_Age31_60();
    static Lines MainStoryEveryYearHappeningsSister_Age61_100();

    // The brother's bands keep an underscore after "Age". Row 43 of the 16-30 band quotes the currency.
    static Lines MainStoryEveryYearHappeningsBrother_Age_0_3();
    static Lines MainStoryEveryYearHappeningsBrother_Age_4_15();
    static Lines MainStoryEveryYearHappeningsBrother_Age_16_30();
    static Lines MainStoryEveryYearHappeningsBrother_Age_31_60();
    static Lines MainStoryEveryYearHappeningsBrother_Age_61_100();

    // The line of the business the player started with a brother, for the given currency symbol.
    static std::string BrotherBusinessLine(std::string_view currency);
};

} // namespace TOVRENNA_FILES::Scripts
