#include "engine/storage/data_folder.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/storage/save_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fmt/core.h>
#include <map>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <set>
#include <span>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// No escaped name can be this one, as a percent sign is always followed by two hexadecimal digits.
constexpr const char* TemporaryName = "%writing-";
constexpr size_t LongestName = 200;

// The file by whose lock one process holds the folder. No escaped name begins with a percent sign and a letter beyond
// the hexadecimal digits.
constexpr const char* HoldName = "%held";

// Beside each file lies its check: the fingerprints that the file may have, so that damage which still parses is
// found. No escaped name ends so, for the same reason.
constexpr std::string_view CheckSuffix = "%check";

// A home that is not a whole path would put the folder wherever the game happened to be started.
std::optional<fs::path> HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return fs::path(home);
    std::vector<char> buffer(16384);
    passwd entry;
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return fs::path(found->pw_dir);
    return std::nullopt;
}

std::optional<fs::path> DefaultFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fs::path(data) / "tovrenna";
    if (const auto home = HomeFolder())
        return *home / ".local/share/tovrenna";
    return std::nullopt;
}

// These belong to the process, and outlast a restart of the game within it.
struct Settings {
    fs::path folder = DefaultFolder().value_or(fs::path());
    bool syncing = true;
    // The open folder and lock file whose locks hold a folder, and which folder.
    int heldDirectory = -1;
    int held = -1;
    fs::path heldFolder;
    // Why the folder last asked for could not be held, when that was not for another copy holding it.
    std::optional<std::string> holdTrouble;
};

Settings& TheSettings()
{
    static Settings settings;
    return settings;
}

uint64_t Fingerprint(std::string_view text)
{
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

// Eight bytes a step. Each step is one-to-one in the hash, so two texts that differ within one word never share a
// print, whichever word it is: every flipped byte is found.
uint64_t ContentPrint(std::string_view bytes)
{
    constexpr uint64_t Prime = 0x100000001b3;
    uint64_t hash = 0xcbf29ce484222325 ^ bytes.size();
    for (; bytes.size() >= 8; bytes.remove_prefix(8)) {
        uint64_t word;
        std::memcpy(&word, bytes.data(), 8);
        hash = (hash ^ word) * Prime;
        hash ^= hash >> 29;
    }
    uint64_t tail = 0;
    if (!bytes.empty())
        std::memcpy(&tail, bytes.data(), bytes.size());
    hash = (hash ^ tail) * Prime;
    return hash ^ (hash >> 32);
}

std::string FileNameFor(std::string_view name)
{
    if (name.empty())
        throw std::invalid_argument("a file in the data folder needs a name");

    std::string file;
    for (const unsigned char letter : name) {
        const bool unsafe = letter < ' ' || letter == '/' || letter == '\\' || letter == '%';
        if (unsafe || (letter == '.' && file.empty()))
            file += fmt::format("%{:02X}", letter);
        else
            file += static_cast<char>(letter);
    }
    return file.size() <= LongestName ? file
                                      : fmt::format("{}%{:016X}", file.substr(0, LongestName), Fingerprint(name));
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    std::optional<std::string> ReadAll() const
    {
        struct stat status;
        if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        std::string bytes(status.st_size, '\0');
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t count = read(descriptor, bytes.data() + done, bytes.size() - done);
            if (count > 0)
                done += count;
            else if (count == 0 || errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

    bool WriteAll(std::string_view bytes, bool syncing) const { return Put(bytes) && (!syncing || Sync()); }

    // Hands the bytes to the system, which writes them out in its own time.
    bool Put(std::string_view bytes) const
    {
        if (descriptor < 0)
            return false;
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count > 0)
                bytes.remove_prefix(count);
            else if (count == 0 || errno != EINTR)
                return false;
        }
        return true;
    }

    // Has the disk start on what was put, without waiting for it, so that work done meanwhile is not added to the
    // wait. Only a hint: Sync still waits for everything.
    void StartWriting() const { sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE); }

    bool Sync() const { return fdatasync(descriptor) == 0; }

private:
    int descriptor;
};

