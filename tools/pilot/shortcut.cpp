/*
 * Keeps a table from names to callbacks, filled as static objects are constructed and searched
 * when a shortcut is run by name.
 */
#include "tools/pilot/shortcut.h"

#include "engine/core/text.h"

#include <map>
#include <stdexcept>

namespace pilot {
namespace {

std::map<std::string, std::function<void(Words)>>& Shortcuts()
{
    // Built on the first call, because shortcuts in other files register during static
    // initialization, whose order across files is unspecified.
    static std::map<std::string, std::function<void(Words)>> shortcuts;
    return shortcuts;
}

} // namespace

const std::string& Words::Text(size_t index) const
{
    if (index >= words.size())
        throw std::runtime_error("a word is missing");
    return words[index];
}

int64_t Words::Number(size_t index) const
{
    const auto number = engine::ParseInteger(Text(index));
    return number ? *number : throw std::runtime_error(Text(index) + " is no whole number");
}

Shortcut::Shortcut(std::string name, std::function<void(Words)> run)
{
    // For a name already taken, emplace keeps the first entry and this throws; during static
    // initialization that ends the program.
    if (!Shortcuts().emplace(name, std::move(run)).second)
        throw std::logic_error("two shortcuts are named " + name);
}

void Shortcut::Run(const std::string& name, Words words)
{
    if (const auto found = Shortcuts().find(name); found != Shortcuts().end())
        return found->second(words);
    std::string known;
    for (const auto& shortcut : Shortcuts())
        known += " " + shortcut.first;
    throw std::runtime_error("there is no shortcut " + name + "; there are:" + known);
}

} // namespace pilot
