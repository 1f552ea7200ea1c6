/*
 * Gives a view its canvas, its ring animator and its identity. Announce makes the model, hangs a
 * Farewell on the view's object and raises the opening event; when that object is destroyed, the
 * Farewell raises the closing event with the same model. CloseAtOnce sets off that ending by
 * destroying the object itself.
 */
#include "scripts/foundation/views/ui_view.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// A component of its own, so that a view may override OnDestroy freely.
class Farewell : public engine::Component {
public:
    explicit Farewell(Action action) : action(std::move(action)) {}

private:
    void OnDestroy() override { action(); }

    Action action;
};

} // namespace

BaseViewModel::BaseViewModel(std::string title, engine::Object& object)
    : UID(engine::NewGuid()), Title(std::move(title)), GameObj(object)
{
    engine::Log("BaseViewModel UID: " + UID);
}

engine::Canvas& UIView::GetCanvas() const
{
    return *Handle<engine::Canvas>(Owner().GetInParents<engine::Canvas>());
}

CircularBar& UIView::Rings() const
{
    CircularBar* rings = Owner().Get<CircularBar>();
    return rings ? *rings : Owner().Add<CircularBar>();
}

void UIView::CloseAtOnce()
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Close);
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

void UIView::Announce(Ref<BaseViewModel>& model, const Announcement& opened, const Announcement& closed,
                      std::string title)
{
    if (model)
        return;
    model = New<BaseViewModel>(title.empty() ? Owner().Name() : std::move(title), Owner());
    // The closing event is held by reference, so it must outlive the object, while the model is
    // held by its own Ref and does not depend on the caller's variable.
    Owner().Add<Farewell>([&closed, announced = model] { closed.Raise(announced); });
    opened.Raise(model);
}

} // namespace TOVRENNA_FILES::Scripts
