/*
 * Gives the company's list screens their common behaviour: finding the main screen and game
 * manager, filling the list and the action row, and closing, sharing and sounding taps. Awake has
 * to run first, because the later steps test the handles it finds. A derived screen then passes
 * its rows to ShowRows and its actions to ShowActions; both store them in the view before binding,
 * since the widget callbacks read them back by index. A tap goes through Tapped and then on to the
 * row's own action or the dispatcher.
 */
#include "scripts/warlord/screens/warlord_list_view.h"

#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {

// Bounds belong to the stronger band: as a risk, 90 is red, 50 orange and 49 green; otherwise 40
// is green, 20 orange and 19 red.
engine::Color RingColour(double value, RingBands bands)
{
    using namespace SharedConstants::Colors;
    if (bands == RingBands::Risk)
        return value >= 90 ? AppColorRed : value >= 50 ? AppColorOrange : AppColorGreen;
    return value >= 40 ? AppColorGreen : value >= 20 ? AppColorOrange : AppColorRed;
}

Ref<PrivateMilitaryCompany> WarlordListView::Company()
{
    const auto life = CharacterService::GET_MainCharacterData();
    return life ? life->UniqueProfessionWarlordData() : nullptr;
}

// Reads the main character without the null check Company makes, so call it only while there is
// one.
std::string WarlordListView::Money(int64_t amount)
{
    return engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), amount);
}

void WarlordListView::Awake()
{
    BaseInitialize();
    KeepMainPrefabContainer();
    _mainScreenView = MainScreenView::Instance();
    _gameManager = GameManager::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// Our templates hold layout only, so the root's audio source and its clip, the button's, are put on it here.
void WarlordListView::KeepMainPrefabContainer()
{
    mainPrefabContainer = &Owner();
    // Added only when the root has no audio source yet, so one already there keeps its clip.
    if (!Owner().Get<engine::AudioSource>())
        Owner().Add<engine::AudioSource>(SoundService::FindClip(Sounds::Button));
}

void WarlordListView::ShowRows(std::vector<WarlordRow> shown)
{
    // Stored before SetRows, because the binding callback looks each row up in this member, not in
    // the argument.
    rows = std::move(shown);
    Find("Items").SetRows(engine::Count(rows), [this](Widget entry, int index) {
        const WarlordRow& row = rows.at(index);
        entry.Find("Heading").SetText(row.heading);
        entry.Find("HeadingIcon").SetImage(row.headingIcon);
        entry.Set("facts", row.facts).Set("marker", row.marker);
        if (row.markerTint)
            entry.Set("markerTint", *row.markerTint);
        // Both flags are written whether or not the row has a colour; the tints are set only when
        // there is one to read.
        entry.Set("dot", row.dot.has_value()).Set("background", row.background.has_value());
        if (row.background)
            entry.Set("backgroundTint", *row.background);
        if (row.dot)
            entry.Set("dotTint", *row.dot);
        const Widget cell = entry.Find("Cell");
        cell.SetText(row.title)
            .Set("subtitle", row.subtitle)
            .Set("detail", row.detail)
            .Set("round", row.round)
            .Set("muted", row.muted)
            .SetImage(row.icon);
        // Comes after SetImage, so the portrait replaces the icon just set.
        if (row.portraitOf)
            ShowPortrait(row.portraitOf, cell);
        const Widget ring = cell.Find("Ring");
        ring.SetVisible(row.ring.has_value()).Set("caption", row.ringCaption);
        if (row.ring) {
            // A value outside 0 to 100 is shown as it is, in the colour the ring had.
            if (row.ringTint)
                ring.SetColor(*row.ringTint);
            else if (*row.ring >= 0 && *row.ring <= 100)
                ring.SetColor(RingColour(*row.ring, row.bands));
            // The ring takes a fraction: a row value of 75 becomes 0.75.
            Rings().SetTarget(ring, *row.ring / 100);
        }
        // The tap is copied into the handler, which therefore needs no entry of rows later. The
        // cell is stored before the tap runs, so TappedCell() is right inside it; a row without a
        // tap clears the handler.
        if (row.onTap)
            cell.OnTap([this, tap = row.onTap, cell] {
                Tapped();
                tappedCell = cell;
                tap();
            });
        else
            cell.OnTap(nullptr);
    });
}

void WarlordListView::ShowActions(ActionRow actions)
{
    actionRow = std::move(actions);
    Find("Actions").SetRows(engine::Count(actionRow.entries), [this](Widget tile, int index) {
        const auto& entry = actionRow.entries.at(index);
        const bool grey = actionRow.isGrey && actionRow.isGrey(index);
        tile.SetName(std::string(engine::NameOf(entry.InteractionType())))
            .SetText(entry.Title())
            .SetImage(entry.IconImg())
            .Set("place", index)
            .Set("muted", grey)
            .OnTap([this, index, type = entry.InteractionType()] {
                Tapped();
                // With an empty list, entry 0 still dispatches while entry 2 shows the notice. The
                // dispatcher is called unchecked, so the screen must supply one.
                if (index == 0 || actionRow.hasItems)
                    actionRow.dispatch(type);
                else
                    SupportPopup().LoadAndShowSupportPopupInfo(actionRow.emptyTitle, actionRow.emptyText);
            });
    });
}

std::function<bool(int index)> WarlordListView::GreyWithoutFacilities(PMCFacilitySystem facilities, bool isEmpty,
                                                                      std::vector<FacilityType> needs)
{
    // The captures are held by value because the function outlives this call; isEmpty stays as it
    // was when the function was made.
    return [facilities = std::move(facilities), isEmpty, needs = std::move(needs)](int index) {
        if (index == 0)
            return false;
        // Entry 1 looks at needs[0]. With two needs, entry 3 has none and is grey only while the
        // list is empty.
        const size_t need = index - 1;
        if (isEmpty)
            return true;
        return need < needs.size() && (!facilities.CheckIfFacilityExists(needs[need]) ||
                                       !facilities.CheckIfFacilityIsOperational(needs[need]));
    };
}

Action WarlordListView::OpenDetails(DetailsViewType type, int index, std::string uid)
{
    return [type, index, uid = std::move(uid)] {
        engine::Log("Index clicked: " + std::to_string(index));
        DynamicDetailsActionsController(type, "", index, uid).SetupControllerAndSpawnView();
    };
}

void WarlordListView::RecordForReturn()
{
    if (_gameManager)
        GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(Owner().Name()));
}

void WarlordListView::CloseBtnClicked(bool clearsHistory)
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    if (clearsHistory && _gameManager)
        GameManager::ClearUIViewsToShowFromReturnBtn();
    // Gives back the sort-order step taken when the view was spawned; CloseAndDestroyWithDelay
    // leaves the counter alone.
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroyViewWithDelay();
}

void WarlordListView::CloseAndDestroyWithDelay()
{
    CloseAndDestroyViewWithDelay();
}

// The picture goes to the main screen's screenshot manager and is then shared; without a main screen nothing is. The
// engine layer: our sharing service captures at the end of the frame and hands the picture to that manager itself
// before the share sheet (CaptureScreenshot with ScreenshotCaptured, then SharePicture), in one call.
void WarlordListView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

void WarlordListView::Tapped() const
{
    // The haptic does not depend on the root; the sound does, as it plays from the root's audio
    // source.
    VibrationService::Instance().VibrateHaptic();
    if (mainPrefabContainer)
        SoundService::Instance().PlaySoundFromGameObjectAudioSource(*mainPrefabContainer);
}

} // namespace TOVRENNA_FILES::Scripts
