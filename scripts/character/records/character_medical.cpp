/*
 * Builds illnesses and addictions that are active from the start, and keeps a person's current
 * ones in two separate lists of shared references.
 */
#include "scripts/character/records/character_medical.h"

#include "engine/core/lists.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(CharacterIllness, "TOVRENNA_FILES.Scripts.Character.Model.CharacterIllness");
DEFINE_RECORD(CharacterAddiction, "TOVRENNA_FILES.Scripts.Character.Model.CharacterAddiction");
DEFINE_RECORD(CharacterMedical, "TOVRENNA_FILES.Scripts.Character.Model.CharacterMedical");

// Description and Severity are not among the arguments and keep their defaults.
CharacterIllness::CharacterIllness(CharacterIllnessType type, CharacterIllnessSubType subType, int duration)
    : Type_(type), SubType_(subType), Duration_(duration), IsActive_(true)
{}

CharacterAddiction::CharacterAddiction(CharacterAddictionType type, int duration)
    : Type_(type), Duration_(duration), IsActive_(true)
{}

void CharacterMedical::AddToIllnessesList(const Ref<CharacterIllness>& illness)
{
    // Adding at the end keeps the list in order of onset. Nothing here looks for an equal entry.
    IllnessesList_.push_back(illness);
}

void CharacterMedical::AddToAddictionsList(const Ref<CharacterAddiction>& addiction)
{
    AddictionsList_.push_back(addiction);
}

void CharacterMedical::RemoveAtIllnessesList(int index)
{
    // The entries behind the removed one move down a place, so an index taken earlier may now
    // point to another illness.
    engine::RemoveAt(IllnessesList_, index);
}

void CharacterMedical::RemoveAtAddictionsList(int index)
{
    engine::RemoveAt(AddictionsList_, index);
}

} // namespace TOVRENNA_FILES::Scripts
