// The form of a saved file: a byte-order mark, then one compact JSON value in which a record that is met again is
// {"$ref":"N"}, its full copy ends with "$id":"N", and a subclass names itself in "$type".
// Neither direction recurses along references, so a graph may nest as deeply as a long family history needs.
#pragma once

#include "engine/storage/value_type.h"

#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A record or collection takes up to two levels of a file, so whatever is written can be read.
inline constexpr size_t DeepestGraph = 40'000;
inline constexpr size_t DeepestFile = 2 * DeepestGraph + 2;

// Both throw when they cannot go on. The value that is read into must be freshly made.
std::string WriteSaveForm(const ValueType& type, const void* value, size_t expectedSize = 256);
void ReadSaveForm(std::string text, const ValueType& type, void* value);

// Has a steady record keep the text that a save would compose for it. Reading does so for each that it fills, so that
// the first save after a load is as quick as the next.
class SteadyRecord;
void ComposeSteadyRecord(const SteadyRecord& record);

} // namespace engine
