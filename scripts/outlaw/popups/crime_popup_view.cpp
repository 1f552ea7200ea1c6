/*
 * Runs the frame that the crime popups share, then the popups built on it. A view's Start calls
 * Open, which binds the template's widgets by name, and only then can rows be set. A tap on a row
 * stores its index and label and redraws the list, and LateUpdate later has the view fill the
 * detail lines. The main button ends in the view's own MainBtnClicked, which may act on the stored
 * label or refuse with a notice.
 */
#include "scripts/outlaw/popups/crime_popup_view.h"

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/person.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/outlaw/interaction_outlaw_service.h"
#include "scripts/outlaw/popups/crime_target_popups.h"
#include "scripts/popups/model/popups.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// Caps the dashes at three: a fourth line keeps the template's text even if a heading asks for
// four.
constexpr int DetailLines = 3;

// Opened without a controller, as a template of its own.
const engine::Prefab GangHeistsPopup(GangHeistsPopupView::ViewPrefabPath, [](engine::Object& root) {
    root.Add<engine::Canvas>(GangHeistsPopupView::ViewPrefabPath);
    root.Add<GangHeistsPopupView>();
});

} // namespace

void CrimePopupView::Open(const Heading& heading, std::vector<Cell> choices)
{
    // The frame comes first because SetRows writes to the list widget that this call binds.
    Open(heading);
    SetRows(std::move(choices));
}

void CrimePopupView::Open(const Heading& heading)
{
    BaseInitialize(0.1f);
    mainPrefabContainer = &Owner();
    scrollViewHolder = scrollViewPanel = Find("Options");
    mainBtn = Find("Confirm");
    // Pointers, so that the loop can fill the members themselves. A template without "Detail4"
    // leaves that widget unset, which SetDetailLine then skips.
    engine::Widget* const lines[] = {&detailLineTxt_1, &detailLineTxt_2, &detailLineTxt_3, &detailLineTxt_4};
    for (int line = 1; line <= 4; ++line)
        if (const std::string name = "Detail" + std::to_string(line); Root().Has(name))
            *lines[line - 1] = Find(name);
    if (Root().Has("SharePicture"))
        sharePictureHolder = Find("SharePicture");
    Root().Set("title", heading.title).SetImage(heading.icon);
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    mainBtn.SetText(heading.button).OnTap([this] {
        VibrationService::Instance().VibrateHaptic();
        // A popup already on its way out ignores the tap, so a quick second tap cannot take the
        // act twice.
        if (Owner().IsDoomed())
            return;
        // A row that stands for nobody is answered by the frame itself; no list of ours puts one up today.
        if (ticked && cells.at(*ticked).text == NoPeopleAvailable)
            return Refuse(NoPeopleAvailable, "There are no one available at this moment.");
        MainBtnClicked();
    });
    // With dashedLines at 0 the loop does not run and the template's own texts stay.
    for (int line = 1; line <= std::min(heading.dashedLines, DetailLines); ++line)
        SetDetailLine(line, "---");
}

// Only the shown text comes from these labels. A tap looks its label up in _targets, so a view
// must fill that in the same row order or the wrong label is kept.
void CrimePopupView::SetScrollView(const std::vector<std::string>& labels)
{
    std::vector<Cell> rows;
    for (size_t index = 0; index < labels.size(); ++index)
        rows.push_back({ShownPartOf(labels[index]), "", RowPerson(static_cast<int>(index))});
    SetRows(std::move(rows));
}

void CrimePopupView::SetRows(std::vector<Cell> choices)
{
    // Stored before the list is told its size, since the row builder reads the cells by index
    // whenever a row is made, not just now.
    cells = std::move(choices);
    scrollViewPanel.SetRows(static_cast<int>(cells.size()), [this](Widget row, int index) {
        const Cell& cell = cells.at(index);
        // Before the first tap the optional is empty and equals no index, so no row shows as
        // selected.
        row.SetText(cell.text).Set("subtitle", cell.subtitle).SetSelected(ticked == index).OnTap([this, index] {
            CellClicked(index, _targets);
        });
        if (cell.person)
            ShowPortrait(cell.person, row);
    });
}

// The share sheet takes the screenshot once it is captured, an obvious fault mended: shared at once, it would carry the
// picture of the share before (or none at the first), never this popup.
void CrimePopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // The capture may finish after the popup has closed; the handle is tested then, where a plain
    // pointer would dangle.
    SharingService::SharePicture([view = Handle<CrimePopupView>(this)](const std::string& picture) {
        if (view)
            view->ScreenshotCaptured(picture);
    });
}

// A capture that gave no picture leaves the holder as it was.
void CrimePopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty() && sharePictureHolder)
        sharePictureHolder.SetImage(picture);
}

