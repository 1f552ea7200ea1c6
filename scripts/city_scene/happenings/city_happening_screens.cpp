/*
 * Runs two screens, one opening from the other: the first lists the city's places, the second the
 * happenings of the place that was tapped. For each, a controller puts a copy of itself in the
 * view's static slot and has UIViewService spawn the view, which keeps its own copy and pulls its
 * rows from it in Start. A tap on a happening stores it in CityHappeningManager, sets the active
 * scene mode and then shows the city view. The age limit is tested both when the rows are drawn
 * and when one is tapped.
 */
#include "scripts/city_scene/happenings/city_happening_screens.h"

#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"
#include "scripts/popups/model/popups.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Gives 0 when there is no main character, so the age checks below treat that case as too young
// instead of reading through null.
int Age()
{
    const auto player = CharacterService::GET_MainCharacterData();
    return player ? player->Age() : 0;
}

} // namespace

CityHappeningCategoriesController::CityHappeningCategoriesController()
    : _mainCharacter(CharacterService::GET_MainCharacterData())
{}

void CityHappeningCategoriesController::SetupControllerAndSpawnView() const
{
    // The caller may be a temporary, as in CellClicked below, so the view must work from its own
    // copy and never point back to this object.
    CityHappeningCategoriesView::SetViewController(*this);
    UIViewService::SpawnUIView<CityHappeningCategoriesView>(CityHappeningCategoriesModel::TemplatePath, true, *this);
}

std::vector<CityHappeningCategoriesModel::HappeningLocation>
CityHappeningCategoriesController::LoadListViewContent() const
{
    return CityHappeningCategoriesModel::GetListViewContent();
}

// The kit finds the view's list, its cells and their parts by name, and copies the template row itself, so the view
// keeps no panel, root or canvas of its own to reach them by position: the engine's widget kit holds them.
void CityHappeningCategoriesView::Awake()
{
    BaseInitialize();
}

