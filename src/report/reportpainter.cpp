/*
 * Paints a report in two phases: read() runs every query, filling m_data and remembering its
 * outcome in m_read, and draw() paints the background and hands a copy of those values to the
 * drawer of the chosen sheet without touching the database. The sheet tag is chosen again at draw
 * time, since a chart view keeps "linechart" while read() always takes the picture's sheet. The
 * constructor fills the drawer table from builtInDrawer(), and setDrawer() can replace any slot.
 * Drawers run between painter save and restore, so their changes stay inside one sheet.
 */
#include "reportpainter.h"

#include "ages.h"
#include "reportloader.h"
#include "historychart.h"
#include "sheetdrawers.h"

#include <QDebug>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace report {

// Any sheet not listed gets an empty Drawer, which drawValues() treats as "background only" and
// answers with false.
Drawer builtInDrawer(Sheet sheet)
{
    switch (sheet) {
    // The sheet drawers join here as they are written.
    case Sheet::M1:
        return drawM1Sheet;
    case Sheet::K1:
        return drawK1Sheet;
    case Sheet::K2:
        return drawK2Sheet;
    case Sheet::K3:
        return drawK3Sheet;
    case Sheet::Kid:
        return drawKidSheet;
    case Sheet::LineChart:
        return drawHistoryChart;
    case Sheet::K4:
        return drawK4Sheet;
    case Sheet::M4:
        return drawM4Sheet;
    case Sheet::Water:
        return drawWaterSheet;
    default:
        return Drawer();
    }
}

LoadInputs loadInputsOf(const PaintInputs &in)
{
    LoadInputs load;
    load.currentTestID = in.currentTestID;
    load.currentPerson = in.currentPerson;
    load.ageMode = in.ageMode;
    load.junrenSheet = in.junrenSheet;
    load.today = in.today;
    return load;
}

// The chart tag survives only for a chart view, so a picture with sheetTag "linechart" falls
// through to the age test. An age isChildsAge() accepts then overrides the preset with the
// children's sheet; otherwise the preset is used.
QString chooseSheetTag(const QString &sheetTag, const QString &presetSheet, int age, bool chartView)
{
    if (chartView && sheetTag == lineChartTag())
        return sheetTag;
    if (ages::isChildsAge(age)) {
        qDebug() << "使用儿童报告！";
        return kidSheetTag();
    }
    return presetSheet;
}

ReportPainter::ReportPainter(const QString &fontSize)
{
    qDebug() << "开始加载PaintArea";
    setFontSize(fontSize);
    qDebug() << "基础打印字号=" << m_baseFontSize << " 小型字号=" << m_smallFontSize;
    // Slots are indexed by the enum's integer value, so every value from 0 up to Unsupported gets
    // its built-in drawer or an empty one.
    for (int s = 0; s <= int(Sheet::Unsupported); ++s)
        m_drawers[s] = builtInDrawer(Sheet(s));
}

void ReportPainter::setFontSize(const QString &fontSize)
{
    m_baseFontSize = fontSize.toInt(); // 0 when it is no integer
    // For example, "12" gives 12 and 10, while an empty or non-numeric setting gives 0 and -2.
    m_smallFontSize = m_baseFontSize - 2;
}

void ReportPainter::setDrawer(Sheet sheet, Drawer drawer)
{
    // The sheet's integer value is the slot, so it must lie within 0..Unsupported.
    m_drawers[int(sheet)] = std::move(drawer);
}

bool ReportPainter::draw(QPainter *painter, const SheetContext &ctx) const
{
    return drawValues(painter, m_data, ctx);
}

bool ReportPainter::drawValues(QPainter *painter, const ReportData &d, const SheetContext &ctx) const
{
    const Drawer &drawer = m_drawers[int(ctx.sheet)];
    // Without a drawer or a painter nothing is drawn, and false lets the caller record that no
    // values were written.
    if (!drawer || !painter)
        return false;
    // Saving and restoring keeps the drawer's pen, font or transform changes from reaching the
    // caller's painter.
    painter->save();
    drawer(painter, d, ctx);
    painter->restore();
    return true;
}

const QImage &ReportPainter::background(const QString &path)
{
    // The cache is keyed on both path and modification time, so an edited file is decoded again; a
    // missing file gives a null image, which draw() skips.
    const QDateTime modified = QFileInfo(path).lastModified();
    if (path != m_backgroundPath || modified != m_backgroundModified) {
        m_backgroundPath = path;
        m_backgroundModified = modified;
        m_background = QImage(path);
    }
    return m_background;
}

