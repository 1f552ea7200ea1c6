#pragma once

#include "scripts/popups/view/base_popup_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// A popup that is opened directly, never queued, and hands an answer to whoever opened it.
// Its template has a button "Confirm"; closing it tells nobody.
class AnswerPopupView : public BasePopupView {
protected:
    struct Heading {
        std::string title;
        std::string text;
        std::string icon;
        std::string button;
    };

    // Call it first in Awake, unless the popup has already announced itself (BaseInitialize).
    void Present(const Heading& heading);
    void AllowSharing();
    void ShowDetail(std::string_view title, std::string_view value);

    // The confirm button. It either closes the popup or leaves it as it is behind a notice.
    virtual void MainBtnClicked() = 0;
    void CloseBtnClicked() { Owner().Destroy(); }
    static void Refuse(std::string title, std::string text);

    // Fills the list "Options" with rows of which one at most is ticked.
    void SetScrollView(size_t count, Widget::RowBinder fill);
    void CellClicked(int index);
    // Told of each tick, after the rows show it.
    virtual void CellChosen(int) {}
    std::optional<int> Ticked() const { return ticked; }

private:
    std::optional<int> ticked;
};

} // namespace TOVRENNA_FILES::Scripts
