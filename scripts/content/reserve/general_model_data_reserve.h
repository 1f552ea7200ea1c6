#pragma once

#include <span>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// A key and its text in a reserve table that pairs them. Keys match exactly, case included.
struct ReserveTextPair {
    std::string_view Key;
    std::string_view Value;
};

// The game's own general lists, beside the live ones, have these names too; this holder keeps the rest apart.
namespace Reserve {

// General lists of the character model kept in reserve: the game does not read them yet. Every row is
// stored as written, none holds a placeholder, and only FreelanceGigs holds empty texts.
struct GeneralModelData {
    struct Data {
        // Small lists: chat topics, an employee's remarks and addresses of business premises.
        static const std::span<const std::string_view> Chat_topics;
        static const std::span<const std::string_view> BusinessEmployee;
        static const std::span<const std::string_view> BusinessPlaces;

        // School staff by level, each led by the level's own teacher title.
        static const std::span<const std::string_view> ElementarySchoolTeachersTypes;
        static const std::span<const std::string_view> MiddleSchoolTeachersTypes;
        static const std::span<const std::string_view> HighSchoolTeachersTypes;

        // Job titles, unusual ones first; epithets; how each achievement is earned; insults in alphabetical order.
        static const std::span<const std::string_view> JobsName;
        static const std::span<const std::string_view> Ribbons;
        static const std::span<const ReserveTextPair> Achievements;
        static const std::span<const std::string_view> Insults;
        static const std::span<const ReserveTextPair> JobsPromotion;
        static const std::span<const ReserveTextPair> FreelanceGigs;

        // Situation sayings: lines spoken or thought at the bar, the office, the cinema, in the street, at the gym,
        // in prison, in bed, over a meal, in a fight, alone at home, in the dark, facing a shooter who missed, at a
        // street race, before a first kiss, under a video, on social media and walking the dog (the dog's own sounds
        // and its owner's words), in a hold-up and over a book. Only Sex touches on sex, and never explicitly.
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

        // More sayings: fast food, the night club, hacking, coffee, a fine restaurant, meditation, musings on the
        // toilet, a passer-by's worries about pickpockets, home, court, safe and keypad locks, the country's leader,
        // speeding and the police who stop it, and school.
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

        // Pieces of letters, kept in place by position. Job_Acceptance: nine openings of an offer, one opening of a
        // refusal, then reasons for refusing. College_school_university_acceptance: openings of an acceptance, two
        // with their markers left in. Adoption: the success, the opening of a refusal, then its reasons.
        static const std::span<const std::string_view> Job_Acceptance;
        static const std::span<const std::string_view> College_school_university_acceptance;
        static const std::span<const std::string_view> Adoption;

        // Names for a pet in alphabetical order. New pets are named from PetNames, not from here.
        static const std::span<const std::string_view> PetName;

        // What a character says at 0 to 3, 4 to 14, 15 to 30, 31 to 50, and 51 or more. The children's lines are
        // the sayings that suit a child, a few reworded, and some of them come twice; nothing maps an age to a list.
        static const std::span<const std::string_view> MainStoryCharacterTalks_Age03;
        static const std::span<const std::string_view> MainStoryCharacterTalks_Age414;
        static const std::span<const std::string_view> MainStoryCharacterTalks_Age1530;
        static const std::span<const std::string_view> MainStoryCharacterTalks_Age3150;
        static const std::span<const std::string_view> MainStoryCharacterTalks_Age51plus;
    };
};

} // namespace Reserve
} // namespace TOVRENNA_FILES::Scripts
