#include "scripts/character/character_service.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/storage/record_graph.h"
#include "engine/storage/save_store.h"
#include "engine/storage/unreferenced_files.h"
#include "engine/ui/rich_text.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::SaveStore;
using namespace SharedConstants::SavedKeyString;

// Rules save the life as they change it, often many times in one tap. The file is composed once, a few frames after the
// first change, or before another life is made current, or as the run shuts down.
// The engine layer: the run-wide state is made on first use, in place of a static initialiser, so that a test can
// start the game afresh within one run; it is made in the initialiser's order, the service, the life, the year before.
struct CurrentLife {
    CharacterService Instance;
    Ref<MainCharacter> MainCharacterData = New<MainCharacter>();
    // A second empty life made beside the first, which nothing reads or replaces: the year before lives only in its
    // file, "maincharacterkey_previous".
    Ref<MainCharacter> MainCharacterDataPreviousYear = New<MainCharacter>();
    bool isSaveDue = false;
    int64_t saveAskedInFrame = 0;
    // The main file holds this life as it is, but for changes that wait in isSaveDue.
    bool isFileOfLife = false;
    // The life made current could not be written, on a full disk say: it is played as it is here, its saves are
    // handed over all the same, and what is on disk, an older life or none, is not read in its place.
    bool isUnwritten = false;
    bool isSweepDue = false;
    // The copy of last year still holds the life let go, and keeps its people's files, until the next life's own
    // year is copied over it: the folder is swept once more then.
    bool isSweepDueAfterYearCopy = false;
    bool isWatchingFrames = false;
    // The folder is swept only on the strength of a list of lives read whole. Once the list was set aside or mended in
    // a run, or was missing while a life was saved, no sweep of that run trusts it.
    enum class List { Unread, Whole, Doubtful } list = List::Unread;
    bool isSweepHeld = false;
};

// No age that a life reaches, and no name longer than the form lets a player type or the game gives. The parents of
// the oldest player are older still.
constexpr int OldestAge = 150;
constexpr int OldestRelative = 2 * OldestAge;
constexpr int LongestName = 40;

Ref<MainCharacter>& Life()
{
    return engine::RunWide<CurrentLife>().MainCharacterData;
}

bool IsWithinBounds(const CharacterPersonalData& person, int oldest)
{
    return person.Age() >= 0 && person.Age() <= oldest && engine::TypedLength(person.FirstName()) <= LongestName &&
           engine::TypedLength(person.LastName()) <= LongestName;
}

bool HasEveryPart(const TovrennaCharacter& person, int oldest = OldestRelative)
{
    if (person.CharacterPersonalData() && !IsWithinBounds(*person.CharacterPersonalData(), oldest))
        return false;
    return person.CharacterCountryData() && person.CharacterParentsData() && person.CharacterPersonalData() &&
           person.CharacterVisualAvatarData() && person.CharacterStatsData() && person.CharacterFinancesData() &&
           person.CharacterRelationshipsData() && person.CharacterOccupationData() && person.CharacterLoveData() &&
           person.CharacterInventoryData() && person.CharacterPropertyData() && person.CharacterActionsDoneData() &&
           person.CharacterSkillsData() && person.CharacterCrimeData() && person.CharacterMedicalData() &&
           person.CharacterFearsAndWantsData();
}

bool HasEveryPart(const MainCharacter& life)
{
    return HasEveryPart(static_cast<const TovrennaCharacter&>(life), OldestAge) && life.HousesReservedData() &&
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
    return life && std::ranges::all_of(engine::RecordsReachedFrom(*life), isWhole) &&
           !engine::IsBlank(life->FirstName());
}

using SaveDamage = CharacterService::SaveDamage;

void SetAsideDamaged(std::string_view key, SaveDamage told)
{
    if (key == MainCharacterKey)
        engine::RunWide<CurrentLife>().isFileOfLife = false;
    SaveStore::SetAside(key);
    CharacterService::OnSaveDamaged.Raise(told);
}

// The person of the life in play, under another identity: an entry of the life, listed before it went on, whose
// identity damage changed.
bool IsLifeInPlayUnderAnotherIdentity(const MainCharacter& entry)
{
    const MainCharacter& life = *Life();
    return !engine::IsBlank(life.FirstName()) && entry.IdentityString() != life.IdentityString() &&
           entry.Gender() == life.Gender() &&
           entry.CharacterPersonalData()->BirthDate() == life.CharacterPersonalData()->BirthDate() &&
           entry.FirstName() == life.FirstName() && entry.LastName() == life.LastName();
}

