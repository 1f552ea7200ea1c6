#pragma once

#include <string>

namespace TOVRENNA_FILES::Scripts {

// The ways into signing up, one a platform, each given the key of the account to be. The platform for adults turns
// a minor away here too.
class InteractionSocialMediaService {
public:
    void ExecuteInteraction_Instagram(std::string uid) const;
    void ExecuteInteraction_Facebook(std::string uid) const;
    void ExecuteInteraction_Twitter(std::string uid) const;
    void ExecuteInteraction_Tiktok(std::string uid) const;
    void ExecuteInteraction_Youtube(std::string uid) const;
    void ExecuteInteraction_Twitch(std::string uid) const;
    void ExecuteInteraction_OnlyFans(std::string uid) const;
};

} // namespace TOVRENNA_FILES::Scripts
