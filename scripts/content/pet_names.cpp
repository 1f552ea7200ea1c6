/*
 * Fills the four pet name tables. Some names, such as Charlie and Max, sit in both male tables, so
 * a name alone does not tell a cat from a dog.
 */
#include "scripts/content/pet_names.h"

namespace TOVRENNA_FILES::Scripts {

const engine::TextTable PetNames::CatNamesMale = {
    "Charlie", "Felix", "Jack", "Leo", "Max", "Milo", "Oscar", "Simba", "Toby",
};

const engine::TextTable PetNames::CatNamesFemale = {
    "Bella", "Coco", "Daisy", "Lily", "Lucy", "Missy", "Molly", "Rosie", "Ruby", "Sophie",
};

const engine::TextTable PetNames::DogNamesMale = {
    "Bobby", "Bear", "Buddy", "Charlie", "Duke", "Finn", "Max", "Rocky", "Zeus",
};

const engine::TextTable PetNames::DogNamesFemale = {
    "Bailey", "Bella", "Coco", "Daisy", "Lola", "Lucy", "Luna", "Maggie", "Molly", "Rosie", "Ruby", "Sadie",
};

} // namespace TOVRENNA_FILES::Scripts
