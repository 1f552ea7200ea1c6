#pragma once

#include "scripts/character/records/tovrenna_character.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/interactions/model/interaction_type.h"

namespace TOVRENNA_FILES::Scripts {

class MainCharacter;
enum class ActorProductionPlatformType;
enum class BusinessEmployeeType;
enum class MusicGenreType;

NAMED_ENUM(RelationshipUpdateType, StartDating, AddRelationship, GetEnganged, GetMarried, Divorce, BreakUp,
           BirthControl, MakeDead, UnFriend);

// The people in the player's life: how they come into it, what a year does to them, and how ties end.
// It keeps nothing of its own, so it is a class of static operations, as every such service of the game is
// (docs/architecture.md); the kind tests that it would hold as a ParseCharacterRelationshipTypeService are that
// service's own static operations, reached directly.
class RelationshipService {
public:
    // ---- Relatives.

    // New parts for a person. A kind without a heading of its own, such as Manager, leaves the record blank.
    static Ref<CharacterRelationshipsData> AssignRelationshipDataToCharacter(RelationshipType kind);
    // Whom the person is married to is told but not kept.
    static Ref<CharacterLoveData> AssignInitialLoveDataToCharacter(MaritalStatusType status,
                                                                   std::string_view marriedTo = {});

    // Someone who is in nobody's list yet.
    static Ref<TovrennaCharacter> GetCharacterFromAgeAndRelationship(int age, GenderType gender, RelationshipType kind,
                                                                     CountryCodeType country, std::string_view city);

    // These two join the player's list. A sibling was born when both parents were adults.
    static void AddSiblingToMainCharacter(const Ref<MainCharacter>& player, GenderType gender, CountryCodeType country,
                                          const std::string& countryName, const Ref<TovrennaCharacter>& father,
                                          const Ref<TovrennaCharacter>& mother);
    static void CreateParentFather();
    static int MakeProperAgeForSibling(const Ref<TovrennaCharacter>& father, const Ref<TovrennaCharacter>& mother);
    static Ref<TovrennaCharacter> GetMotherCharacterOfCharacter(const Ref<TovrennaCharacter>& character);

    // ---- Everyone else. They live where the player does, and the caller keeps them.

    // A group numbers from the lower bound up to, but without, the upper.
    static CharacterList CreateCharactersByType(RelationshipType kind, int minCharacterCount, int maxCharacterCount);
    static CharacterList CreateCharactersByTypeCoworkers(int minCharacterCount, int maxCharacterCount,
                                                         const std::string& jobTitleForJob,
                                                         const std::string& workPlaceName);
    static CharacterList CreateBusinessEmployeeCharacters(int minCharacterCount, int maxCharacterCount,
                                                          BusinessEmployeeType employeeType);
    static CharacterList CreateCellmateOrPrisonGuardCharacters(int minCharacterCount, int maxCharacterCount,
                                                               bool areCellmates);
    static CharacterList CreateOutlawTargetCharacters(int minCharacterCount, int maxCharacterCount);
    static CharacterList CreateActorProductionTeamCharactersByType(RelationshipType kind,
                                                                   ActorProductionPlatformType platform,
                                                                   int minCharacterCount, int maxCharacterCount);
    static CharacterList CreateMusicianMusicBandMemberCharactersByType(MusicGenreType genre, int minCharacterCount,
                                                                       int maxCharacterCount);

    static Ref<TovrennaCharacter> CreateBossAtWork();
    static Ref<TovrennaCharacter> CreateActorDirector();
    static Ref<TovrennaCharacter> CreateActorAgentManager();
    static Ref<TovrennaCharacter> CreateHeadTeacher();
    static Ref<TovrennaCharacter> CreatePrincipal();
    static Ref<TovrennaCharacter> CreateStranger(GenderType gender);
    static Ref<TovrennaCharacter> CreateSimpleStranger(GenderType gender, CountryCodeType country, int age);
    static Ref<TovrennaCharacter> CreatePersonnel(GenderType gender, int age);

    // The status of a new adult: married half the time, else single or seeing someone.
    static MaritalStatusType DrawAdultMaritalStatus();

    // ---- The year.

    // Ages everyone and lets the relatives live their lives. Returns what there is to tell of them; saves nothing.
    static std::vector<std::string> ProcessCharactersRelationshipsYearChange(const Ref<MainCharacter>& player);
    static void CheckIfNeedToProgressOccupation(const Ref<TovrennaCharacter>& character, std::vector<std::string>& log);
    static void IncreaseLoveYearTogether(const Ref<TovrennaCharacter>& character);
    static void MakeAllLovingCharacterCheckAndSet(const Ref<CharacterRelationshipsData>& relation);

    // ---- Ties that change.

    // A divorce from a spouse, a break-up with any other partner, and nothing for anyone else.
    static void Character_LoveRelationshipOverWith(const Ref<TovrennaCharacter>& partner, bool isSaved);
    static void ProcessLoveRelationshipOverWith(const Ref<TovrennaCharacter>& partner, RelationshipUpdateType ending,
                                                bool isSaved);

    // Each of these saves the life.
    static void Character_GetEngaged();
    static void Character_Unfriend(const Ref<TovrennaCharacter>& character);
    static void MakeEveryoneLoveMainCharacter();

    // Partner and parents may take offence at a new name, gender, sexuality or job, which the text names.
    static void CheckReactionOfRelationshipToCertainAction(InteractionType action, const std::string& text);

    // Who decided is "parents", "father", "mother", or nobody.
    struct Approval {
        bool isApproved;
        std::string decidedBy;
    };
    static Approval CheckIfParentApprovesOfChildLessons();
};

} // namespace TOVRENNA_FILES::Scripts
