#include "reportrender.h"
#include "personinfocus.h"
#include "resultinfocus.h"

#include "clock.h"
#include "failurereason.h"
#include "global.h"
#include "reportpainter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>

namespace report {

PaintInputs paintInputs(const RenderRequest &request)
{
    PaintInputs in;
    in.sheetTag = request.sheet;
    in.presetSheet = request.sheet;
    in.measure = request.measure;
    in.language = request.language;
    in.junrenSheet = request.junrenSheet;
    in.currentTestID = request.testID;
    in.currentPerson = request.person;
    in.ageMode = request.ageMode;
    in.dpiVal = request.dpiVal > 0 ? request.dpiVal : 1.0;
    in.today = request.today;
    in.chartView = false; // a picture always shows the report
    return in;
}

RenderedReport renderReport(const RenderRequest &request)
{
    PaintInputs in = paintInputs(request);
    in.dpiVal = 1.0;
    RenderedReport out;
    // Paper white under the background picture, which covers the whole
    // sheet where the sheet has one.
    out.image = QImage(SheetWidth, SheetHeight, QImage::Format_RGB32);
    out.image.setDotsPerMeterX(3780); // 96 dpi
    out.image.setDotsPerMeterY(3780);
    out.image.fill(Qt::white);
    QPainter painter(&out.image);
    ReportPainter reportPainter(request.fontSize);
    const PaintOutcome paint = reportPainter.paint(painter, in);
    painter.end();
    out.resultFound = paint.resultFound;
    out.person = paint.loadedPerson;
    out.sheetTag = paint.sheetTag;
    out.readFailure = paint.readFailure;
    if (!out.whole())
        qDebug() << "report of" << request.testID << "not read whole:" << out.readFailure;
    return out;
}

QString notWholeText(const QString &readFailure)
{
    return QCoreApplication::translate("report", "报告没有完整读取(%1),没有打印、保存或发送。请稍后再试。")
        .arg(storage::failureReason(readFailure));
}

RenderRequest settingsRequest()
{
    RenderRequest request;
    request.sheet = global::presetSheet;
    request.language = global::language;
    request.measure = global::measure;
    request.junrenSheet = global::junrenSheet;
    request.ageMode = QStringLiteral("current");
    request.fontSize = global::fontSize;
    request.dpiVal = global::dpiVal > 0 ? global::dpiVal : 1.0;
    request.today = Clock::instance().today();
    return request;
}

RenderRequest requestFromGlobals(const QString &sheet)
{
    RenderRequest request = settingsRequest();
    request.testID = global::resultInFocus().testID();
    request.person = global::personInFocus().uid();
    if (!sheet.isEmpty())
        request.sheet = sheet;
    return request;
}

} // namespace report
