#pragma once

#include "scripts/main_screen/base_view.h"
#include "scripts/occupation/records/tovrenna_job.h"

namespace TOVRENNA_FILES::Scripts {

struct JobListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/OpenJobListView";

    WorkType Type;
};

// Opens the vacancies of one kind of work, drawn anew each time.
class JobListController {
public:
    explicit JobListController(WorkType type) : Model{type} {}

    void SetupControllerAndSpawnView() const;

    // Copies of the posts that are open to someone of the player's age. Those that fit a degree they hold come first.
    std::vector<Ref<JobPosition>> DrawVacancies() const;

    JobListModel Model;
};

// The vacancies, two to a row, each with its Apply button.
class JobListView : public BaseView {
public:
    explicit JobListView(JobListController controller) : controller(controller) {}

    // Set when the list is opened from a popup's answer.
    static inline bool isShownAfterMainPopupView = false;

    void ApplyBtnClicked(int index) const;
    void CloseBtnClicked();
    // Shares a picture of the screen, over the main screen only.
    static void ShowShare();

private:
    void Awake() override;
    void FillCell(Widget cell, int index);

    JobListController controller;
    std::vector<Ref<JobPosition>> vacancies;
};

} // namespace TOVRENNA_FILES::Scripts
