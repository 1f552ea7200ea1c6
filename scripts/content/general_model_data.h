#pragma once

#include "engine/core/text_table.h"

#include <span>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// A key and its text in a table that pairs them. Keys match exactly, case included.
struct ReserveTextPair {
    std::string_view Key;
    std::string_view Value;
};

// The character model's general lists: schools, degrees, jobs, sayings, talk by age and the words around a birth.
// None holds a placeholder. The lists marked as kept in reserve are not read by the game.
struct GeneralModelData {
    struct Data {
        // Kept in reserve: chat topics, an employee's two remarks and addresses of business premises.
        static const std::span<const std::string_view> Chat_topics;
        static const std::span<const std::string_view> BusinessEmployee;
        static const std::span<const std::string_view> BusinessPlaces;
        // Kept in reserve: school staff by level, each led by the level's own teacher title.
        static const std::span<const std::string_view> ElementarySchoolTeachersTypes;
        static const std::span<const std::string_view> MiddleSchoolTeachersTypes;
        static const std::span<const std::string_view> HighSchoolTeachersTypes;
        // A teacher's job title.
        static const engine::TextTable SchoolTeachersTypes;
        // A professor's job title.
        static const engine::TextTable CollegeProfessorsTypes;
        // The kinds of school, spelled and ordered as SchoolType.
        static const engine::TextTable SchoolTypes;
        // Degree subjects. Saved lives and job requirements hold them by exact spelling.
        static const engine::TextTable CollegeAndUniversityDegrees;
        // Kept in reserve: job titles with the unusual ones first, epithets, how each achievement is earned,
        // insults in alphabetical order, one promotion, and freelance gigs that map to empty texts.
        static const std::span<const std::string_view> JobsName;
        static const std::span<const std::string_view> Ribbons;
        static const std::span<const ReserveTextPair> Achievements;
        static const std::span<const std::string_view> Insults;
        static const std::span<const ReserveTextPair> JobsPromotion;
        static const std::span<const ReserveTextPair> FreelanceGigs;

        // Kept in reserve, situation sayings: lines spoken or thought at the bar, the office, the cinema, in the
        // street, at the gym, in prison, in bed, over a meal, in a fight, alone at home, in the dark, facing a shooter
        // who missed, at a street race, before a first kiss, under a video, on social media, walking the dog (the
        // dog's own sounds and its owner's words), in a hold-up and over a book. Only Sex touches on sex, never
        // explicitly.
        static const std::span<const std::string_view> At_the_Bar;
        static const std::span<const std::string_view> Work;
        static const std::span<const std::string_view> Movies_Sayings;
        static const std::span<const std::string_view> General;
        static const std::span<const std::string_view> Gym;
        static const std::span<const std::string_view> Prison;
        static const std::span<const std::string_view> Sex;
        static const std::span<const std::string_view> Food;
        static const std::span<const std::string_view> Fight;
        static const std::span<const std::string_view> Murder_Victim;
        static const std::span<const std::string_view> Hitman_Victim;
        static const std::span<const std::string_view> Hitman_if_shot_missed;
        static const std::span<const std::string_view> Drag_Race;
        static const std::span<const std::string_view> First_Kiss;
        static const std::span<const std::string_view> Youtube;
        static const std::span<const std::string_view> Social_media;
        static const std::span<const std::string_view> Dog_walking;
        static const std::span<const std::string_view> Person_walking;
        static const std::span<const std::string_view> Robbing_bank;
        static const std::span<const std::string_view> Book_Sayings;
        // Kept in reserve, more sayings: fast food, the night club, hacking, coffee, a fine restaurant, meditation,
        // musings on the toilet, a passer-by's worries about pickpockets, home, court, safe and keypad locks, the
        // country's leader, speeding and the police who stop it, and school.
        static const std::span<const std::string_view> Fast_food;
        static const std::span<const std::string_view> Night_club;
        static const std::span<const std::string_view> Hacking;
        static const std::span<const std::string_view> Coffee_shop;
        static const std::span<const std::string_view> Restaurant;
        static const std::span<const std::string_view> Meditation;
        static const std::span<const std::string_view> Toilet_thoughts;
        static const std::span<const std::string_view> Pickpocket;
        static const std::span<const std::string_view> Home;
        static const std::span<const std::string_view> Court;
        static const std::span<const std::string_view> Lock_picking;
        static const std::span<const std::string_view> Digital_lock;
        static const std::span<const std::string_view> Politics;
        static const std::span<const std::string_view> Excuses_for_speeding;
        static const std::span<const std::string_view> Police;
        static const std::span<const std::string_view> School_sayings;
        // Kept in reserve, pieces of letters kept in place by position. Job_Acceptance: nine openings of an offer,
        // one opening of a refusal, then reasons for refusing. College_school_university_acceptance: openings of an
        // acceptance, two with their markers left in. Adoption: the success, the opening of a refusal, its reasons.
        static const std::span<const std::string_view> Job_Acceptance;
        static const std::span<const std::string_view> College_school_university_acceptance;
        static const std::span<const std::string_view> Adoption;
        // Kept in reserve: names for a pet in alphabetical order. New pets are named from PetNames.
        static const std::span<const std::string_view> PetName;

        // Kept in reserve: what a character says at 0 to 3, 4 to 14, 15 to 30, 31 to 50, and 51 or more. The
        // children's lines are the sayings that suit a child, a few reworded, some of them twice.
        static const std::span<const std::string_view> MainStoryCharacterTalks_Age03;
        static const std::span<const std::string_view> MainStoryCharacterTalks_Age414;
        static const std::span<const std::string_view> MainStoryCharacterTalks_Age1530;
        static const std::span<const std::string_view> MainStoryCharacterTalks_Age3150;
        static const std::span<const std::string_view> MainStoryCharacterTalks_Age51plus;

        // How a life began: 21 unusual births, then 10 ordinary ones.
        static const engine::TextTable MainStoryHowWasBornTexts;
        // What a grudging relative says to the newborn.
        static const engine::TextTable PlayerBornGreetings_Bad;
        // What a relative with no strong feelings says to the newborn.
        static const engine::TextTable PlayerBornGreetings_Normal;
        // What a delighted relative says to the newborn.
        static const engine::TextTable PlayerBornGreetings_Good;
    };
};

} // namespace TOVRENNA_FILES::Scripts
