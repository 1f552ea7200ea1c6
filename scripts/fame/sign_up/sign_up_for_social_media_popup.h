#pragma once

#include "scripts/fame/records/social_media_data.h"

namespace TOVRENNA_FILES::Scripts {

struct SignUpForSocialMediaPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UISocialMediaPopupsPrefabs/SignUpSocialMediaPopup";

    SocialMediaType Type;
    std::string UID;
};

// Opens the window in which the player signs up for a platform.
class SignUpForSocialMediaPopupController {
public:
    SignUpForSocialMediaPopupController(SocialMediaType type, std::string uid) : Model{type, std::move(uid)} {}

    void SetupControllerAndSpawnView() const;

    SignUpForSocialMediaPopupModel Model;
};

} // namespace TOVRENNA_FILES::Scripts
