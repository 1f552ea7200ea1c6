#include "engine/storage/save_store.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_form.h"
#include "engine/storage/save_text.h"

#include <cerrno>
#include <fmt/core.h>
#include <map>
#include <set>

namespace engine {
namespace {

struct KeyHistory {
    bool wasUnreadable = false;
    size_t lastSize = 0;
    bool wasUnchecked = false;
};

struct StoreState {
    std::map<std::string, KeyHistory, std::less<>> keys;
    SaveStore::Trouble trouble = SaveStore::Trouble::None;
    double lastTry = 0;
    // Each file whose damage was told in this run.
    std::set<std::string, std::less<>> toldDamaged;
    // Each key whose write stopped before the disk, as its damaged file could not be set aside, until one is written.
    std::set<std::string, std::less<>> stopped;
};

// In seconds of real time.
constexpr double TimeBetweenTries = 3;

KeyHistory& HistoryOf(std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("a save key must not be empty");
    return RunWide<StoreState>().keys[std::string(key)];
}

// A damaged file is set aside before its key is written again; false when it stays in the way of the write.
bool IsOutOfTheWay(std::string_view key)
{
    auto& stopped = RunWide<StoreState>().stopped;
    if (HistoryOf(key).wasUnreadable && !DataFolder::SetAside(key)) {
        stopped.emplace(key);
        return false;
    }
    if (const auto entry = stopped.find(key); entry != stopped.end())
        stopped.erase(entry);
    return true;
}

// A file as composed lives until the last write that needs it, the year before's among them; its memory is then kept
// for the next save.
std::shared_ptr<const ComposedFile> KeptUntilWritten(ComposedFile file)
{
    return {new ComposedFile(std::move(file)), [](ComposedFile* written) {
                KeepTextBuffer(std::move(written->own));
                delete written;
            }};
}

// What is written later is put together on the writer's thread, as most of a large file's bytes are texts kept whole.
bool Replace(std::string_view key, ComposedFile file, bool isLater)
{
    if (!IsOutOfTheWay(key))
        return false;
    HistoryOf(key) = {.lastSize = file.own.size()};
    if (!isLater) {
        std::string whole = file.Whole();
        const bool isWritten = DataFolder::Write(key, whole);
        KeepTextBuffer(std::move(whole));
        KeepTextBuffer(std::move(file.own));
        return isWritten;
    }
    if (file.IsWhole())
        DataFolder::WriteLater(key, std::move(file.own));
    else
        DataFolder::WriteLater(
            key, [file = KeptUntilWritten(std::move(file))] { return file->Whole(); }, DataFolder::Check::Kept);
    return true;
}

SaveStore::Trouble TroubleOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SaveStore::Trouble::NoSpace;
    case EROFS:
    case EACCES:
    case EPERM: return SaveStore::Trouble::ReadOnly;
    case ENOTDIR:
    case EEXIST:
    case EISDIR:
    case ENOENT: return SaveStore::Trouble::NoFolder;
    default: return SaveStore::Trouble::Other;
    }
}

void SetTrouble(SaveStore::Trouble trouble)
{
    StoreState& state = RunWide<StoreState>();
    const SaveStore::Trouble was = std::exchange(state.trouble, trouble);
    if (trouble != SaveStore::Trouble::None && was == SaveStore::Trouble::None) {
        state.lastTry = Clock::RealTime();
        SaveStore::OnSaveFailed.Raise();
    }
    if (trouble != was)
        SaveStore::OnSaveTroubleChanged.Raise();
}

void TellOfFailure(int error)
{
    SetTrouble(TroubleOf(error));
}

// A file written whole ends the trouble only once no other file waits to be written after a write of it failed: a
// small file that fits on a full disk says nothing of the life that does not. So it is for every way of writing.
void TellOfOutcome(std::optional<int> outcome)
{
    if (outcome && *outcome != 0)
        TellOfFailure(*outcome);
    else if (outcome && DataFolder::IsAllWritten() && RunWide<StoreState>().stopped.empty())
        SetTrouble(SaveStore::Trouble::None);
}

} // namespace

bool SaveStore::Exists(std::string_view key)
{
    return DataFolder::Exists(key);
}

bool SaveStore::IsWritten(std::string_view key)
{
    return DataFolder::IsWritten(key);
}

void SaveStore::WaitFor(std::string_view key)
{
    DataFolder::WaitFor(key);
}

void SaveStore::SetAside(std::string_view key)
{
    HistoryOf(key).wasUnreadable = !DataFolder::SetAside(key);
    TellDamaged(key);
}

bool SaveStore::Write(std::string_view key, const ValueType& type, const void* value, bool isLater)
{
    // The last text composed for the key is a fair guess for its next, and so is the file's size, even from a run
    // before; a huge one is not trusted.
    size_t lastSize = HistoryOf(key).lastSize;
    if (lastSize == 0) {
        std::error_code missing;
        const uintmax_t size = std::filesystem::file_size(DataFolder::PathOf(key), missing);
        lastSize = missing ? 0 : std::min<uintmax_t>(size, 16 << 20);
    }
    ComposedFile file;
    const auto compose = [&] { file = ComposeSaveForm(type, value, lastSize + lastSize / 16 + 256); };
    if (!Guarded("saving", compose)) {
        TellOfFailure(0);
        return false;
    }
    if (!Replace(key, std::move(file), isLater)) {
        TellOfFailure(DataFolder::TakeLastOutcome().value_or(EIO));
        return false;
    }
    if (!isLater)
        TellOfOutcome(DataFolder::TakeLastOutcome());
    return true;
}

