/*
 * Keeps integer and text settings in two maps of one record, which is loaded at the first use in a
 * run and shared by all the methods here. Reads look only in the map of their kind. Each change
 * goes through Store, which saves the whole record again.
 */
#include "engine/storage/preferences.h"

#include "engine/core/run_wide.h"
#include "engine/storage/save_store.h"

namespace engine {
namespace {

constexpr std::string_view FileKey = "preferences";

template <class Value>
using Settings = OrderedMap<std::string, Value>;

class PreferenceFile : public Record {
    RECORD(PreferenceFile, Record);
    PROPERTY(Settings<int>, Integers);
    PROPERTY(Settings<std::string>, Texts);
};

DEFINE_RECORD(PreferenceFile, "engine.PreferenceFile");

// The order of the members matters: the record must exist before the second initializer loads into
// it.
struct LoadedPreferences {
    Ref<PreferenceFile> file = New<PreferenceFile>();
    bool isStored = SaveStore::TryLoad(FileKey, file) == SaveStore::Outcome::Loaded;
};

const Ref<PreferenceFile>& File()
{
    return RunWide<LoadedPreferences>().file;
}

void Store()
{
    // Set before saving and whatever comes of the save, as the settings in memory no longer are
    // those of a first launch.
    RunWide<LoadedPreferences>().isStored = true;
    SaveStore::Save(FileKey, File());
}

template <class Value, class Other>
void Set(const std::string& key, const Value& value, Settings<Value>& ownKind, Settings<Other>& otherKind)
{
    // A key lives in one map at a time. After SetInt("a", 5) and SetString("a", "x"), GetInt("a")
    // gives its fallback.
    otherKind.erase(key);
    ownKind[key] = value;
    Store();
}

} // namespace

bool Preferences::IsStored()
{
    return RunWide<LoadedPreferences>().isStored;
}

bool Preferences::HasKey(std::string_view key)
{
    return File()->Integers().contains(std::string(key)) || File()->Texts().contains(std::string(key));
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    const int* value = File()->Integers().Find(std::string(key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = File()->Texts().Find(std::string(key));
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(std::string(key), value, File()->Integers(), File()->Texts());
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(std::string(key), std::string(value), File()->Texts(), File()->Integers());
}

void Preferences::DeleteKey(std::string_view key)
{
    // Stopping at the first map that held the key is enough, since Set leaves it in one only.
    // Deleting an unknown key saves nothing.
    if (File()->Integers().erase(std::string(key)) || File()->Texts().erase(std::string(key)))
        Store();
}

} // namespace engine
