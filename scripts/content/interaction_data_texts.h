#pragma once

#include "engine/core/text_rows.h"
#include "engine/core/text_table.h"

#include <string_view>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

// The titles and texts of interactions, one holder each, and the names that they share.
// Voice placeholders ($_You_I, $_your_my...) turn into "you" in a popup and "I" in the story log; person placeholders
// ($_NAME, $_he_she...) stand for the other person. A table whose comment names none is shown as it stands.
struct InteractionDataTexts {
    // A sportsperson's drills: declared with the sports, which read them.
    struct InteractionSportspersonDrillAndImprove;
    // The musician's results and invitations: declared with the music, which reads them.
    struct InteractionMusicianRenegotiateContract;
    struct InteractionMusicianPracticeSession;
    struct InteractionMusicianAudition;
    struct InteractionMusicianCollaboration;
    struct InteractionMusicVideo;
    struct InteractionConcertsAndFestivals;

    // The moment before a fight. Placeholders: voice, person.
    static const engine::TextTable FightChallengeTexts;

    // Invented celebrities, each with the field of their fame.
    static const std::vector<std::pair<std::string, std::string>> FamousPeopleDic;
    // Talk-show hosts.
    static const engine::TextTable TalkShowHostNames;
    // Kept in reserve, unread: invented consumer brands of many trades.
    static const engine::TextRows CompanyNames;
    // Publishers, for a book deal or a fan meet-up.
    static const engine::TextTable CompanyNames_BookPublishers;
    // Who hands out awards.
    static const engine::TextTable CompanyNames_AwardShows;
    // Labels and agencies that want a famous partner.
    static const engine::TextTable CompanyNames_BrandCollabs;
    // Charities that hold events.
    static const engine::TextTable CompanyNames_CharityEvents;
    // Makers of commercials.
    static const engine::TextTable CompanyNames_Commercial;
    // Makers of merchandise.
    static const engine::TextTable CompanyNames_Merch;
    // Photo studios.
    static const engine::TextTable CompanyNames_PhotoShoot;
    // Producers of reality television.
    static const engine::TextTable CompanyNames_RealityShow;
    // Organizers of premieres and galas.
    static const engine::TextTable CompanyNames_RedCarpetEvents;
    // Studios and networks of talk shows.
    static const engine::TextTable CompanyNames_TalkShow;
    // Handles of ordinary people online.
    static const engine::TextTable SocialMediaUsernames;
    // Famous video creators and channels, all invented adults.
    static const engine::TextTable TopYouTubers;
    // Famous singers and bands, all invented adults.
    static const engine::TextTable FamousPeopleMusicians;
    // Kept in reserve, unread: ordinary musicians, invented.
    static const engine::TextRows RegularPeopleMusicians;

    // Activities, from here to the boat. A title heads the popup; a text follows the activity's own opening sentence
    // and holds voice placeholders.
    // The actor's actions. Texts hold voice placeholders; "$_ROLE_NAME" and "$_SHOW_NAME" are the current project's
    // role and title, and "$_FULLNAME" the stranger met at a networking event.
    struct InteractionActorBuildCharacter {
        static const engine::TextTable Titles;
        static const engine::TextTable Texts;
    };

    struct InteractionActorRehearse {
        static const engine::TextTable Titles;
        static const engine::TextTable Texts;
    };

    struct InteractionActorBuzzMove {
        static const engine::TextTable TitlesSuccess;
        static const engine::TextTable TextsSuccess;
        static const engine::TextTable TitlesFail;
        static const engine::TextTable TextsFail;
    };

    struct InteractionActorNetworkingEvent {
        static const engine::TextTable TitlesSuccess;
        static const engine::TextTable TextsSuccess;
        static const engine::TextTable TitlesFail;
        static const engine::TextTable TextsFail;
    };

    struct InteractionActorCasting {
        static const engine::TextTable TitlesSuccess;
        static const engine::TextTable TextsSuccess;
        static const engine::TextTable TitlesFail;
        static const engine::TextTable TextsFail;
    };

    struct InteractionActorRenegotiateContract {
        static const engine::TextTable TitlesSuccess;
        static const engine::TextTable TextsSuccess;
        static const engine::TextTable TitlesFail;
        static const engine::TextTable TextsFail;
    };

    struct InteractionBar {
        static const engine::TextTable BarFeatureTitles;
        static const engine::TextTable BarFeatureTexts;
    };

    struct InteractionNightclub {
        static const engine::TextTable NightclubFeatureTitles;
        static const engine::TextTable NightclubFeatureTexts;
    };

