#pragma once

#include "engine/storage/json.h"

namespace TOVRENNA_FILES::Scripts {

// A packaged content file, by its path below DataJSON and without its extension. Null when it is not packaged.
inline engine::Json ContentFile(std::string_view path)
{
    return engine::Json::FromResource("DataJSON/" + std::string(path) + ".json");
}

template <class Entry>
std::vector<Entry> ContentList(std::string_view path)
{
    std::vector<Entry> entries;
    ContentFile(path).Into(entries);
    return entries;
}

} // namespace TOVRENNA_FILES::Scripts
