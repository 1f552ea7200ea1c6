#pragma once

#include <functional>
#include <span>
#include <string>

namespace pilot {

// What a script reaches with `open NAME ...` (a screen that no menu leads to) or `given NAME ...` (a state of the life
// that would take long to play to). Each registers itself, in a file under shortcuts/:
//     const Shortcut Money("money", [](Words words) { ... words.Number(0) ... });
class Words {
public:
    explicit Words(std::span<const std::string> words) : words(words) {}

    // Each throws when the word is missing or is no number.
    const std::string& Text(size_t index) const;
    int64_t Number(size_t index) const;
    size_t Count() const { return words.size(); }

private:
    std::span<const std::string> words;
};

class Shortcut {
public:
    Shortcut(std::string name, std::function<void(Words)> run);

    // Throws when there is none of that name.
    static void Run(const std::string& name, Words words);
};

} // namespace pilot
