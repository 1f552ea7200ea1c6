// States of fame and of the player's accounts.
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/fame/account/account_kit.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/relationships/relationship_service.h"
#include "tools/pilot/shortcut.h"
#include "tools/pilot/shortcuts/save_and_show.h"

#include <map>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

// given smartphone
const Shortcut Smartphone("smartphone", [](Words) {
    if (!Player()->CharacterInventoryData())
        Player()->SetCharacterInventoryData(New<InventoryData>());
    Player()->CharacterInventoryData()->AddToInventoryItemsData(
        New<InventoryItemData>("Smartphone", "Item", "Icons/Items/item_smartphone", "", 0));
    SaveAndShow();
});

// given country NAME
const Shortcut Country("country", [](Words words) {
    Player()->CharacterCountryData()->SetCountry(words.Text(0));
    SaveAndShow();
});

// given account PLATFORM FOLLOWERS [verified] [monetized] [offline]: opened
// now, or changed if it exists.
const Shortcut Account("account", [](Words words) {
    const auto platform = TovrennaUtilities::ParseEnum<SocialMediaType>(words.Text(0));
    const std::string uid = engine::ToLower(engine::NameOf(platform));
    Ref<SocialMediaPlatform> account = SocialMediaManager::AccountOf(uid);
    if (!account) {
        account = New<SocialMediaPlatform>(platform, uid, std::string(SocialMediaManager::DescriptionOf(platform)),
                                           std::string(SocialMediaManager::IconOf(platform)));
        account->Activate();
        SocialMediaManager::Record().SocialMediaPlatforms().push_back(account);
    }
    account->SetFollowersCount(words.Number(1));
    for (size_t index = 2; index < words.Count(); ++index) {
        if (words.Text(index) == "verified")
            account->SetIsVerified(true);
        else if (words.Text(index) == "monetized")
            account->SetIsMonetized(true);
        else if (words.Text(index) == "offline")
            account->SetIsActive(false);
    }
    SaveAndShow();
});

// given famous POPULARITY [KIND], or given famous 0 to be nobody
const Shortcut Famous("famous", [](Words words) {
    if (!Player()->CharacterFameData())
        Player()->SetCharacterFameData(New<CharacterFame>());
    const auto& fame = Player()->CharacterFameData();
    fame->SetPopularity(static_cast<float>(words.Number(0)));
    fame->SetIsFamous(words.Number(0) > 0);
    if (words.Count() > 1)
        fame->SetCelebrityType(TovrennaUtilities::ParseEnum<FameType>(words.Text(1)));
    SaveAndShow();
});

InteractionType AccountActionOf(const std::string& action)
{
    using enum InteractionType;
    static const std::map<std::string, InteractionType, std::less<>> actions = {
        {"direct-message", SocialMedia_DirectMessage},
        {"others", SocialMedia_InteractWithOthers},
        {"followers", SocialMedia_Followers},
        {"post", SocialMedia_Post},
        {"video-youtube", SocialMedia_PostVideoYouTube},
        {"video-tiktok", SocialMedia_PostVideoTikTok},
        {"promotion", SocialMedia_Promotion}};
    const auto found = actions.find(action);
    if (found == actions.end())
        throw std::runtime_error("no account action " + action);
    return found->second;
}

Ref<AccountInteraction> OnAccount(InteractionType type, const std::string& platformName)
{
    const auto platform = TovrennaUtilities::ParseEnum<SocialMediaType>(platformName);
    const std::string uid = engine::ToLower(engine::NameOf(platform));
    if (!SocialMediaManager::AccountOf(uid))
        throw std::runtime_error("no account on " + platformName);
    return NewAccountInteraction(type, uid);
}

// open account-action direct-message|others|followers PLATFORM: an action on the account that no menu lists, started
// as a menu would start it, under the same age gate.
const Shortcut AccountAction("account-action", [](Words words) {
    const InteractionType type = AccountActionOf(words.Text(0));
    InteractionsService::Instance().StartInteraction(type, OnAccount(type, words.Text(1)));
});

// open account-option post|video-youtube|video-tiktok|promotion PLATFORM INDEX: the option at that index chosen at
// once, past the list and whatever it leaves out, as a forged tap would choose it.
const Shortcut AccountOption("account-option", [](Words words) {
    const InteractionType type = AccountActionOf(words.Text(0));
    const Ref<AccountInteraction> interaction = OnAccount(type, words.Text(1));
    const int index = static_cast<int>(words.Number(2));
    const OptionTable& options = OptionsOf(type);
    const bool isListed = index >= 0 && index < static_cast<int>(options.size());
    // Only the actions that an option list continues take an option; the others are no shortcut of this kind.
    auto& continuable = dynamic_cast<IActionContinuable&>(*interaction);
    continuable.ContinueWith({.index = index, .name = isListed ? options[index].name : ""});
});

// given relative KIND NAME AGE: a relation of that kind, such as Sister, of the player's last name.
const Shortcut Relative("relative", [](Words words) {
    const auto kind = TovrennaUtilities::ParseEnum<RelationshipType>(words.Text(0));
    const auto place = Player()->CharacterCountryData();
    const auto person = RelationshipService().GetCharacterFromAgeAndRelationship(
        static_cast<int>(words.Number(2)), GenderType::Female, kind, place->CountryCode(), place->City());
    person->CharacterPersonalData()->SetFirstName(words.Text(1));
    person->CharacterPersonalData()->SetLastName(Player()->LastName());
    Player()->CharacterRelationshipsData()->AddToRelationshipsList(person);
    SaveAndShow();
});

// open sign-up PLATFORM: the sign-up of any platform, also of those that the
// accounts screen does not offer.
const Shortcut SignUp("sign-up", [](Words words) {
    const auto platform = TovrennaUtilities::ParseEnum<SocialMediaType>(words.Text(0));
    InteractionsService::Instance().ExecuteInteractionActivity_SocialMedia(platform,
                                                                           engine::ToLower(engine::NameOf(platform)));
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