void SaveStore::CopyLater(std::string_view from, std::string_view to)
{
    const size_t size = HistoryOf(from).lastSize;
    if (!IsOutOfTheWay(to)) {
        TellOfFailure(errno);
        return;
    }
    HistoryOf(to) = {.lastSize = size};
    DataFolder::CopyLater(from, to);
}

void SaveStore::Flush()
{
    DataFolder::Flush();
    CheckWrites();
}

void SaveStore::CheckWrites()
{
    const std::vector<std::string> failures = DataFolder::TakeFailedWrites();
    for (const std::string& failure : failures)
        Log(failure);
    TellOfOutcome(DataFolder::TakeLastOutcome());
    StoreState& state = RunWide<StoreState>();
    if (state.trouble != Trouble::None && Clock::RealTime() - state.lastTry >= TimeBetweenTries)
        TryAgain();
}

void SaveStore::TryAgain()
{
    RunWide<StoreState>().lastTry = Clock::RealTime();
    DataFolder::RetryFailedWrites();
}

SaveStore::Trouble SaveStore::CurrentTrouble()
{
    return RunWide<StoreState>().trouble;
}

void SaveStore::TellDamaged(std::string_view name)
{
    if (RunWide<StoreState>().toldDamaged.emplace(name).second)
        OnDamaged.Raise(name);
}

bool SaveStore::WasLoadedUnchecked(std::string_view key)
{
    return HistoryOf(key).wasUnchecked;
}

bool SaveStore::Copy(std::string_view from, std::string_view to)
{
    bool isUnchecked = false;
    const auto file = DataFolder::Read(from, &isUnchecked);
    if (!file || (isUnchecked && DataFolder::KeepsChecks()))
        return false;
    if (!IsOutOfTheWay(to)) {
        TellOfFailure(errno);
        return false;
    }
    HistoryOf(to) = {.lastSize = file->size()};
    if (!DataFolder::Write(to, *file)) {
        TellOfFailure(DataFolder::TakeLastOutcome().value_or(EIO));
        return false;
    }
    TellOfOutcome(DataFolder::TakeLastOutcome());
    return true;
}

SaveStore::Outcome SaveStore::Read(std::string_view key, const ValueType& type, void* value, Unchecked unchecked)
{
    if (!Exists(key)) {
        Log(fmt::format("nothing is saved under \"{}\" at {}", key, DataFolder::PathOf(key).string()));
        return Outcome::Missing;
    }
    try {
        bool isUnchecked = false;
        auto file = DataFolder::Read(key, &isUnchecked);
        if (!file)
            throw std::runtime_error("the file cannot be opened, or does not match its check");
        if (isUnchecked && unchecked == Unchecked::Damage && DataFolder::KeepsChecks())
            throw std::runtime_error("it has lost its check, which the other files of the folder keep");
        const size_t size = file->size();
        ReadSaveForm(std::move(*file), type, value);
        // Taken once as it stands, the file is checked from now on.
        if (isUnchecked && DataFolder::AddCheck(key))
            Log(fmt::format("what is saved under \"{}\" had no check, was read as it stands and is checked now", key));
        HistoryOf(key) = {.lastSize = size, .wasUnchecked = isUnchecked};
        return Outcome::Loaded;
    } catch (const std::exception& error) {
        Log(fmt::format("what is saved under \"{}\" is unreadable: {}", key, error.what()));
        HistoryOf(key).wasUnreadable = true;
        TellDamaged(key);
        return Outcome::Unreadable;
    }
}

bool SaveStore::ReadAsItStands(std::string_view key, const ValueType& type, void* value)
{
    auto bytes = DataFolder::ReadAsItStands(key);
    if (!bytes)
        return false;
    try {
        ReadSaveForm(std::move(*bytes), type, value);
        return true;
    } catch (const std::exception& error) {
        Log(fmt::format("nothing of what is saved under \"{}\" reads as it stands: {}", key, error.what()));
        return false;
    }
}

// The texts of the objects that the first list of the key's file holds as it stands, each from its brace to the one
// that closes it, as far as the file goes: a list cut short or broken ends there.
std::vector<std::string> SaveStore::ElementsAsTheyStand(std::string_view key)
{
    const auto file = DataFolder::ReadAsItStands(key);
    if (!file)
        return {};
    const std::string_view text = *file;
    std::vector<std::string> elements;
    size_t depth = 0;
    size_t listDepth = 0;
    size_t start = std::string_view::npos;
    bool isInString = false;
    bool isEscaped = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (isInString) {
            if (isEscaped)
                isEscaped = false;
            else if (letter == '\\')
                isEscaped = true;
            else if (letter == '"')
                isInString = false;
            continue;
        }
        if (letter == '"') {
            isInString = true;
        } else if (letter == '{' || letter == '[') {
            ++depth;
            if (listDepth == 0 && letter == '[')
                listDepth = depth;
            else if (listDepth != 0 && depth == listDepth + 1 && letter == '{')
                start = at;
        } else if (letter == '}' || letter == ']') {
            if (depth == listDepth + 1 && letter == '}' && start != std::string_view::npos)
                elements.emplace_back(text.substr(start, at + 1 - start));
            if (depth == listDepth + 1)
                start = std::string_view::npos;
            if (depth == listDepth || depth == 0)
                break;
            --depth;
        }
    }
    return elements;
}

bool SaveStore::ReadText(std::string text, const ValueType& type, void* value)
{
    try {
        ReadSaveForm(std::move(text), type, value);
        return true;
    } catch (const std::exception& error) {
        Log(fmt::format("a piece of a damaged file does not read on its own: {}", error.what()));
        return false;
    }
}

bool SaveStore::IsCopyOfLastWritten(std::string_view copy, std::string_view key)
{
    return DataFolder::AreLastWrittenAlike(copy, key);
}

} // namespace engine
