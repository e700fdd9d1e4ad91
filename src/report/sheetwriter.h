#pragma once

#include "reportdata.h"
#include "reportpainter.h"
#include "sheetlayout.h"
#include "textfit.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

// The drawing rules every sheet drawer shares: number texts, range texts,
// the bar and visceral-fat widths, the level rules, the sex test, the
// liver-risk line, and a small writer that puts texts, marks and filled
// rectangles onto the sheet in the sheet fonts (sized by dpiVal) behind the
// item gate (flag "Yes" and a weight).
namespace report {
namespace sheet {

// The family every value on a sheet is written in (it has the Chinese
// glyphs, and names the same font on every machine).
QString fontFamily();

// Number texts: the shortest form with at most 6 significant digits, and
// fixed notation with `decimals` decimals.
inline QString g6(double v) { return QString::number(v); }
inline QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }

// "[" min "-" max "]" with one decimal (composition ranges).
QString compositionRange(double min, double max);
// "[" min " - " max "]" with `decimals` decimals (bar ranges).
QString barRange(double min, double max, int decimals);
// "[" min "-" max "]" of two ready texts (segment ranges).
QString segmentRange(const QString &min, const QString &max);
// A segment range text (two decimals, kg) in pounds, two decimals.
QString poundsText(const QString &kilograms);

// Length of a range bar: (v - middle) / (max - middle) x scale + centre,
// truncated, kept within the geometry's shortest and longest. A collapsed
// range (upper bound at its middle), an inverted one (upper bound below its
// middle), and a value or range that is no number give the shortest bar.
// The length is clamped in floating point before it becomes an int.
int barLength(double v, double middle, double max, const layout::BarGeometry &bar);

// The longest a range bar may be so that its value `value`, written
// `textOffset` right of the bar's length in `painter`'s font, keeps a gap
// to the range column at the geometry's rangeX however wide the value (as
// wide as "888.8" at least, wider than any value a row shows: a weight of
// 250 kg in pounds, an obesity degree of 250 %); never shorter than the
// shortest bar nor longer than the longest (the rule of textfit.h).
int longestBeforeRanges(QPainter *painter, const layout::BarGeometry &bar, int textOffset,
                        const QString &value = QString());
// barLength() kept within longestBeforeRanges().
int barLengthBeforeRanges(QPainter *painter, double v, double middle, double max, const layout::BarGeometry &bar,
                          int textOffset, const QString &value = QString());

// Width and text column of a visceral-fat bar: w = (VFI - offset) x scale,
// truncated; below `minWidth` it is the short bar, above `maxWidth` the long
// one; a VFI that is no number draws the short bar.
struct VfiGeometry
{
    int scale, offset;
    int lowLimit, highLimit;    // w below / above these takes the fixed bars
    int lowWidth, highWidth;    // their widths
    int lowTextX, highTextX;    // their text columns
    int widthExtra, textOffset; // otherwise width w + widthExtra, text w + textOffset
};
struct VfiBar
{
    int width, textX;
};
VfiBar vfiBar(double vfi, const VfiGeometry &g);

// The one sex test of every sheet: the male words of the program's sex
// rule (sexwords) count as male, every other word as female.
bool isMale(const QString &sex);

// The liver-risk line: the label of the language, the risk and " %".
QString liverRiskText(const QString &language, double risk);

// The ASMI line: the prefix of the language and ASMI with two decimals.
QString asmiText(const QString &language, double asmi);
// The note on the ASMI limit of the sex.
QString asmiNote(const QString &sex);

// The class of a level row; a value that is no number is in none.
enum Level { Low, Normal, High, NoLevel };
// The BMI class 0 .. 5: < 18.5, < 24, < 28, < 35, < 40, from 40; -1 for a
// BMI that is no number.
int bmiClass(double bmi);
// Body fat %: normal up to and including the upper limit (10-20 men, 18-28 women).
Level pbfLevel(double pbf, bool male);
// Fat: normal below the upper limit (the same limits).
Level fatLevel(double pbf, bool male);
// Waist-hip ratio: 0.85-0.95 men, 0.7-0.8 women, both limits normal.
Level whrLevel(double whr, bool male);
// Oedema coefficient: 0.3-0.35 normal, both limits included.
Level edemaLevel(double edema);
// Protein and mineral: low below their share of the weight (13.95 % and
// 4.5 %), else normal.
Level proteinLevel(double protein, double weight);
Level mineralLevel(double bone, double weight);
// Mineral against a sheet's own share of the weight.
Level mineralLevel(double bone, double weight, double share);

// The top-left corner of the body-type square of `code`; any code but 1 to
// 8 takes the cell of code 9.
QPoint bodyTypeCorner(int code, const layout::BodyTypeGrid &grid);

// Writes one sheet: texts at baseline points, the mark "√", filled
// rectangles, each in the sheet font in force. Every size the writer sets
// follows textfit::scaledPoints(): the size on the sheet divided by the
// screen's scale dpiVal, so the sheet's texts take the same pixels on every
// desktop scale.
class Writer
{
public:
    enum Font {
        T, // base size / dpiVal
        A, // small size / dpiVal
        t  // two thirds of the base size / dpiVal
    };

