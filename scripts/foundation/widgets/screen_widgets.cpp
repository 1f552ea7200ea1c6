#include "scripts/foundation/widgets/screen_widgets.h"

#include "engine/core/clock.h"

#include <numeric>

namespace TOVRENNA_FILES::Scripts {

void DragController::Awake()
{
    order.resize(rows.size());
    std::iota(order.begin(), order.end(), 0);
    offsets.assign(rows.size(), 0);
    for (const int row : order)
        rows[row].OnDrag([self = engine::Handle(*this), row](const engine::Drag& drag) {
            if (self)
                self->Follow(row, drag);
        });
}

void DragController::Follow(int row, const engine::Drag& drag)
{
    constexpr float SwapDistance = 11;
    const auto placeOfRow = [&] { return std::ranges::find(order, row) - order.begin(); };

    switch (drag.phase) {
    case engine::Drag::Phase::Pressed:
        places.clear();
        for (const int each : order)
            places.push_back(rows[each].Rect().Center().y);
        break;
    case engine::Drag::Phase::Moved:
        MoveTo(row, drag.position.y);
        // A row reached goes to the dragged row's slot, and the dragged row to where that row stood, which is its
        // slot from then on; the rows further down the list are measured from there.
        for (size_t place = 0; place < places.size(); ++place) {
            const int other = order[place];
            const float otherY = rows[other].Rect().Center().y;
            if (other == row || std::abs(otherY - rows[row].Rect().Center().y) >= SwapDistance)
                continue;
            MoveTo(other, places[placeOfRow()]);
            MoveTo(row, otherY);
            std::swap(order[place], order[placeOfRow()]);
        }
        break;
    case engine::Drag::Phase::Released: MoveTo(row, places.at(placeOfRow())); break;
    }
}

void DragController::MoveTo(int row, float y)
{
    offsets[row] += y - rows[row].Rect().Center().y;
    rows[row].SetOffset({0, offsets[row]});
}

// The engine's widgets turn clockwise for a positive angle, where the original's screen axis turned clockwise for a
// negative one, so the same clockwise spin adds the frame's turn here.
void LoadingCircle::Update()
{
    angle = std::fmod(angle + _rotateSpeed * engine::Clock::DeltaTime(), 360.f);
    _rectComponent.SetRotation(angle);
}

std::string_view UIMainPopupPartsService::PathOf(MainPopupPartType type)
{
    switch (type) {
    case MainPopupPartType::ProgressBar: return progressBarPath;
    case MainPopupPartType::SportspersonProgressBar: return progressBarSportspersonPath;
    case MainPopupPartType::HorizontalScrollView: return horizontalScrollViewPath;
    case MainPopupPartType::MovementSlider: return movementSliderPath;
    case MainPopupPartType::Crosshair: return crosshairPath;
    }
    return {};
}

engine::Widget UIMainPopupPartsService::SpawnGetUIMainPopupPart(MainPopupPartType type, engine::Widget parent)
{
    const engine::Widget part = parent.Spawn(PathOf(type));
    if (part)
        part.SetScale(1);
    return part;
}

} // namespace TOVRENNA_FILES::Scripts
