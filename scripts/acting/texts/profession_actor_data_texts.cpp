/*
 * Defines the role titles for film and series crews as two constant tables filled before the game
 * runs. The film table is written out by hand, and the series table is computed from it, so an
 * edit to a film title reaches both. Constants of one source file are built from top to bottom, so
 * the film table has to stay above the series table, which would otherwise copy a table not yet
 * built.
 */
#include "scripts/acting/texts/profession_actor_data_texts.h"

namespace TOVRENNA_FILES::Scripts {

// The first three entries are a fixed head for the series table, which puts its own titles right
// after them by position, not by name. A title added among these three pushes "Ensemble Actor"
// behind the series' extra actors, and the table must never have fewer than three entries. Keep
// the comma after each title, since C++ silently joins two neighbouring literals into one.
const engine::TextTable ProfessionActorDataTexts::MovieProductionTeamRoleTitles = {"Lead Actor",
                                                                                   "Supporting Actor",
                                                                                   "Ensemble Actor",
                                                                                   "Cameo Actor",
                                                                                   "Extra",
                                                                                   "Stand-in",
                                                                                   "Stunt Double",
                                                                                   "Assistant Director",
                                                                                   "Producer",
                                                                                   "Executive Producer",
                                                                                   "Writer",
                                                                                   "Script Supervisor",
                                                                                   "Casting Director",
                                                                                   "Cinematographer",
                                                                                   "Camera Operator",
                                                                                   "Storyboard Artist",
                                                                                   "Sound Engineer",
                                                                                   "Boom Operator",
                                                                                   "Lighting Technician",
                                                                                   "Gaffer",
                                                                                   "Grip",
                                                                                   "Editor",
                                                                                   "Visual Effects Artist",
                                                                                   "Makeup Artist",
                                                                                   "Costume Designer",
                                                                                   "Set Designer",
                                                                                   "Props Master",
                                                                                   "Location Manager"};

// A series has the crew of a film, and three more kinds of actor.
const engine::TextTable ProfessionActorDataTexts::TVShowProductionTeamRoleTitles = [] {
    // Works on a copy, because the film table is const and must keep its own list.
    engine::TextTable roles = MovieProductionTeamRoleTitles;
    // Offset 3 is the place before "Cameo Actor", so the series list runs "Ensemble Actor",
    // "Recurring Actor", "Regular Actor", "Guest Star", "Cameo Actor". From there on, a title's
    // index is three higher than in the film table: "Extra" moves from 4 to 7, so an index into
    // one table does not fit the other.
    roles.insert(roles.begin() + 3, {"Recurring Actor", "Regular Actor", "Guest Star"});
    return roles;
}();

} // namespace TOVRENNA_FILES::Scripts
