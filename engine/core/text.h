#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Searching and editing. All texts are UTF-8 and all comparisons are exact.
bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view part, std::string_view replacement);
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);
bool IsBlank(std::string_view text);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);

// Puts the values in for "{0}", "{1}"... in one pass, so a value that holds a placeholder stays as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// Code points. A damaged byte counts as one replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
int Utf8Length(std::string_view text);
std::string Utf8Left(std::string_view text, int count);

// Case of Latin, Greek and Cyrillic letters.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string Capitalize(std::string_view text);

// The whole text as a number, blanks around it allowed.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "1,234,567", and the same after a currency symbol.
std::string FormatGrouped(int64_t value);
std::string FormatMoney(std::string_view symbol, int64_t amount);

// "1,234.50" and "1234.50", halves rounded away from zero.
std::string FormatGrouped(double value, int decimals);
std::string FormatFixed(double value, int decimals);

// As short as 15 significant digits allow: "12", "0.5".
std::string FormatNumber(double value);

} // namespace engine
