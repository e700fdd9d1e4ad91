#pragma once

#include "formitems.h"
#include "formjob.h"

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

// The clearance rule of the sheets: `length` shortened where its value
// `text`, written `textGap` after the bar's end in the font in force, would
// not end 4 units of 96 DPI before a column of texts `column` after the
// bar's start (infinite: the row has none); never shorter than MinLine.
int clearOfColumn(FormPage &page, int length, const QString &text, double textGap, double column);

// Where the column beside the bars of a form begins, from LineStartX: the
// range texts of the K2, K3 and K4 forms (300 units on the K3 form, 320 on
// the others) and beside the waters of the water form, and its column of
// ICW:ECW ratios (with their heading over the ICW row); infinite on the
// forms that write nothing beside their bars.
double rangeColumn(const FormPage &page, const FormJob &job);
double ratioColumn(const FormPage &page);

} // namespace formprint
