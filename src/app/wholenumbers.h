#pragma once

// The one way a computed double becomes a whole number where it places or
// sizes something (a print position, a bar length): cut toward zero, and
// safe for every double. A value that is no number, an infinity or a value
// beyond the range never reaches the int conversion.
namespace wholenumbers {

// `v` cut toward zero, kept within [lo, hi]; a NaN gives `lo`.
int truncatedWithin(double v, int lo, int hi);

// `v` cut toward zero; a NaN gives 0, infinities and values beyond the int
// range give the nearest int limit.
int truncated(double v);

} // namespace wholenumbers
