#include "scripts/main_screen/quick_actions/main_custom_actions_panel_ui.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/character/character_service.h"
#include "scripts/character/inventory/character_inventory_controller.h"
#include "scripts/character/person.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/details_actions/actions_list/custom_actions_list.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/interactions/dispatch/age_gate.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/menu/main_menu.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"
#include "scripts/main_screen/records/custom_action_data.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/model/popups.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;

constexpr int UsableFromAge = 4;

// Runs of neighbouring values, both ends included.
struct Types {
    InteractionType first, last;
};

constexpr Types CharacterPages[] = {{CharacterAndInventory_Assets, CharacterAndInventory_Finances}};
constexpr Types WithPet[] = {{Pet_Play, Pet_Rename}};
constexpr Types WithPerson[] = {
    {Business_NPC_GiveRaise, Business_NPC_Appreciate},
    {Business_NPC_FireEmployee, Business_NPC_FireEmployee},
    {Business_ChangeEmployeeSalary, Business_ChangeEmployeeSalary},
    {Business_EmployeeTraining, Business_EmployeeTraining},
    {NPC_EditPowerMode, NPC_Compliment},
    {NPC_Present, NPC_HaveSex},
    {NPC_BreakUp, AdoptChild},
    {NPC_BecomeFriends, NPC_BecomeFriends},
};

bool IsAmong(InteractionType type, std::span<const Types> runs)
{
    return std::ranges::any_of(runs, [type](const Types& run) { return run.first <= type && type <= run.last; });
}

Ref<MainCharacter> Life()
{
    return CharacterService::GET_MainCharacterData();
}

template <class Being>
bool Lists(const std::vector<Ref<Being>>& list, const Ref<Being>& wanted)
{
    return std::ranges::count(list, wanted) > 0;
}

bool IsInLife(const Ref<TovrennaCharacter>& person)
{
    const auto occupation = Life()->CharacterOccupationData();
    const auto worksThere = [&](const Ref<PartTimeJobData>& job) {
        return Lists(job->CoworkerCharacters(), person) || Lists(job->ManagementCharacters(), person);
    };
    const auto employs = [&](const Ref<BusinessData>& business) { return Lists(business->HiredEmployees(), person); };
    return person->IsAliveAndActive() &&
           (Lists(Life()->RelationshipsList(), person) || Lists(occupation->ClassmateOrCoworkerCharacters(), person) ||
            Lists(occupation->FacultyOrManagementCharacters(), person) ||
            std::ranges::any_of(occupation->PartTimeJobs(), worksThere) ||
            std::ranges::any_of(BusinessDataService().PlayerBusinesses(), employs));
}

bool IsInLife(const Ref<PetCharacter>& pet)
{
    return pet->IsAlive() && Life()->CharacterPetData() && Lists(Life()->CharacterPetData()->PetCharacters(), pet);
}

bool HasLostItsTarget(const CustomAction& action)
{
    return (action.CharacterInUse() && !IsInLife(action.CharacterInUse())) ||
           (action.PetCharacterInUse() && !IsInLife(action.PetCharacterInUse()));
}

void EmptySlotsIf(const Ref<CustomActionData>& slots, const std::function<bool(const CustomAction&)>& isToGo)
{
    if (slots && slots->CustomActionOne() && isToGo(*slots->CustomActionOne()))
        slots->SetCustomActionOne(nullptr);
    if (slots && slots->CustomActionTwo() && isToGo(*slots->CustomActionTwo()))
        slots->SetCustomActionTwo(nullptr);
}

void GiveDefaultActions()
{
    const auto slots = New<CustomActionData>();
    slots->SetCustomActionOne(New<CustomAction>("Assets", "Icons/Interactions/icon_interaction_assets",
                                                CharacterAndInventory_Assets, nullptr, nullptr));
    slots->SetCustomActionTwo(New<CustomAction>("Home", "Icons/Interactions/icon_interaction_visit_home",
                                                InteractiveScene_OpenHome, nullptr, nullptr));
    Life()->SetCustomActionData(slots);
    CharacterService().SaveMainCharacterDataToFile();
}

