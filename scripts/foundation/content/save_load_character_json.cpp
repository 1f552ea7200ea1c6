#include "scripts/foundation/content/save_load_character_json.h"

#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_form.h"
#include "engine/storage/save_store.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::ByteOrderMark;
using engine::DataFolder;

// The name within the data folder: DataFolder::PathOf joins the two, so the whole path reads
// "<folder>/characterData_<name>.json".
std::string FileOf(std::string_view name)
{
    return fmt::format("characterData_{}.json", name);
}

} // namespace

SaveLoadCharacterJSON SaveLoadCharacterJSON::_instance;

bool SaveLoadCharacterJSON::CheckIfFilePathExists(std::string_view fileName)
{
    return DataFolder::Exists(FileOf(fileName));
}

// The engine layer: the data folder writes its files on the engine's writer thread, never inside a tap, and a read of
// a file waits for what is still to be written to it. A look is written as a newborn or a stranger gets it, often in
// the middle of a tap, which need not wait for the disk.
void SaveLoadCharacterJSON::SaveSetup(const engine::FigureSetup& setup, std::string_view fileName)
{
    DataFolder::WriteLater(FileOf(fileName), std::string(ByteOrderMark) + setup.ToJson());
}

// A damaged look is kept aside rather than written over by the new one that its reader makes. An empty file holds no
// look at all, and reads as a missing one, as does a look whose write failed, on a full disk say.
std::optional<engine::FigureSetup> SaveLoadCharacterJSON::LoadSetup(std::string_view fileName)
{
    const std::string file = FileOf(fileName);
    if (!DataFolder::IsWritten(file))
        return std::nullopt;
    bool isUnchecked = false;
    const std::optional<std::string> read = DataFolder::Read(file, &isUnchecked);
    std::string text = read.value_or("");
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    // The game writes a look with its check, so one without it, among files that keep theirs, has been damaged.
    const bool hasLostCheck = isUnchecked && DataFolder::KeepsChecks();
    if (read && text.empty() && !hasLostCheck)
        return std::nullopt;
    auto setup = text.empty() || hasLostCheck ? std::nullopt : engine::FigureSetup::FromJson(text);
    if (!setup) {
        engine::Log(fmt::format("the look in {} is damaged and has been set aside", file));
        DataFolder::SetAside(file);
        engine::SaveStore::TellDamaged(file);
    } else if (isUnchecked) {
        DataFolder::AddCheck(file);
    }
    return setup;
}

void SaveLoadCharacterJSON::ForgetSetup(std::string_view fileName)
{
    DataFolder::Later([file = DataFolder::PathOf(FileOf(fileName))] { DataFolder::RemoveOnWriter(file); });
}

void SaveLoadCharacterJSON::SaveToFileCharacterVisuals(const engine::Figure& characterToSave, std::string_view fileName)
{
    SaveSetup(characterToSave.Setup(), fileName);
}

void SaveLoadCharacterJSON::LoadFromFileCharacterVisuals(engine::Figure& characterToLoad, std::string_view fileName)
{
    LoadFromFileCharacterVisualsAndGetItemsEquipped(characterToLoad, fileName);
}

engine::FigureSetup
SaveLoadCharacterJSON::LoadFromFileCharacterVisualsAndGetItemsEquipped(engine::Figure& characterToLoad,
                                                                       std::string_view fileName)
{
    const auto setup = LoadSetup(fileName);
    if (setup)
        characterToLoad.Apply(*setup);
    return setup.value_or(engine::FigureSetup());
}

} // namespace TOVRENNA_FILES::Scripts
