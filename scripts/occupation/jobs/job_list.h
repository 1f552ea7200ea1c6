#pragma once

#include "scripts/main_screen/base_view.h"
#include "scripts/occupation/records/tovrenna_job.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class MainScreenView;

struct JobListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/OpenJobListView";

    WorkType Type;
};

// Opens the vacancies of one kind of work, drawn anew each time.
class JobListController {
public:
    explicit JobListController(WorkType type) : Model{type} {}

    void SetupControllerAndSpawnView() const;

    JobListModel Model;
};

// The vacancies, two to a row, each with its Apply button.
class JobListView : public BaseView {
public:
    // Set when the list is opened from a popup's answer.
    static inline bool isShownAfterMainPopupView = false;

    // The controller of the screen being opened, one slot for the whole game; it keeps the last one after its screen
    // has gone.
    static inline std::optional<JobListController> _viewController;

    // Fresh lists of copies of the posts that are open to someone of the player's age. The full-time list puts those
    // that fit a degree the player holds first.
    static std::vector<Ref<JobPosition>> GetFullTimeJobs();
    static std::vector<Ref<JobPosition>> GetPartTimeJobs();

    void ApplyBtnClicked(const std::vector<Ref<JobPosition>>& jobPositionsData, int index) const;
    void CloseBtnClicked();
    // Shares a picture of the screen, over the main screen only.
    void ShowShare() const;

private:
    void Awake() override;
    void Start() override;
    void FillCell(Widget cell, int index);

    Handle<MainScreenView> _mainScreenView;
    std::vector<Ref<JobPosition>> _jobPositionsData;
};

} // namespace TOVRENNA_FILES::Scripts
