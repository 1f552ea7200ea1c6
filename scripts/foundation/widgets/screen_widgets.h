#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"

#include <string_view>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// Lets the player reorder a column of DragArea rows by dragging one onto another.
// The engine's stand-in for a mover on each row: the kit's rows are widgets that their list lays out, with no
// transform to set and no sibling index to change. So one component holds the whole column, moves a row by its offset,
// and keeps the order of the rows (Order) in place of their sibling indices; a press takes the slot of every row at
// once (`places`), which holds the row's slot (_currentPossition), its list (_mainContent, the column this component
// holds) and the count of its rows (_totalChild, the size of `rows`). Rows of one column share their x, so the distance
// to a row is the vertical one.
class DragController : public engine::Component {
public:
    explicit DragController(std::vector<engine::Widget> rows) : rows(std::move(rows)) {}

    // For each place from the top down, the first index of the row that is there now.
    const std::vector<int>& Order() const { return order; }

private:
    void Awake() override;
    void Follow(int row, const engine::Drag& drag);
    void MoveTo(int row, float y);

    std::vector<engine::Widget> rows;
    std::vector<int> order;
    std::vector<float> offsets;
    std::vector<float> places;
};

// Turns a Spinner clockwise.
class LoadingCircle : public engine::Component {
public:
    // The screen hands its spinner over as the circle is made: a widget of the kit is found by its screen, not by the
    // object that the component sits on.
    explicit LoadingCircle(engine::Widget circle, float degreesPerSecond = 400)
        : _rectComponent(circle), _rotateSpeed(degreesPerSecond)
    {}

private:
    void Update() override;

    engine::Widget _rectComponent;
    float _rotateSpeed;
    float angle = 0;
};

enum class MainPopupPartType { ProgressBar, SportspersonProgressBar, HorizontalScrollView, MovementSlider, Crosshair };

// Adds the extra parts that some main popups carry.
class UIMainPopupPartsService {
public:
    static constexpr const char* progressBarPath = "Prefabs/UI/UIMainPopupParts/WarlordProgressBarHolder";
    static constexpr const char* progressBarSportspersonPath =
        "Prefabs/UI/UIMainPopupParts/SportspersonProgressBarHolder";
    static constexpr const char* horizontalScrollViewPath =
        "Prefabs/UI/UIMainPopupParts/WarlordHorizontalScrollViewHolder";
    static constexpr const char* movementSliderPath = "Prefabs/UI/UIMainPopupParts/WarlordMovementSliderHolder";
    static constexpr const char* crosshairPath = "Prefabs/UI/UIMainPopupParts/WarlordCrosshairHolder";

    // The parent is a layout. The result is empty when the part's template is missing, which is logged as
    // "Prefab not found at path: " and the path.
    static engine::Widget SpawnGetUIMainPopupPart(MainPopupPartType type, engine::Widget parent);
    static std::string_view PathOf(MainPopupPartType type);
};

} // namespace TOVRENNA_FILES::Scripts
