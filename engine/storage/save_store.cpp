#include "engine/storage/save_store.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_form.h"
#include "engine/storage/save_text.h"

#include <fmt/core.h>
#include <map>

namespace engine {
namespace {

struct KeyHistory {
    bool wasUnreadable = false;
    size_t lastSize = 0;
};

struct StoreState {
    std::map<std::string, KeyHistory, std::less<>> keys;
    bool hasFailed = false;
};

KeyHistory& HistoryOf(std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("a save key must not be empty");
    return RunWide<StoreState>().keys[std::string(key)];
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
    KeyHistory& history = HistoryOf(key);
    if (history.wasUnreadable && !DataFolder::SetAside(key))
        return false;
    history = {.lastSize = file.own.size()};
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

void TellOfFailure()
{
    if (!std::exchange(RunWide<StoreState>().hasFailed, true))
        SaveStore::OnSaveFailed.Raise();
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
    if (Guarded("saving", compose) && Replace(key, std::move(file), isLater))
        return true;
    TellOfFailure();
    return false;
}

void SaveStore::CopyLater(std::string_view from, std::string_view to)
{
    const size_t size = HistoryOf(from).lastSize;
    KeyHistory& history = HistoryOf(to);
    if (history.wasUnreadable && !DataFolder::SetAside(to)) {
        TellOfFailure();
        return;
    }
    history = {.lastSize = size};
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
    if (!failures.empty())
        TellOfFailure();
}

SaveStore::Outcome SaveStore::Read(std::string_view key, const ValueType& type, void* value)
{
    if (!Exists(key)) {
        Log(fmt::format("nothing is saved under \"{}\" at {}", key, DataFolder::PathOf(key).string()));
        return Outcome::Missing;
    }
    try {
        auto file = DataFolder::Read(key);
        if (!file)
            throw std::runtime_error("the file cannot be opened");
        const size_t size = file->size();
        ReadSaveForm(std::move(*file), type, value);
        HistoryOf(key) = {.lastSize = size};
        return Outcome::Loaded;
    } catch (const std::exception& error) {
        Log(fmt::format("what is saved under \"{}\" is unreadable: {}", key, error.what()));
        HistoryOf(key).wasUnreadable = true;
        return Outcome::Unreadable;
    }
}

} // namespace engine
