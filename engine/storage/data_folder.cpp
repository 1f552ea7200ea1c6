#include "engine/storage/data_folder.h"

#include "engine/core/log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <stdexcept>
#include <sys/stat.h>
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

    bool WriteAll(std::string_view bytes) const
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
        return !TheSettings().syncing || fdatasync(descriptor) == 0;
    }

private:
    int descriptor;
};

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

bool DataFolder::Exists(std::string_view name)
{
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> DataFolder::Read(std::string_view name)
{
    return OpenFile(PathOf(name), O_RDONLY | O_NONBLOCK).ReadAll();
}

bool DataFolder::Write(std::string_view name, std::string_view bytes)
{
    const fs::path path = PathOf(name);
    const fs::path temporary = Path() / (TemporaryName + path.filename().string());
    std::error_code ignored;
    fs::create_directories(Path(), ignored);

    if (OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes) &&
        rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    Log(fmt::format("could not write {}: {}", path.string(), std::strerror(errno)));
    unlink(temporary.c_str());
    return false;
}

bool DataFolder::SetAside(std::string_view name)
{
    const std::string path = PathOf(name).string();
    return rename(path.c_str(), (path + ".corrupt").c_str()) == 0 || errno == ENOENT;
}

void DataFolder::SetSyncing(bool waitForDisk)
{
    TheSettings().syncing = waitForDisk;
}

} // namespace engine
