#pragma once

#include "engine/core/text_rows.h"
#include "engine/core/text_table.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

struct ReserveTables;

// General lists from which story lines, news and shared messages are put together. None holds a placeholder.
// The lists are declared in the order in which they are built. Those that a feature reads are vectors filled, one after
// another, as the program starts, before any of the game's code runs. The seven that nothing reads are kept the way the
// engine keeps every long constant table, as packed rows (`engine::TextRows`) that are whole the moment the program is
// loaded, and each stands in the file of the reserve lists it belongs with: no list is ever read half built or built
// twice, and a list that nobody reads costs no start-up work and about the size of its text.
struct TextsDataFile {
    struct Data {
        // What a player sends along with a shared picture.
        static const engine::TextTable ShareTexts;
        // Kept in reserve, unread: one empty entry.
        static const engine::TextRows ThingsPeopleDo;
        // Kept in reserve, unread: things that break, from a plate to someone's trust.
        static const engine::TextRows ThingsToBreak;
        // Openings of the television line; a show's title follows directly.
        static const engine::TextTable WatchTV_preffix;
        // Closings of the television line.
        static const engine::TextTable WatchTV_suffix;
        // Shows for the very young.
        static const engine::TextTable WatchTV_babyShows;
        // Shows for school children and teenagers.
        static const engine::TextTable WatchTV_kidShows;
        // Shows for adults.
        static const engine::TextTable WatchTV_adultShows;
        // Shows for the elderly.
        static const engine::TextTable WatchTV_oldShows;
        // What follows "My father " when a child grows up without him.
        static const engine::TextTable ReasonsNoFather;
        // What follows "My mother " when a child grows up without her.
        static const engine::TextTable ReasonsNoMother;
        // Kinds of book with their article; the word "book" follows.
        static const engine::TextTable TypesOfBooks;

    private:
        // Kept in reserve, unread and private to the holder, as is Crimes. The registry of reserve lists is the one
        // friend: nothing in the game reads these lists, and the registry is how the checks reach every list we keep
        // without a reader, these three among them, so that a lost or shortened list fails a test.
        friend struct ReserveTables;
        // Towns of the United States without their state, grouped by state, states and towns alphabetical; a name
        // that several states have stands once under each.
        static const engine::TextRows CitiesAmerica;
        // An outline of kinds of pets: a group heading ends with a colon, and each item of its group but the last
        // with a comma.
        static const engine::TextRows Pets;

    public:
        // Pastimes for the news; the last 44 are the playing of each instrument.
        static const engine::TextTable Hobbies;
        // Instruments, to follow "playing ".
        static const engine::TextTable MusicInstruments;
        // The countries of the world, compared by exact spelling.
        static const engine::TextTable GlobalCountries;

    private:
        // Criminal offences, alphabetical; a qualifier follows an en dash.
        static const engine::TextRows Crimes;

    public:
        // How fate caught up with a wicked relative.
        static const engine::TextTable DeathReasonsBadKarma;
        // How a reckless relative died.
        static const engine::TextTable DeathReasonsHighCraziness;
        // Causes of a death from ill health.
        static const engine::TextTable DeathReasonsHealth;
        // Kept in reserve, unread: how a dog died.
        static const engine::TextRows DeathReasonsDogs;
        // Kept in reserve, unread: diseases, conditions, injuries and health topics, alphabetical; some give another
        // name in brackets.
        static const engine::TextRows Illnesses;
    };
};

} // namespace TOVRENNA_FILES::Scripts
