#pragma once

#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/foundation/widgets/circular_bar.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Widget;

// The identity of one open view or popup, by which the game manager lists and closes it.
struct BaseViewModel : engine::Counted {
    BaseViewModel(std::string title, engine::Object& object);

    std::string UID;
    std::string Title;
    Handle<engine::Object> GameObj;
};

// A component that fills the canvas of its object. Screens derive from BaseView, and popups from BasePopupView.
class UIView : public engine::Component {
public:
    engine::Canvas& GetCanvas() const;
    Widget Root() const { return GetCanvas().Root(); }
    Widget Find(std::string_view name) const { return GetCanvas().Find(name); }

    // Animates this view's rings: `Rings().SetTarget(Find("Health"), health / 100)`.
    CircularBar& Rings() const;

    // The close button's answer where the view goes at once, without fading: a tap and its sound, and the view gives
    // up its place in the stack.
    void CloseAtOnce();

protected:
    using Announcement = Event<Ref<BaseViewModel>>;

    // Makes the view's model into `model` and raises the first event with it now, and the second when the object is
    // destroyed. The title is the object's name unless another is given. A view announced already is left as it is.
    void Announce(Ref<BaseViewModel>& model, const Announcement& opened, const Announcement& closed,
                  std::string title = {});
};

} // namespace TOVRENNA_FILES::Scripts
