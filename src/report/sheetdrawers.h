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

// The BCA-K3 sheet: header, composition, range bars (with their ranges on
// the Chinese layout), visceral fat, liver risk, body type, weight control,
// level marks.
void drawK3Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx);
// The children's sheet: header, obesity degree, limb balance, composition,
// range bars with the height, segment muscle and fat, body type name, level
// marks, BMR and the height and weight dots on the growth chart.
void drawKidSheet(QPainter *painter, const ReportData &d, const SheetContext &ctx);
// The body type name the children's sheet writes, in every language: codes
// 1 to 8 by name, every other code "运动员型".
QString kidBodyTypeName(int code);
// The BCA-K4 sheet (and its military edition): header, composition with the
// water compartments, range bars in three groups, skeletal muscle with its
// level and limb balance, segment muscle and fat with the ASMI line, body
// type, weight control, BMI and waist-hip levels, BMR.
void drawK4Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx);
// The BCA-M4 sheet: header, composition with the water block, muscle and
// obesity bars, fat, muscle balance, segments, body type, weight control,
// level marks and the trend of the person's newest results. It reads no
// item flag: every item is written.
void drawM4Sheet(QPainter *painter, const ReportData &d, const SheetContext &ctx);

// The water sheet: header, composition, water bars against references from
// the weight, segment water with the intracellular to extracellular ratios,
// the segment oedema chart, body type, targets, the dialysis references and
// level marks.
void drawWaterSheet(QPainter *painter, const ReportData &d, const SheetContext &ctx);

} // namespace report
