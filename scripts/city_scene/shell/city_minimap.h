#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The HUD's little map, north up: the town's roads round the tracked target, which is the player or the car being
// driven, and the tracked things of the missions, each a coloured disc with an icon.
class CityMinimap : public engine::Component {
public:
    CityMinimap(engine::Widget frame, std::vector<std::pair<engine::Vec2, engine::Vec2>> roads)
        : frame(frame), roads(std::move(roads))
    {}

    // How many points of the map a metre of the town takes.
    static constexpr float Scale = 1.1f;

    void SetTarget(engine::Object& target) { this->target = target; }
    engine::Object* Target() const { return target.Get(); }

    void AddItem(engine::Object& item, std::string icon, engine::Color tint);
    void RemoveItem(const engine::Object& item);
    size_t ItemCount() const { return items.size(); }

    static CityMinimap* Instance();

private:
    struct Item {
        Handle<engine::Object> object;
        engine::Widget dot;
    };

    void Start() override;
    void LateUpdate() override;

    engine::Widget frame;
    std::vector<std::pair<engine::Vec2, engine::Vec2>> roads;
    engine::Widget world;
    Handle<engine::Object> target;
    std::vector<Item> items;
};

} // namespace TOVRENNA_FILES::Scripts
