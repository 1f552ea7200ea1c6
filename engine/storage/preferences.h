#pragma once

#include <string>
#include <string_view>

namespace engine {

// The player's settings: integers and texts by key, in one file that is saved at every change.
class Preferences {
public:
    static bool HasKey(std::string_view key);

    // Whether the settings came from their file or have been set since: false on a first launch, and after the file was
    // lost or set aside as damaged, until something is set.
    static bool IsStored();

    // The fallback is for a key that is missing or holds the other kind of value.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
};

} // namespace engine
