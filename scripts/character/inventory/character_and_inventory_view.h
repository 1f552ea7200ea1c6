#pragma once

#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/views/ui_view.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class FigureBooth;

enum class InventoryPartViewType { Head, Torso, Legs, Feet, LeftHand, RightHand, AccessoryOne, AccessoryTwo };

struct CharacterAndInventoryModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/CharacterAndInventoryPopup";
};

// Opens the dress-up screen over a 3D scene.
class CharacterAndInventoryController {
public:
    void SetupControllerAndSpawnView() const;

    CharacterAndInventoryModel Model;
};

// The dress-up screen: the player's figure between eight slots, each of which lists what is owned for it.
//
// The engine layer: our engine builds no scene from a file, so there are no male and female rigs, weapon models or main
// camera standing in the scene to be found by name: the figure is the player's own, seated anew in the screen's fitting
// room, with its own camera, from the saved look, and a gun is loaded from its template into the figure's hand when it
// is shown. Each slot is a widget of the template, found by its name, whose tap opens the inventory for it and which
// shows the piece worn: its title and icon, or the empty slot's text. The inventory is a popup of its own, made anew
// each time it opens, whose list the widget kit fills with one row per entry: there are no copied cells to be kept
// (_cellsInstantiated, nor the last of each strip, _inventoryPopupCell and _inventoryHeaderPopupCell), destroyed or
// left as an empty slot, and no list to copy them from. Its header tabs choose the kind listed. The top
// bar's screenshot goes into its share picture through the sharing service, which puts it there once it has loaded.
class CharacterAndInventoryView : public UIView {
public:
    // Raised when the screen over a 3D scene closes.
    static inline Event<> OnPlayerVisualRefreshed;

    // The controller that opened the screen last, kept by value.
    static void SetViewController(const CharacterAndInventoryController& controller);

    // What a pick puts on: a title, an image name and the rig's item number (100 for anything held in the hand).
    struct Piece {
        std::string title;
        std::string imageName;
        int item = Look::NoItem;
    };

    // The lists of the inventory, of the catalogue's own records: the clothes of a kind begin with the one empty
    // entry, the hand-held weapons with the empty weapon and then the bare hands; the owned items follow in order.
    static std::vector<JsonModel::ClothesOutfit> OwnedOutfits(ClothesOutfitType type);
    static std::vector<JsonModel::NewWeapon> OwnedWeapons();
    static const JsonModel::ClothesOutfit& EmptyOutfit();

    // What the player can pick for a slot, beginning with nothing, from the list of its kind.
    static std::vector<Piece> OwnedPieces(ClothesOutfitType type);

    // The buttons: the inventory lays out the headers and lists the accessories; each slot lists its kind, both hands
    // the hand-held list; the second accessory is not there yet.
    void InventoryBtnClicked();
    void HeadBtnClicked();
    void TorsoBtnClicked();
    void LegsBtnClicked();
    void FeetBtnClicked();
    void AccessoryOneBtnClicked();
    void AccessoryTwoBtnClicked();
    void LeftHandBtnClicked();
    void RightHandBtnClicked();
    void CloseInventoryBtnClicked();
    void HeaderPopupCellClicked(int index);
    void InventoryPopupCellClicked(int index, ClothesOutfitType type);

private:
    void Awake() override;
    void Start() override;
    std::vector<Piece> PiecesOf(ClothesOutfitType type) const;
    void SetupBooth();
    void SetupSlots();
    // Each slot shown with a piece's title and icon, or empty with its placeholder; the stat rows go as the two flags
    // say.
    void SetupViewHead(bool isShown, bool isStatOneShown, bool isStatTwoShown, std::string_view title,
                       std::string_view imageName);
    void SetupViewTorso(bool isShown, bool isStatOneShown, bool isStatTwoShown, std::string_view title,
                        std::string_view imageName);
    void SetupViewLegs(bool isShown, bool isStatOneShown, bool isStatTwoShown, std::string_view title,
                       std::string_view imageName);
    void SetupViewFeet(bool isShown, bool isStatOneShown, bool isStatTwoShown, std::string_view title,
                       std::string_view imageName);
    void SetupViewAccessoryOne(bool isShown, bool isStatOneShown, bool isStatTwoShown, std::string_view title,
                               std::string_view imageName);
    void SetupViewAccessoryTwo(bool isShown, bool isStatOneShown, bool isStatTwoShown, std::string_view title,
                               std::string_view imageName);
    void SetupViewLeftHand(bool isShown, bool isStatOneShown, bool isStatTwoShown, std::string_view title,
                           std::string_view imageName);
    void SetupViewRightHand(bool isShown, bool isStatOneShown, bool isStatTwoShown, std::string_view title,
                            std::string_view imageName);
    void SetupView(InventoryPartViewType part, bool isShown, std::string_view title, std::string_view imageName);
    void ShowSlot(InventoryPartViewType part, const Piece& piece);
    // The slots from the look worn and from what the hand holds.
    void SetupInitSlotItemsView(InventoryPartViewType part, const Look& look);
    void SetupInitEquippedWeapons();
    void ShowHeldSlot();
    static bool HasLookFile();
    // The figure in the look file's clothes, or its default look without one, and the gun it holds.
    void DressFigure();
    void ShowClothesSlots();
    void ShowEquipment();

    void OpenInventory(ClothesOutfitType type, bool hasHeaders);
    void ShowList(ClothesOutfitType type);
    void CloseInventory();
    void EquipItemToCharacter(ClothesOutfitType type, int item, std::string_view title, std::string_view imageName);
    void CloseBtnClicked();
    // A weapon by its picture: bare hands, a gun, or "clear" for none, which the scene's hand-item manager takes.
    void AddHandHeldToLeftHandToCharacter(GenderType gender, std::string_view imageName);
    void EquipWeapon(ItemInHandType item);
    void UnequipWeapon();
    // Takes every gun out of the figure's hands.
    void HideAllHandhelds();

    std::vector<JsonModel::ClothesOutfit> accessoryOutfits, hatsOutfits, pantsOutfits, shirtsOutfits, shoesOutfits;
    std::vector<JsonModel::NewWeapon> weaponHandHeldItems;
    std::vector<std::string> headerTitles;
    Handle<FigureBooth> booth;
    Handle<engine::Canvas> inventoryPopup;
    ClothesOutfitType listed = ClothesOutfitType::Accessory;
    bool headersLaidOut = false;
    // From the inventory button's press until a pick or the popup's close.
    bool _isInventoryViewShown = false;
    // Whether the screen is the character scene's own, not a popup over a house or the town.
    bool _isInCharacterTabView = false;
    Handle<class EquippedItemInHandManager> _equippedItemInHandManager;
    static inline std::optional<CharacterAndInventoryController> _viewController;
};

// Makes the dress-up screen a scene of its own, under the player's name.
class CharacterAndInventoryHUDView : public UIView {
public:
    static void BuildScene();

    // Back to the main scene once the cover is down; a screenshot for the share sheet.
    void CloseBtnClicked();
    void ShowShare();

private:
    void Awake() override;
    void Start() override;

    Widget age, flagImg, sharePictureHolder;
};

} // namespace TOVRENNA_FILES::Scripts