std::string LabelOf(const CustomAction& action)
{
    if (action.CharacterInUse())
        return action.Title() + " (" + action.CharacterInUse()->FirstName() + ")";
    if (action.PetCharacterInUse())
        return action.Title() + " (" + action.PetCharacterInUse()->Name() + ")";
    return action.Title();
}

constexpr const char* DefaultLabel = "Action";
constexpr const char* DefaultIcon = "Icons/Other/icon_plus_symbol";

// The shut look of a quick button is fainter than the kit's dimmed controls.
void Paint(Widget button, bool isOpen)
{
    button.Set("shut", !isOpen);
}

void SetDefaultText(Widget button)
{
    button.SetText(DefaultLabel).SetImage(DefaultIcon);
}

} // namespace

void MainCustomActionsPanelUI::Awake()
{
    UIView::Awake();
    ButtonOne().OnTap([this] { CustomButtonOneBtnClicked(); });
    ButtonTwo().OnTap([this] { CustomButtonTwoBtnClicked(); });
}

// Any change of the stats may have come with a death, a farewell or a sentence. A slot aimed at someone or a pet who
// has left the life is emptied then, an obvious fault mended: its button would otherwise run an interaction with the
// dead or the departed.
void MainCustomActionsPanelUI::OnEnable()
{
    const auto setup = [this] { SetupActions(); };
    CustomActionsListView::OnCustomActionUpdated.Subscribe(WhileEnabled(), setup);
    MainMenuView::OnCustomActionsPanelToggled.Subscribe(
        WhileEnabled(), [this](bool isOn) { MainMenuView_OnCustomActionsPanelToggled(isOn); });
    MainScreenController::OnMainCharacterAgedFourYears.Subscribe(WhileEnabled(), setup);
    MainScreenController::OnStatsUpdate.Subscribe(WhileEnabled(), setup);
}

void MainCustomActionsPanelUI::SetupActions()
{
    if (!SettingsDataService().GetStatus_CustomActionsPanel() ||
        PrisonLogicService().CheckIfCharacterIsInPrison(Life()))
        return ToggleShowPanel(false);
    ToggleShowPanel(true);
    if (!Life()->CustomActionData())
        GiveDefaultActions();
    EmptySlotsIf(Life()->CustomActionData(), HasLostItsTarget);
    _customActionDataInUse = Life()->CustomActionData();
    ToggleEnablingButtonsForAge();
    ShowSlot(ButtonOne(), _customActionDataInUse->CustomActionOne());
    ShowSlot(ButtonTwo(), _customActionDataInUse->CustomActionTwo());
}

void MainCustomActionsPanelUI::ShowSlot(Widget button, const Ref<CustomAction>& action)
{
    if (action)
        button.SetText(LabelOf(*action)).SetImage(action->IconPath());
    else
        SetDefaultText(button);
}

void MainCustomActionsPanelUI::ToggleShowPanel(bool isShown)
{
    ButtonOne().SetVisible(isShown);
    ButtonTwo().SetVisible(isShown);
}

void MainCustomActionsPanelUI::ToggleEnablingButtonsForAge()
{
    if (Life()->Age() >= UsableFromAge) {
        EnableButtonOne();
        EnableButtonTwo();
        EnableColorButtonOne();
        EnableColorButtonTwo();
    } else {
        DisableButtonOne();
        DisableButtonTwo();
        DisableColorButtonOne();
        DisableColorButtonTwo();
    }
    if (!_customActionDataInUse)
        return;
    if (!_customActionDataInUse->CustomActionOne()) {
        DisableColorButtonOne();
        SetDefaultTextButtonOne();
        DisableButtonOne();
    }
    if (!_customActionDataInUse->CustomActionTwo()) {
        DisableColorButtonTwo();
        SetDefaultTextButtonTwo();
        DisableButtonTwo();
    }
}

void MainCustomActionsPanelUI::EnableColorButtonOne()
{
    Paint(ButtonOne(), true);
}

void MainCustomActionsPanelUI::EnableColorButtonTwo()
{
    Paint(ButtonTwo(), true);
}

void MainCustomActionsPanelUI::DisableColorButtonOne()
{
    Paint(ButtonOne(), false);
}

void MainCustomActionsPanelUI::DisableColorButtonTwo()
{
    Paint(ButtonTwo(), false);
}

