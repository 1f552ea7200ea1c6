#pragma once

#include <iterator>
#include <string>

namespace TOVRENNA_FILES::Scripts {

// A closed interval. Nothing checks that its bounds are in order. It and the random source stand in the game's one
// namespace, with no inner one for utilities (docs/architecture.md, Screens).
class DoubleRange {
public:
    // The values from the lower bound up to the upper, made one by one as they are walked.
    struct Steps {
        double value, last, step;

        Steps begin() const;
        std::default_sentinel_t end() const { return {}; }
        double operator*() const { return value; }
        void operator++() { value += step; }
        bool operator==(std::default_sentinel_t) const { return !(value <= last); }
    };

    DoubleRange(double lower, double upper) : lower(lower), upper(upper) {}
    static DoubleRange FromEndpoints(double lower, double upper) { return {lower, upper}; }

    double Lower() const { return lower; }
    double Upper() const { return upper; }
    double Length() const { return upper - lower; }
    bool Contains(double number) const { return lower <= number && number <= upper; }

    // One range begins strictly inside the other; one lies wholly within the other; one ends where the other begins.
    bool IntersectsExclusive(DoubleRange other) const;
    bool IntersectsInclusive(DoubleRange other) const;
    bool Touches(DoubleRange other) const { return _touches(*this, other) || _touches(other, *this); }

    // Throws unless the two intersect exclusively or touch.
    DoubleRange JoinWith(DoubleRange other) const;

    // A step that is not positive throws when the walk begins. Each walk starts again from the lower bound; a C++
    // range has no reset for a walk under way, so there is no reset to refuse.
    Steps GetValues(double step) const { return {lower, upper, step}; }
    Steps Values() const { return GetValues(1); }

    std::string ToString() const;

private:
    // Each public test asks its one-sided question both ways round.
    static bool _intersects_exclusive(DoubleRange r1, DoubleRange r2)
    {
        return r1.lower < r2.lower && r2.lower < r1.upper;
    }
    static bool _intersects_inclusive(DoubleRange r1, DoubleRange r2)
    {
        return r2.lower >= r1.lower && r2.upper <= r1.upper;
    }
    static bool _touches(DoubleRange r1, DoubleRange r2) { return r1.upper == r2.lower; }

    // The bounds behind Lower and Upper. They are not named _Lower and _Upper: C++ keeps every name made of an
    // underscore and a capital letter for itself.
    double lower, upper;
};

} // namespace TOVRENNA_FILES::Scripts
