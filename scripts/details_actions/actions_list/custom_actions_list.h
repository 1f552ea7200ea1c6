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

class MainScreenView;

// The two buttons as they are, above the actions that can be put on them.
class CustomActionsListView : public BaseView {
public:
    enum class SectionType { Assigned = 0, Unassigned = 1 };

    explicit CustomActionsListView(CustomActionsListController controller) : controller(std::move(controller)) {}
    // The slot is let go with the screen, so that it holds no records of a life that has ended.
    ~CustomActionsListView() override { _viewController.reset(); }

    // The controller of the screen being opened. The screen is made with that controller and keeps its own copy, so
    // that a second such screen does not change what the first one offers.
    static void SetViewController(const CustomActionsListController& viewController)
    {
        _viewController = viewController;
    }

    // Raised after every saved change of the two quick buttons, here and wherever else a slot is changed or may have
    // to be shown anew; the main screen's quick-action panel redraws its buttons on it.
    static inline Event<> OnCustomActionUpdated;

    // Draws both sections again from the slots and the offered actions, 0.2 seconds on.
    Routine CoroutineToShowCells();

    // A slot asks to be cleared, an offered action where to go.
    void CellClicked(int index, SectionType section) const;

private:
    void Awake() override;
    void Start() override;
    void InitData() {}
    void SetupCells();
    void SetupSlots();
    void SetupOffered();

    void AskWhereToAssign(int index) const;
    static void AskToDelete(int slot);
    void CloseBtnClicked();
    void ShowShare() const;

    static inline std::optional<CustomActionsListController> _viewController;

    CustomActionsListController controller;
    // The container of the sections and their cells. Our kit fills a list from one row template and a binder, so the
    // panel's template holds the two section headers and the two lists in place of one header and one cell copied in
    // turn (the engine layer, in place of copies of template children); the order is the same: "Assigned", slot 1,
    // slot 2, "Unassigned", the offered actions.
    Widget panel;
    // The running main screen, looked up as the screen is made; missing in the town.
    Handle<MainScreenView> _mainScreenView;
};

} // namespace TOVRENNA_FILES::Scripts