// Two lives of one identity, one of them made by damage: the later takes an identity of its own, and its look with it.
void TakeNewIdentity(MainCharacter& life)
{
    const std::string was = life.IdentityString();
    life.CharacterPersonalData()->TakeNewIdentity();
    if (const auto look = SaveLoadCharacterJSON::Instance().LoadSetup(was))
        SaveLoadCharacterJSON::Instance().SaveSetup(*look, life.IdentityString());
    engine::Log(fmt::format("two lives shared the identity {}; one now has {}", was, life.IdentityString()));
}

Ref<MainCharacter> LoadLife(std::string_view key)
{
    Ref<MainCharacter> life;
    if (SaveStore::TryLoad(key, life) == SaveStore::Outcome::Missing || IsPlayable(life))
        return life;
    SetAsideDamaged(key, SaveDamage::LifeSetAside);
    return nullptr;
}

// A life that reads and can be played, with its check or, when asked, without it.
Ref<MainCharacter> PlayableLife(std::string_view key, SaveStore::Unchecked unchecked)
{
    Ref<MainCharacter> life;
    return SaveStore::TryLoad(key, life, unchecked) == SaveStore::Outcome::Loaded && IsPlayable(life) ? life : nullptr;
}

bool CanSaveRealLife()
{
    return CharacterService().HasSavedLife() && !Life()->FirstName().empty();
}

// The file is written on another thread, so that a tap does not wait for the disk.
bool SaveRealLife(std::string_view key)
{
    const bool isSaved = CanSaveRealLife() && SaveStore::SaveLater(key, Life());
    if (key == MainCharacterKey)
        engine::RunWide<CurrentLife>().isFileOfLife = isSaved;
    return isSaved;
}

// A newer write of the life takes the place of one still waiting for the writer, so a writer left behind, on a busy
// device, could keep the file years behind the life in play. The life's last write is waited for before the next is
// handed over, which costs nothing while the writer keeps up: a kill at any moment finds the life at most one save
// behind.
void SaveIfDue()
{
    if (!std::exchange(engine::RunWide<CurrentLife>().isSaveDue, false))
        return;
    SaveStore::WaitFor(MainCharacterKey);
    if (SaveRealLife(MainCharacterKey))
        engine::Log("SAVE FUNCTION HAPPENED");
}

// Composing a large life is the heaviest part of a tap. The frame that answers the finger, and the one after, in which
// the year's popup is made behind its transparent fade, do not carry it: the life is composed at the end of the frame
// after those, about 33 ms after the tap. A kill in between finds the life one tap behind, as a kill while the writer
// writes does.
constexpr int64_t FramesBeforeSave = CharacterService::FramesBeforeSave;

// Once a life has been replaced, deleted or has ended, the files of its people go with it, when the frame ends and
// what replaced it is written.
void SaveAndSweep()
{
    const CurrentLife& due = engine::RunWide<CurrentLife>();
    if (due.isSaveDue && engine::Clock::FrameCount() - due.saveAskedInFrame < FramesBeforeSave)
        return;
    SaveIfDue();
    CurrentLife& current = engine::RunWide<CurrentLife>();
    if (!std::exchange(current.isSweepDue, false))
        return;
    if (current.list == CurrentLife::List::Unread)
        CharacterService().FetchUsers();
    if (current.list == CurrentLife::List::Whole && !current.isSweepHeld)
        engine::UnreferencedFiles::Remove(FetchAllMainCharacters);
    else
        engine::Log("the folder is not swept, as the list of lives was not read whole");
}

void WatchFrames()
{
    if (!std::exchange(engine::RunWide<CurrentLife>().isWatchingFrames, true)) {
        engine::World::FrameEnded.Subscribe(engine::WholeRun(), SaveAndSweep);
        engine::World::ShuttingDown.Subscribe(engine::WholeRun(), SaveIfDue);
    }
}

void SweepWhenFrameEnds()
{
    engine::RunWide<CurrentLife>().isSweepDue = true;
    WatchFrames();
}

} // namespace

CharacterService& CharacterService::Instance()
{
    return engine::RunWide<CurrentLife>().Instance;
}

