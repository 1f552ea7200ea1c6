/*
 * Names the record types of the quick buttons and favourites for the engine's record system, and
 * builds a filled-in action.
 */
#include "scripts/main_screen/records/custom_action_data.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(CustomAction, "Menu.CustomActions.CustomActionsListModel+CustomAction");
DEFINE_RECORD(CustomActions, "Menu.CustomActions.CustomActions");
DEFINE_RECORD(CustomActionLists, "Menu.CustomActions.CustomActionLists");
DEFINE_RECORD(CustomMainActions, "Menu.CustomActions.CustomMainActions");
DEFINE_RECORD(CustomMainActionLists, "Menu.CustomActions.CustomMainActionLists");
DEFINE_RECORD(CustomActionData, "Menu.CustomActions.CustomActionData");

// The UID is not taken here, so it comes from its declared default, engine::NewGuid(). Either
// target may be null, as in the Assets and Home actions given by default.
CustomAction::CustomAction(std::string title, std::string iconPath, InteractionType type,
                           Ref<TovrennaCharacter> characterInUse, Ref<PetCharacter> petCharacterInUse)
    : Title_(std::move(title)), IconPath_(std::move(iconPath)), Type_(type), CharacterInUse_(std::move(characterInUse)),
      PetCharacterInUse_(std::move(petCharacterInUse))
{}

} // namespace TOVRENNA_FILES::Scripts
