/*
 * Does decimal arithmetic on 128-bit whole digits and a scale, the value being the digits divided
 * by ten to the scale: 0.15 is 15 at scale 2. Sums take the longer of the two scales; products and
 * quotients are rounded to MaxScale decimals. Sums and products that do not fit throw instead of
 * wrapping round, through Times or the check in operator+.
 */
#include "engine/core/decimal.h"

#include "engine/core/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

constexpr int MaxScale = 14;

__int128 PowerOfTen(int exponent)
{
    __int128 power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

__int128 Times(__int128 a, __int128 b)
{
    __int128 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        throw std::overflow_error("decimal overflow");
    return product;
}

__int128 Magnitude(__int128 value)
{
    return value < 0 ? -value : value;
}

__int128 DivideHalfToEven(__int128 dividend, __int128 divisor)
{
    const __int128 quotient = dividend / divisor;
    // Twice the remainder against the divisor tells under, at or over half. 25 by 10 is an exact
    // half and stays at the even 2; 35 by 10 goes from 3 to 4.
    const __int128 excess = 2 * Magnitude(dividend % divisor) - Magnitude(divisor);
    const bool away = excess > 0 || (excess == 0 && quotient % 2 != 0);
    // The step follows the operands' signs, since the quotient may be 0 and have none: -7 by 10
    // gives -1.
    return quotient + (away ? ((dividend < 0) == (divisor < 0) ? 1 : -1) : 0);
}

} // namespace

Decimal Decimal::Exactly(__int128 digits, int scale)
{
    Decimal result;
    result.digits = digits;
    result.scale = scale;
    return result;
}

Decimal Decimal::FromDouble(double value)
{
    constexpr double Limit = 9e18;
    if (std::isnan(value) || value == 0)
        return {};
    value = std::clamp(value, -Limit, Limit);
    // 1234.5 has 4 whole digits, so it is written with 11 decimals, and the loop below cuts the
    // zeros back to 12345 at scale 1.
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    Decimal result = Parse(fmt::format("{:.{}f}", value, std::clamp(15 - wholeDigits, 0, MaxScale))).value();
    for (; result.scale > 0 && result.digits % 10 == 0; --result.scale)
        result.digits /= 10;
    return result;
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    text = TrimView(text);
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative);
    const size_t point = text.find('.');
    // 36 digits stay below the limit of 128 bits, so the sum below cannot overflow. The minus sign
    // is already off and not counted.
    if (text.empty() || text == "." || text.size() > 36)
        return std::nullopt;

    __int128 digits = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (at == point)
            continue;
        if (text[at] < '0' || text[at] > '9')
            return std::nullopt;
        digits = digits * 10 + (text[at] - '0');
    }
    const int scale = point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return Exactly(negative ? -digits : digits, scale).Round(MaxScale);
}

// Where the digits and the power of ten are both exact doubles, one division rounds the quotient correctly, as
// reading the text would.
double Decimal::ToDouble() const
{
    constexpr __int128 ExactDigits = __int128{1} << 53;
    constexpr int ExactPowers = 22;
    static constexpr auto Powers = [] {
        std::array<double, ExactPowers + 1> powers{};
        double power = 1;
        for (double& each : powers) {
            each = power;
            power *= 10;
        }
        return powers;
    }();
    if (digits > -ExactDigits && digits < ExactDigits && scale >= 0 && scale <= ExactPowers)
        return static_cast<double>(digits) / Powers[scale];
    return ParseDouble(ToString()).value();
}

int64_t Decimal::ToInt64() const
{
    using Limits = std::numeric_limits<int64_t>;
    return static_cast<int64_t>(std::clamp<__int128>(digits / PowerOfTen(scale), Limits::min(), Limits::max()));
}

int64_t Decimal::ToNearestInt64() const
{
    // ToInt64 cuts towards zero, so the half is added on the positive side: -2.5 turns to 2.5,
    // then 3.0, then -3.
    const Decimal half(5, 1);
    return digits < 0 ? -(-*this + half).ToInt64() : (*this + half).ToInt64();
}

std::string Decimal::ToString() const
{
    // Padded to one digit more than the scale, so 5 at scale 2 becomes "005" and then "0.05".
    std::string text = fmt::format("{:0{}}", Magnitude(digits), scale + 1);
    if (scale > 0)
        text.insert(text.size() - scale, ".");
    return digits < 0 ? "-" + text : text;
}

Decimal Decimal::Round(int decimals) const
{
    return scale <= decimals ? *this : Exactly(DivideHalfToEven(digits, PowerOfTen(scale - decimals)), decimals);
}

Decimal operator+(Decimal a, Decimal b)
{
    const int scale = std::max(a.scale, b.scale);
    __int128 sum = 0;
    if (__builtin_add_overflow(Times(a.digits, PowerOfTen(scale - a.scale)),
                               Times(b.digits, PowerOfTen(scale - b.scale)), &sum))
        throw std::overflow_error("decimal overflow");
    return Decimal::Exactly(sum, scale);
}

// A product too long to hold gives up its last decimals before it gives up.
Decimal operator*(Decimal a, Decimal b)
{
    // Each turn takes one decimal off the longer factor that still has any. Once no decimals are
    // left, Times below throws if the product still does not fit.
    for (__int128 product = 0; a.scale + b.scale > 0 && __builtin_mul_overflow(a.digits, b.digits, &product);) {
        const bool shortenA = b.scale == 0 || (a.scale > 0 && Magnitude(a.digits) > Magnitude(b.digits));
        Decimal& longer = shortenA ? a : b;
        longer = longer.Round(longer.scale - 1);
    }
    return Decimal::Exactly(Times(a.digits, b.digits), a.scale + b.scale).Round(MaxScale);
}

// Long division, carried on only while something remains.
Decimal operator/(Decimal a, Decimal b)
{
    if (b.digits == 0)
        throw std::domain_error("decimal division by zero");
    int scale = a.scale - b.scale;
    __int128 quotient = a.digits / b.digits;
    __int128 remainder = a.digits % b.digits;
    // 1 by 8 gives 0, then 0.1, 0.12 and 0.125. A negative scale goes on even without a remainder:
    // 10 by 0.5 starts as 2 at scale -1 and becomes 20. One digit past MaxScale is worked out for
    // Round.
    for (; scale < 0 || (remainder != 0 && scale <= MaxScale); ++scale) {
        remainder = Times(remainder, 10);
        quotient = Times(quotient, 10) + remainder / b.digits;
        remainder %= b.digits;
    }
    return Decimal::Exactly(quotient, scale).Round(MaxScale);
}

} // namespace engine
