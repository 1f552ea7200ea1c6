#include "engine/storage/data_folder.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <fmt/core.h>
#include <mutex>
#include <stdexcept>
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

fs::path DefaultFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fs::path(data) / "tovrenna";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/tovrenna";
}

// These belong to the process, and outlast a restart of the game within it.
struct Settings {
    fs::path folder = DefaultFolder();
    bool syncing = true;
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

    bool WriteAll(std::string_view bytes, bool syncing) const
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
        return !syncing || fdatasync(descriptor) == 0;
    }

private:
    int descriptor;
};

// Safe on any thread: it reads no settings and logs nothing. On failure, the reason.
std::optional<std::string> ReplaceFile(const fs::path& path, std::string_view bytes, bool syncing)
{
    const fs::path temporary = path.parent_path() / (TemporaryName + path.filename().string());
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);

    if (OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes, syncing) &&
        rename(temporary.c_str(), path.c_str()) == 0)
        return std::nullopt;
    const int error = errno;
    unlink(temporary.c_str());
    return fmt::format("could not write {}: {}", path.string(), std::generic_category().message(error));
}

// The thread that writes files handed over, and what waits for it. It lives as long as the process, and finishes
// its work before the process ends.
class LaterWriter {
public:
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

    void Put(fs::path path, std::string bytes, bool syncing)
    {
        {
            const std::scoped_lock lock(mutex);
            std::erase_if(waiting, [&path](const Job& job) { return job.path == path; });
            waiting.push_back({std::move(path), std::move(bytes), syncing});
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

private:
    struct Job {
        fs::path path;
        std::string bytes;
        bool syncing;
    };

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
            const Job job = std::move(waiting.front());
            waiting.pop_front();
            writing = job.path;
            lock.unlock();
            std::optional<std::string> failure = ReplaceFile(job.path, job.bytes, job.syncing);
            lock.lock();
            writing.reset();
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

void DataFolder::SetPath(fs::path folder)
{
    TheSettings().folder = std::move(folder);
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

std::optional<std::string> DataFolder::Read(std::string_view name)
{
    const fs::path path = PathOf(name);
    Writer().WaitFor(path);
    return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll();
}

bool DataFolder::Write(std::string_view name, std::string_view bytes)
{
    const fs::path path = PathOf(name);
    Writer().WaitFor(path);
    const std::optional<std::string> failure = ReplaceFile(path, bytes, TheSettings().syncing);
    if (failure)
        Log(*failure);
    return !failure;
}

void DataFolder::WriteLater(std::string_view name, std::string bytes)
{
    Writer().Put(PathOf(name), std::move(bytes), TheSettings().syncing);
}

void DataFolder::Flush()
{
    Writer().Flush();
}

std::vector<std::string> DataFolder::TakeFailedWrites()
{
    return Writer().TakeFailures();
}

bool DataFolder::SetAside(std::string_view name)
{
    const fs::path path = PathOf(name);
    Writer().WaitFor(path);
    return rename(path.c_str(), (path.string() + ".corrupt").c_str()) == 0 || errno == ENOENT;
}

void DataFolder::SetSyncing(bool waitForDisk)
{
    TheSettings().syncing = waitForDisk;
}

} // namespace engine
