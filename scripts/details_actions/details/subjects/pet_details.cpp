#include "engine/core/log.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/interactions/menus/interactions_npc_structure_data_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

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

std::optional<DetailsSheet> DescribePet(const DynamicDetailsActionsModel& model)
{
    const Ref<PetCharacter> pet = model.PetCharacterInUse;
    if (!pet)
        return std::nullopt;

    SettleLocation(*pet);
    return DetailsSheet{
        .mainTitle = SpacedName(pet->PetType()),
        .title = pet->Name(),
        .icon = PictureOf(*pet),
        .lines = {{"Pet Type:", SpacedName(pet->PetType())},
                  {"Breed:", pet->Breed()},
                  {"Age:", std::to_string(pet->Age())},
                  {"Gender:", SpacedName(pet->GenderType())},
                  {"Expenses P/M:", MoneyText(pet->MonthlyExpense())},
                  {"Location:", pet->Location()}},
        .rings = {{"Relationship", pet->RelationshipWithMainCharacterStat()},
                  {"Health", pet->Health()},
                  {"Happiness", pet->Happiness()},
                  {"Intellect", pet->Intellect()}},
        .actions = InteractionsNPCStructureDataService::ActionsFor(pet),
        .execute = [pet](InteractionType type) { InteractionsService::ExecuteInteractionActivity_Pet(type, pet); },
        .isUnavailable =
            [pet, isElsewhere = GrayWhenElsewhere(pet->Location())](InteractionType type) {
                engine::Log("Location of pet: " + pet->Location() + ".");
                return isElsewhere && isElsewhere(type);
            },
    };
}

} // namespace TOVRENNA_FILES::Scripts
