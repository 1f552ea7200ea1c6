/*
 * Keeps the ties between people: the parents' hair colours, the standing with the player, the
 * people known, and the pregnancies under way. People are held by shared reference, so taking
 * someone off a list here does not alter the person. The lists differ in their rules: the
 * relationships list refuses duplicates, the list of pregnant women allows them, and the babies
 * form a first in, first out queue.
 */
#include "scripts/character/records/character_relationships_data.h"

#include "engine/core/lists.h"
#include "scripts/character/records/percent.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(CharacterParentsData, "TOVRENNA_FILES.Scripts.Character.Model.CharacterParentsData");
DEFINE_RECORD(CharacterRelationshipsData, "TOVRENNA_FILES.Scripts.Character.Model.CharacterRelationshipsData");
DEFINE_RECORD(CharacterLoveData, "TOVRENNA_FILES.Scripts.Character.Model.CharacterLoveData");
DEFINE_RECORD(CharacterExtendedFamilyData, "TOVRENNA_FILES.Scripts.Character.Model.CharacterExtendedFamilyData");

void CharacterParentsData::SetOriginalHairColor_Father(float r, float g, float b, float a)
{
    OriginalHairColor_Father_ = {r, g, b, a};
    // The change is reported after the new colour is in place.
    engine::NoteChange(this);
}

void CharacterParentsData::SetOriginalHairColor_Mother(float r, float g, float b, float a)
{
    OriginalHairColor_Mother_ = {r, g, b, a};
    engine::NoteChange(this);
}

void CharacterRelationshipsData::SetRelationshipWithMainCharacterStat(double value)
{
    RelationshipWithMainCharacterStat_ = Within0To100(value);
}

void CharacterRelationshipsData::IncreaseRelationshipWithMainCharacter(double amount)
{
    // Only the upper end is checked, so the amount is expected to be zero or more: 95 raised by 10
    // gives 100.
    RelationshipWithMainCharacterStat_ = AtMost100(RelationshipWithMainCharacterStat_ + amount);
}

void CharacterRelationshipsData::DecreaseRelationshipWithMainCharacter(double amount)
{
    // Only the lower end is checked here: 5 lowered by 10 gives 0.
    RelationshipWithMainCharacterStat_ = AtLeast0(RelationshipWithMainCharacterStat_ - amount);
}

void CharacterRelationshipsData::AddToRelationshipsList(const Ref<TovrennaCharacter>& person)
{
    // Adding a person already listed leaves the list and its order as they are.
    if (!engine::Has(RelationshipsList_, person))
        RelationshipsList_.push_back(person);
}

void CharacterRelationshipsData::RemoveFromRelationshipsList(const Ref<TovrennaCharacter>& person)
{
    engine::RemoveFirst(RelationshipsList_, person);
}

void CharacterLoveData::AddToImpregnatedWomen(const Ref<TovrennaCharacter>& woman)
{
    ImpregnatedWomen_.push_back(woman);
}

void CharacterLoveData::RemoveFromImpregnatedWomen(const Ref<TovrennaCharacter>& woman)
{
    // Takes out one entry, so a woman listed for two pregnancies stays listed for the other.
    engine::RemoveFirst(ImpregnatedWomen_, woman);
}

void CharacterLoveData::EnqueueToConceivedBabiesQueue(const Ref<TovrennaCharacter>& baby)
{
    ConceivedBabiesQueue_.push_back(baby);
}

Ref<TovrennaCharacter> CharacterLoveData::DequeueFromConceivedBabiesQueue()
{
    // The reference is copied before the pop, which destroys the queue's own. The check is needed
    // because pop_front on an empty deque is undefined.
    auto baby = PeekFromConceivedBabiesQueue();
    if (!ConceivedBabiesQueue_.empty())
        ConceivedBabiesQueue_.pop_front();
    return baby;
}

Ref<TovrennaCharacter> CharacterLoveData::PeekFromConceivedBabiesQueue() const
{
    // Null stands for an empty queue, so a caller must test the result before using it.
    return ConceivedBabiesQueue_.empty() ? nullptr : ConceivedBabiesQueue_.front();
}

} // namespace TOVRENNA_FILES::Scripts