// A file made anew, never one opened through a name that is there already: a link of that name would lead the write
// out of the folder, and the link itself would then be renamed into the file's place.
OpenFile NewFile(const fs::path& path)
{
    unlink(path.c_str());
    return OpenFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
}

fs::path CheckPathOf(const fs::path& path)
{
    return path.parent_path() / (path.filename().string() + std::string(CheckSuffix));
}

// The print of what each file holds now, once this run has read or written it.
class KnownPrints {
public:
    std::optional<uint64_t> Of(const fs::path& path)
    {
        const std::scoped_lock lock(mutex);
        const auto known = prints.find(path);
        return known == prints.end() ? std::nullopt : std::optional(known->second);
    }
    void Set(const fs::path& path, uint64_t print)
    {
        const std::scoped_lock lock(mutex);
        prints[path] = print;
    }
    void Forget(const fs::path& path)
    {
        const std::scoped_lock lock(mutex);
        prints.erase(path);
    }

private:
    std::mutex mutex;
    std::map<fs::path, uint64_t> prints;
};

KnownPrints& Known()
{
    static KnownPrints known;
    return known;
}

// One print a line in hexadecimal, and last the check's own, so that a damaged check is told from a damaged file.
std::string CheckText(std::span<const uint64_t> prints)
{
    std::string text;
    for (const uint64_t print : prints)
        text += fmt::format("{:016x}\n", print);
    return text + fmt::format("{:016x}\n", Fingerprint(text));
}

enum class CheckState { Missing, Damaged, Read };

CheckState ReadCheck(const fs::path& path, std::vector<uint64_t>& prints);

// Safe on any thread: it reads no settings and logs nothing. On failure, the reason, and the system's error number in
// `error`. The check is renamed into place
// before the file, and holds the print of the file that it replaces as well, so a kill between the two renames leaves
// a file that matches its check.
std::optional<std::string> ReplaceFile(const fs::path& path, std::string_view bytes, bool syncing, bool isChecked,
                                       int& error)
{
    const fs::path temporary = path.parent_path() / (TemporaryName + path.filename().string());
    const fs::path check = CheckPathOf(path);
    const fs::path temporaryCheck = CheckPathOf(temporary);
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);

    // The file's print is taken while the disk writes the file.
    uint64_t print = 0;
    const auto fileIsWritten = [&] {
        const OpenFile file = NewFile(temporary);
        if (!file.Put(bytes))
            return false;
        if (syncing)
            file.StartWriting();
        if (isChecked)
            print = ContentPrint(bytes);
        return !syncing || file.Sync();
    };
    const auto checkIsWritten = [&] {
        if (!isChecked)
            return unlink(check.c_str()) == 0 || errno == ENOENT;
        std::vector<uint64_t> prints{print};
        std::optional<uint64_t> onDisk = Known().Of(path);
        if (!onDisk)
            if (const auto old = OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll())
                onDisk = ContentPrint(*old);
        if (onDisk && *onDisk != print)
            prints.push_back(*onDisk);
        return NewFile(temporaryCheck).WriteAll(CheckText(prints), syncing) &&
               rename(temporaryCheck.c_str(), check.c_str()) == 0;
    };
    if (fileIsWritten() && checkIsWritten() && rename(temporary.c_str(), path.c_str()) == 0) {
        if (isChecked)
            Known().Set(path, print);
        else
            Known().Forget(path);
        return std::nullopt;
    }
    error = errno;
    unlink(temporary.c_str());
    unlink(temporaryCheck.c_str());
    return fmt::format("could not write {}: {}", path.string(), std::generic_category().message(error));
}

