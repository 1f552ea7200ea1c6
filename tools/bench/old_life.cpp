#include "tools/bench/old_life.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"

#include <cstdlib>
#include <unistd.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;

struct ScratchFolder {
    const fs::path path = fs::temp_directory_path() / ("tovrenna-bench-" + std::to_string(getpid()));
    ~ScratchFolder() { fs::remove_all(path); }
};

void MakeUpLife(int years)
{
    const auto place = NationalityDataService::ChoiceOf(NationalityDataService::GetCountryData(CountryCodeType::FR));
    LifeDataService::StartNewLife("Odile", "Marchand", GenderType::Female, place, true, false);
    const auto life = CharacterService::GET_MainCharacterData();
    for (int age = 1; age <= years; ++age) {
        CharacterService::AgeUpCharacter(life);
        const auto gender = LifeDataService::GenerateRandomGender();
        const auto person = LifeDataService::CreateRandomTovrennaCharacter(age, gender, CountryCodeType::None, "");
        person->CharacterRelationshipsData()->AddToRelationshipsList(life);
        life->CharacterRelationshipsData()->AddToRelationshipsList(person);
        for (int line = 0; line < 8; ++line)
            life->CharacterStorylineLogsData().at(0)->AddToLogs(
                New<StorylineLogsData>(LifeDataService::AssignRandomHowWasBornText(), "clear"));
    }
    CharacterService::SaveMainCharacterDataToFile();
}

} // namespace

const fs::path& ScratchPath()
{
    static const ScratchFolder scratch;
    return scratch.path;
}

Ref<MainCharacter> BeginLife(int age)
{
    engine::World::Shutdown();
    fs::remove_all(ScratchPath());
    engine::DataFolder::SetPath(ScratchPath());
    engine::SeedAllRandomSources(1);

    if (const char* lived = std::getenv(("TOVRENNA_BENCH_LIFE_" + std::to_string(age)).c_str()))
        fs::copy(lived, ScratchPath(), fs::copy_options::recursive);
    else
        MakeUpLife(age);
    if (!CharacterService::LoadMainCharacterDataFromFile(true))
        throw std::runtime_error("there is no life to measure");
    return CharacterService::GET_MainCharacterData();
}

} // namespace TOVRENNA_FILES::Scripts
