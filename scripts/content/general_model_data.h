#pragma once

#include "engine/core/text_rows.h"
#include "engine/core/text_table.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// A key and its text in a table that pairs them. Keys match exactly, case included.
struct ReserveTextPair {
    std::string_view Key;
    std::string_view Value;
};

// The character model's general lists: schools, degrees, jobs, sayings, talk by age and the words around a birth.
// None holds a placeholder. The lists marked as kept in reserve are not read by the game.
// Every table is this engine's packed read-only rows, laid out by the compiler: they stand complete before the first
// read, in place of the run-time build on first use that the engine the lists were written for needed. The two
// growable lists (SchoolTypes, CollegeAndUniversityDegrees) are such tables too, since nothing appends to them and a
// chooser shuffles a copy; the three maps (Achievements, JobsPromotion, FreelanceGigs) are rows of pairs whose Find
// looks a key up exactly, case included.
struct GeneralModelData {
    struct Data {
        // Kept in reserve: chat topics, an employee's two remarks and addresses of business premises.
        static const engine::TextRows Chat_topics;
        static const engine::TextRows BusinessEmployee;
        static const engine::TextRows BusinessPlaces;
        // Kept in reserve: school staff by level, each led by the level's own teacher title.
        static const engine::TextRows ElementarySchoolTeachersTypes;
        static const engine::TextRows MiddleSchoolTeachersTypes;
        static const engine::TextRows HighSchoolTeachersTypes;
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
        static const engine::TextRows JobsName;
        static const engine::TextRows Ribbons;
        static const engine::TextPairs<ReserveTextPair> Achievements;
        static const engine::TextRows Insults;
        static const engine::TextPairs<ReserveTextPair> JobsPromotion;
        static const engine::TextPairs<ReserveTextPair> FreelanceGigs;

        // Kept in reserve, situation sayings: lines spoken or thought at the bar, the office, the cinema, in the
        // street, at the gym, in prison, in bed, over a meal, in a fight, alone at home, in the dark, facing a shooter
        // who missed, at a street race, before a first kiss, under a video, on social media, walking the dog (the
        // dog's own sounds and its owner's words), in a hold-up and over a book. Only Sex touches on sex, never
        // explicitly.
        static const engine::TextRows At_the_Bar;
        static const engine::TextRows Work;
        static const engine::TextRows Movies_Sayings;
        static const engine::TextRows General;
        static const engine::TextRows Gym;
        static const engine::TextRows Prison;
        static const engine::TextRows Sex;
        static const engine::TextRows Food;
        static const engine::TextRows Fight;
        static const engine::TextRows Murder_Victim;
        static const engine::TextRows Hitman_Victim;
        static const engine::TextRows Hitman_if_shot_missed;
        static const engine::TextRows Drag_Race;
        static const engine::TextRows First_Kiss;
        static const engine::TextRows Youtube;
        static const engine::TextRows Social_media;
        static const engine::TextRows Dog_walking;
        static const engine::TextRows Person_walking;
        static const engine::TextRows Robbing_bank;
        static const engine::TextRows Book_Sayings;
        // Kept in reserve, more sayings: fast food, the night club, hacking, coffee, a fine restaurant, meditation,
        // musings on the toilet, a passer-by's worries about pickpockets, home, court, safe and keypad locks, the
        // country's leader, speeding and the police who stop it, and school.
        static const engine::TextRows Fast_food;
        static const engine::TextRows Night_club;
        static const engine::TextRows Hacking;
        static const engine::TextRows Coffee_shop;
        static const engine::TextRows Restaurant;
        static const engine::TextRows Meditation;
        static const engine::TextRows Toilet_thoughts;
        static const engine::TextRows Pickpocket;
        static const engine::TextRows Home;
        static const engine::TextRows Court;
        static const engine::TextRows Lock_picking;
        static const engine::TextRows Digital_lock;
        static const engine::TextRows Politics;
        static const engine::TextRows Excuses_for_speeding;
        static const engine::TextRows Police;
        static const engine::TextRows School_sayings;
        // Kept in reserve, pieces of letters kept in place by position. Job_Acceptance: nine openings of an offer,
        // one opening of a refusal, then reasons for refusing. College_school_university_acceptance: openings of an
        // acceptance, two with their markers left in. Adoption: the success, the opening of a refusal, its reasons.
        static const engine::TextRows Job_Acceptance;
        static const engine::TextRows College_school_university_acceptance;
        static const engine::TextRows Adoption;
        // Kept in reserve: names for a pet in alphabetical order. New pets are named from PetNames.
        static const engine::TextRows PetName;

        // Kept in reserve: what a character says at 0 to 3, 4 to 14, 15 to 30, 31 to 50, and 51 or more. The
        // children's lines are the sayings that suit a child, a few reworded, some of them twice.
        static const engine::TextRows MainStoryCharacterTalks_Age03;
        static const engine::TextRows MainStoryCharacterTalks_Age414;
        static const engine::TextRows MainStoryCharacterTalks_Age1530;
        static const engine::TextRows MainStoryCharacterTalks_Age3150;
        static const engine::TextRows MainStoryCharacterTalks_Age51plus;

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