    struct InteractionCoffeeShop {
        static const engine::TextTable CoffeeShopFeatureTitles;
        static const engine::TextTable CoffeeShopFeatureTexts;
    };

    struct InteractionRestaurant {
        static const engine::TextTable RestaurantFeatureTitles;
        static const engine::TextTable RestaurantFeatureTexts;
    };

    struct InteractionCinema {
        static const engine::TextTable CinemaFeatureTitles;
        static const engine::TextTable CinemaFeatureTexts;
    };

    struct InteractionTheater {
        static const engine::TextTable TheaterFeatureTitles;
        static const engine::TextTable TheaterFeatureTexts;
    };

    struct InteractionFastFood {
        static const engine::TextTable FastFoodFeatureTitles;
        static const engine::TextTable FastFoodFeatureTexts;
    };

    struct InteractionGym {
        static const engine::TextTable GymFeatureTitles;
        static const engine::TextTable GymFeatureTexts;
    };

    struct InteractionActingLessons {
        static const engine::TextTable ActingLessonsTitles;
        static const engine::TextTable ActingLessonsTexts;
    };

    struct InteractionMusicLessons {
        // Titles for a lesson on any instrument.
        static const engine::TextTable Titles;
        // A singing lesson. Placeholders: voice.
        static const engine::TextTable VocalTexts;
        // A lesson at the decks. Placeholders: voice.
        static const engine::TextTable DJingTexts;
        // A guitar lesson. Placeholders: voice.
        static const engine::TextTable GuitarTexts;
        // A drum lesson. Placeholders: voice.
        static const engine::TextTable DrumsTexts;
        // A piano lesson. Placeholders: voice.
        static const engine::TextTable PianoTexts;
        // A cello lesson. Placeholders: voice.
        static const engine::TextTable CelloTexts;
        // A saxophone lesson. Placeholders: voice.
        static const engine::TextTable SaxophoneTexts;
    };

    struct InteractionReadBook {
        static const engine::TextTable ReadBookTitles;
        static const engine::TextTable ReadBookTexts;
    };

    struct InteractionMeditation {
        static const engine::TextTable MeditationTitles;
        static const engine::TextTable MeditationTexts;
    };

    struct InteractionExerciseRun {
        static const engine::TextTable ExerciseRunTitles;
        static const engine::TextTable ExerciseRunTexts;
    };

    struct InteractionDance {
        static const engine::TextTable DanceTitles;
        static const engine::TextTable DanceTexts;
    };

    struct InteractionDrawArt {
        static const engine::TextTable DrawArtTitles;
        static const engine::TextTable DrawArtTexts;
    };

    struct InteractionSing {
        static const engine::TextTable SingTitles;
        static const engine::TextTable SingTexts;
    };

    struct InteractionCamping {
        static const engine::TextTable CampingTitles;
        static const engine::TextTable CampingTexts;
    };

    struct InteractionSaunaAndSpa {
        static const engine::TextTable SaunaSpaTitles;
        static const engine::TextTable SaunaSpaTexts;
    };

    struct InteractionSwimmingPool {
        static const engine::TextTable SwimmingPoolTitles;
        static const engine::TextTable SwimmingPoolTexts;
    };

    struct InteractionMassage {
        static const engine::TextTable MassageTitles;
        static const engine::TextTable MassageTexts;
    };

    struct InteractionTanningSalon {
        static const engine::TextTable TanningSalonTitles;
        static const engine::TextTable TanningSalonTexts;
    };

    struct InteractionAircraftFly {
        static const engine::TextTable FlyTitles;
        static const engine::TextTable FlyTexts;
    };

    struct InteractionBoatSail {
        static const engine::TextTable SailTitles;
        static const engine::TextTable SailTexts;
    };

