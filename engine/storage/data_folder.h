#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one flat folder in which the game keeps what it writes. A name may be any text but the empty one, which throws:
// whatever would lead out of the folder is escaped.
class DataFolder {
public:
    // The user's XDG data folder, until another is set.
    static const std::filesystem::path& Path();
    static void SetPath(std::filesystem::path folder);

    static std::filesystem::path PathOf(std::string_view name);
    static bool Exists(std::string_view name);

    // Nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(std::string_view name);

    // Replaces the file in one step, through a synced temporary one. On failure the old file is whole.
    static bool Write(std::string_view name, std::string_view bytes);

    // Renames a damaged file to "<name>.corrupt".
    static bool SetAside(std::string_view name);

    // Tests and the pilot need not wait for the disk.
    static void SetSyncing(bool waitForDisk);
};

} // namespace engine
