#include "formprinter.h"
#include "personinfocus.h"
#include "resultinfocus.h"

#include "formitems.h"
#include "formjob.h"
#include "formresult.h"
#include "formsheets.h"
#include "global.h"
#include "notifier.h"
#include "printers.h"
#include "reportrender.h"
#include "settingstables.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QSqlRecord>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FormPrinter", text);
}

} // namespace

bool FormPrinter::fillInPrint(const QString &sheetTag, const QStringList &entries, const QString &person)
{
    qDebug() << "fillInPrint function 报告套打------------------------- ";
    qDebug() << "result in focus:" << global::resultInFocus().testID();
    qDebug() << "生成报告-----报告格式:" << sheetTag;

    // Everything the pages show is read before anything goes to the
    // printer: a read that could not run prints nothing.
    QString readFailure;
    const QSqlRecord unit = settingstables::readRow(QStringLiteral("Unit"), 0, &readFailure);

    PrinterProvider &printers = PrinterProvider::instance();
    const std::unique_ptr<QPrinter> printer = printers.createPrinter(QPrinter::ScreenResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setFullPage(true);

    const formprint::FormSheet sheet = formprint::formSheetFor(sheetTag);
    formprint::FormJob job;
    job.entries = entries;
    job.currentPerson = person;
    job.sheetTag = sheetTag;
    job.language = global::language;
    job.measure = global::measure;
    job.unitName = unit.value(QStringLiteral("UnitName")).toString();
    job.unitPhone = unit.value(QStringLiteral("UnitPhone")).toString();
    QVector<formprint::FormResult> results;
    if (readFailure.isEmpty())
        results = formprint::readFormResults(job, &readFailure);
    auto notReadWhole = [&entries, &readFailure] {
        qDebug() << "nothing printed of" << entries << ": not read whole:" << readFailure;
        Notifier::instance().warning(nullptr, tr("打印"), report::notWholeText(readFailure));
        return false;
    };
    if (!readFailure.isEmpty())
        return notReadWhole();

    if (!printers.choose(printer.get(), nullptr)) {
        // The operator changed their mind: nothing printed, nothing lost.
        qDebug() << "print dialog cancelled, nothing printed of" << entries;
        return false;
    }
    // Positions follow the printer's resolution as chosen, not the screen's
    // scale, so they stay where the form wants them on every desktop. Read
    // before the printer starts: a read that could not run prints nothing.
    job.scale = formprint::formScale(*printer);
    job.positions = formprint::readFormPositions(sheetTag, job.language, job.scale, &readFailure);
    if (!readFailure.isEmpty())
        return notReadWhole();

    // Printed into a file: beside it, replacing it only once whole.
    PrintedFile file(*printer);
    QString reason;
    QPainter painter;
    if (!file.ready(&reason) || !painter.begin(printer.get())) {
        qDebug() << "the printer could not start, nothing printed of" << entries;
        Notifier::instance().warning(nullptr, tr("打印"),
                                     tr("打印机无法开始打印。") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return false;
    }

    if (!sheet.known)
        Notifier::instance().warning(nullptr, tr("报告纸选择"), tr("错误！未知报告纸"));

    standardFontSize = formprint::standardFontSizeOf(global::fontSize);
    smallFontSize = standardFontSize - 2;
    qDebug() << "套打字号， 标准：" << standardFontSize << " 小号：" << smallFontSize;

    job.standardFontSize = standardFontSize;
    job.smallFontSize = smallFontSize;

    const QStringList printed = formprint::drawPages(job, results, painter, *printer);
    const bool ended = painter.end() && printed.size() == entries.size();
    const bool finished = file.finish(ended, &reason);
    if (!finished) {
        qDebug() << "the print job did not finish, nothing printed of" << entries;
        Notifier::instance().warning(nullptr, tr("打印"),
                                     tr("打印未能完成。") + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        return false;
    }
    qDebug() << "At the end, printed:" << printed.size() << "pages";
    // The pages whose diagnosis the form cut, said once for the whole job,
    // measured as the pages were drawn: at the printer's resolution.
    QStringList cut;
    for (const formprint::FormResult &r : results) {
        if (!formprint::formShowsWholeDiagnosis(sheetTag, job.language, standardFontSize, printer->resolution(),
                                                r.text(storage::ResultColumn::Diagnosis)))
            cut << r.text(storage::ResultColumn::TestID);
    }
    if (!cut.isEmpty()) {
        qDebug() << "the form shows only part of the diagnosis of" << cut;
        Notifier::instance().information(nullptr, report::diagnosisCutTitle(),
                                         report::diagnosisCutText(cut, entries.size()));
    }
    return true;
}

bool printOnChosenForm(const QStringList &testIDs, const QString &person)
{
    QString readFailure;
    const QString sheetTag = formprint::jobSheetFor(testIDs, person, &readFailure);
    if (!readFailure.isEmpty()) {
        qDebug() << "nothing printed of" << testIDs << ": the sheet was not read:" << readFailure;
        Notifier::instance().warning(nullptr, tr("打印"), report::notWholeText(readFailure));
        return false;
    }
    return FormPrinter().fillInPrint(sheetTag, testIDs, person);
}

bool printOnChosenForm(const QStringList &testIDs)
{
    return printOnChosenForm(testIDs, global::personInFocus().uid());
}
