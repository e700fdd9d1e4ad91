#pragma once

#include "reportdata.h"
#include "reportpainter.h"

class QPainter;

// The drawers of the instrument sheets: the values of one result on top of
// the sheet's background, at the places of sheetlayout.h.
namespace report {

// The BCA-M1 sheet: header, composition, range bars, visceral fat, muscle
// levels, segments, body type, weight control, level marks, impedances.
void drawM1Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx);

// The BCA-K1 sheet: as the M1 sheet without water compartments, oedema,
// muscle levels, segment bone and impedances, in its own layout.
void drawK1Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx);

// The BCA-K2 sheet: header, composition with the water compartments, range
// bars, fat and water block (visceral fat, oedema), segment water and fat,
// body type, weight control, level marks.
void drawK2Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx);

// The BCA-K4 sheet (and its military edition): header, composition with the
// water compartments, range bars in three groups, skeletal muscle with its
// level and limb balance, segment muscle and fat with the ASMI line, body
// type, weight control, BMI and waist-hip levels, BMR.
void drawK4Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx);

} // namespace report
