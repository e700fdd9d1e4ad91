#pragma once

#include <QDate>
#include <QImage>
#include <QString>

// A report as a picture: the sheet of one stored result drawn onto an image,
// from the database and the inputs given here alone. No widget is made and
// no shared state is read or written, so the measurement flow, the report
// widget, the uploads and batch printing all draw the same picture.
namespace report {

struct RenderRequest
{
    QString testID;        // the stored result to draw
    QString person;        // with no usable TestID: the person whose newest result is drawn
    QString sheet;         // the sheet chosen in the settings; a child's result gets the children's sheet
    QString language;      // "简体中文", "English" or "português"
    QString measure;       // "SI", or "BS" for pounds, feet and inches
    QString junrenSheet;   // "junren": the military edition
    QString ageMode;       // "record": the age in the test year; any other: the age of today
    QString fontSize;      // the print font setting
    double dpiVal = 1.0;   // font sizes are divided by it on a screen (a picture needs none)
    QDate today;
};

struct RenderedReport
{
    QImage image;          // the whole sheet, SheetWidth x SheetHeight
    bool resultFound = false;
    QString person;        // UID of the drawn result (empty when none was found)
    QString sheetTag;      // the sheet type drawn
    // The database's text of a read that could not run while it was drawn
    // (another program held the database longer than the wait): the
    // picture is then not the stored report and is never printed, saved or
    // sent as one. Empty when every read ran.
    QString readFailure;
    bool whole() const { return readFailure.isEmpty(); }
    // Whether the sheet shows the whole of the result's diagnosis: false
    // when its box had room for only part of it, cut with "…"
    // (sheetShowsWholeDiagnosis()).
    bool diagnosisWhole = true;
};

// What the operator is told when a report was not read whole and is
// therefore not printed, saved or sent (UI language), from the database's
// text of the read that could not run.
QString notWholeText(const QString &readFailure);

// A picture is drawn as the sheet looks on a 96 dpi screen, whatever the
// desktop's scale (the image's density fixed, no scale to divide by), so a
// saved, sent or printed picture is the same from every PC.
RenderedReport renderReport(const RenderRequest &request);

// Whether the picture of sheet `sheetTag` in `language` with the print
// font `fontSize` shows the whole of `diagnosis`: false when its box has
// room for only part of it, which the sheet then cuts with "…". True on a
// sheet that prints no diagnosis (K3, K4, M4, water; English and
// Portuguese sheets) and for an empty one. Measured on a device of the
// picture's resolution, as the sheet draws it.
bool sheetShowsWholeDiagnosis(const QString &sheetTag, const QString &language, const QString &fontSize,
                              const QString &diagnosis);

// What the operator is told when the paper (or a saved picture) shows only
// part of a diagnosis, in the UI language: for one report, that its
// diagnosis is cut; for a job of several reports, the same of the TestIDs
// in `cut` (the first twenty named, and how many in all), so a batch says
// it once. The title of that message.
QString diagnosisCutText(const QStringList &cut, int reports);
QString diagnosisCutTitle();

// What one paint of the request reads: the sheet as sheet type and preset,
// the scale 1 where none is given, and the report, never the chart.
struct PaintInputs;
PaintInputs paintInputs(const RenderRequest &request);

// The report as the settings in force draw it: sheet, language, units,
// font size and scale (1 where none is set), today, the age of today; no
// result.
RenderRequest settingsRequest();

// settingsRequest() for the result and the person in focus; `sheet` empty:
// the sheet chosen in the settings.
RenderRequest requestFromGlobals(const QString &sheet = QString());

} // namespace report
