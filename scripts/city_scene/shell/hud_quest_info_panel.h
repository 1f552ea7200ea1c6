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
        std::string headerTxt;
        std::string cellTxt;
        std::string cellIconImgPath;
        bool isDone = false;

        friend bool operator==(const CellView&, const CellView&) = default;
    };

    // The whole panel, its header (a tappable row with a text) and the rows of tasks.
    HUDQuestInfoPanel(engine::Widget mainHolder, engine::Widget header, engine::Widget headerText, engine::Widget rows)
        : mainHolder(mainHolder), header(header), headerText(headerText), rows(rows)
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

    Ref<BusinessData> businessData;

private:
    void Update() override;
    Routine RefreshLayout();
    Routine QuestDoneBeat();

    engine::Widget mainHolder, header, headerText, rows;
    std::vector<std::string> _headers;
    std::vector<CellView> _cellViews;
    bool hasStarted = false;
    bool heldHidden = false;
};

} // namespace TOVRENNA_FILES::Scripts
