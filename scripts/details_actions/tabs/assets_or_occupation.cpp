#include "scripts/details_actions/tabs/assets_or_occupation.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/emotion_service.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/screen_steps.h"
#include "scripts/details_actions/tabs/occupation_paths.h"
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

#include <span>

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
    if (cell.isTappable)
        card.OnTap([this, index, section] { CellClicked(index, section); });
}

// Every tappable cell comes here with its place on the tab, and the tap is routed by that place.
void AssetsOrOccupationView::CellClicked(int index, int section)
{
    using enum DetailsViewType;
    // The haptic tap, then the button's click played by name: the engine layer, as our templates hold layout and look
    // only and carry no audio source on their root whose clip the sound service would play once.
    PlayMenuButtonFeedback();
    switch (controller.Model.ViewType()) {
    case AssetsOrOccupationViewType::FinancesView: return;
    case AssetsOrOccupationViewType::AssetsView: {
        engine::Log("assets clicked");
        if (section != 1 || index < 0 || index >= engine::Count(_cellViews))
            return;
        const std::string& icon = _cellViews[index].icon;
        const auto kindOf = [](const std::string& path) -> std::optional<DetailsViewType> {
            if (engine::Contains(path, "House"))
                return AssetsHouse;
            if (engine::Contains(path, "car"))
                return AssetsCar;
            if (engine::Contains(path, "boat"))
                return AssetsBoat;
            if (engine::Contains(path, "aircraft"))
                return AssetsAircraft;
            return {};
        };
        const std::optional<DetailsViewType> kind = kindOf(icon);
        if (!kind)
            return;
        // The index handed on is the asset's place among the tab's cells of its kind, which is its place in its own
        // list, read by the details when the asset has no UID: a mend of an obvious fault, as its place among all the
        // tab's cells would open another asset of that kind, or none.
        const auto before = std::span(_cellViews).first(index);
        const int placeInKind = static_cast<int>(
            std::ranges::count_if(before, [&](const CellView& other) { return kindOf(other.icon) == kind; }));
        DynamicDetailsActionsController(*kind, "", placeInKind, _cellViews[index].uid).SetupControllerAndSpawnView();
        return;
    }
    case AssetsOrOccupationViewType::OccupationView: break;
    }

    const CellView* own =
        section == 0 && index >= 0 && index < engine::Count(_cellViews) ? &_cellViews[index] : nullptr;
    const Ref<MainCharacter> life = CharacterService::GET_MainCharacterData();
    const CurrentOccupationData& occupation = *life->CharacterOccupationData();
    if (own && occupation.IsBusinessActive() && OccupationPaths::EnterBusiness(own->uid))
        return;
    engine::Log(fmt::format("section: {}, index: {}", section, index));

    const bool isCareer =
        occupation.OccupationTitle() == "Warlord" ||
        engine::IsOneOf(occupation.ProfessionType(),
                        {ProfessionType::Actor, ProfessionType::Sportsperson, ProfessionType::Musician});
    const bool passesPensionerGate =
        (section == 2 && index >= 0 && index <= 2) || (section == 0 && index == 0 && isCareer);
    if (!passesPensionerGate && OccupationPaths::RefusedAsPensioner())
        return;

    const OccupationPaths paths(*this);
    if (section == 0 && own && index == 0)
        OccupationPaths::OpenMainOccupation(own->title);
    else if (section == 0 && own && (index == 1 || index == 2))
        OccupationPaths::OpenPartTimeJob(own->title);
    else if (section == 1 && index == 0)
        paths.HigherEducation();
    else if (section == 1 && index == 1)
        paths.Work();
    else if (section == 1 && index == 2)
        paths.PartTimeWork();
    else if (section == 2 && index == 0)
        paths.Business();
    else if (section == 2 && index >= 1 && index <= 4) {
        constexpr ActionsViewType Careers[] = {ActionsViewType::WarlordMenu, ActionsViewType::ActorMenu,
                                               ActionsViewType::MusicianMenu, ActionsViewType::SportspersonMenu};
        paths.Career(Careers[index - 1]);
    }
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
