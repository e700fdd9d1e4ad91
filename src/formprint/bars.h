#pragma once

#include "formitems.h"

// What every bar of a form shares: the deviation of a value from the
// middle of its range and the bar's length from it.
namespace formprint {

// (value - middle) / (upper - middle), with middle = (lower + upper) / 2:
// 0 at the middle, 1 at the upper end, -1 at the lower end. A range
// without width gives a value that is no number or infinite.
double rangeDeviation(double value, double lower, double upper);

// The length of a bar `deviation` units of LineMargin away from BaseLine,
// kept between MinLine and MaxLine of the position set.
int deviationBarLength(const PositionSet &set, double deviation);

// A bar of the block: a filled rectangle at LineStartX (with the moves
// and thmove once) and `top` (with Ymove) of `length` and `height`.
void drawBlockBar(FormPage &page, double top, int length, double height);

} // namespace formprint
