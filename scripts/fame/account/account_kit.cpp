#include "scripts/fame/account/account_kit.h"
#include "scripts/character/records/main_character.h"

#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

Ref<SocialMediaPlatform> AccountInteraction::Account() const
{
    return SocialMediaManager::AccountOf(idOfContent);
}

std::string AccountInteraction::PlatformName() const
{
    const auto account = Account();
    return account ? std::string(engine::NameOf(account->PlatformType())) : std::string();
}

void AccountInteraction::LogEvent(std::string_view suffix) const
{
    AnalyticsWrapperService::LogAnalyticsEvent("social_" + engine::ToLower(PlatformName()) + std::string(suffix));
}

const Option* AccountInteraction::OptionAt(InteractionType type, int index) const
{
    const OptionTable& options = OptionsOf(type);
    if (options.empty())
        return nullptr;
    const Option& option =
        options.at(std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, options.size() - 1));
    if (option.adultsOnly && !AgeRules::IsAdult(Player()->Age())) {
        Refuse("Adults Only", "That is not for someone of your age.");
        return nullptr;
    }
    return &option;
}

} // namespace TOVRENNA_FILES::Scripts
