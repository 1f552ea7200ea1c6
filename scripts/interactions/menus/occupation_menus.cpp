/*
 * Builds the fixed lists for jobs and schools. The work, school and college lists take their rows
 * from the occupation catalogue, apart from one college row written in place, while the club and
 * group lists turn plain names into rows through Labels. Each call returns a new vector by value,
 * so there is no shared state and no order of calls to keep. The order inside the braces is the
 * order on the screen.
 */
#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include "scripts/interactions/catalogue/occupation_entries.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;
using OccupationEntries = InteractionsConstantDataOccupation;

namespace {

// Rows that are only shown.
MenuEntries Labels(std::initializer_list<const char*> titles)
{
    MenuEntries entries;
    // The four arguments pick the constructor that takes the age third. Each title is copied into
    // the row's own string, so the rows outlive the list passed in.
    for (const char* title : titles)
        entries.emplace_back(title, None, 18, "");
    return entries;
}

} // namespace

MenuEntries InteractionsStructureDataService::GetInteractions_FullTimeWork() const
{
    return {
        OccupationEntries::InteractionCoWorkers, OccupationEntries::InteractionManagement,
        OccupationEntries::InteractionWorkMore,  OccupationEntries::InteractionBecomeCEO,
        OccupationEntries::InteractionResign,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_PartTimeWork() const
{
    // The full-time list without its work-more and CEO rows, the other three kept in the same
    // order.
    return {
        OccupationEntries::InteractionCoWorkers,
        OccupationEntries::InteractionManagement,
        OccupationEntries::InteractionResign,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_School() const
{
    return {
        OccupationEntries::InteractionMyClass,   OccupationEntries::InteractionFaculty,
        OccupationEntries::InteractionStudyMore, OccupationEntries::InteractionSkipSchool,
        OccupationEntries::InteractionDropOut,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_College() const
{
    // Differs from the school list in two rows: the faculty row is written out to carry the title
    // "Professors", and skipping has a college entry of its own. Screens find entries by title, so
    // changing this one also affects any lookup by it.
    return {
        OccupationEntries::InteractionMyClass,
        {"Professors", Occupation_Faculty, 5, "Icons/QuestionIcons/school_faculty"},
        OccupationEntries::InteractionStudyMore,
        OccupationEntries::InteractionSkipCollege,
        OccupationEntries::InteractionDropOut,
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActiveClubsList() const
{
    // Alphabetical only as far as Wrestling, after which a second run starts with Basketball, so
    // sorting the names would change the displayed order.
    return Labels({"Astronomy Club", "Choir",        "Cooking Club", "Football",           "Ice Hockey",
                   "Politics Club",  "Pottery Club", "Sewing Club",  "Skateboarding Club", "Soccer",
                   "Swimming",       "Tennis",       "Track",        "Tutoring",           "Ultimate Frisbee",
                   "Volleyball",     "Wrestling",    "Basketball",   "Animal Rights Club", "Badminton",
                   "Baseball",       "Bowling Club", "Cheerleading", "Cross Country",      "Diving",
                   "Drama",          "Electronics"});
}

MenuEntries InteractionsStructureDataService::GetInteractions_SchoolGroupsList() const
{
    return Labels({"Artsy Kids", "Band Geeks", "Brainy Kids", "Drama Kids", "Gamers", "Goths", "Jocks", "Loners",
                   "Nerds", "Normals", "Popular Kids", "Skaters", "Social Floaters", "Talented Kids", "Trouble Makers",
                   "Weebs"});
}

} // namespace TOVRENNA_FILES::Scripts
