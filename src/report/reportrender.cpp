#include "reportrender.h"

#include "clock.h"
#include "global.h"
#include "reportpainter.h"

#include <QPainter>

namespace report {

RenderedReport renderReport(const RenderRequest &request)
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
    in.personAge = request.personAge;
    in.dpiVal = request.dpiVal > 0 ? request.dpiVal : 1.0;
    in.today = request.today;
    in.chartView = false; // a picture always shows the report

    RenderedReport out;
    // Paper white under the background picture, which covers the whole
    // sheet where the sheet has one.
    out.image = QImage(SheetWidth, SheetHeight, QImage::Format_RGB32);
    out.image.fill(Qt::white);
    QPainter painter(&out.image);
    ReportPainter reportPainter(request.fontSize);
    const PaintOutcome paint = reportPainter.paint(painter, in);
    painter.end();
    out.resultFound = paint.resultFound;
    out.person = paint.loadedPerson;
    out.sheetTag = paint.sheetTag;
    return out;
}

PaintInputs inputsFromGlobals()
{
    PaintInputs in;
    in.sheetTag = global::presetSheet;
    in.presetSheet = global::presetSheet;
    in.measure = global::measure;
    in.language = global::language;
    in.junrenSheet = global::junrenSheet;
    in.currentTestID = global::currentTestID;
    in.currentPerson = global::currentPerson;
    in.ageMode = global::ageMode;
    in.personAge = global::personAge;
    in.dpiVal = global::dpiVal > 0 ? global::dpiVal : 1.0;
    in.today = Clock::instance().today();
    return in;
}

RenderRequest requestFromGlobals(const QString &sheet)
{
    const PaintInputs in = inputsFromGlobals();
    RenderRequest request;
    request.testID = in.currentTestID;
    request.person = in.currentPerson;
    request.sheet = sheet.isEmpty() ? in.presetSheet : sheet;
    request.language = in.language;
    request.measure = in.measure;
    request.junrenSheet = in.junrenSheet;
    request.ageMode = in.ageMode;
    request.fontSize = global::fontSize;
    request.personAge = in.personAge;
    request.dpiVal = in.dpiVal;
    request.today = in.today;
    return request;
}

} // namespace report
