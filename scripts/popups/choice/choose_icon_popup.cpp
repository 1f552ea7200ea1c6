#include "scripts/popups/choice/choose_icon_popup.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random_order.h"
#include "engine/scene/world.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/music/texts/musician_data_texts.h"
#include "scripts/popups/input/main_inputs_popup_view.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/screens/warlord_company_founding.h"

namespace TOVRENNA_FILES::Scripts {

using IconType = ChooseIconPopupModel::IconType;

// The view is handed its controller as it is made, as every screen of ours is, in place of a class-wide slot that the
// view copies when it starts (_viewControllerStaticTransitionalOnly).
void ChooseIconPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ChooseIconPopupView>(Model.ViewPrefabPath, true, *this);
}

// Logos keep their stored order; covers are shuffled at every opening. A cell of our kit draws its own tick mark from
// whether it is selected, so the view keeps the ticked cell in place of a list of tick images (_ticksImages).
void ChooseIconPopupView::Start()
{
    const bool isCover = _viewController.Model.Type == IconType::MusicianMusicRecordingCoverArt;
    Present({.title = isCover ? "Choose Cover Art" : "Choose Logo", .button = "Choose"});
    ShowShare();
    iconsScrollViewPanel = Find("Options");
    _iconsData = isCover ? MusicianTexts().RecordingCoverIconPaths : WarlordContentData::WarlordIconsData;
    if (isCover)
        engine::OrderByRandomKeys(SharedRandom(), _iconsData);
    iconsScrollViewPanel.SetRows(engine::Count(_iconsData), [this](Widget cell, int index) {
        ImageService::LoadImageRaw(_iconsData.at(index), cell);
        cell.SetSelected(_tickedIndex == index).OnTap([this, index] { CellClicked_Icons(index, _iconsData); });
    });
    if (!_iconsData.empty())
        CellClicked_Icons(0, _iconsData);
}

void ChooseIconPopupView::CellClicked_Icons(int index, const std::vector<std::string>& iconPaths)
{
    _tickedIndex = index;
    _logoIconPath = iconPaths.at(index);
    iconsScrollViewPanel.RefreshRows();
}

// The haptic tap comes first, from the button itself.
void ChooseIconPopupView::MainBtnClicked()
{
    if (_logoIconPath.empty() && !_iconsData.empty())
        CellClicked_Icons(0, _iconsData);
    engine::Log("_logoIconPath: " + _logoIconPath);
    if (_viewController.Model.Type == IconType::WarlordLogo) {
        if (const auto founding = engine::World::Find<StartPrivateMilitaryCompanyPopupView>())
            founding->UpdateIconLogo(_logoIconPath);
    } else if (const auto form = engine::World::Find<MainInputsPopupView>()) {
        form->UpdateArtCoverIcon(_logoIconPath);
    }
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
