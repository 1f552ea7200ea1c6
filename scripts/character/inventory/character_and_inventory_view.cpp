#include "scripts/character/inventory/character_and_inventory_view.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/equipped_item_in_hand_manager.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/popups/model/popups.h"

#include <ranges>

namespace TOVRENNA_FILES::Scripts {

namespace {

using View = CharacterAndInventoryView;
using Outfit = ClothesOutfitType;
using engine::Vec3;

constexpr const char* Nothing = "clear";
// A weapon is put in the hand by its picture; the item number that every pick of the hand carries stands for no rig
// item.
constexpr int HeldItemNumber = 100;

struct Slot {
    const char* name;
    const char* placeholder;
    Outfit type;
};

// In the order of InventoryPartViewType.
constexpr Slot Slots[] = {
    {"Head", "Head", Outfit::Hat},
    {"Torso", "Torso", Outfit::Shirt},
    {"Legs", "Legs", Outfit::Pants},
    {"Feet", "Feet", Outfit::Shoes},
    {"LeftHand", "Left Hand", Outfit::HandHeld},
    {"RightHand", "Right Hand", Outfit::HandHeld},
    {"AccessoryOne", "Accessory", Outfit::Accessory},
    {"AccessoryTwo", "Accessory", Outfit::Accessory},
};

using Category = std::pair<const char*, Outfit>;
// In the order of the view's headerTitles.
constexpr Category Headers[] = {{"Accessories", Outfit::Accessory},
                                {"Hats", Outfit::Hat},
                                {"Tops", Outfit::Shirt},
                                {"Pants", Outfit::Pants},
                                {"Shoes", Outfit::Shoes}};

// An item belongs to the first of these that its category names.
constexpr Category Sorting[] = {{"Accessories", Outfit::Accessory}, {"Hats", Outfit::Hat},
                                {"Pants", Outfit::Pants},           {"Tops", Outfit::Shirt},
                                {"Shoes", Outfit::Shoes},           {"Rifles", Outfit::HandHeld},
                                {"Pistols", Outfit::HandHeld}};

constexpr std::pair<std::string_view, ItemInHandType> HandHelds[] = {
    {Nothing, ItemInHandType::Nothing},
    {"icon_inventory_hand", ItemInHandType::Hand},
    {"icon_PistolGun_Glock18_nobg", ItemInHandType::PistolGlock},
    {"icon_RifleGun_Ak47_1_nobg", ItemInHandType::RifleAk47},
    {"icon_RifleGun_m4_nobg", ItemInHandType::RifleM4},
};

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

bool BelongsTo(const InventoryItemData& item, Outfit type)
{
    for (const auto& [word, sorted] : Sorting)
        if (engine::Contains(item.CategoryItem(), word))
            return sorted == type;
    return false;
}

std::optional<ItemInHandType> HeldAs(std::string_view imageName)
{
    for (const auto& [image, held] : HandHelds)
        if (image == imageName)
            return held;
    return std::nullopt;
}

ItemInHandType HeldNow()
{
    const auto inventory = Player()->CharacterInventoryData();
    return inventory ? inventory->ItemInHand() : ItemInHandType::Nothing;
}

// Mended: the character scene has no hand-item manager, and a weapon picked there would show in the slot and then be
// lost, so without a manager the pick is stored on the life itself, where every later scene reads it.
void StoreHeld(ItemInHandType item)
{
    if (!Player()->CharacterInventoryData())
        Player()->SetCharacterInventoryData(New<InventoryData>());
    Player()->CharacterInventoryData()->SetItemInHand(item);
    CharacterService().SaveMainCharacterDataToFile();
}

// A weapon is known in the hand by a word of its title. The weapons' names are the game's own; a pistol
// bought before it took its present name still holds its first title in a saved life.
bool IsTitleOfHeld(std::string_view title)
{
    switch (HeldNow()) {
    case ItemInHandType::Hand: return engine::Contains(title, "Hand");
    case ItemInHandType::PistolGlock:
        return engine::Contains(title, "Vardek 17") || engine::Contains(title, "Glock 17");
    case ItemInHandType::RifleAk47: return engine::Contains(title, "AK 47");
    case ItemInHandType::RifleM4: return engine::Contains(title, "M4");
    default: return false;
    }
}

const char* WeaponOf(ItemInHandType item)
{
    switch (item) {
    case ItemInHandType::PistolGlock: return Weapons::Pistol;
    case ItemInHandType::RifleAk47: return Weapons::AssaultRifle;
    case ItemInHandType::RifleM4: return Weapons::Carbine;
    default: return nullptr;
    }
}

InventoryPartViewType SlotPartOf(Outfit type)
{
    switch (type) {
    case Outfit::Accessory: return InventoryPartViewType::AccessoryOne;
    case Outfit::Hat: return InventoryPartViewType::Head;
    case Outfit::Pants: return InventoryPartViewType::Legs;
    case Outfit::Shirt: return InventoryPartViewType::Torso;
    case Outfit::Shoes: return InventoryPartViewType::Feet;
    case Outfit::HandHeld: return InventoryPartViewType::LeftHand;
    }
    return InventoryPartViewType::LeftHand;
}

std::string IconOf(const View::Piece& piece, Outfit type)
{
    return ImageService::LoadClothesImageSprite(piece.imageName, type, Player()->Gender());
}

} // namespace

void CharacterAndInventoryController::SetupControllerAndSpawnView() const
{
    View::SetViewController(*this);
    UIViewService::SpawnUIView<View>(Model.ViewPrefabPath, true);
}

void View::SetViewController(const CharacterAndInventoryController& controller)
{
    _viewController.emplace(controller);
}

const JsonModel::ClothesOutfit& View::EmptyOutfit()
{
    static const JsonModel::ClothesOutfit empty = [] {
        JsonModel::ClothesOutfit outfit;
        outfit.Title = "Empty";
        outfit.InternalItemIndex = Look::NoItem;
        outfit.ImageName = Nothing;
        outfit.DurationYear = 10;
        outfit.PriceRange = {0, 0};
        outfit.Stats = {0, 0, 0, 0, 0};
        return outfit;
    }();
    return empty;
}

std::vector<JsonModel::ClothesOutfit> View::OwnedOutfits(Outfit type)
{
    std::vector<JsonModel::ClothesOutfit> outfits{EmptyOutfit()};
    if (const auto inventory = Player()->CharacterInventoryData(); inventory && type != Outfit::HandHeld)
        for (const auto& item : inventory->InventoryItemsData())
            if (BelongsTo(*item, type)) {
                JsonModel::ClothesOutfit& outfit = outfits.emplace_back();
                outfit.Title = item->Title();
                outfit.CategoryItem = item->CategoryItem();
                outfit.ImageName = item->ImagePath();
                outfit.InternalItemIndex = item->InternalItemIndex();
            }
    return outfits;
}

std::vector<JsonModel::NewWeapon> View::OwnedWeapons()
{
    const auto weapon = [](std::string title, std::string category, std::string imageName) {
        JsonModel::NewWeapon made;
        made.Title = std::move(title);
        made.CategoryItem = std::move(category);
        made.ImageName = std::move(imageName);
        return made;
    };
    std::vector<JsonModel::NewWeapon> weapons{weapon("Empty", "", Nothing), weapon("Hands", "", "icon_inventory_hand")};
    if (const auto inventory = Player()->CharacterInventoryData())
        for (const auto& item : inventory->InventoryItemsData())
            if (BelongsTo(*item, Outfit::HandHeld))
                weapons.push_back(weapon(item->Title(), item->CategoryItem(), item->ImagePath()));
    return weapons;
}

std::vector<View::Piece> View::OwnedPieces(Outfit type)
{
    std::vector<Piece> pieces;
    if (type == Outfit::HandHeld) {
        for (const JsonModel::NewWeapon& weapon : OwnedWeapons())
            pieces.push_back({weapon.Title, weapon.ImageName, HeldItemNumber});
    } else {
        for (const JsonModel::ClothesOutfit& outfit : OwnedOutfits(type))
            pieces.push_back({outfit.Title, outfit.ImageName, outfit.InternalItemIndex});
    }
    return pieces;
}

void View::Awake()
{
    const std::string_view scene = SceneHelperService().GetSceneName();
    if (engine::Contains(scene, "House") || engine::Contains(scene, "City"))
        _isInCharacterTabView = false;
    else if (engine::Contains(scene, "CharacterAndInventory"))
        _isInCharacterTabView = true;
    _equippedItemInHandManager = engine::World::Find<EquippedItemInHandManager>();
    headerTitles.assign({"Accessories", "Hats", "Tops", "Pants", "Shoes"});
    accessoryOutfits = OwnedOutfits(Outfit::Accessory);
    hatsOutfits = OwnedOutfits(Outfit::Hat);
    pantsOutfits = OwnedOutfits(Outfit::Pants);
    shirtsOutfits = OwnedOutfits(Outfit::Shirt);
    shoesOutfits = OwnedOutfits(Outfit::Shoes);
    weaponHandHeldItems = OwnedWeapons();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Inventory").OnTap([this] { InventoryBtnClicked(); });
    SetupBooth();
    SetupSlots();
    ShowEquipment();
}

// In either setting, the screen's start is no longer the run's first scene.
void View::Start()
{
    Globals().IS_INITIAL_START_SCENE = false;
}

std::vector<View::Piece> View::PiecesOf(Outfit type) const
{
    std::vector<Piece> pieces;
    const auto clothes = [&](const std::vector<JsonModel::ClothesOutfit>& outfits) {
        for (const JsonModel::ClothesOutfit& outfit : outfits)
            pieces.push_back({outfit.Title, outfit.ImageName, outfit.InternalItemIndex});
    };
    switch (type) {
    case Outfit::Accessory: clothes(accessoryOutfits); break;
    case Outfit::Hat: clothes(hatsOutfits); break;
    case Outfit::Pants: clothes(pantsOutfits); break;
    case Outfit::Shirt: clothes(shirtsOutfits); break;
    case Outfit::Shoes: clothes(shoesOutfits); break;
    case Outfit::HandHeld:
        for (const JsonModel::NewWeapon& weapon : weaponHandHeldItems)
            pieces.push_back({weapon.Title, weapon.ImageName, HeldItemNumber});
        break;
    }
    return pieces;
}

void View::InventoryBtnClicked()
{
    OpenInventory(Outfit::Accessory, true);
}

void View::AccessoryOneBtnClicked()
{
    OpenInventory(Outfit::Accessory, false);
}

void View::HeadBtnClicked()
{
    OpenInventory(Outfit::Hat, false);
}

void View::TorsoBtnClicked()
{
    OpenInventory(Outfit::Shirt, false);
}

void View::LegsBtnClicked()
{
    OpenInventory(Outfit::Pants, false);
}

void View::FeetBtnClicked()
{
    OpenInventory(Outfit::Shoes, false);
}

void View::LeftHandBtnClicked()
{
    OpenInventory(Outfit::HandHeld, false);
}

void View::RightHandBtnClicked()
{
    OpenInventory(Outfit::HandHeld, false);
}

void View::AccessoryTwoBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    SupportPopup().LoadAndShowSupportPopupInfo("Coming soon", "This feature is coming soon.", "");
}