CheckState ReadCheck(const fs::path& path, std::vector<uint64_t>& prints)
{
    const auto text = OpenFile(CheckPathOf(path), O_RDONLY | O_NONBLOCK).ReadAll();
    if (!text)
        return access(CheckPathOf(path).c_str(), F_OK) == 0 ? CheckState::Damaged : CheckState::Missing;
    constexpr size_t Line = 17;
    if (text->size() < 2 * Line || text->size() % Line != 0)
        return CheckState::Damaged;
    std::vector<uint64_t> read;
    for (size_t at = 0; at < text->size(); at += Line) {
        uint64_t print = 0;
        const char* begin = text->data() + at;
        const auto [end, error] = std::from_chars(begin, begin + Line - 1, print, 16);
        if (error != std::errc() || end != begin + Line - 1 || begin[Line - 1] != '\n' ||
            fmt::format("{:016x}", print) != std::string_view(begin, Line - 1))
            return CheckState::Damaged;
        read.push_back(print);
    }
    const uint64_t own = read.back();
    read.pop_back();
    if (own != Fingerprint(std::string_view(*text).substr(0, text->size() - Line)))
        return CheckState::Damaged;
    prints = std::move(read);
    return CheckState::Read;
}

// The file as it is on disk, when it matches its check. Safe on any thread, as ReplaceFile is. What is wrong with the
// file or its check goes to `problem`, and a file that cannot be read leaves `problem` empty. The game writes a file
// and its check together, so a damaged check means damage to the pair: the file may be damaged as well, in a way that
// still reads. A file without a check is read all the same, and `isUnchecked` tells so.
std::optional<std::string> ReadChecked(const fs::path& path, std::string& problem, bool* isUnchecked = nullptr)
{
    auto bytes = OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll();
    if (!bytes)
        return std::nullopt;
    const uint64_t print = ContentPrint(*bytes);
    std::vector<uint64_t> prints;
    switch (ReadCheck(path, prints)) {
    case CheckState::Damaged: problem = fmt::format("the check of {} is damaged", path.string()); return std::nullopt;
    case CheckState::Missing:
        if (isUnchecked)
            *isUnchecked = true;
        break;
    case CheckState::Read:
        if (std::ranges::find(prints, print) == prints.end()) {
            problem = fmt::format("{} is damaged: it does not match its check", path.string());
            return std::nullopt;
        }
    }
    Known().Set(path, print);
    return bytes;
}

// Whether each folder held the check of any file as this run first used it. The run notes it before it writes a
// check of its own, so that the checks it gives the files of an earlier build do not count.
struct FolderAtFirstUse {
    std::map<fs::path, bool> keepsChecks;
};

bool HoldsAnyCheck(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (const std::string name = entry->path().filename().string();
            name.ends_with(CheckSuffix) && !name.starts_with(TemporaryName))
            return true;
    return false;
}

void NoteFolderAtFirstUse()
{
    auto& known = RunWide<FolderAtFirstUse>().keepsChecks;
    if (const fs::path& folder = TheSettings().folder; !known.contains(folder))
        known.emplace(folder, HoldsAnyCheck(folder));
}

// The thread that writes files handed over, and what waits for it. It lives as long as the process, and finishes
// its work before the process ends.
class LaterWriter {
public:
    // Bytes made on the writer's thread, or nothing and the reason why.
    using Make = std::function<std::optional<std::string>(std::string& problem)>;

    ~LaterWriter()
    {
        {
            const std::scoped_lock lock(mutex);
            isStopping = true;
        }
        changed.notify_all();
        if (thread.joinable())
            thread.join();
    }

    void Put(fs::path path, std::string bytes, bool syncing, bool isChecked, Make make = {})
    {
        {
            const std::scoped_lock lock(mutex);
            Push({.path = std::move(path),
                  .bytes = std::make_shared<const std::string>(std::move(bytes)),
                  .syncing = syncing,
                  .isChecked = isChecked,
                  .make = std::move(make)});
        }
        changed.notify_all();
    }

