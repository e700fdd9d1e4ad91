#pragma once

#include "reportpainter.h"
#include "reportrender.h"

#include <QPixmap>
#include <QWidget>

class QPainter;

// The report widget: a 960 x 1358 sheet that draws, on every paint, the
// result in focus (else the newest result of currentPerson) on the widget's
// own sheet.
//
// The sheet is a property of the widget, set by whoever opens it (it starts
// as the sheet chosen in the settings); a paint changes no shared state. Shown, the widget is the report on screen (the report
// dialog puts it in a scroll area); only a widget that is on screen draws
// the sheet "linechart" as the history chart, a picture of it is the report
// of the sheet chosen in the settings. A picture of the report is drawn
// without a widget (report::renderReport); grabReport() draws the one the
// shared state selects.
//
// After a paint currentPerson is the person of the drawn result (unchanged
// when no result was found).
class PaintArea : public QWidget
{
    Q_OBJECT

public:
    explicit PaintArea(QWidget *parent = nullptr);

    // The sheet type this widget draws ("BCA-K2", "linechart", ...); a
    // result of a person of 17 or less is drawn on the children's sheet.
    QString sheet() const { return m_sheet; }
    void setSheet(const QString &sheet);

    const report::ReportData &data() const { return m_painter.data(); }
    report::ReportPainter &painter() { return m_painter; }
    int baseFontSize() const { return m_painter.baseFontSize(); }
    int smallFontSize() const { return m_painter.smallFontSize(); }

    // The report that the shared state selects now, as a picture of the
    // whole sheet (always the report, never the chart), on `sheet` (empty:
    // the sheet chosen in the settings). currentPerson follows the drawn
    // result, as after a paint.
    static QPixmap grabReport(const QString &sheet = QString());
    // The picture of the report as the settings in force draw it: the
    // result in focus, the sheet (empty: the preset sheet), the language,
    // units and flags.
    static report::RenderRequest reportRequest(const QString &sheet = QString());
    // The picture of this widget's report: its own sheet ("linechart": the
    // sheet chosen in the settings).
    QPixmap reportPicture() const;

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

    report::PaintInputs paintInputs() const;

    report::ReportPainter m_painter;
    QString m_sheet;
};
