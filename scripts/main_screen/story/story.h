#pragma once

#include "scripts/foundation/views/ui_view.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {

// The story log on the main screen: every line of the life, under a heading for each year.
// What the engine layer does in place of a scroll view filled from two template children: the kit's list makes only
// the rows in sight and binds each from `lines`, so the panel keeps no content (_panel), layout group
// (_verticalLayoutGroup), templates (_headerTemplate, _cellTemplate), last header or cell (_header, _cell), no flag of
// the animated scroll (_scrollToBottom: the routine `scroll` runs ScrollToBottom with its wait while it would be set)
// and no anchors of its own (the list's "anchoredToBottom" keeps a short story at the foot). Lines reach it through
// MainStoryDataService::OnLineAdded while it is enabled, in place of a static Instance: a subscription ends with its
// owner, so a panel that has gone hears none.
class Story : public UIView {
public:
    // Builds the panel from the saved log, and opens it at its end.
    void SetupScrollView();

    // Fades a line in under the character's age, and scrolls down to it.
    void AddTextToStory(const std::string& text, const std::string& iconPath);

    // A line's icon: hidden for none ("clear", or "Icons/QuestionIcons/" with no name); a path that lacks its "Icons/"
    // folder gets it.
    static void SetupIcon(Widget image, std::string_view path);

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
    // With the wait, the lines just written join the list and it scrolls down to them; without, it stays at its end.
    Routine ScrollToBottom(bool wait);

    // The kit's list of the lines, which is the scroll view, found as the panel is enabled.
    Widget scrollRect;
    std::vector<Line> lines;
    std::set<int> headedAges;
    engine::Task scroll;
};

} // namespace TOVRENNA_FILES::Scripts
