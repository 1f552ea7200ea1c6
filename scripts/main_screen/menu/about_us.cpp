#include "scripts/main_screen/menu/about_us.h"

#include "engine/core/random.h"
#include "engine/services/links.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// A link button's tap: the haptic, then the browser at the settings file's address of that name.
void OpenLink(const char* link)
{
    VibrationService::Instance().VibrateHaptic();
    engine::Links::Open(link);
}

} // namespace

void AboutUsController::SetupControllerAndSpawnView() const
{
    AboutUsView::_viewController = *this;
    UIViewService::SpawnUIView<AboutUsView>(Model.ViewPrefabPath, true);
}

// Our views find their buttons by name (supportBtn, termsBtn, policyBtn and the template's close button) rather than
// being handed them by the scene: the engine layer. Closing does not lower the stacking counter.
void AboutUsView::Awake()
{
    BaseInitialize();
    mainPrefabContainer = Owner();
}

void AboutUsView::Start()
{
    SetupView();
}

void AboutUsView::SetupView()
{
    Find("Support").OnTap([this] { SupportBtnClicked(); });
    Find("Terms").OnTap([this] { TermsBtnClicked(); });
    Find("Policy").OnTap([this] { PolicyBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void AboutUsView::SupportBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    ShowShare();
}

void AboutUsView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // Drawn by the engine, so that sharing moves none of the game's chances.
    const std::string text = engine::EngineRandom().Pick(TextsDataFile::Data::ShareTexts);
    SharingService::ShareText(text, engine::Links::Address("LinkPage"));
}

void AboutUsView::TermsBtnClicked()
{
    OpenLink("Terms");
}

void AboutUsView::PolicyBtnClicked()
{
    OpenLink("Privacy");
}

void AboutUsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (mainPrefabContainer)
        mainPrefabContainer->Destroy();
}

// Its buttons are found by name (instagramBtn, twitterBtn, redditBtn, shareBtn, closeBtn): the engine layer.
void CommunityView::Awake()
{
    mainPrefabContainer = Owner();
}

void CommunityView::Start()
{
    SetupView();
}

void CommunityView::SetupView()
{
    Find("Instagram").OnTap([this] { InstaBtnClicked(); });
    Find("Twitter").OnTap([this] { TwitterBtnClicked(); });
    Find("Reddit").OnTap([this] { RedditBtnClicked(); });
    Find("Share").OnTap([this] { ShareBtnClicked(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void CommunityView::InstaBtnClicked()
{
    OpenLink("Instagram");
}

void CommunityView::TwitterBtnClicked()
{
    OpenLink("Twitter");
}

void CommunityView::RedditBtnClicked()
{
    OpenLink("Reddit");
}

void CommunityView::ShareBtnClicked()
{
    OpenLink("Reddit");
}

void CommunityView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (mainPrefabContainer)
        mainPrefabContainer->Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
