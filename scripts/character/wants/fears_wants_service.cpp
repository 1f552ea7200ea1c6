/*
 * Marks a person's wants or fears as complete by comparing keys in lower case, then saves. Both
 * public methods hand their list and the getter of its key to one shared template.
 */
#include "scripts/character/wants/fears_wants_service.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/fears_and_wants_data.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

template <class Entry>
void CompleteMatching(const std::vector<Ref<Entry>>& entries, const Entry& done,
                      const std::string& (Entry::*key)() const)
{
    const std::string doneKey = engine::ToLower((done.*key)());
    // The loop does not stop at the first match, so duplicates are completed together. The save
    // after it happens even when nothing matched, but a person without a record never gets this
    // far.
    for (const auto& entry : entries)
        if (engine::ToLower(std::invoke(key, *entry)) == doneKey)
            entry->SetIsComplete(true);
    CharacterService().SaveMainCharacterDataToFile();
}

} // namespace

void FearsWantsService::CompleteWantOfCharacter(const Ref<WantsData>& want, const Ref<TovrennaCharacter>& character)
{
    if (const auto& record = character->CharacterFearsAndWantsData())
        CompleteMatching(record->Wants(), *want, &WantsData::WantOriginalName);
}

void FearsWantsService::CompleteFearOfCharacter(const Ref<FearsData>& fear, const Ref<TovrennaCharacter>& character)
{
    if (const auto& record = character->CharacterFearsAndWantsData())
        CompleteMatching(record->Fears(), *fear, &FearsData::FearOriginalName);
}

} // namespace TOVRENNA_FILES::Scripts
