/*
 * Fills the details sheet for a pet: its texts, its four rings, its picture and the actions a tap
 * carries out. The two setup methods read the pet from the view controller's model, while the
 * function that lists the actions is handed the pet and writes to the sheet and list it is given.
 * All of them write to a sheet, each to its own fields, so none undoes another's work.
 */
#include "engine/core/log.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/interactions/menus/interactions_npc_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// The pet's type picks the folder and its own icon name completes the path; other types give an
// empty path.
std::string PictureOf(const PetCharacter& pet)
{
    switch (pet.PetType()) {
    case PetType::Dog: return "Icons/Pets/Dogs/" + pet.ImageIcon();
    case PetType::Cat: return "Icons/Pets/Cats/" + pet.ImageIcon();
    case PetType::FarmAnimal: return "Icons/Pets/FarmAnimals/" + pet.ImageIcon();
    default: return "";
    }
}

} // namespace

void DynamicDetailsActionsView::SetupView_PetCharacter()
{
    PetCharacter& pet = *_viewController->Model.PetCharacterInUse;
    // Clears any backdrop that an earlier subject left on the sheet.
    sheet.backdrop.reset();
    sheet.mainTitle = SpacedName(pet.PetType());
    sheet.title = pet.Name();
    // Must run before the lines are built, as the last of them reads the pet's location.
    SettleLocation(pet);
    sheet.lines = {{"Pet Type:", SpacedName(pet.PetType())},
                   {"Breed:", pet.Breed()},
                   {"Age:", std::to_string(pet.Age())},
                   {"Gender:", SpacedName(pet.GenderType())},
                   {"Expenses P/M:", MoneyText(pet.MonthlyExpense())},
                   {"Location:", pet.Location()}};
}

void DynamicDetailsActionsView::SetupStatsView_PetCharacter()
{
    const PetCharacter& pet = *_viewController->Model.PetCharacterInUse;
    sheet.rings = {{"Relationship", pet.RelationshipWithMainCharacterStat()},
                   {"Health", pet.Health()},
                   {"Happiness", pet.Happiness()},
                   {"Intellect", pet.Intellect()}};
}

// A dog's, a cat's or a farm animal's list and picture; a rabbit has neither.
void ListPetActionsAndPicture(DetailsSheet& sheet, MenuEntries& actions, const Ref<PetCharacter>& pet)
{
    sheet.icon = PictureOf(*pet);
    actions = DynamicDetailsActionsView::ActionsOf(pet);
    // The handler captures the reference by value, so it keeps its own hold on the pet for taps
    // that come after this function has returned.
    sheet.executeCell = [pet](const InteractionsStructureData& cell) {
        InteractionsService::Instance().ExecuteInteractionActivity_Pet(cell.InteractionType(), pet, cell.Title(),
                                                                       cell.IconImg());
    };
}

} // namespace TOVRENNA_FILES::Scripts