    // A newer write of `from` may still take the place of one that waits, behind the copy, so the copy takes the
    // waiting bytes themselves; otherwise it reads the file once what is ahead of it is written.
    void PutCopy(const fs::path& from, fs::path to, bool syncing)
    {
        {
            const std::scoped_lock lock(mutex);
            const auto waits = std::ranges::find(waiting, from, &Job::path);
            Job copy{.path = std::move(to), .syncing = syncing, .isChecked = true};
            if (waits != waiting.end() && !waits->make)
                copy.bytes = waits->bytes;
            else if (waits != waiting.end())
                copy.make = waits->make;
            else
                copy.make = [from, to = copy.path](std::string& problem) {
                    auto bytes = ReadChecked(from, problem);
                    if (!bytes)
                        problem = fmt::format("could not write {}: {}", to.string(),
                                              problem.empty() ? from.string() + " cannot be read" : problem);
                    return bytes;
                };
            Push(std::move(copy));
        }
        changed.notify_all();
    }

    void PutTask(std::function<void()> task)
    {
        {
            const std::scoped_lock lock(mutex);
            waiting.push_back({.task = std::move(task)});
            if (!thread.joinable())
                thread = std::thread([this] { Run(); });
        }
        changed.notify_all();
    }

    bool IsPending(const fs::path& path)
    {
        const std::scoped_lock lock(mutex);
        return IsPendingLocked(path);
    }

    void WaitFor(const fs::path& path)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !IsPendingLocked(path); });
    }

    void Flush()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return waiting.empty() && !writing; });
    }

    std::vector<std::string> TakeFailures()
    {
        const std::scoped_lock lock(mutex);
        return std::exchange(failures, {});
    }

    std::optional<int> TakeLastOutcome()
    {
        const std::scoped_lock lock(mutex);
        return std::exchange(lastOutcome, std::nullopt);
    }

    bool IsAllWritten()
    {
        const std::scoped_lock lock(mutex);
        return unwritten.empty();
    }

    // A file deleted is no longer to be written.
    void Forget(const fs::path& path)
    {
        const std::scoped_lock lock(mutex);
        failed.erase(path);
        unwritten.erase(path);
    }

    // A write done on the caller's thread, told here so that what failed is kept for another try.
    void Note(const fs::path& path, std::string_view bytes, bool syncing, bool isChecked, int error)
    {
        const std::scoped_lock lock(mutex);
        lastOutcome = error != 0 ? error : lastOutcome.value_or(0);
        if (error == 0) {
            failed.erase(path);
            unwritten.erase(path);
        } else {
            unwritten.insert(path);
            failed[path] = {.path = path,
                            .bytes = std::make_shared<const std::string>(bytes),
                            .syncing = syncing,
                            .isChecked = isChecked};
        }
    }

    // Hands over again each write that failed, unless a newer one for its file was handed over since.
    bool Retry()
    {
        {
            const std::scoped_lock lock(mutex);
            if (failed.empty())
                return false;
            for (auto& [path, job] : std::exchange(failed, {}))
                Push(std::move(job));
        }
        changed.notify_all();
        return true;
    }

