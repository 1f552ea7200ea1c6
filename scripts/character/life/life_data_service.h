#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

class CharacterParentsData;
class CharacterPersonalData;
class ChooseNation;
class MainCharacter;
class TovrennaCharacter;

// Brings people into the world: the player with a family, and everyone else. The new-life scene starts a life
// through the one service the game starts with; any other caller makes a service where it uses one.
class LifeDataService {
public:
    static LifeDataService& Instance() { return _instance; }

    // What the grandparents of a rich start give the newborn.
    static constexpr int64_t RichStartGift = 1'000'000;

    // Creates a life, makes it the current one and saves it. The life before it, unless it has ended, stays in the
    // list of lives. Changing the scene is left to the caller.
    void StartNewLife(const std::string& firstName, const std::string& lastName, GenderType genderType,
                      const Ref<ChooseNation>& chooseNation, bool isCustomLife, bool doesStartRich);

    // Hands the choices to the new-life scene and opens it; the scene starts the life at once.
    void ShowAndCreateNewLifeView(const std::string& firstName, const std::string& lastName, GenderType genderType,
                                  const Ref<ChooseNation>& chooseNation, bool isCustomLife, bool doesStartRich);
    void DeinitCityObjects();

    // A complete person who belongs to no life yet. With the country None they live where the player does.
    Ref<TovrennaCharacter> CreateRandomTovrennaCharacter(int age, GenderType genderType,
                                                         CountryCodeType countryCodeType, std::string_view city);
    Ref<CharacterPersonalData> GenerateRandomPersonalData(CountryCodeType countryCodeType, int age,
                                                          GenderType genderType);
    void GenerateCharacterSocietyClass(const Ref<TovrennaCharacter>& character, bool isSaved);
    GenderType GenerateRandomGender();

    // The steps of a new life.
    Ref<CharacterParentsData> GenerateCharacterParentsData(const Ref<MainCharacter>& mainCharacter,
                                                           const Ref<ChooseNation>& chooseNation);
    void CreateNewLifeFirstPreconditions(const Ref<MainCharacter>& user);
    void CreateNewLifeFirstRelationships(const Ref<MainCharacter>& user, CountryCodeType countryCodeType,
                                         const std::string& countryName);

    // Replaces the story log by its opening, and settles what that tells: the father's class and home become the
    // child's, and a parent who is left alone is no longer married.
    void CreateNewLifeFirstStorylineLog(const Ref<MainCharacter>& user, bool doesStartRich);
    std::string AssignRandomHowWasBornText();

private:
    void ShareHousehold(const TovrennaCharacter& from, const TovrennaCharacter& with);

    static LifeDataService _instance;
    // Whether a parent walks out, and whether the parents can have more children.
    ProbabilityAndRandomizerService _probabilityAndRandomizerService;
};

} // namespace TOVRENNA_FILES::Scripts
