// Whether the files that the game keeps are JSON as the standard has it, read by another reader than the game's own,
// which takes what earlier builds wrote besides. For the pilot's lives and the tests of damaged saves.
#pragma once

#include "engine/storage/data_folder.h"
#include "engine/storage/save_form.h"

#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <string>
#include <vector>

namespace pilot {

// Why a file, after its byte-order mark, is not exactly one JSON value: a control character standing raw in a text,
// an escape or a number that the standard does not know, bytes that are not UTF-8, or anything after the value. Empty
// when it is JSON.
inline std::string WhyNotJson(std::string_view file)
{
    if (file.starts_with(engine::ByteOrderMark))
        file.remove_prefix(engine::ByteOrderMark.size());
    // Iterative, as a saved graph can nest deeper than the stack.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(file.data(), file.size());
    if (!document.HasParseError())
        return {};
    const size_t at = document.GetErrorOffset();
    return fmt::format("{} at byte {}, near \"{}\"", rapidjson::GetParseError_En(document.GetParseError()), at,
                       file.substr(at < 20 ? 0 : at - 20, 40));
}

// Whether the game writes the file of the folder as JSON: all but pictures, the checks beside the files, the lock,
// files that are still being written, and those set aside as damaged.
inline bool IsWrittenAsJson(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    return !engine::DataFolder::IsCheckFile(file) && name != "%held" && !name.starts_with("%writing-") &&
           !name.ends_with(".corrupt") && file.extension() != ".png";
}

// Each file of the folder that the game writes as JSON and that is not, with why; the game's writes are waited for.
inline std::vector<std::string> FilesThatAreNotJson(const std::filesystem::path& folder)
{
    engine::DataFolder::Flush();
    std::vector<std::string> found;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (!entry.is_regular_file() || !IsWrittenAsJson(entry.path()))
            continue;
        std::ifstream stream(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        if (std::string why = WhyNotJson(bytes); !why.empty())
            found.push_back(fmt::format("{}: {}", entry.path().filename().string(), why));
    }
    std::ranges::sort(found);
    return found;
}

} // namespace pilot
