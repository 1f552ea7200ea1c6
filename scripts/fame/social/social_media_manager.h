#pragma once

#include "scripts/fame/records/social_media_data.h"

#include <string_view>

namespace TOVRENNA_FILES::Scripts {

// The life of the player's accounts: signing up, and the year that passes over them.
class SocialMediaManager {
public:
    // Every active account ages and grows. One of 50,000 followers, or any with the Superstar switch on, makes a
    // player who is not famous a new star: once a year at most, however many qualify.
    static void ProcessYearlyAlgorithms_SocialMedia();

    // Opens an account with its starting followers, says so, writes it in the story and saves the life. An adult
    // platform is refused to a minor.
    static void SignUpForPlatform(SocialMediaType platform, std::string uid);

    // The player's account whose key holds the id; empty when there is none, or no record at all.
    static Ref<SocialMediaPlatform> AccountOf(std::string_view id);

    // The popularity that posts and growth feed on: a whole number when famous, else 0.
    static int PopularityLevel();

    static bool IsAdultsOnly(SocialMediaType platform) { return platform == SocialMediaType::OnlyFans; }
    static std::string_view DescriptionOf(SocialMediaType platform);
    static std::string_view IconOf(SocialMediaType platform);
    static std::string_view AudienceOf(SocialMediaType platform);

    // Gives the player an empty record if there is none.
    static SocialMediaData& Record();
};

} // namespace TOVRENNA_FILES::Scripts
