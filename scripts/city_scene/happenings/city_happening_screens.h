#pragma once

#include "scripts/city_scene/happenings/city_happening_catalogue.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"

namespace TOVRENNA_FILES::Scripts {

class MainCharacter;

// Opens the places of the city, from the main screen's City button and the actions' "Events".
class CityHappeningCategoriesController {
public:
    CityHappeningCategoriesController();

    CityHappeningCategoriesModel Model;

    // Registers itself with the view, then spawns it.
    void SetupControllerAndSpawnView() const;
    std::vector<CityHappeningCategoriesModel::HappeningLocation> LoadListViewContent() const;

private:
    MainBottomPanelController _mainBottomPanelController;
    Ref<MainCharacter> _mainCharacter;
};

// The places; a tap lists the happenings of that place.
class CityHappeningCategoriesView : public BaseView {
public:
    explicit CityHappeningCategoriesView(CityHappeningCategoriesController controller)
        : controller(std::move(controller))
    {}
    // The slot is let go with the screen, so that it holds no life that has ended.
    ~CityHappeningCategoriesView() override { _viewController.reset(); }

    // The controller of the screen being opened. The screen is made with it and keeps its own copy, as every screen
    // with a controller does: read from the slot at each use, a screen under another would act on the other's.
    static void SetViewController(const CityHappeningCategoriesController& viewController)
    {
        _viewController = viewController;
    }

private:
    void Awake() override;
    void Start() override;
    void CellClicked(int row);
    void CloseBtnClicked();

    static inline std::optional<CityHappeningCategoriesController> _viewController;

    CityHappeningCategoriesController controller;
    std::vector<CityHappeningCategoriesModel::HappeningLocation> _happeningLocations;
};

// Lists the happenings of one place and sends the chosen one to the 3D scene.
class CityHappeningListController {
public:
    CityHappeningListController();

    CityHappeningListModel Model;

    // Registers itself with the view, then spawns it for that place.
    void SetupControllerAndSpawnView(HappeningCategoryType category);

    // The place's happenings whose conditions the life meets.
    std::vector<Ref<Happening>> LoadListViewContent() const;
    void ProcessAndLoadCityHappening(const Ref<Happening>& happening) const;

private:
    MainBottomPanelController _mainBottomPanelController;
    Ref<MainCharacter> _mainCharacter;
};

// The happenings of a place, with their difficulty, ticked once won. Under 15 they are greyed and explain why.
class CityHappeningListView : public BaseView {
public:
    explicit CityHappeningListView(CityHappeningListController controller) : controller(std::move(controller)) {}
    // The slot is let go with the screen, so that it holds no life that has ended.
    ~CityHappeningListView() override { _viewController.reset(); }

    // As the places' screen keeps its controller.
    static void SetViewController(const CityHappeningListController& viewController)
    {
        _viewController = viewController;
    }

    // The tint of a difficulty from 0 to 100; none outside it.
    static std::optional<engine::Color> DifficultyColor(double difficulty);

private:
    void Awake() override;
    void Start() override;
    void CellClicked(int row);
    void CloseBtnClicked();

    static inline std::optional<CityHappeningListController> _viewController;

    CityHappeningListController controller;
    std::vector<Ref<Happening>> _happenings;
};

} // namespace TOVRENNA_FILES::Scripts
