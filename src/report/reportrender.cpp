/*
 * Turns a RenderRequest into a picture of a report. paintInputs() maps the request onto painter
 * inputs, and renderReport() paints with a fresh ReportPainter onto a white image of the sheet's
 * size at a fixed 96 dpi, then copies out the paint outcome. sheetShowsWholeDiagnosis() measures
 * again whether the diagnosis fit its box. The other functions build the operator's messages, and
 * only settingsRequest() and requestFromGlobals() read shared state.
 */
#include "reportrender.h"
#include "personinfocus.h"
#include "resultinfocus.h"

#include "clock.h"
#include "failurereason.h"
#include "global.h"
#include "reportpainter.h"
#include "reportsheets.h"
#include "sheetlayout.h"
#include "sheetwriter.h"
#include "textfit.h"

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
    // A zero or negative scale becomes 1, so font sizes are never divided by it.
    in.dpiVal = request.dpiVal > 0 ? request.dpiVal : 1.0;
    in.today = request.today;
    in.chartView = false; // a picture always shows the report
    return in;
}

RenderedReport renderReport(const RenderRequest &request)
{
    PaintInputs in = paintInputs(request);
    // A picture ignores the request's scale, so it looks the same whatever the desktop's scale is.
    in.dpiVal = 1.0;
    RenderedReport out;
    // Paper white under the background picture, which covers the whole
    // sheet where the sheet has one.
    out.image = QImage(SheetWidth, SheetHeight, QImage::Format_RGB32);
    out.image.setDotsPerMeterX(3780); // 96 dpi
    out.image.setDotsPerMeterY(3780);
    out.image.fill(Qt::white);
    QPainter painter(&out.image);
    // A new painter for each picture carries no values, drawer replacements or cached background
    // from an earlier render.
    ReportPainter reportPainter(request.fontSize);
    const PaintOutcome paint = reportPainter.paint(painter, in);
    // Painting ends here, before the image is handed back in the result.
    painter.end();
    out.resultFound = paint.resultFound;
    out.person = paint.loadedPerson;
    out.sheetTag = paint.sheetTag;
    out.readFailure = paint.readFailure;
    // Measured as the drawer wrote it, from the row the paint read.
    if (paint.resultFound)
        out.diagnosisWhole = sheetShowsWholeDiagnosis(paint.sheetTag, request.language, request.fontSize,
                                                      reportPainter.data().Diagnosis);
    // whole() is false when any read failed; that failure is logged here.
    if (!out.whole())
        qDebug() << "report of" << request.testID << "not read whole:" << out.readFailure;
    return out;
}

bool sheetShowsWholeDiagnosis(const QString &sheetTag, const QString &language, const QString &fontSize,
                              const QString &diagnosis)
{
    // Only simplified-Chinese sheets are measured. Other languages and an empty diagnosis count as
    // whole.
    if (language != QStringLiteral("简体中文") || diagnosis.isEmpty())
        return true;
    layout::TextArea area{};
    // Sheets without a listed diagnosis area fall to the default and count as whole.
    switch (sheetForTag(sheetTag)) {
    case Sheet::M1:
        area = layout::m1::DiagnosisArea;
        break;
    case Sheet::K1:
        area = layout::k1::DiagnosisArea;
        break;
    case Sheet::K2:
        area = layout::k2::DiagnosisArea;
        break;
    case Sheet::Kid:
        area = layout::kid::DiagnosisArea;
        break;
    default:
        return true;
    }
    // The picture's resolution and the sheets' small font (the print font
    // less two points), as the drawers write the diagnosis.
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    // A throwaway ReportPainter gives the same small size the drawers use (the setting less two),
    // scaled at 1.0 as in a picture.
    const int points = textfit::scaledPoints(ReportPainter(fontSize).smallFontSize(), 1.0);
    const QFont font(sheet::fontFamily(), points, -1, false);
    return textfit::wrapText(diagnosis, font, &device, area, textfit::scaledPoints(textfit::SmallestPoints, 1.0)).whole;
}

QString notWholeText(const QString &readFailure)
{
    return QCoreApplication::translate("report", "报告没有完整读取(%1),没有打印、保存或发送。请稍后再试。")
        .arg(storage::failureReason(readFailure));
}

QString diagnosisCutText(const QStringList &cut, int reports)
{
    // A count of one or less gets the short single-report message.
    if (reports <= 1)
        return QCoreApplication::translate("report", "诊断太长，纸上只印得下其中一部分，其余以“…”截去。");
    // At most twenty TestIDs are named. For example, 25 cut reports list the first 20, then ", …",
    // with the total given as 25.
    const int named = 20;
    QString list = cut.mid(0, named).join(QStringLiteral(", "));
    if (cut.size() > named)
        list += QStringLiteral(", …");
    return QCoreApplication::translate("report", "以下报告的诊断太长，纸上只印得下其中一部分，其余以“…”截去（共 %1 份）：")
               .arg(cut.size())
        + QLatin1Char('\n') + list;
}

QString diagnosisCutTitle()
{
    return QCoreApplication::translate("report", "诊断");
}

RenderRequest settingsRequest()
{
    RenderRequest request;
    request.sheet = global::presetSheet;
    request.language = global::language;
    request.measure = global::measure;
    request.junrenSheet = global::junrenSheet;
    // The age of today is used, never the age in the test year.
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
    // An empty argument keeps the sheet chosen in the settings.
    if (!sheet.isEmpty())
        request.sheet = sheet;
    return request;
}

} // namespace report
