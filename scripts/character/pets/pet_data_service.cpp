/*
 * Draws a random cat or dog and puts it into a character's pet record. The species and sex are
 * drawn first, and they then steer the catalogue, the name table and the type stored on the pet.
 * The name and stat draws are free functions, so other code can use them without the service.
 */
#include "scripts/character/pets/pet_data_service.h"

#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/content/pet_names.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

const engine::TextTable& NamesFor(bool isDog, bool isMale)
{
    if (isDog)
        return isMale ? PetNames::DogNamesMale : PetNames::DogNamesFemale;
    return isMale ? PetNames::CatNamesMale : PetNames::CatNamesFemale;
}

} // namespace

std::string DrawPetName(bool isDog, bool isMale)
{
    return SharedRandom().Pick(NamesFor(isDog, isMale));
}

void DrawPetStats(PetCharacter& pet)
{
    ProbabilityAndRandomizerService chance;
    pet.SetHappiness(chance.GetRandomizedStat(false));
    pet.SetHealth(chance.GetRandomizedStat(true));
    pet.SetIntellect(chance.GetRandomizedStat(false));
    pet.SetRelationshipWithMainCharacterStat(chance.GetRandomizedStat(false));
}

void PetDataService::AddPetToCharacterData(const Ref<TovrennaCharacter>& character,
                                           const Ref<PetCharacter>& petCharacter, bool isSaved)
{
    // The pet part is made on first need, since the next step dereferences it.
    if (!character->CharacterPetData())
        character->SetCharacterPetData(New<PetData>());
    character->CharacterPetData()->AddToPetCharacters(petCharacter);
    // The save writes the main character's file, whoever the pet was given to.
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
    engine::Log(fmt::format("Pet added: {} the {}", petCharacter->Name(), petCharacter->Breed()));
}

void PetDataService::CreateAndAddRandomPetToCharacter(const Ref<TovrennaCharacter>& character)
{
    LoadJsonService catalogues;
    const bool isDog = SharedRandom().Next(2) == 1;
    const bool isMale = SharedRandom().Next(2) == 1;
    // Cats and dogs are two records with the same fields.
    const auto addPetOfBreedFrom = [&](const auto& breeds) {
        // An empty catalogue leaves the character without a pet, and no name or age is drawn.
        if (breeds.empty())
            return;
        const auto breed = SharedRandom().Pick(breeds);
        const std::string name = DrawPetName(isDog, isMale);
        const int age = SharedRandom().Next(15);
        const auto pet =
            New<PetCharacter>(true, name, breed.Breed, breed.ImageIcon, breed.PrefabName,
                              isMale ? GenderType::Male : GenderType::Female, age, isDog ? PetType::Dog : PetType::Cat);

        DrawPetStats(*pet);
        // The range needs two entries, the lower bound first.
        pet->SetMonthlyExpense(SharedRandom().Next(breed.MonthlyExpenseRange.at(0), breed.MonthlyExpenseRange.at(1)));
        // Nothing is saved here, so a caller that wants the pet kept must save afterwards.
        AddPetToCharacterData(character, pet, false);
    };
    // The catalogue must match isDog, because the lambda takes the name and the pet type from that
    // flag, not from the list.
    if (isDog)
        addPetOfBreedFrom(catalogues.LoadJSON_NewDogs());
    else
        addPetOfBreedFrom(catalogues.LoadJSON_NewCats());
}

} // namespace TOVRENNA_FILES::Scripts