void CityHappeningCategoriesView::Start()
{
    // Kept in the member because a tap brings only an index, which is looked up here later. The
    // vector must keep its order and length while the rows are on screen.
    _happeningLocations = controller.LoadListViewContent();
    Find("Places").SetRows(engine::Count(_happeningLocations), [this](Widget cell, int index) {
        const auto& place = _happeningLocations.at(static_cast<size_t>(index));
        cell.SetName(place.Title())
            .SetText(place.Title())
            .Set("subtitle", place.Description())
            .Set("muted", place.IsLocked())
            .SetImage(place.IconPath())
            .SetEnabled(!place.IsLocked())
            .OnTap([this, index] { CellClicked(index); });
    });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void CityHappeningCategoriesView::CellClicked(int row)
{
    VibrationService::Instance().VibrateHaptic();
    CityHappeningListController().SetupControllerAndSpawnView(
        _happeningLocations.at(static_cast<size_t>(row)).CategoryType());
}

void CityHappeningCategoriesView::CloseBtnClicked()
{
    // The sort order index is static state of UIViewService, not of this view, so it is stepped
    // down explicitly before the owner goes. The list's close handler follows the same order.
    VibrationService::Instance().VibrateHaptic();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

CityHappeningListController::CityHappeningListController() : _mainCharacter(CharacterService::GET_MainCharacterData())
{}

void CityHappeningListController::SetupControllerAndSpawnView(HappeningCategoryType category)
{
    // Set before the view gets its copy of the controller: LoadListViewContent filters by the
    // copy's Model, which a later change here would not reach.
    Model.CategoryTypeToShow = category;
    CityHappeningListView::SetViewController(*this);
    UIViewService::SpawnUIView<CityHappeningListView>(CityHappeningListModel::TemplatePath, true, *this);
}

std::vector<Ref<Happening>> CityHappeningListController::LoadListViewContent() const
{
    // The model's list is narrowed twice, and a happening must pass both tests to stay. Those left
    // keep their order, and the result is empty when none passes.
    std::vector<Ref<Happening>> happenings = CityHappeningListModel::GetListViewContent();
    if (_mainCharacter)
        for (const PreconditionRequiredType condition :
             _mainCharacter->CharacterPersonalData()->MyPreconditionsTypeList())
            engine::Log(fmt::format("My precondition: {}", engine::NameOf(condition)));
    // Logged before the filtering, so the log also names happenings of other places and those
    // whose conditions are not met.
    for (const Ref<Happening>& happening : happenings)
        for (const PreconditionRequiredType condition : happening->Preconditions())
            engine::Log(fmt::format("Happening {} preconditions: {}", happening->Title(), engine::NameOf(condition)));
    // The predicate says what to drop, hence the negation: a happening goes when its preconditions
    // are not met.
    std::erase_if(happenings, [](const Ref<Happening>& happening) {
        return !CharacterPreconditionService().CheckMainCharacterPreconditionsRequired(happening->Preconditions());
    });
    std::erase_if(happenings, [this](const Ref<Happening>& happening) {
        return happening->CategoryType() != Model.CategoryTypeToShow;
    });
    return happenings;
}

void CityHappeningListController::ProcessAndLoadCityHappening(const Ref<Happening>& happening) const
{
    engine::Log(fmt::format("LOADED CITY HAPPENING: {}", engine::NameOf(happening->Type())));
    // The happening and the scene mode are both set before the city view is shown, so that they
    // are in place by the time it opens. Unlike the popup's route in AcceptHappening, this one
    // does not mark the record as coming from a popup.
    CityHappeningManager::HappeningToExecute() = happening;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::CityHappening;
    _mainBottomPanelController.ShowCityView();
}

std::optional<engine::Color> CityHappeningListView::DifficultyColor(double difficulty)
{
    using namespace SharedConstants::Colors;
    // The bands meet without a gap, so fractions are covered too: 39.5 is green, 40 and 69.9 are
    // orange, 70 and 100 are red. A value such as -1 or 100.5 falls through to no colour.
    if (difficulty >= 70 && difficulty <= 100)
        return AppColorRed;
    if (difficulty >= 40 && difficulty < 70)
        return AppColorOrange;
    if (difficulty >= 0 && difficulty < 40)
        return AppColorGreen;
    return std::nullopt;
}

// As on the places' screen, the kit holds the list and its cells.
void CityHappeningListView::Awake()
{
    BaseInitialize();
}

void CityHappeningListView::Start()
{
    _happenings = controller.LoadListViewContent();
    // Runs before the rows are filled, because each row reads IsFinished to choose between the
    // difficulty and the tick.
    CityHappeningListModel::MarkFinished(_happenings);
    // At 14 the player is still too young, at 15 no longer. CellClicked tests the opposite, Age()
    // > 14, and its popup names 15, so the three must change together.
    const bool isTooYoung = Age() <= 14;
    Find("Happenings").SetRows(engine::Count(_happenings), [this, isTooYoung](Widget cell, int index) {
        const Ref<Happening>& happening = _happenings.at(static_cast<size_t>(index));
        const bool isFinished = happening->IsFinished();
        // Being too young only greys the row and leaves it enabled, so that the tap still reaches
        // CellClicked and its explanation. A locked happening is both greyed and disabled.
        cell.SetName(happening->Title())
            .SetText(happening->Title())
            .Set("subtitle", happening->Description())
            .SetImage(happening->IconPath())
            .Set("muted", happening->IsLocked() || isTooYoung)
            .SetEnabled(!happening->IsLocked())
            .OnTap([this, index] { CellClicked(index); });
        // The difficulty's tinted mark and its caption go once the happening is won, and the tick stands in their
        // place; the ring that fills to the difficulty stays either way.
        const Widget group = cell.Find("DifficultyGroup");
        const Widget ring = cell.Find("Difficulty");
        group.SetVisible(!isFinished);
        ring.Set("caption", isFinished ? "" : "Difficulty");
        // With no tint for the difficulty, the mark and the ring keep the colours they already
        // have.
        if (const auto tint = DifficultyColor(happening->Difficulty())) {
            group.SetColor(*tint);
            ring.SetColor(*tint);
        }
        Rings().SetTarget(ring, happening->Difficulty() / 100);
        cell.Find("Finished").SetVisible(isFinished);
    });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void CityHappeningListView::CellClicked(int row)
{
    VibrationService::Instance().VibrateHaptic();
    // The age is asked for again at the tap, not remembered from Start.
    if (Age() > 14)
        controller.ProcessAndLoadCityHappening(_happenings.at(static_cast<size_t>(row)));
    else
        SupportPopup().LoadAndShowSupportPopupInfo("Age 15 required", "Please age to 15 years old", "");
}

void CityHappeningListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