void MainCustomActionsPanelUI::EnableButtonOne()
{
    ButtonOne().SetEnabled(true);
}

void MainCustomActionsPanelUI::EnableButtonTwo()
{
    ButtonTwo().SetEnabled(true);
}

void MainCustomActionsPanelUI::DisableButtonOne()
{
    ButtonOne().SetEnabled(false);
}

void MainCustomActionsPanelUI::DisableButtonTwo()
{
    ButtonTwo().SetEnabled(false);
}

void MainCustomActionsPanelUI::SetDefaultTextButtonOne()
{
    SetDefaultText(ButtonOne());
}

void MainCustomActionsPanelUI::SetDefaultTextButtonTwo()
{
    SetDefaultText(ButtonTwo());
}

void MainCustomActionsPanelUI::CustomButtonOneBtnClicked()
{
    engine::Log("Custom Btn One clicked");
    if (_customActionDataInUse)
        ProcessCustomAction(_customActionDataInUse->CustomActionOne());
}

void MainCustomActionsPanelUI::CustomButtonTwoBtnClicked()
{
    engine::Log("Custom Btn Two clicked");
    if (_customActionDataInUse)
        ProcessCustomAction(_customActionDataInUse->CustomActionTwo());
}

void MainCustomActionsPanelUI::MainMenuView_OnCustomActionsPanelToggled(bool isOn)
{
    ToggleShowPanel(isOn);
    if (isOn)
        SetupActions();
}

void MainCustomActionsPanelUI::ProcessCustomAction(const Ref<CustomAction>& action)
{
    if (!action)
        return;
    PlayMenuButtonFeedback();
    // The dispatcher's object: "InteractionServiceObj", tagged so, with its InteractionsService, made when none is.
    InteractionsService::Instance();
    const InteractionType type = action->Type();
    // The panel's parent is not handed over (engine layer: the rows ask their questions over whatever screen is open,
    // each popup being a canvas of its own over the window).
    if (HasLostItsTarget(*action)) {
        CustomActionsListView::OnCustomActionUpdated.Raise();
    } else if (IsAmong(type, CharacterPages)) {
        CharacterInventoryController().ExecuteInteraction(type);
    } else if (IsAmong(type, WithPerson) && action->CharacterInUse()) {
        // A person's action is dispatched only with its person, an obvious fault mended: with none, it would read
        // through an empty target. Such a slot, which the assignment screen fills from the player's own menus, runs
        // below as its own menu's row.
        InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(type, action->CharacterInUse(),
                                                                           action->Title(), action->IconPath());
    } else if (IsAmong(type, WithPet)) {
        InteractionsService::Instance().ExecuteInteractionActivity_Pet(type, action->PetCharacterInUse(),
                                                                       action->Title(), action->IconPath());
    } else {
        // The assignment screen offers the rows of the player's own menus too; such a button runs its row as the menu
        // would, an obvious fault mended: a button that the player was let set up would otherwise answer every tap
        // with nothing. A type that no own menu lists, a call say, does nothing. The button tests the row's age as its
        // menu's list does, since the dispatcher tests none.
        if (AgeGate::AdmitsAsItsMenuWould(type))
            InteractionsService::Instance().ExecuteOwnActivity(type);
    }
}

// A slot of the record in use is known by its target's identity, which a copy of that person or pet carries too.
void MainCustomActionsPanelUI::RemoveCustomActionNotUsedCharacter(const Ref<TovrennaCharacter>& person)
{
    EmptySlotsIf(_customActionDataInUse, [&](const CustomAction& action) {
        return person && action.CharacterInUse() &&
               engine::Contains(action.CharacterInUse()->IdentityString(), person->IdentityString());
    });
}

void MainCustomActionsPanelUI::RemoveCustomActionNotUsedPetCharacter(const Ref<PetCharacter>& pet)
{
    EmptySlotsIf(_customActionDataInUse, [&](const CustomAction& action) {
        return pet && action.PetCharacterInUse() &&
               engine::Contains(action.PetCharacterInUse()->IdentityString(), pet->IdentityString());
    });
}

} // namespace TOVRENNA_FILES::Scripts
