#include "paintarea.h"

#include "global.h"
#include "historychart.h"
#include "lockwait.h"
#include "reportloader.h"
#include "reportrender.h"

#include <QPainter>

using report::inputsFromGlobals;

PaintArea::PaintArea(QWidget *parent)
    : QWidget(parent)
    , m_painter(global::fontSize)
    , m_sheet(global::presetSheet)
{
    resize(report::SheetWidth, report::SheetHeight);
}

void PaintArea::setSheet(const QString &sheet)
{
    if (sheet == m_sheet)
        return;
    m_sheet = sheet;
    update();
}

report::PaintInputs PaintArea::paintInputs() const
{
    report::PaintInputs in = inputsFromGlobals();
    in.sheetTag = m_sheet;
    // A picture taken of the chart's widget is the report of the sheet
    // chosen in the settings.
    in.presetSheet = m_sheet == report::lineChartTag() ? global::presetSheet : m_sheet;
    return in;
}

report::RenderRequest PaintArea::reportRequest(const QString &sheet)
{
    return report::requestFromGlobals(sheet);
}

QPixmap PaintArea::reportPicture() const
{
    return grabReport(m_sheet == report::lineChartTag() ? QString() : m_sheet);
}

QPixmap PaintArea::grabReport(const QString &sheet)
{
    const report::RenderedReport rendered = report::renderReport(reportRequest(sheet));
    // As after a paint of the widget: the window follows the person of the
    // drawn result.
    if (rendered.resultFound)
        global::currentPerson = rendered.person;
    return QPixmap::fromImage(rendered.image);
}

void PaintArea::paintEvent(QPaintEvent *)
{
    // The sheet is drawn from the stored result: inside a statement's wait
    // for the database it is drawn once the wait is over.
    if (storage::LockWait::instance().inWait()) {
        storage::LockWait::instance().whenFree(this, [this] { update(); });
        return;
    }
    QPainter painter(this);
    report::PaintInputs in = paintInputs();
    in.chartView = isVisible();
    const report::PaintOutcome out = m_painter.paint(painter, in);
    if (out.resultFound)
        global::currentPerson = out.loadedPerson;
}

QPixmap PaintArea::generatePicture()
{
    return QPixmap(getReportSheet());
}

QString PaintArea::getReportSheet()
{
    return report::backgroundPath(m_sheet, global::junrenSheet, global::language, global::measure);
}

void PaintArea::drawSheet(report::Sheet sheet, QPainter *painter)
{
    report::SheetContext ctx;
    ctx.sheet = sheet;
    ctx.sheetTag = report::sheetTagOf(sheet);
    ctx.measure = global::measure;
    ctx.language = global::language;
    ctx.junrenSheet = global::junrenSheet;
    ctx.currentPerson = global::currentPerson;
    ctx.dpiVal = global::dpiVal > 0 ? global::dpiVal : 1.0;
    ctx.baseFontSize = m_painter.baseFontSize();
    ctx.smallFontSize = m_painter.smallFontSize();
    m_painter.draw(painter, ctx);
}

void PaintArea::reportBCAM1(QPainter *painter) { drawSheet(report::Sheet::M1, painter); }
void PaintArea::reportBCAK1(QPainter *painter) { drawSheet(report::Sheet::K1, painter); }
void PaintArea::reportBCAK2(QPainter *painter) { drawSheet(report::Sheet::K2, painter); }
void PaintArea::reportBCAK3(QPainter *painter) { drawSheet(report::Sheet::K3, painter); }
void PaintArea::reportBCAK4(QPainter *painter) { drawSheet(report::Sheet::K4, painter); }
void PaintArea::reportBCAM4(QPainter *painter) { drawSheet(report::Sheet::M4, painter); }
void PaintArea::reportWater(QPainter *painter) { drawSheet(report::Sheet::Water, painter); }
void PaintArea::reportKid(QPainter *painter) { drawSheet(report::Sheet::Kid, painter); }
void PaintArea::drawLineChart(QPainter *painter) { drawSheet(report::Sheet::LineChart, painter); }

void PaintArea::drawLineChartPercentage(QPainter *painter)
{
    // Not part of any paint: reached by its name only.
    report::SheetContext ctx;
    ctx.sheet = report::Sheet::LineChart;
    ctx.sheetTag = report::lineChartTag();
    ctx.measure = global::measure;
    ctx.language = global::language;
    ctx.junrenSheet = global::junrenSheet;
    ctx.currentPerson = global::currentPerson;
    ctx.dpiVal = global::dpiVal > 0 ? global::dpiVal : 1.0;
    ctx.baseFontSize = m_painter.baseFontSize();
    ctx.smallFontSize = m_painter.smallFontSize();
    report::drawPercentageChart(painter, m_painter.data(), ctx);
}

void PaintArea::whatToPrint()
{
    report::readPrintFlags(m_painter.data(), m_sheet, global::junrenSheet);
}

void PaintArea::toBS()
{
    report::toPounds(m_painter.data());
}

void PaintArea::recordBAC()
{
    const report::LoadOutcome out = report::loadReport(m_painter.data(), report::loadInputsOf(inputsFromGlobals()));
    if (out.found)
        global::currentPerson = out.uid;
}
