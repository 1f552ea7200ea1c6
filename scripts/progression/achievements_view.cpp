#include "scripts/progression/achievements_view.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/progression/achievements_service.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

void AchievementsController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<AchievementsView>(Model.ViewPrefabPath, true);
}

void AchievementsView::Awake()
{
    BaseInitialize();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    SharingService::SharePictureOnTap(Find("Share"));

    const JsonModel::AchievementsList lists = LoadJsonService::LoadJSON_Achievements();
    AddSection("Longevity", lists.Longevity);
    AddSection("Wealth", lists.Wealth);
    AddSection("Career", lists.Career);
    AddSection("Crime", lists.Crime);
    AddSection("Actions", lists.Actions);
    AddSection("Family", lists.Family);
    AddSection("Vehicles", lists.Vehicles);
    AddSection("School", lists.School);
    Find("Cells").SetRows(engine::Count(cells), [this](Widget row, int index) { Fill(row, cells.at(index)); });
}

void AchievementsView::AddSection(std::string heading, const std::vector<JsonModel::Achievement>& definitions)
{
    const auto section =
        static_cast<int>(std::ranges::count_if(cells, [](const CellView& cell) { return !cell.heading.empty(); }));
    cells.push_back({.heading = std::move(heading)});
    int index = 0;
    for (const JsonModel::Achievement& definition : definitions)
        cells.push_back({.definition = definition,
                         .isAchieved = AchievementsService::IsAchieved(definition),
                         .section = section,
                         .index = index++});
}

void AchievementsView::Fill(Widget row, const CellView& cell)
{
    const bool isHeading = !cell.heading.empty();
    row.Find("Heading").SetVisible(isHeading).SetText(cell.heading);
    const Widget card = row.Find("Achievement").SetVisible(!isHeading);
    if (isHeading)
        return;
    card.SetText(cell.definition.achievement).SetImage(AchievementsService::IconOf(cell.definition));
    card.Set("subtitle", cell.definition.description).Set("hint", cell.definition.howtoAchieve);
    card.Set("muted", !cell.isAchieved).OnTap([index = cell.index, section = cell.section] {
        CellClicked(index, section);
    });
}

void AchievementsView::CellClicked(int index, int section)
{
    VibrationService::VibrateHaptic();
    engine::Log(fmt::format("Index clicked: {} Section: {}", index, section));
}

void AchievementsView::CloseBtnClicked()
{
    CloseAtOnce();
}

} // namespace TOVRENNA_FILES::Scripts