    Writer(QPainter *painter, const ReportData &d, const SheetContext &ctx);

    // An item is drawn when its flag is "Yes" and a result is loaded.
    bool on(const QString &flag) const { return isOn(flag) && m_d.Weight > 0.0001; }
    bool pounds() const { return m_pounds; }
    bool chinese() const;
    const SheetContext &context() const { return m_ctx; }
    const QString &language() const { return m_ctx.language; }
    bool male() const { return isMale(m_d.Sex); }

    void font(Font f);
    int pointSize(Font f) const;
    // The sheet family at a size of the sheet's own (not the print font
    // setting), `points` on the sheet, divided by the screen's scale as
    // every other size.
    void pointFont(int points);
    // How small a text is made to fit its room: textfit::SmallestPoints
    // on the sheet.
    int smallestPoints() const;
    void text(QPoint at, const QString &s);
    // Writes `s` on one line from `at` to `right` in the font in force: made
    // smaller where it is wider, then cut (the rule of textfit.h).
    void fittedText(QPoint at, int right, const QString &s);
    // Writes `s` as lines that stay inside `area`, in the font in force:
    // lines break between words, and anywhere in a run that has no word
    // breaks (Chinese); a line break in `s` starts a new line. Where the
    // lines do not fit at that font, the font is made a point smaller at a
    // time, down to 6 points on the sheet (smallestPoints()), and what then
    // still does not fit is cut with "…" at the end of the last line.
    void wrappedText(const layout::TextArea &area, const QString &s);
    void mark(QPoint at);
    void box(int x, int y, int width, int height);
    // Turns the filled black brush on for every box after it.
    void solidBrush();

    // A mass in kg, or its pound twin on a BS sheet (one decimal unless said).
    QString mass(double kg, double lb, int siDecimals, int bsDecimals = 1) const;
    QString massG6(double kg, double lb) const;

