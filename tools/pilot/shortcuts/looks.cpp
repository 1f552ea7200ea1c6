/*
 * Registers shortcuts that open the appearance editor as the full editor, the hairdresser or the
 * surgeon, and others that change the player's age or clothes without it. Each handler fetches the
 * main character when it runs, so it acts on the life that is current then.
 */
#include "scripts/character/avatar/editor/character_visual_customizer_view.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/inventory_data_service.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "tools/pilot/shortcut.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using pilot::Shortcut;
using pilot::Words;

void Edit(CharacterVisualCustomizerType type)
{
    CharacterVisualCustomizerView::Open(CharacterService::GET_MainCharacterData(), type);
}

const Shortcut Editor("look-editor", [](Words) { Edit(CharacterVisualCustomizerType::Full); });
const Shortcut Hairdresser("hairdresser", [](Words) { Edit(CharacterVisualCustomizerType::HairDresser); });
const Shortcut Surgeon("surgeon", [](Words) { Edit(CharacterVisualCustomizerType::PlasticSurgery); });

// given age YEARS: the same player at another age, with nothing else changed.
const Shortcut Age("age", [](Words words) {
    CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetAge(static_cast<int>(words.Number(0)));
    // The age text has its own setup call beside the general update. Both go through the screen's
    // instance, so the main screen must exist by now.
    MainScreenView::Instance()->SetupAgeTextView();
    MainScreenView::Instance()->UpdateUI();
});

// given clothes TITLE
const Shortcut Clothes("clothes", [](Words words) {
    using enum ClothesOutfitType;
    const auto life = CharacterService::GET_MainCharacterData();
    // The search doesn't stop at a match: every piece with this exact title, in any of the five
    // categories, is added. Only the catalogue for the player's gender is read, and a title not
    // found there adds nothing.
    for (const ClothesOutfitType type : {Accessory, Hat, Pants, Shirt, Shoes})
        for (const auto& piece : LoadJsonService().LoadJSON_Clothes(life->Gender(), type))
            if (piece.Title == words.Text(0))
                InventoryDataService().AddItemToInventory(life,
                                                          New<InventoryItemData>(piece.Title, piece.CategoryItem,
                                                                                 piece.ImageName, "",
                                                                                 piece.InternalItemIndex),
                                                          true);
});

} // namespace

} // namespace TOVRENNA_FILES::Scripts
