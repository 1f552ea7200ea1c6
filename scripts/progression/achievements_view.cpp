#include "scripts/progression/achievements_view.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/storage/save_store.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_screen_view.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

void AchievementsController::SetupControllerAndSpawnView() const
{
    AchievementsView::SetViewController(*this);
    UIViewService::SpawnUIView<AchievementsView>(Model.ViewPrefabPath, true);
}

void AchievementsView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// Built on the first frame from the lists loaded anew, with each row's flag read once: the open screen does not follow
// what is earned while it is up. The kit's list stands in the engine layer's place of the header and cell copies under
// the scroll content: it makes the lines in sight as they scroll in, a heading before each section's rows, so the
// first section's heading names its list as every later one does.
void AchievementsView::Start()
{
    const JsonModel::AchievementsList lists = LoadJsonService().LoadJSON_Achievements();
    const std::pair<const std::vector<JsonModel::Achievement>*, std::vector<CellView>*> sources[] = {
        {&lists.Longevity, &longevityAchievements}, {&lists.Wealth, &wealthAchievements},
        {&lists.Career, &careerAchievements},       {&lists.Crime, &crimeAchievements},
        {&lists.Actions, &actionschievements},      {&lists.Family, &familyAchievements},
        {&lists.Vehicles, &vehiclesAchievements},   {&lists.School, &schoolAchievements}};
    for (const auto& [definitions, rows] : sources)
        for (const JsonModel::Achievement& definition : *definitions)
            rows->push_back({definition.achievement, definition.description, definition.howtoAchieve,
                             definition.chanceBased, definition.difficulty, definition.icons});

    static const char* const SectionNames[] = {"Longevity", "Wealth", "Career",   "Crime",
                                               "Actions",   "Family", "Vehicles", "School"};
    int section = 0;
    for (const auto& [definitions, rows] : sources) {
        lines.push_back({.heading = SectionNames[section]});
        int index = 0;
        for (const CellView& cell : *rows)
            lines.push_back({.cell = &cell,
                             .isAchieved = engine::SaveStore::Exists(cell.achievement),
                             .section = section,
                             .index = index++});
        ++section;
    }
    Find("Cells").SetRows(engine::Count(lines), [this](Widget row, int index) { Fill(row, lines.at(index)); });
}

// An earned row shows its mark on the plain background, any other the grey one without the mark. The kit's surface and
// well are the theme's white and grey, in the engine layer's place of the cell image's colour, so that the rows stay
// readable in the dark theme.
void AchievementsView::Fill(Widget row, const Line& line) const
{
    const bool isHeading = line.cell == nullptr;
    row.Find("Heading").SetVisible(isHeading).SetText(line.heading);
    const Widget card = row.Find("Achievement").SetVisible(!isHeading);
    if (isHeading)
        return;
    const CellView& cell = *line.cell;
    card.SetText(cell.achievement).SetImage("Icons/Achievements/" + cell.icons);
    card.Set("subtitle", cell.description).Set("hint", cell.howtoAchieve).Set("achieved", line.isAchieved);
    card.OnTap([index = line.index, section = line.section] { CellClicked(index, section); });
}

void AchievementsView::CellClicked(int index, int section)
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log(fmt::format("Index clicked: {} Section: {}", index, section));
}

// The close sound is the main screen's, heard only where there is one.
void AchievementsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

// The picture goes to the main screen's screenshot manager (ScreenshotCaptured) and is then shared; without a main
// screen nothing is shared.
void AchievementsView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

} // namespace TOVRENNA_FILES::Scripts