private:
    struct Job {
        fs::path path;
        std::shared_ptr<const std::string> bytes;
        bool syncing = true;
        bool isChecked = true;
        std::function<void()> task;
        Make make;
    };

    void Push(Job job)
    {
        failed.erase(job.path);
        std::erase_if(waiting, [&job](const Job& other) { return other.path == job.path; });
        waiting.push_back(std::move(job));
        if (!thread.joinable())
            thread = std::thread([this] { Run(); });
    }

    bool IsPendingLocked(const fs::path& path) const
    {
        return writing == path || std::ranges::any_of(waiting, [&path](const Job& job) { return job.path == path; });
    }

    void Run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !waiting.empty() || isStopping; });
            if (waiting.empty())
                return;
            Job job = std::move(waiting.front());
            waiting.pop_front();
            writing = job.path;
            lock.unlock();
            std::optional<std::string> failure;
            int error = 0;
            if (job.task) {
                job.task();
            } else if (!job.make) {
                failure = ReplaceFile(job.path, *job.bytes, job.syncing, job.isChecked, error);
            } else if (std::string problem; auto made = job.make(problem)) {
                failure = ReplaceFile(job.path, *made, job.syncing, job.isChecked, error);
                // What failed is tried again as the bytes made, so that nothing that the making holds outlives this.
                if (failure)
                    job.bytes = std::make_shared<const std::string>(std::move(*made));
                else
                    KeepTextBuffer(std::move(*made));
                job.make = {};
            } else {
                failure = std::move(problem);
                error = EIO;
                job.make = {};
            }
            lock.lock();
            writing.reset();
            if (!job.task) {
                lastOutcome = failure ? error : lastOutcome.value_or(0);
                if (failure)
                    unwritten.insert(job.path);
                else
                    unwritten.erase(job.path);
            }
            // A newer write of the file, handed over meanwhile, takes the place of the one that failed; a copy whose
            // source could not be read is not tried again.
            if (failure && !job.task && job.bytes && !IsPendingLocked(job.path))
                failed[job.path] = std::move(job);
            else if (!job.task)
                failed.erase(job.path);
            if (failure)
                failures.push_back(std::move(*failure));
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> waiting;
    std::optional<fs::path> writing;
    std::vector<std::string> failures;
    // The writes that failed, by file, and how the writes since the outcome was last taken ended: 0 when each was
    // written, else the error number of the last that failed.
    std::map<fs::path, Job> failed;
    // Each file whose last write failed, until one of it is written whole, whether that is the write tried again or a
    // newer one that took its place.
    std::set<fs::path> unwritten;
    std::optional<int> lastOutcome;
    bool isStopping = false;
    std::thread thread;
};

LaterWriter& Writer()
{
    static LaterWriter writer;
    return writer;
}

} // namespace

const fs::path& DataFolder::Path()
{
    return TheSettings().folder;
}

std::optional<fs::path> DataFolder::DefaultPath()
{
    return DefaultFolder();
}

void DataFolder::SetPath(fs::path folder)
{
    TheSettings().folder = std::move(folder);
}

namespace {

// The file of the lock, which is only ever opened, never written. Anything else of its name that is not a folder, such
// as a link, is put out of the way first; a file of the name is never removed, as another process may hold its lock.
// A folder that cannot be written may lack it; what there is of the name and cannot be opened is a trouble.
struct HoldFile {
    int descriptor = -1;
    std::optional<std::string> trouble;
};

HoldFile OpenHoldFile(const fs::path& path)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        int error = errno;
        if (descriptor < 0 && (error == EACCES || error == EROFS)) {
            descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (descriptor < 0 && errno == ENOENT)
                return {};
            if (descriptor < 0)
                error = errno;
        }
        struct stat status;
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
            return {descriptor};
        if (descriptor >= 0)
            close(descriptor);
        if (lstat(path.c_str(), &status) != 0)
            return {-1, fmt::format("\"{}\" in it cannot be made ({})", HoldName, std::strerror(error))};
        if (S_ISDIR(status.st_mode))
            return {-1, fmt::format("\"{}\" in it is a folder, where the game keeps a file of that name", HoldName)};
        if (S_ISREG(status.st_mode))
            return {-1, fmt::format("\"{}\" in it cannot be opened ({}){}", HoldName, std::strerror(error),
                                    status.st_uid != geteuid() ? ": it belongs to another user" : "")};
        if (unlink(path.c_str()) != 0)
            return {-1, fmt::format("\"{}\" in it cannot be put out of the way ({})", HoldName, std::strerror(errno))};
    }
    return {-1, fmt::format("\"{}\" in it keeps changing", HoldName)};
}

// Whether the lock is taken within the patience; false when another process keeps it.
bool LockWithin(int descriptor, std::chrono::milliseconds patience)
{
    constexpr std::chrono::milliseconds Poll(50);
    for (auto waited = std::chrono::milliseconds(0); flock(descriptor, LOCK_EX | LOCK_NB) != 0; waited += Poll) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true;
        if (waited >= patience)
            return false;
        std::this_thread::sleep_for(Poll);
    }
    return true;
}

