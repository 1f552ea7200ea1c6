#pragma once

#include "engine/core/text_rows.h"

namespace TOVRENNA_FILES::Scripts {

struct ReserveTables;

// The reserve of extended lists keeps a namespace of its own (docs/architecture.md).
namespace DataVault {

// Lists of names and kinds kept in reserve: colleges and universities, joke jobs, venues, surnames, pubs,
// performers, shows, films, prisoners' nicknames, cars, homes, schooling, odd jobs and towns. Rows stand exactly
// as written, blanks and repeats included. Only the performers are open to the game, and nothing reads them yet.
// A decision in an issue, that the names of real people, brands and firms are invented: the names of performers, the
// car makes and their models, the video sites of the odd jobs ("Clipcaster" and "FLIKFLAKer" in place of the real
// sites' names) and the titles of shows and films that are a studio's or a producer's mark ("Chimney Tops!",
// "Frostbound 2", "Toy Box Heroes 4") are our own: the rows keep their count, their grouping and their repeats, but
// no real person, brand or firm is named. A title that is no one's mark, such as a year or an old novel's name, stands
// as written.
// The engine layer: our C++ has no root object type for every class to derive from, so the holder derives from nothing.
class TextsDataFileExtended {
public:
    using Rows = engine::TextRows;

    TextsDataFileExtended() = default;

    static const Rows Concerts;

private:
    // A decision of the issue that every part of the game that nothing reaches is still reached by the checks, through
    // a test: the registry of reserve lists is the one friend, which hands these eighteen out by name (AllReserveLists,
    // FindReserveList) to the tests and the developers' tool, so that a lost, shortened or changed list fails a test.
    // Nothing in the game reads them.
    friend struct Scripts::ReserveTables;

    static const Rows CollegeUK;
    static const Rows UniversityUK;
    static const Rows UniversityUSA;
    static const Rows Jobs;
    static const Rows CoffeShopNames;
    static const Rows CinemasNames;
    static const Rows NightClubNames;
    static const Rows RestaurantNames;
    static const Rows FrenchSurnames;
    static const Rows PubNames;
    static const Rows Theatre;
    static const Rows Movies;
    static const Rows PrisonerName;
    static const Rows Cars;
    static const Rows PlacesToLive;
    static const Rows Education;
    static const Rows Freelance_Work;
    static const Rows CitiesUK;
};

} // namespace DataVault

} // namespace TOVRENNA_FILES::Scripts
