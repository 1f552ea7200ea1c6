#include "scripts/main_screen/menu/about_us.h"

#include "engine/core/random.h"
#include "engine/services/links.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// Every link button is the same tap on another address of the settings file: this one handler stands for
// TermsBtnClicked, PolicyBtnClicked, InstaBtnClicked, TwitterBtnClicked, RedditBtnClicked and ShareBtnClicked, which
// opens Reddit too. Our views find their buttons by name and bind each where they find it, once, as they wake: the
// engine layer's place of the buttons the scene hands a view (supportBtn, termsBtn, policyBtn, instagramBtn,
// twitterBtn, redditBtn, shareBtn, closeBtn) and of the first update's SetupView.
Action Opening(const char* link)
{
    return [link] {
        VibrationService::Instance().VibrateHaptic();
        engine::Links::Open(link);
    };
}

Action Closing(engine::Object& view)
{
    return [&view] {
        VibrationService::Instance().VibrateHaptic();
        view.Destroy();
    };
}

} // namespace

// The template's path is the controller's, with no model beside it (AboutUsModel), and the view is handed nothing at a
// class-wide slot (_viewController): our views are made with their arguments, and this one needs none (engine layer).
// The close button destroys the screen's root (mainPrefabContainer), the view's own object.
void AboutUsController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<AboutUsView>(ViewPrefabPath, true);
}

void AboutUsView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // Drawn by the engine, so that sharing moves none of the game's chances.
    const std::string text = engine::EngineRandom().Pick(TextsDataFile::Data::ShareTexts);
    SharingService::ShareText(text, engine::Links::Address("LinkPage"));
}

void AboutUsView::Awake()
{
    BaseInitialize();
    Find("Support").OnTap([this] { ShowShare(); });
    Find("Terms").OnTap(Opening("Terms"));
    Find("Policy").OnTap(Opening("Privacy"));
    Find("Close").OnTap(Closing(Owner()));
}

void CommunityView::Awake()
{
    for (const char* page : {"Instagram", "Twitter", "Reddit"})
        Find(page).OnTap(Opening(page));
    Find("Share").OnTap(Opening("Reddit"));
    Find("Close").OnTap(Closing(Owner()));
}

} // namespace TOVRENNA_FILES::Scripts
