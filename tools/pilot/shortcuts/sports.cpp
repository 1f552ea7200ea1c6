#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_medical.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/sports/career/sport_record_access.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

std::string Joined(Words words, size_t from = 0)
{
    std::string text;
    for (size_t index = from; index < words.Count(); ++index)
        text += (text.empty() ? "" : " ") + words.Text(index);
    return text;
}

// given city NAME: the player lives there, in its country, and the main screen opens again there, as after a move.
const Shortcut City("city", [](Words words) {
    const std::string city = Joined(words);
    for (const auto& nation : NationalityDataService().Nations())
        if (std::ranges::find(nation->defaultCities, city) != nation->defaultCities.end()) {
            const auto& home = CharacterService::GET_MainCharacterData()->CharacterCountryData();
            home->SetCountry(nation->country);
            home->SetCity(city);
            CharacterService().SaveMainCharacterDataToFile();
            engine::World::LoadScene(SharedConstants::SceneNames::ViewMainScene);
            return;
        }
    throw std::runtime_error("no nation has the city " + city);
});

// given sport-skills SPORT LEVEL: every skill of the sport at that level, as years at a club would leave them.
const Shortcut SportSkills("sport-skills", [](Words words) {
    const auto sport = TovrennaUtilities::ParseEnum<SportspersonSportType>(words.Text(0));
    const int level = static_cast<int>(words.Number(1));
    VisitSportRecord(SportspersonSystem().Career(), sport, true, [&](auto& record) {
        for (const auto& [skill, was] : record.GetSkillsDic())
            record.IncreaseSkill(skill, level - was);
    });
    CharacterService().SaveMainCharacterDataToFile();
});

// given business-offer-seen: the parents' offer to fund a business was made once, so no later year makes it, and a
// script that answers each year's popups stays in its career.
const Shortcut BusinessOfferSeen("business-offer-seen", [](Words) {
    CharacterService::GET_MainCharacterData()->SetHasOfferToStartBusinessBeenShownByParents(true);
    CharacterService().SaveMainCharacterDataToFile();
});

// given injury: a sprained ankle.
const Shortcut Injury("injury", [](Words) {
    CharacterService::GET_MainCharacterData()->CharacterMedicalData()->AddToIllnessesList(
        New<CharacterIllness>(CharacterIllnessType::SprainedAnkle, CharacterIllnessSubType::Injury, 1));
    CharacterService().SaveMainCharacterDataToFile();
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
