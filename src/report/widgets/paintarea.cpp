#include "paintarea.h"

#include "calendarday.h"
#include "failurereason.h"
#include "global.h"
#include "historychart.h"
#include "lockwait.h"
#include "personinfocus.h"
#include "reportloader.h"
#include "reportrender.h"
#include "resultinfocus.h"
#include "settingsinforce.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

PaintArea::PaintArea(QWidget *parent)
    : QWidget(parent)
    , m_painter(global::fontSize)
    , m_sheet(global::presetSheet)
    , m_testID(global::resultInFocus().testID())
{
    resize(report::SheetWidth, report::SheetHeight);
    // What the sheet shows besides its own properties, as its owners
    // announce each change.
    connect(&global::personInFocus(), &PersonInFocus::changed, this, &PaintArea::followLater);
    connect(&global::resultInFocus(), &ResultInFocus::changed, this, &PaintArea::followLater);
    connect(&global::settingsInForce(), &SettingsInForce::changed, this, &PaintArea::followLater);
    connect(&global::calendarDay(), &CalendarDay::changed, this, &PaintArea::followLater);
}

void PaintArea::setSheet(const QString &sheet)
{
    if (sheet == m_sheet)
        return;
    m_sheet = sheet;
    read();
}

void PaintArea::setTestID(const QString &testID)
{
    if (testID == m_testID)
        return;
    m_testID = testID;
    read();
}

void PaintArea::setAgeMode(const QString &ageMode)
{
    if (ageMode == m_ageMode)
        return;
    m_ageMode = ageMode;
    read();
}

report::RenderRequest PaintArea::request(const QString &sheet) const
{
    report::RenderRequest request = report::requestFromGlobals(sheet);
    request.testID = m_testID;
    request.ageMode = m_ageMode;
    return request;
}

report::PaintInputs PaintArea::paintInputs() const
{
    report::PaintInputs in = report::paintInputs(request(QString()));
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
    return QPixmap::fromImage(renderedReport().image);
}

report::RenderedReport PaintArea::renderedReport() const
{
    return report::renderReport(request(m_sheet == report::lineChartTag() ? QString() : m_sheet));
}

QString PaintArea::printedSheet() const
{
    return report::renderReport(request(m_sheet == report::lineChartTag() ? QString() : m_sheet)).sheetTag;
}

QPixmap PaintArea::grabReport(const QString &sheet)
{
    return QPixmap::fromImage(report::renderReport(reportRequest(sheet)).image);
}

QString PaintArea::readKey(const report::PaintInputs &in)
{
    // The person in focus counts only where the result is the person's newest.
    const bool newest = in.currentTestID.isEmpty() || in.currentTestID.contains(QLatin1Char('-'));
    // Any setting stored since (the items a sheet prints among them).
    const QString settings = QString::number(global::settingsInForce().generation());
    return QStringList{in.currentTestID, newest ? in.currentPerson : QString(), in.ageMode, in.junrenSheet,
                       in.today.toString(Qt::ISODate), in.sheetTag, in.presetSheet, settings}
        .join(QChar(0x1f));
}

QString PaintArea::drawKey(const report::PaintInputs &in) const
{
    return QStringList{readKey(in), in.chartView ? QStringLiteral("chart") : QString(), in.measure, in.language,
                       global::fontSize, m_readFailure}
        .join(QChar(0x1f));
}

report::PaintInputs PaintArea::shownInputs() const
{
    report::PaintInputs in = paintInputs();
    in.chartView = isVisible();
    // The sheet is drawn as its picture is, on a page of 96 dots per inch,
    // and that page shown: its texts keep their place and size against the
    // sheet's lines at every desktop scale (a widget of a 240 dpi screen
    // would set every point a third larger than the sheet was laid out for).
    in.dpiVal = 1.0;
    return in;
}

void PaintArea::read()
{
    report::PaintInputs in = paintInputs();
    in.chartView = false; // the chart and the picture read the same
    m_readKey = readKey(in);
    m_readFailure = m_painter.read(in).readFailure;
    redraw();
    emit sheetRead(m_readFailure);
}

