// The Actions screen's two sections and the activity lists behind them: every title, type, icon and age in order.
#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include <gtest/gtest.h>

#include <functional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Menus = InteractionsStructureDataService;
using Menus2 = InteractionsStructureDataService2;
using enum InteractionType;

// One expected entry, filled by position from brace lists as title, type, icon, age. Title and
// icon are both strings, so swapping those two fields would still compile while each expected
// title landed in the icon and the other way round. The subtitle has no column, because the test
// loop holds every entry to the same one.
struct Row {
    std::string title;
    InteractionType type;
    std::string icon;
    // Compared for equality, not as a lower bound, so raising or lowering an entry's age by one
    // year fails the test until its row is changed too.
    int age;
};

// Ties one menu getter to the full list it must return. The name is only a label for failure
// output and takes no part in the comparison.
struct Case {
    const char* name;
    // Holds a call still to be made, so the table can mix getters from both service classes and no
    // menu is built until the test loop invokes it.
    std::function<MenuEntries()> build;
    std::vector<Row> rows;
};

// Service is deduced from the member pointer, which is how getters of Menus and Menus2 end up
// behind the same function type. Only const getters without parameters that return MenuEntries by
// value fit this signature.
template <class Service>
std::function<MenuEntries()> Of(MenuEntries (Service::*build)() const)
{
    // The pointer is captured by copy, since the parameter is gone by the time the lambda runs.
    // Each call default-constructs a temporary service that dies at the end of the statement; the
    // entries outlive it because they are returned by value. A service that needed constructor
    // arguments would not compile here.
    return [build] { return (Service().*build)(); };
}

// Shared by the "legal and government" and "personal" cases, which therefore must return identical
// lists. If the two menus are ever meant to differ, give each its own rows instead of editing
// these. It has to stay above Cases, which copies it during static initialization; within one
// source file such objects are initialized in order of definition.
const std::vector<Row> LegalRows = {
    {"Change Name", LegalAndGovernment_ChangeName, "Icons/Actions/icon_change_name", 18},
    {"Change Sexuality", LegalAndGovernment_ChangeSexuality, "Icons/Actions/icon_change_sexuality", 18},
    {"Change Gender", LegalAndGovernment_ChangeGender, "Icons/Actions/icon_change_gender", 18}};

