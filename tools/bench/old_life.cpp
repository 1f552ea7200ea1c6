/*
 * Puts a saved life of a given age into a scratch data folder and loads it through the game's own
 * loading code, so that a benchmark starts from the same state on each run. Each start wipes the
 * folder and seeds the random sources again before the save goes in. A missing save, a failed load
 * or a life of the wrong age throws.
 */
#include "tools/bench/old_life.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/shared_constants.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;

struct ScratchFolder {
    const fs::path path = fs::temp_directory_path() / ("tovrenna-bench-" + std::to_string(getpid()));
    ~ScratchFolder() { fs::remove_all(path); }
};

// A life that the random player lived to that age, as the save store wrote it.
void PutLivedLife(int age)
{
    const fs::path lived = fs::path(TOVRENNA_BENCH_LIVES) / ("lived_" + std::to_string(age) + ".json");
    std::ifstream file(lived, std::ios::binary);
    if (!file)
        throw std::runtime_error("there is no lived life at " + lived.string());
    std::ostringstream text;
    text << file.rdbuf();
    engine::DataFolder::Write(SharedConstants::SavedKeyString::MainCharacterKey, text.str());
}

} // namespace

const fs::path& ScratchPath()
{
    // Built on the first call and shared by later runs in this process; its destructor deletes the
    // folder at normal exit.
    static const ScratchFolder scratch;
    return scratch.path;
}

Ref<MainCharacter> BeginLife(int age)
{
    engine::World::Shutdown();
    fs::remove_all(ScratchPath());
    engine::DataFolder::SetPath(ScratchPath());
    // Seeded before the load, so that random draws made while loading repeat too.
    engine::SeedAllRandomSources(1);

    if (const char* saved = std::getenv(("TOVRENNA_BENCH_LIFE_" + std::to_string(age)).c_str()))
        fs::copy(saved, ScratchPath(), fs::copy_options::recursive);
    else
        PutLivedLife(age);
    if (!CharacterService().LoadMainCharacterDataFromFile(true))
        throw std::runtime_error("the life to measure cannot be loaded");
    const auto life = CharacterService::GET_MainCharacterData();
    // The age is checked in the loaded life itself: a folder given for 60 whose life is 61 throws
    // here.
    if (life->Age() != age || !life->IsAlive())
        throw std::runtime_error("the life to measure is not alive at " + std::to_string(age));
    return life;
}

} // namespace TOVRENNA_FILES::Scripts