void PaintArea::redraw()
{
    const report::PaintInputs in = shownInputs();
    m_drawnKey = drawKey(in);
    update();
    if (m_readKey.isEmpty()) {
        // Nothing read yet: nothing shown.
        m_drawn = QImage();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    m_drawn = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_drawn.setDevicePixelRatio(ratio);
    m_drawn.setDotsPerMeterX(3780); // 96 dpi
    m_drawn.setDotsPerMeterY(3780);
    QPainter painter(&m_drawn);
    if (!m_readFailure.isEmpty()) {
        // Read in part: no value is shown as stored; said on the sheet
        // itself, and the window offers to read it again.
        m_drawn.fill(Qt::white);
        painter.setFont(font());
        const QString text = tr("报告无法从数据库读出:%1。报告上不显示保存的数值;请稍后按“重新读取”。")
                                 .arg(storage::failureReason(m_readFailure));
        const QRect band(0, 0, width(), painter.fontMetrics().height() * 3);
        painter.fillRect(band, QColor(255, 235, 235));
        painter.setPen(QColor(0xC6, 0x28, 0x28));
        painter.drawText(band.adjusted(8, 4, -8, -4), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
        return;
    }
    m_drawn.fill(Qt::transparent);
    m_painter.setFontSize(global::fontSize);
    m_painter.draw(painter, in);
}

void PaintArea::follow()
{
    m_followAsked = false;
    const report::PaintInputs in = shownInputs();
    if (readKey(in) != m_readKey)
        read();
    else if (drawKey(in) != m_drawnKey)
        redraw();
}

void PaintArea::followLater()
{
    if (m_followAsked)
        return;
    m_followAsked = true;
    // After the event that announced the change, from the event loop, and
    // never inside a statement's wait.
    QPointer<PaintArea> self(this);
    QTimer::singleShot(0, this, [self] {
        storage::LockWait::instance().whenFree(self, [self] {
            if (self && self->m_followAsked)
                self->follow();
        });
    });
}

void PaintArea::paintEvent(QPaintEvent *event)
{
    // The sheet as it was drawn when what it shows last changed.
    QPainter painter(this);
    const QRect area = event->rect();
    if (m_drawn.isNull()) {
        painter.fillRect(area, Qt::white);
        return;
    }
    const qreal ratio = m_drawn.devicePixelRatioF();
    painter.drawImage(QRectF(area), m_drawn,
                      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void PaintArea::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On screen the chart sheet shows the history chart: drawn so before
    // the first paint; a change of what is read waits for the event loop.
    const report::PaintInputs in = shownInputs();
    if (readKey(in) != m_readKey)
        followLater();
    else if (drawKey(in) != m_drawnKey)
        redraw();
}

void PaintArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_drawn.isNull() && m_drawn.size() != size() * devicePixelRatioF())
        redraw();
}

QPixmap PaintArea::generatePicture()
{
    return QPixmap(getReportSheet());
}

QString PaintArea::getReportSheet()
{
    return report::backgroundPath(m_sheet, global::junrenSheet, global::language, global::measure);
}

report::SheetContext PaintArea::sheetContext(report::Sheet sheet) const
{
    report::SheetContext ctx;
    ctx.sheet = sheet;
    ctx.sheetTag = report::sheetTagOf(sheet);
    ctx.measure = global::measure;
    ctx.language = global::language;
    ctx.junrenSheet = global::junrenSheet;
    ctx.currentPerson = m_painter.data().UID; // the person of the result drawn
    ctx.dpiVal = global::dpiVal > 0 ? global::dpiVal : 1.0;
    ctx.baseFontSize = m_painter.baseFontSize();
    ctx.smallFontSize = m_painter.smallFontSize();
    return ctx;
}

void PaintArea::drawSheet(report::Sheet sheet, QPainter *painter)
{
    m_painter.draw(painter, sheetContext(sheet));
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
    const report::SheetContext ctx = sheetContext(report::Sheet::LineChart);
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
    read();
}
