#include "scripts/main_screen/death/continue_life_as_character_list.h"

#include "engine/core/text.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/people/interaction_switch_life.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/panels/main_stats_panel_ui.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum RelationshipType;
constexpr RelationshipType Descendants[] = {Son,      Daughter,      SonInLaw, DaughterInLaw,
                                            Grandson, Granddaughter, Stepson,  Stepdaughter};

} // namespace

// The template's path is the controller's, with no model beside it (ContinueLifeAsCharacterListModel), and the view is
// handed nothing at a class-wide slot (_viewController): our views are made with their arguments and find their
// widgets by name as they wake, the engine layer's place of the scene's set references (scrollViewPanel,
// mainPrefabContainer, canvas); the list's binder builds each cell (SetupCells, SetupAvatar, SetupProgressBar) from the
// heirs gathered as it wakes (InitData, _generalCharacters).
void ContinueLifeAsCharacterListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ContinueLifeAsCharacterListView>(
        "Prefabs/UI/UIViewPrefabs/ContinueLifeAsCharacterListView", true);
}

CharacterList ContinueLifeAsCharacterListController::Heirs()
{
    CharacterList heirs;
    for (const auto& person : CharacterService::GET_MainCharacterData()->RelationshipsList())
        if (person->IsAliveAndActive() && std::ranges::count(Descendants, person->RelationType()) > 0)
            heirs.push_back(person);
    return heirs;
}

void ContinueLifeAsCharacterListView::Awake()
{
    _mainScreenView = MainScreenView::Instance();
    const CharacterList heirs = ContinueLifeAsCharacterListController::Heirs();
    Find("Heirs").SetRows(static_cast<int>(heirs.size()),
                          [this, heirs](Widget cell, int index) { SetupCell(cell, heirs.at(index)); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap(ShowShare);
}

// The picture is shared and kept nowhere: this list hands its capture to no holder of the main screen's
// (ScreenshotCaptured does nothing with it).
void ContinueLifeAsCharacterListView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePicture(ScreenshotManager::Receiver{});
}

void ContinueLifeAsCharacterListView::SetupCell(Widget cell, const Ref<TovrennaCharacter>& person)
{
    const std::string relation =
        TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType());
    const std::string& currency = CharacterService::GET_MainCharacterData()->Currency();
    cell.SetText(person->FullName())
        .Set("subtitle", fmt::format("{} · Age {}\n{}", relation, person->Age(),
                                     person->CharacterOccupationData()->OccupationTitle()))
        .OnTap([this, person] { CellClicked(person); });
    cell.Find("NetWorth").SetText(engine::FormatMoney(currency, person->CharacterFinancesData()->NetWorth()));
    // A person with no portrait file yet shows a stand-in face while the portrait queue makes one: our portraits are
    // drawn on later frames in place of the avatar rig's baked picture, so a missing file is one not made yet (engine
    // layer).
    ShowPortrait(person, cell);

    // A health outside 0 to 100 leaves the ring in the template's colour.
    const double health = person->CharacterStatsData()->Health();
    const Widget ring = cell.Find("Health");
    if (health >= 0 && health <= 100)
        ring.SetColor(RingColor(health));
    Rings().SetTarget(ring, health / 100);
}

// The engine layer: the tap's click is the button sound played by name, as our sounds are synthesised clips and the
// screen's root holds no audio source; the confirmation opens over every screen, as our dialogs are spawned at the top
// of the scene rather than under the list's parent.
void ContinueLifeAsCharacterListView::CellClicked(const Ref<TovrennaCharacter>& person)
{
    PlayMenuButtonFeedback();
    New<InteractionSwitchLife>()->ExecuteInteractionWith(person);
}

// The list also opens over a death in the town, where there is no main screen and so no close sound.
void ContinueLifeAsCharacterListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
