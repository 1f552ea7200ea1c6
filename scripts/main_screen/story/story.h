#pragma once

#include "scripts/foundation/views/ui_view.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {

// The story log on the main screen: every line of the life, under a heading for each year.
class Story : public UIView {
public:
    // Builds the panel from the saved log, and opens it at its end.
    void SetupScrollView();

    // Fades a line in under the character's age, and scrolls down to it.
    void AddTextToStory(const std::string& text, const std::string& iconPath);

private:
    struct Line {
        std::string heading;
        std::string text;
        std::string iconPath;
        int age = 0;
        double writtenAt = -1;
    };

    void OnEnable() override;
    void Start() override;

    void ShowLines();
    engine::Widget::RowBinder LineBinder();
    void BindLine(Widget row, const Line& line) const;
    Routine ScrollToBottom();
    Routine StayAtEnd();

    std::vector<Line> lines;
    std::set<int> headedAges;
    engine::Task scroll;
};

} // namespace TOVRENNA_FILES::Scripts
