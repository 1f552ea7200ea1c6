#include "scripts/city_scene/combat/floating_number.h"

#include "engine/core/tween.h"
#include "engine/render/world_label.h"
#include "engine/scene/prefab.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr const char* Ordinary = "Prefabs/UI/UIOther/FloatingNumber";
constexpr const char* Critical = "Prefabs/UI/UIOther/FloatingNumberCritical";

engine::Prefab NumberTemplate(const char* path)
{
    return {path, [path](engine::Object& root) {
                FloatingNumber& number = root.Add<FloatingNumber>();
                // Over the one who was hit, and gone with the one who is out of sight.
                engine::WorldLabel& label = root.Add<engine::WorldLabel>(
                    path, [&number](engine::Widget widget) { widget.SetText(std::to_string(number.Value())); });
                label.keepsWithinPicture = false;
                number.valueNumTxt = label;
            }};
}

const engine::Prefab Templates[] = {NumberTemplate(Ordinary), NumberTemplate(Critical)};

} // namespace

FloatingNumber& FloatingNumber::ShowOver(engine::Object& victim, int damage, bool isCritical)
{
    // The engine layer's label stands where its object is, with no layout of its own to lift it, so the number starts
    // at the middle of the figure that was hit rather than at its feet.
    return ShowAt(victim, victim.ToWorld({0, 0.9f, 0}), damage, isCritical);
}

FloatingNumber& FloatingNumber::ShowAt(engine::Object& victim, engine::Vec3 point, int damage, bool isCritical)
{
    FloatingNumber& number = *engine::Prefab::Spawn(isCritical ? Critical : Ordinary, &victim)->Get<FloatingNumber>();
    number.Owner().SetPosition(point);
    number.Setup(damage);
    return number;
}

void FloatingNumber::Setup(int damage)
{
    value = damage;
    if (valueNumTxt)
        valueNumTxt->Refresh();
}

// Our number templates are a label's look and nothing more, with no motion of their own, so the half-second's rise that
// a template would play is played here, and the number goes at its end.
void FloatingNumber::Start()
{
    const auto rise = [this, from = Owner().LocalPosition()](float progress) {
        Owner().SetLocalPosition(from + engine::Vec3(0, 0.45f, -0.3f) * progress);
    };
    StartRoutine(engine::Tween(0, 1, 0.5f, engine::Ease::OutCubic, rise, [this] { Owner().Destroy(); }));
}

} // namespace TOVRENNA_FILES::Scripts
