#pragma once

#include "reportdata.h"
#include "reportloader.h"
#include "reportsheets.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

class QPainter;

// The whole paint of a report onto any QPainter (a widget, an image, a
// printer): sheet choice, background, loading, pounds, item flags, and the
// drawer of the sheet. It keeps nothing from one paint to the next but the
// values of the last paint, which the next one replaces.
namespace report {

// The size of every sheet, in the pixels the drawers write at.
constexpr int SheetWidth = 960;
constexpr int SheetHeight = 1358;

// What a drawer may read besides the report values.
struct SheetContext
{
    Sheet sheet = Sheet::Unsupported;
    QString sheetTag;      // the sheet type in force
    QString measure;       // "BS": pounds, feet and inches
    QString language;
    QString junrenSheet;
    QString currentPerson; // the person of the drawn result (the history charts)
    double dpiVal = 1.0;   // font sizes are divided by it, positions never
    int baseFontSize = 0;
    int smallFontSize = -2;
};

// A sheet drawer: writes the values onto the background already painted.
// The painter's font is "Times" 12, its pen and brush the painter's own.
using Drawer = std::function<void(QPainter *painter, const ReportData &d, const SheetContext &ctx)>;

// The drawer the program has for `sheet`; empty while the sheet has none
// (its background alone is shown).
Drawer builtInDrawer(Sheet sheet);

// The shared values one paint reads.
struct PaintInputs
{
    QString sheetTag, presetSheet, measure, language, junrenSheet;
    QString currentTestID, currentPerson, ageMode;
    double dpiVal = 1.0;
    QDate today;
    // A view on screen follows sheetTag "linechart" and draws the history
    // chart; a picture (a widget grabbed without being shown, an image, a
    // printer) always draws the report, so pictures saved while the chart
    // window is open are still reports.
    bool chartView = false;
};

// The part of the paint inputs the loader reads.
LoadInputs loadInputsOf(const PaintInputs &in);

struct PaintOutcome
{
    QString sheetTag;      // the sheet type drawn
    QString background;    // the picture path drawn under it
    bool resultFound = false;
    QString loadedPerson;  // UID of the drawn result (empty when none)
    bool drawerRan = false;
    // The database's text of the first read of the paint that could not
    // run (site, result, person, item flags, trend); empty when every read
    // ran. The sheet drawn is then not the stored report.
    QString readFailure;
};

// The sheet type in force: "linechart" kept for a chart view, the
// children's sheet for an age of 17 or less, else the preset sheet.
QString chooseSheetTag(const QString &sheetTag, const QString &presetSheet, int age, bool chartView);

class ReportPainter
{
public:
    // `fontSize` is the print font setting: the base size is its integer
    // value (0 when it is none), the small size two less.
    explicit ReportPainter(const QString &fontSize = QString());

    int baseFontSize() const { return m_baseFontSize; }
    // The print font setting changed: the sizes of the next draw.
    void setFontSize(const QString &fontSize);
    int smallFontSize() const { return m_smallFontSize; }

    ReportData &data() { return m_data; }
    const ReportData &data() const { return m_data; }

    // Replaces the drawer of `sheet` (an empty one leaves the background alone).
    void setDrawer(Sheet sheet, Drawer drawer);

    // Runs the drawer of `ctx.sheet` on `painter`, when there is one.
    bool draw(QPainter *painter, const SheetContext &ctx) const;

    // Reads what the sheet of `in` shows: the result, its person and the
    // site, the item flags of the sheet a picture of it draws, the trend of
    // the M4 sheet, and the person's history where the sheet is the chart.
    // Every statement of a report runs here; the values replace those of
    // the last read. readFailure says which read could not run (then the
    // values are not the stored report). The sheet tag is that of a
    // picture (in.chartView false).
    PaintOutcome read(const PaintInputs &in);
    // Draws the values of the last read onto `painter`: the background of
    // the sheet `in` chooses, pounds where `in` asks for them, and the
    // drawer when a result is in focus (currentTestID not "0"). Runs no
    // statement, so a widget's paint may call it.
    PaintOutcome draw(QPainter &painter, const PaintInputs &in);
    // read() and draw() in one step: a picture drawn at once.
    PaintOutcome paint(QPainter &painter, const PaintInputs &in);

private:
    // The background decoded once per file (and again when the file
    // changes), not on every paint of a scrolled or repainted sheet.
    const QImage &background(const QString &path);
    bool drawValues(QPainter *painter, const ReportData &d, const SheetContext &ctx) const;

    int m_baseFontSize = 0;
    int m_smallFontSize = -2;
    ReportData m_data;
    PaintOutcome m_read; // what the last read came to
    Drawer m_drawers[int(Sheet::Unsupported) + 1];
    QString m_backgroundPath;
    QDateTime m_backgroundModified;
    QImage m_background;
};

} // namespace report
