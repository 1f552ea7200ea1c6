#include "scripts/popups/choice/answer_popup_view.h"

#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

void AnswerPopupView::Present(const Heading& heading)
{
    // A popup that began by announcing itself is announced once.
    if (!BaseModel())
        BaseInitialize();
    Root().Set("title", heading.title).SetText(heading.text).SetImage(heading.icon);
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    // A second tap before the end of the frame finds the popup already going and answers nothing, a mend of an
    // obvious fault: the answer would be handed back twice.
    Find("Confirm").SetText(heading.button).OnTap([this] {
        VibrationService::Instance().VibrateHaptic();
        if (!Owner().IsDoomed())
            MainBtnClicked();
    });
}

void AnswerPopupView::AllowSharing()
{
    // A template with a picture of its own shows the screenshot there, the others on the main screen. The sharing
    // service gives the haptic tap, captures, puts the picture in that holder and opens the share sheet, the engine
    // layer's form of the button's own steps (ShowShare) and of the capture's callback (ScreenshotCaptured).
    SharingService::SharePictureOnTap(Find("Share"), Root().Has("SharePicture") ? Find("SharePicture") : Widget());
}

void AnswerPopupView::ShowDetail(std::string_view title, std::string_view value)
{
    Find("Details").SetVisible(true);
    Find("Detail").Set("label", title).SetText(value);
}

void AnswerPopupView::Refuse(std::string title, std::string text)
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text));
}

void AnswerPopupView::SetScrollView(size_t count, Widget::RowBinder fill)
{
    Find("Options").SetRows(static_cast<int>(count), [this, fill](Widget row, int index) {
        fill(row, index);
        row.SetSelected(ticked == index).OnTap([this, index] { CellClicked(index); });
    });
}

void AnswerPopupView::CellClicked(int index)
{
    ticked = index;
    Find("Options").RefreshRows();
    CellChosen(index);
}

} // namespace TOVRENNA_FILES::Scripts
