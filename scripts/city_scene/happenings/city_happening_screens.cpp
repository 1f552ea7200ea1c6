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

int Age()
{
    const auto player = CharacterService::GET_MainCharacterData();
    return player ? player->Age() : 0;
}

} // namespace

void CityHappeningCategoriesController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<CityHappeningCategoriesView>(CityHappeningCategoriesModel::TemplatePath, true);
}

std::vector<CityHappeningCategoriesModel::HappeningLocation>
CityHappeningCategoriesController::LoadListViewContent() const
{
    return CityHappeningCategoriesModel::GetListViewContent();
}

void CityHappeningCategoriesView::Awake()
{
    BaseInitialize();
    _happeningLocations = CityHappeningCategoriesController().LoadListViewContent();
    Find("Places").SetRows(engine::Count(_happeningLocations), [this](Widget cell, int index) {
        const auto& place = _happeningLocations.at(static_cast<size_t>(index));
        cell.SetName(place.Title)
            .SetText(place.Title)
            .Set("subtitle", place.Description)
            .Set("muted", place.IsLocked)
            .SetImage(place.IconPath)
            .SetEnabled(!place.IsLocked)
            .OnTap([this, place] { CellClicked(place); });
    });
    Find("Close").OnTap([this] { CloseAtOnce(); });
}

void CityHappeningCategoriesView::CellClicked(const CityHappeningCategoriesModel::HappeningLocation& place)
{
    VibrationService::VibrateHaptic();
    CityHappeningListController().SetupControllerAndSpawnView(place.CategoryType);
}

void CityHappeningListController::SetupControllerAndSpawnView(HappeningCategoryType category)
{
    Model.CategoryTypeToShow = category;
    UIViewService::SpawnUIView<CityHappeningListView>(CityHappeningListModel::TemplatePath, true, *this);
}

std::vector<Ref<Happening>> CityHappeningListController::LoadListViewContent() const
{
    std::vector<Ref<Happening>> happenings = CityHappeningListModel::GetListViewContent();
    if (const auto player = CharacterService::GET_MainCharacterData())
        for (const PreconditionRequiredType condition : player->CharacterPersonalData()->MyPreconditionsTypeList())
            engine::Log(fmt::format("My precondition: {}", engine::NameOf(condition)));
    for (const Ref<Happening>& happening : happenings)
        for (const PreconditionRequiredType condition : happening->Preconditions())
            engine::Log(fmt::format("Happening {} preconditions: {}", happening->Title(), engine::NameOf(condition)));
    std::erase_if(happenings, [this](const Ref<Happening>& happening) {
        return !CharacterPreconditionService::CheckMainCharacterPreconditionsRequired(happening->Preconditions()) ||
               happening->CategoryType() != Model.CategoryTypeToShow;
    });
    return happenings;
}

void CityHappeningListController::ProcessAndLoadCityHappening(const Ref<Happening>& happening)
{
    engine::Log(fmt::format("LOADED CITY HAPPENING: {}", engine::NameOf(happening->Type())));
    CityHappeningManager::HappeningToExecute() = happening;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::CityHappening;
    MainBottomPanelController::ShowCityView();
}

std::optional<engine::Color> CityHappeningListView::DifficultyColor(double difficulty)
{
    using namespace SharedConstants::Colors;
    if (difficulty >= 70 && difficulty <= 100)
        return AppColorRed;
    if (difficulty >= 40 && difficulty < 70)
        return AppColorOrange;
    if (difficulty >= 0 && difficulty < 40)
        return AppColorGreen;
    return std::nullopt;
}

void CityHappeningListView::Awake()
{
    BaseInitialize();
    _happenings = controller.LoadListViewContent();
    CityHappeningListModel::MarkFinished(_happenings);
    const bool isTooYoung = Age() <= 14;
    Find("Happenings").SetRows(engine::Count(_happenings), [this, isTooYoung](Widget cell, int index) {
        const Ref<Happening>& happening = _happenings.at(static_cast<size_t>(index));
        const bool isFinished = happening->IsFinished();
        cell.SetName(happening->Title())
            .SetText(happening->Title())
            .Set("subtitle", happening->Description())
            .SetImage(happening->IconPath())
            .Set("muted", happening->IsLocked() || isTooYoung)
            .SetEnabled(!happening->IsLocked())
            .OnTap([this, happening] { CellClicked(happening); });
        // The difficulty's tinted mark and its caption go once the happening is won, and the tick stands in their
        // place; the ring that fills to the difficulty stays either way.
        const Widget group = cell.Find("DifficultyGroup");
        const Widget ring = cell.Find("Difficulty");
        group.SetVisible(!isFinished);
        ring.Set("caption", isFinished ? "" : "Difficulty");
        if (const auto tint = DifficultyColor(happening->Difficulty())) {
            group.SetColor(*tint);
            ring.SetColor(*tint);
        }
        Rings().SetTarget(ring, happening->Difficulty() / 100);
        cell.Find("Finished").SetVisible(isFinished);
    });
    Find("Close").OnTap([this] { CloseAtOnce(); });
}

void CityHappeningListView::CellClicked(const Ref<Happening>& happening)
{
    VibrationService::VibrateHaptic();
    if (Age() > 14)
        CityHappeningListController::ProcessAndLoadCityHappening(happening);
    else
        SupportPopup::LoadAndShowSupportPopupInfo("Age 15 required", "Please age to 15 years old", "");
}

} // namespace TOVRENNA_FILES::Scripts
