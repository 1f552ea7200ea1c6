#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An exact decimal number that keeps its scale: 1.50 times 2 prints as "3.00". Overflow throws.
class Decimal {
public:
    constexpr Decimal(int64_t whole = 0) : digits(whole) {}
    constexpr Decimal(int whole) : digits(whole) {}
    Decimal(double) = delete;

    // Decimal(15, 2) is 0.15.
    constexpr Decimal(int64_t digits, int scale) : digits(digits), scale(scale) {}

    // A double is taken to 15 significant digits, and held within the range of a 64-bit amount.
    static Decimal FromDouble(double value);
    static std::optional<Decimal> Parse(std::string_view text);

    double ToDouble() const;
    int64_t ToInt64() const;

    // The nearest whole amount, halves away from zero, as a money text shows it: 10.50 reads 11, -2.5 reads -3.
    int64_t ToNearestInt64() const;
    std::string ToString() const;

    // Halves go to the even neighbour.
    Decimal Round(int decimals = 0) const;

    Decimal operator-() const { return Exactly(-digits, scale); }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(Decimal a, Decimal b) { return (a - b).digits <=> 0; }
    friend bool operator==(Decimal a, Decimal b) { return (a - b).digits == 0; }

private:
    static Decimal Exactly(__int128 digits, int scale);

    __int128 digits;
    int scale = 0;
};

} // namespace engine
