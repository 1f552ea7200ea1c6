// Reading the warlord's content tables: a kind that names nothing, or a text that is missing, leaves its row out with a
// log line that names the file and the row.
#pragma once

#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

namespace TOVRENNA_FILES::Scripts {

// Ignores case and surrounding spaces. The names of kinds are plain letters, so a letter beyond them matches none.
template <engine::NamedEnum E>
std::optional<E> ParseIgnoringCase(std::string_view name)
{
    const std::string_view wanted = engine::TrimView(name);
    const auto lower = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    };
    const auto same = [&](std::string_view known) { return std::ranges::equal(known, wanted, {}, lower, lower); };
    for (const auto& member : engine::InfoOf<E>().Members())
        if (same(member.name))
            return static_cast<E>(member.value);
    return std::nullopt;
}

template <engine::NamedEnum E>
std::optional<E> ParseWarlordEnum(std::string_view name, const char* file, size_t row)
{
    const auto value = ParseIgnoringCase<E>(name);
    if (!value)
        engine::Log(fmt::format("{} row {}: \"{}\" names no kind known here; row left out", file, row, name));
    return value;
}

inline bool HasTexts(const char* file, size_t row, std::initializer_list<std::string_view> texts)
{
    for (const std::string_view text : texts)
        if (engine::TrimView(text).empty()) {
            engine::Log(fmt::format("{} row {}: a text is missing; row left out", file, row));
            return false;
        }
    return true;
}

} // namespace TOVRENNA_FILES::Scripts
