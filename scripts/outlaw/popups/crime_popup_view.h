// The crime popups: a list of choices of which one is ticked, a few detail lines on the ticked one, a main button,
// close and share. The act is always taken on the choice at the ticked row. Each popup's model names its template;
// the frame keeps the fields every view shares, and each view its own few. A ticked row that reads "No People
// Available" is refused before the view's own button acts, though no list of ours ends that way: the people to act
// against end with a few strangers met for the occasion.
#pragma once

#include "scripts/popups/view/base_popup_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

class CrimePopupView : public BasePopupView {
public:
    struct Cell {
        std::string text;
        std::string subtitle;
        Ref<TovrennaCharacter> person;
    };

    // The lines under the list, from 1, that tell of the ticked row.
    void SetDetailLine(int line, std::string_view text);

    static constexpr const char* NoPeopleAvailable = "No People Available";

protected:
    struct Heading {
        std::string title;
        std::string icon;
        std::string button;
        // How many of the lines, from the first, read "---" until a row is ticked; the others keep the template's.
        int dashedLines = 3;
    };

    // Call it first in Start: the popup base with its fade-in, the frame's widgets bound, and the lines set to "---".
    void Open(const Heading& heading);
    // Both at once, for a popup whose rows are more than their labels.
    void Open(const Heading& heading, std::vector<Cell> cells);
    // One row for each label, in order, showing the label up to the marker; with no label the list offers nothing.
    // A row shows the portrait of the person `RowPerson` gives for it, where there is one.
    void SetScrollView(const std::vector<std::string>& labels);
    virtual Ref<TovrennaCharacter> RowPerson(int) const { return {}; }

    // The main button, after the haptic tap. It either closes the popup or leaves it open behind a notice.
    virtual void MainBtnClicked() = 0;
    virtual void CellSelected(int) {}
    // At the tap itself, before the lines follow it at the end of the frame.
    virtual void CellTicked(int) {}
    // The popup's whole object goes, without a tap or a question.
    void CloseBtnClicked()
    {
        if (mainPrefabContainer)
            mainPrefabContainer->Destroy();
    }
    // The share button: a screenshot is taken and shared, and shown in the popup's picture holder once captured.
    void ShowShare();
    void ScreenshotCaptured(const std::string& picture);
    static void Refuse(std::string title, std::string text);

    std::optional<int> Ticked() const { return ticked; }

    // The frame, bound by name as the popup opens: its root object, the list, the main button, the lines under the
    // list (the fourth only where the template has it) and the share picture's holder. The engine layer: the list is
    // one widget that scrolls and parents its rows, so the scroll area and the rows' parent are the same widget.
    Handle<engine::Object> mainPrefabContainer;
    engine::Widget scrollViewHolder;
    engine::Widget scrollViewPanel;
    engine::Widget mainBtn;
    engine::Widget detailLineTxt_1;
    engine::Widget detailLineTxt_2;
    engine::Widget detailLineTxt_3;
    engine::Widget detailLineTxt_4;
    engine::Widget sharePictureHolder;

    // The row labels in row order, each with the identity of its person after the marker where it stands for one;
    // the label of the ticked row, empty until a row is ticked; and whether a tick is still to be followed by the
    // lines under the list. The engine layer: no list of the rows' ticks is kept (`_ticksImages`), as the list makes
    // only the rows in sight, each with its tick shown as it is made when it is the ticked row.
    std::vector<std::string> _targets;
    std::string _scrollViewText;
    bool _isRefreshDetailLinesNeeded = false;

    // The lines under the list follow the ticked row at the end of the frame of the tap.
    void LateUpdate() override;

private:
    void SetRows(std::vector<Cell> choices);
    // Ticks row index and keeps its label, from the labels the rows were made from.
    void CellClicked(int index, const std::vector<std::string>& labels);

    std::vector<Cell> cells;
    std::optional<int> ticked;
};

// A crime popup's model: the path of its template, fixed when made.
template <class View>
class CrimePopupModel {
public:
    CrimePopupModel() : ViewPrefabPath(View::ViewPrefabPath) {}

    std::string ViewPrefabPath;
};

// Opens its popup, on top of all that are open. No view has a static `_viewController` slot or `SetViewController`:
// the engine layer, whose views are built with arguments as they are spawned, where a view made from a template alone
// would pick up its controller from a static slot (docs/architecture.md, Screens). These views read nothing of their
// controller, so they are handed nothing.
template <class View, class ModelOfView = CrimePopupModel<View>>
class CrimePopupController {
public:
    CrimePopupController() : Model() {}

    void SetupControllerAndSpawnView() const { UIViewService::SpawnUIView<View>(Model.ViewPrefabPath, true); }

    ModelOfView Model;
};

// The model and the controller of the crime popup whose view is Name##View, each a class of its own name.
#define CRIME_POPUP_MODEL_AND_CONTROLLER(Name)                                                                         \
    class Name##Model : public CrimePopupModel<Name##View> {};                                                         \
    class Name##Controller : public CrimePopupController<Name##View, Name##Model> {};

// Crimes with nothing to choose yet: the popup opens and refuses.
class EmptyCrimePopupView : public CrimePopupView {
public:
    struct Texts {
        const char* title;
        const char* icon;
        const char* refusalTitle;
        const char* refusalText;
    };
    explicit EmptyCrimePopupView(Texts texts) : texts(texts) {}

private:
    void Start() override;
    void MainBtnClicked() override { Refuse(texts.refusalTitle, texts.refusalText); }

    Texts texts;
};

// Five to nine fighters who would meet the player in the ring.
class IllegalFightsPopupView : public CrimePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/IllegalFightsPopup";
    const std::vector<Ref<TovrennaCharacter>>& Opponents() const { return _fighterOpponents; }

private:
    void Start() override;
    void MainBtnClicked() override;

    // The fighters, in row order.
    std::vector<Ref<TovrennaCharacter>> _fighterOpponents;
};

CRIME_POPUP_MODEL_AND_CONTROLLER(IllegalFightsPopup)

// The crimes that list nobody yet, each in its own popup.
#define EMPTY_CRIME_POPUP(Name, Path)                                                                                  \
    class Name##View : public EmptyCrimePopupView {                                                                    \
    public:                                                                                                            \
        static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/" Path;                        \
        Name##View();                                                                                                  \
    };                                                                                                                 \
    CRIME_POPUP_MODEL_AND_CONTROLLER(Name)

EMPTY_CRIME_POPUP(KidnapChooseTargetPopup, "KidnapChooseTargetPopup")
EMPTY_CRIME_POPUP(DrugDealChooseTargetPopup, "DrugDealChooseTargetPopup")
EMPTY_CRIME_POPUP(HitmanPopup, "HitmanPopup")
EMPTY_CRIME_POPUP(StealCarChooseTargetPopup, "StealCarChooseTargetPopup")
EMPTY_CRIME_POPUP(GangHeistsPopup, "GangHeistsPopup")
#undef EMPTY_CRIME_POPUP

} // namespace TOVRENNA_FILES::Scripts
