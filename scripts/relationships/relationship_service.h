#pragma once

#include "scripts/character/records/tovrenna_character.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/interactions/model/interaction_type.h"

namespace TOVRENNA_FILES::Scripts {

class LifeEventService;
class MainCharacter;
enum class ActorProductionPlatformType;
enum class BusinessEmployeeType;
enum class MusicGenreType;

NAMED_ENUM(RelationshipUpdateType, StartDating, AddRelationship, GetEnganged, GetMarried, Divorce, BreakUp,
           BirthControl, MakeDead, UnFriend);

// The people in the player's life: how they come into it, what a year does to them, and how ties end.
// Made wherever it is needed; all it changes lives in the character records. Its one field is the kind tests.
class RelationshipService {
public:
    RelationshipService() = default;

    // ---- Relatives.

    // New parts for a person. A kind without a heading of its own, such as Manager, leaves the record blank.
    Ref<CharacterRelationshipsData> AssignRelationshipDataToCharacter(RelationshipType kind);
    // Whom the person is married to is told but not kept.
    Ref<CharacterLoveData> AssignInitialLoveDataToCharacter(MaritalStatusType status, std::string_view marriedTo = {});

    // Someone who is in nobody's list yet.
    Ref<TovrennaCharacter> GetCharacterFromAgeAndRelationship(int age, GenderType gender, RelationshipType kind,
                                                              CountryCodeType country, std::string_view city);

    // These two join the player's list. A sibling was born when both parents were adults.
    void AddSiblingToMainCharacter(const Ref<MainCharacter>& player, GenderType gender, CountryCodeType country,
                                   const std::string& countryName, const Ref<TovrennaCharacter>& father,
                                   const Ref<TovrennaCharacter>& mother);
    void CreateParentFather();
    int MakeProperAgeForSibling(const Ref<TovrennaCharacter>& father, const Ref<TovrennaCharacter>& mother);
    Ref<TovrennaCharacter> GetMotherCharacterOfCharacter(const Ref<TovrennaCharacter>& character);

    // ---- Everyone else. They live where the player does, and the caller keeps them.

    // A group numbers from the lower bound up to, but without, the upper.
    CharacterList CreateCharactersByType(RelationshipType kind, int minCharacterCount, int maxCharacterCount);
    CharacterList CreateCharactersByTypeCoworkers(int minCharacterCount, int maxCharacterCount,
                                                  const std::string& jobTitleForJob, const std::string& workPlaceName);
    CharacterList CreateBusinessEmployeeCharacters(int minCharacterCount, int maxCharacterCount,
                                                   BusinessEmployeeType employeeType);
    CharacterList CreateCellmateOrPrisonGuardCharacters(int minCharacterCount, int maxCharacterCount,
                                                        bool areCellmates);
    CharacterList CreateOutlawTargetCharacters(int minCharacterCount, int maxCharacterCount);
    CharacterList CreateActorProductionTeamCharactersByType(RelationshipType kind, ActorProductionPlatformType platform,
                                                            int minCharacterCount, int maxCharacterCount);
    CharacterList CreateMusicianMusicBandMemberCharactersByType(MusicGenreType genre, int minCharacterCount,
                                                                int maxCharacterCount);

    Ref<TovrennaCharacter> CreateBossAtWork();
    Ref<TovrennaCharacter> CreateActorDirector();
    Ref<TovrennaCharacter> CreateActorAgentManager();
    Ref<TovrennaCharacter> CreateHeadTeacher();
    Ref<TovrennaCharacter> CreatePrincipal();
    Ref<TovrennaCharacter> CreateStranger(GenderType gender);
    Ref<TovrennaCharacter> CreateSimpleStranger(GenderType gender, CountryCodeType country, int age);
    Ref<TovrennaCharacter> CreatePersonnel(GenderType gender, int age);

    // The status of a new adult: married half the time, else single or seeing someone.
    MaritalStatusType DrawAdultMaritalStatus();

    // ---- The year.

    // Ages everyone and lets the relatives live their lives. Returns what there is to tell of them; saves nothing.
    std::vector<std::string> ProcessCharactersRelationshipsYearChange(const Ref<MainCharacter>& player);
    void CheckIfNeedToProgressOccupation(const Ref<TovrennaCharacter>& character, std::vector<std::string>& log);
    // The same, asking the year's own life rules.
    void CheckIfNeedToProgressOccupation(const Ref<TovrennaCharacter>& character, std::vector<std::string>& log,
                                         LifeEventService& life);
    void IncreaseLoveYearTogether(const Ref<TovrennaCharacter>& character);
    void MakeAllLovingCharacterCheckAndSet(const Ref<CharacterRelationshipsData>& relation);

    // ---- Ties that change.

    // A divorce from a spouse, a break-up with any other partner, and nothing for anyone else.
    void Character_LoveRelationshipOverWith(const Ref<TovrennaCharacter>& partner, bool isSaved);
    void ProcessLoveRelationshipOverWith(const Ref<TovrennaCharacter>& partner, RelationshipUpdateType ending,
                                         bool isSaved);

    // Each of these saves the life.
    void Character_GetEngaged();
    void Character_Unfriend(const Ref<TovrennaCharacter>& character);
    void MakeEveryoneLoveMainCharacter();

    // Partner and parents may take offence at a new name, gender, sexuality or job, which the text names.
    void CheckReactionOfRelationshipToCertainAction(InteractionType action, const std::string& text);

    // Who decided is "parents", "father", "mother", or nobody.
    struct Approval {
        bool isApproved;
        std::string decidedBy;
    };
    Approval CheckIfParentApprovesOfChildLessons();

private:
    ParseCharacterRelationshipTypeService _parseCharacterRelationshipTypeService;
};

} // namespace TOVRENNA_FILES::Scripts
