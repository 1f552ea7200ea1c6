#include "scripts/fame/sign_up/sign_up_for_social_media_popup.h"

#include "scripts/foundation/coming_soon.h"

namespace TOVRENNA_FILES::Scripts {

void SignUpForSocialMediaPopupController::SetupControllerAndSpawnView() const
{
    // TODO(fame): UIViewService::SpawnUIView<SignUpForSocialMediaPopupView>(Model.ViewPrefabPath, true, *this);
    ShowComingSoon();
}

} // namespace TOVRENNA_FILES::Scripts