// A child of 4 to 11 is seen from closer by and lower down, anyone of 12 or more from further off; under 4 the camera
// stays where the room puts it. The fitting room is built here, where the character scene would have been loaded with
// its camera already in place, and it sets the camera up at the children's place, as that scene held it.
void View::SetupBooth()
{
    constexpr Vec3 Stand{11.176f, 4.55f, 70.6f};
    constexpr Vec3 ForChildren{11.176f, 5, 67.158f};
    constexpr Vec3 ForOthers{11.176f, 5.591f, 66.579f};
    const auto place = [this, Stand](Vec3 at, float lookHeight) {
        booth->GetCamera().Owner().SetPosition(at);
        booth->GetCamera().Owner().LookAt(Stand + Vec3(0, lookHeight, 0));
    };

    booth = engine::Object::Create("FittingRoom", &Owner()).Add<FigureBooth>();
    engine::Figure& figure = booth->Seat(Player()->Gender());
    figure.Owner().SetPosition(Stand);
    figure.Owner().SetRotation(engine::Euler(0, 190, 0));

    engine::Camera& camera = booth->GetCamera();
    camera.fieldOfView = 33;
    place(ForChildren, 0.72f);
    if (const int age = Player()->Age(); age >= 12)
        place(ForOthers, 0.92f);
    else if (age >= 4)
        place(ForChildren, 0.72f);
    camera.ShowIn(Find("Figure"));
}

