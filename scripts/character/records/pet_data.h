#pragma once

#include "engine/storage/record.h"
#include "scripts/character/records/percent.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

#include <limits>

namespace TOVRENNA_FILES::Scripts {

// The engine layer: a property without a public writer is restored by the save store directly, past any writer, in
// the place of a private setter.
// A pet. A dead one stays in its owner's list.
class PetCharacter : public engine::Record {
    RECORD(PetCharacter, engine::Record);
    GUARDED_PROPERTY(std::string, IdentityString);
    PROPERTY(std::string, Name);
    GUARDED_PROPERTY(std::string, Breed);
    GUARDED_PROPERTY(std::string, ImageIcon);
    GUARDED_PROPERTY(std::string, PrefabName);
    GUARDED_PROPERTY(enum GenderType, GenderType);
    GUARDED_PROPERTY(int, Age);
    GUARDED_PROPERTY(enum PetType, PetType, PetType::None);
    PROPERTY(bool, IsAlive);
    PROPERTY(int64_t, MonthlyExpense);
    PROPERTY(double, Happiness);
    PROPERTY(double, Intellect);
    PROPERTY(double, Health);
    PROPERTY(double, RelationshipWithMainCharacterStat);
    PROPERTY(std::string, Location);
    PROPERTY(std::string, OwnerUID);

public:
    PetCharacter();
    PetCharacter(bool isAlive, std::string name, std::string breed, std::string imageIcon, std::string prefabName,
                 enum GenderType genderType, int age, enum PetType petType);

    void IncrementAge() { Age_ += Age_ < std::numeric_limits<int>::max(); }
    void IncreaseMonthlyExpense(int64_t amount) { MonthlyExpense_ += amount; }
    void DecreaseMonthlyExpense(int64_t amount) { MonthlyExpense_ -= amount; }

    RAISE_AND_DROP(double, Happiness);
    RAISE_AND_DROP(double, Intellect);
    RAISE_AND_DROP(double, Health);
    RAISE_AND_DROP(double, RelationshipWithMainCharacterStat);
};

// A person's pets, in the order in which they came.
class PetData : public engine::Record {
    RECORD(PetData, engine::Record);
    GUARDED_PROPERTY(std::vector<Ref<PetCharacter>>, PetCharacters);

public:
    void AddToPetCharacters(const Ref<PetCharacter>& pet);
    void RemoveFromPetCharacters(const Ref<PetCharacter>& pet);
};

} // namespace TOVRENNA_FILES::Scripts
