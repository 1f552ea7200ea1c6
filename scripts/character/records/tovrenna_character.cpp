/*
 * Builds a person out of separate part records and answers the common questions about them by
 * asking the part that holds the answer. The accessors follow their links without a null check, so
 * the personal, relationships and country parts must stay in place for as long as the person is
 * used.
 */
#include "scripts/character/records/tovrenna_character.h"

#include "engine/core/random.h"
#include "scripts/character/person.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(TovrennaCharacter, "TOVRENNA_FILES.Scripts.Character.Model.TovrennaCharacter");
DEFINE_RECORD(SimpleCharacter, "TOVRENNA_FILES.Scripts.Character.Model.SimpleCharacter");

// Some types are written with the word class because the property of the same name hides them
// inside this class; CharacterFinances needs none, as its property is called
// CharacterFinancesData. Parts not listed here start out absent, so code must test those before
// use.
TovrennaCharacter::TovrennaCharacter()
    : CharacterCountryData_(New<class CharacterCountryData>()),
      CharacterParentsData_(New<class CharacterParentsData>()),
      CharacterPersonalData_(New<class CharacterPersonalData>()),
      CharacterVisualAvatarData_(New<class CharacterVisualAvatarData>()),
      CharacterStatsData_(New<class CharacterStatsData>()), CharacterFinancesData_(New<CharacterFinances>()),
      CharacterRelationshipsData_(New<class CharacterRelationshipsData>()),
      CharacterOccupationData_(New<CurrentOccupationData>()), CharacterLoveData_(New<class CharacterLoveData>()),
      CharacterInventoryData_(New<InventoryData>()), CharacterPropertyData_(New<PropertyData>()),
      CharacterActionsDoneData_(New<CharacterActionDone>()), CharacterSkillsData_(New<SkillsData>()),
      CharacterCrimeData_(New<CrimeData>()), CharacterMedicalData_(New<CharacterMedical>()),
      CharacterFearsAndWantsData_(New<FearsAndWantsData>())
{}

// The reference leads into the personal part, so copy the text if that part may be replaced while
// it is still needed.
const std::string& TovrennaCharacter::IdentityString() const
{
    return CharacterPersonalData_->IdentityString();
}

const std::string& TovrennaCharacter::FirstName() const
{
    return CharacterPersonalData_->FirstName();
}

const std::string& TovrennaCharacter::LastName() const
{
    return CharacterPersonalData_->LastName();
}

std::string TovrennaCharacter::FullName() const
{
    // Makes a new string on each call. The space is added even if a name is empty: "Ann" with no
    // last name gives "Ann " with the space at the end.
    return FirstName() + " " + LastName();
}

int TovrennaCharacter::Age() const
{
    return CharacterPersonalData_->Age();
}

GenderType TovrennaCharacter::Gender() const
{
    return CharacterPersonalData_->Gender();
}

bool TovrennaCharacter::IsAlive() const
{
    return CharacterPersonalData_->IsAlive();
}

bool TovrennaCharacter::IsAliveAndActive() const
{
    // Both conditions must hold: a living but hidden person is not active, and neither is a dead
    // one who was never hidden.
    return IsAlive() && !CharacterPersonalData_->IsHiddenCharacter();
}

RelationshipType TovrennaCharacter::RelationType() const
{
    return CharacterRelationshipsData_->RelationType();
}

// The method is const, yet the list can be changed through it, because it belongs to the
// relationships part and not to this object. An add or remove by the caller therefore changes the
// person's real list.
CharacterList& TovrennaCharacter::RelationshipsList() const
{
    return CharacterRelationshipsData_->RelationshipsList();
}

const std::string& TovrennaCharacter::Currency() const
{
    return CharacterCountryData_->Currency();
}

// Only the identity is drawn here; the other fields keep the defaults from their declarations.
SimpleCharacter::SimpleCharacter() : IdentityString_(engine::NewGuid()) {}

} // namespace TOVRENNA_FILES::Scripts
