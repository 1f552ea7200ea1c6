#pragma once

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/life_events/player_born.h"
#include "scripts/popups/queues_dispatcher.h"

// A life at any age without the years that lead there, for pilot scripts and tests alike.
namespace TOVRENNA_FILES::Scripts {

inline void SkipFirstRunScreens()
{
    using namespace SharedConstants::SavedKeyString;
    SettingsDataService().WriteFirstLaunchDefaults();
    MarkFirstLaunchDone();
    engine::SaveStore::Save(IsFirstTimeIntroSeen, true);
    engine::SaveStore::Save(LastSavedDate, engine::Clock::UtcNow());
    Globals().IS_FIRST_TIME_INTRO_SEEN = true;
    Globals().HAS_HIDDEN_DISCLAIMER = true;
    Globals().IS_INITIAL_START_SCENE = true;
}

// The player is at school when of that age, and without a job after it.
inline void PassYears(const Ref<TovrennaCharacter>& person, int years)
{
    person->CharacterPersonalData()->SetAge(person->Age() + years);
    if (person == CharacterService::GET_MainCharacterData() && person->Age() > 18)
        OccupationDataService().MakeCharacterOccupation_Jobless(person, false);
    else
        OccupationDataService().AssignOccupationPerAge(person, CountryCodeType::US);
}

// Relatives and pets who would be older than anyone gets have died.
inline void AgeHousehold(const Ref<MainCharacter>& life, int years)
{
    constexpr int OldestRelative = 95;
    constexpr int OldestPet = 15;
    for (const auto& relative : CharacterList(life->RelationshipsList())) {
        PassYears(relative, years);
        if (relative->Age() > OldestRelative)
            relative->CharacterPersonalData()->SetIsAlive(false);
    }
    if (life->CharacterPetData())
        for (const auto& pet : life->CharacterPetData()->PetCharacters()) {
            for (int year = 0; year < years; ++year)
                pet->IncrementAge();
            pet->SetIsAlive(pet->Age() <= OldestPet);
        }
    PassYears(life, years);
    if (life->Age() >= 19)
        CharacterPreconditionService().AddPreconditionOfCharacter(life, PreconditionRequiredType::Cond_beAdult, false);
}

// Saves a healthy Tom or Ada Hale of the United States with a family, and asks for the main scene, which loads them.
inline void ArrangeLife(int age, GenderType gender)
{
    NationalityDataService nationalities;
    SkipFirstRunScreens();
    const auto place = nationalities.ChoiceOf(nationalities.GetCountryData(CountryCodeType::US));
    LifeDataService().StartNewLife(gender == GenderType::Male ? "Tom" : "Ada", "Hale", gender, place, true, false);
    const auto life = CharacterService::GET_MainCharacterData();
    life->CharacterStatsData()->SetHealth(90);
    if (age > 0)
        AgeHousehold(life, age);
    PlayerBorn::MarkGreeted();
    QueuesDispatcher::ClearMainPopupQueue();
    CharacterService().SaveMainCharacterDataToFile();
    engine::World::LoadScene(SharedConstants::SceneNames::ViewMainScene);
}

} // namespace TOVRENNA_FILES::Scripts
