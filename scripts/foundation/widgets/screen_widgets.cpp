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
        for (size_t place = 0; place < places.size(); ++place)
            if (order[place] != row && std::abs(places[place] - drag.position.y) < SwapDistance) {
                MoveTo(order[place], places[placeOfRow()]);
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

void LoadingCircle::Update()
{
    angle = std::fmod(angle + rotateSpeed * engine::Clock::DeltaTime(), 360.f);
    circle.SetRotation(angle);
}

engine::Widget UIMainPopupPartsService::SpawnGetUIMainPopupPart(MainPopupPartType type, engine::Widget parent)
{
    constexpr std::array Templates = {"WarlordProgressBarHolder", "SportspersonProgressBarHolder",
                                      "WarlordHorizontalScrollViewHolder", "WarlordMovementSliderHolder",
                                      "WarlordCrosshairHolder"};
    return parent.Spawn(std::string("Prefabs/UI/UIMainPopupParts/") + Templates.at(static_cast<size_t>(type)));
}

} // namespace TOVRENNA_FILES::Scripts
