#include "scripts/interactions/menus/interactions_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

using enum InteractionType;

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsMainScene()
{
    return {
        {"Home", InteractiveScene_OpenHome, 4, "Icons/Interactions/icon_interaction_visit_home"},
        {"Events", InteractiveScene_Events, 15, "Icons/Interactions/icon_interaction_city_happenings"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_CityActionsMainScene()
{
    return {
        {"Love & Friends", ActionsMenu_LoveAndFriends, 15, "Icons/Interactions/icon_interaction_love_and_friends"},
        {"Shopping", ActionsMenu_Shopping, 13, "Icons/Interactions/icon_interaction_shopping"},
        {"Leisure", ActionsMenu_Leisure, 5, "Icons/Interactions/icon_interaction_going_out"},
        {"Healthcare", ActionsMenu_Healthcare, 5, "Icons/Interactions/icon_interaction_healthcare"},
        {"Self Development", ActionsMenu_SelfDevelopment, 5, "Icons/Interactions/icon_interaction_self_development"},
        {"Salon & Wellness", ActionsMenu_SalonAndWellness, 5, "Icons/Interactions/icon_interaction_salon_and_wellness"},
        {"Travel", ActionsMenu_Travel, 15, "Icons/Interactions/icon_interaction_travel"},
        {"Pets", ActionsMenu_Pets, 18, "Icons/QuestionIcons/1002-dog"},
        {"Commercial", ActionsMenu_Commercial, 18, "Icons/Interactions/icon_interaction_bank"},
        {"Outlaw", ActionsMenu_Outlaw, 18, "Icons/Interactions/icon_interaction_outlaw"},
        {"Legal & Government", ActionsMenu_LegalAndGovernment, 15,
         "Icons/Interactions/icon_interaction_permits_and_paperwork"},
        {"Social Media", ActionsMenu_SocialMedia, 13, "Icons/Other/icon_social_media"},
        {"Celebrity", ActionsMenu_Fame, 13, "Icons/Interactions/icon_interaction_fame"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsHealthcareMenu()
{
    return {
        {"Visit Doctor", Healthcare_VisitDoctor, 5, "Icons/Interactions/icon_interaction_doctor"},
        {"Cure Addiction", Healthcare_CureAddiction, 15, "Icons/Interactions/icon_interaction_cure_addiction"},
        {"Plastic Surgery", Healthcare_PlasticSurgery, 18, "Icons/Interactions/icon_interaction_plastic_surgery"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_GoingOutMenu()
{
    return {
        {"Coffee Shop", Leisure_CoffeeShop, 10, "Icons/Interactions/icon_interaction_drink_coffee"},
        {"Fast Food", Leisure_FastFood, 5, "Icons/Interactions/icon_interaction_fast_food"},
        {"Restaurant", Leisure_Restaurant, 10, "Icons/Interactions/icon_interaction_restaurant"},
        {"Cinema", Leisure_Cinema, 5, "Icons/Interactions/icon_interaction_cinema"},
        {"Theater", Leisure_Theater, 5, "Icons/Interactions/icon_interaction_theater"},
        {"Bar", Leisure_Bar, 16, "Icons/Interactions/icon_interaction_bar"},
        {"Nightclub", Leisure_Nightclub, 16, "Icons/Interactions/icon_interaction_visit_night_club"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_SelfDevelopmentMenu()
{
    return {
        {"Meditate", SelfDevelopment_Meditate, 5, "Icons/Interactions/icon_interaction_meditate"},
        {"Exercise Run", SelfDevelopment_ExerciseRun, 5, "Icons/Interactions/icon_interaction_exercise_run"},
        {"Read Book", SelfDevelopment_ReadBook, 5, "Icons/Interactions/icon_interaction_read_book"},
        {"Gym", SelfDevelopment_Gym, 15, "Icons/Interactions/icon_interaction_gym"},
        {"Dance", SelfDevelopment_Dance, 5, "Icons/Interactions/icon_interaction_Dance"},
        {"Draw Art", SelfDevelopment_DrawArt, 5, "Icons/Interactions/icon_interaction_draw_art"},
        {"Acting Lessons", SelfDevelopment_ActingLessons, 8, "Icons/Interactions/icon_interaction_acting_lessons"},
        {"Music Lessons", SelfDevelopment_MusicLessons, 8, "Icons/Interactions/icon_interaction_music_lessons"},
        {"Sport Clubs", ActionsMenu_SportClubs, 8, "Icons/Interactions/icon_interaction_sport_clubs"},
    };
}

MenuEntries InteractionsStructureDataService2::GetInteractions_SportClubsMenu()
{
    return {
        {"Soccer Club", SportClub_Soccer, 8, "Icons/Interactions/icon_interaction_sportsperson_soccer"},
        {"Football Club", SportClub_AmericanFootball, 8, "Icons/Interactions/icon_interaction_sportsperson_football"},
        {"Basketball Club", SportClub_Basketball, 8, "Icons/Interactions/icon_interaction_sportsperson_basketball"},
        {"Baseball Club", SportClub_Baseball, 8, "Icons/Interactions/icon_interaction_sportsperson_baseball"},
        {"Hockey Club", SportClub_Hockey, 8, "Icons/Interactions/icon_interaction_sportsperson_hockey"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_SalonAndWellnessMenu()
{
    return {
        {"Haircut", SalonAndWellness_Haircut, 5, "Icons/Interactions/icon_interaction_haircut"},
        {"Nails Salon", SalonAndWellness_NailsSalon, 15, "Icons/Interactions/icon_interaction_nails_salon"},
        {"Waxing Salon", SalonAndWellness_WaxingSalon, 18, "Icons/Interactions/icon_interaction_waxing_salon"},
        {"Tanning Salon", SalonAndWellness_TanningSalon, 18, "Icons/Interactions/icon_interaction_tanning_salon"},
        {"Swimming Pool", SalonAndWellness_SwimmingPool, 5, "Icons/Interactions/icon_interaction_swimming_pool"},
        {"Sauna & Spa", SalonAndWellness_SaunaAndSpa, 18, "Icons/Interactions/icon_interaction_sauna_and_spa"},
        {"Massage", SalonAndWellness_Massage, 18, "Icons/Interactions/icon_interaction_massage"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_LoveAndFriendsMenu()
{
    return {
        {"Find Friends", LoveAndFriends_FindFriendsApp, 15, "Icons/QuestionIcons/062-happy-8"},
        {"Date App", LoveAndFriends_DatingApp, 15, "Icons/QuestionIcons/029-hearts"},
        {"Hookup App", LoveAndFriends_HookupApp, 18, "Icons/Interactions/icon_interaction_hookup"},
        {"Adopt Child", AdoptChild, 18, "Icons/Interactions/icon_interaction_adopt_baby"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_AdoptChild()
{
    return {
        {"Adopt Child", AdoptChild, 18, "Icons/Interactions/icon_interaction_adopt_baby"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_LegalAndGovernmentMenu()
{
    return {
        {"Change Name", LegalAndGovernment_ChangeName, 18, "Icons/Actions/icon_change_name"},
        {"Change Sexuality", LegalAndGovernment_ChangeSexuality, 18, "Icons/Actions/icon_change_sexuality"},
        {"Change Gender", LegalAndGovernment_ChangeGender, 18, "Icons/Actions/icon_change_gender"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsPersonalMenu()
{
    return GetInteractions_LegalAndGovernmentMenu();
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsTravelMenu()
{
    return {
        {"Move to New City", Travel_MoveToNewCity, 18, "Icons/Interactions/icon_interaction_moving"},
        {"Emigrate", Travel_Emigrate, 18, "Icons/Actions/icon_Travel_Emigrate"},
        {"Camping", Travel_Camping, 15, "Icons/Interactions/icon_interaction_camping"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsOutlawMenu()
{
    return {
        {"Pickpocket", Outlaw_Pickpocket, 18, "Icons/OutlawIcons/iconOutlaw_Pickpocket"},
        {"Scam", Outlaw_Scam, 18, "Icons/OutlawIcons/iconOutlaw_Scam"},
        {"Murder", Outlaw_Murder, 18, "Icons/OutlawIcons/iconOutlaw_Murder"},
        {"Hacking", Outlaw_Hacking, 18, "Icons/OutlawIcons/iconOutlaw_Hacking"},
    };
}

MenuEntries InteractionsStructureDataService::GetInteractions_ActionsBank()
{
    return {
        {"Bank Loan", Commercial_BankLoan, 18, "Icons/Interactions/icon_interaction_ask_for_loan"},
    };
}

} // namespace TOVRENNA_FILES::Scripts