void View::SetupSlots()
{
    using Handler = void (View::*)();
    // In the order of InventoryPartViewType.
    constexpr Handler Buttons[] = {&View::HeadBtnClicked,         &View::TorsoBtnClicked,
                                   &View::LegsBtnClicked,         &View::FeetBtnClicked,
                                   &View::LeftHandBtnClicked,     &View::RightHandBtnClicked,
                                   &View::AccessoryOneBtnClicked, &View::AccessoryTwoBtnClicked};
    for (size_t i = 0; i < std::size(Slots); ++i)
        Find(Slots[i].name).SetText(Slots[i].placeholder).OnTap([this, button = Buttons[i]] { (this->*button)(); });
}

// The engine layer: the title of a worn piece is written in the kit's full ink and an empty slot's placeholder in its
// muted ink, which the widget kit's slot gives itself by whether it has an icon, on the theme's card, in the place of
// the white (1, 1, 1, 1) and the grey (0.75, 0.75, 0.75, 1) that a dark card took. The slot's template has no stat
// rows: this screen always passes both off.
void View::SetupView(InventoryPartViewType part, bool isShown, std::string_view title, std::string_view imageName)
{
    const Slot& slot = Slots[static_cast<size_t>(part)];
    const Piece piece{std::string(title), std::string(imageName)};
    Find(slot.name).SetText(isShown ? piece.title : slot.placeholder).SetImage(isShown ? IconOf(piece, slot.type) : "");
}

