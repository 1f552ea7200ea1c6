/*
 * Shows a musician's releases, awards and charts as three lists opened over the main screen. A
 * controller copies itself into its view type's static slot and spawns the view; Awake then looks
 * up the main screen and game manager and wires the buttons, and Start loads the career data
 * before it lays out the rows. The row callbacks read the vector that InitData filled, so its
 * order and length have to stay as they are while the list is open. In the release and award lists
 * a ring shows the recording's buzz, its colour and its fill both taken from the one 0 to 100
 * figure.
 */
#include "scripts/music/ui/musician_list_views.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/lists_over_main_screen.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// An album called "Blue" with the lead track "Rain" reads "Blue (Rain)"; every other recording
// type goes by its lead track alone.
std::string TitleOf(const MusicRecording& recording)
{
    if (recording.RecordingType() == MusicRecordingType::Album)
        return recording.AlbumName() + " (" + recording.LeadTrackTitle() + ")";
    return recording.LeadTrackTitle();
}

} // namespace

std::optional<engine::Color> BuzzColor(double buzz)
{
    using namespace SharedConstants::Colors;
    // A buzz out of range gives no colour rather than a clamped one, which lets SetupProgressBar
    // tell it apart from a low buzz.
    if (buzz < 0 || buzz > 100)
        return std::nullopt;
    // The higher bound is tested first: 40 gives green, 39.5 fails it and gives orange, 19.5 fails
    // both and gives red.
    return buzz >= 40 ? AppColorGreen : buzz >= 20 ? AppColorOrange : AppColorRed;
}

void MusicianMusicCatalogListController::SetupControllerAndSpawnView() const
{
    // The slot is filled before the spawn so that the controller is already there when the view
    // wakes. It holds a copy, so a temporary controller may go as soon as this returns.
    MusicianMusicCatalogListView::SetViewController(*this);
    UIViewService::SpawnUIView<MusicianMusicCatalogListView>(Model.ViewPrefabPath, true);
}

void MusicianMusicAwardsListController::SetupControllerAndSpawnView() const
{
    MusicianMusicAwardsListView::SetViewController(*this);
    UIViewService::SpawnUIView<MusicianMusicAwardsListView>(Model.ViewPrefabPath, true);
}

void MusicianChartsListController::SetupControllerAndSpawnView() const
{
    MusicianChartsListView::SetViewController(*this);
    UIViewService::SpawnUIView<MusicianChartsListView>(Model.ViewPrefabPath, true);
}

// ---- What the three lists share

void MusicianListView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    _gameManager = GameManager::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void MusicianListView::Start()
{
    // The data has to come first, because SetupCells takes its row count from the vector that
    // InitData fills.
    InitData();
    SetupCells();
    // Without a game manager the list still opens and fills, but leaves no entry for the Return
    // button.
    if (_gameManager)
        GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(Owner().Name()));
}

// The kit's ring stands in for the bar's image and circle, in the engine layer's place: the ring takes the colour
// that the image took, and fills to the buzz.
void MusicianListView::SetupProgressBar(Widget progressBar, double progress)
{
    // With a progress outside 0 to 100 the ring keeps the colour it had, while the target below is
    // still set.
    if (const auto color = BuzzColor(progress))
        progressBar.SetColor(*color);
    // The ring's target is a fraction: a buzz of 35 is passed as 0.35.
    Rings().SetTarget(progressBar, progress / 100);
}

void MusicianListView::CellClicked(int, const std::string&) {}

void MusicianListView::CloseBtnClicked()
{
    // The two handles go in as plain yes or no flags, telling the closing step whether each object
    // was found in Awake.
    ListsOverMainScreen::Close(*this, static_cast<bool>(_mainScreenView), static_cast<bool>(_gameManager));
}

void MusicianListView::CloseAndDestroyWithDelay()
{
    CloseAndDestroyViewWithDelay();
}

// The picture goes to the main screen's screenshot manager (ScreenshotCaptured) and is then shared; without a main
// screen nothing is shared.
void MusicianListView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

// ---- The three lists. The kit's list, with a named part for each value, stands in the engine layer's place of the
// cell copies addressed by child index, and makes only the rows in sight; an empty list shows no row.

void MusicianMusicCatalogListView::InitData()
{
    _releasedMusicRecordings = MusicianSystem().Career().ReleasedMusicRecordings();
    // Null entries go here, so the row callback can dereference each entry without a test, and the
    // count handed to SetRows matches the rows that can be drawn.
    std::erase(_releasedMusicRecordings, nullptr);
}

void MusicianMusicCatalogListView::SetupCells()
{
    Find("Recordings").SetRows(engine::Count(_releasedMusicRecordings), [this](Widget row, int index) {
        const MusicRecording& recording = *_releasedMusicRecordings.at(index);
        const std::string certification =
            TovrennaUtilities::SplitCamelCase(engine::NameOf(recording.CertificationLevelType()));
        row.SetText(TitleOf(recording))
            .SetImage(recording.CoverArtIconPath())
            .Set("subtitle", std::string(engine::NameOf(recording.RecordingType())) + " · " +
                                 std::string(engine::NameOf(recording.RouteType())) +
                                 "\nVideo: " + (recording.HasMusicVideo() ? "Released" : "None") +
                                 " · Certification: " + certification)
            .Set("detail", engine::FormatGrouped(recording.CopiesSoldNum()));
        // The tap handler keeps the index and a copy of the UID, since the recording reference is
        // a local of the row callback and is gone by the time of a tap.
        row.OnTap([index, uid = recording.UID()] { CellClicked(index, uid); });
        SetupProgressBar(row.Find("Buzz"), recording.BuzzValue());
    });
}

void MusicianMusicAwardsListView::InitData()
{
    _receivedMusicAwards = MusicianSystem().Career().Awards();
    // An award without a recording has neither a title nor a buzz to show, so it is dropped along
    // with the nulls. The null test stands first because the second test dereferences the award.
    std::erase_if(_receivedMusicAwards,
                  [](const Ref<MusicAward>& award) { return !award || !award->AwardForRecording(); });
}

void MusicianMusicAwardsListView::SetupCells()
{
    Find("Awards").SetRows(engine::Count(_receivedMusicAwards), [this](Widget row, int index) {
        const MusicAward& award = *_receivedMusicAwards.at(index);
        const MusicRecording& recording = *award.AwardForRecording();
        const bool isAlbum = recording.RecordingType() == MusicRecordingType::Album;
        // An album award shows the album's name alone, without the lead track in brackets that
        // TitleOf adds in the release list.
        row.SetText(isAlbum ? recording.AlbumName() : recording.LeadTrackTitle())
            .SetImage(award.IconPath())
            .Set("subtitle", std::string(engine::NameOf(recording.RecordingType())) + " · " +
                                 TovrennaUtilities::SplitCamelCase(engine::NameOf(award.Type())));
        row.OnTap([index, uid = award.UID()] { CellClicked(index, uid); });
        // The buzz is the recording's, so two awards for one recording show the same ring.
        SetupProgressBar(row.Find("Buzz"), recording.BuzzValue());
    });
}

void MusicianChartsListView::InitData()
{
    _musicCharts = MusicianSystem().Career().Charts();
    std::erase(_musicCharts, nullptr);
}

void MusicianChartsListView::SetupCells()
{
    Find("Charts").SetRows(engine::Count(_musicCharts), [this](Widget row, int index) {
        row.SetImage(_musicCharts.at(index)->IconPath());
        row.OnTap([index, uid = _musicCharts.at(index)->UID()] { CellClicked(index, uid); });
    });
}

} // namespace TOVRENNA_FILES::Scripts
