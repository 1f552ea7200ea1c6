/*
 * Defines three static lists of TextsDataFile::Data as spans over constexpr arrays that are
 * private to this source file.
 */
#include "scripts/content/texts_data_file.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr std::string_view ThingsPeopleDoRows[] = {""};

// Most rows bring their own article or possessive, but "ligament", "collarbone" and "ankle" stand
// bare, so a sentence built around a row cannot add one article for all.
constexpr std::string_view ThingsToBreakRows[] = {
    "the TV",
    "someone's trust",
    "ligament",
    "a plate",
    "the kitchen window",
    "my phone screen",
    "a wrist",
    "your mum's favourite vase",
    "the dishwasher",
    "a promise",
    "collarbone",
    "the garden fence",
    "a wine glass",
    "someone's heart",
    "the toilet seat",
    "your nose",
    "a world record",
    "the car's wing mirror",
    "ankle",
    "the silence",
    "a bank",
};

constexpr std::string_view DeathReasonsDogsRows[] = {
    "Food Poisoning", "Drowning",        "Struck by Car", "Old Age",
    "Heatstroke",     "Eaten Chocolate", "Snake Bite",    "Heart Failure",
};

} // namespace

// A span does not own its rows; it stays valid because the arrays have static storage. Its length
// follows the array, 8 for DeathReasonsDogs.
const std::span<const std::string_view> TextsDataFile::Data::ThingsPeopleDo = ThingsPeopleDoRows;
const std::span<const std::string_view> TextsDataFile::Data::ThingsToBreak = ThingsToBreakRows;
const std::span<const std::string_view> TextsDataFile::Data::DeathReasonsDogs = DeathReasonsDogsRows;

} // namespace TOVRENNA_FILES::Scripts
