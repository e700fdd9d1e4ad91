#include "formprinter.h"
#include "agequestion.h"
#include "clock.h"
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

// Counts the age of every page of `job` (`results`, in the order of its
// entries) by the rule of its report, and takes the pages whose report is
// the children's sheet out of both; returns their TestIDs.
QStringList countAgesAndLeaveOutChildren(formprint::FormJob &job, QVector<formprint::FormResult> &results)
{
    using C = storage::ResultColumn;
    QStringList testIDs;
    for (const formprint::FormResult &r : qAsConst(results))
        if (!r.text(C::TestID).isEmpty())
            testIDs << r.text(C::TestID);
    const QHash<QString, QString> modes = agequestion::jobModes(nullptr, testIDs);
    QStringList children, entries;
    QVector<formprint::FormResult> adults;
    for (int i = 0; i < results.size() && i < job.entries.size(); ++i) {
        formprint::FormResult &r = results[i];
        const QString testID = r.text(C::TestID);
        if (!testID.isEmpty())
            r.countAgeBy(modes.value(testID, QStringLiteral("current")));
        if (r.isChilds()) {
            qDebug() << "not printed on the form: the report of" << testID << "is the children's sheet, age" << r.age;
            children << testID;
            continue;
        }
        entries << job.entries.at(i);
        adults << r;
    }
    job.entries = entries;
    results = adults;
    return children;
}

void tellChildrenLeftOut(const QStringList &children)
{
    if (children.isEmpty())
        return;
    const int named = 20;
    QString list = children.mid(0, named).join(QStringLiteral(", "));
    if (children.size() > named)
        list += QStringLiteral(", …");
    Notifier::instance().information(
        nullptr, QCoreApplication::translate("FormPrinter", "打印"),
        QCoreApplication::translate(
            "FormPrinter",
            "未满18岁的人员的报告是少年儿童报告单,专业报告纸上没有这种报告。以下结果没有套打,请选择“使用白纸”打印(共 %1 份):")
                .arg(children.size())
            + QLatin1Char('\n') + list);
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
    job.today = Clock::instance().today();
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

    // Each page counts its age by the rule of its result's report (asked at
    // most once for the job), and a child's report is the children's
    // sheet, which no pre-printed form carries: such a page is left out
    // and said so, never printed as an adult's form.
    const QStringList children = countAgesAndLeaveOutChildren(job, results);
    if (job.entries.isEmpty()) {
        tellChildrenLeftOut(children);
        return false;
    }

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
    const bool ended = painter.end() && printed.size() == job.entries.size();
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
                                         report::diagnosisCutText(cut, job.entries.size()));
    }
    tellChildrenLeftOut(children);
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