void View::SetupViewHead(bool isShown, bool, bool, std::string_view title, std::string_view imageName)
{
    SetupView(InventoryPartViewType::Head, isShown, title, imageName);
}

void View::SetupViewTorso(bool isShown, bool, bool, std::string_view title, std::string_view imageName)
{
    SetupView(InventoryPartViewType::Torso, isShown, title, imageName);
}

void View::SetupViewLegs(bool isShown, bool, bool, std::string_view title, std::string_view imageName)
{
    SetupView(InventoryPartViewType::Legs, isShown, title, imageName);
}

void View::SetupViewFeet(bool isShown, bool, bool, std::string_view title, std::string_view imageName)
{
    SetupView(InventoryPartViewType::Feet, isShown, title, imageName);
}

void View::SetupViewAccessoryOne(bool isShown, bool, bool, std::string_view title, std::string_view imageName)
{
    SetupView(InventoryPartViewType::AccessoryOne, isShown, title, imageName);
}

void View::SetupViewAccessoryTwo(bool isShown, bool, bool, std::string_view title, std::string_view imageName)
{
    SetupView(InventoryPartViewType::AccessoryTwo, isShown, title, imageName);
}

void View::SetupViewLeftHand(bool isShown, bool, bool, std::string_view title, std::string_view imageName)
{
    SetupView(InventoryPartViewType::LeftHand, isShown, title, imageName);
}

void View::SetupViewRightHand(bool isShown, bool, bool, std::string_view title, std::string_view imageName)
{
    SetupView(InventoryPartViewType::RightHand, isShown, title, imageName);
}

void View::ShowSlot(InventoryPartViewType part, const Piece& piece)
{
    using SetupOfSlot = void (View::*)(bool, bool, bool, std::string_view, std::string_view);
    // In the order of InventoryPartViewType.
    constexpr SetupOfSlot Setups[] = {&View::SetupViewHead,         &View::SetupViewTorso,
                                      &View::SetupViewLegs,         &View::SetupViewFeet,
                                      &View::SetupViewLeftHand,     &View::SetupViewRightHand,
                                      &View::SetupViewAccessoryOne, &View::SetupViewAccessoryTwo};
    (this->*Setups[static_cast<size_t>(part)])(piece.imageName != Nothing, false, false, piece.title, piece.imageName);
}

// A player without a look file keeps the figure's default look, and the screen writes no file for them until a piece
// of clothing is picked.
bool View::HasLookFile()
{
    return SaveLoadCharacterJSON::Instance().LoadSetup(Player()->IdentityString()).has_value();
}

void View::DressFigure()
{
    if (HasLookFile())
        Looks::PutOn(*booth->Sitter(), Player());
    else
        booth->Sitter()->SetAge(Player()->Age());
    // Mended: the bare hands and the empty hand take a gun shown before out of the figure's hands; left there, a
    // figure would show a rifle while the life holds only its fists, or nothing.
    HideAllHandhelds();
    // Only the character scene shows the gun in the figure's hands; over a 3D scene the figure stays unarmed.
    if (const char* weapon = WeaponOf(HeldNow()); weapon && _isInCharacterTabView)
        PutWeaponInHand(*WeaponConfig::Load(weapon), booth->Sitter()->Owner());
}

