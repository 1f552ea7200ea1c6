#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

#include <optional>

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

    // A tracked thing; its info text says what it is to a mission: "Mission" for a person, "Mission Target" for a
    // place.
    void AddItem(engine::Object& item, std::string icon, engine::Color tint, std::string infoText = "");
    void RemoveItem(const engine::Object& item);
    size_t ItemCount() const { return items.size(); }

    // The tracked things that still exist, in the order they were added, with their info texts.
    struct Tracked {
        engine::Object* object;
        const std::string& infoText;
        bool isShown;
    };
    std::vector<Tracked> Items() const;
    bool HasItem(const engine::Object& item) const;
    void SetItemShown(const engine::Object& item, bool isShown);
    // Every item, or every item whose object's name lacks the word.
    void ShowAllItems(bool isShown, std::string_view exceptNamesWith = "");

    // The roads it draws, each as the lowest and highest corner of its rectangle in x and z.
    const std::vector<std::pair<engine::Vec2, engine::Vec2>>& Roads() const { return roads; }
    // One more, for paving that a place off the town's roads brings with it.
    void AddRoad(engine::Vec2 from, engine::Vec2 to);

    // Where a tracked thing's dot is centred, in the frame's points: over the thing while the map reaches it, and
    // else at the frame's edge on the way to it. Empty for a thing not on the map.
    std::optional<engine::Vec2> DotCentre(const engine::Object& item) const;

    static CityMinimap* Instance();

private:
    struct Item {
        Handle<engine::Object> object;
        engine::Widget dot;
        std::string infoText;
        bool isShown = true;
    };

    void Start() override;
    void LateUpdate() override;
    void DrawRoad(engine::Vec2 from, engine::Vec2 to);

    // The frame's white rim, which the clipped map lies inside, and half a dot.
    static constexpr float Rim = 7, DotRadius = 9;

    engine::Widget frame;
    // The map's own corner in the frame's points and the frame's size, as placed in the last frame.
    engine::Vec2 worldCorner{0};
    engine::Vec2 frameSize{0};
    std::vector<std::pair<engine::Vec2, engine::Vec2>> roads;
    engine::Widget world;
    Handle<engine::Object> target;
    std::vector<Item> items;
};

} // namespace TOVRENNA_FILES::Scripts