    QPainter *painter() const { return m_p; }

private:
    QPainter *m_p;
    const ReportData &m_d;
    const SheetContext &m_ctx;
    bool m_pounds;
};

// One range bar row: its flag, value, range and the texts beside it.
struct BarItem
{
    const QString *flag;
    double value, middle, max;
    QString valueText, rangeText;
    bool skeletalMuscle; // drawn only when SMM > 0.00001
    bool bmi;            // its value text stands 2 pixels further right
};

// Steps "bars" and "bar ranges" of both sheets: under LineNormalPrint, each
// row under its flag; `missingSmmLog` is logged for a skipped skeletal
// muscle bar (empty: nothing) and `missingSmmRangeLog` for its range.
void drawBars(Writer &w, const ReportData &d, const layout::BarGeometry &geometry, const int (&barY)[layout::BarCount],
              const int (&textY)[layout::BarCount], const int (&rangeY)[layout::BarCount],
              const BarItem (&items)[layout::BarCount], const char *missingSmmLog, const char *missingSmmRangeLog);

// Target weight and the three control figures at column `x`: a control
// value above 0 (in kg) is written as "+" at x and the number at
// `afterSignX`; otherwise the number with its own sign at x.
struct ControlItem
{
    const QString *flag;
    double kg;
    QString text;
    int y;
    bool signed_; // the three controls; the target weight has no sign rule
};
void drawControls(Writer &w, int x, int afterSignX, const ControlItem (&items)[4]);

// Where a sheet puts its level marks: the six BMI classes and one row of
// low / normal / high places for each other item.
struct LevelMarkPlaces
{
    const QPoint *bmi; // six places
    layout::LevelRow pbf, whr, protein, mineral, fat;
    double mineralShare = 0.045; // mineral is low below this share of the weight
};
// The level marks of the BMI, body fat, waist-hip ratio, protein, mineral
// and fat items, each when its flag is on (most need their flag only).
void drawLevelMarks(Writer &w, const ReportData &d, const LevelMarkPlaces &places);

// ---- parts both sheets draw alike, each at the sheet's own places ----

// `part` as a percentage of `weight`, one decimal and "%".
QString percentOfWeight(double part, double weight);

struct HeaderPlaces
{
    QPoint idName, sexMale, sexFemale, age, height, testTime, unitName, unitPhone, score, bodyAge;
};
// Number/name, sex mark, age, height, test time, site, score and body age,
// each when its flag is on. The number and name end before the sex caption,
// the site and its phone before the header's frame.
void drawHeader(Writer &w, const ReportData &d, const HeaderPlaces &p);
// The person's number and name at `at`, ending before the sex caption of
// the male box at `sexMale`.
void drawIdName(Writer &w, const ReportData &d, QPoint at, QPoint sexMale);
// Fat, bone, protein and water as shares of the weight.
void drawShares(Writer &w, const ReportData &d, QPoint fat, QPoint bone, QPoint protein, QPoint water);
// The composition masses of the K sheets (fat, bone, protein, water twice,
// muscle, lean mass, weight): the shortest form in kg, one decimal in pounds.
struct CompositionMassPlaces
{
    QPoint fat, bone, protein, water, waterColumn, muscle, lbm, weight;
};
void drawCompositionMasses(Writer &w, const ReportData &d, const CompositionMassPlaces &p);
// The intra- and extracellular water, each when its switch is on: the
// shortest form in kg, two decimals in pounds.
void drawWaterCompartments(Writer &w, const ReportData &d, QPoint icw, QPoint ecw);
// The normal ranges of fat, bone, protein and water, in font A.
void drawCompositionRanges(Writer &w, const ReportData &d, QPoint fat, QPoint bone, QPoint protein, QPoint water);
// The diagnosis, wrapped inside its area, and the physician (Chinese
// sheets only).
void drawDiagnosis(Writer &w, const ReportData &d, const layout::TextArea &diagnosis, QPoint caption, QPoint doctor);

// How the range bars write their masses in kg: all with one decimal; bone,
// water and skeletal muscle in the shortest form; or all in the shortest form.
enum class BarMassText { OneDecimal, ShortestForBoneWaterSmm, Shortest };
// The eight range-bar items of the sheet's values.
void fillBarItems(const Writer &w, const ReportData &d, BarMassText style, BarItem (&items)[layout::BarCount]);
// The visceral-fat bar and its value.
void drawVfi(Writer &w, const ReportData &d, const VfiGeometry &g, int barX, int barY, int textY);
// The value a segment row shows.
enum class SegmentValue { Fat, Muscle, Water };
// The five values of a segment row (trunk, right arm, left arm, right leg,
// left leg), two decimals, in the units shown.
void segmentTexts(bool lb, const ReportData &d, SegmentValue which, QString (&texts)[5]);
// The right column: body-type square, the four control figures (one
// decimal, or the shortest form with `controlG6`), level marks and BMR.
void drawBodyTypeControlsLevels(Writer &w, const ReportData &d, const layout::BodyTypeGrid &grid, int controlX,
                                int afterSignX, const int (&controlY)[4], bool controlG6,
                                const LevelMarkPlaces &levels, QPoint bmr);


// The ink of the captions of the background forms (the unit marks too).
QColor captionInk();

// On a sheet whose picture serves both unit systems, "(lb)" and "lb" (on a
// pound sheet) or "(kg)" and "kg" (on a Portuguese kilogram sheet) at the
// places where a picture of one unit system names its unit.
void drawPoundMarks(Writer &w, const QVector<layout::UnitMark> &marks);

// The five values of one segment row at their places.
void drawSegments(Writer &w, const layout::SegmentPlaces &places, const QString (&texts)[5]);

// ---- rules of the M4 and water sheets ----

// A length worked out in floating point, truncated toward zero and kept
// within `shortest` .. `longest`; a value that is no finite number (a
// reference of 0, a missing value) gives `shortest`.
int truncatedLength(double v, int shortest, int longest);

// A number in fixed notation, or "--" for a value that is no number or
// infinite (a share of a weight of 0, an obesity degree without a target).
QString finiteFixed(double v, int decimals);

} // namespace sheet
} // namespace report
