#pragma once

#include "scripts/city_scene/happenings/city_happening_catalogue.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

// Opens the places of the city, from the main screen's City button and the actions' "Events".
class CityHappeningCategoriesController {
public:
    CityHappeningCategoriesModel Model;

    void SetupControllerAndSpawnView() const;
    std::vector<CityHappeningCategoriesModel::HappeningLocation> LoadListViewContent() const;
};

// The places; a tap lists the happenings of that place.
class CityHappeningCategoriesView : public BaseView {
private:
    void Awake() override;
    void CellClicked(const CityHappeningCategoriesModel::HappeningLocation& place);

    std::vector<CityHappeningCategoriesModel::HappeningLocation> _happeningLocations;
};

// Lists the happenings of one place and sends the chosen one to the 3D scene.
class CityHappeningListController {
public:
    CityHappeningListModel Model;

    void SetupControllerAndSpawnView(HappeningCategoryType category);

    // The place's happenings whose conditions the life meets.
    std::vector<Ref<Happening>> LoadListViewContent() const;
    static void ProcessAndLoadCityHappening(const Ref<Happening>& happening);
};

// The happenings of a place, with their difficulty, ticked once won. Under 15 they are greyed and explain why.
class CityHappeningListView : public BaseView {
public:
    explicit CityHappeningListView(CityHappeningListController controller) : controller(std::move(controller)) {}

    // The tint of a difficulty from 0 to 100; none outside it.
    static std::optional<engine::Color> DifficultyColor(double difficulty);

private:
    void Awake() override;
    void CellClicked(const Ref<Happening>& happening);

    CityHappeningListController controller;
    std::vector<Ref<Happening>> _happenings;
};

} // namespace TOVRENNA_FILES::Scripts