void View::ShowClothesSlots()
{
    using enum InventoryPartViewType;
    // Without a look file the set-up has every piece -1, and every slot shows empty.
    const Look look = HasLookFile() ? booth->Sitter()->Setup() : Look{};
    for (const InventoryPartViewType part : {AccessoryOne, Head, Torso, Legs, Feet})
        SetupInitSlotItemsView(part, look);
}

void View::ShowEquipment()
{
    DressFigure();
    ShowClothesSlots();
    SetupInitEquippedWeapons();
}

// Of clothes that share an item number, the one owned last; a piece of none, -1, finds the empty entry.
void View::SetupInitSlotItemsView(InventoryPartViewType part, const Look& look)
{
    const Outfit type = Slots[static_cast<size_t>(part)].type;
    if (type == Outfit::HandHeld)
        return;
    const std::vector<Piece> owned = PiecesOf(type);
    const auto isWorn = [&](const Piece& piece) { return piece.item == look.*SlotOf(type); };
    const auto worn = std::ranges::find_if(owned | std::views::reverse, isWorn);
    ShowSlot(part, worn == owned.rend() ? owned.front() : *worn);
}

// The first weapon whose title names what the hand holds is equipped as a pick of the hand-held list would equip it;
// with none, the slot is empty.
void View::SetupInitEquippedWeapons()
{
    const std::vector<Piece> owned = PiecesOf(Outfit::HandHeld);
    const auto held = std::ranges::find_if(owned, [](const Piece& piece) { return IsTitleOfHeld(piece.title); });
    if (held == owned.end())
        return ShowSlot(InventoryPartViewType::LeftHand, owned.front());
    EquipItemToCharacter(Outfit::HandHeld, HeldItemNumber, held->title, held->imageName);
}

// What the hand holds, in its slot.
void View::ShowHeldSlot()
{
    const std::vector<Piece> owned = PiecesOf(Outfit::HandHeld);
    const auto held = std::ranges::find_if(owned, [](const Piece& piece) { return IsTitleOfHeld(piece.title); });
    ShowSlot(InventoryPartViewType::LeftHand, held == owned.end() ? owned.front() : *held);
}

void View::OpenInventory(Outfit type, bool hasHeaders)
{
    VibrationService::Instance().VibrateHaptic();
    inventoryPopup = engine::Canvas::Spawn("Prefabs/UI/UIPopupPrefabs/InventoryPopup", &Owner());
    inventoryPopup->Find("Close").OnTap([this] { CloseInventoryBtnClicked(); });
    // A slot opens its list without laying out the header strip, which shows only once the inventory button has.
    headersLaidOut = headersLaidOut || hasHeaders;
    _isInventoryViewShown = hasHeaders;
    inventoryPopup->Find("Headers")
        .SetVisible(headersLaidOut)
        .SetRows(static_cast<int>(headerTitles.size()), [this](Widget tab, int index) {
            tab.SetText(headerTitles.at(index)).SetSelected(Headers[index].second == listed).OnTap([=, this] {
                HeaderPopupCellClicked(index);
            });
        });
    ShowList(type);
}

// The headers' five kinds, and 5 for the hand-held list; any other index shows nothing.
void View::HeaderPopupCellClicked(int index)
{
    if (index >= 0 && index < static_cast<int>(std::size(Headers)))
        ShowList(Headers[index].second);
    else if (index == 5)
        ShowList(Outfit::HandHeld);
}

void View::ShowList(Outfit type)
{
    listed = type;
    inventoryPopup->Find("Headers").RefreshRows();
    const std::vector<Piece> owned = PiecesOf(type);
    inventoryPopup->Find("Items").SetRows(static_cast<int>(owned.size()), [=, this](Widget row, int index) {
        const Piece piece = owned.at(index);
        row.SetText(piece.title).SetImage(piece.imageName == Nothing ? "mdi:block-helper" : IconOf(piece, type));
        row.OnTap([=, this] { InventoryPopupCellClicked(index, type); });
    });
}

void View::InventoryPopupCellClicked(int index, Outfit type)
{
    VibrationService::Instance().VibrateHaptic();
    const Piece picked = PiecesOf(type).at(index);
    EquipItemToCharacter(type, picked.item, picked.title, picked.imageName);
    CloseInventory();
}

void View::CloseInventoryBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    CloseInventory();
}

// The list's cells go with the popup, which is made anew each time it opens.
void View::CloseInventory()
{
    _isInventoryViewShown = false;
    inventoryPopup->Owner().Destroy();
}

