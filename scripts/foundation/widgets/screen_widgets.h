#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"

#include <vector>

namespace TOVRENNA_FILES::Scripts {

// Lets the player reorder a column of DragArea rows by dragging one onto another.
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
    explicit LoadingCircle(engine::Widget circle, float degreesPerSecond = 400)
        : circle(circle), rotateSpeed(degreesPerSecond)
    {}

private:
    void Update() override;

    engine::Widget circle;
    float rotateSpeed;
    float angle = 0;
};

enum class MainPopupPartType { ProgressBar, SportspersonProgressBar, HorizontalScrollView, MovementSlider, Crosshair };

// Adds the extra parts that some main popups carry.
class UIMainPopupPartsService {
public:
    // The parent is a layout. The result is empty when the part's template is missing.
    static engine::Widget SpawnGetUIMainPopupPart(MainPopupPartType type, engine::Widget parent);
};

} // namespace TOVRENNA_FILES::Scripts
