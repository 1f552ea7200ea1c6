#pragma once

#include "engine/ui/widget.h"

#include <memory>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

class MainPopup;

// The buttons of a main popup, "Answer0" to "Answer3": one for each answer that has a label.
class AnswersPanel {
public:
    using Pressed = std::function<void(int answerIndex)>;

    AnswersPanel() = default;
    AnswersPanel(engine::Widget rows, Pressed pressed) : rows(rows), pressed(std::move(pressed)) {}

    // A popup without any label gets an "Ok" for its first answer, unless a scenario is going to end it.
    void Show(const MainPopup& popup) const;
    // Takes the buttons away, and logs each one's name.
    void Clear() const;

private:
    engine::Widget rows;
    Pressed pressed;
    // The names of the buttons on show, in order. The engine layer: the kit's list makes the button rows itself, so
    // the array of buttons (_mainPopupBtnsArray) holds their names, by which clearing logs them.
    std::shared_ptr<std::vector<std::string>> _mainPopupBtnsArray = std::make_shared<std::vector<std::string>>();
};

} // namespace TOVRENNA_FILES::Scripts