PaintOutcome ReportPainter::read(const PaintInputs &in)
{
    PaintOutcome out;

    // The result comes first: its person's age chooses the children's sheet.
    const LoadOutcome loaded = loadReport(m_data, loadInputsOf(in));
    out.resultFound = loaded.found;
    out.loadedPerson = loaded.uid;
    out.readFailure = loaded.readFailure;
    // Only the first failure is kept, so readFailure names the read that stopped the chain.
    auto note = [&out](const QString &failure) {
        if (out.readFailure.isEmpty())
            out.readFailure = failure;
    };

    // m_data.Age was just set by loadReport(). chartView false picks the picture's sheet, so the
    // item flags read are those of the report, even for a chart request.
    out.sheetTag = chooseSheetTag(in.sheetTag, in.presetSheet, m_data.Age, false);
    qDebug() << "报告单类型global::SheetTag=" << out.sheetTag;

    // Once a read could not run the sheet is not whole, and the reads
    // after it are not tried (each would wait for the same lock).
    if (out.readFailure.isEmpty())
        note(readPrintFlags(m_data, out.sheetTag, in.junrenSheet));
    // "0" means no result is in focus; the trend and history reads are skipped then.
    const bool result = in.currentTestID != QLatin1String("0");
    // The M4 sheet shows the person's newest results beside this one.
    if (out.readFailure.isEmpty() && sheetForTag(out.sheetTag) == Sheet::M4 && result)
        note(readTrend(m_data, loaded.uid));
    // A view of the chart draws the person's history.
    if (out.readFailure.isEmpty() && result && in.sheetTag == lineChartTag()) {
        QString failure;
        // The history is that of the loaded result's person, or of the person in focus when no
        // result was found.
        m_data.History = readHistory(loaded.found ? loaded.uid : in.currentPerson, &failure);
        note(failure);
    }
    m_read = out;
    return out;
}

PaintOutcome ReportPainter::draw(QPainter &painter, const PaintInputs &in)
{
    qDebug() << "进入paintEvent实例";
    // The draw starts from the last read's outcome; drawerRan is reset because only this draw
    // decides it.
    PaintOutcome out = m_read;
    out.drawerRan = false;
    // The tag is chosen again with in.chartView, so a view on screen can draw the chart although
    // read() loaded the report's flags.
    out.sheetTag = chooseSheetTag(in.sheetTag, in.presetSheet, m_data.Age, in.chartView);

    out.background = backgroundPath(out.sheetTag, in.junrenSheet, in.language, in.measure);
    const QImage &background = this->background(out.background);
    if (!background.isNull())
        painter.drawImage(QPointF(0, 0), background);
    qDebug() << "绘制底图";

    // Every drawer starts from this font, as the Drawer contract promises.
    painter.setFont(QFont(QStringLiteral("Times"), 12, -1, false));

    if (in.currentTestID != QLatin1String("0")) {
        // The values as read; pounds on what is drawn only, so the next
        // draw in other units starts from the stored values again.
        ReportData shown = m_data;
        if (in.measure == QLatin1String("BS"))
            toPounds(shown);
        SheetContext ctx;
        ctx.sheet = sheetForTag(out.sheetTag);
        ctx.sheetTag = out.sheetTag;
        ctx.measure = in.measure;
        ctx.language = in.language;
        ctx.junrenSheet = in.junrenSheet;
        // The chart drawers get the loaded result's person, or the person in focus when nothing
        // was found.
        ctx.currentPerson = out.resultFound ? out.loadedPerson : in.currentPerson;
        ctx.dpiVal = in.dpiVal;
        ctx.baseFontSize = m_baseFontSize;
        ctx.smallFontSize = m_smallFontSize;
        // An unsupported sheet shows its background alone, and drawerRan stays false.
        if (ctx.sheet == Sheet::Unsupported)
            qDebug() << "不支持此报告纸";
        else
            out.drawerRan = drawValues(&painter, shown, ctx);
    }
    return out;
}

PaintOutcome ReportPainter::paint(QPainter &painter, const PaintInputs &in)
{
    // The outcome of read() is dropped here because draw() copies it from m_read, which read() has
    // just set.
    read(in);
    return draw(painter, in);
}

} // namespace report