    // Interactions with another person, from here on.
    struct InteractionChat {
        // Titles for a chat between people of 16 or more.
        static const engine::TextTable ChatFeatureTitles;
        // The other person will not talk. Placeholders: voice, person.
        static const engine::TextTable ChatDeclinedTexts;
        // A chat about life. Placeholders: voice, person.
        static const engine::TextTable ChatLifeTexts;
        // A chat about family. Placeholders: voice, person.
        static const engine::TextTable ChatFamilyTexts;
        // A chat about money. Placeholders: voice, person.
        static const engine::TextTable ChatFinanceTexts;
        // A chat about friends. Placeholders: voice, person.
        static const engine::TextTable ChatFriendsTexts;
        // A chat about politics. Placeholders: voice, person.
        static const engine::TextTable ChatPoliticsTexts;
        // The other person gives advice. Placeholders: voice, person.
        static const engine::TextTable ChatAdviceTexts;
        // Titles for a chat in which someone is under 16.
        static const engine::TextTable ChatFeatureTitlesForYoungerNPCs;
        // A young chat about favourite things. Placeholders: voice, person.
        static const engine::TextTable ChatLifeTextsForYoungerNPCs;
        // A young chat about family. Placeholders: voice, person.
        static const engine::TextTable ChatFamilyTextsForYoungerNPCs;
        // A young chat about dreams. Placeholders: voice, person.
        static const engine::TextTable ChatDreamsTextsForYoungerNPCs;
        // A young chat about friends. Placeholders: voice, person.
        static const engine::TextTable ChatFriendsTextsForYoungerNPCs;
        // A young chat about school. Placeholders: voice, person.
        static const engine::TextTable ChatSchoolTextsForYoungerNPCs;
        // A young chat about hobbies. Placeholders: voice, person.
        static const engine::TextTable ChatHobbiesTextsForYoungerNPCs;
    };

    struct InteractionPresent {
        // Titles for a present that pleased.
        static const engine::TextTable GiftAcceptedTitles;
        // Titles for a present that missed.
        static const engine::TextTable GiftDeniedTitles;
        // The present pleased. Placeholders: voice, person, $_item.
        static const engine::TextTable GivePresentLikedTexts;
        // The present missed. Placeholders: voice, person, $_item.
        static const engine::TextTable GivePresentDislikedTexts;
    };

    struct InteractionSpendTime {
        // Titles for a good outing.
        static const engine::TextTable SpendTimeSuccessTitles;
        // Titles for a bad outing.
        static const engine::TextTable SpendTimeFailTitles;
        // A good outing. Placeholders: voice, person, $_item.
        static const engine::TextTable SpendTimeSuccessTexts;
        // A bad outing. Placeholders: voice, person, $_item.
        static const engine::TextTable SpendTimeFailTexts;
        // Titles for any refusal: of a chat, an outing, a date, a wedding or a kiss.
        static const engine::TextTable SpendTimeDeclinedTitles;
        // The other person will not come out. Placeholders: voice, person.
        static const engine::TextTable SpendTimeDeclinedTexts;
    };

    struct InteractionBeAggressive {
        // Titles for a threat that worked.
        static const engine::TextTable BeAggressiveSuccessTitles;
        // Titles for a threat that backfired.
        static const engine::TextTable BeAggressiveFailTitles;
        // The other person backs down. Placeholders: voice, person.
        static const engine::TextTable BeAggressiveSuccessTexts;
        // The other person stands firm. Placeholders: voice, person.
        static const engine::TextTable BeAggressiveFailTexts;
    };

    struct InteractionCall {
        // Titles for an answered call.
        static const engine::TextTable InteractionCallSuccessTitles;
        // An answered call. Placeholders: voice, person.
        static const engine::TextTable InteractionCallSuccessTexts;
        // Titles for an unanswered call.
        static const engine::TextTable InteractionCallFailTitles;
        // An unanswered call. Placeholders: voice, person.
        static const engine::TextTable InteractionCallFailTexts;
    };

    struct InteractionCompliment {
        // Titles for a compliment.
        static const engine::TextTable ComplimentFeatureTitles;
        // A compliment, fit for anyone of any age. Placeholders: voice, person.
        static const engine::TextTable ComplimentTexts;
    };

    struct InteractionInsult {
        // Titles for an insult.
        static const engine::TextTable InsultFeatureTitles;
        // An insult. Placeholders: voice, person.
        static const engine::TextTable InsultTexts;
    };

    struct InteractionHug {
        // Titles for a hug.
        static const engine::TextTable HugFeatureTitles;
        // A hug, fit for anyone of any age. Placeholders: voice, person.
        static const engine::TextTable HugTexts;
    };

    struct InteractionDate {
        // The other person will not date. Placeholders: voice, person.
        static const engine::TextTable DateDeclinedTexts;
    };

    struct InteractionGetMarried {
        // The other person will not marry. Placeholders: voice, person.
        static const engine::TextTable GetMarriedDeclinedTexts;
    };

    struct InteractionHaveSex {
        // An adult partner declines a night together. Placeholders: voice, person.
        static const engine::TextTable HaveSexDeclinedTexts;
    };

    struct InteractionKiss {
        // The other person will not kiss. Placeholders: voice, person.
        static const engine::TextTable KissDeclinedTexts;
    };
};

} // namespace TOVRENNA_FILES::Scripts