// Row order is part of the expectation, as entries are matched by index. Covering another menu
// takes only a new element here, since the loop walks the whole array. Some entries are expected
// in more than one place: "Adopt Child" closes the "love and friends" list and is also the whole
// "adopt child" list, so changing its icon or age means editing both.
const Case Cases[] = {
    {"main",
     Of(&Menus::GetInteractions_ActionsMainScene),
     {{"Home", InteractiveScene_OpenHome, "Icons/Interactions/icon_interaction_visit_home", 4},
      {"Events", InteractiveScene_Events, "Icons/Interactions/icon_interaction_city_happenings", 15}}},
    {"categories",
     Of(&Menus::GetInteractions_CityActionsMainScene),
     {{"Love & Friends", ActionsMenu_LoveAndFriends, "Icons/Interactions/icon_interaction_love_and_friends", 15},
      {"Shopping", ActionsMenu_Shopping, "Icons/Interactions/icon_interaction_shopping", 13},
      {"Leisure", ActionsMenu_Leisure, "Icons/Interactions/icon_interaction_going_out", 5},
      {"Healthcare", ActionsMenu_Healthcare, "Icons/Interactions/icon_interaction_healthcare", 5},
      {"Self Development", ActionsMenu_SelfDevelopment, "Icons/Interactions/icon_interaction_self_development", 5},
      {"Salon & Wellness", ActionsMenu_SalonAndWellness, "Icons/Interactions/icon_interaction_salon_and_wellness", 5},
      {"Travel", ActionsMenu_Travel, "Icons/Interactions/icon_interaction_travel", 15},
      {"Pets", ActionsMenu_Pets, "Icons/QuestionIcons/1002-dog", 18},
      {"Commercial", ActionsMenu_Commercial, "Icons/Interactions/icon_interaction_bank", 18},
      {"Outlaw", ActionsMenu_Outlaw, "Icons/Interactions/icon_interaction_outlaw", 18},
      {"Legal & Government", ActionsMenu_LegalAndGovernment,
       "Icons/Interactions/icon_interaction_permits_and_paperwork", 15},
      {"Social Media", ActionsMenu_SocialMedia, "Icons/Other/icon_social_media", 13},
      {"Celebrity", ActionsMenu_Fame, "Icons/Interactions/icon_interaction_fame", 13}}},
    {"healthcare",
     Of(&Menus::GetInteractions_ActionsHealthcareMenu),
     {{"Visit Doctor", Healthcare_VisitDoctor, "Icons/Interactions/icon_interaction_doctor", 5},
      {"Cure Addiction", Healthcare_CureAddiction, "Icons/Interactions/icon_interaction_cure_addiction", 15},
      {"Plastic Surgery", Healthcare_PlasticSurgery, "Icons/Interactions/icon_interaction_plastic_surgery", 18}}},
    {"leisure",
     Of(&Menus::GetInteractions_GoingOutMenu),
     {{"Coffee Shop", Leisure_CoffeeShop, "Icons/Interactions/icon_interaction_drink_coffee", 10},
      {"Fast Food", Leisure_FastFood, "Icons/Interactions/icon_interaction_fast_food", 5},
      {"Restaurant", Leisure_Restaurant, "Icons/Interactions/icon_interaction_restaurant", 10},
      {"Cinema", Leisure_Cinema, "Icons/Interactions/icon_interaction_cinema", 5},
      {"Theater", Leisure_Theater, "Icons/Interactions/icon_interaction_theater", 5},
      {"Bar", Leisure_Bar, "Icons/Interactions/icon_interaction_bar", 16},
      {"Nightclub", Leisure_Nightclub, "Icons/Interactions/icon_interaction_visit_night_club", 16}}},
    {"self development",
     Of(&Menus::GetInteractions_SelfDevelopmentMenu),
     {{"Meditate", SelfDevelopment_Meditate, "Icons/Interactions/icon_interaction_meditate", 5},
      {"Exercise Run", SelfDevelopment_ExerciseRun, "Icons/Interactions/icon_interaction_exercise_run", 5},
      {"Read Book", SelfDevelopment_ReadBook, "Icons/Interactions/icon_interaction_read_book", 5},
      {"Gym", SelfDevelopment_Gym, "Icons/Interactions/icon_interaction_gym", 15},
      {"Dance", SelfDevelopment_Dance, "Icons/Interactions/icon_interaction_Dance", 5},
      {"Draw Art", SelfDevelopment_DrawArt, "Icons/Interactions/icon_interaction_draw_art", 5},
      {"Acting Lessons", SelfDevelopment_ActingLessons, "Icons/Interactions/icon_interaction_acting_lessons", 8},
      {"Music Lessons", SelfDevelopment_MusicLessons, "Icons/Interactions/icon_interaction_music_lessons", 8},
      {"Sport Clubs", ActionsMenu_SportClubs, "Icons/Interactions/icon_interaction_sport_clubs", 8}}},
    {"sport clubs",
     Of(&Menus2::GetInteractions_SportClubsMenu),
     {{"Soccer Club", SportClub_Soccer, "Icons/Interactions/icon_interaction_sportsperson_soccer", 8},
      {"Football Club", SportClub_AmericanFootball, "Icons/Interactions/icon_interaction_sportsperson_football", 8},
      {"Basketball Club", SportClub_Basketball, "Icons/Interactions/icon_interaction_sportsperson_basketball", 8},
      {"Baseball Club", SportClub_Baseball, "Icons/Interactions/icon_interaction_sportsperson_baseball", 8},
      {"Hockey Club", SportClub_Hockey, "Icons/Interactions/icon_interaction_sportsperson_hockey", 8}}},
    {"salon and wellness",
     Of(&Menus::GetInteractions_SalonAndWellnessMenu),
     {{"Haircut", SalonAndWellness_Haircut, "Icons/Interactions/icon_interaction_haircut", 5},
      {"Nails Salon", SalonAndWellness_NailsSalon, "Icons/Interactions/icon_interaction_nails_salon", 15},
      {"Waxing Salon", SalonAndWellness_WaxingSalon, "Icons/Interactions/icon_interaction_waxing_salon", 18},
      {"Tanning Salon", SalonAndWellness_TanningSalon, "Icons/Interactions/icon_interaction_tanning_salon", 18},
      {"Swimming Pool", SalonAndWellness_SwimmingPool, "Icons/Interactions/icon_interaction_swimming_pool", 5},
      {"Sauna & Spa", SalonAndWellness_SaunaAndSpa, "Icons/Interactions/icon_interaction_sauna_and_spa", 18},
      {"Massage", SalonAndWellness_Massage, "Icons/Interactions/icon_interaction_massage", 18}}},
    {"love and friends",
     Of(&Menus::GetInteractions_LoveAndFriendsMenu),
     {{"Find Friends", LoveAndFriends_FindFriendsApp, "Icons/QuestionIcons/062-happy-8", 15},
      // The dating app pairs the player with adult strangers, so it opens at 18.
      {"Date App", LoveAndFriends_DatingApp, "Icons/QuestionIcons/029-hearts", 18},
      {"Hookup App", LoveAndFriends_HookupApp, "Icons/Interactions/icon_interaction_hookup", 18},
      {"Adopt Child", AdoptChild, "Icons/Interactions/icon_interaction_adopt_baby", 18}}},
    {"adopt child",
     Of(&Menus::GetInteractions_AdoptChild),
     {{"Adopt Child", AdoptChild, "Icons/Interactions/icon_interaction_adopt_baby", 18}}},
    {"legal and government", Of(&Menus::GetInteractions_LegalAndGovernmentMenu), LegalRows},
    {"personal", Of(&Menus::GetInteractions_ActionsPersonalMenu), LegalRows},
    {"travel",
     Of(&Menus::GetInteractions_ActionsTravelMenu),
     {{"Move to New City", Travel_MoveToNewCity, "Icons/Interactions/icon_interaction_moving", 18},
      {"Emigrate", Travel_Emigrate, "Icons/Actions/icon_Travel_Emigrate", 18},
      {"Camping", Travel_Camping, "Icons/Interactions/icon_interaction_camping", 15}}},
    {"outlaw",
     Of(&Menus::GetInteractions_ActionsOutlawMenu),
     {{"Pickpocket", Outlaw_Pickpocket, "Icons/OutlawIcons/iconOutlaw_Pickpocket", 18},
      {"Scam", Outlaw_Scam, "Icons/OutlawIcons/iconOutlaw_Scam", 18},
      {"Murder", Outlaw_Murder, "Icons/OutlawIcons/iconOutlaw_Murder", 18},
      {"Hacking", Outlaw_Hacking, "Icons/OutlawIcons/iconOutlaw_Hacking", 18}}},
    {"bank",
     Of(&Menus::GetInteractions_ActionsBank),
     {{"Bank Loan", Commercial_BankLoan, "Icons/Interactions/icon_interaction_ask_for_loan", 18}}},
};

