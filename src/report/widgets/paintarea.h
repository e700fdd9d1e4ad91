#pragma once

#include "reportpainter.h"
#include "reportrender.h"

#include <QPixmap>
#include <QWidget>

class QPainter;

// The report widget: a 960 x 1358 sheet that draws its result (the result
// in focus when it was made, unless told another) on the widget's own
// sheet, counting the age of a result of an earlier year as it is told (by
// default the age of today).
//
// The values are read before they are painted, when the widget is told
// what to show (its result, sheet or age rule changed, or read() asked by
// its window): a paint runs no statement, for a statement that meets a lock
// waits with the windows painted meanwhile, and a paint cannot paint again
// from within itself. A read that could not run (another program holds the
// database past the wait) shows no stored value: the sheet says the report
// could not be read, and its window offers to read it again.
//
// The sheet, the result and the age rule are properties of the widget, set
// by whoever opens it; a paint changes no shared state. Shown, the widget is
// the report on screen (the report dialog puts it in a scroll area); only a
// widget that is on screen draws the sheet "linechart" as the history chart
// of the result's person, a picture of it is the report of the sheet chosen
// in the settings. A picture of the report is drawn without a widget
// (report::renderReport).
class PaintArea : public QWidget
{
    Q_OBJECT

public:
    explicit PaintArea(QWidget *parent = nullptr);

    // The sheet type this widget draws ("BCA-K2", "linechart", ...); a
    // result of a person of 17 or less is drawn on the children's sheet.
    QString sheet() const { return m_sheet; }
    void setSheet(const QString &sheet);
    // The result drawn ("0": none; empty: the newest of the person in focus).
    QString testID() const { return m_testID; }
    void setTestID(const QString &testID);
    // "record": the age of a result is counted in its test year; anything
    // else: the age of today.
    QString ageMode() const { return m_ageMode; }
    void setAgeMode(const QString &ageMode);

    // Reads the report as it is to be shown now (the settings in force and
    // this widget's result, sheet and age rule) and paints it again; a read
    // that could not run leaves nothing stored shown (readFailure()).
    void read();
    // The database's text of the last read that could not run; empty when
    // it ran (the sheet shows the stored report).
    QString readFailure() const { return m_readFailure; }
    bool hasRead() const { return !m_readKey.isEmpty(); }

    const report::ReportData &data() const { return m_painter.data(); }
    report::ReportPainter &painter() { return m_painter; }
    int baseFontSize() const { return m_painter.baseFontSize(); }
    int smallFontSize() const { return m_painter.smallFontSize(); }

    // The report of the result in focus, as a picture of the whole sheet
    // (always the report, never the chart), on `sheet` (empty: the sheet
    // chosen in the settings), with the age of today.
    static QPixmap grabReport(const QString &sheet = QString());
    // The picture of the report as the settings in force draw it: the
    // result in focus, the sheet (empty: the preset sheet), the language,
    // units and flags.
    static report::RenderRequest reportRequest(const QString &sheet = QString());
    // The picture of this widget's report: its result, its age rule and its
    // own sheet ("linechart": the sheet chosen in the settings).
    QPixmap reportPicture() const;
    // The sheet type reportPicture() draws (the children's sheet for a
    // child's result).
    QString printedSheet() const;
    // The same report as drawn, with whether every read ran (whole()): a
    // picture that is not whole is never printed, saved or sent.
    report::RenderedReport renderedReport() const;
    // The database's text of a read of the last paint on screen that could
    // not run (empty: the sheet shown is the stored report).
    QString shownReadFailure() const { return m_readFailure; }

signals:
    // A read of the sheet ended (`failure`: the database's text of a read
    // that could not run, else empty).
    void sheetRead(const QString &failure);

public slots:
    QPixmap generatePicture();
    QString getReportSheet();
    void reportBCAM1(QPainter *painter);
    void reportBCAK1(QPainter *painter);
    void reportBCAK2(QPainter *painter);
    void reportBCAK3(QPainter *painter);
    void reportBCAK4(QPainter *painter);
    void reportBCAM4(QPainter *painter);
    void reportWater(QPainter *painter);
    void reportKid(QPainter *painter);
    void whatToPrint();
    void toBS();
    void recordBAC();
    void drawLineChart(QPainter *painter);
    void drawLineChartPercentage(QPainter *painter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawSheet(report::Sheet sheet, QPainter *painter);

    // This widget's report as the settings in force draw it, on `sheet`.
    report::RenderRequest request(const QString &sheet) const;
    report::PaintInputs paintInputs() const;
    report::SheetContext sheetContext(report::Sheet sheet) const;
    // What a read depends on, as one text: a paint whose inputs differ from
    // those of the last read asks for a read after it.
    static QString readKey(const report::PaintInputs &in);
    void readLater();

    report::ReportPainter m_painter;
    QString m_sheet;
    QString m_testID;
    QString m_ageMode = QStringLiteral("current");
    QString m_readFailure;
    QString m_readKey;          // the inputs of the last read (empty: none yet)
    bool m_readAsked = false;   // a read after a paint is on its way
};
