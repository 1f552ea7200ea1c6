#include "scripts/character/character_service.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/scene/world.h"
#include "engine/storage/record_graph.h"
#include "engine/storage/save_store.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::SaveStore;
using namespace SharedConstants::SavedKeyString;

// Rules save the life as they change it, often many times in one tap. The file is written once, when the frame ends,
// or before another life is made current, or as the run shuts down.
struct CurrentLife {
    Ref<MainCharacter> MainCharacterData = New<MainCharacter>();
    bool isSaveDue = false;
    bool isWatchingFrames = false;
};

Ref<MainCharacter>& Life()
{
    return engine::RunWide<CurrentLife>().MainCharacterData;
}

bool HasEveryPart(const TovrennaCharacter& person)
{
    return person.CharacterCountryData() && person.CharacterParentsData() && person.CharacterPersonalData() &&
           person.CharacterVisualAvatarData() && person.CharacterStatsData() && person.CharacterFinancesData() &&
           person.CharacterRelationshipsData() && person.CharacterOccupationData() && person.CharacterLoveData() &&
           person.CharacterInventoryData() && person.CharacterPropertyData() && person.CharacterActionsDoneData() &&
           person.CharacterSkillsData() && person.CharacterCrimeData() && person.CharacterMedicalData() &&
           person.CharacterFearsAndWantsData();
}

bool HasEveryPart(const MainCharacter& life)
{
    return HasEveryPart(static_cast<const TovrennaCharacter&>(life)) && life.HousesReservedData() &&
           life.MainScreenAlerts();
}

// A file can be well formed and still hold a life that would throw at every tap.
bool IsPlayable(const Ref<MainCharacter>& life)
{
    const auto isWhole = [](engine::Record* record) {
        if (engine::HoldsEmptyReferenceInList(*record))
            return false;
        const engine::RecordType& type = record->DynamicRecordType();
        if (type.IsA(MainCharacter::StaticRecordType()))
            return HasEveryPart(static_cast<const MainCharacter&>(*record));
        return !type.IsA(TovrennaCharacter::StaticRecordType()) ||
               HasEveryPart(static_cast<const TovrennaCharacter&>(*record));
    };
    return life && std::ranges::all_of(engine::RecordsReachedFrom(*life), isWhole) && !life->FirstName().empty();
}

void SetAsideDamaged(std::string_view key)
{
    SaveStore::SetAside(key);
    CharacterService::OnSaveDamaged.Raise();
}

Ref<MainCharacter> LoadLife(std::string_view key)
{
    Ref<MainCharacter> life;
    if (SaveStore::TryLoad(key, life) == SaveStore::Outcome::Missing || IsPlayable(life))
        return life;
    SetAsideDamaged(key);
    return nullptr;
}

// The file is written on another thread, so that a tap does not wait for the disk.
bool SaveRealLife(std::string_view key)
{
    return CharacterService::HasSavedLife() && !Life()->FirstName().empty() && SaveStore::SaveLater(key, Life());
}

void SaveIfDue()
{
    if (std::exchange(engine::RunWide<CurrentLife>().isSaveDue, false) && SaveRealLife(MainCharacterKey))
        engine::Log("SAVE FUNCTION HAPPENED");
}

} // namespace

Ref<MainCharacter> CharacterService::GET_MainCharacterData()
{
    return Life();
}

void CharacterService::SET_MainCharacterData(const Ref<MainCharacter>& life)
{
    SaveIfDue();
    SaveStore::Flush();
    Life() = life;
}

bool CharacterService::HasSavedLife()
{
    return SaveStore::Exists(MainCharacterKey);
}

void CharacterService::SaveMainCharacterDataToFileFirstTime()
{
    SaveStore::Save(MainCharacterKey, Life());
}

void CharacterService::SaveMainCharacterDataToFile()
{
    auto& current = engine::RunWide<CurrentLife>();
    current.isSaveDue = true;
    if (!std::exchange(current.isWatchingFrames, true)) {
        engine::World::FrameEnded.Subscribe(engine::WholeRun(), SaveIfDue);
        engine::World::ShuttingDown.Subscribe(engine::WholeRun(), SaveIfDue);
    }
}

void CharacterService::SaveMainCharacterDataPreviousYear()
{
    SaveRealLife(MainCharacterPreviousYearKey);
    engine::Log("SAVED TO PREVIOUS YEAR");
}

bool CharacterService::LoadMainCharacterDataFromFile(bool isInitialLaunch)
{
    SaveIfDue();
    if (!isInitialLaunch && !HasSavedLife())
        return false;
    const Ref<MainCharacter> life = LoadLife(MainCharacterKey);
    Life() = life ? life : New<MainCharacter>();
    return life != nullptr;
}

bool CharacterService::LoadMainCharacterDataFromPreviousYear()
{
    SaveIfDue();
    const Ref<MainCharacter> life = LoadLife(MainCharacterPreviousYearKey);
    if (life)
        Life() = life;
    engine::Log("LOADED FROM PREVIOUS YEAR");
    return life != nullptr;
}

// One damaged life does not cost the player the others.
Ref<AllMainCharacters> CharacterService::FetchUsers()
{
    auto lives = New<AllMainCharacters>();
    const bool isUnreadable = SaveStore::TryLoad(FetchAllMainCharacters, lives) == SaveStore::Outcome::Unreadable;
    if (std::erase_if(lives->MainCharacters(), std::not_fn(IsPlayable)) > 0 || isUnreadable) {
        SetAsideDamaged(FetchAllMainCharacters);
        SaveAllMainCharactersInProgress(lives);
    }
    return lives;
}

void CharacterService::SaveAllMainCharactersInProgress(const Ref<AllMainCharacters>& lives)
{
    SaveStore::Save(FetchAllMainCharacters, lives);
}

void CharacterService::AgeUpCharacter(const Ref<TovrennaCharacter>& character)
{
    character->CharacterPersonalData()->IncrementAge();
}

// A woman's fertility falls a little each year after 35.
void CharacterService::DropFertilityStatForFemaleCharacterGradually(const Ref<TovrennaCharacter>& character)
{
    if (character->IsFemale() && character->Age() > 35)
        character->CharacterStatsData()->DecreaseFertility(SharedRandom().Next(1, 3));
}

void CharacterService::DropHealthGradually(const Ref<TovrennaCharacter>& character)
{
    character->CharacterStatsData()->DecreaseHealth(SharedRandom().Next(1, 3));
}

bool CharacterService::IsCharacter_AliveAndActive(const Ref<CharacterPersonalData>& person)
{
    return person->IsAlive() && !person->IsHiddenCharacter();
}

} // namespace TOVRENNA_FILES::Scripts
