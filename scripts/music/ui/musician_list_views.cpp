#include "scripts/music/ui/musician_list_views.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/lists_over_main_screen.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

std::string TitleOf(const MusicRecording& recording)
{
    if (recording.RecordingType() == MusicRecordingType::Album)
        return recording.AlbumName() + " (" + recording.LeadTrackTitle() + ")";
    return recording.LeadTrackTitle();
}

void ShowBuzz(UIView& view, Widget ring, double buzz)
{
    if (const auto color = BuzzColor(buzz))
        ring.SetColor(*color);
    view.Rings().SetTarget(ring, buzz / 100);
}

// Every list opens the same way: closing and sharing, and a place in the history of the Return button, which brings
// none of the career's lists back.
template <class Controller>
void Prepare(BaseView& view, const Controller&)
{
    view.Find("Close").OnTap([&view] { ListsOverMainScreen::Close(view); });
    view.Find("Share").OnTap(ListsOverMainScreen::SharePicture);
    GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(view.Owner().Name()));
}

} // namespace

std::optional<engine::Color> BuzzColor(double buzz)
{
    using namespace SharedConstants::Colors;
    if (buzz < 0 || buzz > 100)
        return std::nullopt;
    return buzz >= 40 ? AppColorGreen : buzz >= 20 ? AppColorOrange : AppColorRed;
}

void MusicianMusicCatalogListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<MusicianMusicCatalogListView>(Model.ViewPrefabPath, true);
}

void MusicianMusicAwardsListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<MusicianMusicAwardsListView>(Model.ViewPrefabPath, true);
}

void MusicianChartsListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<MusicianChartsListView>(Model.ViewPrefabPath, true);
}

void MusicianMusicCatalogListView::Awake()
{
    BaseInitialize();
    Prepare(*this, MusicianMusicCatalogListController());
    releasedMusicRecordings = MusicianSystem::Career().ReleasedMusicRecordings();
    std::erase(releasedMusicRecordings, nullptr);
    Find("Recordings").SetRows(engine::Count(releasedMusicRecordings), [this](Widget row, int index) {
        const MusicRecording& recording = *releasedMusicRecordings.at(index);
        const std::string certification =
            TovrennaUtilities::SplitCamelCase(engine::NameOf(recording.CertificationLevelType()));
        row.SetText(TitleOf(recording))
            .SetImage(recording.CoverArtIconPath())
            .Set("subtitle", std::string(engine::NameOf(recording.RecordingType())) + " · " +
                                 std::string(engine::NameOf(recording.RouteType())) +
                                 "\nVideo: " + (recording.HasMusicVideo() ? "Released" : "None") +
                                 " · Certification: " + certification)
            .Set("detail", engine::FormatGrouped(recording.CopiesSoldNum()));
        ShowBuzz(*this, row.Find("Buzz"), recording.BuzzValue());
    });
}

void MusicianMusicAwardsListView::Awake()
{
    BaseInitialize();
    Prepare(*this, MusicianMusicAwardsListController());
    receivedMusicAwards = MusicianSystem::Career().Awards();
    std::erase_if(receivedMusicAwards,
                  [](const Ref<MusicAward>& award) { return !award || !award->AwardForRecording(); });
    Find("Awards").SetRows(engine::Count(receivedMusicAwards), [this](Widget row, int index) {
        const MusicAward& award = *receivedMusicAwards.at(index);
        const MusicRecording& recording = *award.AwardForRecording();
        const bool isAlbum = recording.RecordingType() == MusicRecordingType::Album;
        row.SetText(isAlbum ? recording.AlbumName() : recording.LeadTrackTitle())
            .SetImage(award.IconPath())
            .Set("subtitle", std::string(engine::NameOf(recording.RecordingType())) + " · " +
                                 TovrennaUtilities::SplitCamelCase(engine::NameOf(award.Type())));
        ShowBuzz(*this, row.Find("Buzz"), recording.BuzzValue());
    });
}

void MusicianChartsListView::Awake()
{
    BaseInitialize();
    Prepare(*this, MusicianChartsListController());
    musicCharts = MusicianSystem::Career().Charts();
    std::erase(musicCharts, nullptr);
    Find("Charts").SetRows(engine::Count(musicCharts),
                           [this](Widget row, int index) { row.SetImage(musicCharts.at(index)->IconPath()); });
}

} // namespace TOVRENNA_FILES::Scripts
