// The menu entries of what the player does alone.
#pragma once

#include "scripts/interactions/catalogue/catalogue_entry.h"

namespace TOVRENNA_FILES::Scripts {

// clang-format off
struct InteractionsConstantDataLeisureMenu : Catalogue {
    // Values are positional: label, type, icon path, number. A misspelt type fails to compile, but
    // a wrong path is just text and passes. Static constexpr members are implicitly inline, so
    // several sources can include this header without duplicate definitions. The holiday offer in
    // stat_boosts.cpp also speaks of a night club, but it starts from Travel_Holiday, not from
    // this type.
    static constexpr Entry InteractionNightclub{
        "Nightclub", InteractionType::Leisure_Nightclub, "Icons/Interactions/icon_interaction_visit_night_club", 16};
    // The icon is named after the drink, not the shop, so the path cannot be worked out from the
    // label or the type.
    static constexpr Entry InteractionCoffeeShop{
        "Coffee Shop", InteractionType::Leisure_CoffeeShop, "Icons/Interactions/icon_interaction_drink_coffee", 10};
    static constexpr Entry InteractionRestaurant{
        "Restaurant", InteractionType::Leisure_Restaurant, "Icons/Interactions/icon_interaction_restaurant", 10};
    static constexpr Entry InteractionCinema{
        "Cinema", InteractionType::Leisure_Cinema, "Icons/Interactions/icon_interaction_cinema", 5};
    static constexpr Entry InteractionTheater{
        "Theater", InteractionType::Leisure_Theater, "Icons/Interactions/icon_interaction_theater", 5};
    // The lottery, the fortune cookie and the casino all carry 18, the highest last value used in
    // these tables.
    static constexpr Entry InteractionLottery{
        "Lottery", InteractionType::Leisure_Lottery, "Icons/Interactions/icon_interaction_lottery", 18};
    static constexpr Entry InteractionFortuneCookie{
        "Fortune Cookie", InteractionType::Leisure_FortuneCookie, "Icons/Interactions/icon_interaction_fortune_cookie", 18};
    // The beer offer in stat_boosts.cpp shows this same icon through its own copy of the path, so
    // moving the picture means changing both places.
    static constexpr Entry InteractionBar{
        "Bar", InteractionType::Leisure_Bar, "Icons/Interactions/icon_interaction_bar", 16};
    static constexpr Entry InteractionCasino{
        "Casino", InteractionType::Leisure_Casino, "Icons/Interactions/icon_interaction_casino", 18};
    static constexpr Entry InteractionFastFood{
        "Fast Food", InteractionType::Leisure_FastFood, "Icons/Interactions/icon_interaction_fast_food", 5};
    static constexpr Entry InteractionPlayVideoGame{
        "Play Video Game", InteractionType::Leisure_PlayVideoGame, "Icons/Interactions/icon_interaction_play_video_game", 5};
    // The 4 is the lowest last value in these tables; the next lowest is 5.
    static constexpr Entry InteractionWatchTV{
        "Watch TV", InteractionType::Leisure_WatchTV, "Icons/Interactions/icon_interaction_watch_tv", 4};
    static constexpr Entry InteractionGoToConcert{
        "Go To Concert", InteractionType::Leisure_GoToConcert, "Icons/Interactions/icon_interaction_go_to_concert", 16};
};

// Each icon name here is the type's name in snake case, as SaunaAndSpa gives sauna_and_spa. That
// is a habit of spelling and not something the code derives: renaming a type leaves its path
// unchanged.
struct InteractionsConstantDataSalonAndWellness : Catalogue {
    static constexpr Entry InteractionHaircut{
        "Haircut", InteractionType::SalonAndWellness_Haircut, "Icons/Interactions/icon_interaction_haircut", 5};
    // The label has a plain ampersand, while the type and the icon spell the word out. Only the
    // label is worded for display.
    static constexpr Entry InteractionSaunaAndSpa{
        "Sauna & Spa", InteractionType::SalonAndWellness_SaunaAndSpa, "Icons/Interactions/icon_interaction_sauna_and_spa", 18};
    static constexpr Entry InteractionSwimmingPool{
        "Swimming Pool", InteractionType::SalonAndWellness_SwimmingPool, "Icons/Interactions/icon_interaction_swimming_pool", 5};
    // Shares its last value, 5, with the haircut and the swimming pool; the nails salon has 15 and
    // the remaining five entries 18.
    static constexpr Entry InteractionColorHair{
        "Color Hair", InteractionType::SalonAndWellness_ColorHair, "Icons/Interactions/icon_interaction_color_hair", 5};
    static constexpr Entry InteractionMassage{
        "Massage", InteractionType::SalonAndWellness_Massage, "Icons/Interactions/icon_interaction_massage", 18};
    static constexpr Entry InteractionNailsSalon{
        "Nails Salon", InteractionType::SalonAndWellness_NailsSalon, "Icons/Interactions/icon_interaction_nails_salon", 15};
    static constexpr Entry InteractionFacialHairTrim{
        "Facial Hair Trim", InteractionType::SalonAndWellness_FacialHairTrim, "Icons/Interactions/icon_interaction_facial_hair_trim", 18};
    static constexpr Entry InteractionTanningSalon{
        "Tanning Salon", InteractionType::SalonAndWellness_TanningSalon, "Icons/Interactions/icon_interaction_tanning_salon", 18};
    static constexpr Entry InteractionWaxingSalon{
        "Waxing Salon", InteractionType::SalonAndWellness_WaxingSalon, "Icons/Interactions/icon_interaction_waxing_salon", 18};
};

// The last value differs within the group: 5 for the doctor, 18 for plastic surgery and 15 for the
// other four. Each entry carries its own, so none is inherited from the group.
struct InteractionsConstantDataHealthcareMenu : Catalogue {
    // The doctor's health boost in stat_boosts.cpp uses the same icon path. The shared picture is
    // no link between them: that boost has no menu row there, and this entry names only a type.
    static constexpr Entry InteractionVisitDoctor{
        "Visit Doctor", InteractionType::Healthcare_VisitDoctor, "Icons/Interactions/icon_interaction_doctor", 5};
    static constexpr Entry InteractionCureAddiction{
        "Cure Addiction", InteractionType::Healthcare_CureAddiction, "Icons/Interactions/icon_interaction_cure_addiction", 15};
    static constexpr Entry InteractionPlasticSurgery{
        "Plastic Surgery", InteractionType::Healthcare_PlasticSurgery, "Icons/Interactions/icon_interaction_plastic_surgery", 18};
    static constexpr Entry InteractionFertility{
        "Fertility", InteractionType::Healthcare_Fertility, "Icons/Interactions/icon_interaction_fertility", 15};
    static constexpr Entry InteractionPsychotherapist{
        "Psychotherapist", InteractionType::Healthcare_Psychotherapist, "Icons/Interactions/icon_interaction_psychotherapist", 15};
    static constexpr Entry InteractionAlternativeMedicine{
        "Alternative Medicine", InteractionType::Healthcare_AlternativeMedicine, "Icons/Interactions/icon_interaction_alternative_medicine", 15};
};

// The gym carries 15 and the two kinds of lessons 8, while the remaining ten entries carry 5.
struct InteractionsConstantDataSelfDevelopment : Catalogue {
    // The treadmill offer in stat_boosts.cpp repeats this path as its dialog icon, and its result
    // popup falls back to it, so a renamed picture would affect those too.
    static constexpr Entry InteractionGym{
        "Gym", InteractionType::SelfDevelopment_Gym, "Icons/Interactions/icon_interaction_gym", 15};
    static constexpr Entry InteractionActingLessons{
        "Acting Lessons", InteractionType::SelfDevelopment_ActingLessons, "Icons/Interactions/icon_interaction_acting_lessons", 8};
    // Lessons and playing an instrument are separate types with separate values, 8 here and 5
    // there, so changing one does not touch the other.
    static constexpr Entry InteractionMusicLessons{
        "Music Lessons", InteractionType::SelfDevelopment_MusicLessons, "Icons/Interactions/icon_interaction_music_lessons", 8};
    // The library offer in stat_boosts.cpp repeats this icon path for its dialog and its story
    // line.
    static constexpr Entry InteractionReadBook{
        "Read Book", InteractionType::SelfDevelopment_ReadBook, "Icons/Interactions/icon_interaction_read_book", 5};
    static constexpr Entry InteractionMeditate{
        "Meditate", InteractionType::SelfDevelopment_Meditate, "Icons/Interactions/icon_interaction_meditate", 5};
    static constexpr Entry InteractionExerciseRun{
        "Exercise Run", InteractionType::SelfDevelopment_ExerciseRun, "Icons/Interactions/icon_interaction_exercise_run", 5};
    static constexpr Entry InteractionRideBike{
        "Ride Bike", InteractionType::SelfDevelopment_RideBike, "Icons/Interactions/icon_interaction_ride_bike", 5};
    static constexpr Entry InteractionGolfing{
        "Golfing", InteractionType::SelfDevelopment_Golfing, "Icons/Interactions/icon_interaction_golfing", 5};
    static constexpr Entry InteractionDance{
        "Dance", InteractionType::SelfDevelopment_Dance, "Icons/Interactions/icon_interaction_Dance", 5};
    static constexpr Entry InteractionPlayInstrument{
        "Play Instrument", InteractionType::SelfDevelopment_PlayInstrument, "Icons/Interactions/icon_interaction_play_instrument", 5};
    static constexpr Entry InteractionDrawArt{
        "Draw Art", InteractionType::SelfDevelopment_DrawArt, "Icons/Interactions/icon_interaction_draw_art", 5};
    static constexpr Entry InteractionSing{
        "Sing", InteractionType::SelfDevelopment_Sing, "Icons/Interactions/icon_interaction_sing", 5};
    // Grouped by its SelfDevelopment type, not with the sport clubs, whose types begin with
    // SportClub.
    static constexpr Entry InteractionMartialArts{
        "Martial Arts", InteractionType::SelfDevelopment_MartialArts, "Icons/Interactions/icon_interaction_martial_arts", 5};
};

// Two icon folders are in use: Emigrate and Holiday take theirs from Icons/Actions, with the
// type's exact name in the file name, and the other six from Icons/Interactions in snake case.
// Copying a neighbour's path for a new entry can therefore point to the wrong folder.
struct InteractionsConstantDataTravel : Catalogue {
    static constexpr Entry InteractionEmigrate{
        "Emigrate", InteractionType::Travel_Emigrate, "Icons/Actions/icon_Travel_Emigrate", 18};
    static constexpr Entry InteractionMoveToNewCity{
        "Move to New City", InteractionType::Travel_MoveToNewCity, "Icons/Interactions/icon_interaction_moving", 18};
    // The type is what joins this entry to its action: stat_boosts.cpp registers Travel_Holiday
    // with the class that is also called InteractionTravelHoliday. Inside this struct the plain
    // name means the entry, not the class. The confirm dialog has its own icon, so a change here
    // does not alter it.
    static constexpr Entry InteractionTravelHoliday{
        "Holiday", InteractionType::Travel_Holiday, "Icons/Actions/icon_Travel_Holiday", 18};
    static constexpr Entry InteractionHiking{
        "Hiking", InteractionType::Travel_Hiking, "Icons/Interactions/icon_interaction_hiking", 18};
    // Camping and fishing carry 15, where the other six travel entries carry 18.
    static constexpr Entry InteractionCamping{
        "Camping", InteractionType::Travel_Camping, "Icons/Interactions/icon_interaction_camping", 15};
    static constexpr Entry InteractionFishing{
        "Fishing", InteractionType::Travel_Fishing, "Icons/Interactions/icon_interaction_fishing", 15};
    static constexpr Entry InteractionHunting{
        "Hunting", InteractionType::Travel_Hunting, "Icons/Interactions/icon_interaction_hunting", 18};
    static constexpr Entry InteractionHitchhiking{
        "Hitchhiking", InteractionType::Travel_Hitchhiking, "Icons/Interactions/icon_interaction_hitchhiking", 18};
};

// All five clubs carry 8, and their icons share the sportsperson prefix in place of the club's own
// type name.
struct InteractionsConstantDataSportClubs : Catalogue {
    static constexpr Entry InteractionSportClubSoccer{
        "Soccer Club", InteractionType::SportClub_Soccer, "Icons/Interactions/icon_interaction_sportsperson_soccer", 8};
    // The label says just "Football", but the type is AmericanFootball; the other game has its own
    // entry and type under Soccer. Code that picks a club should compare types, not labels.
    static constexpr Entry InteractionSportClubFootball{
        "Football Club", InteractionType::SportClub_AmericanFootball, "Icons/Interactions/icon_interaction_sportsperson_football", 8};
    static constexpr Entry InteractionSportClubBasketball{
        "Basketball Club", InteractionType::SportClub_Basketball, "Icons/Interactions/icon_interaction_sportsperson_basketball", 8};
    static constexpr Entry InteractionSportClubBaseball{
        "Baseball Club", InteractionType::SportClub_Baseball, "Icons/Interactions/icon_interaction_sportsperson_baseball", 8};
    static constexpr Entry InteractionSportClubHockey{
        "Hockey Club", InteractionType::SportClub_Hockey, "Icons/Interactions/icon_interaction_sportsperson_hockey", 8};
};
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
