/*
 * Guards the walk over an interval and compares, joins and prints intervals; joining relies on the
 * comparisons to refuse a gap.
 */
#include "scripts/foundation/double_range.h"

#include "engine/core/text.h"

#include <algorithm>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {

DoubleRange::Steps DoubleRange::Steps::begin() const
{
    // A zero or negative step would never carry the value past the upper bound, so the walk could
    // not end.
    if (step <= 0)
        throw std::out_of_range("step must be positive");
    return *this;
}

bool DoubleRange::IntersectsExclusive(DoubleRange other) const
{
    return _intersects_exclusive(*this, other) || _intersects_exclusive(other, *this);
}

bool DoubleRange::IntersectsInclusive(DoubleRange other) const
{
    return _intersects_inclusive(*this, other) || _intersects_inclusive(other, *this);
}

DoubleRange DoubleRange::JoinWith(DoubleRange other) const
{
    // 1 to 3 and 3 to 5 touch and give 1 to 5; 1 to 2 and 4 to 5 throw.
    if (!IntersectsExclusive(other) && !Touches(other))
        throw std::invalid_argument("Ranges cannot be joined because they do not touch or overlap");
    return {std::min(lower, other.lower), std::max(upper, other.upper)};
}

std::string DoubleRange::ToString() const
{
    return "Range(" + engine::FormatNumber(lower) + "," + engine::FormatNumber(upper) + ")";
}

} // namespace TOVRENNA_FILES::Scripts
