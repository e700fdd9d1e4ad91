#pragma once

#include "recordingdevice.h"
#include "reportdata.h"
#include "reportpainter.h"
#include "sheetlayout.h"

#include <QImage>
#include <QString>

#include <memory>

// The unit and language words the sheets are drawn in.
namespace sheetwords {
inline const QString SI = QStringLiteral("SI");
inline const QString BS = QStringLiteral("BS");
inline const QString Chinese = QStringLiteral("简体中文");
inline const QString English = QStringLiteral("English");
inline const QString Portuguese = QStringLiteral("português");
} // namespace sheetwords

Q_DECLARE_METATYPE(report::ReportData)

// One adult man's result as the drawers get it: every item flag on, clean
// numbers that put each range bar at a known length, the derived ranges and
// the pound twins filled in.
//
//   weight 70 in 63..77 (middle), muscle 52 in 44..52 (upper bound),
//   body fat 15 % in 10..20 (middle), bone 3 in 3..4 (lower bound),
//   water 42 in 36..44, skeletal muscle 30 in 26..34, BMI 21.25 in
//   18.5..24, WHR 0.9 in 0.8..1.0, VFI 10, body type 5.
report::ReportData sheetFixture();

// The results at the edges of what a clinic sees, each a whole consistent
// row: a person of 250 kg at 204 cm (BMI 60, body fat 60 %, obesity degree
// 250 %) and one of 20 kg at 141 cm (BMI 10, body fat 3 %).
report::ReportData heaviestFixture();
report::ReportData lightestFixture();

// A child of `age` with the values of the sheet fixture and the children's
// ranges derived for the age (a boy of 10 by default).
report::ReportData childFixture(const QString &sex = QStringLiteral("男"), int age = 10, double height = 175,
                                double weight = 70);

// A water result: weight 60 (water reference 36), fat-free mass 40, water
// 36, segment fluids and oedema values.
report::ReportData waterFixture();

// Derives the ranges and pound twins again after a test changed values.
void refresh(report::ReportData &d);

// Sets every item flag to `value`.
void setAllFlags(report::ReportData &d, const QString &value);

// Runs the built-in drawer of `sheet` on a fresh recording device, as the
// report window draws it on a screen of scale `dpiVal` (96 dots per inch
// times the scale: 96 at 1.0, 144 at 1.5).
std::unique_ptr<RecordingDevice> drawSheet(report::Sheet sheet, const report::ReportData &d,
                                           const QString &measure = QStringLiteral("SI"),
                                           const QString &language = QStringLiteral("简体中文"),
                                           const QString &fontSize = QStringLiteral("12"), double dpiVal = 1.0,
                                           const QString &junrenSheet = QString());

// The same drawer on a white picture of the sheet's size (of the screen's
// dots per inch, as the recording device), without the background.
QImage paintSheet(report::Sheet sheet, const report::ReportData &d, const QString &measure = QStringLiteral("SI"),
                  const QString &language = QStringLiteral("简体中文"), const QString &fontSize = QStringLiteral("12"),
                  double dpiVal = 1.0, const QString &junrenSheet = QString());

// Whether a filled rectangle (x, y, w, h) was drawn.
bool hasBox(const RecordingDevice &dev, int x, int y, int w, int h);
// The filled rectangles drawn with top-left corner y == `y`.
QVector<QRectF> boxesAtY(const RecordingDevice &dev, int y);

// The lane of each range bar: the bar at its longest and the value text
// after its end.
QVector<report::layout::WrittenArea> barLanes(const report::layout::BarGeometry &bars,
                                               const int (&barY)[report::layout::BarCount]);

// Where a recorded text's glyphs are, by its font's metrics: the room its
// characters take, and the glyphs' own ink only.
QRectF inkOf(const RecordingDevice &dev, const RecordingDevice::Text &t);
QRectF tightInkOf(const RecordingDevice &dev, const RecordingDevice::Text &t);
// The recorded text whose baseline starts at `at`; none when there is none.
const RecordingDevice::Text *textRecordAt(const RecordingDevice &dev, QPointF at);
// A recorded text, where it stands and its ink, for a failure message.
QString describeText(const RecordingDevice &dev, const RecordingDevice::Text &t);
// Every two texts of a sheet whose ink meets, each pair described; empty
// when no text runs into another.
QStringList textsRunningIntoEachOther(const RecordingDevice &dev);
// Every text whose ink meets a filled rectangle (a bar, the body-type
// square), described; empty when none does.
QStringList textsOnBars(const RecordingDevice &dev);

// Drops the drawers' debug log lines (a LogRecorder still gets them).
void quietDrawerLog();

// Every recorded text and box that lies on no place of `areas` (the places
// a sheet's background leaves blank), one line each: "<text> at x,y" or
// "box x,y wxh"; empty when everything lies inside. A text counts by its
// baseline start, a box by its whole rectangle.
QString outsideAreas(const RecordingDevice &dev, const QVector<report::layout::WrittenArea> &areas);

// Data rows shared by the sheet tests.
namespace sheetrows {

// The rows "SI 简体中文" to "BS português" of the columns measure and
// language: both units in the three languages.
void unitsAndLanguages();

// Every sheet with a drawer but the history chart, in every edition: the
// three languages in both units, and the military editions of the sheets
// that have one. Rows "<sheet>-<language>-<measure>" and
// "<sheet>-junren-<measure>" of the columns sheet (int), language, measure
// and junren.
void everyEdition();

// The rows of a table of texts: each a place `sheet` writes for `result`,
// "<prefix> <name> SI" and "<prefix> <name> BS" of the columns sheet (int),
// result, measure, x, y and text.
class TextRows
{
public:
    TextRows(report::Sheet sheet, const char *prefix, const report::ReportData &result);
    // A place the sheet writes in both units; `bs` where the pound sheet
    // writes another text.
    void both(const char *name, int x, int y, const QString &si, const QString &bs = QString()) const;
    // A place of one unit only, the row "<prefix> <name> <measure>".
    void only(const QString &measure, const char *name, int x, int y, const QString &text) const;

private:
    report::Sheet m_sheet;
    QString m_prefix;
    report::ReportData m_result;
};

} // namespace sheetrows