Ref<MainCharacter> CharacterService::GET_MainCharacterData()
{
    return Life();
}

void CharacterService::SET_MainCharacterData(const Ref<MainCharacter>& life)
{
    SaveIfDue();
    SaveStore::Flush();
    if (life != Life()) {
        SweepWhenFrameEnds();
        engine::RunWide<CurrentLife>().isSweepDueAfterYearCopy = true;
        engine::RunWide<CurrentLife>().isFileOfLife = false;
        engine::RunWide<CurrentLife>().isUnwritten = false;
    }
    Life() = life;
}

bool CharacterService::HasSavedLife()
{
    return SaveStore::Exists(MainCharacterKey) || engine::RunWide<CurrentLife>().isUnwritten;
}

void CharacterService::SaveMainCharacterDataToFileFirstTime()
{
    CurrentLife& current = engine::RunWide<CurrentLife>();
    current.isFileOfLife = SaveStore::Save(MainCharacterKey, Life());
    current.isUnwritten = !current.isFileOfLife && !Life()->FirstName().empty();
}

// The engine layer: the phone's save store wrote the whole life on the caller's thread before the call returned; ours
// composes it when the frame ends and writes it on its writer's thread, as nothing slow may run inside a tap. The
// conditions and the log line are those of the save itself, checked and written when it is made.
void CharacterService::SaveMainCharacterDataToFile()
{
    CurrentLife& current = engine::RunWide<CurrentLife>();
    if (!std::exchange(current.isSaveDue, true))
        current.saveAskedInFrame = engine::Clock::FrameCount();
    WatchFrames();
}

// The year before is the main file as the year begins. When that file already holds the life, it is copied on the
// writer's thread, so that a year composes a large life once, at its end, instead of twice.
void CharacterService::SaveMainCharacterDataPreviousYear()
{
    SaveIfDue();
    if (engine::RunWide<CurrentLife>().isFileOfLife && CanSaveRealLife())
        SaveStore::CopyLater(MainCharacterKey, MainCharacterPreviousYearKey);
    else
        SaveRealLife(MainCharacterPreviousYearKey);
    if (std::exchange(engine::RunWide<CurrentLife>().isSweepDueAfterYearCopy, false))
        SweepWhenFrameEnds();
    engine::Log("SAVED TO PREVIOUS YEAR");
}

// A damaged life goes on from the year before when that copy is whole; the copy itself is not used up.
bool CharacterService::LoadMainCharacterDataFromFile(bool isInitialLaunch)
{
    SaveIfDue();
    if (!isInitialLaunch && !HasSavedLife())
        return false;
    if (isInitialLaunch)
        SweepWhenFrameEnds();
    if (engine::RunWide<CurrentLife>().isUnwritten)
        return true;
    Ref<MainCharacter> life;
    const auto outcome = SaveStore::TryLoad(MainCharacterKey, life);
    if (outcome == SaveStore::Outcome::Missing || IsPlayable(life)) {
        Life() = life ? life : New<MainCharacter>();
        engine::RunWide<CurrentLife>().isFileOfLife = life != nullptr;
        if (life && SaveStore::WasLoadedUnchecked(MainCharacterKey))
            OnSaveDamaged.Raise(SaveDamage::LifeUnchecked);
        return life != nullptr;
    }
    // The year before, when its check vouches for it; else the life as it reads, should only its check be lost; else
    // the year before as it reads. A life is never set aside while a copy of it can be opened.
    using enum SaveStore::Unchecked;
    Ref<MainCharacter> yearBefore = PlayableLife(MainCharacterPreviousYearKey, Damage);
    if (!yearBefore) {
        if ((life = PlayableLife(MainCharacterKey, Take))) {
            Life() = life;
            engine::RunWide<CurrentLife>().isFileOfLife = true;
            OnSaveDamaged.Raise(SaveDamage::LifeUnchecked);
            return true;
        }
        yearBefore = PlayableLife(MainCharacterPreviousYearKey, Take);
    }
    SetAsideDamaged(MainCharacterKey, yearBefore ? SaveDamage::WentBackAYear : SaveDamage::LifeSetAside);
    Life() = yearBefore ? yearBefore : New<MainCharacter>();
    engine::RunWide<CurrentLife>().isFileOfLife = false;
    if (yearBefore)
        SaveMainCharacterDataToFileFirstTime();
    return yearBefore != nullptr;
}

