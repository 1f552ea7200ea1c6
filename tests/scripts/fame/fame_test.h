#pragma once

#include "engine/core/text.h"
#include "scripts/fame/social/social_media_manager.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {

// The popups' saved life of 25, with accounts opened on it as the player would open them.
class FameTest : public PopupTest {
protected:
    // An active account with that many followers, known by the platform's name in lower case unless given another.
    static Ref<SocialMediaPlatform> Open(SocialMediaType platform, int64_t followers)
    {
        return Open(platform, engine::ToLower(engine::NameOf(platform)), followers);
    }
    static Ref<SocialMediaPlatform> Open(SocialMediaType platform, std::string uid, int64_t followers)
    {
        const auto account = New<SocialMediaPlatform>(platform, std::move(uid), "", "");
        account->SetFollowersCount(followers);
        account->Activate();
        SocialMediaManager::Record().SocialMediaPlatforms().push_back(account);
        return account;
    }
};

} // namespace TOVRENNA_FILES::Scripts
