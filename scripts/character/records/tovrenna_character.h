#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/foundation/records/relationship_type.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

class BusinessEmployeeData;
class CharacterActionDone;
class CharacterCountryData;
class CharacterExtendedFamilyData;
class CharacterFinances;
class CharacterLocation;
class CharacterLoveData;
class CharacterMedical;
class CharacterParentsData;
class CharacterPersonalData;
class CharacterRelationshipsData;
class CharacterStatsData;
class CharacterVisualAvatarData;
class CrimeData;
class CurrentOccupationData;
class FearsAndWantsData;
class FightData;
class InventoryData;
class PetData;
class PropertyData;
class SkillsData;

// Anyone with a life in the game: one part record per concern. The extended family, pet, location, employee and fight
// parts are absent until something gives the person one. Include "scripts/character/person.h" to get the parts too.
class TovrennaCharacter : public engine::Record {
    RECORD(TovrennaCharacter, engine::Record);
    PROPERTY(Ref<class CharacterCountryData>, CharacterCountryData);
    PROPERTY(Ref<class CharacterParentsData>, CharacterParentsData);
    PROPERTY(Ref<class CharacterPersonalData>, CharacterPersonalData);
    PROPERTY(Ref<class CharacterVisualAvatarData>, CharacterVisualAvatarData);
    PROPERTY(Ref<class CharacterStatsData>, CharacterStatsData);
    PROPERTY(Ref<CharacterFinances>, CharacterFinancesData);
    PROPERTY(Ref<class CharacterRelationshipsData>, CharacterRelationshipsData);
    PROPERTY(Ref<CurrentOccupationData>, CharacterOccupationData);
    PROPERTY(Ref<class CharacterLoveData>, CharacterLoveData);
    PROPERTY(Ref<InventoryData>, CharacterInventoryData);
    PROPERTY(Ref<PropertyData>, CharacterPropertyData);
    PROPERTY(Ref<CharacterActionDone>, CharacterActionsDoneData);
    PROPERTY(Ref<SkillsData>, CharacterSkillsData);
    PROPERTY(Ref<CrimeData>, CharacterCrimeData);
    PROPERTY(Ref<CharacterMedical>, CharacterMedicalData);
    PROPERTY(Ref<class CharacterExtendedFamilyData>, CharacterExtendedFamilyData);
    PROPERTY(Ref<FearsAndWantsData>, CharacterFearsAndWantsData);
    PROPERTY(Ref<PetData>, CharacterPetData);
    PROPERTY(Ref<CharacterLocation>, CharacterLocationData);
    PROPERTY(Ref<class BusinessEmployeeData>, BusinessEmployeeData);
    PROPERTY(Ref<FightData>, CharacterFightData);

public:
    TovrennaCharacter();

    // Who this is, from the personal part. The full name is "First Last".
    const std::string& IdentityString() const;
    const std::string& FirstName() const;
    const std::string& LastName() const;
    std::string FullName() const;
    int Age() const;
    GenderType Gender() const;
    bool IsMale() const { return Gender() == GenderType::Male; }
    bool IsFemale() const { return Gender() == GenderType::Female; }

    // An active person is not hidden from the player's life.
    bool IsAlive() const;
    bool IsAliveAndActive() const;

    // What this person is to the player, and the people that this person knows.
    RelationshipType RelationType() const;
    std::vector<Ref<TovrennaCharacter>>& RelationshipsList() const;

    // The symbol shown beside this person's money.
    const std::string& Currency() const;
};

using CharacterList = std::vector<Ref<TovrennaCharacter>>;

// A person who needs no full record. The names are absent, and saved as null, until the save store reads them.
class SimpleCharacter : public engine::Record {
    RECORD(SimpleCharacter, engine::Record);
    GUARDED_PROPERTY(std::string, IdentityString);
    GUARDED_PROPERTY(bool, IsAlive, true);
    GUARDED_PROPERTY(int, Age);
    GUARDED_PROPERTY(std::optional<std::string>, FirstName);
    GUARDED_PROPERTY(std::optional<std::string>, LastName);
    GUARDED_PROPERTY(GenderType, Gender, GenderType::Male);
    GUARDED_PROPERTY(RelationshipType, RelationType, RelationshipType::Other);
    GUARDED_PROPERTY(double, RelationshipWithCharacterStat);

public:
    SimpleCharacter();
};

} // namespace TOVRENNA_FILES::Scripts