void View::EquipItemToCharacter(Outfit type, int item, std::string_view title, std::string_view imageName)
{
    using Generator = CharacterGeneratorTovrenna;
    const Piece piece{std::string(title), std::string(imageName), item};
    // The piece goes on the figure's set-up, which is then saved as the player's look file.
    const auto putOn = [&](void (Generator::*add)(Look&, int)) {
        Look look = booth->Sitter()->Setup();
        (Generator().*add)(look, piece.item);
        Looks::Save(Player(), look);
    };
    switch (type) {
    case Outfit::Hat: putOn(&Generator::AddHatToCharacter); break;
    case Outfit::Shirt: putOn(&Generator::AddShirtToCharacter); break;
    case Outfit::Pants: putOn(&Generator::AddPantsToCharacter); break;
    case Outfit::Shoes: putOn(&Generator::AddShoesToCharacter); break;
    case Outfit::Accessory: putOn(&Generator::AddAccessoryToCharacter); break;
    case Outfit::HandHeld:
        AddHandHeldToLeftHandToCharacter(Player()->Gender(), piece.imageName);
        engine::Log("imageName imageName imageName: " + piece.imageName);
        break;
    }
    DressFigure();
    ShowClothesSlots();
    ShowHeldSlot();
    // The slot shows the piece picked, even where another owned piece shares its item.
    ShowSlot(SlotPartOf(type), piece);
}

// The figure shows the gun that is held once DressFigure dresses it again after the pick.
void View::AddHandHeldToLeftHandToCharacter(GenderType gender, std::string_view imageName)
{
    if (_isInCharacterTabView && gender != GenderType::Male && gender != GenderType::Female)
        return;
    if (const auto held = HeldAs(imageName))
        *held == ItemInHandType::Nothing ? UnequipWeapon() : EquipWeapon(*held);
}

void View::EquipWeapon(ItemInHandType item)
{
    if (_equippedItemInHandManager)
        _equippedItemInHandManager->EquipWeapon(item);
    else
        StoreHeld(item);
}

void View::UnequipWeapon()
{
    if (_equippedItemInHandManager)
        _equippedItemInHandManager->UnequipWeapon();
    else
        StoreHeld(ItemInHandType::Nothing);
}

void View::HideAllHandhelds()
{
    for (engine::Object* model : booth->Sitter()->Armature().FindDescendant("RightHandHolder")->Children())
        model->Destroy();
}

void View::CloseBtnClicked()
{
    _isInventoryViewShown = false;
    VibrationService::Instance().VibrateHaptic();
    OnPlayerVisualRefreshed.Raise();
    Owner().Destroy();
}

void CharacterAndInventoryHUDView::BuildScene()
{
    UIViewService::SpawnUIView<View>(CharacterAndInventoryModel::ViewPrefabPath, false)
        ->Owner()
        .Add<CharacterAndInventoryHUDView>();
    MainSceneTransitionManager::PlaySceneTransition();
}

void CharacterAndInventoryHUDView::Awake()
{
    age = Find("Age");
    flagImg = Find("Flag");
    sharePictureHolder = Find("SharePicture");
    Find("Share").OnTap([this] { ShowShare(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

// The name and the occupation are the title and the subtitle of the kit's screen header, which writes them.
void CharacterAndInventoryHUDView::Start()
{
    const auto player = Player();
    Root().Set("title", player->FirstName() + " " + player->LastName());
    Root().Set("subtitle", player->CharacterOccupationData()->OccupationTitle());
    age.SetText(std::to_string(player->Age()));
    if (const std::string& flag = player->CharacterCountryData()->Flag(); flag.size() > 2)
        flagImg.SetImage("Icons/FlagIcons/" + flag);
    engine::Log(fmt::format("AGE: {}", player->Age()));
}

// The main scene is not held loading in the background from here: scenes are built by code and are ready a frame after
// they are asked for (engine::PreparedScene), so it is asked for once the cover is down, a second after the tap, as the
// held load would have been let go.
void CharacterAndInventoryHUDView::CloseBtnClicked()
{
    engine::Log("Close btn clicked");
    VibrationService::Instance().VibrateHaptic();
    MainSceneTransitionManager::LoadScene(SharedConstants::SceneNames::ViewMainScene, 1);
}

// The screenshot is put into the share picture once it has loaded, and goes to the share sheet.
void CharacterAndInventoryHUDView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    SharingService::SharePictureShownIn(sharePictureHolder);
}

} // namespace TOVRENNA_FILES::Scripts
