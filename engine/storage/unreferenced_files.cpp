#include "engine/storage/unreferenced_files.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/record.h"
#include "engine/storage/record_graph.h"

#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t IdentityLength = 36;

bool IsHex(char letter)
{
    return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
}

// The form that NewGuid writes: 8-4-4-4-12 lower-case hexadecimal digits.
bool IsIdentityAt(std::string_view text, size_t at)
{
    for (size_t place = 0; place < IdentityLength; ++place) {
        const bool isDash = place == 8 || place == 13 || place == 18 || place == 23;
        if (isDash ? text[at + place] != '-' : !IsHex(text[at + place]))
            return false;
    }
    return true;
}

template <class Found>
void ForEachIdentity(std::string_view text, Found&& found)
{
    for (size_t at = 0; at + IdentityLength <= text.size(); ++at)
        if (text[at + 8] == '-' && text[at + 13] == '-' && IsIdentityAt(text, at)) {
            found(text.substr(at, IdentityLength));
            at += IdentityLength - 1;
        }
}

// The texts of a saved value, in lists, options and maps too; a Ref's record is seen on its own.
void CollectTexts(const ValueType& type, void* value, std::set<std::string, std::less<>>& named)
{
    switch (type.kind) {
    case ValueKind::String:
        ForEachIdentity(*static_cast<std::string*>(value), [&](std::string_view id) { named.emplace(id); });
        return;
    case ValueKind::Optional:
    case ValueKind::Sequence:
        if (type.element->kind == ValueKind::String || type.element->container)
            for (size_t index = 0, size = type.container->size(value); index < size; ++index)
                CollectTexts(*type.element, type.container->item(value, index), named);
        return;
    case ValueKind::Map:
        for (size_t index = 0, size = type.container->size(value); index < size; ++index) {
            void* entry = type.container->item(value, index);
            CollectTexts(*type.key, type.container->key(entry), named);
            CollectTexts(*type.element, type.container->value(entry), named);
        }
        return;
    default: return;
    }
}

void CollectFromRecords(std::set<std::string, std::less<>>& named)
{
    for (Record* record : Record::AllRecords())
        for (const RecordType::Property& property : record->DynamicRecordType().saved)
            CollectTexts(*property.type, property.In(*record), named);
}

bool IsPicture(const fs::path& file)
{
    return file.extension() == ".png";
}

// On the writer's thread, after the writes handed over before it. A file that names a new identity is written later
// than the records that hold it are made, and those are in memory now.
void Sweep(const fs::path& folder, const std::set<std::string, std::less<>>& inMemory)
{
    std::error_code missing;
    std::vector<fs::path> files;
    std::vector<fs::path> checks;
    for (const auto& entry : fs::directory_iterator(folder, missing))
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('%'))
            continue;
        else if (DataFolder::IsCheckFile(entry.path()))
            checks.push_back(entry.path());
        else
            files.push_back(entry.path());
    std::ranges::sort(files);
    // A check whose file was deleted, by a kill in the middle of a deletion say.
    for (const fs::path& check : checks) {
        const std::string name = check.filename().string();
        if (!std::ranges::binary_search(files, check.parent_path() / name.substr(0, name.rfind('%'))))
            fs::remove(check, missing);
    }

    // A file that only names the identities in its own name keeps nothing, since it goes with them.
    std::map<fs::path, std::vector<std::string>> owned;
    std::map<fs::path, std::set<std::string, std::less<>>> namedBy;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        const bool isKept = name.ends_with(".corrupt");
        std::vector<std::string> owners;
        if (!isKept)
            ForEachIdentity(name, [&](std::string_view id) { owners.emplace_back(id); });
        if (!owners.empty())
            owned[file] = owners;
        if (IsPicture(file))
            continue;
        // Damaged or not, what a file names is kept; one that cannot be read keeps itself.
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        if (!stream.good() && !stream.eof())
            owned.erase(file);
        auto& named = namedBy[file];
        ForEachIdentity(bytes, [&](std::string_view id) { named.emplace(id); });
        for (const std::string& owner : owners)
            named.erase(owner);
    }

    for (bool isChanged = true; isChanged;) {
        isChanged = false;
        std::set<std::string, std::less<>> named = inMemory;
        for (const auto& [file, identities] : namedBy)
            named.insert(identities.begin(), identities.end());
        for (auto file = owned.begin(); file != owned.end();) {
            const bool isNamed =
                std::ranges::any_of(file->second, [&](const std::string& id) { return named.contains(id); });
            if (isNamed || !DataFolder::RemoveOnWriter(file->first)) {
                ++file;
                continue;
            }
            namedBy.erase(file->first);
            file = owned.erase(file);
            isChanged = true;
        }
    }
}

} // namespace

void UnreferencedFiles::Remove()
{
    // A life just let go is still in memory while its cycles wait to be collected, and would keep its people's files.
    CycleCollector::Collect();
    std::set<std::string, std::less<>> inMemory;
    CollectFromRecords(inMemory);
    DataFolder::Later([folder = DataFolder::Path(), inMemory = std::move(inMemory)] { Sweep(folder, inMemory); });
}

} // namespace engine