TEST(ActivityMenus, HoldTheirEntriesInOrder)
{
    for (const Case& menu : Cases) {
        // Adds the menu's name to any failure raised in this pass of the loop. Without it a size
        // mismatch would not tell which menu was wrong, as all cases share the same assertion
        // lines.
        SCOPED_TRACE(menu.name);
        const MenuEntries entries = menu.build();
        // Must come before the inner loop, which indexes the expected rows by the entry count:
        // with five entries against four rows, index 4 would read past the end. Being fatal, a
        // mismatch leaves the whole test, so the menus after it in the table go unchecked in that
        // run.
        ASSERT_EQ(entries.size(), menu.rows.size());
        for (size_t index = 0; index < entries.size(); ++index) {
            const Row& row = menu.rows[index];
            // These checks are non-fatal, so one run reports every differing field of every row.
            // An entry inserted in the middle with another dropped keeps the size equal and shows
            // up as a run of shifted titles. The later checks append the expected title to
            // identify the row; here the mismatch itself prints it.
            EXPECT_EQ(entries[index].Title(), row.title);
            EXPECT_EQ(entries[index].InteractionType(), row.type) << row.title;
            EXPECT_EQ(entries[index].IconImg(), row.icon) << row.title;
            EXPECT_EQ(entries[index].AgeRequired(), row.age) << row.title;
            EXPECT_EQ(entries[index].SubTitle(), "") << row.title;
        }
    }
}

// A screen edits its own copy: a renamed or removed entry is back as built in the next list.
TEST(ActivityMenus, EachRequestBuildsItsOwnList)
{
    // One service object answers every request in this test, unlike the table's getters, which get
    // a new one per call. A list cached inside the object would therefore be noticed here.
    const Menus menus;
    MenuEntries first = menus.GetInteractions_LoveAndFriendsMenu();
    // Alters the copy in two ways, a rename at the back and a removal at the front, so that each
    // leaves a different trace. The four entries become three: "Date App", "Hookup App" and
    // "Changed".
    first.back().SetTitle("Changed");
    first.erase(first.begin());
    const MenuEntries second = menus.GetInteractions_LoveAndFriendsMenu();
    // If the removal had reached the service's own data, this would find three entries. It is
    // fatal because front() and back() below need a list that is not empty.
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second.front().Title(), "Find Friends");
    EXPECT_EQ(second.back().Title(), "Adopt Child");
    // The "Adopt Child" entry renamed above is also offered by this separate getter, so the check
    // would catch the two menus sharing a single entry object.
    EXPECT_EQ(menus.GetInteractions_AdoptChild().front().Title(), "Adopt Child");
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
