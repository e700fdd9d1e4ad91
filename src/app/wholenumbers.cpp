#include "wholenumbers.h"

#include <climits>
#include <cmath>

namespace wholenumbers {

int truncatedWithin(double v, int lo, int hi)
{
    if (std::isnan(v))
        return lo;
    // Clamped while still a double: an int conversion of a value out of
    // range is undefined.
    if (v >= double(hi) + 1.0)
        return hi;
    if (v <= double(lo) - 1.0)
        return lo;
    const int n = int(v);
    return n < lo ? lo : (n > hi ? hi : n);
}

int truncated(double v)
{
    if (std::isnan(v))
        return 0;
    return truncatedWithin(v, INT_MIN, INT_MAX);
}

} // namespace wholenumbers
