/*
 * Offers a suggested first name in a popup's text field and refuses a name without a letter, where
 * both depend on the constructor having found a person, and the field exists for four popup types
 * alone.
 */
#include "scripts/popups/main_popup/name_entry_panel.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

NameEntryPanel::NameEntryPanel(engine::Widget panel, const MainPopup& popup)
{
    using enum PopupType;
    if (!engine::IsOneOf(popup.Type(), {NewMyBabyBorn, RenamePet, AdoptChild, GiveCash}))
        return;

    field = panel.SetVisible(true).Find("Name");
    if (popup.IsAboutSomeone())
        person = popup.CharacterForPopup();
    // The handler keeps its own copy of this object, so field and person must be set first; a copy
    // taken earlier would suggest nothing.
    panel.Find("RandomName").OnTap([entry = *this] { entry.GenerateRandomBtnClicked(); });
    GenerateRandomBtnClicked();
}

std::string NameEntryPanel::Name() const
{
    return field ? field.TypedText() : "";
}

bool NameEntryPanel::ConfirmName() const
{
    // With no person, any text passes, even an empty one.
    if (!person)
        return true;
    if (engine::ShowsALetter(Name()))
        return true;
    engine::Window::ShowToast("Please enter a name.");
    GenerateRandomBtnClicked();
    return false;
}

void NameEntryPanel::GenerateRandomBtnClicked() const
{
    if (!person)
        return;
    // The country is the main character's, while the gender is the named person's.
    const CountryCodeType country = CharacterService::GET_MainCharacterData()->CharacterCountryData()->CountryCode();
    field.SetText(NationalityDataService().GenerateFirstName(person->Gender(), country));
}

} // namespace TOVRENNA_FILES::Scripts
