#pragma once

#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

class FigureBooth;

enum class InventoryPartViewType { Head, Torso, Legs, Feet, LeftHand, RightHand, AccessoryOne, AccessoryTwo };

// Opens the dress-up screen over a 3D scene.
class CharacterAndInventoryController {
public:
    void SetupControllerAndSpawnView() const;
};

// The dress-up screen: the player's figure between eight slots, each of which lists what is owned for it.
class CharacterAndInventoryView : public UIView {
public:
    // Raised when the screen over a 3D scene closes.
    static inline Event<> OnPlayerVisualRefreshed;

    struct Piece {
        std::string title;
        std::string imageName;
        int item = Look::NoItem;
    };

    // What the player can pick for a slot, beginning with nothing.
    static std::vector<Piece> OwnedPieces(ClothesOutfitType type);

private:
    void Awake() override;
    void SetupBooth();
    void SetupSlots();
    void ShowSlot(InventoryPartViewType part, const Piece& piece);
    void ShowEquipment();

    void OpenInventory(ClothesOutfitType type, bool hasHeaders);
    void ShowList(ClothesOutfitType type);
    void CloseInventory();
    void EquipItemToCharacter(ClothesOutfitType type, const Piece& piece);
    void CloseBtnClicked();

    Handle<FigureBooth> booth;
    Handle<engine::Canvas> inventoryPopup;
    ClothesOutfitType listed = ClothesOutfitType::Accessory;
};

// Makes the dress-up screen a scene of its own, under the player's name.
class CharacterAndInventoryHUDView : public UIView {
public:
    static void BuildScene();

private:
    void Awake() override;
};

} // namespace TOVRENNA_FILES::Scripts
