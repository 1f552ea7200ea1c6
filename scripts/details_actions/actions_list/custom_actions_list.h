#pragma once

#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class CustomAction;
class PetCharacter;
class TovrennaCharacter;

struct CustomActionsListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/CustomActionsListView";

    MenuEntries InteractionsStructureDataToUse;

    // Whom the actions are aimed at, if anyone.
    Ref<TovrennaCharacter> CharacterInUse;
    Ref<PetCharacter> PetCharacterInUse;

    void SetInteractionsStructureDataToUse(MenuEntries entries) { InteractionsStructureDataToUse = std::move(entries); }
    void SetCharacterInUse(Ref<TovrennaCharacter> person) { CharacterInUse = std::move(person); }
    void SetPetCharacterInUse(Ref<PetCharacter> pet) { PetCharacterInUse = std::move(pet); }
};

// Offers a screen's actions for the two quick buttons, with what is offered and for whom given when it is made.
class CustomActionsListController {
public:
    explicit CustomActionsListController(MenuEntries offered, Ref<TovrennaCharacter> person = {},
                                         Ref<PetCharacter> pet = {})
        : Model{std::move(offered), std::move(person), std::move(pet)}
    {}

    void SetupControllerAndSpawnView() const;

    CustomActionsListModel Model;
};

// The two buttons as they are, above the actions that can be put on them. Each section binds its own taps (a slot asks
// to be cleared, an offered action where to go), so no section kind is passed to one handler.
class CustomActionsListView : public BaseView {
public:
    explicit CustomActionsListView(CustomActionsListController controller) : controller(std::move(controller)) {}

    // Raised after every saved change of the two quick buttons, here and wherever else a slot is changed or may have
    // to be shown anew; the main screen's quick-action panel redraws its buttons on it.
    static inline Event<> OnCustomActionUpdated;

    // Draws both sections again from the slots and the offered actions, 0.2 seconds on.
    Routine CoroutineToShowCells();

private:
    void Awake() override;
    void SetupSlots();
    void SetupCells();

    void AskWhereToAssign(const InteractionsStructureData& entry) const;
    static void AskToDelete(int slot);
    void CloseBtnClicked();

    CustomActionsListController controller;
};

} // namespace TOVRENNA_FILES::Scripts
