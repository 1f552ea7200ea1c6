#pragma once

#include "scripts/main_screen/base_view.h"
#include "scripts/progression/skill_type.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// One row of the skills screen.
struct Skill {
    enum SkillType SkillType = SkillType::None;
    std::string Title;
    std::string Description;
    std::string IconPath;
    std::string WhereCanBeLearned;
    std::string Benefit;
    double Value = 0;

    Skill() = default;
    Skill(std::string title, std::string description, std::string iconPath, double value, std::string whereCanBeLearned,
          std::string benefit, enum SkillType skillType)
        : SkillType(skillType), Title(std::move(title)), Description(std::move(description)),
          IconPath(std::move(iconPath)), WhereCanBeLearned(std::move(whereCanBeLearned)), Benefit(std::move(benefit)),
          Value(value)
    {}

    void SetValue(double value) { Value = value; }
};

struct SkillsModel {
    std::string ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/SkillsView";
};

class MainScreenView;

class SkillsController {
public:
    // Hands itself to the view, then spawns it over what is open; the view fills the rows on its first frame.
    void SetupControllerAndSpawnView();

    // The twelve learned skills and the five sports, at 0 until they are filled from the player's life.
    const std::vector<Skill>& GetListViewContent();
    void SetInitialValuesFromCharacterStats();

    SkillsModel Model;

private:
    std::vector<Skill> _skills;
};

// The player's skills, each with a ring. A tap tells where one is learned.
class SkillsView : public BaseView {
public:
    ~SkillsView() override { _viewController.reset(); }

    static void SetViewController(const SkillsController& viewController) { _viewController = viewController; }

private:
    void Awake() override;
    void Start() override;
    void SetupProgressBar(Widget row, double value);
    static void CellClicked(int index, const Skill& skill);
    void CloseBtnClicked();
    void ShowShare() const;

    Handle<MainScreenView> _mainScreenView;
    std::vector<Skill> _skills;

    static inline std::optional<SkillsController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
