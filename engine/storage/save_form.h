// The form of a saved file: a byte-order mark, then one compact JSON value in which a record that is met again is
// {"$ref":"N"}, its full copy ends with "$id":"N", and a subclass names itself in "$type".
// Neither direction recurses along references, so a graph may nest as deeply as a long family history needs.
#pragma once

#include "engine/storage/value_type.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A record or collection takes up to two levels of a file, so whatever is written can be read.
inline constexpr size_t DeepestGraph = 40'000;
inline constexpr size_t DeepestFile = 2 * DeepestGraph + 2;

// A file as composed, before it is put together: its own text, into which go the texts that steady records keep and
// the "$id" of each record met again. Most bytes of a large file are kept texts, which never change, so the copying can
// wait for the thread that writes the file.
struct ComposedFile {
    // A kept text but its last byte, which the own text holds.
    struct Kept {
        size_t at;
        const std::string* text;
    };
    // A text of its own, such as an "$id".
    struct Insert {
        size_t at;
        std::string text;
    };

    std::string own;
    // Each in the order of `at`, and where two share a place, in the order in which they go in; a kept text goes
    // before an insert in the same place.
    std::vector<Kept> kepts;
    std::vector<Insert> inserts;
    // While the file lives, the kept texts that it names live too, whatever becomes of their records.
    std::shared_ptr<const void> keepsTexts;

    bool IsWhole() const { return kepts.empty() && inserts.empty(); }
    std::string Whole() const;
};

// All throw when they cannot go on. The value that is read into must be freshly made.
ComposedFile ComposeSaveForm(const ValueType& type, const void* value, size_t expectedSize = 256);
std::string WriteSaveForm(const ValueType& type, const void* value, size_t expectedSize = 256);
// No text that the game saves is longer; a longer one is damage.
inline constexpr size_t LongestSavedText = 1 << 20;
// A file of an earlier build may lack members that records have gained since: they keep the constructor's values.
void ReadSaveForm(std::string text, const ValueType& type, void* value);

// Has a steady record keep the text that a save would compose for it. Reading does so for each that it fills, so that
// the first save after a load is as quick as the next.
class SteadyRecord;
void ComposeSteadyRecord(const SteadyRecord& record);

} // namespace engine
