#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

class CharacterParentsData;
class CharacterPersonalData;
class ChooseNation;
class MainCharacter;
class TovrennaCharacter;

// Brings people into the world: the player with a family, and everyone else.
class LifeDataService {
public:
    // What the grandparents of a rich start give the newborn.
    static constexpr int64_t RichStartGift = 1'000'000;

    // Creates a life, makes it the current one and saves it. The life before it, unless it has ended, stays in the
    // list of lives. Changing the scene is left to the caller.
    static void StartNewLife(const std::string& firstName, const std::string& lastName, GenderType genderType,
                             const Ref<ChooseNation>& chooseNation, bool isCustomLife, bool doesStartRich);

    // Hands the choices to the new-life scene and opens it; the scene starts the life at once.
    static void ShowAndCreateNewLifeView(const std::string& firstName, const std::string& lastName,
                                         GenderType genderType, const Ref<ChooseNation>& chooseNation,
                                         bool isCustomLife, bool doesStartRich);
    static void DeinitCityObjects();

    // A complete person who belongs to no life yet. With the country None they live where the player does.
    static Ref<TovrennaCharacter> CreateRandomTovrennaCharacter(int age, GenderType genderType,
                                                                CountryCodeType countryCodeType, std::string_view city);
    static Ref<CharacterPersonalData> GenerateRandomPersonalData(CountryCodeType countryCodeType, int age,
                                                                 GenderType genderType);
    static void GenerateCharacterSocietyClass(const Ref<TovrennaCharacter>& character, bool isSaved);
    static GenderType GenerateRandomGender();

    // The steps of a new life.
    static Ref<CharacterParentsData> GenerateCharacterParentsData(const Ref<MainCharacter>& mainCharacter,
                                                                  const Ref<ChooseNation>& chooseNation);
    static void CreateNewLifeFirstPreconditions(const Ref<MainCharacter>& user);
    static void CreateNewLifeFirstRelationships(const Ref<MainCharacter>& user, CountryCodeType countryCodeType,
                                                const std::string& countryName);

    // Replaces the story log by its opening, and settles what that tells: the father's class and home become the
    // child's, and a parent who is left alone is no longer married.
    static void CreateNewLifeFirstStorylineLog(const Ref<MainCharacter>& user, bool doesStartRich);
    static std::string AssignRandomHowWasBornText();

private:
    static void ShareHousehold(const TovrennaCharacter& from, const TovrennaCharacter& with);
};

} // namespace TOVRENNA_FILES::Scripts