void LetGo(Settings& settings)
{
    for (int* descriptor : {&settings.held, &settings.heldDirectory})
        if (*descriptor >= 0)
            close(std::exchange(*descriptor, -1));
    settings.heldFolder.clear();
}

} // namespace

// The folder itself is locked, which no one can take away under a running game as one can its lock file; the lock file
// is locked too, as that is what an earlier build of the game holds a folder by.
bool DataFolder::Hold(std::chrono::milliseconds patience)
{
    Settings& settings = TheSettings();
    settings.holdTrouble.reset();
    if (settings.heldDirectory >= 0 && settings.heldFolder == settings.folder)
        return true;
    LetGo(settings);
    std::error_code ignored;
    fs::create_directories(settings.folder, ignored);
    const int directory = open(settings.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened holds nothing to mix; the saves that fail there tell why.
    if (directory < 0)
        return true;
    // The folder's own lock comes first: a copy that finds it taken has made nothing in the folder.
    const auto started = std::chrono::steady_clock::now();
    if (!LockWithin(directory, patience)) {
        close(directory);
        return false;
    }
    const HoldFile file = OpenHoldFile(settings.folder / HoldName);
    if (file.trouble) {
        close(directory);
        settings.holdTrouble = file.trouble;
        return false;
    }
    const auto left = std::max(
        std::chrono::milliseconds(0),
        patience - std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started));
    if (file.descriptor >= 0 && !LockWithin(file.descriptor, left)) {
        close(directory);
        close(file.descriptor);
        return false;
    }
    settings.heldDirectory = directory;
    settings.held = file.descriptor;
    settings.heldFolder = settings.folder;
    return true;
}

const std::optional<std::string>& DataFolder::HoldTrouble()
{
    return TheSettings().holdTrouble;
}

fs::path DataFolder::PathOf(std::string_view name)
{
    return Path() / FileNameFor(name);
}

// A file still to be written counts as there; should its write fail, reading it finds it missing.
bool DataFolder::Exists(std::string_view name)
{
    const fs::path path = PathOf(name);
    return Writer().IsPending(path) || access(path.c_str(), F_OK) == 0;
}

bool DataFolder::IsWritten(std::string_view name)
{
    const fs::path path = PathOf(name);
    Writer().WaitFor(path);
    return access(path.c_str(), F_OK) == 0;
}

void DataFolder::WaitFor(std::string_view name)
{
    Writer().WaitFor(PathOf(name));
}

std::optional<std::string> DataFolder::Read(std::string_view name, bool* isUnchecked)
{
    NoteFolderAtFirstUse();
    const fs::path path = PathOf(name);
    Writer().WaitFor(path);
    if (isUnchecked)
        *isUnchecked = false;
    std::string problem;
    auto bytes = ReadChecked(path, problem, isUnchecked);
    if (!problem.empty())
        Log(problem);
    return bytes;
}

bool DataFolder::KeepsChecks()
{
    NoteFolderAtFirstUse();
    return RunWide<FolderAtFirstUse>().keepsChecks.at(TheSettings().folder);
}

bool DataFolder::AddCheck(std::string_view name)
{
    NoteFolderAtFirstUse();
    const fs::path path = PathOf(name);
    Writer().WaitFor(path);
    const auto bytes = OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll();
    if (!bytes)
        return false;
    const uint64_t print = ContentPrint(*bytes);
    const fs::path check = CheckPathOf(path);
    const fs::path temporary = CheckPathOf(path.parent_path() / (TemporaryName + path.filename().string()));
    const bool isWritten = NewFile(temporary).WriteAll(CheckText({&print, 1}), TheSettings().syncing) &&
                           rename(temporary.c_str(), check.c_str()) == 0;
    if (!isWritten) {
        unlink(temporary.c_str());
        return false;
    }
    Known().Set(path, print);
    return true;
}

