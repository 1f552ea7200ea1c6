/*
 * Gives a person's record its identity when it is made, and holds the few writers that need more
 * than a plain setter.
 */
#include "scripts/character/records/character_personal_data.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(CharacterPersonalData, "TOVRENNA_FILES.Scripts.Character.Model.CharacterPersonalData");
DEFINE_RECORD(CharacterCountryData, "TOVRENNA_FILES.Scripts.Character.Model.CharacterCountryData");
DEFINE_RECORD(CharacterVisualAvatarData, "TOVRENNA_FILES.Scripts.Character.Model.CharacterVisualAvatarData");
DEFINE_RECORD(CharacterLocation, "TOVRENNA_FILES.Scripts.Character.Model.CharacterLocation");

CharacterPersonalData::CharacterPersonalData() : IdentityString_(engine::NewGuid()) {}

void CharacterPersonalData::TakeNewIdentity()
{
    // Only this field changes. Entries kept elsewhere under the old identity, such as those of
    // DependantExpenses, do not follow.
    IdentityString_ = engine::NewGuid();
}

void CharacterPersonalData::TakeIdentity(std::string identity)
{
    IdentityString_ = std::move(identity);
}

void CharacterPersonalData::AddToMyPreconditionsTypeList(PreconditionRequiredType condition)
{
    // The condition is added unchecked, so adding one twice makes two entries, and
    // RemoveAtMyPreconditionsTypeList takes out just one place.
    MyPreconditionsTypeList_.push_back(condition);
}

void CharacterPersonalData::RemoveAtMyPreconditionsTypeList(int index)
{
    engine::RemoveAt(MyPreconditionsTypeList_, index);
}

} // namespace TOVRENNA_FILES::Scripts