// An obvious fault mended: a copy of the year before that no longer reads made a nameless placeholder the life in
// play, which the next first-time save wrote over the real life. The damaged copy is set aside and the life goes on.
bool CharacterService::LoadMainCharacterDataFromPreviousYear()
{
    SaveIfDue();
    const Ref<MainCharacter> life = LoadLife(MainCharacterPreviousYearKey);
    if (life) {
        Life() = life;
        engine::RunWide<CurrentLife>().isFileOfLife = false;
    }
    engine::Log("LOADED FROM PREVIOUS YEAR");
    return life != nullptr;
}

// One damaged life does not cost the player the others, and two lives of one identity are both kept. What damage takes
// from the list comes back from its copy, as the list was last written whole.
Ref<AllMainCharacters> CharacterService::FetchUsers()
{
    using enum SaveStore::Unchecked;
    auto lives = New<AllMainCharacters>();
    const auto outcome = SaveStore::TryLoad(FetchAllMainCharacters, lives);
    bool isUnreadable = outcome == SaveStore::Outcome::Unreadable;
    // The game never deletes the list, so a list gone while the one before it stays was lost.
    const bool isGone = outcome == SaveStore::Outcome::Missing && SaveStore::Exists(FetchAllMainCharactersPrevious);
    std::vector<std::string> damagedLives;
    const bool isDamaged = std::erase_if(lives->MainCharacters(), [&](const Ref<MainCharacter>& life) {
                               if (life && !IsPlayable(life))
                                   damagedLives.push_back(life->IdentityString());
                               return !IsPlayable(life);
                           }) > 0;
    bool isRestored = false;
    bool isTakenUnchecked = false;
    if (isUnreadable || isGone || isDamaged) {
        auto before = New<AllMainCharacters>();
        bool hasBefore = SaveStore::TryLoad(FetchAllMainCharactersPrevious, before) == SaveStore::Outcome::Loaded;
        // With no list before it that its check vouches for, a list that lost only its check is read as it stands.
        if (isUnreadable && !hasBefore &&
            SaveStore::TryLoad(FetchAllMainCharacters, lives, Take) == SaveStore::Outcome::Loaded) {
            isUnreadable = false;
            isTakenUnchecked = true;
            std::erase_if(lives->MainCharacters(), std::not_fn(IsPlayable));
        } else if (!hasBefore) {
            hasBefore = SaveStore::TryLoad(FetchAllMainCharactersPrevious, before, Take) == SaveStore::Outcome::Loaded;
        }
        // The copy is the list as last written whole, unless its own write failed or an earlier build kept it a save
        // behind: what still reads of the damaged list is newer then.
        if (isUnreadable &&
            !(hasBefore && SaveStore::IsCopyOfLastWritten(FetchAllMainCharactersPrevious, FetchAllMainCharacters))) {
            // The list as it reads; else each of its lives that still reads whole on its own.
            if (!SaveStore::LoadAsItStands(FetchAllMainCharacters, lives))
                for (Ref<MainCharacter>& life :
                     SaveStore::LoadEachAsItStands<Ref<MainCharacter>>(FetchAllMainCharacters))
                    lives->AddToMainCharacters(std::move(life));
            std::erase_if(lives->MainCharacters(), std::not_fn(IsPlayable));
            isRestored = !lives->MainCharacters().empty();
        }
        const auto isWanted = [&](const Ref<MainCharacter>& life) {
            const auto isListed = [&](const Ref<MainCharacter>& kept) {
                return kept->IdentityString() == life->IdentityString();
            };
            return IsPlayable(life) &&
                   (isUnreadable || isGone ||
                    std::ranges::find(damagedLives, life->IdentityString()) != damagedLives.end()) &&
                   std::ranges::none_of(lives->MainCharacters(), isListed);
        };
        if (hasBefore)
            for (const Ref<MainCharacter>& life : before->MainCharacters())
                if (isWanted(life)) {
                    lives->AddToMainCharacters(life);
                    isRestored = true;
                }
    }
    auto& all = lives->MainCharacters();
    bool isChanged = false;
    for (auto life = all.begin(); life != all.end();) {
        const auto sameIdentity = [&](const Ref<MainCharacter>& before) {
            return before->IdentityString() == (*life)->IdentityString();
        };
        const auto earlier = std::find_if(all.begin(), life, sameIdentity);
        isChanged |= earlier != life;
        if (earlier != life && *earlier == *life) {
            life = all.erase(life);
            continue;
        }
        // The life in play keeps its identity, so that its own entry is found by it and no stale copy is listed.
        if (earlier != life && IsSameLife(**life, *Life()) && !IsSameLife(**earlier, *Life()))
            std::iter_swap(earlier, life);
        // An entry of the life in play that took the other's identity is that life, and the list holds it as it is.
        if (earlier != life && !IsSameLife(**earlier, *Life()) && !IsSameLife(**life, *Life()) &&
            std::ranges::none_of(all, [](const Ref<MainCharacter>& listed) {
                return listed->IdentityString() == Life()->IdentityString();
            })) {
            const auto stale = IsLifeInPlayUnderAnotherIdentity(**life)      ? life
                               : IsLifeInPlayUnderAnotherIdentity(**earlier) ? earlier
                                                                             : all.end();
            if (stale != all.end()) {
                *stale = Life();
                continue;
            }
        }
        if (earlier != life)
            TakeNewIdentity(**life);
        ++life;
    }
    CurrentLife& current = engine::RunWide<CurrentLife>();
    const bool isLost = outcome == SaveStore::Outcome::Missing &&
                        (SaveStore::Exists(MainCharacterKey) || SaveStore::Exists(MainCharacterPreviousYearKey));
    current.isSweepHeld |= isDamaged || isUnreadable || isChanged || isLost || isRestored || isTakenUnchecked;
    current.list = outcome == SaveStore::Outcome::Loaded && !all.empty() && !isDamaged && !isRestored
                       ? CurrentLife::List::Whole
                       : CurrentLife::List::Doubtful;
    if (isDamaged || isUnreadable)
        SetAsideDamaged(FetchAllMainCharacters, isRestored ? SaveDamage::ListRestored : SaveDamage::ListSetAside);
    else if (isRestored)
        OnSaveDamaged.Raise(SaveDamage::ListRestored);
    else if (isTakenUnchecked)
        OnSaveDamaged.Raise(SaveDamage::ListUnchecked);
    if (isDamaged || isUnreadable || isChanged || isRestored || isTakenUnchecked)
        SaveAllMainCharactersInProgress(lives);
    // A folder saved before the list was kept twice, or by a build that kept its copy a save behind, has it copied
    // from the first list read whole.
    else if (outcome == SaveStore::Outcome::Loaded &&
             !SaveStore::IsCopyOfLastWritten(FetchAllMainCharactersPrevious, FetchAllMainCharacters))
        SaveStore::Copy(FetchAllMainCharacters, FetchAllMainCharactersPrevious);
    return lives;
}

