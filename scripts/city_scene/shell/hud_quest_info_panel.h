#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class BusinessData;

// The business tutorial's checklist on the office's HUD: a header with the company's name, which offers to stop the
// tutorial, and one row per task still open. The tasks are the business's own; the panel only shows them.
class HUDQuestInfoPanel : public engine::Component {
public:
    struct CellView {
        CellView(std::string headerTxt, std::string cellTxt, std::string cellIconImgPath, bool isDone)
            : headerTxt(std::move(headerTxt)), cellTxt(std::move(cellTxt)), cellIconImgPath(std::move(cellIconImgPath)),
              isDone(isDone)
        {}

        std::string headerTxt;
        std::string cellTxt;
        std::string cellIconImgPath;
        bool isDone = false;

        friend bool operator==(const CellView&, const CellView&) = default;
    };

    // The whole panel, and its scroll view's content: the header row (a tappable row with a text) and the rows of
    // tasks. Our engine's rows repeat one template of their own, so the header row, which is never copied for a task,
    // stands above them as a widget of its own rather than as the first of the content's children.
    HUDQuestInfoPanel(engine::Widget mainHolder, engine::Widget header, engine::Widget headerText,
                      engine::Widget scrollViewPanel)
        : mainHolder(mainHolder), header(header), headerText(headerText), scrollViewPanel(scrollViewPanel)
    {}

    // Rebuilt from the task list of the business being run; hidden when none is open.
    void SetupQuestTutorial();
    void InitCells(std::string headerTxt, std::string cellTxt, std::string iconPath, bool isDone);
    void SetupTableCells();
    void DestroyAllCells();
    // A task done: its row goes at once, the others keep their order.
    void DeleteCellIfNeeded(int cellIndex);
    void HeaderCellClicked();
    // The beat a finished task is given while the business still has others: a pause, with nothing drawn in it.
    void ShowQuestDoneIcon();
    // While the furniture is edited the panel stays out of the way, whatever tasks are done meanwhile.
    void HoldHidden(bool held);

    const std::vector<CellView>& Cells() const { return _cellViews; }
    const std::vector<std::string>& Headers() const { return _headers; }
    // The rows on show under the header, in order: a task's, or the header of a second company.
    struct Row {
        bool isHeader = false;
        CellView cell;
        friend bool operator==(const Row&, const Row&) = default;
    };
    const std::vector<Row>& Rows() const { return rowsShown; }

    Ref<BusinessData> businessData;

private:
    void Update() override;
    Routine RefreshLayout();
    Routine QuestDoneBeat();
    void ShowRows();
    bool HasTasksShown() const;

    engine::Widget mainHolder, header, headerText, scrollViewPanel;
    std::vector<std::string> _headers;
    std::vector<CellView> _cellViews;
    std::vector<Row> rowsShown;
    bool hasStarted = false;
    bool heldHidden = false;
};

} // namespace TOVRENNA_FILES::Scripts
