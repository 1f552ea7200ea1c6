#pragma once

#include "scripts/character/records/inventory_data.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/popups/view/base_popup_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

struct SignUpForSocialMediaPopupModel {
    SignUpForSocialMediaPopupModel(SocialMediaType type, std::string uid) : Type(type), UID(std::move(uid)) {}

    std::string ViewPrefabPath = "Prefabs/UI/UISocialMediaPopupsPrefabs/SignUpSocialMediaPopup";
    SocialMediaType Type;
    // Handed on to the window as it came with the request.
    std::string UID;
};

// Opens the window in which the player signs up for a platform.
class SignUpForSocialMediaPopupController {
public:
    SignUpForSocialMediaPopupController(SocialMediaType type, std::string uid) : Model(type, std::move(uid)) {}

    void SetupControllerAndSpawnView() const;

    SignUpForSocialMediaPopupModel Model;
};

// The template's parts are found by their object names, as the engine binds widgets, not kept in fields: the popup's
// title, text and icon (titleTxt, textTxt, iconImg), "Audience" (detailLineTxt_1), "SignUp" (mainBtn), "Close", "Share"
// and "SharePicture" (sharePictureHolder), and the view's own object (the popup's root).
class SignUpForSocialMediaPopupView : public BasePopupView {
public:
    // The controller of the window made last: each window takes it as it is made, and the next one replaces it.
    static inline std::optional<SignUpForSocialMediaPopupController> _viewController;

    SignUpForSocialMediaPopupView() : controller(*_viewController) {}

private:
    void Awake() override;
    void SignUp();

    SignUpForSocialMediaPopupController controller;
    // The player's inventory as the window opened, which the sign-up looks through for a smartphone.
    Ref<InventoryData> _inventoryData;
};

} // namespace TOVRENNA_FILES::Scripts
