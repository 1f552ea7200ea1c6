/*
 * Leads from a tap in the platform menu to an account in the player's record. A menu row calls the
 * service entry for its platform, the entries share one age check, and that check opens a popup
 * holding the platform and the uid. The popup takes its wording, icon and audience from the
 * platform's names and facts, and hands platform and uid to SocialMediaManager once a smartphone
 * is found in the inventory. The controller reaches the view through a static slot, so it has to
 * be stored before the view is spawned.
 */
#include "scripts/fame/sign_up/sign_up_for_social_media_popup.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/fame/sign_up/interaction_social_media_service.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

struct Pitch {
    std::string title;
    std::string text;
};

// Video and streaming platforms hold channels; the others hold accounts: "Start your Vidora channel", under the
// platform's shown name.
Pitch PitchOf(SocialMediaType platform)
{
    using enum SocialMediaType;
    const bool isChannel = platform == YouTube || platform == Twitch || platform == OnlyFans;
    const std::string name = ShownName(platform);
    return {name, "Start your " + name + (isChannel ? " channel" : " account")};
}

// Goes by the word in an item's title, not by an item type: "Old Smartphone" counts, and a phone
// titled without the word does not. A missing inventory counts as owning none.
bool OwnsSmartphone(const Ref<InventoryData>& inventory)
{
    bool owns = false;
    if (inventory)
        for (const auto& item : inventory->InventoryItemsData()) {
            engine::Log("item: " + item->Title());
            // There is no early exit, so each title reaches the log; once owns is true it stays
            // true.
            owns = owns || engine::Contains(item->Title(), "Smartphone");
        }
    return owns;
}

void OfferSignUp(SocialMediaType platform, std::string uid)
{
    // Age 17 is refused and 18 passes. SignUpForPlatform tests the same limit again, so a change
    // to it belongs in both places.
    if (SocialMediaManager::IsAdultsOnly(platform) && CharacterService::GET_MainCharacterData()->Age() < 18)
        return SupportPopup().LoadAndShowSupportPopupInfo("Adults Only", "You must be 18 or older to sign up.");
    SignUpForSocialMediaPopupController(platform, std::move(uid)).SetupControllerAndSpawnView();
}

// The platforms offer themselves under the names of their entries. The adult one is behind its age in the menu too.
template <void (InteractionSocialMediaService::*entry)(std::string) const>
void Offer(const InteractionRequest& request)
{
    // The entry is a template argument, so each row gets a plain function of its own with nothing
    // captured. The request's id becomes the uid of the account to be.
    engine::Log("Social Media Action");
    (InteractionSocialMediaService().*entry)(request.id);
}

using enum InteractionType;
using Service = InteractionSocialMediaService;
// A namespace-scope object, so its constructor runs during static initialisation. A further
// platform needs a row here, an entry in the service and a case in the manager's FactsOf.
const InteractionRows rows(InteractionMenu::SocialMediaPlatform,
                           {{SocialMedia_Instagram, Offer<&Service::ExecuteInteraction_Instagram>},
                            {SocialMedia_Facebook, Offer<&Service::ExecuteInteraction_Facebook>},
                            {SocialMedia_TwitterX, Offer<&Service::ExecuteInteraction_Twitter>},
                            {SocialMedia_Tiktok, Offer<&Service::ExecuteInteraction_Tiktok>},
                            {SocialMedia_YouTube, Offer<&Service::ExecuteInteraction_Youtube>},
                            {SocialMedia_Twitch, Offer<&Service::ExecuteInteraction_Twitch>},
                            {SocialMedia_OnlyFans, Offer<&Service::ExecuteInteraction_OnlyFans>}});

} // namespace

void SignUpForSocialMediaPopupController::SetupControllerAndSpawnView() const
{
    // The view's constructor dereferences this slot, so it must be filled before the spawn. The
    // view keeps a copy, so a later popup can replace the slot without changing one already open.
    SignUpForSocialMediaPopupView::_viewController = *this;
    UIViewService::SpawnUIView<SignUpForSocialMediaPopupView>(Model.ViewPrefabPath, true);
}

void SignUpForSocialMediaPopupView::Awake()
{
    const SignUpForSocialMediaPopupModel& model = controller.Model;
    BaseInitialize(0.1f);
    const Pitch pitch = PitchOf(model.Type);
    Root()
        .Set("title", std::string(pitch.title))
        .SetText(std::string(pitch.text))
        .SetImage(std::string(SocialMediaManager::IconOf(model.Type)));
    Find("Audience").SetText(std::string(SocialMediaManager::AudienceOf(model.Type)));
    // Keeps the inventory itself rather than a yes or no, so the titles are searched at the tap on
    // SignUp, not as the popup opens.
    _inventoryData = CharacterService::GET_MainCharacterData()->CharacterInventoryData();
    Find("Close").OnTap([this] { Owner().Destroy(); });
    SharingService::SharePictureOnTap(Find("Share"), Find("SharePicture"));
    Find("SignUp").OnTap([this] { SignUp(); });
}

void SignUpForSocialMediaPopupView::SignUp()
{
    VibrationService::Instance().VibrateHaptic();
    if (!OwnsSmartphone(_inventoryData)) {
        SupportPopup().LoadAndShowSupportPopupInfo("Smartphone Required",
                                                   "You need to purchase a smartphone for access. (Visit items shop)");
        // A refusal leaves the popup open, so the player can close it or tap again.
        return;
    }
    // The manager returns no result, so the popup closes even if its age check turns the player
    // away. The destroy comes last because this call still reads controller, which belongs to the
    // view.
    SocialMediaManager().SignUpForPlatform(controller.Model.Type, controller.Model.UID);
    Owner().Destroy();
}

// Each entry owns its uid and moves it through OfferSignUp into the popup's model; on an age
// refusal it is simply dropped.
void InteractionSocialMediaService::ExecuteInteraction_Instagram(std::string uid) const
{
    OfferSignUp(SocialMediaType::Instagram, std::move(uid));
}

void InteractionSocialMediaService::ExecuteInteraction_Facebook(std::string uid) const
{
    OfferSignUp(SocialMediaType::Facebook, std::move(uid));
}

void InteractionSocialMediaService::ExecuteInteraction_Twitter(std::string uid) const
{
    OfferSignUp(SocialMediaType::TwitterX, std::move(uid));
}

void InteractionSocialMediaService::ExecuteInteraction_Tiktok(std::string uid) const
{
    OfferSignUp(SocialMediaType::TikTok, std::move(uid));
}

void InteractionSocialMediaService::ExecuteInteraction_Youtube(std::string uid) const
{
    OfferSignUp(SocialMediaType::YouTube, std::move(uid));
}

void InteractionSocialMediaService::ExecuteInteraction_Twitch(std::string uid) const
{
    OfferSignUp(SocialMediaType::Twitch, std::move(uid));
}

void InteractionSocialMediaService::ExecuteInteraction_OnlyFans(std::string uid) const
{
    OfferSignUp(SocialMediaType::OnlyFans, std::move(uid));
}

} // namespace TOVRENNA_FILES::Scripts
