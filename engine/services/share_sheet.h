#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Sharing, as a desktop can do it: the picture stays in its file, the text goes to the clipboard, and a toast says so.
class ShareSheet {
public:
    struct Content {
        std::string text;
        std::string link;
        std::filesystem::path picture;
    };

    // Gives the name of the target that took the content.
    static std::string Share(const Content& content);
};

} // namespace engine
