#pragma once

#include "engine/render/mesh_renderer.h"

namespace TOVRENNA_FILES::Scripts {

// The roof lights of a police car: red and blue take turns, four flashes a second, while the bar is switched on.
class PoliceLightBar : public engine::Component {
public:
    PoliceLightBar(engine::MeshRenderer* red, engine::MeshRenderer* blue) : red(red), blue(blue) {}

    bool IsRedLit() const { return redLit; }

private:
    void Update() override;

    engine::Handle<engine::MeshRenderer> red, blue;
    float clock = 0;
    bool redLit = true;
};

} // namespace TOVRENNA_FILES::Scripts
