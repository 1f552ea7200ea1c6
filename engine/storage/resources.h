#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The read-only files that ship with the game, in the folder "resources" beside the program.
// A path has its extension and forward slashes: "DataJSON/Nations.json".
class Resources {
public:
    static const std::filesystem::path& Folder();

    // Empty for a path that would lead out of the folder.
    static std::filesystem::path PathOf(std::string_view path);
    static bool Exists(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);

    // The paths of all files below a folder, sorted.
    static std::vector<std::string> FilesIn(std::string_view folder);
};

} // namespace engine