bool DataFolder::AreLastWrittenAlike(std::string_view name, std::string_view other)
{
    const fs::path path = PathOf(name);
    const fs::path otherPath = PathOf(other);
    Writer().WaitFor(path);
    Writer().WaitFor(otherPath);
    std::vector<uint64_t> prints;
    std::vector<uint64_t> otherPrints;
    return ReadCheck(path, prints) == CheckState::Read && ReadCheck(otherPath, otherPrints) == CheckState::Read &&
           prints.front() == otherPrints.front();
}

std::optional<std::string> DataFolder::ReadAsItStands(std::string_view name)
{
    const fs::path path = PathOf(name);
    Writer().WaitFor(path);
    return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll();
}

bool DataFolder::Write(std::string_view name, std::string_view bytes, Check check)
{
    NoteFolderAtFirstUse();
    const fs::path path = PathOf(name);
    Writer().WaitFor(path);
    int error = 0;
    const std::optional<std::string> failure =
        ReplaceFile(path, bytes, TheSettings().syncing, check == Check::Kept, error);
    if (failure)
        Log(*failure);
    Writer().Note(path, bytes, TheSettings().syncing, check == Check::Kept, failure ? error : 0);
    return !failure;
}

void DataFolder::WriteLater(std::string_view name, std::string bytes)
{
    NoteFolderAtFirstUse();
    Writer().Put(PathOf(name), std::move(bytes), TheSettings().syncing, true);
}

void DataFolder::WriteLater(std::string_view name, std::function<std::string()> make, Check check)
{
    NoteFolderAtFirstUse();
    Writer().Put(PathOf(name), {}, TheSettings().syncing, check == Check::Kept,
                 [make = std::move(make)](std::string&) { return std::optional(make()); });
}

void DataFolder::CopyLater(std::string_view from, std::string_view to)
{
    NoteFolderAtFirstUse();
    Writer().PutCopy(PathOf(from), PathOf(to), TheSettings().syncing);
}

void DataFolder::Flush()
{
    Writer().Flush();
}

std::vector<std::string> DataFolder::TakeFailedWrites()
{
    return Writer().TakeFailures();
}

std::optional<int> DataFolder::TakeLastOutcome()
{
    return Writer().TakeLastOutcome();
}

bool DataFolder::IsAllWritten()
{
    return Writer().IsAllWritten();
}

bool DataFolder::RetryFailedWrites()
{
    return Writer().Retry();
}

bool DataFolder::SetAside(std::string_view name)
{
    NoteFolderAtFirstUse();
    const fs::path path = PathOf(name);
    Writer().WaitFor(path);
    if (rename(path.c_str(), (path.string() + ".corrupt").c_str()) != 0 && errno != ENOENT)
        return false;
    Known().Forget(path);
    unlink(CheckPathOf(path).c_str());
    return true;
}

bool DataFolder::Remove(std::string_view name)
{
    NoteFolderAtFirstUse();
    const fs::path path = PathOf(name);
    Writer().WaitFor(path);
    return RemoveOnWriter(path);
}

void DataFolder::Later(std::function<void()> task)
{
    NoteFolderAtFirstUse();
    Writer().PutTask(std::move(task));
}

bool DataFolder::RemoveOnWriter(const fs::path& file)
{
    Known().Forget(file);
    Writer().Forget(file);
    const bool isGone = unlink(file.c_str()) == 0 || errno == ENOENT;
    unlink(CheckPathOf(file).c_str());
    return isGone;
}

fs::path DataFolder::CheckPathOf(const fs::path& file)
{
    return engine::CheckPathOf(file);
}

bool DataFolder::IsCheckFile(const fs::path& file)
{
    return file.filename().string().ends_with(CheckSuffix);
}

void DataFolder::SetSyncing(bool waitForDisk)
{
    TheSettings().syncing = waitForDisk;
}

} // namespace engine
