#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/model/popups.h"
#include "tools/pilot/arranged_assets.h"
#include "tools/pilot/shortcut.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

template <auto arrange>
void Give(Words words)
{
    arrange(words.Text(0));
    CharacterService().SaveMainCharacterDataToFile();
}

// given car TITLE [PREFAB], given boat MODEL, given aircraft MODEL
const Shortcut OwnCar("car", [](Words words) {
    ArrangeCar(words.Text(0), words.Count() > 1 ? words.Text(1) : "Car1_tovrenna");
    CharacterService().SaveMainCharacterDataToFile();
});
const Shortcut OwnBoat("boat", Give<ArrangeBoat>);
const Shortcut OwnAircraft("aircraft", Give<ArrangeAircraft>);

// given house TITLE [own|rent|mortgage [LAYOUT]], the layout a kind of house such as House_7
const Shortcut OwnHouse("house", [](Words words) {
    ArrangeHouse(words.Text(0),
                 TovrennaUtilities::ParseEnum<PropertyOwnerType>(words.Count() > 1 ? words.Text(1) : "own"),
                 words.Count() > 2 ? words.Text(2) : "House_1");
    CharacterService().SaveMainCharacterDataToFile();
});

// open details NAME: of the person with that first name, or else of the pet.
const Shortcut Details("details", [](Words words) {
    const auto life = CharacterService::GET_MainCharacterData();
    const std::string& name = words.Text(0);
    const CharacterList& people = life->RelationshipsList();
    if (const auto person =
            std::ranges::find(people.rbegin(), people.rend(), name, [](const auto& one) { return one->FirstName(); });
        person != people.rend())
        return DynamicDetailsActionsController(DetailsViewType::NPC, *person).SetupControllerAndSpawnView();

    const auto pet = engine::FindFirst(life->CharacterPetData()->PetCharacters(),
                                       [&](const auto& one) { return one->Name() == name; });
    if (!pet)
        throw std::runtime_error("nobody is called " + name);
    DynamicDetailsActionsController(DetailsViewType::PetNPC, pet).SetupControllerAndSpawnView();
});

// open result: the popup with which an action ends. Closing it closes the screens under it.
const Shortcut Result("result",
                      [](Words) { SupportPopup::Create({.title = "Done", .text = "That went well."})->Show(); });

const Shortcut Finances("finances", [](Words) {
    AssetsOrOccupationController(AssetsOrOccupationViewType::FinancesView).SetupControllerAndSpawnView();
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
