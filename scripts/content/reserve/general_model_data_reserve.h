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
    };
};

} // namespace Reserve
} // namespace TOVRENNA_FILES::Scripts
