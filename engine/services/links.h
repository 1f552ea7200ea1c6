#pragma once

#include <string>
#include <string_view>

namespace engine {

// The addresses of resources/Settings/links.json, by name. They are empty until a publisher fills them in.
class Links {
public:
    // A name that the file does not have is reported.
    static std::string Address(std::string_view name);

    // Hands the address to the browser, logging the name; a toast says so when there is none, or nothing to open it
    // with.
    static void Open(std::string_view name);
};

} // namespace engine
