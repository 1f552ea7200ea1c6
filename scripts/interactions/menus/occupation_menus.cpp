#include "scripts/interactions/menus/interactions_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;

namespace {

// Rows that are only shown.
MenuEntries Labels(std::initializer_list<const char*> titles)
{
    MenuEntries entries;
    for (const char* title : titles)
        entries.emplace_back(title, None, 18, "");
    return entries;
}

} // namespace

MenuEntries InteractionsStructureDataService::GetInteractions_FullTimeWork()
{
    return {
        {"Colleagues", Occupation_CoWorkersList, 15, "Icons/Interactions/icon_interaction_colleagues",
         "See list of your co-workers"},
        {"Management", Occupation_ManagementList, 15, "Icons/QuestionIcons/033-cool-4", "Company Directors"},
        {"Work More", Occupation_WorkMore, 15, "Icons/Interactions/icon_interaction_work_more", "Work more to improve"},
        {"Become CEO", Occupation_BecomeCEO, 18, "Icons/Interactions/icon_interaction_becomeceo"},
        {"Quit Job", Occupation_Resign, 15, "Icons/QuestionIcons/176-waving-hand", "Quit your job"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_PartTimeWork()
{
    return {
        {"Colleagues", Occupation_CoWorkersList, 15, "Icons/Interactions/icon_interaction_colleagues",
         "See list of your co-workers"},
        {"Management", Occupation_ManagementList, 15, "Icons/QuestionIcons/033-cool-4", "Company Directors"},
        {"Quit Job", Occupation_Resign, 15, "Icons/QuestionIcons/176-waving-hand", "Quit your job"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_School()
{
    return {
        {"Classmates", Occupation_MyClass, 5, "Icons/QuestionIcons/school_class"},
        {"Teachers", Occupation_Faculty, 5, "Icons/QuestionIcons/school_faculty"},
        {"Study More", Occupation_StudyMore, 5, "Icons/Interactions/icon_interaction_study_more"},
        {"Skip Classes", Occupation_SkipSchool, 5, "Icons/QuestionIcons/138-smart"},
        {"Quit", Occupation_DropOut, 5, "Icons/QuestionIcons/123-surprised-6"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_College()
{
    return {
        {"Classmates", Occupation_MyClass, 5, "Icons/QuestionIcons/school_class"},
        {"Professors", Occupation_Faculty, 5, "Icons/QuestionIcons/school_faculty"},
        {"Study More", Occupation_StudyMore, 5, "Icons/Interactions/icon_interaction_study_more"},
        {"Skip College Classes", Occupation_SkipCollege, 5, "Icons/QuestionIcons/138-smart"},
        {"Quit", Occupation_DropOut, 5, "Icons/QuestionIcons/123-surprised-6"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActiveClubsList()
{
    return Labels({"Astronomy Club", "Choir",        "Cooking Club", "Football",           "Ice Hockey",
                   "Politics Club",  "Pottery Club", "Sewing Club",  "Skateboarding Club", "Soccer",
                   "Swimming",       "Tennis",       "Track",        "Tutoring",           "Ultimate Frisbee",
                   "Volleyball",     "Wrestling",    "Basketball",   "Animal Rights Club", "Badminton",
                   "Baseball",       "Bowling Club", "Cheerleading", "Cross Country",      "Diving",
                   "Drama",          "Electronics"});
}

MenuEntries InteractionsStructureDataService::GetInteractions_SchoolGroupsList()
{
    return Labels({"Artsy Kids", "Band Geeks", "Brainy Kids", "Drama Kids", "Gamers", "Goths", "Jocks", "Loners",
                   "Nerds", "Normals", "Popular Kids", "Skaters", "Social Floaters", "Talented Kids", "Trouble Makers",
                   "Weebs"});
}

} // namespace TOVRENNA_FILES::Scripts
