/*
 * Prints result forms: it works out the form scale from the device resolution and builds a
 * position set from a row of the Print settings table, with the built-in positions applied. A
 * sheet tag's switched-off columns are then forced to "No". readFormResults() reads one FormResult
 * per job entry, and drawPages() draws them one page each. Each page goes through a fixed sequence
 * of drawing steps on one FormPage.
 */
#include "formjob.h"

#include "formitems.h"
#include "formsteps.h"
#include "reportloader.h"
#include "settingstables.h"

#include <QDebug>
#include <QSqlRecord>
#include <QPagedPaintDevice>
#include <QPainter>

namespace formprint {

double formScale(const QPagedPaintDevice &device)
{
    const int dpi = device.logicalDpiX();
    // Form units are 96 per inch, so a 600 DPI printer gives a scale of 6.25; a device reporting
    // no positive DPI draws at scale 1.
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

PositionSet readPositionSet(int printRow, FormLayout layout, const QString &language, double scale, QString *error)
{
    PositionSet set = positionSetFromRow(settingstables::readRow(QStringLiteral("Print"), printRow, error));
    applyBuiltInPositions(set, layout, language, scale);
    return set;
}

PositionSet readFormPositions(const QString &sheetTag, const QString &language, double scale, QString *error)
{
    const FormSheet sheet = formSheetFor(sheetTag);
    PositionSet set = readPositionSet(sheet.printRow, sheet.layout, language, scale, error);
    // The sheet's switches are applied after the built-in positions, so they override both the
    // table row and the built-ins.
    for (const QString &column : sheet.switchedOff)
        set.setFlag(column, QStringLiteral("No"));
    return set;
}

void drawPage(const FormJob &job, const FormResult &result, QPainter &painter)
{
    FormPage page(painter, job.positions, job.scale, job.standardFontSize, job.smallFontSize,
                  job.measure == QLatin1String("BS"));
    page.startPage();
    drawGeneralItems(page, result, job);
    drawResultBars(page, result, job);
    drawTrunkFatAndLiverRisk(page, result, job);
    drawVfiBar(page, result, job);
    drawSkeletalMuscle(page, result);
    drawMuscleLevels(page, result);
    drawSheetSection(page, result, job);
    drawEdemaChart(page, result, job);
    drawSegments(page, result, job);
    drawBodyType(page, result);
    drawTargetAndControls(page, result);
    drawGradedMarks(page, result);
    drawMetabolismAndImpedance(page, result);
}

QVector<FormResult> readFormResults(const FormJob &job, QString *error)
{
    QVector<FormResult> results;
    for (const QString &entry : job.entries) {
        QString failure;
        // The first failing entry ends the whole read: no partial list is returned, only the
        // error.
        const QSqlRecord row = readResultRow(entry, job.currentPerson, &failure);
        if (!failure.isEmpty()) {
            if (error)
                *error = failure;
            return {};
        }
        FormResult result = formResultFromRecord(row);
        // An empty row still adds a result without an age, so results stay aligned by index with
        // job.entries, which drawPages() relies on.
        if (!row.isEmpty()) {
            result.ageToday = report::resultPersonAge(row, job.today, &failure);
            if (!failure.isEmpty()) {
                if (error)
                    *error = failure;
                return {};
            }
            result.countAgeBy(QStringLiteral("current"));
        }
        results << result;
    }
    // On success the error text is cleared, so a caller can test it for emptiness.
    if (error)
        error->clear();
    return results;
}

QStringList drawPages(const FormJob &job, const QVector<FormResult> &results, QPainter &painter,
                      QPagedPaintDevice &device)
{
    qDebug() << "套打 printList " << job.entries;
    QStringList printed;
    // Only as many pages as both lists cover are drawn, e.g. three entries with two results print
    // two pages.
    for (int i = 0; i < job.entries.size() && i < results.size(); ++i) {
        const QString &entry = job.entries.at(i);
        drawPage(job, results.at(i), painter);
        printed << entry;
        // A new page is asked for only between pages, so no blank trailing page; if it fails, the
        // returned list names only the entries already drawn.
        if (i + 1 < job.entries.size() && !device.newPage()) {
            qDebug() << "no new page after" << entry;
            break;
        }
    }
    return printed;
}

} // namespace formprint
