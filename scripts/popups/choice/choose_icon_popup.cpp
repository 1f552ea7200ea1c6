#include "scripts/popups/choice/choose_icon_popup.h"

#include "engine/core/log.h"
#include "engine/core/random_order.h"

#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/choice/answer_popup_view.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

class ChooseIconPopupView : public AnswerPopupView {
public:
    ChooseIconPopupView(std::string title, std::vector<std::string> icons, ChooseIconPopupController::Receiver onChosen)
        : title(std::move(title)), icons(std::move(icons)), onChosen(std::move(onChosen))
    {}

private:
    void Awake() override
    {
        Present({.title = title, .button = "Choose"});
        AllowSharing();
        SetScrollView(icons.size(), [this](Widget cell, int index) { cell.SetImage(icons.at(index)); });
        if (!icons.empty())
            CellClicked(0);
    }

    void MainBtnClicked() override
    {
        if (!Ticked() && !icons.empty())
            CellClicked(0);
        Owner().Destroy();
        if (!Ticked())
            return;
        engine::Log("_logoIconPath: " + icons.at(*Ticked()));
        onChosen(icons.at(*Ticked()));
    }

    std::string title;
    std::vector<std::string> icons;
    ChooseIconPopupController::Receiver onChosen;
};

} // namespace

// The chosen icon goes to the opener's receiver, a company's logo or a record's cover (UpdateArtCoverIcon), with no
// model between (ChooseIconPopupModel).
void ChooseIconPopupController::Open(IconType type, std::vector<std::string> iconPaths, Receiver onChosen)
{
    const bool isCover = type == IconType::MusicianMusicRecordingCoverArt;
    if (isCover)
        engine::OrderByRandomKeys(SharedRandom(), iconPaths);
    UIViewService::SpawnUIView<ChooseIconPopupView>("Prefabs/UI/UIPopupPrefabs/ChooseIconPopup", true,
                                                    isCover ? "Choose Cover Art" : "Choose Logo", std::move(iconPaths),
                                                    std::move(onChosen));
}

} // namespace TOVRENNA_FILES::Scripts
