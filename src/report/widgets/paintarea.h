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
// The values are read, and the sheet drawn into a picture the widget keeps,
// when what it shows changes: its result, sheet or age rule (set by its
// window, or read() asked by it), and what the owners of the program's
// working state announce (the person in focus, the settings in force, the
// day). A paint shows the kept picture and nothing else: it runs no
// statement, starts no read and draws no sheet, for a statement that meets
// a lock waits with the windows painted meanwhile, and a sheet drawn at
// every paint holds the window at each scroll, resize or uncovering. A read
// that could not run (another program holds the database past the wait)
// shows no stored value: the sheet says the report could not be read, and
// its window offers to read it again.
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
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawSheet(report::Sheet sheet, QPainter *painter);

    // This widget's report as the settings in force draw it, on `sheet`.
    report::RenderRequest request(const QString &sheet) const;
    report::PaintInputs paintInputs() const;
    report::SheetContext sheetContext(report::Sheet sheet) const;
    // What a read depends on, as one text: inputs other than those of the
    // last read are read again.
    static QString readKey(const report::PaintInputs &in);
    // What the kept picture depends on besides: drawn again when it differs.
    QString drawKey(const report::PaintInputs &in) const;
    // The inputs as a picture on screen draws them now.
    report::PaintInputs shownInputs() const;
    // Draws the sheet as last read into the kept picture, and shows it.
    void redraw();
    // Brings the kept picture up to what is to be shown now: read again
    // where the read's inputs changed, else drawn again where its own did.
    void follow();
    // follow() after the event that announced a change, outside any wait
    // for the database.
    void followLater();
    report::ReportPainter m_painter;
    QString m_sheet;
    QString m_testID;
    QString m_ageMode = QStringLiteral("current");
    QString m_readFailure;
    QString m_readKey;          // the inputs of the last read (empty: none yet)
    QImage m_drawn;             // the sheet as last drawn (null: nothing read yet)
    QString m_drawnKey;         // what it was drawn from
    bool m_followAsked = false; // a follow() is on its way
};
