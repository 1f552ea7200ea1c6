/*
 * Finds, reads and lists the files of one folder beside the running program, with each lookup
 * resolved by PathOf, whose empty path for a refused name matches no file.
 */
#include "engine/storage/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

const fs::path& Resources::Folder()
{
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "resources";
    return folder;
}

fs::path Resources::PathOf(std::string_view path)
{
    // Normalising first brings a climb to the front: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" becomes "b" and passes.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return {};
    return Folder() / relative;
}

bool Resources::Exists(std::string_view path)
{
    std::error_code ignored;
    return fs::is_regular_file(PathOf(path), ignored);
}

std::optional<std::string> Resources::ReadText(std::string_view path)
{
    std::ifstream file(PathOf(path), std::ios::binary);
    // On Linux a directory can be opened as a stream, so Exists is needed to turn it away.
    if (!file || !Exists(path))
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Resources::FilesIn(std::string_view folder)
{
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder), ignored))
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(Folder()).generic_string());
    std::ranges::sort(paths);
    return paths;
}

} // namespace engine
