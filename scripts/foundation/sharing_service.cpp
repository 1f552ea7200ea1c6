#include "scripts/foundation/sharing_service.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/services/links.h"
#include "engine/services/share_sheet.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/window.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/vibration_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

struct MainPictureHolder {
    engine::Widget holder;
    ScreenshotManager::Receiver receiver;
};

// The engine has written the picture when Capture returns, so the share goes on at once instead of waiting a second
// for the file; a capture that failed is told to the receiver rather than shared as a missing file.
Routine CaptureAtEndOfFrame(ScreenshotManager::Receiver captured)
{
    co_await engine::EndOfFrame();
    const std::filesystem::path file = ScreenshotManager::Instance().GetFullPath();
    std::error_code reportedByCapture;
    std::filesystem::create_directories(file.parent_path(), reportedByCapture);
    const bool written = engine::Window::Capture(file);
    if (captured)
        captured(written ? file.string() : "");
}

} // namespace

void ScreenshotManager::CaptureScreenshot(Receiver captured)
{
    engine::StartRoutine(engine::WholeRun(), CaptureAtEndOfFrame(std::move(captured)));
}

// "<data folder>/Screenshot.png", the folder and the name joined by DataFolder::PathOf.
std::filesystem::path ScreenshotManager::GetFullPath()
{
    return std::filesystem::absolute(engine::DataFolder::PathOf("Screenshot.png"));
}

void ShareManager::ShareText(std::string text, std::string url)
{
    engine::ShareSheet::Share({.text = std::move(text), .link = std::move(url)});
}

void ShareManager::SharePicture(const std::filesystem::path& path)
{
    const std::string text = engine::EngineRandom().Pick(TextsDataFile::Data::ShareTexts);
    const std::string target = engine::ShareSheet::Share({text, engine::Links::Address("LinkPage"), path});
    AnalyticsWrapperService::LogAnalyticsEvent("sharedApp_" + target);
}

void SharingService::SharePicture()
{
    const MainPictureHolder& main = engine::RunWide<MainPictureHolder>();
    if (main.receiver)
        SharePicture(main.receiver);
    else
        SharePictureShownIn(main.holder);
}

void SharingService::SharePicture(ScreenshotManager::Receiver captured)
{
    ScreenshotManager::Instance().CaptureScreenshot([captured = std::move(captured)](const std::string& picture) {
        // A phone's share sheet is handed the missing file and reports it in its own words; the desktop's share sheet
        // is the toast, so the toast says it here, and nothing is shared.
        if (picture.empty()) {
            engine::Log("Error loading screenshot " + ScreenshotManager::Instance().GetFullPath().string() +
                        " was not written");
            engine::Window::ShowToast("The picture could not be saved.");
            return;
        }
        if (captured)
            captured(picture);
        ShareManager::Instance().SharePicture(picture);
    });
}

void SharingService::SharePictureShownIn(engine::Widget holder)
{
    SharePicture([holder](const std::string& picture) {
        // A holder whose screen has gone ignores the picture.
        if (holder)
            holder.SetImage(picture);
    });
}

void SharingService::SharePictureOnTap(engine::Widget button, engine::Widget holder)
{
    button.OnTap([holder] {
        VibrationService::Instance().VibrateHaptic();
        if (holder)
            SharePictureShownIn(holder);
        else
            SharePicture();
    });
}

void SharingService::SetMainPictureHolder(engine::Widget holder)
{
    engine::RunWide<MainPictureHolder>() = {.holder = holder, .receiver = {}};
}

void SharingService::SetMainPictureReceiver(ScreenshotManager::Receiver receiver)
{
    engine::RunWide<MainPictureHolder>() = {.holder = {}, .receiver = std::move(receiver)};
}

} // namespace TOVRENNA_FILES::Scripts
