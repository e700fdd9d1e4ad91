#pragma once

#include "growthtables.h"

// Where a child's height and weight stand on the growth charts of the
// children's sheet: one chart for boys and one for girls, side by side,
// both with the age in years across (age 2 at the chart's left edge) and
// height and weight up. The sheet's dots and the curves the build draws
// into the background both come from these functions, so a child on the
// 25th percentile sits on that curve.
namespace report {
namespace growthchart {

struct Axes
{
    float x0;          // x of age 2
    float perFive;     // pixels per 5 cm of height and per 5 kg of weight
    double baseHeight; // the height (cm) on the height base line
};

constexpr Axes Boys{50.0f, 11.6f, 82.0};
constexpr Axes Girls{326.2f, 12.6f, 80.0};
constexpr float YearWidth = 13.8f;  // pixels per year of age
constexpr float RightLimit = 550.0f; // no dot right of this
constexpr int FirstAge = 2;          // the age at x0
constexpr int LastAge = 18;
constexpr double HeightBaseY = 1202; // y of baseHeight
constexpr double WeightBaseY = 1252; // y of WeightBase
constexpr double WeightBase = 10;    // kg

inline const Axes &axes(bool male) { return male ? Boys : Girls; }

// The tops of the scales (the highest line of each): heights up to 190 cm
// on the boys' chart and 180 cm on the girls', weights up to 80 and 70 kg.
inline int heightTop(bool male) { return male ? 190 : 180; }
inline int weightTop(bool male) { return male ? 80 : 70; }

// Ages that have a column in the growth tables get dots; below 3 (or a
// negative age from a wrong birth date) and above 18 there are none.
inline bool hasDots(int age) { return age >= growth::FirstAge && age <= LastAge; }

// x of an age, in single precision as the chart is laid out, never right
// of RightLimit.
inline float ageX(double age, bool male)
{
    const float x = float(age - FirstAge) * YearWidth + axes(male).x0;
    return x > RightLimit ? RightLimit : x;
}

// y of a height (cm) and of a weight (kg), worked out in double precision
// and kept in single precision.
inline float heightY(double cm, bool male)
{
    const Axes &a = axes(male);
    return float(HeightBaseY - (cm - a.baseHeight) / 5 * double(a.perFive));
}
inline float weightY(double kg, bool male)
{
    return float(WeightBaseY - (kg - WeightBase) / 5 * double(axes(male).perFive));
}

} // namespace growthchart
} // namespace report
