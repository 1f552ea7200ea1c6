#include "engine/storage/unreferenced_files.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/record.h"
#include "engine/storage/record_graph.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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

// A file of the game that has no check, from before checks were kept or set aside as damaged, is never larger than
// this: a larger one is no file of the game, and what it seems to name keeps nothing.
constexpr uintmax_t LargestUncheckedFile = 64 << 20;

// Collects the identities that a file names, a piece at a time into one buffer for every file, so that a large file
// costs no more memory than a small one. False when it cannot be read.
template <class Found>
bool ForEachIdentityIn(const fs::path& file, std::string& buffer, Found&& found)
{
    constexpr size_t Piece = 1 << 20;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    buffer.resize(Piece + IdentityLength);
    size_t kept = 0;
    bool isRead = true;
    for (;;) {
        const ssize_t count = read(descriptor, buffer.data() + kept, Piece);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            isRead = count == 0;
            break;
        }
        const std::string_view text(buffer.data(), kept + count);
        ForEachIdentity(text, found);
        // An identity may begin in this piece and end in the next.
        kept = std::min(text.size(), IdentityLength - 1);
        std::memmove(buffer.data(), text.data() + text.size() - kept, kept);
    }
    close(descriptor);
    return isRead;
}

// On the writer's thread, after the writes handed over before it. A file that names a new identity is written later
// than the records that hold it are made, and those are in memory now.
// When a file was last changed, or set aside; nothing when it is not there.
std::optional<std::pair<time_t, long>> ChangedAt(const fs::path& file, bool isSetAside = false)
{
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    const timespec& at = isSetAside ? status.st_ctim : status.st_mtim;
    return std::pair<time_t, long>(at.tv_sec, at.tv_nsec);
}

void Sweep(const fs::path& folder, const std::set<std::string, std::less<>>& inMemory, const fs::path& guard)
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
    std::ranges::sort(checks);
    // A check whose file was deleted, by a kill in the middle of a deletion say.
    for (const fs::path& check : checks) {
        const std::string name = check.filename().string();
        if (!std::ranges::binary_search(files, check.parent_path() / name.substr(0, name.rfind('%'))))
            fs::remove(check, missing);
    }

    // A file that only names the identities in its own name keeps nothing, since it goes with them.
    std::map<fs::path, std::vector<std::string>> owned;
    std::map<fs::path, std::set<std::string, std::less<>>> namedBy;
    std::string buffer;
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
        const bool isChecked = std::ranges::binary_search(checks, DataFolder::CheckPathOf(file));
        if (!isChecked && fs::file_size(file, missing) > LargestUncheckedFile)
            continue;
        // Damaged or not, what a file names is kept; one that cannot be read keeps itself.
        auto& named = namedBy[file];
        if (!ForEachIdentityIn(file, buffer, [&](std::string_view id) { named.emplace(id); }))
            owned.erase(file);
        for (const std::string& owner : owners)
            named.erase(owner);
    }

    // Setting a file aside changes it, as a rename does; a file not changed since may have been named by it.
    if (const auto setAsideAt = guard.empty() ? std::nullopt : ChangedAt(guard, true))
        std::erase_if(owned, [&](const auto& file) {
            const auto changedAt = ChangedAt(file.first);
            return changedAt && *changedAt <= *setAsideAt;
        });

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

void UnreferencedFiles::Remove(std::string_view guard)
{
    // A life just let go is still in memory while its cycles wait to be collected, and would keep its people's files.
    CycleCollector::Collect();
    std::set<std::string, std::less<>> inMemory;
    CollectFromRecords(inMemory);
    fs::path setAside = guard.empty() ? fs::path() : fs::path(DataFolder::PathOf(guard).string() + ".corrupt");
    DataFolder::Later([folder = DataFolder::Path(), inMemory = std::move(inMemory), setAside = std::move(setAside)] {
        Sweep(folder, inMemory, setAside);
    });
}

} // namespace engine
