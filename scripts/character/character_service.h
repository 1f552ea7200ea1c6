#pragma once

#include "scripts/character/records/main_character.h"

namespace TOVRENNA_FILES::Scripts {

// Holds the life that is being played, and keeps it, its year before and the list of lives in the save store. It keeps
// no state of its own: the life is the service's run-wide state, so callers make a service where they use it, and the
// musician's band asks the one made with that state, `CharacterService::Instance()`.
class CharacterService {
public:
    static CharacterService& Instance();

    // A nameless placeholder until a life is loaded, created or chosen. Setting saves nothing.
    static Ref<MainCharacter> GET_MainCharacterData();
    void SET_MainCharacterData(const Ref<MainCharacter>& life);

    // Only the first-time save creates the file. The other two never write a placeholder over a real life.
    bool HasSavedLife();
    void SaveMainCharacterDataToFileFirstTime();
    // The life is written once however often it was asked for, at the end of the frame FramesBeforeSave frames after
    // the first ask: a tap's own frame and the one after it do not compose it.
    static constexpr int64_t FramesBeforeSave = 3;
    void SaveMainCharacterDataToFile();
    void SaveMainCharacterDataPreviousYear();

    // False when there is no life to load, or none that can be played: then a placeholder is current, the file is kept
    // aside, and OnSaveDamaged is raised. A damaged life whose year before is whole goes on from that year. Where no
    // copy of the life has its check, the newest is opened as it reads, and the player is told.
    bool LoadMainCharacterDataFromFile(bool isInitialLaunch);

    // False, with the current life untouched, when there is no year to go back to. Saves nothing.
    bool LoadMainCharacterDataFromPreviousYear();

    // The lives in progress, read anew at each call; never absent, and no two of one identity. A damaged list is set
    // aside, and its lives come back from the copy that each save writes after the list, or from what still reads of
    // the damaged list where that copy is older or gone.
    Ref<AllMainCharacters> FetchUsers();
    void SaveAllMainCharactersInProgress(const Ref<AllMainCharacters>& lives);

    // A list entry stands for the current life when it is the same person, not only of the same identity.
    bool IsSameLife(const MainCharacter& life, const MainCharacter& other);
    void TakeIdentityOfItsOwn(const Ref<MainCharacter>& life);
    // An entry listed before the life in play went on, under another identity than the life has now: the same person,
    // born the same day. The life in play takes its identity back, and with it its own look.
    bool IsEntryOfLifeInPlayUnderAnotherIdentity(const MainCharacter& entry);
    void TakeIdentityOfItsEntry(const Ref<MainCharacter>& life, const MainCharacter& entry);

    // What became of a saved life, or of the list of lives, that could not be read as the game saved it.
    enum class SaveDamage {
        // Set aside, with nothing to open in its place.
        LifeSetAside,
        // Set aside; the life goes on from the year before.
        WentBackAYear,
        // No copy of the life had its check, and the newest was opened as it reads.
        LifeUnchecked,
        // Set aside; its lives are back as they were last listed whole.
        ListRestored,
        // Neither the list nor the one before it had its check, and the list was read as it stands.
        ListUnchecked,
        // Set aside, with no list before it to bring its lives back from.
        ListSetAside,
    };
    static inline Event<SaveDamage> OnSaveDamaged;

    // What a year does to anyone.
    void AgeUpCharacter(const Ref<TovrennaCharacter>& character);
    void DropFertilityStatForFemaleCharacterGradually(const Ref<TovrennaCharacter>& character);
    void DropHealthGradually(const Ref<TovrennaCharacter>& character);

    bool IsCharacter_AliveAndActive(const Ref<CharacterPersonalData>& person);
};

} // namespace TOVRENNA_FILES::Scripts
