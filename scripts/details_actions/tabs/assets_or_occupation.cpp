#include "scripts/details_actions/tabs/assets_or_occupation.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/emotion_service.h"
#include "scripts/details_actions/screen_steps.h"
#include "scripts/details_actions/tabs/tab_sheet.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/lists_over_main_screen.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/view/general_text_animation.h"

namespace TOVRENNA_FILES::Scripts {

void AssetsOrOccupationView::Awake()
{
    BaseInitialize();
    // The name ends in "_AssetsView", "_OccupationView" or "_FinancesView", by which the Return button opens the
    // tab again.
    Owner().SetName(fmt::format("{}_{}", Owner().Name(), engine::NameOf(controller.Model.ViewType())));
    _gameManager = GameManager::Instance();
    _mainScreenView = MainScreenView::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

void AssetsOrOccupationView::Start()
{
    SetupView();
    InitCells();
    SetupCells();
    if (_gameManager)
        GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel(Owner().Name()));
}

void AssetsOrOccupationView::SetupView()
{
    switch (controller.Model.ViewType()) {
    case AssetsOrOccupationViewType::AssetsView: Root().Set("title", "Assets"); return;
    case AssetsOrOccupationViewType::OccupationView: Root().Set("title", "Occupation"); return;
    case AssetsOrOccupationViewType::FinancesView: Root().Set("title", "Finances"); return;
    }
}

void AssetsOrOccupationView::InitCells()
{
    const Ref<MainCharacter> life = CharacterService::GET_MainCharacterData();
    switch (controller.Model.ViewType()) {
    case AssetsOrOccupationViewType::AssetsView: InitAssetsCells(*life); return;
    case AssetsOrOccupationViewType::OccupationView: InitOccupationCells(*life); return;
    case AssetsOrOccupationViewType::FinancesView: return;
    }
}

void AssetsOrOccupationView::SetupCells()
{
    const Ref<MainCharacter> life = CharacterService::GET_MainCharacterData();
    const CurrentOccupationData& occupation = *life->CharacterOccupationData();
    switch (controller.Model.ViewType()) {
    case AssetsOrOccupationViewType::AssetsView: SetupAvailableAssetsCells(); break;
    case AssetsOrOccupationViewType::FinancesView: SetupFinancesCells(); break;
    case AssetsOrOccupationViewType::OccupationView:
        if (occupation.OccupationTitle() == "Pensioner" && life->Age() > 65)
            SetupPensionerCells();
        else if (occupation.IsBusinessActive())
            _cellViews.empty() ? SetupJoblessCells() : SetupActiveBusinessCells();
        // A mend of an obvious fault: a flag of work or study with nothing behind it, a part-time flag without a job
        // in the list, would leave the player's own section empty; it is told as jobless.
        else if ((occupation.IsFullTimeJobActive() || occupation.IsPartTimeJobActive() ||
                  occupation.IsEducationActive()) &&
                 !_cellViews.empty())
            SetupActiveOccupationCells(*life);
        else
            SetupJoblessCells();
        break;
    }
    // The rows are made here, at once, each as tall as its card: the kit lays them out in the same frame, which is the
    // engine layer's own rebuild of the list's layout.
    Find("Sections").SetRows(engine::Count(sheet.sections), [this](Widget section, int index) {
        SetupSection(section, sheet.sections.at(index));
    });
}

void AssetsOrOccupationView::SetupSection(Widget widget, const TabSection& section)
{
    widget.Find("Header").SetText(section.header);
    widget.Find("Cells").SetRows(engine::Count(section.cells), [this, &section](Widget card, int index) {
        SetupCell(card, section.cells.at(index), index, section.number);
    });
}

void AssetsOrOccupationView::CloseAndDestroy()
{
    Owner().Destroy();
}

void AssetsOrOccupationView::CloseBtnClicked()
{
    ListsOverMainScreen::Close(*this, static_cast<bool>(_mainScreenView), static_cast<bool>(_gameManager));
}

void AssetsOrOccupationView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

// What a tap writes to the log before it goes on. Every cell of the occupation tab writes its line, one the
// profession fills in its own way included, since all of them are cells of the one kit grid.
std::string AssetsOrOccupationView::TapLine(int section, int index) const
{
    switch (controller.Model.ViewType()) {
    case AssetsOrOccupationViewType::AssetsView: return "assets clicked";
    case AssetsOrOccupationViewType::OccupationView: return fmt::format("section: {}, index: {}", section, index);
    case AssetsOrOccupationViewType::FinancesView: break;
    }
    return "";
}

void AssetsOrOccupationView::SetupCell(Widget card, const TabCard& cell, int index, int section)
{
    const auto background = [&cell] {
        switch (cell.background) {
        case CellBackground::Yellow: return "yellow";
        case CellBackground::Grey: return "grey";
        case CellBackground::Plain: break;
        }
        return "";
    };
    card.SetName(cell.name).SetText(cell.title).Set("message", cell.message).Set("badge", cell.badge);
    card.Set("homeBadge", cell.homeBadge).Set("extra", cell.extra);
    card.Set("background", background()).Set("minimumHeight", cell.height);
    SetupIcon(cell.icon, card.Find("Icon"));
    FillDetailsLines(card.Find("Lines"), cell.lines);
    if (cell.isBadgeAnimated)
        Owner().Add<GeneralTextAnimation>(card.Find("Badge"));
    if (cell.onTap)
        card.OnTap([this, index, section] { CellClicked(index, section); });
}

// Every tappable cell comes here with its place on the tab. A business card first tries its business's office; the
// tap then writes its line and takes the path of its place, which the tab's builder gave the cell (the school, job or
// part-time job of an own cell, the gates and confirmations of a path, the details of an asset).
void AssetsOrOccupationView::CellClicked(int index, int section)
{
    const auto tapped = std::ranges::find(sheet.sections, section, &TabSection::number);
    if (tapped == sheet.sections.end() || index < 0 || index >= engine::Count(tapped->cells))
        return;
    const TabCard& cell = tapped->cells[index];
    if (!cell.onTap)
        return;
    PlayMenuButtonFeedback();
    if (cell.shortcut && cell.shortcut())
        return;
    if (const std::string tapLine = TapLine(section, index); !tapLine.empty())
        engine::Log(tapLine);
    cell.onTap();
}

void AssetsOrOccupationView::SetupIcon(std::string_view path, Widget image)
{
    const bool lacksFolder = path.starts_with("QuestionIcons") || path.starts_with("JobIcons");
    const std::string whole = (lacksFolder ? "Icons/" : "") + std::string(path);
    // A mend of an obvious fault: the bare folder of question icons, which stands for no icon, is hidden also once
    // its "Icons/" is put before it, rather than drawn as a picture that does not exist.
    ImageService::LoadImageRaw(whole == "Icons/QuestionIcons/" ? "" : whole, image);
}

Routine AssetsOrOccupationView::LoadScene(std::string sceneName)
{
    MainSceneTransitionManager::StartSceneTransition();
    co_await engine::Seconds(1);
    engine::World::LoadScene(std::move(sceneName));
}

// A card's figure is written with its percent sign, which is not part of the number: the efficiency of an occupation,
// the demand of a business. An asset's condition is kept bare. Text that is no number counts as 0.
void AssetsOrOccupationView::SetupIconEmotion(int index, Widget card, CellType type, bool isShown) const
{
    EmotionService emotions;
    card.Find("BadgeHolder").SetVisible(isShown);
    if (!isShown || type == CellType::Pensioner)
        return;
    const Widget mood = card.Find("Mood");
    mood.SetVisible(true);
    static const CellView none;
    const CellView& cell = index >= 0 && index < engine::Count(_cellViews) ? _cellViews[index] : none;
    const auto number = [](std::string text) {
        if (!text.empty())
            text.pop_back();
        return static_cast<int>(engine::ParseInteger(text).value_or(0));
    };
    switch (type) {
    case CellType::Asset:
        engine::Log("cutoutValueStr: " + cell.value_04);
        emotions.SetupEmotionAsset(static_cast<int>(engine::ParseInteger(cell.value_04).value_or(0)), mood);
        break;
    case CellType::Business: emotions.SetupEmotionOccupation(number(cell.value_02), mood); break;
    case CellType::Occupation: emotions.SetupEmotionOccupation(number(cell.value_03), mood); break;
    case CellType::Pensioner: break;
    }
}

void AssetsOrOccupationController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<AssetsOrOccupationView>(Model.ViewPrefabPath, true, *this);
}

} // namespace TOVRENNA_FILES::Scripts