// A line that the template does not have is left alone.
void CrimePopupView::SetDetailLine(int line, std::string_view text)
{
    const engine::Widget lines[] = {detailLineTxt_1, detailLineTxt_2, detailLineTxt_3, detailLineTxt_4};
    if (line >= 1 && line <= 4 && lines[line - 1])
        lines[line - 1].SetText(text);
}

void CrimePopupView::Refuse(std::string title, std::string text)
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text));
}

// The order matters: the index and label are stored before CellTicked, so a view can read both
// there, and the rows are refreshed last, so they redraw with the new tick. An index beyond the
// labels still ticks the row but leaves the earlier label in place.
void CrimePopupView::CellClicked(int index, const std::vector<std::string>& labels)
{
    ticked = index;
    _isRefreshDetailLinesNeeded = true;
    if (index >= 0 && static_cast<size_t>(index) < labels.size())
        _scrollViewText = labels[static_cast<size_t>(index)];
    CellTicked(index);
    scrollViewPanel.RefreshRows();
}

void CrimePopupView::LateUpdate()
{
    // The flag is cleared before the view is called, so several taps in one frame lead to one
    // update, for the last row ticked.
    if (!std::exchange(_isRefreshDetailLinesNeeded, false) || !ticked)
        return;
    CellSelected(*ticked);
}

void EmptyCrimePopupView::Start()
{
    // With no rows nothing can be ticked, so the detail lines stay at "---" and the button goes
    // straight to the refusal.
    Open({.title = texts.title, .icon = texts.icon, .button = "Continue"}, {});
}

void IllegalFightsPopupView::Start()
{
    // This local list hides the frame's own member of the same name, and is moved into it by Open.
    std::vector<Cell> cells;
    for (const auto& person : RelationshipService().CreateOutlawTargetCharacters(5, 10)) {
        // An occupation of "boxer" gives "Boxer. Notoriety EXP: 10-20", then the marker and the
        // identity. The row shows the part before the marker; the button later finds the fighter
        // by the part after it.
        const std::string label =
            TovrennaUtilities::CapitalizeFirstLetter(person->CharacterOccupationData()->OccupationTitle()) +
            ". Notoriety EXP: 10-20" + std::string(IdentityMarker) + person->IdentityString();
        // The three lists grow together, so one index means the same fighter in each.
        _targets.push_back(label);
        _fighterOpponents.push_back(person);
        cells.push_back({ShownPartOf(label), "", person});
    }
    Open({.title = "Illegal Fights", .icon = "emoji:🥊", .button = "Fight"}, std::move(cells));
}

void IllegalFightsPopupView::MainBtnClicked()
{
    // A slip in the shown text put right: "Choose who will you fight with." had its words in a question's order.
    if (_scrollViewText.empty())
        return Refuse("Choose Opponent", "Choose who you will fight with.");
    // The stored label, not the row index, leads back to the fighter.
    const std::string identity = IdentityIn(_scrollViewText);
    for (const auto& opponent : _fighterOpponents) {
        if (opponent->IdentityString().find(identity) == std::string::npos)
            continue;
        engine::Log(opponent->CharacterOccupationData()->OccupationTitle());
        InteractionOutlawService().ExecuteInteractionOutlaw_StartFightClubFight(opponent);
    }
    // The popup goes last, as the opponents walked above belong to this view. The refusal returns
    // earlier and leaves it open for a choice.
    if (mainPrefabContainer)
        mainPrefabContainer->Destroy();
}

// The texts go by position: title, icon, refusal title, refusal text. They are kept as bare
// pointers, so pass string literals or something that outlives the popup.
KidnapChooseTargetPopupView::KidnapChooseTargetPopupView()
    : EmptyCrimePopupView(
          {"Kidnap", "Icons/OutlawIcons/iconOutlaw_Robbery", "No Target", "Nobody is worth a ransom around here yet."})
{}

DrugDealChooseTargetPopupView::DrugDealChooseTargetPopupView()
    : EmptyCrimePopupView(
          {"Drug Deal", "Icons/OutlawIcons/iconOutlaw_Robbery", "No Buyers", "Nobody in town is buying from you yet."})
{}

HitmanPopupView::HitmanPopupView()
    : EmptyCrimePopupView({"Hitman", "Icons/OutlawIcons/iconOutlaw_Murder", "No Contracts",
                           "Nobody has put a contract out for you to take."})
{}

StealCarChooseTargetPopupView::StealCarChooseTargetPopupView()
    : EmptyCrimePopupView(
          {"Steal Car", "Icons/QuestionIcons/022-car", "No Cars", "There is no car left unwatched on the street."})
{}

// Must stay constructible without arguments, because the GangHeistsPopup prefab adds this view by
// its type alone.
GangHeistsPopupView::GangHeistsPopupView()
    : EmptyCrimePopupView({"Gang Heists", "Icons/OutlawIcons/iconOutlaw_Robbery", "No Heists",
                           "No gang is planning a heist that would take you in."})
{}

} // namespace TOVRENNA_FILES::Scripts