bool CharacterService::IsSameLife(const MainCharacter& life, const MainCharacter& other)
{
    return life.IdentityString() == other.IdentityString() && life.Gender() == other.Gender() &&
           life.CharacterPersonalData()->BirthDate() == other.CharacterPersonalData()->BirthDate();
}

void CharacterService::TakeIdentityOfItsOwn(const Ref<MainCharacter>& life)
{
    TakeNewIdentity(*life);
}

bool CharacterService::IsEntryOfLifeInPlayUnderAnotherIdentity(const MainCharacter& entry)
{
    return IsLifeInPlayUnderAnotherIdentity(entry);
}

void CharacterService::TakeIdentityOfItsEntry(const Ref<MainCharacter>& life, const MainCharacter& entry)
{
    engine::Log(fmt::format("the life in play had the identity {} of another life; it takes back {}",
                            life->IdentityString(), entry.IdentityString()));
    life->CharacterPersonalData()->TakeIdentity(entry.IdentityString());
}

// A list that the game wrote itself can be trusted, unless it was mended from one that could not. Once written whole,
// the list is copied, with a check of its own, so that a list damaged later brings back every life as it was last
// listed.
void CharacterService::SaveAllMainCharactersInProgress(const Ref<AllMainCharacters>& lives)
{
    const bool isSaved = SaveStore::Save(FetchAllMainCharacters, lives);
    if (isSaved)
        SaveStore::Copy(FetchAllMainCharacters, FetchAllMainCharactersPrevious);
    if (isSaved && !lives->MainCharacters().empty())
        engine::RunWide<CurrentLife>().list = CurrentLife::List::Whole;
    SweepWhenFrameEnds();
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
