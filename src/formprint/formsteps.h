#pragma once

#include "formitems.h"
#include "formjob.h"
#include "formresult.h"
#include "textfit.h"

#include <QPoint>

// The steps of one form page, in the order drawPage() takes them. Each
// step draws its items by the item rule of FormPage and leaves the font
// size it ends with in force for the next one.
namespace formprint {

// The person and test header, the masses with their shares and ranges, the
// water and edema items and, on Chinese reports, the doctor's diagnosis.
void drawGeneralItems(FormPage &page, const FormResult &result, const FormJob &job);
// The forms print the caption "性别" and its male box in the last units
// before the male box's mark: a number and name end this far (units at
// 96 DPI) before it.
constexpr double NameRoomBeforeSex = 72;
// The box of the doctor's diagnosis on the form of `sheetTag`, in units of
// 96 DPI: the M1, K1 and K2 forms have one (false for the others). Its
// first line starts at the place the forms always wrote the diagnosis.
bool diagnosisArea(const QString &sheetTag, report::textfit::TextArea *area);
// The diagnosis on the form `form` (a civil form's tag) as `device` prints
// it in `font`: its box scaled by `scale` into the device's pixels and the
// lines fitted there (none on a form without the box).
report::textfit::WrappedText diagnosisLines(const QString &form, const QString &diagnosis, const QFont &font,
                                            const QPaintDevice *device, double scale);

// The eight bar rows (normal ranges, or on the water sheet the waters
// against their expected shares with the segments' ICW:ECW ratios). Sets
// the solid brush and the small size the bars and the items after them use.
void drawResultBars(FormPage &page, const FormResult &result, const FormJob &job);
// The trunk-fat and fatty-liver-risk texts.
void drawTrunkFatAndLiverRisk(FormPage &page, const FormResult &result, const FormJob &job);
// The visceral-fat bar, or the edema bar on the water sheet.
void drawVfiBar(FormPage &page, const FormResult &result, const FormJob &job);
// The skeletal-muscle text.
void drawSkeletalMuscle(FormPage &page, const FormResult &result);
// The skeletal-muscle, limb and balance marks; the skeletal-muscle mark
// kept clear of the skeletal-muscle text (markClearOfValue()).
void drawMuscleLevels(FormPage &page, const FormResult &result);
// The skeletal-muscle and basal-metabolism texts as the form prints them.
QString skeletalMuscleText(const FormPage &page, const FormResult &result);
QString metabolismText(const FormResult &result);
// A level mark and the value it stands under or over keep this many units
// of 96 DPI between their font boxes (ascent to descent).
constexpr double MarkClearance = 4;
// The baseline start of a level mark at `at` (printer pixels), moved up or
// down away from the value `value` written at `valueAt` in the font in
// force where the two share columns, so their font boxes keep
// MarkClearance units between them: measured on the painter's device, so
// at every printer resolution. An empty value moves nothing.
QPoint markClearOfValue(FormPage &page, QPoint at, const QString &value, QPoint valueAt);
// The sheet's own section: the K3 fat bar and ranges, the K4 bars and
// ranges, the K2 water block and ranges, the water sheet's ranges.
void drawSheetSection(FormPage &page, const FormResult &result, const FormJob &job);
// The water sheet's chart of the five segmental edema indices: a level
// line with an ellipse and the index above it per segment. Other sheets
// have none.
void drawEdemaChart(FormPage &page, const FormResult &result, const FormJob &job);
// The segment block: the fat, muscle, bone and water of the five segments
// in the layout of the job's sheet, with the ASMI item on the M1, K1 and
// K4 forms (whose smaller font the lines after it keep).
void drawSegments(FormPage &page, const FormResult &result, const FormJob &job);
// The body-type square; leaves the standard size in force.
void drawBodyType(FormPage &page, const FormResult &result);
// The target weight and the three control amounts.
void drawTargetAndControls(FormPage &page, const FormResult &result);
// The BMI, PBF, WHR, protein, mineral and fat marks; the BMI mark kept
// clear of the basal-metabolism text (markClearOfValue()).
void drawGradedMarks(FormPage &page, const FormResult &result);
// The basal metabolic rate and the impedance grid.
void drawMetabolismAndImpedance(FormPage &page, const FormResult &result);

} // namespace formprint
