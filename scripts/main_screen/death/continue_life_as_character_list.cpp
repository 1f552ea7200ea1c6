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

// The template's path is the controller's, with no model beside it (ContinueLifeAsCharacterListModel;
// docs/architecture.md, Screens), and the sharing service shows what the share button captures (ScreenshotCaptured).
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
    const CharacterList heirs = ContinueLifeAsCharacterListController::Heirs();
    Find("Heirs").SetRows(static_cast<int>(heirs.size()),
                          [this, heirs](Widget cell, int index) { SetupCell(cell, heirs.at(index)); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([] {
        VibrationService::VibrateHaptic();
        SharingService::SharePicture();
    });
}

void ContinueLifeAsCharacterListView::SetupCell(Widget cell, const Ref<TovrennaCharacter>& person)
{
    const std::string relation = TovrennaUtilities::GetShowCorrectRelationshipTypeString(person->RelationType());
    const std::string& currency = CharacterService::GET_MainCharacterData()->Currency();
    cell.SetText(person->FullName())
        .Set("subtitle", fmt::format("{} · Age {}\n{}", relation, person->Age(),
                                     person->CharacterOccupationData()->OccupationTitle()))
        .OnTap([this, person] { CellClicked(person); });
    cell.Find("NetWorth").SetText(engine::FormatMoney(currency, person->CharacterFinancesData()->NetWorth()));
    ShowPortrait(person, cell);

    const double health = person->CharacterStatsData()->Health();
    Rings().SetTarget(cell.Find("Health").SetColor(RingColor(health)), health / 100);
}

void ContinueLifeAsCharacterListView::CellClicked(const Ref<TovrennaCharacter>& person)
{
    PlayMenuButtonFeedback();
    New<InteractionSwitchLife>()->ExecuteInteractionWith(person);
}

void ContinueLifeAsCharacterListView::CloseBtnClicked()
{
    CloseAtOnce();
}

} // namespace TOVRENNA_FILES::Scripts
